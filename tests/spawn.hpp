// Runs a program with an argv vector (no shell) and collects what it writes
// to standard output and standard error and how it ended.
#pragma once

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <sys/wait.h>
#include <unistd.h>

namespace spawn {

enum class Sink {
	pipe,      // read by us
	dev_full,  // every write fails with ENOSPC
	closed,    // descriptor 1 is not open
	no_reader, // a pipe whose read end is already closed
	terminal,  // a pseudo-terminal in raw mode, read by us
};

struct Options {
	Sink sink = Sink::pipe;
	bool ignore_sigpipe = false;
	// With Sink::pipe: stop reading and close the pipe after this many bytes.
	std::size_t out_limit = SIZE_MAX;
	std::chrono::milliseconds timeout{60'000};
};

struct Result {
	std::string out;
	std::string err;
	int exit = -1;      // exit status, or -1 when killed by a signal
	int signal = 0;     // the signal that ended it, or 0
	bool timed_out = false;
};

inline Result run(const std::string &path, const std::vector<std::string> &args,
		  const Options &opt = {})
{
	std::vector<char *> argv;
	argv.push_back(const_cast<char *>(path.c_str()));
	for (const auto &a : args)
		argv.push_back(const_cast<char *>(a.c_str()));
	argv.push_back(nullptr);

	int out[2] = {-1, -1}, err[2];
	if (pipe2(err, O_CLOEXEC) != 0)
		std::perror("pipe2"), std::abort();
	if (opt.sink == Sink::pipe || opt.sink == Sink::no_reader) {
		if (pipe2(out, O_CLOEXEC) != 0)
			std::perror("pipe2"), std::abort();
		if (opt.sink == Sink::no_reader) {
			close(out[0]);
			out[0] = -1;
		}
	} else if (opt.sink == Sink::dev_full) {
		out[1] = open("/dev/full", O_WRONLY | O_CLOEXEC);
	} else if (opt.sink == Sink::terminal) {
		out[0] = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
		if (out[0] < 0 || grantpt(out[0]) != 0 || unlockpt(out[0]) != 0)
			std::perror("posix_openpt"), std::abort();
		out[1] = open(ptsname(out[0]), O_RDWR | O_NOCTTY | O_CLOEXEC);
		termios raw;
		tcgetattr(out[1], &raw);
		cfmakeraw(&raw);
		tcsetattr(out[1], TCSANOW, &raw);
	}
	const int null_in = open("/dev/null", O_RDONLY | O_CLOEXEC);

	const pid_t pid = fork();
	if (pid < 0)
		std::perror("fork"), std::abort();
	if (pid == 0) {
		dup2(null_in, 0);
		if (opt.sink == Sink::closed)
			close(1);
		else
			dup2(out[1], 1);
		dup2(err[1], 2);
		std::signal(SIGPIPE, opt.ignore_sigpipe ? SIG_IGN : SIG_DFL);
		execv(path.c_str(), argv.data());
		_exit(127);
	}
	close(null_in);
	close(err[1]);
	if (out[1] >= 0)
		close(out[1]);

	Result r;
	const auto deadline = std::chrono::steady_clock::now() + opt.timeout;
	int fds[2] = {out[0], err[0]};
	std::string *dest[2] = {&r.out, &r.err};
	char buf[1 << 16];
	while (fds[0] >= 0 || fds[1] >= 0) {
		const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
			deadline - std::chrono::steady_clock::now());
		if (left.count() <= 0) {
			r.timed_out = true;
			kill(pid, SIGKILL);
			break;
		}
		pollfd p[2] = {{fds[0], POLLIN, 0}, {fds[1], POLLIN, 0}};
		if (poll(p, 2, static_cast<int>(left.count())) < 0) {
			if (errno == EINTR)
				continue;
			std::perror("poll"), std::abort();
		}
		for (int i = 0; i < 2; ++i) {
			if (fds[i] < 0 || p[i].revents == 0)
				continue;
			const ssize_t n = read(fds[i], buf, sizeof buf);
			if (n > 0)
				dest[i]->append(buf, static_cast<std::size_t>(n));
			const bool full = i == 0 && r.out.size() >= opt.out_limit;
			if (n == 0 || (n < 0 && errno != EINTR) || full) {
				if (full)
					r.out.resize(opt.out_limit);
				close(fds[i]);
				fds[i] = -1;
			}
		}
	}
	for (int fd : fds)
		if (fd >= 0)
			close(fd);

	int status = 0;
	while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
	}
	if (WIFEXITED(status))
		r.exit = WEXITSTATUS(status);
	else if (WIFSIGNALED(status))
		r.signal = WTERMSIG(status);
	return r;
}

// The examples of a manual page: in its EXAMPLES section, each line
// "$ NAME ARG ..." inside a literal display gives the arguments (double
// quotes keep blanks), and the display lines after it, up to the next such
// line or the display's end, give its standard output.
struct Example {
	std::vector<std::string> args;
	std::string out;
};

inline std::string unescape(std::string_view s)
{
	std::string r;
	for (std::size_t i = 0; i < s.size(); ++i) {
		if (s[i] == '\\' && i + 1 < s.size()) {
			const char c = s[++i];
			if (c == '-')
				r += '-';
			else if (c == 'e')
				r += '\\';
			else if (c != '&')
				r += '\\', r += c;
			continue;
		}
		r += s[i];
	}
	return r;
}

inline std::vector<std::string> split_words(std::string_view s)
{
	std::vector<std::string> words;
	std::size_t i = 0;
	while (i < s.size()) {
		while (i < s.size() && s[i] == ' ')
			++i;
		if (i == s.size())
			break;
		std::string w;
		if (s[i] == '"') {
			const std::size_t end = s.find('"', i + 1);
			w = s.substr(i + 1, end - i - 1);
			i = end == std::string_view::npos ? s.size() : end + 1;
		} else {
			const std::size_t end = std::min(s.find(' ', i), s.size());
			w = s.substr(i, end - i);
			i = end;
		}
		words.push_back(w);
	}
	return words;
}

inline std::vector<Example> page_examples(const std::string &page, std::string_view name)
{
	std::FILE *f = std::fopen(page.c_str(), "r");
	if (f == nullptr)
		return {};
	std::string text;
	char buf[4096];
	for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
		text.append(buf, n);
	std::fclose(f);

	const std::string prompt = "$ " + std::string(name);
	std::vector<Example> examples;
	bool in_section = false, in_display = false, in_example = false;
	std::size_t pos = 0;
	while (pos < text.size()) {
		std::size_t end = text.find('\n', pos);
		if (end == std::string::npos)
			end = text.size();
		const std::string line = unescape(std::string_view(text).substr(pos, end - pos));
		pos = end + 1;
		if (line.starts_with(".Sh ")) {
			in_section = line == ".Sh EXAMPLES";
			continue;
		}
		if (!in_section)
			continue;
		if (line.starts_with(".Bd -literal")) {
			in_display = true;
		} else if (line == ".Ed") {
			in_display = in_example = false;
		} else if (in_display && (line == prompt || line.starts_with(prompt + " "))) {
			examples.push_back({split_words(line.substr(prompt.size())), ""});
			in_example = true;
		} else if (in_display && line.starts_with("$ ")) {
			in_example = false;
		} else if (in_example) {
			examples.back().out += line + "\n";
		}
	}
	return examples;
}

} // namespace spawn
