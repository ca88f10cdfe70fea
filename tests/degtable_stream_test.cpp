// degtable against the plain printf program over long tables, compared as
// the two outputs stream: every rounding decision of %g and %f is taken on
// many lines, ties and carries included.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <initializer_list>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "spawn.hpp"

namespace {

using Args = std::vector<std::string>;

struct Table {
	const char *name;
	Args args;
	std::size_t lines; // how many lines the table has
};

void PrintTo(const Table &t, std::ostream *os) { *os << t.name; }

// Runs both programs and returns how many lines matched, failing the test
// at the first difference.
std::size_t expect_same(const Args &args)
{
	const auto c = spawn::compare(REFERENCE, PROGRAM, args);
	const auto where = "degtable " + testing::PrintToString(args);
	EXPECT_EQ(c.difference, "") << where;
	EXPECT_EQ(c.err, "") << where;
	EXPECT_EQ(c.status[1], c.status[0]) << where;
	return c.lines;
}

class LongTables : public testing::TestWithParam<Table> {};

TEST_P(LongTables, MatchPrintf)
{
	const Table &t = GetParam();
	EXPECT_EQ(expect_same(t.args), t.lines);
}

INSTANTIATE_TEST_SUITE_P(Tables, LongTables, testing::Values(
	// Fractions through every decimal exponent of %g from 0 to 6.
	Table{"tenth_to_two_million", {"0x1.999999999999ap-4", "2000000"}, 2000000},
	Table{"negative_tenths_step_3", {"-1000.3", "5000000", "3"}, 1667001},
	Table{"negative_fractions", {"-2000000.7", "0"}, 2000001},
	// Exact ties of %g at each decimal exponent, and just off them: the
	// sixth digit rounds to even.
	Table{"ties_at_e5", {"99999.5", "1200000"}, 1100001},
	Table{"ties_at_e4", {"10000.25", "99999.25"}, 90000},
	Table{"ties_at_e4_three_quarters", {"10000.75", "99999.75"}, 90000},
	Table{"ties_at_e3", {"1000.125", "9999.125"}, 9000},
	Table{"ties_at_e2", {"100.0625", "999.0625"}, 900},
	Table{"ties_at_e1", {"10.03125", "99.03125"}, 90},
	Table{"ties_at_e0", {"1.015625", "9.015625"}, 9},
	Table{"whole_ties_past_a_million", {"999995", "3000000", "10"}, 200001},
	// From 2^45 up the Celsius value is a multiple of 1/128: every odd one
	// is an exact tie of %f.
	Table{"celsius_ties_long", {"64000000000000", "64000001000000"}, 1000001},
	Table{"celsius_ties_step_7", {"0x1.0000000000001p+46", "70368747000000", "7"}, 403191},
	// Near 2^31, 2^53 and 2^64, where the integer parts outgrow 32 bits,
	// the step stops mattering and the formatting changes method.
	Table{"two_to_the_31", {"2147000000.5", "2148000000.5"}, 1000001},
	Table{"two_to_the_53", {"9007199250000000", "9007199258000000", "3"}, 2395084},
	Table{"two_to_the_64", {"18446742000000000000", "18446746000000000000", "2147483647"}, 1863},
	// Powers of ten, where %g's exponent grows.
	Table{"ten_to_the_7", {"9999000.5", "10001000"}, 2000},
	Table{"ten_to_the_10", {"9999900000.25", "10000100000", "7"}, 28572},
	Table{"ten_to_the_13", {"9999999000000.5", "10000001000000", "13"}, 153847},
	Table{"ten_to_the_15", {"999999900000000", "1000000100000000", "201"}, 995025},
	Table{"ten_to_the_16", {"9999999000000000", "10000001000000000", "2000001"}, 1001},
	Table{"ten_to_the_19", {"9999999000000000000", "10000001000000000000", "2147483647"}, 932}),
	[](const auto &info) { return std::string(info.param.name); });

// The hexadecimal text of a random double of binary exponent lo to hi.
std::string random_hex(std::mt19937_64 &rng, int lo, int hi)
{
	const auto span = static_cast<std::uint64_t>(hi - lo + 1);
	const int e = lo + static_cast<int>(rng() % span);
	const double mantissa = 1.0 + static_cast<double>(rng() >> 12) / 0x1p52;
	double v = std::ldexp(mantissa, e);
	if (rng() % 8 == 0)
		v = -v;
	char s[64];
	std::snprintf(s, sizeof s, "%a", v);
	return s;
}

std::string random_step(std::mt19937_64 &rng)
{
	static const char *const steps[] = {"1", "1", "1", "2", "3", "7", "10", "100", "999", "65536",
					    "2147483647"};
	const auto i = rng() % (std::size(steps) + 1);
	if (i < std::size(steps))
		return steps[i];
	return std::to_string(1 + rng() % 2147483647);
}

// Tables from random starts of binary magnitudes lo to hi, a few near 32
// (Celsius values near zero), with random steps and lengths: count of them
// from seed, in shards that run apart.
struct Generated {
	const char *name;
	std::uint64_t seed;
	int lo;
	int hi;
	int count;
};

// Each table of Generated, one shard of it a test; 2,000 tables below 1
// take four shards.
struct Shard {
	Generated g;
	int shard;
	int shards;
};

void PrintTo(const Shard &s, std::ostream *os) { *os << s.g.name << '_' << s.shard; }

std::vector<Shard> shards_of(std::initializer_list<std::pair<Generated, int>> table)
{
	std::vector<Shard> all;
	for (const auto &[g, n] : table)
		for (int i = 0; i < n; ++i)
			all.push_back({g, i, n});
	return all;
}

class GeneratedTables : public testing::TestWithParam<Shard> {};

TEST_P(GeneratedTables, MatchPrintf)
{
	const Shard &s = GetParam();
	std::mt19937_64 rng(s.g.seed);
	std::size_t lines = 0;
	const int count = spawn::share_of(s.g.count);
	for (int n = 0; n < count && !testing::Test::HasFailure(); ++n) {
		std::string first = random_hex(rng, s.g.lo, s.g.hi);
		if (rng() % 16 == 0) {
			char t[64];
			std::snprintf(t, sizeof t, "%a",
				      32.0 + std::ldexp(std::strtod(first.c_str(), nullptr), -20));
			first = t;
		}
		const std::string step = random_step(rng);
		const auto length = 1 + rng() % 20000;
		const double last = std::strtod(first.c_str(), nullptr) +
				    static_cast<double>(length) * std::strtod(step.c_str(), nullptr);
		// Every table is drawn, so that a shard's tables are the same
		// whatever the share; this shard runs one in shards of them.
		if (n % s.shards != s.shard)
			continue;
		char t[64];
		std::snprintf(t, sizeof t, "%a", last);
		lines += expect_same({first, t, step});
	}
	testing::Test::RecordProperty("lines", std::to_string(lines));
}

INSTANTIATE_TEST_SUITE_P(Random, GeneratedTables, testing::ValuesIn(shards_of({
	{{"below_1", 1, -60, 0, 2000}, 4},
	{{"to_2e30", 5, 0, 30, 600}, 1},
	{{"to_2e66", 6, 30, 66, 600}, 1},
})),
	[](const auto &info) {
		return std::string(info.param.g.name) + "_" + std::to_string(info.param.shard);
	});

} // namespace
