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
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <sys/wait.h>
#include <unistd.h>

namespace spawn {

// How many of n > 0 generated cases to run: all, or a share of them where
// the environment's DEGPAD_TEST_SHARE says 1 in k (the sanitizer run, in
// which each start of a program costs some 20 ms); never none.
inline int share_of(int n)
{
	const char *k = std::getenv("DEGPAD_TEST_SHARE");
	const int every = k == nullptr ? 1 : std::max(1, std::atoi(k));
	return std::max(1, n / every);
}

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
	// With Sink::pipe: a non-blocking pipe, already full when the program
	// starts, read slowly in small pieces (a reader that lags).
	bool slow_nonblocking = false;
	// With slow_nonblocking: how long the reader pauses before each read.
	std::chrono::microseconds slow_pause{100};
	std::chrono::milliseconds timeout{60'000};
	// NAME=VALUE entries that the program's environment has in place of
	// the test's own of those names, beside the rest of the test's.
	std::vector<std::string> environment;
};

struct Result {
	std::string out;
	std::string err;
	int exit = -1;      // exit status, or -1 when killed by a signal
	int signal = 0;     // the signal that ended it, or 0
	bool timed_out = false;
};

// The test's environment with the entries of extra in place of its own of
// those names.
inline std::vector<std::string> environment_with(const std::vector<std::string> &extra)
{
	std::vector<std::string> env;
	for (char **e = environ; *e != nullptr; ++e) {
		const std::string_view entry(*e);
		const auto same_name = [&](const std::string &x) {
			const std::size_t n = x.find('=');
			return entry.size() > n && entry.substr(0, n + 1) == std::string_view(x).substr(0, n + 1);
		};
		if (std::none_of(extra.begin(), extra.end(), same_name))
			env.emplace_back(entry);
	}
	env.insert(env.end(), extra.begin(), extra.end());
	return env;
}

// Starts path with args, standard input on /dev/null, standard output on
// out (closed when out is -1) and standard error on err, and the test's
// environment with the entries of extra in place of its own.
inline pid_t launch(const std::string &path, const std::vector<std::string> &args, int out,
		    int err, bool ignore_sigpipe = false, const std::vector<std::string> &extra = {})
{
	std::vector<char *> argv;
	argv.push_back(const_cast<char *>(path.c_str()));
	for (const auto &a : args)
		argv.push_back(const_cast<char *>(a.c_str()));
	argv.push_back(nullptr);
	const std::vector<std::string> env = environment_with(extra);
	std::vector<char *> envp;
	for (const auto &e : env)
		envp.push_back(const_cast<char *>(e.c_str()));
	envp.push_back(nullptr);
	const int null_in = open("/dev/null", O_RDONLY | O_CLOEXEC);
	const pid_t pid = fork();
	if (pid < 0)
		std::perror("fork"), std::abort();
	if (pid == 0) {
		dup2(null_in, 0);
		if (out < 0)
			close(1);
		else
			dup2(out, 1);
		dup2(err, 2);
		std::signal(SIGPIPE, ignore_sigpipe ? SIG_IGN : SIG_DFL);
		execve(path.c_str(), argv.data(), envp.data());
		_exit(127);
	}
	close(null_in);
	return pid;
}

// Waits until pid, or a child of pid (the program that strace runs), is
// blocked in poll or ppoll, or pid has ended, as /proc/PID/syscall and
// /proc/PID/stat tell, or until the deadline.
inline void await_poll_or_end(pid_t pid, std::chrono::steady_clock::time_point deadline)
{
	const auto read_file = [](const std::string &file) {
		std::string text;
		if (std::FILE *f = std::fopen(file.c_str(), "r")) {
			char buf[512];
			text.assign(buf, std::fread(buf, 1, sizeof buf, f));
			std::fclose(f);
		}
		return text;
	};
	const std::string proc = "/proc/" + std::to_string(pid);
	// The number of the call it is blocked in comes first.
	const auto in_poll = [&](const std::string &dir) {
		const std::string call = read_file(dir + "/syscall");
		return call.starts_with("7 ") || call.starts_with("271 ");
	};
	while (std::chrono::steady_clock::now() < deadline) {
		// The state follows the name, which is in parentheses.
		const std::string stat = read_file(proc + "/stat");
		const std::size_t name_end = stat.rfind(')');
		const bool ended = name_end == std::string::npos || stat.compare(name_end, 3, ") Z") == 0;
		bool polls = in_poll(proc);
		const std::string children =
			read_file(proc + "/task/" + std::to_string(pid) + "/children");
		for (std::size_t at = 0; !polls && at < children.size();) {
			const std::size_t end = std::min(children.find(' ', at), children.size());
			polls = in_poll("/proc/" + children.substr(at, end - at));
			at = end + 1;
		}
		if (polls || ended)
			return;
		usleep(1000);
	}
}

inline Result run(const std::string &path, const std::vector<std::string> &args,
		  const Options &opt = {})
{
	int out[2] = {-1, -1}, err[2];
	std::size_t prefilled = 0;
	if (pipe2(err, O_CLOEXEC) != 0)
		std::perror("pipe2"), std::abort();
	if (opt.sink == Sink::pipe || opt.sink == Sink::no_reader) {
		if (pipe2(out, O_CLOEXEC) != 0)
			std::perror("pipe2"), std::abort();
		if (opt.sink == Sink::no_reader) {
			close(out[0]);
			out[0] = -1;
		}
		if (opt.slow_nonblocking) {
			fcntl(out[1], F_SETFL, O_NONBLOCK);
			const std::string fill(4096, '#');
			while (write(out[1], fill.data(), fill.size()) > 0)
				prefilled += fill.size();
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
	const pid_t pid = launch(path, args, opt.sink == Sink::closed ? -1 : out[1], err[1],
				 opt.ignore_sigpipe, opt.environment);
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
			// Only once the program waits for room, or has ended, however
			// late it started: then it has found the pipe full. One that
			// never waits is read from after 5 seconds, so that its
			// spinning shows.
			if (i == 0 && opt.slow_nonblocking) {
				if (r.out.empty())
					await_poll_or_end(pid, std::min(deadline,
									std::chrono::steady_clock::now() +
										std::chrono::seconds(5)));
				usleep(static_cast<useconds_t>(opt.slow_pause.count()));
			}
			const ssize_t n = read(fds[i], buf, i == 0 && opt.slow_nonblocking ? 4096 : sizeof buf);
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

	r.out.erase(0, prefilled);
	int status = 0;
	while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
	}
	if (WIFEXITED(status))
		r.exit = WEXITSTATUS(status);
	else if (WIFSIGNALED(status))
		r.signal = WTERMSIG(status);
	return r;
}

// strace (Debian package strace), which the tests that inject faults or
// count system calls need, and skip without.
inline const std::string strace = "/usr/bin/strace";

inline bool have_strace() { return access(strace.c_str(), X_OK) == 0; }

// path with args run under strace with its options first, with
// LeakSanitizer off, which cannot run under ptrace (the rest of the
// sanitizers can).
inline Result run_traced(std::vector<std::string> traced, const std::string &path,
			 const std::vector<std::string> &args, const Options &opt = {})
{
	traced.insert(traced.end(), {"-E", "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1", path});
	traced.insert(traced.end(), args.begin(), args.end());
	return run(strace, traced, opt);
}

// The calls of the system calls in trace (strace's -e trace= list) that
// path makes with args, one a line as strace logs them; the output and
// status are run's. Requires strace.
inline std::vector<std::string> traced_calls(const std::string &trace, const std::string &path,
					     const std::vector<std::string> &args,
					     const Options &opt = {}, Result *result = nullptr)
{
	char log[] = "/tmp/degpad-calls-XXXXXX";
	const int fd = mkstemp(log);
	if (fd < 0)
		std::perror("mkstemp"), std::abort();
	close(fd);
	const Result r = run_traced({"-qq", "-o", log, "-e", "trace=" + trace, "-e", "signal=none"},
				    path, args, opt);
	if (result != nullptr)
		*result = r;
	std::vector<std::string> calls;
	std::FILE *f = std::fopen(log, "r");
	char line[512];
	while (f != nullptr && std::fgets(line, sizeof line, f) != nullptr)
		calls.emplace_back(line);
	if (f != nullptr)
		std::fclose(f);
	unlink(log);
	return calls;
}

// The write calls that path makes to its standard output, and only to it,
// as strace logs them, up to its close: an instrumented build writes its
// counts to files as it exits, the first of them on descriptor 1 once that
// is closed. -1 without strace (Debian package strace). The output and
// status are run's.
inline long stdout_writes(const std::string &path, const std::vector<std::string> &args,
			  const Options &opt = {}, Result *result = nullptr)
{
	if (!have_strace())
		return -1;
	long writes = 0;
	for (const std::string_view l :
	     traced_calls("write,writev,pwrite64,pwritev,pwritev2,close", path, args, opt, result)) {
		if (l.starts_with("close(1)"))
			break;
		for (const char *call : {"write(1,", "writev(1,", "pwrite64(1,", "pwritev(1,", "pwritev2(1,"})
			if (l.starts_with(call))
				++writes;
	}
	return writes;
}

// The number, counted from 1, of path's first close of its standard output
// among all its calls of close (the dynamic loader closes the libraries it
// has mapped, and checks that they close); 0 where it makes none.
inline int stdout_close_number(const std::string &path, const std::vector<std::string> &args)
{
	int n = 0;
	for (const std::string_view l : traced_calls("close", path, args)) {
		if (!l.starts_with("close("))
			continue;
		++n;
		if (l.starts_with("close(1)"))
			return n;
	}
	return 0;
}

// Two programs run on the same operands, their standard outputs compared as
// they stream, so that tables of any length need little memory.
struct Comparison {
	std::size_t lines = 0;  // the lines that were the same
	std::string difference; // empty, or the first differing line of each
	std::string err;        // what either wrote to standard error
	int status[2] = {-1, -1};
};

inline Comparison compare(const std::string &want_path, const std::string &got_path,
			  const std::vector<std::string> &args)
{
	int out[2][2], err[2];
	for (int *p : {out[0], out[1], err})
		if (pipe2(p, O_CLOEXEC) != 0)
			std::perror("pipe2"), std::abort();
	const pid_t pid[2] = {launch(want_path, args, out[0][1], err[1]),
			      launch(got_path, args, out[1][1], err[1])};
	for (int *p : {out[0], out[1], err})
		close(p[1]);

	Comparison c;
	std::string buf[2];
	int fds[3] = {out[0][0], out[1][0], err[0]};
	char chunk[1 << 16];
	const auto line_at = [](const std::string &s, std::size_t i) {
		const std::size_t from = i == 0 ? 0 : s.rfind('\n', i - 1) + 1;
		return s.substr(from, std::min(s.find('\n', i), s.size()) - from);
	};
	while (fds[0] >= 0 || fds[1] >= 0 || fds[2] >= 0) {
		pollfd p[3];
		for (int i = 0; i < 3; ++i) {
			// The stream that is ahead waits for the other, while that one
			// can still catch up.
			const bool ahead = i < 2 && fds[1 - i] >= 0 &&
					   buf[i].size() > (1u << 20) + buf[1 - i].size();
			p[i] = {ahead ? -1 : fds[i], POLLIN, 0};
		}
		const int ready = poll(p, 3, 30'000);
		if (ready < 0 && errno == EINTR)
			continue;
		if (ready <= 0) {
			c.difference = "no output for 30 seconds";
			break;
		}
		for (int i = 0; i < 3; ++i) {
			if (p[i].fd < 0 || p[i].revents == 0)
				continue;
			const ssize_t n = read(fds[i], chunk, sizeof chunk);
			if (n > 0)
				(i < 2 ? buf[i] : c.err).append(chunk, static_cast<std::size_t>(n));
			else if (n == 0 || errno != EINTR)
				close(fds[i]), fds[i] = -1;
		}
		const std::size_t n = std::min(buf[0].size(), buf[1].size());
		const auto at = static_cast<std::size_t>(
			std::mismatch(buf[0].begin(), buf[0].begin() + static_cast<std::ptrdiff_t>(n),
				      buf[1].begin()).first - buf[0].begin());
		const bool ended = fds[0] < 0 && fds[1] < 0;
		if (at < n || (ended && buf[0].size() != buf[1].size())) {
			c.lines += static_cast<std::size_t>(
				std::count(buf[0].begin(), buf[0].begin() + static_cast<std::ptrdiff_t>(at), '\n'));
			c.difference = "line " + std::to_string(c.lines + 1) + "\n  want " +
				       line_at(buf[0], at) + "\n  got  " + line_at(buf[1], at);
			break;
		}
		// Keep only the last, unfinished line of what was compared.
		const std::size_t done = n == 0 ? 0 : buf[0].rfind('\n', n - 1) + 1;
		c.lines += static_cast<std::size_t>(
			std::count(buf[0].begin(), buf[0].begin() + static_cast<std::ptrdiff_t>(done), '\n'));
		buf[0].erase(0, done);
		buf[1].erase(0, done);
	}
	for (int i = 0; i < 3; ++i)
		if (fds[i] >= 0)
			close(fds[i]);
	for (int i = 0; i < 2; ++i) {
		int status = 0;
		while (waitpid(pid[i], &status, 0) < 0 && errno == EINTR) {
		}
		c.status[i] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
	}
	return c;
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
