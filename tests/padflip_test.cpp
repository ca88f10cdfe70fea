/*
 * Runs padflip as a separate process and checks its standard output, standard error and exit
 * status. Fixed tables give operand lists with the exact text expected, and output sinks that fail
 * with the message and status expected. Generated operand lists go to both padflip and the plain
 * reference program, whose output is the measure. The remaining tests vary the surroundings
 * instead of the operands: a full pipe, a memory checker, altered environments and a long program
 * path.
 */
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cases.hpp"

// Kept outside the unnamed namespace, so it has external linkage.
Args injected_args() { return {"5", "5", "5", "1", "2", "3", "4"}; }

namespace {

const std::string usage = "You must enter 7 or 10 digits as a valid phone number.\n";

// Six ones after the operand under test make a seven-digit number.
Args with_ones(const std::string &first)
{
	// The braces make a list of one element, which resize fills up to seven. Each 1 is coded as 10
	// - 1 = 9, hence the six 9s that end the expected lines.
	Args a{first};
	a.resize(7, "1");
	return a;
}

// 5 gives 0, 0 gives 5 and any other d gives 10 - d, each followed by a blank, even the last. The
// lowest int gives 10 + 2147483648 = 2147483658, which needs more than 32 bits. 4294967301 is 2^32
// + 5: cut to 32 bits it would read as 5 and print 0, while saturation gives 10 - 2147483647 =
// -2147483637.
INSTANTIATE_TEST_SUITE_P(Cases, Behaviour, testing::Values(
	// Only 7 and 10 operands are a number.
	Case{"no_operands", {}, usage},
	Case{"six", Args(6, "1"), usage},
	Case{"eight", Args(8, "1"), usage},
	Case{"nine", Args(9, "1"), usage},
	Case{"eleven", Args(11, "1"), usage},
	Case{"ten", Args(10, "3"), "7 7 7 7 7 7 7 7 7 7 \n"},

	// The coding rule beyond single digits.
	Case{"ten_gives_zero_by_subtraction", with_ones("10"), "0 9 9 9 9 9 9 \n"},
	Case{"minus_five", with_ones("-5"), "15 9 9 9 9 9 9 \n"},
	Case{"plus_zero", with_ones("+0"), "5 9 9 9 9 9 9 \n"},
	Case{"fraction_reads_whole", with_ones("5.9"), "0 9 9 9 9 9 9 \n"},
	Case{"empty_reads_zero", with_ones(""), "5 9 9 9 9 9 9 \n"},
	Case{"sign_alone_reads_zero", with_ones("-"), "5 9 9 9 9 9 9 \n"},
	Case{"all_blanks_skipped", with_ones(" \t\n\v\f\r7"), "3 9 9 9 9 9 9 \n"},
	Case{"hex_reads_zero", with_ones("0x9"), "5 9 9 9 9 9 9 \n"},

	// The ends of the 32-bit range: the code is exact, and larger texts
	// saturate instead of wrapping.
	Case{"int_min", with_ones("-2147483648"), "2147483658 9 9 9 9 9 9 \n"},
	Case{"int_max", with_ones("2147483647"), "-2147483637 9 9 9 9 9 9 \n"},
	Case{"above_range", with_ones("99999999999"), "-2147483637 9 9 9 9 9 9 \n"},
	Case{"just_above_range", with_ones("2147483648"), "-2147483637 9 9 9 9 9 9 \n"},
	Case{"below_range", with_ones("-2147483649"), "2147483658 9 9 9 9 9 9 \n"},
	Case{"wraps_to_five_if_truncated", with_ones("4294967301"), "-2147483637 9 9 9 9 9 9 \n"},
	Case{"many_leading_zeros", with_ones("000000000000000000000000000000004"), "6 9 9 9 9 9 9 \n"},
	Case{"longest_line", Args(10, "-2147483647"),
	     "2147483657 2147483657 2147483657 2147483657 2147483657 "
	     "2147483657 2147483657 2147483657 2147483657 2147483657 \n"}),
	case_name);

const Args number = {"5", "5", "5", "1", "2", "3", "4"};
const std::string full = "padflip: write error: No space left on device\n";

// With SIGPIPE ignored, the write fails with EPIPE and can be reported. With its default action
// the signal ends the program first, so there is no message and the exit status stays -1.
INSTANTIATE_TEST_SUITE_P(Cases, WriteErrors, testing::Values(
	WriteCase{"disk_full", number, Sink::dev_full, false, full, 1, 0},
	WriteCase{"usage_disk_full", {"1"}, Sink::dev_full, false, full, 1, 0},
	WriteCase{"closed_stdout", number, Sink::closed, false,
		  "padflip: write error: Bad file descriptor\n", 1, 0},
	WriteCase{"broken_pipe_ignored", number, Sink::no_reader, true,
		  "padflip: write error: Broken pipe\n", 1, 0},
	WriteCase{"broken_pipe_default", number, Sink::no_reader, false, "", -1, SIGPIPE}),
	case_name);

TEST(WriteErrors, ZeroByteWriteIsReported)
{
	expect_zero_write_reported({"5", "5", "5", "1", "2", "3", "4"});
}

TEST(WriteErrors, FailedWaitIsReported)
{
	expect_failed_wait_reported(number);
}

// A pipe that is full when padflip writes, and non-blocking, is waited for.
TEST(Output, SlowNonBlockingReaderGetsAll)
{
	// spawn::run fills the pipe before the start and removes that filling from r.out, so only
	// padflip's own bytes are compared.
	spawn::Options opt;
	opt.slow_nonblocking = true;
	const auto r = spawn::run(PROGRAM, number, opt);
	EXPECT_EQ(r.out, "0 0 0 9 8 7 6 \n");
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(r.exit, 0);
}

std::string operand_text(std::mt19937_64 &rng)
{
	// 4294967301 and -4294967291 both become 5 when cut to 32 bits. The literal before "3" is
	// split because a hex escape would otherwise take in the 3 as another digit.
	static const std::vector<std::string> odd = {
		"", " ", "+", "-", "x", "7a", " 8", "+4", "05", "-0", "+-3", "0x5", "1e3", "5.5",
		"2147483647", "2147483648", "-2147483648", "-2147483649", "4294967301",
		"-4294967291", "99999999999999999999999999", "-99999999999999999999999999",
		"\t\n\v\f\r9", "\xc2\xa0" "3", "９"};
	// Values 2 and 3 fall to the default, so two operands in five are plain single digits.
	switch (rng() % 5) {
	case 0:
		return pick(rng, odd);
	case 4: { // thousands of digits
		std::string s = pick(rng, {"", "-", " +", "   "});
		// Leading zeros add length but no value, so a long text need not be a large number.
		s += std::string(rng() % 3000, '0');
		return s + digits(rng, 3000);
	}
	case 1: {
		std::string s = pick(rng, {"", "+", "-", " ", "  -"});
		s += digits(rng, 12);
		return s + pick(rng, {"", "", "x", " 1", "."});
	}
	default:
		return std::to_string(rng() % 10);
	}
}

TEST(Differential, GeneratedOperandLists)
{
	// The fixed seed repeats the same lists on each run, and a reduced share runs the first of
	// them.
	std::mt19937_64 rng(20261218);
	for (int n = 0; n < spawn::share_of(3000); ++n) {
		// Half of the entries are 7 or 10, so about half of the lists get past the count check.
		static const std::size_t counts[] = {7, 10, 7, 10, 7, 10, 0, 1, 6, 8, 9, 11};
		Args args(counts[rng() % std::size(counts)]);
		for (auto &a : args)
			a = operand_text(rng);
		const auto want = spawn::run(REFERENCE, args);
		const auto got = spawn::run(PROGRAM, args);
		ASSERT_EQ(got.out, want.out) << "padflip " << testing::PrintToString(args);
		ASSERT_EQ(got.err, "");
		ASSERT_EQ(got.exit, want.exit);
	}
}

// memcheck sees a read of a byte never written in any environment.
TEST(Memcheck, NumbersAndUsage)
{
	if (!have_memcheck())
		GTEST_SKIP() << MEMCHECK_SKIP;
	for (const Args &args : {number, Args(10, "-2147483647"), Args{"1"}})
		expect_memcheck_clean(args);
}

// The same codes whatever the start-up leaves on the stack.
TEST(Differential, HostileStartUps)
{
	const Args longest(10, "-2147483647");
	const std::string want = spawn::run(REFERENCE, longest).out;
	// The stride grows as the share shrinks: a full run gives 37 * 1, and one in ten gives 37 *
	// (109 / 10) = 370. share_of never returns 0, so the division is defined.
	const std::size_t stride = 37 * static_cast<std::size_t>(109 / spawn::share_of(109));
	for (const StartUp &start : hostile_start_ups(stride)) {
		spawn::Options opt;
		opt.environment = start.environment;
		const auto r = spawn::run(PROGRAM, longest, opt);
		ASSERT_EQ(r.out, want) << start.name;
		ASSERT_EQ(r.err, "") << start.name;
		ASSERT_EQ(r.exit, 0) << start.name;
	}
	// The path is also passed as argv[0], and Linux puts both strings on the new stack, so a long
	// one shifts its layout without touching the environment.
	const LongPath long_path(PROGRAM, 4000);
	const auto r = spawn::run(long_path.path(), longest);
	EXPECT_EQ(r.out, want) << long_path.path().size() << " bytes of path";
	EXPECT_EQ(r.exit, 0);
}

} // namespace
