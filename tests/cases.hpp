// The table-driven tests that both programs share. Each program's test file
// includes this once, with PROGRAM, NAME and PAGE defined by the build, and
// instantiates the tables with its own cases.
#pragma once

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
