// degtable's formatting in-process against the C library's snprintf, byte
// for byte: every rounding class of %g and %f (ties, carries, the counters'
// digit-length changes, the ends of the kept exponent form's interval),
// exhaustively where the class is finite, and random values of every binary
// exponent for the rest. Each value is checked twice: with the caches kept
// from the previous value of its class, as in a table, and with them reset.
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "spawn.hpp"

#define main degtable_main
#include "degtable.cpp"
#undef main

namespace {

enum class Text { general, fixed, line };

std::string_view reference(Text t, double v, char *buf)
{
	int n = 0;
	switch (t) {
	case Text::general: n = std::snprintf(buf, max_line, "%g", v); break;
	case Text::fixed: n = std::snprintf(buf, max_line, "%f", v); break;
	case Text::line:
		n = std::snprintf(buf, max_line, "%g\t%f\n", v, (v - 32.0) * 5.0 / 9.0);
		break;
	}
	return {buf, static_cast<std::size_t>(n)};
}

std::string_view ours(Text t, double v, char *buf, Formats &formats)
{
	char *end = nullptr;
	switch (t) {
	case Text::general: end = put_general(buf, v, formats).end; break;
	case Text::fixed: end = put_fixed(buf, v, formats).end; break;
	case Text::line: end = put_line(buf, v, formats).end; break;
	}
	return {buf, static_cast<std::size_t>(end - buf)};
}

// Checks values one after another: each against snprintf, once with what
// the previous value of this check left in the caches and once from empty
// caches. Reports the first few differences and counts the checks.
class Check {
public:
	explicit Check(Text t) : text(t) {}
	Check(const Check &) = delete;
	Check &operator=(const Check &) = delete;
	~Check()
	{
		// A class of values that turned out empty checked nothing.
		EXPECT_GT(count, 0u) << "no value was checked";
		testing::Test::RecordProperty("checks", std::to_string(count));
		std::printf("[ checks   ] %" PRIu64 "\n", count);
	}

	void operator()(double v)
	{
		char ref[max_line];
		const std::string_view want = reference(text, v, ref);
		char buf[max_line + 64];
		expect(v, want, ours(text, v, buf, alive), "caches kept");
		Formats fresh{};
		expect(v, want, ours(text, v, buf, fresh), "caches reset");
		count += 2;
	}

private:
	void expect(double v, std::string_view want, std::string_view got, const char *how)
	{
		if (got == want || ++failures > 10)
			return;
		char hex[64];
		std::snprintf(hex, sizeof hex, "%a", v);
		ADD_FAILURE() << hex << " (" << how << "): want \"" << want << "\", got \"" << got
			      << "\"";
	}

	Text text;
	Formats alive{};
	std::uint64_t count = 0;
	int failures = 0;
};

// v and the n doubles either side of it, in increasing order.
template <class F> void around(double v, int n, F &&check)
{
	double lo = v;
	for (int i = 0; i < n; ++i)
		lo = std::nextafter(lo, -INFINITY);
	for (int i = 0; i <= 2 * n; ++i, lo = std::nextafter(lo, INFINITY))
		check(lo);
}

double exact(std::uint64_t odd, int e) { return std::ldexp(static_cast<double>(odd), e); }

u128 ten_to(int n)
{
	u128 p = 1;
	for (int i = 0; i < n; ++i)
		p *= 10;
	return p;
}

// 1: every value of an exhaustive class, in the release run; the sanitizer
// run, which checks memory and undefined behaviour rather than rounding,
// takes every k-th of them, as DEGPAD_TEST_SHARE says.
const unsigned stride = static_cast<unsigned>(1000000 / spawn::share_of(1000000));

// Exact ties of %g below 1: with x < 0 the decimal exponent and n = 5 - x,
// v 10^n = d + 1/2 needs v = o / 2^(n+1) with o odd, and every such o with
// 10^x <= v < 10^(x+1) is one; from x = -5 down there is none.
TEST(GeneralTies, Below1)
{
	Check check(Text::general);
	int ties = 0;
	for (int x = -1; x >= -17; --x) {
		const int n = 5 - x;
		// 10^x <= o / 2^(n+1) < 10^(x+1), times 10^n 2^(n+1)
		const u128 lo = ten_to(5) << (n + 1);
		const u128 hi = ten_to(6) << (n + 1);
		for (std::uint64_t o = 1; o * ten_to(n) < hi; o += 2) {
			if (o * ten_to(n) < lo)
				continue;
			++ties;
			for (const double sign : {1.0, -1.0})
				around(sign * exact(o, -(n + 1)), 1, check);
		}
	}
	EXPECT_EQ(ties, 58 + 12 + 3 + 1);
}

// Exact ties of %g from 1 to 10^6: an integer part of 6 - s digits with a
// fraction o / 2^(s+1), o odd, is a tie at its s decimals (s = 0 for
// integer parts of six digits).
TEST(GeneralTies, From1To1e6)
{
	Check check(Text::general);
	for (int s = 5; s >= 0; --s) {
		const auto from = static_cast<std::uint64_t>(ten_to(5 - s));
		for (std::uint64_t ip = from; ip < 10 * from; ip += stride)
			for (std::uint64_t o = 1; o < (std::uint64_t{1} << (s + 1)); o += 2) {
				const double v = static_cast<double>(ip) + exact(o, -(s + 1));
				around(v, 1, check);
				around(-v, 1, check);
			}
	}
}

// Exact ties of %g from 10^6 up: (d + 1/2) 10^(x-5) = (2d + 1) 5^(x-5)
// 2^(x-6), a double when its odd part fits 53 bits, which from x = 21 up
// it never does (5^16 (2d + 1) > 2^53); ties of odd d are taken negative.
class GeneralTiesFrom1e6 : public testing::TestWithParam<int> {};

TEST_P(GeneralTiesFrom1e6, AtExponent)
{
	const int x = GetParam();
	Check check(Text::general);
	const u128 five = ten_to(x - 5) >> (x - 5);
	for (std::uint64_t d = 100000; d < 1000000; d += stride) {
		const u128 odd = (2 * d + 1) * five;
		if (odd >= u128{1} << 53)
			continue;
		const double v = exact(static_cast<std::uint64_t>(odd), x - 6);
		around((d & 1) != 0 ? -v : v, 1, check);
	}
}

INSTANTIATE_TEST_SUITE_P(X, GeneralTiesFrom1e6, testing::Range(6, 21));

// Exact ties of %f: a fraction o / 128 with o odd, in every binade where
// the ulp is 2^-7 or finer (below 2^46). Below 1 every one; above, the
// first and last 256 integer parts of each binade and 256 either side of
// each power of ten, with all 64 fractions, the sign alternating.
TEST(FixedTies, OddMultiplesOf128th)
{
	Check check(Text::fixed);
	for (std::uint64_t o = 1; o < 128; o += 2)
		around(exact(o, -7), 1, check);
	std::vector<std::uint64_t> parts;
	for (int b = 0; b <= 45; ++b) {
		const std::uint64_t lo = std::uint64_t{1} << b;
		for (std::uint64_t i = 0; i < 256 && i < lo; ++i) {
			parts.push_back(lo + i);
			parts.push_back(2 * lo - 1 - i);
		}
	}
	for (int k = 1; k <= 13; ++k)
		for (std::uint64_t i = 0; i < 512; ++i)
			parts.push_back(static_cast<std::uint64_t>(ten_to(k)) - 256 + i);
	std::sort(parts.begin(), parts.end());
	parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
	for (std::size_t i = 0; i < parts.size(); i += stride) {
		const std::uint64_t ip = parts[i];
		for (std::uint64_t o = 1; o < 128; o += 2) {
			const double v = static_cast<double>(ip) + exact(o, -7);
			around((ip & 1) != 0 ? -v : v, 1, check);
		}
	}
}

double parse(const std::string &s) { return std::strtod(s.c_str(), nullptr); }

// The double nearest m 10^n, for the decimal text m.
double times_ten_to(const std::string &m, int n) { return parse(m + "e" + std::to_string(n)); }

// Carries of %g into the next digit and exponent: 200 doubles either side
// of 9.999995 10^x, where six digits round up to 10^(x+1) (999999.5 becomes
// 1e+06 and 0.9999995 becomes 1), and of 10^x itself.
TEST(Carries, General)
{
	Check check(Text::general);
	for (int x = -30; x <= 28; ++x)
		for (const char *m : {"9.999995", "1", "-9.999995", "-1"})
			around(times_ten_to(m, x), 200, check);
}

// Carries of %f: 200 doubles either side of n.9999995, where the decimals
// carry into the integer part, for integer parts of every digit count and
// below each power of two, and either side of each power of ten and, for
// the whole values, of each power of two up to 2^91.
TEST(Carries, Fixed)
{
	Check check(Text::fixed);
	std::vector<std::string> parts = {"0"};
	for (int k = 1; k <= 19; ++k)
		parts.push_back(std::string(static_cast<std::size_t>(k), '9'));
	for (int b = 1; b <= 63; ++b)
		parts.push_back(std::to_string((std::uint64_t{1} << b) - 1));
	for (const auto &ip : parts)
		for (const char *sign : {"", "-"})
			around(parse(sign + ip + ".9999995"), 200, check);
	for (int x = -8; x <= 28; ++x)
		for (const char *m : {"1", "-1"})
			around(times_ten_to(m, x), 200, check);
	for (int b = 52; b <= 91; ++b)
		for (const double sign : {1.0, -1.0})
			around(sign * std::ldexp(1.0, b), 200, check);
}

std::string digits_of(std::uint64_t v)
{
	char buf[32];
	return {buf, static_cast<std::size_t>(std::snprintf(buf, sizeof buf, "%" PRIu64, v))};
}

// The fixed-width digit writers, which write exactly their width: every
// v < 10^6 against snprintf, and every v < 10^8 against its digits taken
// one by one.
TEST(Digits, EveryFixedWidthValue)
{
	char got[16];
	char want[16];
	int failures = 0;
	for (std::uint32_t v = 0; v < 1000000 && failures < 10; v += stride) {
		got[6] = '#';
		put6(got, v);
		std::snprintf(want, sizeof want, "%06" PRIu32 "#", v);
		if (std::string_view(got, 7) != std::string_view(want, 7) && ++failures <= 10)
			ADD_FAILURE() << "put6 " << v << ": " << std::string_view(got, 7);
	}
	for (std::uint32_t v = 0; v < 100000000 && failures < 10; v += stride) {
		got[8] = '#';
		put8(got, v);
		std::uint32_t w = v;
		for (int i = 7; i >= 0; --i, w /= 10)
			want[i] = static_cast<char>('0' + w % 10);
		want[8] = '#';
		if (std::memcmp(got, want, 9) != 0 && ++failures <= 10)
			ADD_FAILURE() << "put8 " << v << ": " << std::string_view(got, 9);
	}
}

// The counters that keep integer digits from line to line: every ordered
// pair of values within 130 of each digit-length boundary from 10 to 10^19
// and below 2^64 - 2048, the largest integer part below 2^64, the second
// written after the first, and random walks of small steps across each
// boundary.
TEST(Counters, PairsAndWalksAcrossEachLength)
{
	std::vector<std::uint64_t> boundaries;
	for (int k = 1; k <= 19; ++k)
		boundaries.push_back(static_cast<std::uint64_t>(ten_to(k)));
	// The largest integer part a double below 2^64 has.
	const std::uint64_t top = (std::uint64_t{1} << 63) + ((std::uint64_t{1} << 63) - 2048);
	boundaries.push_back(top - 130);
	char buf[64];
	int failures = 0;
	const auto expect = [&](std::uint64_t from, std::uint64_t v, const char *end) {
		const std::string_view got(buf, static_cast<std::size_t>(end - buf));
		if (got != digits_of(v) && ++failures <= 10)
			ADD_FAILURE() << "after " << from << ": want " << v << ", got " << got;
	};
	std::uint64_t count = 0;
	std::mt19937_64 rng(20261218);
	for (const std::uint64_t b : boundaries) {
		const std::uint64_t lo = b > 130 ? b - 130 : 0;
		const std::uint64_t hi = b == top - 130 ? top : b + 130;
		for (std::uint64_t u = lo;; ++u) {
			for (std::uint64_t v = lo;; ++v) {
				Counter c{};
				(void)put_count(buf, c, u);
				expect(u, v, put_count(buf, c, v));
				++count;
				if (v == hi)
					break;
			}
			if (u == hi)
				break;
		}
		Counter c{};
		std::uint64_t v = b;
		for (int i = 0; i < 100000; ++i) {
			const std::uint64_t from = v;
			const auto step = static_cast<std::int64_t>(rng() % 261) - 130;
			const std::uint64_t next = v + static_cast<std::uint64_t>(step);
			if (next >= std::max<std::uint64_t>(lo, 970) - 870 && next <= hi)
				v = next;
			expect(from, v, put_count(buf, c, v));
			++count;
		}
	}
	std::printf("[ checks   ] %" PRIu64 "\n", count);
}

// The kept exponent form's interval: for d = 10^5, d = 10^6 - 1 and random
// d at each exponent, the doubles at both ends and one ulp either side,
// each right after the form of d itself. For d = 10^5 the lower end is
// where 9.99999e+(x-1) carries. From x = 19 up some ends are no doubles
// (from x = 21 none is), and the interval is kept as their roundings.
TEST(ExponentForms, IntervalEnds)
{
	Check check(Text::general);
	std::mt19937_64 rng(20261219);
	for (int x = 6; x <= 27; ++x) {
		std::vector<std::uint64_t> ds = {100000, 100001, 100002, 999998, 999999};
		for (int i = 0; i < 2000; ++i)
			ds.push_back(100000 + rng() % 900000);
		for (const std::uint64_t d : ds) {
			const double center = times_ten_to(std::to_string(d), x - 5);
			const double lo = d == 100000 ? times_ten_to("999999.5", x - 6)
						      : times_ten_to(std::to_string(d - 1) + ".5", x - 5);
			const double hi = times_ten_to(std::to_string(d) + ".5", x - 5);
			for (const double end : {lo, hi})
				for (const double toward : {-HUGE_VAL, 0.0, HUGE_VAL}) {
					check(center);
					check(toward == 0 ? end : std::nextafter(end, toward));
				}
		}
	}
}

// Whole lines: every whole Fahrenheit value with |f| <= 10^6, each made
// afresh, and the line path's both ends.
TEST(Lines, EveryWholeValue)
{
	Check check(Text::line);
	// -0 has a sign that the 1 after it has not.
	for (const double f : {-0.0, 1.0, 2.0})
		check(f);
	for (int f = -1000000; f <= 1000000; f += static_cast<int>(stride))
		check(f);
	around(-1e6, 100, check);
	around(1e6, 100, check);
}

// Tables as degtable prints them, lines counted from a model included,
// against snprintf's lines of the same values: each table once with the
// caches that the table before it left, and once from empty caches. A
// table stays below the buffer's limit, so that nothing is written out.
class Tables {
public:
	Tables() = default;
	Tables(const Tables &) = delete;
	Tables &operator=(const Tables &) = delete;
	~Tables() { std::printf("[ lines    ] %" PRIu64 "\n", lines); }

	void operator()(double first, double last, int step = 1)
	{
		std::string want;
		char ref[max_line];
		int n = 0;
		// As in degtable, a sum that stops changing ends the table.
		for (double f = first; last >= f; f = f + step == f ? INFINITY : f + step, ++n) {
			want += reference(Text::line, f, ref);
			ASSERT_LT(n, 1900) << "a table too long to check";
		}
		expect(first, last, step, want, "caches kept", alive);
		Table fresh{};
		expect(first, last, step, want, "caches reset", fresh);
		lines += 2 * static_cast<std::uint64_t>(n);
	}

private:
	void expect(double first, double last, int step, const std::string &want, const char *how,
		    Table &state)
	{
		const char *full = out + out_size - max_line;
		put_table(state, first, last, step, full);
		const std::string_view got(out, used);
		used = 0;
		if (got == want || ++failures > 10)
			return;
		std::size_t at = 0;
		while (at < got.size() && at < want.size() && got[at] == want[at])
			++at;
		const std::size_t line = want.rfind('\n', at == 0 ? 0 : at - 1);
		const std::size_t from = line == std::string::npos ? 0 : line + 1;
		char hex[80];
		std::snprintf(hex, sizeof hex, "%a to %a by %d", first, last, step);
		ADD_FAILURE() << hex << " (" << how << "): from \""
			      << want.substr(from, want.find('\n', at) - from) << "\" on, got \""
			      << got.substr(from, got.find('\n', at) - from) << "\"";
	}

	Table alive{};
	std::uint64_t lines = 0;
	int failures = 0;
};

// In the check build a line that differs from the library's ends the
// process with SIGABRT, and its message names the table by its values,
// there being no operands in process: here a counter whose kept digits
// are not those of its value.
TEST(Checks, FailureNamesTheTableAndEnds)
{
	if (!checking)
		GTEST_SKIP() << "checks the check build";
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			Table t{};
			Counter &c = t.formats.f_digits;
			count_afresh(c, 250);
			c.value = 150;
			put_table(t, 151, 160, 1, out + out_size - max_line);
		},
		testing::KilledBySignal(SIGABRT),
		"degtable: check failed: degtable 151 160 1 \\(in process\\): line 1, made by "
		"afresh: \"251\t");
}

// Every whole value with |f| <= 10^6 + 2000 in tables of step 1 of random
// lengths, so that each carry, borrow and sign change falls inside a table,
// counted, as well as at a table's start.
TEST(Counting, EveryWholeValue)
{
	Tables table;
	std::mt19937_64 rng(20261218);
	for (int f = -1002000; f <= 1002000;) {
		const int n = 1 + static_cast<int>(rng() % 1800);
		if (rng() % stride == 0)
			table(f, f + n - 1);
		f += n;
	}
	// -0 has a sign that the 1 after it has not; after a table that ended
	// at -1, -0 is the value after the last.
	table(-40, -1);
	table(-0.0, 40);
}

// Whole values from 10^6 to 2^28, where %g's exponent form stays for a run
// of values: across each change of its exponent and the ends, both signs,
// and at random.
TEST(Counting, WholeExponentForms)
{
	Tables table;
	for (const double at : {1e6, 1e7, 1e8, 0x1p28})
		for (const double sign : {1.0, -1.0})
			for (int i = -3; i < 3; ++i)
				table(sign * at + i * 1500, sign * at + i * 1500 + 1499);
	// At x = 7 by steps 2 to 9: Runs's, where a run follows a run (to 3),
	// and Forms's kept forms.
	for (int s = 2; s <= 9; ++s)
		for (const double at : {1e7 - 3.0 * s, 5e7 + 37, 1e8 - 1700.0 * s})
			table(at, at + 1700.0 * s, s);
	std::mt19937_64 rng(20261219);
	for (int i = 0; i < 600; ++i) {
		const auto f = static_cast<double>(1000000 + rng() % 267500000);
		if (i % static_cast<int>(stride) == 0)
			table((i & 1) != 0 ? -f : f, ((i & 1) != 0 ? -f : f) + 1800);
	}
}

// Tables of step 1 with a fraction fr: from 32, where the model starts,
// across each 10^k, where %g's count of decimals changes, across each
// binade's top, where the fraction may round, and to 10^6, where %g's
// exponent form begins; for fractions whose decimals carry, those with
// ties, those whose classes lie too near a rounding boundary of %f
// (0.0999999: 5 fr / 9 = 0.0555555, halfway between 0.055555 and
// 0.055556), and random ones.
TEST(Counting, Fractions)
{
	Tables table;
	std::vector<double> fractions = {0.1,	    0.5,       0.25,	   0.75,      1.0 / 3,
					 0x1p-47,   1 - 0x1p-33, 0.9999999, 0.99999,  0.999995,
					 0.4999999, 0.5000001, 0.0999999, 0.0999998, 0.1000001};
	std::mt19937_64 rng(20261220);
	for (int i = 0; i < 40; ++i)
		fractions.push_back(static_cast<double>(rng() >> 11) * 0x1p-53);
	std::vector<double> starts = {-20, 30, 90, 990, 9990, 99990, 998300};
	for (int k = 6; k <= 19; ++k)
		starts.push_back(std::ldexp(1.0, k) - 900);
	for (const double fr : fractions)
		for (const double start : starts)
			if (static_cast<unsigned>(rng() % stride) == 0)
				table(start + fr, start + 1800);
	// Below 2^k, fr = 1/2 + 2^(k-53) has its last bit where f + 1 above
	// 2^k has none: it rounds to even, to 1/2, a tie that %g rounds down.
	for (int k = 17; k <= 19; ++k)
		table(std::ldexp(1.0, k) - 900 + 0.5 + std::ldexp(1.0, k - 53), std::ldexp(1.0, k) + 900);
}

// Fractions from 10^6 to 2^27 and down from -2^27 to -10^6, whose nine
// Celsius classes need a margin from %f's rounding boundaries that grows
// with the binade, 2^(e-31) of 10^-6 in [2^e, 2^(e+1)): across each binade's
// top and each change of %g's exponent, both signs, by steps that Runs and
// Forms take, for random fractions and, in each binade, one whose nearest
// class lies just outside the margin (the lines use it) and one just
// inside it (its values are computed), and five well inside it.
TEST(Counting, FractionsFromAMillion)
{
	Tables table;
	std::vector<double> fractions = {0.5, 0.1, 0.9999999, 0x1p-26,
					 // just outside the margin, in [2^21, 2^22) to [2^26, 2^27)
					 0.014441501814872026, 0.5865486962720752, 0.47898489236831665,
					 0.4762825146317482, 0.23614346981048584, 0.3167456388473511,
					 // just inside it
					 0.5829969015903771, 0.4826533030718565, 0.6572682932019234,
					 0.9374675117433071, 0.6496746763586998, 0.5265810489654541,
					 // and well inside it, at a quarter to a half of it
					 0.5188248986378312, 0.039368102326989174, 0.1747211068868637,
					 0.7581947073340416, 0.44369232654571533};
	std::mt19937_64 rng(20270104);
	for (int i = 0; i < 6; ++i)
		fractions.push_back(static_cast<double>(rng() >> 38) * 0x1p-26);
	std::vector<double> starts = {1e6, 1e7, 1e8};
	for (int e = 21; e <= 27; ++e)
		starts.push_back(std::ldexp(1.0, e));
	for (const double fr : fractions)
		for (const double at : starts)
			for (const int s : {1, 2, 7, 9, 13})
				for (const double sign : {1.0, -1.0})
					if (static_cast<unsigned>(rng() % stride) == 0) {
						const double f = sign * (at - sign * 900.0 * s + fr);
						table(f, f + 1800.0 * s, s);
					}
}

// The table from first to last by step as degtable writes it out, the
// buffer written whenever it holds more than full_at bytes, from empty
// caches: what standard output gets, read back from a file put in its
// place.
std::string written(double first, double last, int step, std::size_t full_at)
{
	std::fflush(stdout);
	const int saved = dup(STDOUT_FILENO);
	FILE *file = std::tmpfile();
	if (saved < 0 || file == nullptr || dup2(fileno(file), STDOUT_FILENO) < 0)
		std::abort();
	Table table{};
	put_table(table, first, last, step, out + full_at);
	flush();
	dup2(saved, STDOUT_FILENO);
	close(saved);
	std::string got(static_cast<std::size_t>(std::ftell(file)), '\0');
	std::rewind(file);
	if (std::fread(got.data(), 1, got.size(), file) != got.size())
		std::abort();
	std::fclose(file);
	return got;
}

// Tables from 10^7 + 40 by steps of 1 to 3, where one run follows another
// and ten are made ahead at a time: each LAST from 30 lines before the end
// of the model's first run and the ten after it to 30 past it, so that
// runs made ahead past LAST, which cap should have cut, show as lines too
// many.
TEST(Counting, RunsMadeAhead)
{
	Tables table;
	const double first = 1e7 + 40;
	for (int s = 1; s <= 3; ++s) {
		const int lines = (10 + 1000) / s;
		for (int n = lines - 30; n <= lines + 30; ++n)
			table(first, first + (n - 1) * s, s);
	}
}

// A table's end, for each kind of line model and for lines made afresh:
// LAST on a value the table reaches, 1 to 3 doubles either side of it,
// and a little below it, by 2^-30 to 0.999. Where last - f needs more bits
// than a double has (LAST less than halfway from a negative f to 0), the
// rounded difference can reach the next whole number, one line too many.
// Each table is checked through put_table with the caches of the table
// before it and from empty ones, and again written out through the buffer
// at many places, since where the last model starts depends on where the
// buffer was written out.
TEST(Counting, TableEnds)
{
	// A table from first, whose k-th value by step is the one LAST is put
	// around.
	struct End {
		const char *kind;
		double first;
		int k;
		int step;
	};
	const double two28 = 0x1p28;
	const std::vector<End> ends = {
		{"whole, up", 100, 50, 1},
		{"whole, up", 40, 960, 1},
		{"whole, up", 999000, 999, 1},
		{"whole, up", 100, 50, 4},
		{"whole, up", 40, 100, 9},
		{"whole, down", -5, 4, 1},
		{"whole, down", -1000, 999, 1},
		{"whole, down", -1500, 1490, 1},
		{"whole, down", -30, 27, 1},
		{"whole, down", -40, 71, 1},
		{"whole, down", 0, 20, 1},
		{"whole, down", -5, 2, 2},
		{"whole, down", -1000, 111, 9},
		{"whole, down", -30, 9, 3},
		{"exponent form", 1000005, 895, 1},
		{"exponent form", 1000005, 10, 1},
		{"exponent form", -1201500, 1500, 1},
		{"exponent form", -1001000, 1000, 1},
		{"exponent form", two28 - 1000, 999, 1},
		{"exponent form", 10000003, 997, 1},
		{"exponent form", 1000005, 99, 9},
		{"exponent form", -1201500, 300, 5},
		{"fraction", 32.1, 500, 1},
		{"fraction", 32.5, 31, 1},
		{"fraction", 99000.25, 1500, 1},
		{"fraction", 0x1p19 - 500 + 0.3, 800, 1},
		{"fraction", 999000.75, 998, 1},
		{"fraction", 32.1, 100, 7},
		{"fraction, exponent form", 1000000.3, 900, 1},
		{"fraction, exponent form", 1000005.75, 95, 3},
		{"fraction, exponent form", 0x1p21 - 1000.25, 999, 1},
		{"fraction, exponent form", 999990.7, 60, 1},
		{"whole, above 2^28", 0x1p28 + 5, 900, 1},
		{"whole, above 2^28", -0x1p30 - 1000, 990, 3},
		{"whole, above 2^28", 966367173, 999, 1},
		{"whole, above 2^28", 0x1p49 + 3, 500, 9},
		{"whole, from 2^53", 0x1p53 - 20, 40, 2},
		{"whole, from 2^53", -0x1p53 - 3000, 500, 7},
		{"whole, from 2^53", 0x1p53 - 100.0 * 2147483647, 300, 2147483647},
		{"whole, from 2^53", 1e20, 300, 2147483647},
		{"whole, from 2^53", 9.9999e18, 300, 2147483647},
		{"whole, from 2^53", 3.3204139332677191e19 - 150.0 * 2147483647, 300, 2147483647},
		{"whole, from 2^53", -3.3204139332677191e19 - 150.0 * 2147483647, 300, 2147483647},
		{"negative fraction", -100.5, 90, 1},
		{"negative fraction", -1000.3, 300, 3},
		{"negative fraction", -100001.75, 5, 1},
		{"negative fraction", -5.25, 2, 2},
		{"fraction below 32", 1.5, 30, 1},
		{"fraction below 32", 0.75, 10, 3},
		{"fraction below 32", 5.1, 26, 1},
		{"classes without margin", 100.0078125, 500, 1},
		{"classes without margin", 25.0078125, 15, 1},
		{"classes without margin", 36.0078125, 100, 1},
		{"classes without margin", 999990.0078125, 20, 1},
		{"fraction", 262100.00390625, 11, 9},
		{"classes without margin", 262100.0078125, 11, 9},
		{"classes without margin", 999999.5078125, 40, 1},
		{"classes without margin", 2097100.0078125, 60, 1},
		{"classes without margin", 1800000.0999999, 40, 7},
		{"classes without margin", 1999990.3059975, 40, 1},
		{"fraction, exponent form", 0x1.fffcc00000001p+20, 100, 1},
		{"fraction, exponent form", 2097000.5, 76, 13},
		{"whole, lines over 32 bytes", -21234567891, 900, 1},
		{"whole, lines over 32 bytes", -1.8e10 - 500, 900, 1},
		{"decimals that carry", 98.99996, 4, 1},
		{"decimals that carry", 99997.96, 6, 1},
		{"decimals that carry", -1002.996, 12, 1},
		{"classes without margin", 5.0078125, 20, 1},
		{"classes without margin", 33.0078125, 100, 1},
		{"classes without margin", -593.8795209, 300, 3},
		{"classes without margin", 877.3059975, 400, 7},
		{"classes without margin", -20000.0999999, 500, 40},
		{"classes without margin", 1000000.0078125, 300, 7},
		{"classes without margin", 0x1p20 - 100 + 0.0078125, 99, 1},
		{"classes without margin", 40.8000009, 300, 1},
		{"classes without margin", 10.1999991, 18, 1},
		{"classes without margin", 5000.0999999, 400, 13},
		{"classes without margin", 300.0999999, 300, 11},
		{"classes without margin", -90000.0999999, 300, 100},
		{"carry in doubt", 100.1999991, 300, 1},
		{"carry in doubt", -500.5999991, 200, 3},
		{"carry in doubt", 10.8000009, 15, 1},
		{"carry in doubt", 5000.7999991, 400, 13},
		{"carry in doubt", 99000.9999991, 300, 2},
		{"carry in doubt", 40.9999991, 30, 1},
		{"carry in doubt", 201.9999991, 30, 1},
		{"carry in doubt", 5.0000009, 15, 1},
		{"decimals that carry", 10005.96, 500, 1},
		{"decimals that carry", 9990.996, 30, 1},
		{"decimals that carry", -10100.96, 100, 1},
		{"decimals that carry", -10050.96, 100, 1},
		{"decimals that carry", -10100.96, 40, 3},
		{"decimals that carry", 10005.96, 300, 16},
		{"decimals that carry", -20000.96, 1000, 10},
		{"wide, whole", 100, 50, 13},
		{"wide, whole", -1000, 70, 13},
		{"wide, whole", -5000, 497, 10},
		{"forms", 1000005, 300, 1000},
		{"forms", -3000000000, 200, 12345},
		{"forms", 0x1p40 + 3, 500, 2147483647},
		{"forms", -0x1p49, 900, 1000001},
		{"wide, fraction", 32.1, 500, 17},
		{"wide, fraction", -99000.25, 900, 101},
		{"wide, fraction", 1000000.3, 90, 11},
		{"c computed, fraction", 0x1p21 + 0.25, 500, 1000},
		{"c computed, fraction", -3e6 - 0.75, 400, 7},
		{"c computed, fraction", 0x1p30 + 0.5, 900, 3},
		{"c computed, whole", 0x1p50 + 4, 300, 2147483647},
		{"tie from 10^5", 100000.5, 500, 1},
		{"tie from 10^5", -999000.5, 400, 7},
		{"tie from 10^5", 500001.5, 300, 10},
		{"c computed, whole", -0x1p52, 700, 9},
		{"afresh", 40.0999999, 1000, 1},
		{"afresh", two28 + 3, 997, 1},
		{"afresh", -1000, 77, 13},
		{"afresh", -100.5, 9, 11},
	};
	std::vector<double> below = {0x1p-30, 0x1p-20, 1e-9, 0.25, 0.5, 0.999};
	Tables table;
	std::map<std::string, int> cases;
	for (const End &e : ends) {
		double reached = e.first;
		for (int i = 0; i < e.k; ++i)
			reached += e.step;
		std::vector<double> lasts = {reached};
		double up = reached;
		double down = reached;
		for (int i = 0; i < 3; ++i) {
			up = std::nextafter(up, INFINITY);
			down = std::nextafter(down, -INFINITY);
			lasts.push_back(up);
			lasts.push_back(down);
		}
		for (const double b : below)
			lasts.push_back(reached - b);
		for (const double last : lasts) {
			table(e.first, last, e.step);
			std::string want;
			char ref[max_line];
			for (double f = e.first; last >= f; f = f + e.step == f ? INFINITY : f + e.step)
				want += reference(Text::line, f, ref);
			for (std::size_t at = 0; at < 1200; at += 37 * stride) {
				const std::string got = written(e.first, last, e.step, at);
				ASSERT_EQ(got.size(), want.size())
					<< e.kind << ": " << e.first << " to " << std::hexfloat << last
					<< std::defaultfloat << " by " << e.step << ", buffer of " << at;
				ASSERT_TRUE(got == want);
			}
			++cases[e.kind];
		}
	}
	for (const auto &[kind, n] : cases)
		std::printf("[ ends     ] %s: %d\n", kind.c_str(), n);
}

// Tables of every step from 1 to 9 from nine starts in a row, so that each
// class r begins a model: in every region of the line model (negative
// values, 0 to 32, where f - 32 is negative and falls, above 32), across
// 0 and 32, each 10^k, 10^5 and 10^6, where %g's text changes, each
// binade's top and 2^28; for whole values and for fractions with ties,
// 1/2 (which odd steps move from one tie to another), decimals that carry,
// classes too near a rounding boundary, and random ones.
TEST(Counting, EveryStepAndClass)
{
	Tables table;
	std::mt19937_64 rng(20261221);
	// |f|'s fractions 0.96, 0.996 and 0.99996 (0.04, 0.004 and 0.00004
	// from a negative start) carry into the units from 10^4, 10^3 and 10
	// up, where %g shows one, two and four decimals, and not below. For
	// 0.1999991 above 32 and below 0, and 0.8000009 between, one class
	// lies within 2^-11 of 999999.5 of 10^-6, whose carry is in doubt;
	// the other way round, of 1000000.5.
	std::vector<double> fractions = {0,	    0.5,       0.25,	 0.75,	   0.1,
					 1.0 / 3,   0.9999999, 0.0999999, 0x1p-40, 1 - 0x1p-40,
					 0.96,	    0.996,     0.99996,	 0.04,	   0.004,
					 0.00004,   0.1999991, 0.8000009};
	for (int i = 0; i < 3; ++i)
		fractions.push_back(static_cast<double>(rng() >> 11) * 0x1p-53);
	std::vector<double> starts = {-100040, -10040, -1040, -140, -60, -20, 0,
				      20,      28,     90,    990,  9990, 99990, 999000};
	for (int k = 1; k <= 19; k += 3)
		starts.push_back(std::ldexp(1.0, k) - 100);
	for (const double at : {0x1p28, -0x1p28, 0x1p20, 0x1p21, -1e6})
		starts.push_back(at - 900);
	starts.push_back(1e6 + 3);
	for (int s = 1; s <= 9; ++s)
		for (const double fr : fractions)
			for (const double start : starts)
				for (int r = 0; r < 9; ++r)
					if (static_cast<unsigned>(rng() % stride) == 0)
						table(start + r + fr, start + r + fr + 200 * s, s);
	// Below 2^k, fr = 1/2 + 2^(k-53) has its last bit where f + s above
	// 2^k has none: it rounds to even, to 1/2, a tie that %g rounds down.
	for (int s = 1; s <= 9; ++s)
		for (int k = 17; k <= 19; ++k)
			for (int r = 0; r < 9; ++r) {
				const double start = std::ldexp(1.0, k) - 100 * s + r;
				table(start + 0.5 + std::ldexp(1.0, k - 53), start + 200 * s, s);
			}
	// Whole values from 2^28 to 2^50, where c's ulp gives each binade of c
	// its classes: across binades of f, across those of c (5 (f - 32) / 9
	// = 2^e), and where J passes ten digits, both signs; and beyond, where
	// 5 (f - 32) rounds.
	std::vector<double> big;
	for (const int k : {28, 29, 30, 33, 34, 40, 49})
		big.push_back(std::ldexp(1.0, k) - 100);
	for (const double at : {0x1p50, 0x1p51, 0x1p52})
		big.push_back(at - 900);
	for (int e = 27; e <= 34; ++e)
		big.push_back(std::round(9 * std::ldexp(1.0, e) / 5) + 32 - 100);
	for (int s = 1; s <= 9; ++s)
		for (const double start : big)
			for (const double sign : {1.0, -1.0})
				for (int r = 0; r < 9; ++r)
					if (static_cast<unsigned>(rng() % stride) == 0) {
						const double first = sign * (start + r);
						table(first, first + 200 * s, s);
					}
	// One fraction by each step in turn, with the classes that the table
	// before left, inside one binade and one decade.
	for (int s = 1; s <= 9; ++s)
		table(1030.3, 1030.3 + 100 * s, s);
}

// Tables of steps of 10 and more, whose lines the Wide and Forms models
// count, as Forms does from 10^6 up for steps of 2 to 9 where their runs
// are short, and for fractions from -10^6 down and whole values from 2^40
// up for any step (with c computed on each line for fractions from 2^27
// and whole values from 2^50), and steps of 1 to 9 from 10^6 up: steps 10
// to 18, which take 5 s to every class mod 9, steps either side of each
// pw = 10^(x-5) from 10^2 to 10^9 that the exponent forms' digits move by,
// and the largest; from starts in each kind of model, at nine classes r,
// across 0 and 32, each 10^k, 10^5, 10^6 and each exponent's change, 2^21,
// 2^27, 2^28, 2^40 and 2^50, both signs, across the binades of c at 2^27,
// 2^29, ..., 2^49 (positive f), and where c passes multiples of 10^8; for
// whole values and for fractions with ties (1/2 from 10^5 up), decimals
// that carry, classes too near a rounding boundary, and random ones. A
// random sixth of these tables runs (at the release run's full share).
TEST(Counting, WideSteps)
{
	Tables table;
	std::mt19937_64 rng(20261219);
	std::vector<int> steps = {10, 11, 12, 13, 14, 15, 16, 17, 18};
	for (int k = 2; k <= 9; ++k) {
		const auto pw = static_cast<std::int64_t>(ten_to(k));
		for (const std::int64_t s : {pw - 1, pw, pw + 1, 7 * pw + 3})
			if (s <= INT32_MAX)
				steps.push_back(static_cast<int>(s));
	}
	steps.push_back(2147483647);
	const std::vector<double> fractions = {0, 0.5, 0.25, 0.1, 0.9999999, 0.0999999,
					       static_cast<double>(rng() >> 11) * 0x1p-53};
	std::vector<double> starts = {0, 20, 90};
	for (int k = 1; k <= 15; ++k)
		for (const double sign : {1.0, -1.0})
			starts.push_back(sign * static_cast<double>(ten_to(k)));
	for (const int k : {21, 27, 28, 40, 50})
		for (const double sign : {1.0, -1.0})
			starts.push_back(sign * std::ldexp(1.0, k));
	for (int e = 27; e <= 49; e += 2)
		starts.push_back(std::round(9 * std::ldexp(1.0, e) / 5) + 32);
	// Where c passes m 10^8, both signs: J gains a digit (m = 1, 10, 10^7)
	// or changes its digits above the last eight.
	for (const double m : {1.0, 7.0, 10.0, 6109.0, 55555.0, 1e7, 12345678.0})
		for (const double sign : {1.0, -1.0})
			starts.push_back(sign * 1.8e8 * m + 32);
	// Steps of 1 to 9 too, where from 10^6 up their lines are made the
	// same way.
	for (int s = 1; s <= 9; ++s)
		steps.push_back(s);
	std::uint64_t tables = 0;
	for (const int s : steps)
		for (const double fr : fractions)
			for (const double at : starts)
				for (int r = 0; r < 9; ++r) {
					if (s <= 9 && std::fabs(at) < 1e6)
						continue;
					// A table of 120 lines that crosses at near its middle.
					const double first = at - 60.0 * s + r + fr;
					if (static_cast<unsigned>(rng() % (6 * stride)) == 0) {
						table(first, first + 120.0 * s, s);
						++tables;
					}
				}
	std::printf("[ tables   ] %" PRIu64 "\n", tables);
}

// Magnitudes that %g rounds up into the next power of ten, from
// low = 999999.5 10^(x-6), which prints as 1e+x, to 10^x: tables of 120
// lines across low and across 10^x, moving up (f > 0) and down (f < 0),
// whole (from low - 1 to low + 1) and with fractions either side of low,
// by steps of 1 to 9 and larger ones either side of pw = 10^(x-5), whose
// exponent forms are counted differently (kept while d stays for s < pw).
TEST(Counting, CarriedExponentForms)
{
	Tables table;
	std::mt19937_64 rng(20261219);
	std::uint64_t tables = 0;
	for (int x = 7; x <= 15; ++x) {
		const double low = 999999.5 * static_cast<double>(ten_to(x - 6));
		const auto pw = static_cast<std::int64_t>(ten_to(x - 5));
		std::vector<std::int64_t> steps = {1, 2, 3, 7, 9, 10, 13, 99, 1000, 1000000, 2147483647};
		for (const std::int64_t s : {pw / 2, pw - 1, pw, pw + 1})
			if (s <= INT32_MAX)
				steps.push_back(s);
		for (const std::int64_t s : steps)
			for (const double at : {low, static_cast<double>(ten_to(x))})
				for (const double sign : {1.0, -1.0})
					for (const double delta : {-1.0, 0.0, 1.0, -0.75, -0.5, 0.25, 0.5}) {
						if (rng() % stride != 0)
							continue;
						const double first =
							sign * (at + delta) - 60.0 * static_cast<double>(s);
						table(first, first + 120.0 * static_cast<double>(s),
						      static_cast<int>(s));
						++tables;
					}
	}
	std::printf("[ tables   ] %" PRIu64 "\n", tables);
}

// Tables of step 1 across 10, 100, ..., 10^5, where the count of %g's
// decimals changes while the fraction stays the same within the binade.
TEST(Lines, DecimalsAcrossEachLength)
{
	Check check(Text::line);
	std::mt19937_64 rng(20261220);
	for (int k = 1; k <= 5; ++k)
		for (int i = 0; i < 2000; ++i) {
			const double fr = static_cast<double>(rng() >> 11) * 0x1p-53;
			const double from = static_cast<double>(ten_to(k)) - 3 + fr;
			for (double f = from; f < static_cast<double>(ten_to(k)) + 3; f += 1)
				check(f);
		}
}

// A random double of binary exponent lo to hi, with a random sign.
double random_double(std::mt19937_64 &rng, int lo, int hi)
{
	const auto span = static_cast<std::uint64_t>(hi - lo + 1);
	const int e = lo + static_cast<int>(rng() % span);
	const double v = std::ldexp(1.0 + static_cast<double>(rng() >> 12) * 0x1p-52, e);
	return (rng() & 1) != 0 ? -v : v;
}

// Whole values from 2^52 up, where %g takes its 128-bit path from 2^64,
// %f its whole one from 2^52 (128-bit from 2^64), and the lines of tables
// from 2^53 theirs, which makes no model: random doubles of 2^52 to 2^91
// for each text, tables from random starts of 2^53 to 2^82 by random
// steps of at least the start's ulp, so that each line moves on, tables
// by steps of one ulp through exact ties of %g from 2^53 up, after
// values of the same digits, and one-line tables of 2^53 to 2^100.
TEST(BigWholes, ValuesAndTables)
{
	std::mt19937_64 rng(20261219);
	for (const Text t : {Text::general, Text::fixed}) {
		Check check(t);
		for (int i = 0; i < 200000; ++i)
			check(random_double(rng, 52, 91));
	}
	Tables table;
	for (int i = 0; i < 3000; ++i) {
		const double first = random_double(rng, 53, 82);
		const std::int64_t ulp = std::int64_t{1} << (std::ilogb(first) - 52);
		const auto step = static_cast<int>(ulp + static_cast<std::int64_t>(
								 rng() % static_cast<std::uint64_t>(INT32_MAX - ulp + 1)));
		const auto lines = static_cast<double>(1 + rng() % 300);
		table(first, first + lines * step, step);
	}
	const std::uint64_t ties[] = {100001, 123456, 123457, 147571, 999998, 999999};
	for (int x = 15; x <= 20; ++x)
		for (const std::uint64_t d : ties) {
			const u128 odd = (2 * u128{d} + 1) * (ten_to(x - 5) >> (x - 5));
			const double tie = exact(static_cast<std::uint64_t>(odd), x - 6);
			if (odd >= u128{1} << 53 || tie < 0x1p53)
				continue;
			const int ulp = 1 << (std::ilogb(tie) - 52);
			for (const double sign : {1.0, -1.0})
				table(sign * tie - 100.0 * ulp, sign * tie + 100.0 * ulp, ulp);
		}
	for (int i = 0; i < 20000; ++i) {
		const double f = random_double(rng, 53, 100);
		table(f, f);
	}
}

// Random values, a million for each text in a shard: %g of doubles of
// 2^-60 to 2^66, where its integer paths are, and one in 8 of any binary
// exponent, subnormals included; %f mostly of |c| < 2^70, and one in 1024 of
// any exponent (a %f of 10^300 costs snprintf some 30 us); and the lines of
// tables from random starts of 2^-60 to 2^66 by random steps, as degtable
// makes them.
class Random : public testing::TestWithParam<int> {};

// 3 x 10^6 random values a shard: 34 shards make over 10^8 in the release
// run; the sanitizer run takes a share of them.
constexpr int shards = 34;

TEST_P(Random, Values)
{
	if (GetParam() > spawn::share_of(shards))
		GTEST_SKIP() << "left out by DEGPAD_TEST_SHARE";
	std::mt19937_64 rng(static_cast<std::uint64_t>(GetParam()));
	const int n = 1000000;
	{
		Check check(Text::general);
		for (int i = 0; i < n; ++i)
			check(i % 8 == 0 ? std::bit_cast<double>((rng() & ~(std::uint64_t{0x7ff} << 52)) |
								 (rng() % 2047) << 52)
					 : random_double(rng, -60, 66));
	}
	{
		Check check(Text::fixed);
		for (int i = 0; i < n; ++i)
			check(i % 1024 == 0 ? random_double(rng, -1074, 1023) : random_double(rng, -80, 70));
	}
	Check check(Text::line);
	for (int lines = 0; lines < n;) {
		double f = random_double(rng, -60, 66);
		const auto step = static_cast<double>(rng() % 4 == 0 ? 1 + rng() % 2147483647
								    : 1 + rng() % 100);
		const auto length = 1 + static_cast<int>(rng() % 2000);
		for (int i = 0; i < length; ++i, f += step)
			check(f);
		lines += length;
	}
}

// Every shard is registered whatever the share, since the tests are listed
// once, when the build discovers them: the share's first shards run, and
// the others show as skipped.
INSTANTIATE_TEST_SUITE_P(Shards, Random, testing::Range(1, 1 + shards));

} // namespace
