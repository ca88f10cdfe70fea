// The table-driven tests that both programs share. Each program's test file
// includes this once, with PROGRAM, NAME and PAGE defined by the build, and
// instantiates the tables with its own cases.
#pragma once

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "spawn.hpp"

using Args = std::vector<std::string>;
using spawn::Sink;

// Operands and the standard output they must give, with nothing on standard
// error and status 0.
struct Case {
	const char *name;
	Args args;
	std::string out;
};

inline void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class Behaviour : public testing::TestWithParam<Case> {};

TEST_P(Behaviour, PrintsExactly)
{
	const Case &c = GetParam();
	const auto r = spawn::run(PROGRAM, c.args);
	EXPECT_EQ(r.out, c.out);
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(r.exit, 0);
}

// Write failures are reported once, on standard error, with status 1; a
// reader that goes away with SIGPIPE at its default ends the program quietly.
struct WriteCase {
	const char *name;
	Args args;
	Sink sink;
	bool ignore_sigpipe;
	std::string err;
	int exit;
	int signal;
};

inline void PrintTo(const WriteCase &c, std::ostream *os) { *os << c.name; }

class WriteErrors : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteErrors, AreReported)
{
	const WriteCase &c = GetParam();
	spawn::Options opt;
	opt.sink = c.sink;
	opt.ignore_sigpipe = c.ignore_sigpipe;
	const auto r = spawn::run(PROGRAM, c.args, opt);
	EXPECT_EQ(r.err, c.err);
	EXPECT_EQ(r.exit, c.exit);
	EXPECT_EQ(r.signal, c.signal);
}

// A full non-blocking standard output whose wait fails (strace makes
// poll fail with ENOMEM) is a write error with poll's reason, not a spin.
inline void expect_failed_wait_reported(const Args &args)
{
	if (!spawn::have_strace())
		GTEST_SKIP() << "needs strace (Debian package strace)";
	spawn::Options opt;
	opt.slow_nonblocking = true;
	opt.timeout = std::chrono::seconds(10);
	const auto r = spawn::run_traced(
		{"-qq", "-o", "/dev/null", "-e", "inject=poll,ppoll:error=ENOMEM"}, PROGRAM, args, opt);
	EXPECT_FALSE(r.timed_out);
	EXPECT_EQ(r.err, NAME ": write error: Cannot allocate memory\n");
	EXPECT_EQ(r.exit, 1);
}

// A write that takes nothing of a non-empty buffer (strace makes write
// return 0) is a write error, reported with ENOSPC's reason, not retried:
// once, so that the message itself gets out, and always, where a retry
// would spin until the timeout. An instrumented build is only tried once:
// its stdio, writing the counts as it exits, would spin instead, and being
// killed would leave them half written.
inline void expect_zero_write_reported(const Args &args)
{
	if (!spawn::have_strace())
		GTEST_SKIP() << "needs strace (Debian package strace)";
	spawn::Options opt;
	opt.timeout = std::chrono::seconds(10);
	for (const char *when : {"1", "1+"}) {
		if (INSTRUMENTED && std::string_view(when) == "1+")
			continue;
		const auto r = spawn::run_traced(
			{"-qq", "-o", "/dev/null", "-e", std::string("inject=write:retval=0:when=") + when},
			PROGRAM, args, opt);
		EXPECT_FALSE(r.timed_out) << when;
		EXPECT_EQ(r.out, "") << when;
		if (std::string_view(when) == "1") {
			EXPECT_EQ(r.err, NAME ": write error: No space left on device\n");
		}
		EXPECT_EQ(r.exit, 1) << when;
	}
}

// Faults that strace injects into the system calls of the output, and what
// the program must make of them: standard output closed at exit with a
// failure that only the close reports is a write error (only that close
// fails: the dynamic loader's own closes must succeed); the message of a
// write error is written whole after a short or an interrupted write of
// it (the first write, to /dev/full, fails with ENOSPC, and the second is
// the message's); an interrupted write or wait of the output is made
// again, and the output is whole.
struct Injection {
	const char *name;
	Args inject; // strace's -e options
	Sink sink;
	std::string err;
	int exit;
};

inline void PrintTo(const Injection &c, std::ostream *os) { *os << c.name; }

class Injected : public testing::TestWithParam<Injection> {};

// The operands of each program's injected runs, a line of output.
Args injected_args();

inline const std::string no_space = NAME ": write error: No space left on device\n";

TEST_P(Injected, OutputAndStatus)
{
	if (!spawn::have_strace())
		GTEST_SKIP() << "needs strace (Debian package strace)";
	const Injection &c = GetParam();
	Args traced = {"-qq", "-o", "/dev/null"};
	for (std::string i : c.inject) {
		// "@" stands for the number of the close of standard output.
		if (const std::size_t at = i.find('@'); at != std::string::npos) {
			const int n = spawn::stdout_close_number(PROGRAM, injected_args());
			ASSERT_GT(n, 0) << "standard output is never closed";
			i.replace(at, 1, std::to_string(n));
		}
		traced.insert(traced.end(), {"-e", i});
	}
	spawn::Options opt;
	opt.sink = c.sink;
	opt.timeout = std::chrono::seconds(10);
	const auto r = spawn::run_traced(traced, PROGRAM, injected_args(), opt);
	EXPECT_FALSE(r.timed_out);
	if (c.sink == Sink::pipe) {
		EXPECT_EQ(r.out, spawn::run(REFERENCE, injected_args()).out);
	}
	EXPECT_EQ(r.err, c.err);
	EXPECT_EQ(r.exit, c.exit);
}

INSTANTIATE_TEST_SUITE_P(Cases, Injected, testing::Values(
	Injection{"close_fails", {"inject=close:error=EIO:when=@"}, Sink::pipe,
		  NAME ": write error: Input/output error\n", 1},
	Injection{"message_write_short", {"inject=write:retval=10:when=2"}, Sink::dev_full,
		  no_space.substr(10), 1},
	Injection{"message_write_interrupted", {"inject=write:error=EINTR:when=2"}, Sink::dev_full,
		  no_space, 1},
	Injection{"output_write_interrupted", {"inject=write:error=EINTR:when=1"}, Sink::pipe, "", 0},
	Injection{"output_wait_interrupted",
		  {"inject=write:error=EAGAIN:when=1", "inject=poll,ppoll:error=EINTR:when=1"},
		  Sink::pipe, "", 0}),
	[](const auto &info) { return std::string(info.param.name); });

inline constexpr auto case_name = [](const auto &info) { return std::string(info.param.name); };

// Every "$ NAME ..." example of the manual page prints what the page shows.
TEST(Output, ManualPageExamples)
{
	const auto examples = spawn::page_examples(PAGE, NAME);
	ASSERT_FALSE(examples.empty());
	for (const auto &e : examples) {
		const auto r = spawn::run(PROGRAM, e.args);
		EXPECT_EQ(r.out, e.out) << NAME << " " << testing::PrintToString(e.args);
		EXPECT_EQ(r.err, "");
		EXPECT_EQ(r.exit, 0);
	}
}

// The page's footer names the project and the version that the build has.
TEST(Output, ManualPageNamesVersion)
{
	std::FILE *f = std::fopen(PAGE, "r");
	ASSERT_NE(f, nullptr);
	char line[256];
	std::string os;
	while (std::fgets(line, sizeof line, f) != nullptr)
		if (std::string_view(line).starts_with(".Os"))
			os = line;
	std::fclose(f);
	EXPECT_EQ(os, ".Os degpad " VERSION "\n");
}

inline std::string pick(std::mt19937_64 &rng, const std::vector<std::string> &from)
{
	return from[rng() % from.size()];
}

// From 1 to max random decimal digits.
inline std::string digits(std::mt19937_64 &rng, std::size_t max)
{
	std::string s(1 + rng() % max, '0');
	for (char &c : s)
		c = static_cast<char>('0' + rng() % 10);
	return s;
}

// valgrind's memcheck, where the build found it and its programs are not
// sanitized (MEMCHECK is empty otherwise, and MEMCHECK_SKIP says why),
// with the suppressions of what the static C library's own start-up and
// exit report (static-glibc.supp): the program gives the reference's
// output with args, nothing on standard error and status 0, and memcheck
// finds no error, which would make its status 99 and its report the
// standard error.
inline bool have_memcheck() { return std::string_view(MEMCHECK) != ""; }

inline void expect_memcheck_clean(const Args &args)
{
	Args run = {"-q", "--error-exitcode=99", "--track-origins=yes",
		    "--suppressions=" SUPPRESSIONS, PROGRAM};
	run.insert(run.end(), args.begin(), args.end());
	spawn::Options opt;
	opt.timeout = std::chrono::seconds(120);
	const auto r = spawn::run(MEMCHECK, run, opt);
	const auto where = NAME " " + testing::PrintToString(args);
	EXPECT_FALSE(r.timed_out) << where;
	EXPECT_TRUE(r.out == spawn::run(REFERENCE, args).out) << where;
	EXPECT_EQ(r.err, "") << where;
	EXPECT_EQ(r.exit, 0) << where;
}

// Environments whose start-up leaves main a stack unlike a clean one's:
// glibc's start-up copies LD_LIBRARY_PATH onto it, so each of digits, and
// of paths such as a machine with libraries of its own has, cut to every
// stride-th length from 1 to 4,000 bytes; and an environment of some
// 200 KB.
struct StartUp {
	std::string name;
	std::vector<std::string> environment;
};

inline std::vector<StartUp> hostile_start_ups(std::size_t stride)
{
	const std::string libraries = "/opt/cuda-12.2/lib64:/usr/lib/x86_64-linux-gnu/openmpi/lib:"
				      "/opt/intel/oneapi/mkl/2024.0/lib/intel64:/home/user/.local/lib:"
				      "/usr/local/lib/python3.11/site-packages/torch/lib:";
	const std::string digits_text(4000, '5');
	std::string library_text;
	while (library_text.size() < 4000)
		library_text += libraries;
	std::vector<StartUp> all;
	for (std::size_t n = 1; n <= 4000; n += stride) {
		all.push_back({"LD_LIBRARY_PATH of " + std::to_string(n) + " digits",
			       {"LD_LIBRARY_PATH=" + digits_text.substr(0, n)}});
		all.push_back({"LD_LIBRARY_PATH of " + std::to_string(n) + " bytes of paths",
			       {"LD_LIBRARY_PATH=" + library_text.substr(0, n)}});
	}
	StartUp large{"an environment of 2,000 variables", {}};
	for (int i = 0; i < 2000; ++i)
		large.environment.push_back("DEGPAD_FILL_" + std::to_string(i) + "=" +
					    std::string(90, static_cast<char>('0' + i % 10)));
	all.push_back(large);
	return all;
}

// A link to program at the end of a path of about length bytes, its
// directories' names digits, which glibc's start-up copies onto the stack
// too; removed with its directories.
class LongPath {
public:
	LongPath(const std::string &program, std::size_t length)
	{
		char dir[] = "/tmp/degpad-path-XXXXXX";
		if (mkdtemp(dir) == nullptr)
			std::perror("mkdtemp"), std::abort();
		root = dir;
		std::filesystem::path p = root;
		const std::size_t tail = 1 + std::string_view(NAME).size(); // "/NAME"
		for (int i = 0; p.native().size() + 1 + 200 + tail < length; ++i)
			p /= std::string(200, static_cast<char>('0' + i % 10));
		if (p.native().size() + 1 + tail < length)
			p /= std::string(length - p.native().size() - 1 - tail, '7');
		std::filesystem::create_directories(p);
		link = (p / NAME).native();
		std::filesystem::create_symlink(program, link);
	}
	LongPath(const LongPath &) = delete;
	LongPath &operator=(const LongPath &) = delete;
	~LongPath() { std::filesystem::remove_all(root); }

	const std::string &path() const { return link; }

private:
	std::string root;
	std::string link;
};
