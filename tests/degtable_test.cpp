#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "cases.hpp"

Args injected_args() { return {"32", "212", "20"}; }

namespace {

const std::string usage = "You must provide two or three integers.\n";
const std::string bad_step = "The step must be a positive integer.\n";

// A table for each kind of line that the check build names (Kinds.EachHasATable
// shows it there), of 2,000 to 3,000 lines, which cross their models' ends
// many times; most, the longest lines' among them, are longer than the
// output buffer and pass its end.
struct Kind {
	const char *made; // the kind that makes most of its lines
	Args args;
};

const std::vector<Kind> kinds = {
	{"steps", {"-1050", "1050"}},
	{"steps_one_class", {"1.0078125", "3000.0078125"}},
	{"runs", {"9999000", "10002000"}},
	{"runs", {"10000000", "10009000", "3"}},
	{"runs", {"-100003000", "-100000000"}},
	{"wide", {"-30000", "60000", "30"}},
	{"wide_tens", {"-10000", "20000", "10"}},
	{"wide_one_class", {"5000.0999999", "74000", "23"}},
	{"wide_one_class_tens", {"5000.0999999", "44000", "13"}},
	{"wide_in_doubt", {"100.1999991", "63100.1999991", "21"}},
	{"wide_in_doubt_tens", {"100.1999991", "3100.1999991"}},
	{"forms", {"0", "6442450941000", "2147483647"}},
	{"forms_tens", {"1000000", "1039000", "13"}},
	{"forms_steady", {"100000000", "103000000", "1000"}},
	{"forms_steady_tens", {"1000000", "1030000", "10"}},
	{"forms_kept_up", {"10000000", "10210000", "70"}},
	{"forms_kept_up_tens", {"10000000", "10030000", "10"}},
	{"forms_kept_down", {"-10210000", "-10000000", "70"}},
	{"forms_kept_down_tens", {"-10030000", "-10000000", "10"}},
	{"forms_kept_down_tens", {"-21234567891", "-21234564892"}},
	{"forms_kept_up_short", {"1000000", "1027000", "9"}},
	{"forms_kept_down_short", {"-1027000", "-1000000", "9"}},
	{"forms_kept_up_short", {"3000000.3", "3027000.3", "8"}},
	// c computed for a class without its margin (0.0999999: C4), and
	// for every class from 2^27.
	{"forms_computed", {"3000000.0999999", "3123000", "41"}},
	{"forms_computed_tens", {"3000000.0999999", "3039000", "13"}},
	{"forms_computed_steady", {"0.5", "300000000000", "100000000"}},
	{"forms_computed_steady_tens", {"3000000.0999999", "3030000", "10"}},
	{"forms_computed_kept_up", {"200000000.3", "200150000.3", "50"}},
	{"forms_computed_kept_up_tens", {"3000000.0999999", "3003000"}},
	{"forms_computed_kept_down", {"-2500000000000000", "-2493557550000000", "2147483647"}},
	{"forms_computed_kept_down_tens", {"-200003000.7", "-200000000.7"}},
	// Fractions by class from 10^6 to 2^27.
	{"runs", {"9999000.3", "10002000.3"}},
	{"runs", {"-100003000.7", "-100000000.7"}},
	{"forms_kept_down_tens", {"-3006000.7", "-3000000.7", "2"}},
	{"big", {"9007199254740992", "9007199254746992", "2"}},
	{"big", {"1e20", "100000006442450941000", "2147483647"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Behaviour, testing::Values(
	// Operand counts.
	Case{"no_operands", {}, usage},
	Case{"one_operand", {"1"}, usage},
	Case{"four_operands", {"1", "2", "3", "4"}, usage},
	Case{"many_operands", {"0", "1", "1", "1", "1", "1"}, usage},

	// The table's bounds.
	Case{"last_is_inclusive", {"-40", "-40"}, "-40\t-40.000000\n"},
	Case{"first_above_last", {"10", "0"}, ""},
	Case{"nan_first", {"nan", "5"}, ""},
	Case{"nan_last", {"0", "nan"}, ""},
	Case{"step_overshoots_last", {"100", "104", "3"},
	     "100\t37.777778\n103\t39.444444\n"},

	// Lenient readings.
	Case{"text_reads_as_zero", {"abc", "1"}, "0\t-17.777778\n1\t-17.222222\n"},
	Case{"blanks_and_plus", {" 8", "\t+9"}, "8\t-13.333333\n9\t-12.777778\n"},
	Case{"garbage_suffix", {"1e2x", "100.5y"}, "100\t37.777778\n"},
	Case{"hexadecimal", {"0x10", "0x11"}, "16\t-8.888889\n17\t-8.333333\n"},
	Case{"hex_fraction", {"0x1p-2", "1"}, "0.25\t-17.638889\n"},
	Case{"step_reads_whole", {"0", "5", "2.9"}, "0\t-17.777778\n2\t-16.666667\n4\t-15.555556\n"},
	Case{"step_with_blanks_and_sign", {"0", "5", " \t+3"}, "0\t-17.777778\n3\t-16.111111\n"},
	Case{"step_hex_reads_zero", {"0", "5", "0x10"}, bad_step},

	// %g and %f texts.
	Case{"exponent_form", {"0.00001", "0.00001"}, "1e-05\t-17.777772\n"},
	Case{"rounds_to_32_keeps_sign", {"31.9999999", "31.9999999"}, "32\t-0.000000\n"},
	Case{"negative_zero", {"-0", "-0"}, "-0\t-17.777778\n"},
	Case{"negative_zero_then_up", {"-0", "2"}, "-0\t-17.777778\n1\t-17.222222\n2\t-16.666667\n"},
	Case{"absolute_zero", {"-459.67", "-459.67"}, "-459.67\t-273.150000\n"},
	Case{"whole_values_past_a_million", {"999999", "1000001"},
	     "999999\t555537.222222\n1e+06\t555537.777778\n1e+06\t555538.333333\n"},
	Case{"negative_past_a_million", {"-1000001", "-999999"},
	     "-1e+06\t-555573.888889\n-1e+06\t-555573.333333\n-999999\t-555572.777778\n"},

	// Steps that do not advance.
	Case{"step_zero", {"0", "5", "0"}, bad_step},
	Case{"step_negative", {"0", "5", "-1"}, bad_step},
	Case{"step_text", {"0", "5", "x"}, bad_step},
	Case{"step_zero_equal_bounds", {"5", "5", "0"}, bad_step},
	Case{"step_zero_infinite_bounds", {"-inf", "inf", "0"}, bad_step},
	Case{"step_zero_empty_table", {"10", "0", "0"}, ""},
	Case{"step_negative_empty_table", {"10", "0", "-5"}, ""},
	Case{"step_zero_nan", {"nan", "nan", "0"}, ""},

	// The sum stops changing: that line is the last.
	Case{"infinite_first", {"inf", "inf"}, "inf\tinf\n"},
	Case{"negative_infinity", {"-inf", "0"}, "-inf\t-inf\n"},
	Case{"infinity_spelled_out", {"INFINITY", "Inf", "5"}, "inf\tinf\n"},
	Case{"two_to_the_53", {"9007199254740990", "9007199254741000"},
	     "9.0072e+15\t5003999585967199.000000\n"
	     "9.0072e+15\t5003999585967199.000000\n"
	     "9.0072e+15\t5003999585967200.000000\n"},

	// Steps beyond the 32-bit range saturate instead of wrapping.
	Case{"step_above_range", {"0", "3e9", "99999999999"},
	     "0\t-17.777778\n2.14748e+09\t1193046452.777778\n"},
	Case{"step_two_to_the_32_plus_1", {"0", "4294967296", "4294967297"},
	     "0\t-17.777778\n2.14748e+09\t1193046452.777778\n4.29497e+09\t2386092923.333333\n"},
	Case{"step_below_range", {"0", "1", "-99999999999"}, bad_step},
	Case{"step_max", {"0", "1", "  +2147483648"}, "0\t-17.777778\n"}),
	case_name);

TEST(Output, HugeValueIsPrintedInFull)
{
	const auto r = spawn::run(PROGRAM, {"1e300", "inf"});
	char want[400];
	std::snprintf(want, sizeof want, "%g\t%f\n", 1e300, (1e300 - 32.0) * 5.0 / 9.0);
	EXPECT_EQ(r.out, want);
	EXPECT_GT(r.out.size(), 300u);
	EXPECT_EQ(r.exit, 0);
}

// On a terminal every line is written as it is made: the same bytes.
TEST(Output, TerminalGetsTheSameLines)
{
	spawn::Options opt;
	opt.sink = Sink::terminal;
	for (const Args &args : {Args{"32", "212", "20"}, Args{"1e300", "1e300"}, Args{"1"}}) {
		const auto r = spawn::run(PROGRAM, args, opt);
		EXPECT_EQ(r.out, spawn::run(REFERENCE, args).out);
		EXPECT_EQ(r.exit, 0);
	}
}

// A terminal gets each line as it is made, in a write of its own, on the
// tables of every kind (where the mark is the buffer's start, so that no
// model counts a line: each is made afresh, or by put_big_lines from 2^53
// up); a pipe gets ten lines in one write.
TEST(Output, TerminalGetsEachLineAsItIsMade)
{
	if (!spawn::have_strace())
		GTEST_SKIP() << "needs strace (Debian package strace)";
	for (const Kind &k : kinds) {
		spawn::Options opt;
		opt.sink = Sink::terminal;
		spawn::Result terminal;
		const long writes = spawn::stdout_writes(PROGRAM, k.args, opt, &terminal);
		const auto want = spawn::run(REFERENCE, k.args).out;
		const auto where = "degtable " + testing::PrintToString(k.args);
		EXPECT_TRUE(terminal.out == want) << where;
		EXPECT_EQ(writes, std::count(want.begin(), want.end(), '\n')) << where;
	}
	EXPECT_EQ(spawn::stdout_writes(PROGRAM, {"1", "10"}), 1);
}

const std::string full = "degtable: write error: No space left on device\n";

INSTANTIATE_TEST_SUITE_P(Cases, WriteErrors, testing::Values(
	WriteCase{"disk_full", {"32", "212", "20"}, Sink::dev_full, false, full, 1, 0},
	WriteCase{"usage_disk_full", {"1"}, Sink::dev_full, false, full, 1, 0},
	WriteCase{"step_message_disk_full", {"0", "1", "0"}, Sink::dev_full, false, full, 1, 0},
	WriteCase{"empty_table_writes_nothing", {"1", "0"}, Sink::dev_full, false, "", 0, 0},
	WriteCase{"closed_stdout", {"32", "212", "20"}, Sink::closed, false,
		  "degtable: write error: Bad file descriptor\n", 1, 0},
	WriteCase{"closed_stdout_empty_table", {"1", "0"}, Sink::closed, false, "", 0, 0},
	WriteCase{"broken_pipe_ignored", {"32", "212", "20"}, Sink::no_reader, true,
		  "degtable: write error: Broken pipe\n", 1, 0},
	WriteCase{"broken_pipe_default", {"32", "212", "20"}, Sink::no_reader, false, "", -1, SIGPIPE}),
	case_name);

TEST(WriteErrors, ZeroByteWriteIsReported)
{
	expect_zero_write_reported({"32", "212", "20"});
}

TEST(WriteErrors, FailedWaitIsReported)
{
	expect_failed_wait_reported({"0.5", "300000"});
}

// A reader that lags behind a non-blocking pipe still gets every line,
// and the program waits for it rather than spin: under strace (where it
// is installed), a write that the full pipe refuses is followed by a wait
// that returns only once there is room, and that by a write that takes
// bytes. A program that hangs ends the test within seconds, named.
TEST(Output, SlowNonBlockingReaderGetsAll)
{
	spawn::Options opt;
	opt.slow_nonblocking = true;
	// Slower than the program can write, even under strace, so that one
	// that spins would spin many times while the pipe is full.
	opt.slow_pause = std::chrono::milliseconds(1);
	opt.timeout = std::chrono::seconds(20);
	const Args args = {"0.5", "300000"};
	const auto where = "degtable " + testing::PrintToString(args);
	spawn::Result r;
	long waits = 0;
	long timeouts = 0;
	long refused = 0;
	long taken = 0;
	if (spawn::have_strace()) {
		for (const std::string_view l :
		     spawn::traced_calls("write,poll,ppoll", PROGRAM, args, opt, &r)) {
			if (l.starts_with("poll(") || l.starts_with("ppoll(")) {
				++waits;
				timeouts += l.find("= 0 (Timeout)") != l.npos;
			} else if (l.starts_with("write(1,") && l.find("= -1 EAGAIN") != l.npos)
				++refused;
			else if (l.starts_with("write(1,") && l.find("= -1 ") == l.npos)
				++taken;
		}
	} else {
		r = spawn::run(PROGRAM, args, opt);
	}
	ASSERT_FALSE(r.timed_out) << where << " did not end within 20 seconds";
	const auto want = spawn::run(REFERENCE, args).out;
	EXPECT_TRUE(r.out == want) << where << ": " << r.out.size() << " bytes of " << want.size();
	EXPECT_EQ(r.err, "") << where;
	EXPECT_EQ(r.exit, 0) << where;
	EXPECT_EQ(timeouts, 0) << where << " polls without waiting";
	EXPECT_LE(refused, waits) << where << " writes again without waiting";
	EXPECT_LE(waits, taken + 1) << where << " waits without writing";
}

// An endless table stops at the first failed write, whatever the failure.
TEST(WriteErrors, EndlessTableEndsPromptly)
{
	spawn::Options opt;
	opt.timeout = std::chrono::seconds(10);

	opt.sink = Sink::dev_full;
	auto r = spawn::run(PROGRAM, {"0", "inf"}, opt);
	EXPECT_FALSE(r.timed_out);
	EXPECT_EQ(r.err, full);
	EXPECT_EQ(r.exit, 1);

	opt.sink = Sink::pipe;
	opt.out_limit = 13; // like head -n 1
	r = spawn::run(PROGRAM, {"0", "inf"}, opt);
	EXPECT_FALSE(r.timed_out);
	EXPECT_EQ(r.out, "0\t-17.777778\n");
	EXPECT_EQ(r.err, "");
	EXPECT_EQ(r.signal, SIGPIPE);

	opt.ignore_sigpipe = true;
	r = spawn::run(PROGRAM, {"0", "inf"}, opt);
	EXPECT_FALSE(r.timed_out);
	EXPECT_EQ(r.out, "0\t-17.777778\n");
	EXPECT_EQ(r.err, "degtable: write error: Broken pipe\n");
	EXPECT_EQ(r.exit, 1);
}

// Differential: degtable against the plain printf program, byte for byte,
// run from program with the entries of environment in its environment. A
// program that hangs is named once the timeout ends it.
void expect_same(const Args &args, std::size_t limit = SIZE_MAX,
		 const std::string &program = PROGRAM, const std::vector<std::string> &environment = {})
{
	spawn::Options opt;
	opt.out_limit = limit;
	opt.timeout = std::chrono::seconds(30);
	const auto want = spawn::run(REFERENCE, args, opt);
	opt.environment = environment;
	const auto got = spawn::run(program, args, opt);
	const auto where = "degtable " + testing::PrintToString(args);
	ASSERT_FALSE(got.timed_out) << where << " did not end within 30 seconds";
	if (got.out != want.out) {
		const auto line_at = [](const std::string &s, std::size_t i) {
			const std::size_t from = i == 0 ? 0 : s.rfind('\n', i - 1) + 1;
			return s.substr(from, s.find('\n', i) - from);
		};
		std::size_t i = 0;
		while (i < got.out.size() && i < want.out.size() && got.out[i] == want.out[i])
			++i;
		FAIL() << where << ": first difference at byte " << i << ", in the line\n  want "
		       << line_at(want.out, i) << "\n  got  " << line_at(got.out, i);
	}
	EXPECT_EQ(got.err, "") << where;
	if (want.out.size() < limit) {
		EXPECT_EQ(got.exit, want.exit) << where;
		EXPECT_EQ(got.signal, want.signal) << where;
	}
}

// A table against the printf program, named by what it reaches.
struct Table {
	const char *name;
	Args args;
};

void PrintTo(const Table &t, std::ostream *os) { *os << t.name; }

class Tables : public testing::TestWithParam<Table> {};

TEST_P(Tables, MatchPrintf) { expect_same(GetParam().args); }

INSTANTIATE_TEST_SUITE_P(Differential, Tables, testing::Values(
	// Every value of the whole-number path, |f| < 10^6, and past both its
	// ends.
	Table{"whole_to_a_million", {"-1000000", "1000000"}},
	Table{"whole_to_a_million_by_7", {"-1000003", "1000003", "7"}},
	Table{"whole_to_two_million_by_1999", {"-2000000", "2000000", "1999"}},
	// Fractions from below 1 and below 0 (the long tables of
	// degtable_stream_test take 0.1 and -1000.3 by 3).
	Table{"fractions_from_below_0", {"-0.75", "100000"}},
	Table{"fractions_from_1e_minus_300", {"1e-300", "50000"}},
	// Across 10^5 and 10^6, where %g's decimals end and its exponent form
	// begins.
	Table{"halves_across_a_million", {"999000.5", "1001000"}},
	Table{"rounding_up_to_a_million", {"999999.4999", "1000002"}},
	Table{"quarters_across_1e5", {"99990.25", "100010"}},
	Table{"negative_halves_across_a_million", {"-1000500.5", "-999500"}},
	Table{"from_1e_minus_5_by_9", {"0.00001", "100000", "9"}},
	Table{"exponent_forms", {"1e6", "1.2e6"}},
	// Large steps across whole magnitudes where the line models end: 2^28,
	// 2^50 and beyond, where 5 (f - 32) is no longer exact (from about
	// 1.8 10^15), and fractions across 2^21, both signs.
	Table{"largest_step", {"0", "429496729400000", "2147483647"}},
	Table{"largest_step_past_two_to_50", {"1125899906000000", "2500000000000000", "2147483647"}},
	Table{"largest_step_to_minus_two_to_50", {"-2500000000000000", "-1125899906000000", "2147483647"}},
	Table{"step_1001_across_0", {"-300000000", "300000000", "1001"}},
	Table{"fractions_by_1000", {"0.3", "200000000", "1000"}},
	Table{"fractions_by_17_across_0", {"-3000000.75", "3000000", "17"}},
	// Fractions by steps of 10^8 and more from near 0 to 10^12, c computed
	// on each line.
	Table{"fractions_by_751167018", {"0.39601", "2252749886982.396", "751167018"}},
	// Lines counted from 10^6 to 2^27 by class, with c computed on each
	// line or with ties that alternate: fractions both sides of 2^21 and
	// 2^27 and from -10^6 down, whole values from 2^40 to 2^53, and
	// fractions of 1/2 from 10^5 to 10^6.
	Table{"fractions_from_2e6", {"2000000.3", "2200000"}},
	Table{"fractions_across_two_to_27_by_7", {"134000000.3", "135000000", "7"}},
	Table{"fractions_below_minus_1e6_by_3", {"-2000000.25", "-1000000", "3"}},
	Table{"fractions_to_minus_1e8", {"-100100000.7", "-99900000"}},
	Table{"whole_from_2e12", {"2000000000000", "2000000200000"}},
	// Whole values below -1.8 10^10 by a step of 1, whose lines pass 32
	// bytes: counted with f's exponent form made on each line.
	Table{"whole_below_minus_18e9", {"-21234567891", "-21234367891"}},
	Table{"whole_to_two_to_53_by_7", {"9007199254000000", "9007199254740992", "7"}},
	Table{"ties_from_1e5_by_7", {"100000.5", "999999.5", "7"}},
	Table{"negative_ties_by_2", {"-999999.5", "-99000", "2"}},
	// Fractions one of whose nine Celsius classes lies too near a rounding
	// boundary of %f: by 1, where that class's carry into the integer
	// part is in doubt, and by 13, where it is not.
	Table{"class_in_doubt", {"100.1999991", "200100.1999991"}},
	Table{"class_without_margin_by_13", {"5000.0999999", "999000", "13"}},
	Table{"class_without_margin_by_40", {"-200000.0999999", "-100", "40"}},
	// Huge and tiny magnitudes.
	Table{"across_1e15", {"1e15", "1.00000000002e15"}},
	Table{"across_two_to_53", {"9007199254740000", "9007199254741000"}},
	Table{"to_minus_two_to_53_by_3", {"-9007199254740992", "-9007199254740000", "3"}},
	Table{"1e300", {"1e300", "1e300"}},
	Table{"from_minus_max_by_largest_step", {"-1.7976931348623157e308", "0", "2147483647"}},
	Table{"max_to_inf", {"1.7976931348623157e308", "inf"}},
	Table{"least_subnormal", {"4.9e-324", "1"}},
	Table{"least_negative_subnormal", {"-4.9e-324", "1"}},
	Table{"least_normal", {"2.2250738585072014e-308", "1"}}),
	[](const auto &info) { return std::string(info.param.name); });

// One line for each magnitude, to see every %g and %f text length.
TEST(Differential, EveryMagnitude)
{
	const int every = 633 / spawn::share_of(633);
	for (int e = -324; e <= 308; e += every)
		for (const char *m : {"1", "-4.99999", "9.999995", "-1.2345678901234567"}) {
			const std::string v = std::string(m) + "e" + std::to_string(e);
			expect_same({v, v});
		}
}

// A table's end as the operands give it: LAST on a value the table
// reaches, 1 to 3 doubles either side, and texts that lie below it by
// less than LAST's ulp can show, so that they read as that value or the
// double below it; for each kind of line model, a table long enough to be
// written out several times, and starts that move where its end falls in
// the buffer.
TEST(Differential, TableEnds)
{
	struct End {
		double first;
		double reached;
		const char *step;
	};
	const std::vector<End> ends = {
		{-5, -1, "1"},		{-1000, -1, "1"},	 {-100000, -10, "1"},
		{-30, -3, "1"},		{100, 150, "1"},	 {-40, 31, "1"},
		{1000005, 1000900, "1"}, {-1201500, -1200000, "1"}, {32.1, 532.1, "1"},
		{999000.75, 999998.75, "1"}, {-100.5, -10.5, "1"}, {-1000, -1, "7"},
	};
	const auto text = [](double v) {
		char s[64];
		std::snprintf(s, sizeof s, "%.17g", v);
		return std::string(s);
	};
	for (const End &e : ends) {
		std::vector<std::string> lasts = {text(e.reached)};
		double up = e.reached;
		double down = e.reached;
		for (int i = 0; i < 3; ++i) {
			up = std::nextafter(up, INFINITY);
			down = std::nextafter(down, -INFINITY);
			lasts.push_back(text(up));
			lasts.push_back(text(down));
		}
		if (e.reached == std::trunc(e.reached)) {
			const std::string units = std::to_string(static_cast<long>(e.reached));
			lasts.push_back(e.reached < 0 ? units + ".00000000000000001"
						      : std::to_string(static_cast<long>(e.reached) - 1) +
							".99999999999999999");
			lasts.push_back(units + ".00000000000000000000001");
		}
		for (const std::string &last : lasts)
			expect_same({text(e.first), last, e.step});
	}
	// The same end at many places of the buffer.
	for (int i = 0; i < spawn::share_of(24); ++i)
		expect_same({std::to_string(-100000 - 37 * i), "-10.000000000000002"});
}

std::string decimal_text(std::mt19937_64 &rng)
{
	static const std::vector<std::string> special = {
		"inf", "-inf", "INF", "Infinity", "-INFINITY", "infinit", "+inf", "nan", "-nan",
		"NaN", "nan(123)", "nan(", "", " ", "+", "-", ".", "x", "e5", "0x", "1e", "--1",
		"+-1", "0x1p3", "0X1.8P-3", "-0x.8p1", "0x1p-1074", "0x1.fffffffffffffp1023",
		"1e-320", "2.2250738585072014e-308", "1.7976931348623157e308", "1e309", "-1e309",
		"-0", "-0.0", "4.9e-324", "2.4703282292062327e-324", "31.9999999", "32.0000001"};
	static const std::vector<std::string> blanks = {" ", "\t", "  ", "\n", " \v\f\r"};
	static const std::vector<std::string> junk = {"x", "e", "e+", "..", "0x", " 5", "%", "p3", "f"};
	std::string s;
	if (rng() % 8 == 0)
		s += pick(rng, blanks);
	switch (rng() % 8) {
	case 0:
		s += pick(rng, special);
		break;
	case 6: // thousands of digits, and values whose %f runs to hundreds
		switch (rng() % 4) {
		case 0:
			s += pick(rng, {"", "-", "+"});
			s += digits(rng, 4000);
			break;
		case 1:
			s += "0." + std::string(rng() % 4000, '0');
			s += digits(rng, 20);
			break;
		case 2:
			s += pick(rng, {"", "-"});
			s += digits(rng, 3);
			s += std::string(rng() % 320, '0');
			break;
		default:
			s += pick(rng, {"0x1p-", "-0x1.8p-"});
			s += std::to_string(1020 + rng() % 60);
			break;
		}
		break;
	case 7:
		s += pick(rng, {"   ", " + ", "\t-", "+", "-", " \n\v", "-+", ""});
		break;
	case 1:
		s += pick(rng, {"", "+", "-"});
		s += digits(rng, 7);
		break;
	case 2:
		s += pick(rng, {"", "-"});
		s += digits(rng, 6) + ".";
		s += digits(rng, 8);
		break;
	case 3:
		s += pick(rng, {"", "-"});
		s += digits(rng, 1) + ".";
		s += digits(rng, 5);
		s += pick(rng, {"e", "E"});
		s += pick(rng, {"", "+", "-"});
		s += digits(rng, 3);
		break;
	case 4:
		s += pick(rng, {"0x", "-0X"});
		s += digits(rng, 4);
		s += pick(rng, {"", ".8", "p-3", ".Cp+10"});
		break;
	default:
		s += std::to_string(static_cast<int>(rng() % 2001) - 1000);
		break;
	}
	if (rng() % 8 == 0)
		s += pick(rng, junk);
	return s;
}

std::string step_text(std::mt19937_64 &rng)
{
	static const std::vector<std::string> odd = {
		"0", "-3", " +7", "2.9", "1e3", "0x10", "x", "", "-", "+", "2147483647",
		"2147483648", "-2147483648", "-2147483649", "4294967297", "99999999999999999999999",
		"-99999999999999999999", "00000000000000000000000012", " \t 5x", "\n9",
		"   ", " - "};
	if (rng() % 20 == 0) {
		std::string s = pick(rng, {"", "-"});
		return s + digits(rng, 4000);
	}
	if (rng() % 3 == 0)
		return pick(rng, odd);
	return std::to_string(1 + rng() % 50);
}

TEST(Differential, GeneratedOperandLists)
{
	std::mt19937_64 rng(20261218);
	for (int n = 0; n < spawn::share_of(3000); ++n) {
		Args args;
		const auto count = rng() % 16;
		if (count == 0) {
			for (auto k = rng() % 6; k > 0; --k)
				args.push_back(decimal_text(rng));
		} else {
			args.push_back(decimal_text(rng));
			// Mostly a last value a little above the first, so the tables
			// have several lines; now and then any text at all.
			if (rng() % 3 == 0) {
				args.push_back(decimal_text(rng));
			} else {
				const double first = std::strtod(args[0].c_str(), nullptr);
				const double span = static_cast<double>(rng() % 200) - 20;
				char last[64];
				std::snprintf(last, sizeof last, "%.17g", first + span);
				args.emplace_back(last);
			}
			if (count % 2 == 0)
				args.push_back(step_text(rng));
		}
		expect_same(args, 1 << 16);
		if (HasFailure())
			break;
	}
}

// A byte read that was never written shows only where start-up has left
// something other than zeros on the stack: memcheck sees it in any
// environment, on each kind of line, the messages and an empty table.
TEST(Memcheck, EveryKindOfLine)
{
	if (!have_memcheck())
		GTEST_SKIP() << MEMCHECK_SKIP;
	for (const Kind &k : kinds)
		expect_memcheck_clean(k.args);
	for (const Args &args : {Args{"1"}, Args{"0", "5", "0"}, Args{"1", "0"}, Args{"1e300", "1e300"}})
		expect_memcheck_clean(args);
}

// The tables of every kind, byte for byte as printf's, whatever the
// start-up has left on the stack: under long LD_LIBRARY_PATHs (each run
// takes the next kind's table), a large environment, and from paths of
// 1,000 to 4,000 bytes (every kind).
TEST(Differential, HostileStartUps)
{
	const std::size_t stride = 3 * static_cast<std::size_t>(1334 / spawn::share_of(1334));
	std::size_t n = 0;
	for (const StartUp &start : hostile_start_ups(stride)) {
		SCOPED_TRACE(start.name);
		expect_same(kinds[n++ % kinds.size()].args, SIZE_MAX, PROGRAM, start.environment);
		if (HasFailure())
			return;
	}
	for (const std::size_t length : {1000u, 2600u, 3400u, 4000u}) {
		const LongPath long_path(PROGRAM, length);
		SCOPED_TRACE("run from a path of " + std::to_string(long_path.path().size()) + " bytes");
		for (const Kind &k : kinds)
			expect_same(k.args, SIZE_MAX, long_path.path());
		if (HasFailure())
			return;
	}
}

// In the check build, which counts the lines that each kind makes into the
// file that DEGTABLE_CHECK_COUNTS names, each table of kinds makes lines
// of its kind, and together they make lines of every kind.
TEST(Kinds, EachHasATable)
{
	if (!CHECK_BUILD)
		GTEST_SKIP() << "counts the kinds of lines in the check build";
	char counts[] = "/tmp/degtable-kinds-XXXXXX";
	const int fd = mkstemp(counts);
	ASSERT_GE(fd, 0);
	close(fd);
	std::map<std::string, long> total;
	for (const Kind &k : kinds) {
		truncate(counts, 0);
		spawn::Options opt;
		opt.environment = {std::string("DEGTABLE_CHECK_COUNTS=") + counts};
		const auto where = "degtable " + testing::PrintToString(k.args);
		EXPECT_EQ(spawn::run(PROGRAM, k.args, opt).exit, 0) << where;
		std::map<std::string, long> made;
		std::FILE *f = std::fopen(counts, "r");
		ASSERT_NE(f, nullptr);
		char kind[64];
		long lines = 0;
		while (std::fscanf(f, "%63s %ld", kind, &lines) == 2) {
			made[kind] += lines;
			total[kind] += lines;
		}
		std::fclose(f);
		EXPECT_GT(made[k.made], 0) << where << " made no line of " << k.made;
	}
	unlink(counts);
	EXPECT_GT(total.size(), 1u);
	for (const auto &[kind, lines] : total)
		EXPECT_GT(lines, 0) << "no table of kinds made a line of " << kind;
}

} // namespace
