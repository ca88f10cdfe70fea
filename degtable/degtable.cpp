// degtable: prints a Fahrenheit-to-Celsius table from FIRST up to LAST by
// STEP, one line per value, each exactly as printf("%g\t%f\n", f, c) prints
// it, with c = (f - 32) * 5 / 9 rounded after each operation.
//
// A value passes through the sections below in their order: its operands
// are read; its two numbers are formatted, each a function of the value
// and of the caches handed to it (Digits, Rounding, Texts, Caches, %g,
// %f), into its line (Lines), which the check build makes again (Checks).
// A table's later lines are mostly counted from the line before by a model
// (Classes, Moving digits, the four kinds Steps, Runs, Wide and Forms, and
// Choosing, which picks the kind for a line and dispatches to it), and all
// of them reach the output buffer (Output) under one state that put_table
// owns (Table).

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

namespace {

// Reading.

// atoi's reading (blanks, an optional sign, decimal digits, then anything),
// saturated at the ends of the 32-bit range rather than left undefined:
// strtol saturates at the ends of long's 64 bits.
std::int32_t read_whole(const char *s)
{
	return static_cast<std::int32_t>(
		std::clamp<long>(std::strtol(s, nullptr, 10), INT32_MIN, INT32_MAX));
}

// Reading end.

// Digits.

using u64 = std::uint64_t;
__extension__ typedef unsigned __int128 u128;

// 10^i for 0 <= i <= 27; 10^27 < 2^90.
constexpr std::array<u128, 28> powers_of_ten()
{
	std::array<u128, 28> p{};
	p[0] = 1;
	for (std::size_t i = 1; i < p.size(); ++i)
		p[i] = p[i - 1] * 10;
	return p;
}

constexpr auto pow10 = powers_of_ten();

// 10^i as 64 bits, for 0 <= i <= 19.
u64 ten64(int i)
{
	return static_cast<u64>(pow10[static_cast<std::size_t>(i)]);
}

constexpr char pairs[] = "00010203040506070809101112131415161718192021222324"
			 "25262728293031323334353637383940414243444546474849"
			 "50515253545556575859606162636465666768697071727374"
			 "75767778798081828384858687888990919293949596979899";

// The two digits of v < 100.
const char *pair(std::uint32_t v)
{
	return pairs + 2 * std::size_t{v};
}

// The four digits of each v < 10^4.
constexpr std::array<char, 40000> quads()
{
	std::array<char, 40000> t{};
	for (std::size_t v = 0; v < 10000; ++v) {
		t[4 * v] = static_cast<char>('0' + v / 1000);
		t[4 * v + 1] = static_cast<char>('0' + v / 100 % 10);
		t[4 * v + 2] = static_cast<char>('0' + v / 10 % 10);
		t[4 * v + 3] = static_cast<char>('0' + v % 10);
	}
	return t;
}

constexpr auto quad_digits = quads();

const char *quad(std::uint32_t v)
{
	return quad_digits.data() + 4 * std::size_t{v};
}

// The eight digits of v < 10^8, leading zeros included.
void put8(char *p, std::uint32_t v)
{
	std::memcpy(p, quad(v / 10000), 4);
	std::memcpy(p + 4, quad(v % 10000), 4);
}

// The six digits of v < 10^6, leading zeros included.
[[gnu::always_inline]] inline void put6(char *p, std::uint32_t v)
{
	std::memcpy(p, pair(v / 10000), 2);
	std::memcpy(p + 2, quad(v % 10000), 4);
}

// The digits of v >= 1, no leading zeros, ending just before end; returns
// where they start, at most 20 bytes before end. Eight digits at a time
// from the right, the last eight with leading zeros that are not part of
// the number: writes up to 24 bytes before end.
char *put_uint_before(char *end, u64 v)
{
	for (; v >= 100000000; v /= 100000000) {
		end -= 8;
		put8(end, static_cast<std::uint32_t>(v % 100000000));
	}
	const auto w = static_cast<std::uint32_t>(v);
	put8(end - 8, w);
	const int n = w < 10   ? 1
		: w < 100      ? 2
		: w < 1000     ? 3
		: w < 10000    ? 4
		: w < 100000   ? 5
		: w < 1000000  ? 6
		: w < 10000000 ? 7
			       : 8;
	return end - n;
}

// The decimal digit count of v, 1 <= v < 2^64: from its bit length by
// log10(2) ~ 1233 / 4096, which is low by at most one.
int digit_count(u64 v)
{
	const int t = (64 - std::countl_zero(v)) * 1233 >> 12;
	return t + (v >= static_cast<u64>(pow10[static_cast<std::size_t>(t)]));
}

// v / 10^j for 1 <= j <= 14, by constant divisors.
u64 div_pow10(u64 v, int j)
{
	switch (j) {
	case 1: return v / 10;
	case 2: return v / 100;
	case 3: return v / 1000;
	case 4: return v / 10000;
	case 5: return v / 100000;
	case 6: return v / 1000000;
	case 7: return v / 10000000;
	case 8: return v / 100000000;
	case 9: return v / 1000000000;
	case 10: return v / 10000000000;
	case 11: return v / 100000000000;
	case 12: return v / 1000000000000;
	case 13: return v / 10000000000000;
	default: return v / 100000000000000;
	}
}

// Digits end.

// Rounding.

// Whether q + rest / (2 half) rounds up to q + 1, half to even, where
// tie_up says how a tie goes: up where q is odd, or where a part below
// rest that is not zero makes it no tie. Every rounding here is this one
// rule, on the exact rest: %g's and %f's digits, the classes' decimals, and
// the models' exponent forms. On a hot path, tie_up may be a function
// that gives it, called only at a tie.
template <class T, class Tie>
constexpr bool rounds_up(T rest, T half, Tie tie_up)
{
	if constexpr (std::is_invocable_v<Tie>)
		return rest > half || (rest == half && tie_up());
	else
		return rest > half || (rest == half && tie_up);
}

// g / 2^64 times s, rounded half to even (requires g < 2^64, s < 2^64): the
// product is exact in 128 bits, its high half the whole part and its low
// half the rest in 64 binary places, which against 2^63 rounds it.
u64 scale_round(u64 g, u64 s)
{
	const u128 t = static_cast<u128>(g) * s;
	const auto whole = static_cast<u64>(t >> 64);
	return whole + rounds_up(static_cast<u64>(t), u64{1} << 63, (whole & 1) != 0);
}

// A finite double's magnitude is m * 2^e exactly, with m < 2^53.
struct Binary {
	u64 m;
	// cppcheck-suppress unusedStructMember ; read through structured bindings
	int e;
};

Binary binary(u64 bits)
{
	const auto be = static_cast<int>(bits >> 52 & 0x7ff);
	const u64 m = bits & ((u64{1} << 52) - 1);
	if (be == 0)
		return {m, -1074};
	return {m | u64{1} << 52, be - 1075};
}

// %g's six significant digits d (10^5 <= d < 10^6) and decimal exponent x,
// between its digits and its text.
struct Significand {
	u64 d;
	int x;
};

// The digits d at exponent x once rounded (requires 10^5 <= d <= 10^6):
// where they carried to 10^6, they are 10^5 at x + 1. The one carry to
// 10^6 of %g's digits.
constexpr Significand carried(u64 d, int x)
{
	return d == 1000000 ? Significand{100000, x + 1} : Significand{d, x};
}

// Rounding end.

// Texts.

// A point and the s decimals of v < 10^s (1 <= s <= 6) with trailing zeros
// dropped, or nothing when v = 0. Writes seven bytes.
char *put_decimals(char *p, u64 v, int s)
{
	if (v == 0)
		return p;
	*p = '.';
	put6(p + 1, static_cast<std::uint32_t>(v * ten64(6 - s)));
	for (; v % 10 == 0; v /= 10)
		--s;
	return p + 1 + s;
}

// For each h < 100, the digits of h with a point between them and one
// more byte, which the text that follows them writes over.
constexpr std::array<char, 400> point_pairs()
{
	std::array<char, 400> t{};
	for (std::size_t h = 0; h < 100; ++h) {
		t[4 * h] = static_cast<char>('0' + h / 10);
		t[4 * h + 1] = '.';
		t[4 * h + 2] = static_cast<char>('0' + h % 10);
	}
	return t;
}

constexpr auto point_pair_digits = point_pairs();

// For each v < 10^4, the length of "d.ddddd" with trailing zeros dropped
// where v is its last four digits, 0 where they are all zeros: 7 less
// v's trailing zeros.
constexpr std::array<std::uint8_t, 10000> significand_ends()
{
	std::array<std::uint8_t, 10000> t{};
	for (std::size_t v = 1; v < 10000; ++v) {
		int zeros = 0;
		for (std::size_t u = v; u % 10 == 0; u /= 10)
			++zeros;
		t[v] = static_cast<std::uint8_t>(7 - zeros);
	}
	return t;
}

constexpr auto significand_end = significand_ends();

// %g's six significant digits d (10^5 <= d < 10^6) as d.ddddd, trailing
// zeros and point dropped: the first two digits with the point between
// them (head, four bytes, the last of which tail's first writes over),
// then the last four (tail, three bytes on), len bytes of them in all.
struct SignificandText {
	std::uint32_t head = 0;
	std::uint32_t tail = 0;
	int len = 0;
};

[[gnu::always_inline]] inline SignificandText significand_text(u64 d)
{
	const auto h = static_cast<std::uint32_t>(d) / 10000;
	const auto l = static_cast<std::uint32_t>(d) % 10000;
	SignificandText t;
	std::memcpy(&t.head, point_pair_digits.data() + 4 * std::size_t{h}, 4);
	std::memcpy(&t.tail, quad(l), 4);
	const int end = significand_end[l];
	t.len = end != 0 ? end : h % 10 != 0 ? 3 : 1;
	return t;
}

// t's text at p; writes 7 bytes.
[[gnu::always_inline]] inline char *put_significand(char *p, const SignificandText &t)
{
	std::memcpy(p, &t.head, 4);
	std::memcpy(p + 3, &t.tail, 4);
	return p + t.len;
}

// The text of d at p (10^5 <= d < 10^6); writes 7 bytes.
[[gnu::always_inline]] inline char *put_significand(char *p, u64 d)
{
	return put_significand(p, significand_text(d));
}

// The exponent e+xx or e-xx of x (-99 <= x <= 99).
std::array<char, 4> exponent_text(int x)
{
	const char *const xx = pair(static_cast<std::uint32_t>(x < 0 ? -x : x));
	return {'e', x < 0 ? '-' : '+', xx[0], xx[1]};
}

// %g's exponent form of v (-99 <= v.x <= 99): d.ddddde+xx. Writes at most
// 11 bytes.
[[gnu::always_inline]] inline char *put_exponent_form(char *p, Significand v)
{
	p = put_significand(p, v.d);
	std::memcpy(p, exponent_text(v.x).data(), 4);
	return p + 4;
}

// Texts end.

// Caches.

// What the formatters keep from one value to the next, so that a value's
// text is made from that of the value before, where it mostly changes by a
// little: each gives the text that the value's own formatting gives, which
// the tests check with caches kept and with caches reset. They pay where
// lines are made one by one, from 2^53 up, and no counted line reads them:
// `bench/compare A B` over bench/run's tables, B without the one or the
// other, moves only its rows from 2^53 and from 2^64.

// A counter's value while it keeps no text: no value within 100 of it
// occurs, since the integer parts written are at most 2^64 - 2048.
constexpr u64 no_text = UINT64_MAX;

// The digits of a whole number: text[24 - len, 24) holds value's digits
// and the byte before them is not a '9', so that a carry stops there.
struct Counter {
	u64 value = no_text;
	u64 low = 0; // value % 100
	int len = 0;
	char text[48]; // read only once value holds text
};

// Kept apart from put_count, so that its usual path needs no stack frame.
// The digit before the number is set to '0', since a carry stops at the
// first digit that is not a 9.
[[gnu::noinline]] void count_afresh(Counter &c, u64 v)
{
	char *start = put_uint_before(c.text + 24, v); // at c.text + 4 or later
	c.len = static_cast<int>(c.text + 24 - start);
	start[-1] = '0';
	c.low = v % 100;
}

// v's digits, as put_uint_before writes them. Below 100 they are written as
// they are, and the counter keeps no text. When v and the counter's value
// are both at least 100 and differ by less than 100, only the last two
// digits take the sum or the difference, and a carry runs left through the
// nines (a borrow through the zeros, which may shorten the number by its
// leading digit); else they are written afresh. Requires v <= 2^64 - 2048,
// the largest integer part of a double below 2^64. Writes 24 bytes.
[[gnu::always_inline]] inline char *put_count(char *p, Counter &c, u64 v)
{
	if (v < 100) { // written as it is; the next value is written afresh
		c.value = no_text;
		if (v < 10) {
			*p = static_cast<char>('0' + v);
			return p + 1;
		}
		std::memcpy(p, pair(static_cast<std::uint32_t>(v)), 2);
		return p + 2;
	}
	char *last = c.text + 22;
	const u64 up = v - c.value; // both wrap when v < c.value
	const u64 down = c.value - v;
	if (up < 100) {
		u64 t = c.low + up;
		if (t >= 100) {
			t -= 100;
			char *d = last - 1;
			for (; *d == '9'; --d)
				*d = '0';
			if (d < c.text + 24 - c.len) {
				*d = '1';
				d[-1] = '0';
				++c.len;
			} else {
				++*d;
			}
		}
		std::memcpy(last, pair(static_cast<std::uint32_t>(t)), 2);
		c.low = t;
	} else if (down < 100) {
		u64 t = c.low + 100 - down;
		if (t < 100) {
			char *d = last - 1;
			// c.value holds text here: no_text lies more than 2047 above
			// any v, which the analyzer cannot tell.
			// NOLINTNEXTLINE(clang-analyzer-core.UndefinedBinaryOperatorResult)
			for (; *d == '0'; --d)
				*d = '9';
			--*d;
			if (d == c.text + 24 - c.len && *d == '0')
				--c.len;
		} else {
			t -= 100;
		}
		std::memcpy(last, pair(static_cast<std::uint32_t>(t)), 2);
		c.low = t;
	} else {
		count_afresh(c, v);
	}
	c.value = v;
	const char *start = c.text + 24 - c.len;
	std::memcpy(p, start, 16);
	if (c.len > 16)
		std::memcpy(p + 16, start + 16, 8);
	return p + c.len;
}

// The last exponent form v that %g wrote for a magnitude that it rounds to
// 10^6 or more, and, once a second value in a row has given it (a table
// that repeats it, and not one whose every line moves on) or at once from
// 2^53 up (put_big_line), its text and the open interval (lo, hi) of
// magnitudes that all give it. With
// pw = 10^(v.x-5):
//  E1. every magnitude strictly between (d - 1/2) pw and (d + 1/2) pw gives
//      d; the ends are ties, which give d only for an even d, and are left
//      out;
//  E2. for d = 10^5 the interval starts at (10^6 - 1/2) pw / 10 instead,
//      from where the digits at exponent x - 1 carry into it;
//  E3. 2 lo and 2 hi are whole numbers below 2 10^28, exact in 128 bits,
//      and kept as doubles, rounded: no double lies strictly between a
//      number and its rounding, so for a double 2 a above the rounding of
//      2 lo (below that of 2 hi), 2 a lies above 2 lo (below 2 hi), and a
//      inside the interval. For x <= 18 they are exact (their odd parts,
//      at most 1999999 5^13, are below 2^52).
struct ExponentForm {
	double lo = 0;
	double hi = 0;
	Significand v = {0, 0};
	int len = 0;
	char text[16]; // read only inside (lo, hi)
};

// The caches of one table's formatting, which the formatters are handed.
struct Formats {
	Counter f_digits;           // %g's integer parts below 10^6
	Counter c_digits;           // %f's integer parts below 10^8
	Counter c_high;             // %f's integer parts from 10^8, less their last eight digits
	ExponentForm exponent_form; // %g's last exponent form from 10^6 up
};

// Whether magnitude a gives the text that form keeps (E3).
bool in_form(const ExponentForm &form, double a)
{
	return a > form.lo && a < form.hi;
}

// The double nearest v, half to even: by the 64-bit conversion where v
// fits it (2 hi < 2 10^6 10^(x-5) does for x <= 17), which rounds the
// same value the same way in fewer instructions than the 128-bit one.
double nearest_double(u128 v)
{
	const auto low = static_cast<u64>(v);
	return low == v ? static_cast<double>(low) : static_cast<double>(v);
}

// v's exponent form, kept in form (E1 to E3). Requires 6 <= v.x <= 27 (the
// exponents of 10^6 to 2^90), where 2 hi < 2 10^6 10^22 fits 128 bits.
[[gnu::always_inline]] inline char *put_exponent_form_again(char *p, Significand v,
							    ExponentForm &form)
{
	if (v.d != form.v.d || v.x != form.v.x) {
		form.lo = 0;
		form.hi = 0;
		form.v = v;
		return put_exponent_form(p, v);
	}
	form.len = static_cast<int>(put_exponent_form(form.text, v) - form.text);
	const u128 tenth = pow10[static_cast<std::size_t>(v.x - 6)]; // pw / 10
	const u128 d2 = 2 * u128{v.d};
	form.lo = nearest_double((v.d == 100000 ? 1999999 : (d2 - 1) * 10) * tenth) / 2;
	form.hi = nearest_double((d2 + 1) * 10 * tenth) / 2;
	std::memcpy(p, form.text, 16);
	return p + form.len;
}

// Caches end.

// %g.

// What put_general made of a value besides its text, which the models
// read of the line just made.
struct General {
	char *end;        // the text's end
	Significand form; // from 999999.5 to 2^90, the exponent form's; else x = 0
	u64 number;       // from 1 to 999999.5, the integer part shown
	u64 from;         // from 1 to 10^5, 10^x: the bottom of the integer part's decade
	int tail;         // from 1 to 10^5, the bytes of the point and decimals (0: none)
	bool carry;       // from 1 to 10^5, whether the decimals carried into the units
};

// The values that the integer paths below do not cover, and which tables
// rarely reach, go to the library, away from the usual paths.
[[gnu::noinline]] char *put_general_slowly(char *p, double f)
{
	return std::to_chars(p, p + 16, f, std::chars_format::general, 6).ptr;
}

// %g for 1 <= a < 10^6:
//  G1. ip = trunc a and fr = a - ip are exact, and fr, whose binary places
//      lie no lower than 2^-52, times 2^64 is a whole number g < 2^64.
//  G2. From 10^5 up there are no decimals: fr rounds ip, half to even, and
//      a carry to 10^6 gives the exponent form.
//  G3. Below, the s = 5 - x decimals (1 <= s <= 5) are g 10^s / 2^64 in
//      128 bits, rounded by the exact rest (scale_round).
//  G4. A carry of the decimals makes ip + 1 <= 10^5, whose text has none.
General put_general_1_to_1e6(char *p, double a, Formats &formats)
{
	const auto ip = static_cast<u64>(static_cast<std::int32_t>(a));
	const double fr = a - static_cast<double>(ip);
	General g{};
	if (ip >= 100000) {
		const u64 d = ip + rounds_up(fr, 0.5, (ip & 1) != 0);
		if (d < 1000000) {
			g.number = d;
			g.end = put_count(p, formats.f_digits, d);
		} else {
			g.form = carried(d, 5);
			g.end = put_exponent_form_again(p, g.form, formats.exponent_form);
		}
		return g;
	}
	const int s = ip < 10 ? 5 : ip < 100 ? 4 : ip < 1000 ? 3 : ip < 10000 ? 2 : 1;
	const u64 pw = ten64(s);
	const u64 decimals = scale_round(static_cast<u64>(fr * 0x1p64), pw);
	g.from = 100000 / pw;
	g.carry = decimals == pw;
	g.number = ip + g.carry;
	p = put_count(p, formats.f_digits, g.number);
	g.end = put_decimals(p, g.carry ? 0 : decimals, s);
	g.tail = static_cast<int>(g.end - p);
	return g;
}

// %g's digits for 10^6 <= a < 2^64, a = m 2^e with 2^52 <= m < 2^53:
//  G5. -33 <= e <= 11 (a in [2^19, 2^20) has e = -33), so ip = trunc a is
//      m 2^e, or m / 2^k with k = -e and the fraction fb / 2^k.
//  G6. 6 <= x <= 19, and the digits are d = ip / pw with pw = 10^(x-5),
//      rounded half to even by the remainder r < pw and fb together: up
//      for r > pw / 2, or r = pw / 2 with a fraction or an odd d.
Significand general_1e6_to_2p64(u64 bits)
{
	const auto [m, e] = binary(bits);
	const int k = e < 0 ? -e : 0; // 0 <= k <= 33
	const u64 ip = e >= 0 ? m << e : m >> k;
	const u64 fb = m & ((u64{1} << k) - 1);
	const int x = digit_count(ip) - 1;
	const u64 d = div_pow10(ip, x - 5);
	const u64 pw = ten64(x - 5);
	return carried(d + rounds_up(ip - d * pw, pw / 2, fb != 0 || (d & 1) != 0), x);
}

// %g's digits for 2^64 <= a < 2^90, a = m 2^e with 12 <= e <= 37, whole:
// v = m 2^e exactly in 128 bits, 19 <= x <= 27 (10^19 < 2^64 and
// 2^90 < 10^28), and the digits d = v / pw with pw = 10^(x-5), rounded
// half to even by the remainder; a carry to 10^6 raises x by one, never
// past 27, as 2^90 < 999999.5 10^22.
[[gnu::noinline]] Significand general_2p64_to_2p90(u64 bits)
{
	const auto [m, e] = binary(bits);
	const u128 v = u128{m} << e;
	int x = 19;
	while (x < 27 && v >= pow10[static_cast<std::size_t>(x) + 1])
		++x;
	const u128 pw = pow10[static_cast<std::size_t>(x - 5)];
	const auto d = static_cast<u64>(v / pw);
	return carried(d + rounds_up(v - d * pw, pw / 2, (d & 1) != 0), x);
}

// %g's digits for 2^-56 <= a < 1, a = m / 2^k with m < 2^53 and
// 53 <= k <= 108:
//  G7. (52 - k) 78913 >> 18 is floor((52 - k) log10 2) over this range,
//      and a's decimal exponent x is that or one more: -17 <= x <= -1.
//  G8. So 10^(5-x) <= 10^22 and t = m 10^(5-x) < 2^127, and the digits are
//      t / 2^k, rounded half to even by the exact rest; a carry raises x
//      to 0 for values that round to 1.
Significand general_below_1(u64 bits)
{
	const auto [m, e] = binary(bits);
	const int k = -e;
	int x = (52 - k) * 78913 >> 18;
	u128 t = m * pow10[static_cast<std::size_t>(5 - x)];
	if ((t >> k) >= 1000000) {
		++x;
		t = m * pow10[static_cast<std::size_t>(5 - x)];
	}
	const auto d = static_cast<u64>(t >> k);
	return carried(d + rounds_up(t & ((u128{1} << k) - 1), u128{1} << (k - 1), (d & 1) != 0),
		       x);
}

// %g's text of v below 1 (-17 <= v.x <= 0): the exponent form for x < -4,
// 1 for x = 0, else a point and the digits after 0 to 4 zeros.
char *put_below_1(char *p, Significand v)
{
	if (v.x < -4)
		return put_exponent_form(p, v);
	if (v.x == 0) {
		*p = '1';
		return p + 1;
	}
	std::copy_n("0.0000", 6, p);
	char *end = put_decimals(p - v.x, v.d, 6);
	p[-v.x] = v.x < -1 ? '0' : '.';
	return end;
}

// %g: six significant digits rounded half to even on the exact binary
// value, trailing zeros dropped, in the exponent form for x < -4 and
// x >= 6. Computed exactly in integer arithmetic for 2^-56 <= |f| < 2^90
// and zero; other values go to std::to_chars. A magnitude inside the kept
// exponent form's interval gives that form again.
General put_general(char *p, double f, Formats &formats)
{
	const auto bits = std::bit_cast<u64>(f);
	if ((bits >> 63) != 0)
		*p++ = '-';
	const double a = std::fabs(f);
	if (a >= 1 && a < 1e6)
		return put_general_1_to_1e6(p, a, formats);
	General g{};
	if (a >= 1e6 && a < 0x1p90) {
		ExponentForm &form = formats.exponent_form;
		if (in_form(form, a)) {
			std::memcpy(p, form.text, 16);
			g.form = form.v;
			g.end = p + form.len;
			return g;
		}
		g.form = a < 0x1p64 ? general_1e6_to_2p64(bits) : general_2p64_to_2p90(bits);
		g.end = put_exponent_form_again(p, g.form, form);
	} else if (a == 0) {
		*p = '0';
		g.end = p + 1;
	} else if (a >= 0x1p-56 && a < 1) {
		g.end = put_below_1(p, general_below_1(bits));
	} else {
		g.end = put_general_slowly(p, a); // infinities too
	}
	return g;
}

// %g end.

// %f.

// What put_fixed made of a value: its text's end and J, the integer part
// that the text shows, where |c| < 2^64 (else 0).
struct Fixed {
	char *end;
	u64 whole;
};

[[gnu::noinline]] char *put_fixed_slowly(char *p, double c)
{
	return std::to_chars(p, p + 320, c, std::chars_format::fixed, 6).ptr;
}

// %f of a whole magnitude 2^52 <= a < 2^90: the digits above the last
// eight of v = a, v / 10^8 < 2^64 - 2048 (as put_count requires), then
// the last eight and no fraction. Below 2^64, v = trunc a; above, a =
// m 2^e with 12 <= e <= 37 and v = m 2^e exactly in 128 bits: with v =
// t 2^32 + b (t < 2^58, b < 2^32) and t = q 10^8 + r, v = (q 2^32 + u)
// 10^8 + w where r 2^32 + b = u 10^8 + w in 64 bits (below 10^8 2^32 <
// 2^59, so u < 2^32).
[[gnu::always_inline]] inline char *put_fixed_whole(char *p, double a, Counter &high_digits)
{
	u64 high = 0;
	u64 low = 0;
	if (a < 0x1p64) {
		const auto v = static_cast<u64>(a);
		high = v / 100000000;
		low = v % 100000000;
	} else {
		const auto [m, e] = binary(std::bit_cast<u64>(a));
		const u128 v = u128{m} << e;
		const auto t = static_cast<u64>(v >> 32);
		const u64 rest = (t % 100000000) << 32 | static_cast<std::uint32_t>(v);
		high = (t / 100000000) << 32 | rest / 100000000;
		low = rest % 100000000;
	}
	p = put_count(p, high_digits, high);
	put8(p, static_cast<std::uint32_t>(low));
	std::memcpy(p + 8, ".000000", 8);
	return p + 15;
}

// %f: six decimals rounded half to even on the exact binary value,
// computed exactly in integer arithmetic for |c| < 2^90, where the integer
// part fits 64 bits or c is whole (put_fixed_whole from 2^64 up); other
// values go to std::to_chars.
//  F1. From 2^-12 up, ip = trunc |c| and fr = |c| - ip are exact, and fr,
//      whose binary places lie no lower than 2^-64, times 2^64 is a whole
//      number below 2^64, which times 10^6 gives the decimals and the
//      exact rest (scale_round).
//  F2. Below, |c| = m / 2^k with k >= 65: t = m 10^6 < 2^73 over 2^k gives
//      them, and from k = 74 up t < 2^(k-1), so they round to 0.
Fixed put_fixed(char *p, double c, Formats &formats)
{
	const auto bits = std::bit_cast<u64>(c);
	if ((bits >> 63) != 0)
		*p++ = '-';
	const double a = std::fabs(c);
	if (!(a < 0x1p64)) // infinities too
		return {a < 0x1p90 ? put_fixed_whole(p, a, formats.c_high) : put_fixed_slowly(p, a),
			0};
	u64 ip = 0;
	u64 q = 0;
	if (a >= 0x1p-12) {
		ip = static_cast<u64>(a);
		q = scale_round(static_cast<u64>((a - static_cast<double>(ip)) * 0x1p64), 1000000);
	} else if (const auto [m, e] = binary(bits); e > -74) {
		const int k = -e;
		const u128 t = static_cast<u128>(m) * 1000000;
		q = static_cast<u64>(t >> k);
		q += rounds_up(t & ((u128{1} << k) - 1), u128{1} << (k - 1), (q & 1) != 0);
	}
	if (q == 1000000) {
		++ip;
		q = 0;
	}
	if (ip < 100000000) {
		p = put_count(p, formats.c_digits, ip);
	} else {
		// The last eight digits change from line to line in a table of
		// large steps; those before them mostly by a little.
		p = put_count(p, formats.c_high, ip / 100000000);
		put8(p, static_cast<std::uint32_t>(ip % 100000000));
		p += 8;
	}
	*p = '.';
	put6(p + 1, static_cast<std::uint32_t>(q));
	return {p + 7, ip};
}

// %f end.

// Lines.

// What put_line made of f's line, which a model starts from: where the
// line starts and ends, %g's bytes, what %g made of f, and J, the integer
// part of %f's text; whole is set where put_whole_line made it.
struct Line {
	char *start;
	char *end;
	int g_len;
	bool whole;
	General g;
	u64 j;
};

// The six decimals of r / 9 for each class r < 9: r repeated, the sixth
// rounded up for r >= 5, and none carries.
constexpr std::array<std::array<char, 8>, 9> ninths = [] {
	std::array<std::array<char, 8>, 9> t{};
	for (std::size_t r = 0; r < 9; ++r)
		for (std::size_t i = 0; i < 6; ++i)
			t[r][i] = static_cast<char>('0' + r + (i == 5 && r >= 5));
	return t;
}();

// The line of a whole f with |f| < 10^6:
//  H1. n = (f - 32) 5 is exact and |n| < 2^31; with q = |n| / 9 and
//      r = |n| % 9, c's exact value is q + r / 9 with the sign of n, and
//      |c| < 1.5 10^8 < 2^28, for every whole |f| < 2^28.
//  H2. The computed c, the double nearest n / 9, lies within 2^-26 of it,
//      under 2^-6 of 10^-6, while n / 9 lies at least 1/18 of 10^-6 from
//      any rounding boundary of %f: printf's text of c is J = q, a point
//      and the decimals of r / 9 (ninths).
//  H3. Each line is at most 31 bytes.
[[gnu::always_inline]] inline Line put_whole_line(char *p, double f, Formats &formats)
{
	const auto i = static_cast<std::int32_t>(f);
	Line line{};
	line.start = p;
	line.whole = true;
	if (i < 0 || std::signbit(f))
		*p++ = '-';
	line.g.number = static_cast<std::uint32_t>(i < 0 ? -i : i);
	p = put_count(p, formats.f_digits, line.g.number);
	line.g_len = static_cast<int>(p - line.start);
	*p++ = '\t';
	const std::int32_t n = (i - 32) * 5;
	if (n < 0)
		*p++ = '-';
	const auto u = static_cast<std::uint32_t>(n < 0 ? -n : n);
	line.j = u / 9;
	p = put_count(p, formats.c_digits, line.j);
	*p++ = '.';
	std::memcpy(p, ninths[u % 9].data(), 6);
	p += 6;
	*p++ = '\n';
	line.end = p;
	return line;
}

// The line of f, made afresh, as printf("%g\t%f\n", f, c) writes it, c
// computed as the table computes it.
[[gnu::always_inline]] inline Line put_line(char *p, double f, Formats &formats)
{
	if (std::fabs(f) < 1e6 && f == static_cast<double>(static_cast<std::int32_t>(f)))
		return put_whole_line(p, f, formats);
	Line line;
	line.start = p;
	line.whole = false;
	line.g = put_general(p, f, formats);
	line.g_len = static_cast<int>(line.g.end - p);
	*line.g.end = '\t';
	const Fixed c = put_fixed(line.g.end + 1, (f - 32.0) * 5.0 / 9.0, formats);
	*c.end = '\n';
	line.end = c.end + 1;
	line.j = c.whole;
	return line;
}

// The line of f with 2^53 <= |f| < 2^90, where every double is whole and
// no model is made: |c| > 5 (2^53 - 32) / 9 > 2^52 is whole too, and
// below 2^90. From 2^53 up, f mostly lies in the kept exponent form's
// interval, whose test is made here without put_general's call.
[[gnu::always_inline]] inline char *put_big_line(char *p, double f, Formats &formats)
{
	ExponentForm &form = formats.exponent_form;
	const double a = std::fabs(f);
	*p = '-';
	p += f < 0;
	if (in_form(form, a)) {
		std::memcpy(p, form.text, 16);
		p += form.len;
	} else {
		// A form's interval holds at least 4 of a table's values here
		// (pw >= 10^10, and the step, rounded, at most 2^31), so it is
		// kept from its first value.
		const auto bits = std::bit_cast<u64>(a);
		form.v = a < 0x1p64 ? general_1e6_to_2p64(bits) : general_2p64_to_2p90(bits);
		p = put_exponent_form_again(p, form.v, form);
	}
	*p++ = '\t';
	const double c = (f - 32.0) * 5.0 / 9.0;
	if (c < 0)
		*p++ = '-';
	p = put_fixed_whole(p, std::fabs(c), formats.c_high);
	*p++ = '\n';
	return p;
}

// Lines end.

// Checks.

// A build with DEGTABLE_CHECK set (the check preset) makes each line of a
// table twice more and stops at the first that differs: afresh from its
// value, by put_line from empty caches, and by the standard library's
// exact conversions, std::to_chars's general and fixed forms at precision
// 6, which are %g's and %f's; its value is the table's own sum, the
// previous line's plus the step. It also checks that the table ends where
// that sum passes LAST, and counts the lines of each kind that made them,
// which main writes at the end to the file that DEGTABLE_CHECK_COUNTS
// names, if any. Other builds call none of it, and the compiler leaves it
// out.

#ifndef DEGTABLE_CHECK
#define DEGTABLE_CHECK 0
#endif
constexpr bool checking = DEGTABLE_CHECK != 0;

// What made a line: put_line afresh from its value, put_big_line, or a
// model, by its kind and the instance of the kind's counting; for Wide
// and Forms, _tens where the instance keeps its numbers' digits above the
// last two (keep_tens; the kept forms' of count_kept_lines, above the last
// four), and else writes their last eight on each line; _short for the
// kept forms whose runs are short (count_kept_lines's often).
enum class Made {
	afresh,
	big,
	steps,
	steps_one_class,
	runs,
	wide,
	wide_one_class,
	wide_in_doubt,
	forms,
	forms_steady,
	forms_kept_up,
	forms_kept_down,
	forms_computed,
	forms_computed_steady,
	forms_computed_kept_up,
	forms_computed_kept_down,
	wide_tens,
	wide_one_class_tens,
	wide_in_doubt_tens,
	forms_tens,
	forms_steady_tens,
	forms_kept_up_tens,
	forms_kept_down_tens,
	forms_computed_tens,
	forms_computed_steady_tens,
	forms_computed_kept_up_tens,
	forms_computed_kept_down_tens,
	forms_kept_up_short,
	forms_kept_down_short,
	count
};

// The _tens instance of a Wide or Forms kind (Made::wide to
// Made::forms_computed_kept_down), where tens, else the kind.
[[maybe_unused]] constexpr Made by_tens(Made kind, bool tens)
{
	return tens ? static_cast<Made>(static_cast<int>(kind) - static_cast<int>(Made::wide) +
					static_cast<int>(Made::wide_tens))
		    : kind;
}

constexpr std::array<const char *, static_cast<std::size_t>(Made::count)> made_names = {
	"afresh",
	"big",
	"steps",
	"steps_one_class",
	"runs",
	"wide",
	"wide_one_class",
	"wide_in_doubt",
	"forms",
	"forms_steady",
	"forms_kept_up",
	"forms_kept_down",
	"forms_computed",
	"forms_computed_steady",
	"forms_computed_kept_up",
	"forms_computed_kept_down",
	"wide_tens",
	"wide_one_class_tens",
	"wide_in_doubt_tens",
	"forms_tens",
	"forms_steady_tens",
	"forms_kept_up_tens",
	"forms_kept_down_tens",
	"forms_computed_tens",
	"forms_computed_steady_tens",
	"forms_computed_kept_up_tens",
	"forms_computed_kept_down_tens",
	"forms_kept_up_short",
	"forms_kept_down_short"};
static_assert(made_names.back() != nullptr, "a kind without its name");

// What a table keeps for its checks, set up by main and put_table in the
// check build alone (other builds leave it unset and never read it).
struct CheckState {
	// Set up by main, for the message; in process, none, and the message
	// gives the table's values instead.
	const char *const *argv = nullptr;
	int argc = 0;
	// Set up by put_table: the table's FIRST, LAST and step, the buffer's
	// mark, at or before which every line must start, and the end of the
	// output buffer's bytes, inside which every line must end.
	double first = 0;
	double last = 0;
	double inc = 0;
	const char *full = nullptr;
	const char *buffer_end = nullptr;
	// Moved by each line checked.
	double next = 0;        // the value of the next line, by the table's sum
	double previous = 0;    // that of the line before it
	std::uint64_t line = 0; // the lines of this table checked
	// The lines of each kind, over every table of this state.
	std::array<std::uint64_t, static_cast<std::size_t>(Made::count)> made = {};
	// The states poisoned so far, over every table of this state.
	std::uint64_t poisoned = 0;
};

int write_all(int fd, const char *p, std::size_t n);

// Writes the operands and the pieces of text, each cut at 400 bytes, to
// standard error, and ends the program with SIGABRT. In process, where
// there are no operands, the table's values stand for them, each as the
// shortest text that reads back as it. SIGABRT is raised at its default
// action, unblocked, rather than through abort, which takes stdio's locks
// and may wait on one that the failing code holds; should it be caught
// after all, the program still ends.
[[noreturn]] void check_failed(const CheckState &check,
			       std::initializer_list<std::string_view> text)
{
	char message[2048];
	std::size_t n = 0;
	const auto add = [&](std::string_view t) {
		const std::size_t k = std::min(t.size(), sizeof message - 1 - n);
		std::memcpy(message + n, t.data(), k);
		n += k;
	};
	const auto cut = [](std::string_view t) { return t.substr(0, 400); };
	add("degtable: check failed: degtable");
	for (int i = 1; i < check.argc; ++i) {
		add(" ");
		add(cut(check.argv[i]));
	}
	if (check.argc == 0) {
		for (const double v : {check.first, check.last, check.inc}) {
			char t[32];
			add(" ");
			add({t,
			     static_cast<std::size_t>(std::to_chars(t, t + sizeof t, v).ptr - t)});
		}
		add(" (in process)");
	}
	add(": ");
	for (const std::string_view t : text)
		add(cut(t));
	add("\n");
	(void)write_all(STDERR_FILENO, message, n);
	std::signal(SIGABRT, SIG_DFL);
	sigset_t abort_only;
	sigemptyset(&abort_only);
	sigaddset(&abort_only, SIGABRT);
	sigprocmask(SIG_UNBLOCK, &abort_only, nullptr);
	raise(SIGABRT);
	// cppcheck-suppress unreachableCode ; should raise return, the program ends all the same
	_exit(128 + SIGABRT);
}

// Fills the n bytes at p, so that a line made from a byte of them that
// the program did not write first differs from the library's line, which
// names it: the check build does so to each state, or each part of one
// that holds nothing, before it is set up. The k-th time with a digit
// where k is even, which a carry or a borrow runs into where a guard
// byte is missing, and with a minus sign where k is odd, which is taken
// for a number's sign where a byte before it is missing.
[[maybe_unused]] void poison(void *p, std::size_t n, std::uint64_t k)
{
	std::memset(p, k % 2 == 0 ? '5' : '-', n);
}

// The bytes of the caches that hold no text, poisoned the k-th time
// (poison) by the check build before a table: a counter's text but its
// digits and the digit before them, and an exponent form's text outside
// its interval.
[[maybe_unused]] void poison_caches(Formats &formats, std::uint64_t k)
{
	for (Counter *c : {&formats.f_digits, &formats.c_digits, &formats.c_high}) {
		const int start = c->value == no_text ? 24 : 24 - c->len - 1;
		poison(c->text, static_cast<std::size_t>(start), k);
		poison(c->text + 24, sizeof c->text - 24, k);
	}
	ExponentForm &form = formats.exponent_form;
	if (!(form.lo < form.hi))
		poison(form.text, sizeof form.text, k);
}

// A line's text without its newline.
std::string_view without_newline(std::string_view line)
{
	return {line.data(), line.size() - 1};
}

// The line of v by the standard library's conversions, into p.
char *reference_line(char *p, char *end, double v)
{
	p = std::to_chars(p, end, v, std::chars_format::general, 6).ptr;
	*p++ = '\t';
	p = std::to_chars(p, end, (v - 32.0) * 5.0 / 9.0, std::chars_format::fixed, 6).ptr;
	*p++ = '\n';
	return p;
}

// Checks the lines in [from, to), which made made, the first of them that
// of check.next. This and the two below are called only where checking,
// hence maybe_unused.
[[maybe_unused]] void check_lines(CheckState &check, const char *from, const char *to, Made made)
{
	while (from < to) {
		const auto *const newline = static_cast<const char *>(
			std::memchr(from, '\n', static_cast<std::size_t>(to - from)));
		if (newline == nullptr)
			check_failed(check,
				     {"a line made by ",
				      made_names[static_cast<std::size_t>(made)],
				      " has no newline: \"",
				      {from, static_cast<std::size_t>(to - from)},
				      "\""});
		const char *const end = newline + 1;
		const std::string_view line(from, static_cast<std::size_t>(end - from));
		const double v = check.next;
		char want[1024];
		const std::string_view reference(
			want,
			static_cast<std::size_t>(reference_line(want, want + sizeof want, v) -
						 want));
		char fresh[1024];
		Formats empty;
		const std::string_view afresh(
			fresh, static_cast<std::size_t>(put_line(fresh, v, empty).end - fresh));
		++check.line;
		char number[24];
		const std::string_view count(
			number,
			static_cast<std::size_t>(
				std::to_chars(number, number + sizeof number, check.line).ptr -
				number));
		const std::string_view kind = made_names[static_cast<std::size_t>(made)];
		// Ends the program, naming the line and why.
		const auto line_fails = [&](std::string_view why) {
			check_failed(check,
				     {"line ", count, ", made by ", kind, why, ": \"",
				      without_newline(line), "\""});
		};
		// A line started past the mark may write its copies past the
		// buffer's bytes, and after them the check build has as many again,
		// so that a line written there is named here rather than left to
		// corrupt what lies beyond.
		if (from > check.full)
			line_fails(", starts past the buffer's mark");
		if (end > check.buffer_end)
			line_fails(", ends past the output buffer");
		if (!(check.last >= v)) // a line after the table's last
			line_fails(", lies past LAST");
		if (line != reference || line != afresh) {
			check_failed(check,
				     {"line ", count, ", made by ", kind, ": \"",
				      without_newline(line), "\", afresh \"",
				      without_newline(afresh), "\", by the library \"",
				      without_newline(reference), "\""});
		}
		++check.made[static_cast<std::size_t>(made)];
		check.previous = v;
		check.next = v + check.inc;
		from = end;
	}
}

// At the table's end: the next value by the table's sum lies past last,
// or the sum stops moving there (an infinity, or from 2^53 up), where
// put_table ends the table at that line.
[[maybe_unused]] void check_end(const CheckState &check, double first)
{
	const bool ended = check.line == 0
		? !(check.last >= first)
		: !(check.last >= check.next) || check.next == check.previous;
	if (!ended)
		check_failed(check, {"the table ended before its last line"});
}

// Adds the count of each kind's lines to the file that
// DEGTABLE_CHECK_COUNTS names, a line "kind count" each, in one write.
[[maybe_unused]] void write_check_counts(const CheckState &check)
{
	const char *name = std::getenv("DEGTABLE_CHECK_COUNTS");
	if (name == nullptr)
		return;
	// Each name, a space, a count of at most 20 digits and a newline.
	constexpr std::size_t most = [] {
		std::size_t n = 0;
		for (const char *made : made_names)
			n += std::string_view(made).size() + 22;
		return n;
	}();
	char text[most];
	char *t = text;
	for (std::size_t k = 0; k < made_names.size(); ++k) {
		const std::size_t n = std::strlen(made_names[k]);
		std::memcpy(t, made_names[k], n);
		t += n;
		*t++ = ' ';
		t = std::to_chars(t, text + sizeof text, check.made[k]).ptr;
		*t++ = '\n';
	}
	// A failed write loses this run's counts alone: the faults that the
	// tests inject into write make it fail too.
	const int fd = open(name, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
	if (fd >= 0) {
		(void)write_all(fd, text, static_cast<std::size_t>(t - text));
		close(fd);
	}
}

// Checks end.

// Classes.

// How the Celsius text of a table by steps of s (1 <= s < 2^31) moves
// from line to line. With |f - 32| = A + phi (A whole, 0 <= phi < 1) and
// 5 A = 9 q + r in a class r (0 <= r < 9):
//  C1. |c|'s exact value is q + (r + 5 phi) / 9, whose text is that of
//      J = q + carry_r, a point and decimals[r]: they depend on r and phi
//      alone, and c's sign is that of f - 32;
//  C2. the next line's A + s or A - s (as f - 32 is positive or negative)
//      takes 5 A to 5 A + 5 s or 5 A - 5 s, r to (r + advance) mod 9 and J
//      by move[r] (|move[r]| <= (5 s + 9) / 9, at most 6 for s <= 9).
// The next class is an addition, not a load, since a counting loop's
// lines wait on it: taken from a table, each line waited for the load of
// the line before (`PARTS=limit bench/run`, from 10^12: 0.71 of the CPU
// time).
struct Classes {
	// Each class's six decimals, the newline and a zero: a line writes all
	// eight bytes in one store, the zero just past its end, where the next
	// line starts or no write of the buffer reaches.
	char decimals[9][8];
	std::int64_t move[9];
	int advance = 0; // 5 s mod 9 going up, -5 s mod 9 going down
	// 1 where no move is negative, -1 where none is positive, else 0: the
	// way J goes, so that Runs's loop tests it for a carry or a borrow
	// alone (0.93 of the instructions a line, `bench/compare A B '1000000
	// 1200000' '-3000000 -2800000'`).
	int way = 0;
};

// The class after r (0 <= r < 9), with a class's advance: a loop holds it
// in a register, since its stores of text could otherwise alias it and
// have it loaded again on every line.
template <class Int>
[[gnu::always_inline]] inline Int next_class(Int advance, Int r)
{
	const Int u = r + advance;
	return u >= 9 ? u - 9 : u;
}

// The class that lacks its margin (C5), where there is one; two cannot
// arise (C6), and would make no model.
constexpr int no_class = 9;
constexpr int two_classes = -1;

// The moves of the classes for steps of s (1 <= s < 2^31), with A going
// up (up) or down: with 5 s = 9 q + m (0 <= m < 9), u = r + 5 s is
// 9 (q + [r + m >= 9]) + next, and u = r - 5 s is 9 (-q - [r < m]) +
// next, for next = (r + advance) mod 9; J moves by that multiple of 9
// over 9 and the change of the carry.
constexpr void step_classes(Classes &t, const int (&carry)[9], std::int64_t s, bool up)
{
	const std::int64_t q = 5 * s / 9;
	const auto m = static_cast<int>(5 * s % 9);
	for (int r = 0; r < 9; ++r) {
		const int u = up ? r + m : r - m; // -8 <= u <= 16
		const bool wraps = up ? u >= 9 : u < 0;
		const int next = u + (wraps ? (up ? -9 : 9) : 0);
		const std::int64_t by = up ? q + wraps : -q - wraps;
		t.move[r] = by + carry[next] - carry[r];
	}
	t.advance = up ? m : (9 - m) % 9;
	bool rising = true;
	bool falling = true;
	for (const std::int64_t by : t.move) {
		rising = rising && by >= 0;
		falling = falling && by <= 0;
	}
	t.way = rising ? 1 : falling ? -1 : 0;
	for (auto &d : t.decimals) {
		d[6] = '\n';
		d[7] = 0;
	}
}

// The classes of a whole f (phi = 0) for steps of s with A going up or
// down: the decimals of r / 9 (ninths, H2), none of which carries.
constexpr Classes whole_classes(std::int64_t s, bool up)
{
	Classes t{};
	for (std::size_t r = 0; r < 9; ++r)
		std::copy_n(ninths[r].data(), 8, t.decimals[r]);
	const int none[9] = {};
	step_classes(t, none, s, up);
	return t;
}

// whole_steps[s][up] for 1 <= s <= 9.
constexpr auto whole_steps = [] {
	std::array<std::array<Classes, 2>, 10> t{};
	for (int s = 1; s <= 9; ++s)
		for (const bool up : {false, true})
			t[static_cast<std::size_t>(s)][up] = whole_classes(s, up);
	return t;
}();

// The classes of a fraction, the class among them that lacks its margin
// (no_class where each keeps it) and whether its carry into J is in doubt.
struct FractionClasses {
	Classes classes;
	int odd = no_class;
	bool doubt = false;
};

// The classes of phi = g / 2^52 (g < 2^52) for steps of s with A going up
// or down:
//  C3. t_r = (r + 5 phi) / 9 < 13 / 9, and t_r 10^6 = (r 2^52 + 5 g) 10^6 /
//      (9 2^52) exactly in 128 bits, with a numerator below 2^76, whose
//      nearest whole number gives decimals[r] and carry_r.
//  C4. Each of - 32, * 5 and / 9 has a relative error of at most 2^-53,
//      so with c* = (f - 32) 5 / 9, for |f| < 2^(e+1) with 20 <= e <= 26,
//      |c*| < (2^(e+1) + 32) 5 / 9 < 2^(e+0.1521) and |c - c*| <= |c*|
//      ((1 + 2^-53)^3 - 1) < |c*| 2^-51.415 < 2^(e-51.26), under 2^(e-31.3)
//      of 10^-6: where t_r 10^6 lies at least 2^(e-31) from every
//      half-integer (its margin: 2^-11 below 2^21, 2^-5 below 2^27), %f
//      prints the computed c as class r's text.
//  C5. Since 10^6 / 9 = 111111 + 1/9, the t_r 10^6 of two classes lie at
//      least 1/9 apart modulo 1, more than twice the margin (at most
//      2^-4), so at most one class lacks it: odd. 1/2's classes keep it
//      (t_r 10^6 lies at least 1/18 from every half-integer).
//  C6. The odd class's carry into J is in doubt (doubt) where its
//      half-integer is h + 1/2 with h = 999999, the only h below
//      13/9 10^6 that carries.
// e is that of the largest |f| that takes the classes, or 20 for any
// below 2^21 (20 <= e <= 26).
[[gnu::noinline]] void count_classes(FractionClasses &k, u64 g, std::int64_t s, bool up, int e)
{
	constexpr u128 den = u128{9} << 52;
	k.odd = no_class;
	k.doubt = false;
	int carry[9] = {};
	for (int r = 0; r < 9; ++r) {
		const u128 num = ((u128{static_cast<unsigned>(r)} << 52) + 5 * u128{g}) * 1000000;
		const u128 twice = 2 * (num % den);
		const u128 gap = twice > den ? twice - den : den - twice;
		const auto h = static_cast<std::uint32_t>(num / den);
		// gap = 2 den |t_r 10^6 - its nearest half-integer|.
		if (gap < den >> (30 - e)) {
			k.odd = k.odd == no_class ? r : two_classes;
			k.doubt = h % 1000000 == 999999;
		}
		const auto v = h + (twice > den);
		carry[r] = v >= 1000000;
		put6(k.classes.decimals[r], v % 1000000);
	}
	step_classes(k.classes, carry, s, up);
}

// The classes of a whole f with |c| in [2^e, 2^(e+1)) (27 <= e <= 49), for
// steps of s with A going up or down:
//  B1. |n| = 5 |f - 32| = 9 q + r is exact (|n| < 2^53, as the models that
//      take them keep it), and c, the double nearest n / 9, is q + rho_r
//      with n's sign, where rho_r = m_r 2^-k is the multiple of c's ulp
//      2^-k (k = 52 - e, 3 <= k <= 25) nearest r / 9, with
//      m_r = floor((2 r 2^k + 9) / 18): q is a multiple of the ulp,
//      q + rho_r stays in the binade while 2^e <= q < 2^(e+1), and r / 9
//      is never halfway between two multiples (2^(k+1) r is even,
//      9 (2 j + 1) odd).
//  B2. rho_r <= 8/9 + 2^-(k+1) <= 8/9 + 2^-4 < 1 - 10^-6 / 2: %f's text is
//      J = q, a point and rho_r's six decimals, rounded half to even
//      exactly as m_r 10^6 / 2^k, below 2^45; none carries.
[[gnu::noinline]] void binade_classes(Classes &t, int e, std::int64_t s, bool up)
{
	const int k = 52 - e;
	for (int r = 0; r < 9; ++r) {
		const u64 m = ((u64{2} * static_cast<unsigned>(r) << k) + 9) / 18;
		const u64 scaled = m * 1000000;
		const u64 v = scaled >> k;
		put6(t.decimals[r],
		     static_cast<std::uint32_t>(v +
						rounds_up(scaled & ((u64{1} << k) - 1),
							  u64{1} << (k - 1), (v & 1) != 0)));
	}
	const int none[9] = {};
	step_classes(t, none, s, up);
}

// A value made from its key, kept while the next model asks for the same
// key, and made again when it asks for another.
template <class Key, class Value>
struct Memo {
	bool made = false;
	Key key{};
	Value value;

	template <class Make>
	const Value &of(const Key &k, Make &&make)
	{
		if (!made || !(key == k)) {
			make(value);
			key = k;
			made = true;
		}
		return value;
	}
};

// The key of classes for steps of s with A going up or down, and for
// fractions phi, or for whole values of c's binade e.
struct StepKey {
	int s = 0;
	bool up = false;
	bool operator==(const StepKey &) const = default;
};

struct FractionKey {
	double phi = 0;
	int s = 0;
	bool up = false;
	int e = 20; // count_classes's
	bool operator==(const FractionKey &) const = default;
};

struct BinadeKey {
	int e = 0;
	int s = 0;
	bool up = false;
	bool operator==(const BinadeKey &) const = default;
};

// The classes that a table's models last made, by kind of value.
struct Memos {
	Memo<FractionKey, FractionClasses> fractions; // for 0 < phi < 1
	Memo<StepKey, Classes> steps;                 // whole values, steps of 10 and more
	Memo<BinadeKey, Classes> binades;             // whole values from 2^28 up
};

// The classes of whole values for steps of s (1 <= s < 2^31) with f - 32
// positive (up) or negative.
const Classes *whole_classes_of(Memos &memos, int s, bool up)
{
	if (s <= 9)
		return &whole_steps[static_cast<std::size_t>(s)][up];
	return &memos.steps.of({s, up}, [&](Classes &t) { t = whole_classes(s, up); });
}

// Classes end.

// Moving digits.

// What the kinds below share to move a number's digits from line to line.

bool is_digit(char c)
{
	return static_cast<unsigned char>(c - '0') <= 9;
}

// One added to the number whose digits end at d, where the digit after
// them has wrapped from 9 to 0: false when it would gain a digit.
bool carry_into(char *d)
{
	for (; *d == '9'; --d)
		*d = '0';
	if (!is_digit(*d))
		return false;
	++*d;
	return true;
}

// One taken from the number whose digits end at d, where the digit after
// them has wrapped from 0 to 9: false when it would lose its first digit.
bool borrow_from(char *d)
{
	for (; *d == '0'; --d)
		*d = '9';
	if (!is_digit(*d))
		return false;
	--*d;
	return *d != '0' || is_digit(d[-1]);
}

// How many lines, one after another from q, start at or before full
// where each takes at most len bytes: the k-th starts at most (k - 1) len
// past q. Where each takes exactly len bytes, the k-th starts at
// q + (k - 1) len, and the count is exact.
std::int64_t lines_room(const char *q, const char *full, std::ptrdiff_t len)
{
	return q > full ? 0 : (full - q) / len + 1;
}

// %f's six decimals of a's fraction, rounded half to even, for 1/2 < a <
// 2^20 (S6): a's binary places lie no lower than 2^-53, so its fraction
// times 2^63 is a whole number, and scale_round rounds exactly; 10^6
// where they carry.
u64 six_decimals(double a)
{
	const double fraction = a - static_cast<double>(static_cast<std::int64_t>(a));
	return scale_round(static_cast<u64>(static_cast<std::int64_t>(fraction * 0x1p63)) << 1,
			   1000000);
}

// A number's digits, kept as its value and as text whose last digit is at
// text[last], in a buffer that leaves 16 bytes before the text's start:
// put8 writes the value's digits, its leading zeros up to seven bytes
// before the first (from at most 15 bytes before the last). Of those,
// only the byte just before the digits, was, can lie in the part that is
// copied out, as its sign, which is put back after each put8. The text
// holds the digits of tens = v - v % 100 but for its last two, which
// each line writes into its copy of the text (put_last_two): it is
// written only where v leaves [tens, tens + 100), so that a line's copy
// seldom waits on the stores of the line before. The value keeps its
// digit count while lo <= v < hi, and its digits above the last eight,
// those of block / 10^8 that the text holds, while block <= v < block +
// 10^8 (block = 0 for up to eight digits). Both hold for v in [from,
// from + span): of more than eight digits, lo and hi are multiples of
// 10^8, so that this is [block, block + 10^8), which lies inside [lo,
// hi); of up to eight, it is [lo, hi), which lies inside [0, 10^8).
struct Digits8 {
	u64 v = 0;
	u64 lo = 0;
	u64 count = 0; // hi - lo
	u64 block = 0;
	u64 from = 0;
	u64 span = 0;
	u64 tens = 0;
	int last = 0;
	int before = 0;
	char was = 0;
};

// The digits of v (v < 10^16) that end at text[last].
Digits8 digits_at(const char *text, int last, u64 v)
{
	const int n = digit_count(v | 1); // v | 1 has v's digit count
	const u64 hi = ten64(n);
	const u64 lo = n == 1 ? 0 : hi / 10;
	const bool wide = hi > 100000000;
	const u64 block = wide ? v - v % 100000000 : 0;
	const u64 from = wide ? block : lo;
	const u64 span = wide ? 100000000 : hi - lo;
	return {v, lo, hi - lo, block, from, span, v - v % 100, last, last - n, text[last - n]};
}

// v's last eight digits in k's text, and the byte before its first, which
// put8's leading zeros may write over, put back; requires v of k's digit
// count, in [k.from, k.from + k.span).
[[gnu::always_inline]] inline void put_last_eight(const Digits8 &k, char *text, u64 v)
{
	// put8's, inline here, where a line may write them for two numbers.
	const auto low = static_cast<std::uint32_t>(v - k.block);
	std::memcpy(text + k.last - 7, quad(low / 10000), 4);
	std::memcpy(text + k.last - 3, quad(low % 10000), 4);
	text[k.before] = k.was;
}

// The text's digits made those of v but for the last two, where v lies
// outside [k.tens, k.tens + 100); requires v of k's digit count, in
// [k.from, k.from + k.span).
[[gnu::always_inline]] inline void keep_tens(Digits8 &k, char *text, u64 v)
{
	if (v - k.tens >= 100) [[unlikely]] {
		k.tens = v - v % 100;
		put_last_eight(k, text, v);
	}
}

// The last two digits of v at q's copy of k's text; requires v in
// [k.tens, k.tens + 100), as keep_tens leaves it, and k of two digits or
// more.
[[gnu::always_inline]] inline void put_two(char *q, const Digits8 &k, u64 v)
{
	std::memcpy(q + k.last - 1, pair(static_cast<std::uint32_t>(v - k.tens)), 2);
}

// put_two where k's text ends eight bytes after its last digit, end is
// that of q's copy, and only the end is kept: J's in a c part, closed by
// a point, six decimals and the newline.
[[gnu::always_inline]] inline void put_two_before(char *end, const Digits8 &k, u64 v)
{
	std::memcpy(end - 10, pair(static_cast<std::uint32_t>(v - k.tens)), 2);
}

// The last two digits of v, or its only one, at q's copy of k's text;
// requires v in [k.tens, k.tens + 100).
[[gnu::always_inline]] inline void put_last_two(char *q, const Digits8 &k, u64 v)
{
	if (k.last - k.before >= 2)
		put_two(q, k, v);
	else
		q[k.last] = static_cast<char>('0' + (v - k.tens));
}

// v's digits in k's text: with tens, but for the last two and only where
// they leave k.tens's hundred (keep_tens), for a number that stays in it
// for a few lines; else the last eight on every line, for one whose
// hundreds change on every line, where keeping them costs more than
// writing them. Requires v in [k.from, k.from + k.span).
template <bool tens>
[[gnu::always_inline]] inline void write_digits(Digits8 &k, char *text, u64 v)
{
	if constexpr (tens)
		keep_tens(k, text, v);
	else
		put_last_eight(k, text, v);
}

// Whether v has k's digit count; if so, k takes it and its text is
// written (write_digits), and the digits above
// the last eight where v is in [lo, hi) but not [from, from + span),
// which only a value of more than eight digits can be, whose block then
// changes.
template <bool tens>
[[gnu::always_inline]] inline bool set_digits(Digits8 &k, char *text, u64 v)
{
	if (v - k.from >= k.span) {
		if (v - k.lo >= k.count)
			return false;
		const u64 high = v / 100000000;
		k.block = high * 100000000;
		k.from = k.block;
		// [tens, tens + 100) lies inside the block left, so keep_tens
		// writes the last eight digits.
		put8(text + k.last - 15, static_cast<std::uint32_t>(high));
	}
	k.v = v;
	write_digits<tens>(k, text, v);
	return true;
}

// Whether k.v + by (by > -2^62) keeps k's digit count; if so, k takes it
// and its text is written (set_digits).
template <bool tens>
[[gnu::always_inline]] inline bool move_digits(Digits8 &k, char *text, std::int64_t by)
{
	return set_digits<tens>(k, text, k.v + static_cast<u64>(by));
}

// set_digits and move_digits for a number of three digits or more that
// keeps its tens (tens): the value's hundred [k.tens, k.tens + 100) then
// lies inside [k.from, k.from + k.span), as k.from and k.span are
// multiples of 100 (lo is 10^(n-1) with n >= 3, and a block a multiple of
// 10^8), so that a value in the hundred keeps its digit count and its
// block, and only one that leaves it is tested further (set_digits).
[[gnu::always_inline]] inline bool set_in_hundreds(Digits8 &k, char *text, u64 v)
{
	if (v - k.tens >= 100) [[unlikely]]
		return set_digits<true>(k, text, v);
	k.v = v;
	return true;
}

[[gnu::always_inline]] inline bool move_in_hundreds(Digits8 &k, char *text, std::int64_t by)
{
	return set_in_hundreds(k, text, k.v + static_cast<u64>(by));
}

// Moving digits end.

// Models.

// A model counts the lines after the line of f, made afresh, in a table of
// step s (1 <= s < 2^31): the line of f + k s from that of f + (k - 1) s,
// for k = 1 to left, without formatting either number. Each of the four
// kinds below keeps a state of its own, made from f's line by
// choose_model, and counts with one function (an instance of it for each
// variant) that writes at most n lines (n <= left) into p while p <= full,
// returns their count, takes it from left, and sets left to 0 where it
// stops before n. A line of f + k s that a kind counts is printf's where:
//  M1. f + k s <= last: count_model and count_runs ask for no more than
//      lines_that_fit, which is exact where M2 holds (T1 to T3).
//  M2. f + k s is exact, the value that adding s k times gives: left stops
//      every kind before a sum could round, and before |f + k s| reaches
//      2^53.
//  M3. The kind writes %g's text of f + k s: it ends a model where a
//      number would gain or lose a digit or a sign, or where a text would
//      change other than as the kind moves it.
//  M4. The kind writes %f's text of c(f + k s), computed as the table
//      computes it: by class (C1, C2) where every line of the model keeps
//      its class's margin (H2, C4, B2), and else computed from f + k s.
//  M5. A line fits the bytes that the kind copies for it.
// Each kind's comment says where it applies, how a line moves, where it
// stops, why it is exact (facts for M2 to M5, labelled by the kind's
// letter) and which tests check it; the check build names the kind (and
// instance) that made each line, and fails a test where one made none.

// The count of the lines f + s, ..., f + n s of a table of step s
// (1 <= s < 2^31) that a model of left lines may still make with
// f + n s <= last, exactly (requires f <= last):
//  T1. f + k s is exact for 0 <= k <= left (M2, and where choose_whole
//      leaves left unbounded, because every whole value below 2^53 is),
//      so f + n s > last tells exactly whether n > (last - f) / s.
//  T2. room = (last - f) / s is rounded twice, but rounding is monotone and
//      every whole number up to 2^53 is a double: with N = floor((last -
//      f) / s) and last - f < 2^53, last - f lies in [N s, min((N + 1) s,
//      2^53)], so its rounding does too, and room in [N, N + 1]. Where the
//      first test below fails, last - f < left s, below 2^35 for the
//      models of s <= 9 below 10^6 and below 2^53 for the others, whose
//      magnitudes stay below 2^53 and move no further than that, so
//      last - f >= 2^53 does not arise there.
//  T3. So where f + left s <= last, all left lines fit; elsewhere
//      room <= left, and floor(room) is the count, or one more where
//      (last - f) / s lies just below a whole number and room rounds up to
//      it, which T1 finds: one correction suffices. It is needed only
//      where last - f rounds up to (N + 1) s, which it can only for a
//      negative f with last more than halfway from f to 0 (|last| <
//      |f| / 2): elsewhere last - f is exact, by Sterbenz's lemma for
//      |f| / 2 <= |last| <= |f|, and for f >= 0 because f and last share a
//      binade or f is whole; and from any double below (N + 1) s the
//      quotient never rounds up to N + 1, since the doubles below (N + 1) s
//      lie at least 2^floor(log2 s) times as far apart as those below N + 1.
std::int64_t lines_that_fit(std::int64_t left, double f, double last, int s)
{
	if (f + static_cast<double>(left * s) <= last)
		return left;
	const double room = (last - f) / s; // <= left, by T1 and T2
	auto n = static_cast<std::int64_t>(room);
	if (f + static_cast<double>(n * s) > last)
		--n;
	return n;
}

// The last line kept as text, whose digits are counted in place:
// text[1, 1 + len), after a guard byte that is no digit, so that a carry
// or borrow stops at the number's start; f's last digit at f_last and
// J's at c_last, from text + 1, and the line's class r among classes.
struct TextLine {
	const Classes *classes = nullptr;
	int r = 0;
	int len = 0;
	int f_last = 0;
	int c_last = 0;
	char text[33];
};

// The line from start to end (at most 32 bytes) as w's text, of class r
// among classes, f's last digit at f_last and J's nine bytes before its
// end (J, a point, six decimals and a newline).
void keep_text(TextLine &w, const Line &line, const Classes *classes, int r, int f_last)
{
	w.classes = classes;
	w.r = r;
	w.f_last = f_last;
	w.len = static_cast<int>(line.end - line.start);
	w.c_last = w.len - 9;
	w.text[0] = '\t'; // no digit
	std::memcpy(w.text + 1, line.start, 32);
}

// A number's last digits, counted as a value that the lines take from a
// register, while the text keeps the digits above them: the last two, or
// the only one of a number of one digit. A line that overlaps bytes stored
// just before waits for those stores (its load cannot take them from the
// store buffer), so each line is copied from a text that only a carry or a
// borrow out of the low digits writes, and its low digits are written into
// the copy.
//  L1. A value that moves by less than its end a line carries or borrows
//      at most once: f's number by |f_step| <= 9 and J by |move[r]| <= 6
//      (C2), against an end of 10 or 100. A step past 9 keeps it only for
//      numbers of two digits or more (end 100), and below 100. Runs and
//      count_kept_lines keep J's last four digits (end 10^4), which move
//      by at most 5 60 / 9 + 1 < 10^4 a line.
struct LowDigits {
	int low = 0;   // the digits' value
	int end = 100; // 100 or 10: the value where they carry
	// 10 where they hold the number's first digit of two, else 0: below
	// it the number loses a digit, and the byte before the digits is no
	// digit, at which borrow_from stops the lines.
	int least = 0;
	int at = 0; // where they start in the text
};

// The low digits of the number whose last digit is at text[last].
LowDigits low_digits(const char *text, int last)
{
	const int ones = text[last] - '0';
	if (!is_digit(text[last - 1]))
		return {ones, 10, 0, last};
	const bool two = !is_digit(text[last - 2]);
	return {10 * (text[last - 1] - '0') + ones, 100, two ? 10 : 0, last - 1};
}

// k's digits written at q, as text + k.at holds them.
[[gnu::always_inline]] inline void put_low(char *q, const LowDigits &k)
{
	if (k.end == 100)
		std::memcpy(q + k.at, pair(static_cast<std::uint32_t>(k.low)), 2);
	else
		q[k.at] = static_cast<char>('0' + k.low);
}

// The lines of a TextLine, at most n (n <= left), into p while p <= full:
// f's number moves by f_step (0: its text stays), J by move[r] and the
// decimals by class, their low digits in registers (LowDigits) and the
// digits above them in the text, carrying and borrowing there, at most
// once a line (L1); carry_into and borrow_from end the lines where a number
// would gain or lose a digit (M3), and so does a first digit of two that
// would be 0. Each line is the text's copy, the low digits and decimals
// written into it; the text takes them back at the end, where the lines
// did not stop. With one_class,
// the decimals of class odd's lines are those of c computed from the
// value, f + k s for the model line's value f (S6), and J is the class's.
// The loop of count_text_lines, with f's number moving or not (f_moves)
// and the low digits of both two where two, so that no line tests either.
// The text is copied from registers, taken again after each carry or
// borrow, which writes it.
template <bool one_class, bool f_moves, bool two>
[[gnu::always_inline]] inline std::int64_t
text_loop(TextLine &w, LowDigits &f_low, LowDigits &j_low, int f_step, int odd, double f,
	  double step, std::int64_t &left, char *&p, std::int64_t m)
{
	char *const line = w.text + 1;
	const std::ptrdiff_t len = w.len;
	const int decimals = w.c_last + 2;
	const Classes &t = *w.classes;
	// As indices, which a line need not widen.
	const auto advance = static_cast<std::size_t>(t.advance);
	auto r = static_cast<std::size_t>(w.r);
	char *q = p;
	struct {
		u64 word[4];
	} text{};
	std::memcpy(&text, line, 32);
	std::int64_t made = 0;
	for (; made < m; ++made) {
		bool fits = true;
		if constexpr (f_moves) {
			int d = f_low.low + f_step;
			if (d >= f_low.end) [[unlikely]] {
				d -= f_low.end;
				fits = carry_into(line + f_low.at - 1);
				std::memcpy(&text, line, 32);
			} else if (d < f_low.least) [[unlikely]] {
				d += f_low.end;
				fits = borrow_from(line + f_low.at - 1);
				std::memcpy(&text, line, 32);
			}
			f_low.low = d;
		}
		int j = j_low.low + static_cast<int>(t.move[r]);
		if (j >= j_low.end) [[unlikely]] {
			j -= j_low.end;
			fits = fits && carry_into(line + j_low.at - 1);
			std::memcpy(&text, line, 32);
		} else if (j < j_low.least) [[unlikely]] {
			j += j_low.end;
			fits = fits && borrow_from(line + j_low.at - 1);
			std::memcpy(&text, line, 32);
		}
		if (!fits) [[unlikely]] {
			left = 0;
			break;
		}
		j_low.low = j;
		r = next_class(advance, r);
		std::memcpy(q, &text, 32);
		if constexpr (two) {
			if constexpr (f_moves)
				std::memcpy(q + f_low.at,
					    pair(static_cast<std::uint32_t>(f_low.low)), 2);
			std::memcpy(q + j_low.at, pair(static_cast<std::uint32_t>(j)), 2);
		} else {
			if constexpr (f_moves)
				put_low(q, f_low);
			put_low(q, j_low);
		}
		if (one_class && r == static_cast<std::size_t>(odd)) {
			// Below 10^6 in 2^53, (made + 1) s is exact, and so is its sum.
			const double g = f + static_cast<double>(made + 1) * step;
			put6(q + decimals,
			     static_cast<std::uint32_t>(
				     six_decimals(std::fabs((g - 32.0) * 5.0 / 9.0))));
		} else {
			std::memcpy(q + decimals, t.decimals[r], 8);
		}
		q += len;
	}
	w.r = static_cast<int>(r);
	p = q;
	return made;
}

template <bool one_class>
std::int64_t count_text_lines(TextLine &w, int f_step, int odd, double f, double step,
			      std::int64_t &left, char *&p, const char *full, std::int64_t n)
{
	char *const line = w.text + 1;
	LowDigits f_low = low_digits(line, w.f_last);
	LowDigits j_low = low_digits(line, w.c_last);
	// Every line takes len bytes, so those that start at or before full
	// are counted at once.
	const std::int64_t room = lines_room(p, full, w.len);
	const std::int64_t m = std::min(n, room);
	std::int64_t made = 0;
	const bool two = f_low.end == 100 && j_low.end == 100;
	if (f_step == 0) {
		// Steps has no f_step of 0, but without this branch the compiler
		// gives its loops an instruction a line more (`bench/compare A B
		// '-99999 99999' '0.1 199999'`, B without it).
		made = j_low.end == 100 ? text_loop<one_class, false, true>(w, f_low, j_low, 0, odd,
									    f, step, left, p, m)
					: text_loop<one_class, false, false>(
						  w, f_low, j_low, 0, odd, f, step, left, p, m);
	} else {
		made = two ? text_loop<one_class, true, true>(w, f_low, j_low, f_step, odd, f, step,
							      left, p, m)
			   : text_loop<one_class, true, false>(w, f_low, j_low, f_step, odd, f,
							       step, left, p, m);
	}
	if (left != 0) {
		left -= made;
		put_low(line, f_low);
		put_low(line, j_low);
		if (made != 0)
			std::memcpy(line + w.c_last + 2, p - w.len + w.c_last + 2, 6);
	}
	return made;
}

// The parts of a line that Wide and Forms keep apart, each after 16 bytes
// for put8's leading zeros: the f part, %g's g_len bytes and the tab
// (f_len), at f_text + 16 and the c part (c_len) at c_text + 16.
void keep_parts(char *f_text, char *c_text, int &f_len, int &c_len, const Line &line)
{
	f_len = line.g_len + 1;
	c_len = static_cast<int>(line.end - line.start) - f_len;
	f_text[15] = '\t'; // no digit, where a number's digits end
	c_text[15] = '\t';
	std::memcpy(f_text + 16, line.start, 16);
	std::memcpy(c_text + 16, line.start + f_len, 32);
}

// A line's 16 bytes, which a loop keeps in a vector register (GCC's and
// Clang's vector type), so that a line's copy waits on no store, and a
// text that changes between lines changes in a register.
using Bytes16 = u64 __attribute__((vector_size(16)));

// A text's bytes are moved as numbers, the first byte the lowest.
static_assert(std::endian::native == std::endian::little);

Bytes16 bytes16(const char *p)
{
	Bytes16 v;
	std::memcpy(&v, p, 16);
	return v;
}

// The f part of an exponent form, digits d (10^5 <= d < 10^6) at x, after
// a sign where down, and the tab: its first 16 bytes in f_part, and its
// length, returned (at most 13). Made in registers, since a load of bytes
// just stored one by one would wait for them.
[[gnu::always_inline]] inline int put_f_part(Bytes16 &f_part, u64 d, int x, bool down)
{
	const SignificandText t = significand_text(d);
	// head's first three bytes, then tail's four: put_significand's text.
	const u64 digits = (u64{t.head} & 0xffffff) | u64{t.tail} << 24;
	const u64 shown = digits & ((u64{1} << (8 * t.len)) - 1); // len <= 7
	std::uint32_t exponent = 0;
	std::memcpy(&exponent, exponent_text(x).data(), 4);
	u128 text = shown | u128{exponent | u64{'\t'} << 32} << (8 * t.len);
	if (down)
		text = text << 8 | '-';
	std::memcpy(&f_part, &text, 16);
	return t.len + 5 + down;
}

// put_f_part out of count_kept_lines's loop, which takes it only where a
// digit other than the last changes, or the last to or from 0: the f part
// and its length, returned in registers.
struct FPart {
	Bytes16 text;
	int len;
};

[[gnu::noinline]] FPart make_f_part(u64 d, int x, bool down)
{
	FPart part;
	part.len = put_f_part(part.text, d, x, down);
	return part;
}

// The one of the f part f_part of length f_len at its significand's last
// digit, six bytes before its end, negated where down: adding it moves
// that digit up or down by one, where it stays a digit.
Bytes16 last_digit_one(int f_len, bool down)
{
	const u64 one = u64{1} << (8 * ((f_len - 6) & 7));
	return Bytes16{down ? -one : one, 0};
}

// Models end.

// Steps.
//
// Where: a whole f with |f| < 10^6 and s <= 9, but -0, whose next values
// have no sign; a fraction with 1 <= |f| < 999999.5 and s <= 9 that is no
// tie I + 1/2 of I >= 10^5 (Wide), whose classes lack no margin, or lack
// it in one class whose carry is not in doubt (C5, C6).
// How: f's number moves by s in its text, down by s for f < 0, and J and
// the decimals by class (count_text_lines); with one class odd, its lines'
// decimals are computed (steps_one_class).
// Stops: where f's number or J would gain or lose a digit, and by left:
// for a whole f before f or n = 5 (f - 32) reaches 0, at -1 and 31 or
// below, where a sign would go; for a fraction at the top of f's binade
// for f > 0, before |f| falls below 1 for f < 0 (below 10^5 from 10^5 up,
// and below its decade's bottom where its decimals carry), and at I = 29
// below 32 where a class lacks its margin.
// Exact:
//  S1. (M2) Every whole value below 2^53 is exact; for a fraction f > 0,
//      f + k s stays inside f's binade, where it is exact, and for f < 0,
//      |f| falls, and a multiple of f's ulp below |f| is a double. Below
//      32 the binade's top is at most 32, so f - 32 stays negative.
//  S2. (M3) %g's text of a fraction below 10^5 is a sign for f < 0, then
//      I's digits and decimals that depend on fr and their count alone
//      (G3), and from 10^5 up the digits of I rounded by fr (G2), I + 1's
//      for fr > 0.5; the count of decimals changes only where I's digit
//      count does. Where I goes below 10^5, I + 1's digits may give way
//      to decimals with no digit lost, so a negative f's lines stop
//      before.
//  S3. (M3) Where the n decimals carry into I below 10^5 (fr > 1 - 10^-n
//      / 2, never a tie, as 10^-n / 2 is no double), the text is I + 1's
//      digits alone (G4), which move by s too. With fewer decimals, in I's
//      next decade up, fr carries again; moving down, in the decade below,
//      it may not, so a negative f's lines stop at the bottom of I's
//      decade (General's from).
//  S4. (M4) A whole f takes the classes of ninths (H1, H2). A fraction's
//      |f - 32| = A + phi, with phi = fr and A = I - 32 above 32,
//      phi = 1 - fr and A = 31 - I from 1 to 32, and phi = fr and
//      A = I + 32 for f < 0, exact, since fr's bits lie no lower than
//      2^-52; A moves up by s above 32 and down by s below, and every
//      class but odd keeps its margin (C4).
//  S5. (M5) A whole line is at most 31 bytes (H3); a fraction's longer
//      than 32 bytes makes no model.
//  S6. (M4) Class odd's t_odd 10^6 lies within 2^-11 of a half-integer
//      h + 1/2, so t_odd lies at least (1/2 - 2^-11) 10^-6 from every
//      whole number, farther than c from c* (C4): trunc |c| is q + floor
//      t_odd. |c| 10^6 lies within 2^-11 + 2^-11.3 < 1/2 of q 10^6 + h +
//      1/2, so %f rounds it to h or h + 1 (less 10^6 floor t_odd), which
//      carries only where h = 999999 (C6), not here: J is q + carry_odd,
//      the class's. The lines stop at I = 29 below 32, so that
//      |f - 32| >= 1 and |c| is at least the double nearest 5 / 9, above
//      1/2, and below 2^20, as six_decimals needs.
// Tests: Counting.EveryWholeValue, Counting.Fractions,
// Counting.EveryStepAndClass and Counting.TableEnds; steps and
// steps_one_class in the check build.
struct Steps {
	TextLine line;
	int f_step = 0;     // s, or -s for f < 0
	int odd = no_class; // the class whose decimals are computed, else no_class
	double value = 0;   // the model line's f, from which class odd's values are made
	double step = 0;    // s
};

[[gnu::noinline]] std::int64_t count_steps(Steps &w, std::int64_t &left, char *&p, const char *full,
					   std::int64_t n, CheckState &check)
{
	[[maybe_unused]] const char *const from = p;
	const std::int64_t made =
		count_text_lines<false>(w.line, w.f_step, no_class, 0, 0, left, p, full, n);
	if constexpr (checking)
		check_lines(check, from, p, Made::steps);
	return made;
}

// The rarer Steps models with one class's decimals computed, an instance
// of their own, so that the usual one tests no class on each line.
[[gnu::noinline]] std::int64_t count_odd_steps(Steps &w, std::int64_t &left, char *&p,
					       const char *full, std::int64_t n, CheckState &check)
{
	[[maybe_unused]] const char *const from = p;
	const std::int64_t made =
		count_text_lines<true>(w.line, w.f_step, w.odd, w.value, w.step, left, p, full, n);
	if constexpr (checking)
		check_lines(check, from, p, Made::steps_one_class);
	return made;
}

// Steps end.

// Runs.
//
// Where: s <= 9 where runs are long (choose_model): pw = 10^(x-5) >= 30 s
// at x = 7 moving up, where runs follow, and pw >= 1000 s elsewhere, by a
// step of 1 alone for f < 0; a whole f with 10^6 <= |f| < 2^40 whose line
// fits 32 bytes (R4), and a fraction with 10^6 <= |f| < 2^27 whose
// classes all keep their margin; and with 999999.5 <= f < 10^6, where
// Forms makes no model, for every s <= 9.
// How: f's part, its exponent form and the tab, stays over the run of
// values that give its digits d; J and the decimals move by class in c's
// part (runs_loop). Where the run ends at x = 7 counting up, the next
// digits take their run, one in s of its values: plan_runs makes the f
// parts and the ends of the next runs, up to ten at a time, which the
// loop takes in turn.
// Stops: where J would gain or lose a digit; at the end of the run, or of
// the last that later allows, and toward 0 where its exponent form ends
// (R1); for a whole f at 2^28 moving up from below it and at 2^40 moving
// up from 2^28, and where q leaves
// its binade of c from 2^28 up; for a fraction at the top of f's binade
// moving up.
// Exact:
//  R1. (M3) A whole d's values are (d - 1/2) pw to (d + 1/2) pw with
//      pw = 10^(x-5), each end only for an even d, a tie rounded to even
//      (G6); for d = 10^5 the lower end is (10^6 - 1/2) pw / 10, a tie of
//      the odd digits 999999 at x - 1, which carries into it (E2): the
//      whole magnitudes from d pw - pw / 20 (pw / 20 = 0 for pw = 10,
//      where that end is 999999.5). A fraction's are those whose integer
//      parts are d pw - pw / 2 to d pw + pw / 2 - 1 (at x = 6 and d = 10^5
//      from 999999, and at x >= 7 from d pw - pw / 20), and no tie arises
//      (G6).
//  R2. (M3) Runs follow at x = 7 moving up. last_i is the last run's
//      last line (end - s < last_i <= end), so the next line's integer
//      part, last_i + s, lies 1 to s <= 9 past that end; d's next run
//      starts just past it and is at least 99 long (pw - 1 or pw + 1 for a
//      whole f, pw for a fraction): it is in the next d's. At 10^8 x
//      changes, where the runs stop, below 2^28, as R3 needs. A run that
//      no run follows is a model's first, up or down, whose end R1 gives.
//  R3. (M2, M4) A whole f takes the whole classes below 2^28 (H1, H2, for
//      |f| < 2^28) and those of c's binade from 2^28 up, where
//      |5 (f - 32)| < 2^53 is exact, while q stays in it (B1, B2); a
//      fraction, as S1 and S4, with the margin of f's binade (C4).
//  R4. (M5) A negative f's line is g_len + len(J) + 10 bytes, over 32 from
//      |f| >= 1.8 10^10 - 32 (J of eleven digits) unless %g drops a
//      trailing zero, and these take Forms; below 2^40 a positive line,
//      g_len + len(J) + 9 bytes with J of at most twelve digits, fits.
//  R5. (M5) A line is written in four stores, each of which writes over
//      the bytes that the one before it left past its own: the f part's
//      16 bytes at q (f_len <= 13 with a sign), the c part's first 16 at
//      c = q + f_len (J of 6 to 12 digits, |c| < 2^40 5 / 9 + 18 < 10^12,
//      after a sign or none, and the point), J's last four digits 12 bytes
//      before the line's end e = c + c_len, and the decimals, the newline
//      and a zero 7 bytes before it. Its bytes past e, the zero and at most
//      16 - c_len <= 2 of the c part's, fall to the next line's f part, or
//      past the table's end.
// Tests: Counting.WholeExponentForms, Counting.FractionsFromAMillion,
// Counting.RunsMadeAhead, Counting.EveryStepAndClass and
// Counting.TableEnds; runs in the check build.
struct Runs {
	const Classes *classes = nullptr; // J's and the decimals' classes
	int r = 0;                        // the model line's class
	int d = 0;                        // f's digits at x = 7 moving up, else 0: no run follows
	int x = 6;                        // f's exponent, where a run follows
	std::int64_t pw = 10;             // 10^(x-5)
	std::int64_t later = 0;           // the lines that later runs may still count
	bool whole = false;               // whether f is whole
	std::int64_t last_i = 0;          // the integer part of the run's last line (signed)
	int step = 0;                     // s
	int f_len = 0;                    // the f part's bytes: %g's and the tab
	int c_len = 0;                    // the c part's: J, a point, six decimals and the newline
	char f_text[16] = {};             // the model line's f part
	// A tab, where no digit is, for carry_into and borrow_from to stop
	// at, then the c part (32 bytes, as the line holds them).
	char c_text[33] = {};
};

// The model line's parts as w's, of class r among classes (R4: the line
// has at most 32 bytes).
void keep_runs_text(Runs &w, const Line &line, const Classes *classes, int r)
{
	w.classes = classes;
	w.r = r;
	w.f_len = line.g_len + 1;
	w.c_len = static_cast<int>(line.end - line.start) - w.f_len;
	std::memcpy(w.f_text, line.start, 16);
	w.c_text[0] = '\t';
	std::memcpy(w.c_text + 1, line.start + w.f_len, 32);
}

// n / s, rounded down, for 1 <= s <= 9 and 0 <= n < 2^16 / s, without a
// division, which would make plan_runs's runs wait on each other: with
// ceil(2^16 / s) = (2^16 + e) / s, 0 <= e < s, n ceil(2^16 / s) / 2^16 =
// n / s + n e / (s 2^16), and n e / (s 2^16) < n / 2^16 < 1 / s, which
// n / s's fraction, at most (s - 1) / s, cannot carry past a whole. A
// run's n = end - first is below pw + 1 <= 101 (R2, x <= 7).
constexpr std::int64_t over_step(std::int64_t n, int s)
{
	const std::int64_t inverse = ((std::int64_t{1} << 16) + s - 1) / s;
	return n * inverse >> 16;
}

constexpr bool over_step_holds()
{
	for (int s = 1; s <= 9; ++s)
		for (std::int64_t n = 0; n < (std::int64_t{1} << 16) / s; ++n)
			if (over_step(n, s) != n / s)
				return false;
	return true;
}
static_assert(over_step_holds());

// The lines of the run of digits d of a table of step s counting up, which
// follow the run that ended at last_i (R2), and the last line's integer
// part, moved to the run's last (by a step of 1, last_i is not needed and
// stays).
struct RunLines {
	std::int64_t lines = 0;
	std::int64_t last_i = 0;
};

[[gnu::always_inline]] inline RunLines run_lines(std::int64_t d, std::int64_t last_i,
						 std::int64_t pw, std::int64_t half, bool whole,
						 int s)
{
	if (s == 1)
		return {!whole ? pw : pw + ((d & 1) != 0 ? -1 : 1), last_i};
	const std::int64_t first = last_i + s;
	const std::int64_t end = d * pw + half - (!whole ? 1 : d & 1); // R1
	const std::int64_t lines = over_step(end - first, s) + 1;
	return {lines, first + (lines - 1) * s};
}

// A run that runs_loop takes: its f part and where its lines end.
struct Run {
	Bytes16 f_part;
	std::int64_t end = 0; // the count of the lines made, at the run's end
	int f_len = 0;
};

// The runs that plan_runs made and runs_loop has not taken, and what
// plan_runs needs to make the next.
struct RunsAhead {
	// Set up by count_runs:
	std::int64_t cap = 0;       // the lines that the model may make
	const char *full = nullptr; // the buffer's mark
	int c_len = 0;
	// Moved by plan_runs:
	std::int64_t planned = 0; // the lines of the runs made, in all
	char *at = nullptr;       // where the next run made would start
	bool ended = false;       // whether no run follows the last made
	int count = 0;            // runs made
	int taken = 0;            // and taken
	Bytes16 f_part = {};      // the last run's f part made
	Bytes16 f_move = {};      // its last digit's one
	int f_len = 0;
	Run runs[10];
};

// Up to ten runs after the last made, each of the next digits d, one more
// (R2): its lines, no more than cap and the buffer's room allow, where it
// starts (at), and its f part. None where d would be 10^6, at which x goes
// up, where later has run out, or where no run follows; a run that cap or
// the room cuts short is the last. Where d's last digit is 1 to 8, the
// next f part is the last one's with that digit one more; else
// %g's text is made. With one, for a step of 1, whose runs' lines need
// no division.
template <bool one>
[[gnu::noinline]] void plan_runs_by(Runs &w, RunsAhead &a)
{
	// In locals, which the runs' stores cannot alias.
	const std::int64_t pw = w.pw;
	const std::int64_t half = pw / 2;
	const bool whole = w.whole;
	const int s = one ? 1 : w.step;
	const int x = w.x;
	const std::int64_t cap = a.cap;
	const char *const full = a.full;
	const std::ptrdiff_t c_len = a.c_len;
	int d = w.d;
	int last = d % 10;
	std::int64_t later = w.later;
	std::int64_t last_i = w.last_i;
	std::int64_t planned = a.planned;
	char *at = a.at;
	Bytes16 f_part = a.f_part;
	Bytes16 f_move = a.f_move;
	int f_len = a.f_len;
	bool ended = a.ended || d == 0; // d = 0: no run follows
	int count = 0;
	// d's run: its digits' f part, and its lines, at most pw + 1 (R1).
	const auto next = [&]() __attribute__((always_inline))
	{
		const bool quickly = last >= 1 && last <= 8;
		++d;
		last = last == 9 ? 0 : last + 1;
		if (quickly) {
			f_part += f_move;
		} else {
			f_len = put_f_part(f_part, static_cast<u64>(d), x, false);
			f_move = last_digit_one(f_len, false);
		}
		return run_lines(d, last_i, pw, half, whole, s);
	};
	// Where ten runs of at most 32 bytes a line (R4) fit cap, later and
	// the room, no run is tested against them.
	const std::int64_t most = 10 * ((pw + 1) / s + 1);
	if (!ended && planned + most <= cap && later >= most && at <= full &&
	    (full - at) / 32 >= most) {
		for (; count < 10 && d != 999999; ++count) {
			const RunLines run = next();
			later -= run.lines;
			last_i = run.last_i;
			planned += run.lines;
			at += run.lines * (f_len + c_len);
			a.runs[count] = {f_part, planned, f_len};
		}
		ended = d == 999999;
	}
	while (count < 10 && !ended) {
		if (d == 999999 || later == 0) {
			ended = true;
			break;
		}
		const RunLines run = next();
		const std::int64_t lines = std::min(run.lines, later);
		later -= lines;
		last_i = lines == run.lines ? run.last_i : last_i + lines * s;
		const std::ptrdiff_t len = f_len + c_len;
		// Only a run that the room may cut pays for a division.
		std::int64_t made = std::min(lines, cap - planned);
		if (at + (made - 1) * len > full)
			made = lines_room(at, full, len);
		if (made <= 0) {
			ended = true;
			break;
		}
		ended = made < lines;
		planned += made;
		at += made * len;
		a.runs[count++] = {f_part, planned, f_len};
	}
	w.d = d;
	w.later = later;
	w.last_i = last_i;
	a.planned = planned;
	a.at = at;
	a.f_part = f_part;
	a.f_move = f_move;
	a.f_len = f_len;
	a.ended = ended;
	a.count = count;
	a.taken = 0;
}

void plan_runs(Runs &w, RunsAhead &a)
{
	if (w.step == 1)
		plan_runs_by<true>(w, a);
	else
		plan_runs_by<false>(w, a);
}

// The end of the lines runs_loop may make, where made reaches m: the next
// run's, its f part taken, or m, where no run follows.
[[gnu::always_inline]] inline std::int64_t next_run(Runs &w, RunsAhead &a, std::int64_t m,
						    Bytes16 &f_part, std::ptrdiff_t &f_len,
						    std::ptrdiff_t &len)
{
	if (a.taken == a.count) [[unlikely]] {
		plan_runs(w, a);
		if (a.count == 0)
			return m;
	}
	const Run &run = a.runs[a.taken++];
	f_part = run.f_part;
	f_len = run.f_len;
	len = f_len + a.c_len;
	return run.end;
}

// The lines of w's runs into p, the first m those of the model line's run
// (m <= left): J's last four digits move by move[r] in a register (J has
// six digits or more: |c| > (999999.5 - 32) 5 / 9, as |f| >= 999999.5),
// and the digits above them in c's part, carrying or borrowing there, at
// most once a line (L1); carry_into and borrow_from end the lines where J
// would gain or lose a digit (M3). J is tested for a carry alone where
// way is 1 and a borrow alone where it is -1 (Classes::way; the classes
// of Runs's tables take one of the two, 0 being there for a table of
// moves of both signs, which none makes). Each line is written from
// registers (R5), but for the class's decimals.
template <int way>
[[gnu::always_inline]] inline std::int64_t runs_loop(Runs &w, RunsAhead &a, char *&p,
						     std::int64_t m)
{
	char *const c_text = w.c_text + 1;
	const Classes &t = *w.classes;
	const auto advance = static_cast<std::size_t>(t.advance);
	auto r = static_cast<std::size_t>(w.r);
	const std::ptrdiff_t c_len = w.c_len;
	const int j_at = w.c_len - 12; // J's last four digits in the c part
	int j = 0;
	for (int i = 0; i < 4; ++i)
		j = 10 * j + (c_text[j_at + i] - '0');
	Bytes16 f_part = bytes16(w.f_text);
	Bytes16 c_part = bytes16(c_text);
	std::ptrdiff_t f_len = w.f_len;
	std::ptrdiff_t len = f_len + c_len;
	char *q = p;
	std::int64_t made = 0;
	for (; made < m || (m = next_run(w, a, m, f_part, f_len, len)) > made; ++made) {
		j += static_cast<int>(t.move[r]);
		if (way >= 0 && j >= 10000) [[unlikely]] {
			j -= 10000;
			if (!carry_into(c_text + j_at - 1))
				break;
			c_part = bytes16(c_text);
		} else if (way <= 0 && j < 0) [[unlikely]] {
			j += 10000;
			if (!borrow_from(c_text + j_at - 1))
				break;
			c_part = bytes16(c_text);
		}
		r = next_class(advance, r);
		std::memcpy(q, &f_part, 16);
		std::memcpy(q + f_len, &c_part, 16);
		q += len;
		std::memcpy(q - 12, quad(static_cast<std::uint32_t>(j)), 4);
		std::memcpy(q - 7, t.decimals[r], 8);
	}
	p = q;
	return made;
}

// The lines of the run of the model line's digits and of the runs after
// it, at most those that fit below last from f, the value of the model
// line, counted once for all the runs: later, capped at 2^31 - 1, keeps
// f + k s exact for every k up to left + later that lines_that_fit tries
// (T1): a whole f's values stay whole and below 2^44 in magnitude
// (|f| < 2^40, left < 2^40, s <= 9), and a fraction's left and later
// share the bound that left had alone before its first run took its part:
// the top of f's binade for f > 0, and 10^5 toward 0 for f < 0 (S1). A
// cap that cuts the runs short ends the model early, as the end of a
// buffer does. The model ends with the lines: none is made from it again.
[[gnu::noinline]] std::int64_t count_runs(Runs &w, std::int64_t &left, char *&p, const char *full,
					  double f, double last, CheckState &check)
{
	[[maybe_unused]] const char *const from = p;
	RunsAhead a;
	a.cap = lines_that_fit(left + std::min<std::int64_t>(w.later, INT32_MAX), f, last, w.step);
	a.full = full;
	a.c_len = w.c_len;
	const std::int64_t m =
		std::min({left, a.cap, lines_room(p, full, w.f_len + std::ptrdiff_t{w.c_len})});
	a.planned = m;
	a.at = p + m * (w.f_len + w.c_len);
	a.ended = m < left;
	a.f_len = w.f_len;
	a.f_part = bytes16(w.f_text);
	a.f_move = last_digit_one(w.f_len, false);
	const int way = w.classes->way;
	const std::int64_t made = way > 0 ? runs_loop<1>(w, a, p, m)
		: way < 0                 ? runs_loop<-1>(w, a, p, m)
					  : runs_loop<0>(w, a, p, m);
	left = 0;
	if constexpr (checking)
		check_lines(check, from, p, Made::runs);
	return made;
}

// The lines left after whole f with 10^6 <= |f| < 2^40 (i, signed) that
// give the same exponent form v (R1): upward below 2^28 from below it, for
// H2, and below 2^40 from 2^28 up (c's binade is kept by
// choose_whole_form's room, not by this cap), and at 10^6 toward 0, where the exponent form
// ends.
std::int64_t form_left(std::int64_t i, Significand v)
{
	const auto d = static_cast<std::int64_t>(v.d);
	const auto pw = static_cast<std::int64_t>(ten64(v.x - 5));
	const std::int64_t odd = d & 1;
	if (i > 0)
		return std::min<std::int64_t>(d * pw + pw / 2 - odd,
					      (std::int64_t{1} << (i < (1 << 28) ? 28 : 40)) - 1) -
			i;
	const std::int64_t lo = d == 100000 ? d * pw - pw / 20 : d * pw - pw / 2 + odd;
	return -i - std::max<std::int64_t>(lo, 1000000);
}

// Runs end.

// Wide.
//
// Where: below 999999.5, whole values with s >= 10, fractions with
// s >= 10 (as Steps's, but for the margin), ties I + 1/2 of 10^5 <= I <=
// 999998 by any step, and fractions of s <= 9 whose odd class's carry
// into J is in doubt (C6).
// How: f's number and J are values (Digits8), moved by f_step and f_turn
// in turn (the same but for ties) and by move[r], whose digits put8 writes
// but for the last two, and only where they change (keep_tens); the f part
// and the c part are copied as 16 and 32 bytes, and the last two digits
// and the decimals written into the copies. With
// Celsius::one_class, class odd's decimals are computed from the value
// f + k s (S6), and with Celsius::one_in_doubt its J too.
// Stops: where f's number or J would leave its digit count (set_digits),
// and by left, as for Steps; for a whole f below 10^6, so that left s
// stays small for lines_that_fit (set_digits would stop the lines there
// anyway); for a tie at f's binade top, where the shown number would
// reach 10^6, and for f < 0 at I = 10^5.
// Exact:
//  W1. (M2 to M4) As S1 to S4, and S6 for Celsius::one_class.
//  W2. (M3) A tie I + 1/2 with 10^5 <= I <= 999998 shows I + (I & 1)
//      (G2): its number moves by f_step and then f_turn in turn, both s
//      for an even s and alternately s + 1 and s - 1 for an odd one
//      (negated for f < 0). 1/2's classes keep their margin (C5).
//  W3. (M4) Where the odd class's carry is in doubt, its lines show
//      trunc |c| = q (t_odd < 1) plus the carry, q or q + 1, at most one
//      from the class's J: its digits are written (keep_tens and
//      put_last_two) where it keeps J's block and digit count (J has at
//      most six digits, as |c| < (10^6 + 32) 5 / 9 < 10^6; else the lines
//      stop), and the next line's move writes J's again. Where the model
//      line is itself of class odd, its J is the class's only where its
//      decimals are the class's (999999 for a J of q, 000000 for q + 1);
//      else no model is made from it, and the next line, made afresh, may
//      make one.
//  W4. (M5) The f part is at most 9 bytes with its tab (a sign and six
//      digits, or a sign, six significant digits and a point, as in
//      -12345.6), the c part at most 15 (a sign, J of at most six digits, a
//      point, six decimals and the newline), which are copied as 16 and 32
//      bytes.
// Tests: Counting.WideSteps, Counting.EveryStepAndClass and
// Counting.TableEnds; wide, wide_one_class and wide_in_doubt in
// the check build.
// How a Wide model makes c's text: from the classes, from them but for one
// class's decimals, or for one class's decimals and J.
enum class Celsius { classes, one_class, one_in_doubt };

struct Wide {
	const Classes *classes = nullptr;
	int r = 0;
	int odd = no_class;      // the class whose decimals are computed, else no_class
	bool doubt = false;      // whether that class's J is computed too
	double value = 0;        // the model line's f
	double step = 0;         // s
	std::int64_t f_step = 0; // s, or -s for f < 0; for a tie, as W2
	std::int64_t f_turn = 0; // the f_step of the line after the next
	int f_len = 0;
	int c_len = 0;
	Digits8 f_digits; // f's number
	Digits8 j_digits; // J
	char f_text[48];
	char c_text[64];
};

template <Celsius celsius, bool tens>
std::int64_t count_wide_lines(Wide &w, std::int64_t &left, char *&p, const char *full,
			      std::int64_t n, CheckState &check)
{
	[[maybe_unused]] const char *const from = p;
	constexpr bool one = celsius != Celsius::classes;
	char *const f_text = w.f_text + 16;
	char *const c_text = w.c_text + 16;
	const int decimals = w.j_digits.last + 2;
	const Classes &t = *w.classes;
	// As indices, which a line need not widen.
	const auto advance = static_cast<std::size_t>(t.advance);
	Digits8 f_digits = w.f_digits;
	Digits8 j_digits = w.j_digits;
	std::int64_t f_step = w.f_step;
	std::int64_t f_turn = w.f_turn;
	const int f_len = w.f_len;
	const int c_len = w.c_len;
	auto r = static_cast<std::size_t>(w.r);
	const int odd = w.odd;
	const double f = w.value;
	const double step = w.step;
	char *q = p;
	// Every line takes the same bytes, so those that start at or before
	// full are counted at once.
	const std::int64_t m = std::min(n, lines_room(q, full, f_len + c_len));
	std::int64_t made = 0;
	for (; made < m; ++made) {
		if (!move_digits<tens>(f_digits, f_text, f_step) ||
		    !move_digits<tens>(j_digits, c_text, t.move[r])) {
			left = 0;
			break;
		}
		if constexpr (!one) // ties keep their margins (C5)
			std::swap(f_step, f_turn);
		r = next_class(advance, r);
		u64 j = j_digits.v;
		u64 v = 0;
		if (one && r == static_cast<std::size_t>(odd)) {
			const double g = f + static_cast<double>(made + 1) * step;
			const double a = std::fabs((g - 32.0) * 5.0 / 9.0);
			v = six_decimals(a);
			if constexpr (celsius == Celsius::one_in_doubt) {
				j = static_cast<u64>(a) + (v == 1000000);
				if (j - j_digits.from >= j_digits.span) {
					left = 0;
					break;
				}
				write_digits<tens>(j_digits, c_text, j);
				v %= 1000000;
			}
		}
		// Where the digits are written on every line, the decimals are
		// written beside them, in the text.
		if constexpr (!tens) {
			if (one && r == static_cast<std::size_t>(odd))
				put6(c_text + decimals, static_cast<std::uint32_t>(v));
			else
				std::memcpy(c_text + decimals, t.decimals[r], 6);
		}
		std::memcpy(q, f_text, 16);
		if constexpr (tens)
			put_last_two(q, f_digits, f_digits.v);
		q += f_len;
		std::memcpy(q, c_text, 32);
		if constexpr (tens)
			put_last_two(q, j_digits, j);
		if constexpr (tens) {
			if (one && r == static_cast<std::size_t>(odd))
				put6(q + decimals, static_cast<std::uint32_t>(v));
			else
				std::memcpy(q + decimals, t.decimals[r], 8);
		}
		q += c_len;
	}
	if (left != 0)
		left -= made;
	w.f_digits = f_digits;
	w.j_digits = j_digits;
	w.f_step = f_step;
	w.f_turn = f_turn;
	w.r = static_cast<int>(r);
	p = q;
	if constexpr (checking)
		check_lines(check, from, p,
			    by_tens(celsius == Celsius::one_class ? Made::wide_one_class
					    : one                 ? Made::wide_in_doubt
								  : Made::wide,
				    tens));
	return made;
}

// The rarer Wide models with one class's decimals computed, out of the
// usual one's way. Celsius::one_in_doubt is an instance apart, since one
// instance that tests doubt on each line costs more on both kinds of
// table (`bench/compare A B '100.1999991 200100.1999991' '5000.0999999
// 999000 13'`, B with one instance).
template <bool tens>
std::int64_t count_odd_wide_by(Wide &w, std::int64_t &left, char *&p, const char *full,
			       std::int64_t n, CheckState &check)
{
	return w.doubt ? count_wide_lines<Celsius::one_in_doubt, tens>(w, left, p, full, n, check)
		       : count_wide_lines<Celsius::one_class, tens>(w, left, p, full, n, check);
}

// Whether f's number moves by 20 or less a line, so that it stays in
// its hundred for five lines or more, and J (moving by about 5 s / 9)
// too: then each is kept by its tens (write_digits), which costs fewer
// instructions than writing the eight digits on every line only there
// (`bench/compare A B --from 0 --steps 10-100:15`, A main before the
// tens, B with them).
bool wide_tens(const Wide &w)
{
	return std::max(std::abs(w.f_step), std::abs(w.f_turn)) <= 20;
}

[[gnu::noinline]] std::int64_t count_odd_wide(Wide &w, std::int64_t &left, char *&p,
					      const char *full, std::int64_t n, CheckState &check)
{
	return wide_tens(w) ? count_odd_wide_by<true>(w, left, p, full, n, check)
			    : count_odd_wide_by<false>(w, left, p, full, n, check);
}

std::int64_t count_wide(Wide &w, std::int64_t &left, char *&p, const char *full, std::int64_t n,
			CheckState &check)
{
	if (w.odd != no_class)
		return count_odd_wide(w, left, p, full, n, check);
	return wide_tens(w) ? count_wide_lines<Celsius::classes, true>(w, left, p, full, n, check)
			    : count_wide_lines<Celsius::classes, false>(w, left, p, full, n, check);
}

// Wide end.

// Forms.
//
// Where: from 10^6 up in magnitude, f's exponent form made on each line
// where its runs are short or no Runs takes them: whole values with
// 10^6 <= |f| < 2^53 for s >= 10, for short runs (below pw = 30 s from
// 10^7 to 10^8 counting up, below 1000 s elsewhere, and for s >= 2 where
// f < 0: choose_model), for lines longer than 32 bytes (R4), and from
// 2^40 for any s; fractions with 10^6 <= |f| < 2^27 likewise, and, with c
// computed on each line (computed), those where a class lacks its
// margin; and computed too, whole values from 2^50 and fractions from
// 2^27.
// How: with pw = 10^(x-5), |f| = d0 pw + rem + fr moves up or down by
// s = sq pw + sr, and f's exponent form is d0 rounded by rem and fr (X1,
// X2), written afresh on each line; where steady, rem stays and d0 alone
// moves; with keep, the text stays until the integer part passes
// exponent_bound (X4). J and the decimals move by class (Wide's way), or,
// where computed, c is computed from the value f + k s, as the table's
// own sum makes it, and its %f text from it.
// Stops: at set_up_form's end of the form's exponent (X3); for a
// whole f at 2^28 moving up from below it and at 2^50 from above, and
// where q leaves its binade of c; where J would leave its digit count;
// for a fraction at the top of f's binade moving up.
// Exact:
//  X1. (M3) ip = d0 pw + rem and s = sq pw + sr (sq pw < 2^31): a step adds
//      or takes sq and sr, carrying or borrowing one pw.
//  X2. (M3) The digits are d0 rounded by (rem + fr) / pw half to even: up
//      for 2 rem > pw, and for 2 rem = pw where fr > 0 or d0 is odd (with
//      0 < fr < 1, rem + fr = pw / 2 never holds, since rem and pw / 2 are
//      whole and fr is not).
//  X3. (M3) They stay in [10^5, 10^6) at x while 10^x <= ip < 999999.5 pw,
//      the first tie that carries to 10^6, which raises x (999999 is odd).
//      A magnitude that carried, low = 999999.5 10^(x-6) <= ip + fr < 10^x,
//      shows 10^5 at x, as %g prints it (E2): d0 = 99999 with
//      rem >= 0.95 pw, which rounds d0 up to 10^5 by X2 (2 rem >= 1.9 pw
//      > pw; at low itself %g's tie at x - 1 rounds up, as 999999 is odd);
//      moving up, d0 reaches 10^5 at 10^x and X2 goes on, and moving down
//      the lines stop while ip >= low, whole where x >= 7. At x = 6
//      (low = 999999.5), no model is made below 10^6.
//  X4. (M3) For s < pw (sq = 0, as keep needs), d moves by at most one a
//      line: s <= pw - 1, and a run that could lie wholly between two
//      lines in a row is at least pw - 1 long (pw - 1 for a whole f's odd
//      d, pw + 1 for an even one, pw for a fraction). The one shorter run,
//      d = 10^5's at x >= 7, from low to (10^5 + 1/2) pw, about 0.55 pw + 1
//      long, is the exponent's first, which no two lines straddle: moving
//      up the model line lies in it or above it, and moving down the lines
//      stop at low (X3). The text kept, first the model line's own, stays
//      while d does: by X2, moving up while ip < d pw + pw / 2, and for a
//      whole f to that tie where d is even; moving down while
//      ip >= d pw - pw / 2, for a whole f from one past it where d is odd
//      (exponent_bound).
//  X5. (M2, M4) A whole f below 2^50 takes the classes as Runs (R3), its
//      |5 (f - 32)| < 2^53 exact, and a fraction below 2^27 those of its
//      phi (S1, S4), with the margin of f's binade, that of the largest
//      |f| of its lines moving up or down (C4). Where computed, the value
//      f + k s is the table's own sum, exact below 2^53 for whole values,
//      and for fractions inside f's binade moving up (the lines stop at
//      its top) and toward 0 moving down; X3 stops the lines where x would
//      change, so |f| stays at least 10^6 and 2^19 < |c| < 2^53.
//  X6. (M5) The f part is at most 13 bytes with its tab and the c part at
//      most 25 (J below (2^53 + 32) 5 / 9 has at most 16 digits), which
//      are copied as 16 and 32 bytes.
//  X7. (M3, M5) count_kept_lines: J has six digits or more (X3) and at
//      most fifteen where c is not computed (|c| < 2^50 5 / 9 + 18 <
//      10^15), so the c part's bytes before J's last four digits, a sign
//      and at most eleven digits, lie in its first 16. A line is written
//      in four stores, each over the bytes that the one before it left
//      past its own: the f part's 16 bytes at q, the c part's first 16 at
//      c = q + f_len, J's last four digits and the point from 12 bytes
//      before the line's end e = c + c_len (8 bytes), the decimals, the
//      newline and a zero from 7 bytes before it; the bytes past e, the
//      zero and at most 16 - c_len <= 2 of the c part's, fall to the next
//      line's f part or past the table's end. |c| moves as |f| does, c
//      having f's sign from 10^6 up: J's last four digits, moving by at
//      most 5 60 / 9 + 1 < 10^4 a line, carry moving up and borrow moving
//      down, at most once a line (L1). The f part of digits d is, for d's
//      last digit from 1 to 9, that of d's ten + 1 with its last digit
//      moved by the digit less one, and for 0 %g's own text.
// Tests: Counting.WideSteps, Counting.CarriedExponentForms,
// Counting.WholeExponentForms, Counting.FractionsFromAMillion and
// Counting.TableEnds; forms, forms_steady, forms_kept_up and _down, and
// forms_computed to forms_computed_kept_down, each with _tens, and
// forms_kept_up_short and _down_short in the check build.
struct Forms {
	const Classes *classes = nullptr;
	int r = 0;
	bool computed = false; // whether c is computed on each line
	bool keep = false;     // whether f's text is kept while its digits stay (X4)
	bool up = false;       // whether |f| moves up
	bool whole = false;    // whether f is whole (fr = 0; else 0 < fr < 1)
	int x = 0;
	u64 pw = 0; // 10^(x-5)
	u64 d0 = 0; // |f| = d0 pw + rem + fr
	u64 rem = 0;
	u64 sq = 0; // s = sq pw + sr
	u64 sr = 0;
	double value = 0; // the model line's f, moved with each line where computed
	double step = 0;  // s
	int f_len = 0;    // with keep, that of the exponent form kept
	int c_len = 0;
	Digits8 j_digits;
	char f_text[48];
	char c_text[64];
};

// The digits d0 of an exponent form of pw = 10^(x-5) rounded by rem,
// the rest of the integer part, and a fraction (none where whole): X2.
u64 rounded(u64 d0, u64 rem, u64 pw, bool whole)
{
	return d0 + rounds_up(2 * rem, pw, [=] { return !whole || (d0 & 1) != 0; });
}

// Where the digits d shown of an exponent form of pw = 10^(x-5) give way
// to the next, for an integer part moving up (the first at or past it) or
// down (the first below it), with f whole or not (X4).
u64 exponent_bound(u64 d, u64 pw, bool up, bool whole)
{
	const bool odd = (d & 1) != 0;
	return up ? d * pw + pw / 2 + (whole && !odd) : d * pw - pw / 2 + (whole && odd);
}

// The end of Forms's lines, at most n, that start at or before full after
// made of them, the next at q: those that surely do, at most 38 bytes each
// (X6), so that a loop counts them in runs, each from the end of the last.
std::int64_t form_lines_room(std::int64_t n, std::int64_t made, const char *q, const char *full)
{
	return std::min(n, made + lines_room(q, full, 38));
}

template <bool computed, bool keep, bool steady, int direction, bool tens>
std::int64_t count_form_lines(Forms &w, std::int64_t &left, char *&p, const char *full,
			      std::int64_t n, CheckState &check)
{
	[[maybe_unused]] const char *const from = p;
	char *const c_text = w.c_text + 16;
	const int decimals = w.j_digits.last + 2;
	const Classes &t = *w.classes;
	// As indices, which a line need not widen.
	const auto advance = static_cast<std::size_t>(t.advance);
	Digits8 j_digits = w.j_digits;
	const int c_len = w.c_len;
	const bool up = direction == 0 ? w.up : direction > 0;
	const bool odd_ties = w.whole; // else no tie arises
	const u64 pw = w.pw;
	const u64 sq = w.sq;
	const u64 sr = w.sr;
	u64 d0 = w.d0;
	u64 rem = w.rem;
	// Where steady, how rem rounds d0 on every line; with keep, f's
	// integer part at, the digits shown (first the model line's) and
	// where they change (X4).
	const u64 rounds = rounded(d0, rem, pw, odd_ties) - d0;
	// Where keep, at moves by s = sq pw + sr, and where steady, d0 by sq,
	// up or down (as u64, modulo 2^64).
	const u64 by_up = keep ? sq * pw + sr : sq;
	const u64 by = up ? by_up : -by_up;
	u64 at = d0 * pw + rem;
	u64 shown = d0 + rounds;
	u64 bound = exponent_bound(shown, pw, up, odd_ties);
	// With keep, the digits shown, which each line writes from registers.
	SignificandText shown_text = significand_text(shown);
	const std::array<char, 4> xx = exponent_text(w.x);
	const std::array<char, 8> exponent_tab = {xx[0], xx[1], xx[2], xx[3], '\t'};
	auto r = static_cast<std::size_t>(w.r);
	double f = w.value;
	const double step = w.step;
	char *q = p;
	std::int64_t made = 0;
	for (std::int64_t m = form_lines_room(n, made, q, full); made < m;
	     m = form_lines_room(n, made, q, full)) {
		for (; made < m; ++made) {
			std::uint32_t v = 0; // the decimals, where computed
			if constexpr (computed) {
				f += step;
				const double a = std::fabs((f - 32.0) * 5.0 / 9.0);
				const auto whole = static_cast<std::int64_t>(a);
				const double fraction = a - static_cast<double>(whole);
				// 2^19 < a < 2^53 (X5): a's binary places lie no lower than
				// 2^-33, so its fraction times 10^6 is exact (below 2^53
				// with at most 53 significant bits), and adding 2^52 rounds
				// it to a whole number, half to even, which taking 2^52 off
				// leaves exact.
				v = static_cast<std::uint32_t>(fraction * 1e6 + 0x1p52 - 0x1p52);
				const bool carry = v == 1000000;
				// J has six digits or more (X3).
				const u64 j = static_cast<u64>(whole) + carry;
				if (!(tens ? set_in_hundreds(j_digits, c_text, j)
					   : set_digits<false>(j_digits, c_text, j))) {
					left = 0;
					n = made;
					break;
				}
				v = carry ? 0 : v;
				if constexpr (!tens)
					put6(c_text + decimals, v);
			} else {
				// J has six digits or more (X3).
				if (!(tens ? move_in_hundreds(j_digits, c_text, t.move[r])
					   : move_digits<false>(j_digits, c_text, t.move[r]))) {
					left = 0;
					n = made;
					break;
				}
				r = next_class(advance, r);
			}
			if constexpr (keep) {
				at += by;
				if (up ? at >= bound : at < bound) {
					shown = up ? shown + 1 : shown - 1;
					bound = exponent_bound(shown, pw, up, odd_ties);
					shown_text = significand_text(shown);
				}
				*q = '-';
				q = put_significand(q + !up, shown_text);
				std::memcpy(q, exponent_tab.data(), 8); // the c part's copy follows
				q += 5;
			} else {
				if constexpr (steady) {
					d0 += by;
				} else if (up) {
					rem += sr;
					const bool carry = rem >= pw;
					rem -= carry ? pw : 0;
					d0 += sq + carry;
				} else {
					const bool borrow = rem < sr;
					rem += borrow ? pw : 0;
					rem -= sr;
					d0 -= sq + borrow;
				}
				const u64 d = steady ? d0 + rounds : rounded(d0, rem, pw, odd_ties);
				*q = '-';
				q = put_significand(q + !up, d);
				std::memcpy(q, exponent_tab.data(), 8); // the c part's copy follows
				q += 5;
			}
			std::memcpy(q, c_text, 32);
			// J has six digits or more: |c| > (999999.5 - 32) 5 / 9, as
			// |f| >= 999999.5 (X3). The places are counted from the c
			// part's end, which J's last digit, a point, six decimals and
			// the newline close, so that the loop keeps fewer values in
			// its registers (`bench/compare A B '10000000 12600000 13'`:
			// 0.96 of the instructions a line).
			q += c_len;
			if constexpr (tens)
				put_two_before(q, j_digits, j_digits.v);
			if constexpr (computed && tens)
				put6(q - 7, v);
			else if constexpr (!computed)
				std::memcpy(q - 7, t.decimals[r], 8);
		}
	}
	if (left != 0)
		left -= made;
	w.j_digits = j_digits;
	if constexpr (keep) {
		d0 = at / pw;
		rem = at % pw;
	}
	w.d0 = d0;
	w.rem = rem;
	if constexpr (keep)
		w.f_len = !up + shown_text.len + 5;
	w.r = static_cast<int>(r);
	p = q;
	if constexpr (checking)
		check_lines(check, from, p,
			    by_tens(!computed ? (keep ? (direction > 0 ? Made::forms_kept_up
								       : Made::forms_kept_down)
							 : steady ? Made::forms_steady
								  : Made::forms)
					    : keep
					    ? (direction > 0 ? Made::forms_computed_kept_up
							     : Made::forms_computed_kept_down)
					    : steady ? Made::forms_computed_steady
						     : Made::forms_computed,
				    tens));
	return made;
}

// The f parts of the digits ten to ten + 9 (10^5 <= ten, ten + 9 < 10^6)
// at x, after a sign where down, by their last digit: those of 1 to 9 the
// same but for it.
struct FParts {
	Bytes16 text[10];
	int len[10];
};

void put_f_parts(FParts &parts, u64 ten, int x, bool down)
{
	parts.len[0] = put_f_part(parts.text[0], ten, x, down);
	parts.len[1] = put_f_part(parts.text[1], ten + 1, x, down);
	const Bytes16 one = last_digit_one(parts.len[1], false);
	for (std::size_t k = 2; k < 10; ++k) {
		parts.text[k] = parts.text[k - 1] + one;
		parts.len[k] = parts.len[1];
	}
}

// parts moved to the next ten, one more or one less: where its tens digit
// is no 0, and was none moving down, only that digit changes in the f
// part of 1, one byte before its last, which the f part of 0 drops.
[[gnu::noinline]] void next_f_parts(FParts &parts, u64 ten, int x, bool down)
{
	if (ten % 100 == 0 || (down && ten % 100 == 90)) {
		put_f_parts(parts, ten, x, down);
		return;
	}
	const int at = parts.len[1] - 6; // the last digit
	u128 one_text = 0;
	std::memcpy(&one_text, &parts.text[1], 16);
	const u128 tens_one = u128{1} << (8 * (at - 1));
	one_text = down ? one_text - tens_one : one_text + tens_one;
	const u128 below = (u128{1} << (8 * at)) - 1;
	const u128 zero_text = (one_text & below) | ((one_text >> 8) & ~below);
	std::memcpy(&parts.text[0], &zero_text, 16);
	parts.len[0] = parts.len[1] - 1;
	std::memcpy(&parts.text[1], &one_text, 16);
	const Bytes16 one = last_digit_one(parts.len[1], false);
	for (std::size_t k = 2; k < 10; ++k)
		parts.text[k] = parts.text[k - 1] + one;
}

// The kept forms by steps of 60 or less whose classes are counted (keep,
// tens, not computed), each line written from registers (X7): the f part,
// the c part's first 16 bytes, and J's last four digits, a value that
// moves by class. These carry into or borrow from the digits above them in
// the c part's text, which is then loaded again; carry_into and
// borrow_from stop the lines where J would gain or lose a digit. The f
// part changes where the integer part passes exponent_bound (X4): where
// often, taken on every line from the f parts of its ten, by its last
// digit k, with no branch but at a new ten; else in a branch, in its last
// digit where that stays in 1 to 9, and else made afresh.
template <int direction, bool often>
std::int64_t count_kept_lines(Forms &w, std::int64_t &left, char *&p, const char *full,
			      std::int64_t n, CheckState &check)
{
	[[maybe_unused]] const char *const from = p;
	constexpr bool up = direction > 0;
	char *const c_text = w.c_text + 16;
	const Classes &t = *w.classes;
	const auto advance = static_cast<std::size_t>(t.advance);
	auto r = static_cast<std::size_t>(w.r);
	const std::ptrdiff_t c_len = w.c_len;
	const int j_at = w.c_len - 12; // J's last four digits in the c part
	auto j = static_cast<int>(w.j_digits.v % 10000);
	const bool odd_ties = w.whole;
	const u64 pw = w.pw;
	const u64 by = up ? w.sr : -w.sr; // s = sr (X4), as u64
	u64 at = w.d0 * pw + w.rem;
	const u64 shown = rounded(w.d0, w.rem, pw, odd_ties);
	u64 bound = exponent_bound(shown, pw, up, odd_ties);
	// The next bound's distance, and twice pw's, from which each one is
	// the last's taken: pw - 1 and pw + 1 in turn for a whole f, pw for a
	// fraction, negated moving down.
	u64 delta = exponent_bound(up ? shown + 1 : shown - 1, pw, up, odd_ties) - bound;
	const u64 twice = up ? 2 * pw : 0 - 2 * pw;
	// shown's ten and its last digit k, and its f part; where often, the
	// f parts of its ten, by k.
	u64 ten = shown - shown % 10;
	auto k = static_cast<int>(shown % 10);
	Bytes16 f_part = bytes16(w.f_text + 16); // the model line's
	std::ptrdiff_t f_len = w.f_len;
	Bytes16 one = last_digit_one(w.f_len, !up);
	[[maybe_unused]] FParts parts;
	if constexpr (often)
		put_f_parts(parts, ten, w.x, !up);
	Bytes16 c_part = bytes16(c_text);
	char *q = p;
	std::int64_t made = 0;
	for (std::int64_t m = form_lines_room(n, made, q, full); made < m;
	     m = form_lines_room(n, made, q, full)) {
		for (; made < m; ++made) {
			// |c| moves as |f| does, from 10^6 up (X3).
			j += static_cast<int>(t.move[r]);
			if (up ? j >= 10000 : j < 0) [[unlikely]] {
				j += up ? -10000 : 10000;
				if (!(up ? carry_into(c_text + j_at - 1)
					 : borrow_from(c_text + j_at - 1))) {
					left = 0;
					n = made;
					break;
				}
				c_part = bytes16(c_text);
			}
			r = next_class(advance, r);
			at += by;
			if constexpr (often) {
				// No branch but for a new ten, on lines whose digits
				// change on most of them.
				const bool change = up ? at >= bound : at < bound;
				bound += change ? delta : 0;
				delta = change ? twice - delta : delta;
				k += up ? change : -static_cast<int>(change);
				if (up ? k == 10 : k < 0) [[unlikely]] {
					k = up ? 0 : 9;
					ten = up ? ten + 10 : ten - 10;
					next_f_parts(parts, ten, w.x, !up);
				}
				f_part = parts.text[static_cast<std::size_t>(k)];
				f_len = parts.len[static_cast<std::size_t>(k)];
			} else if (up ? at >= bound : at < bound) [[unlikely]] {
				bound += delta;
				delta = twice - delta;
				k += up ? 1 : -1;
				if (k >= 1 && k <= 9 && (up ? k != 1 : k != 9)) {
					f_part += one;
				} else {
					if (up ? k == 10 : k < 0) {
						k = up ? 0 : 9;
						ten = up ? ten + 10 : ten - 10;
					}
					const FPart part =
						make_f_part(ten + static_cast<u64>(k), w.x, !up);
					f_part = part.text;
					f_len = part.len;
					one = last_digit_one(part.len, !up);
				}
			}
			std::memcpy(q, &f_part, 16);
			std::memcpy(q + f_len, &c_part, 16);
			q += f_len + c_len;
			// J's last four digits and the point, then the decimals over
			// the three bytes after it.
			std::uint32_t four = 0;
			std::memcpy(&four, quad(static_cast<std::uint32_t>(j)), 4);
			const u64 point = four | u64{'.'} << 32;
			std::memcpy(q - 12, &point, 8);
			std::memcpy(q - 7, t.decimals[r], 8);
		}
	}
	if (left != 0)
		left -= made;
	p = q;
	if constexpr (checking)
		check_lines(check, from, p,
			    often ? (up ? Made::forms_kept_up_short : Made::forms_kept_down_short)
				  : (up ? Made::forms_kept_up_tens : Made::forms_kept_down_tens));
	return made;
}

// The instances: each template parameter pays on tables of its own kind,
// by `bench/compare A B` with B the build without it: steady over the
// rem-tracking loop on '0.5 20000000000000 100000000' and '100000000
// 120000000 1000', and a kept form's direction as a constant on
// '10000000 10200000 10' and '3000000.3 3200000' (measured before
// count_kept_lines took the kept forms by steps of 60 or less). A
// constant direction for every instance costs more on all of them.
template <bool tens>
[[gnu::always_inline]] inline std::int64_t count_forms_by(Forms &w, std::int64_t &left, char *&p,
							  const char *full, std::int64_t n,
							  CheckState &check)
{
	// rem stays, and rounds d0 the same way on every line.
	const bool steady = w.sr == 0 && (!w.whole || 2 * w.rem != w.pw);
	if (w.keep && w.computed)
		return w.up
			? count_form_lines<true, true, false, 1, tens>(w, left, p, full, n, check)
			: count_form_lines<true, true, false, -1, tens>(w, left, p, full, n, check);
	if constexpr (tens) {
		// Runs of fewer than 2.5 lines take each line's f part from its
		// ten's: 0.86 to 0.92 of the CPU time by 5 to 9 from 10^6 and by
		// 50 from 10^7, 1.02 by 3 from 10^6 and 40 from 10^7 (`bench/cpu
		// A B '1000000 9999999 9'`, B with the other way).
		if (w.keep && 5 * w.sr > 2 * w.pw)
			return w.up ? count_kept_lines<1, true>(w, left, p, full, n, check)
				    : count_kept_lines<-1, true>(w, left, p, full, n, check);
		if (w.keep)
			return w.up ? count_kept_lines<1, false>(w, left, p, full, n, check)
				    : count_kept_lines<-1, false>(w, left, p, full, n, check);
	} else if (w.keep) {
		return w.up
			? count_form_lines<false, true, false, 1, tens>(w, left, p, full, n, check)
			: count_form_lines<false, true, false, -1, tens>(w, left, p, full, n,
									 check);
	}
	if (w.computed)
		return steady
			? count_form_lines<true, false, true, 0, tens>(w, left, p, full, n, check)
			: count_form_lines<true, false, false, 0, tens>(w, left, p, full, n, check);
	return steady ? count_form_lines<false, false, true, 0, tens>(w, left, p, full, n, check)
		      : count_form_lines<false, false, false, 0, tens>(w, left, p, full, n, check);
}

// For a step s = sq pw + sr of 60 or less, and of 40 or less where J is
// computed, J is kept by its tens (write_digits): it moves by about 5 s /
// 9 a line, and leaves its hundred on many of them, but a line copies
// digits just written into its text less often than when the eight are
// written on every line. Against the eight digits, CPU time to /dev/null
// (pinned, the least of 15 alternating rounds, tables of 10^5 to 4 10^6
// lines): 0.52 to 0.91 for whole values by steps of 16 to 60 from 10^6,
// 10^7 and 10^8 (by 80 from 10^6, 0.96 for 1.10 times the instructions),
// and 0.91 to 0.96 for fractions by 16 to 40 from 3000000.3 and 10^7 +
// 0.3 (by 60, 1.02); the instructions a line rise by at most 6% there
// (`bench/compare A B --from 1000000 --steps 20-80:20`, A with one way, B
// with the other). Measured before count_kept_lines took the
// kept forms of these steps, whose J keeps its last four digits.
bool form_tens(const Forms &w)
{
	return w.sq * w.pw + w.sr <= (w.computed ? 40U : 60U);
}

// count_forms_by<true> out of line: inlined into main, count_kept_lines's
// instances crowd out the computed forms' loop, which then takes 1.047
// times the instructions a line that it took before count_kept_lines was
// written, and 1.010 with them out of line (`bench/compare A B '0.39601
// 150232652432982.4 751167018'`).
[[gnu::noinline]] std::int64_t count_tens_forms(Forms &w, std::int64_t &left, char *&p,
						const char *full, std::int64_t n, CheckState &check)
{
	return count_forms_by<true>(w, left, p, full, n, check);
}

std::int64_t count_forms(Forms &w, std::int64_t &left, char *&p, const char *full, std::int64_t n,
			 CheckState &check)
{
	return form_tens(w) ? count_tens_forms(w, left, p, full, n, check)
			    : count_forms_by<false>(w, left, p, full, n, check);
}

// For a Forms model, the exponent form of x of a magnitude ip + fr moving
// up, to at most top, or down, as count_form_lines makes it; returns the
// distance it may move (X3), the lines left being that over s, and 0
// where no model is made.
std::int64_t set_up_form(Forms &w, std::int64_t ip, int s, bool up, bool whole, int x,
			 std::int64_t top)
{
	const auto pw = static_cast<std::int64_t>(ten64(x - 5));
	// The lowest magnitude shown at x (X3).
	const std::int64_t from = x == 6 ? 1000000 : 99999 * pw + 19 * pw / 20;
	if (ip < from)
		return 0;
	w.up = up;
	w.whole = whole;
	w.x = x;
	w.pw = static_cast<u64>(pw);
	w.d0 = static_cast<u64>(ip / pw);
	w.rem = static_cast<u64>(ip % pw);
	w.sq = static_cast<u64>(s) / w.pw;
	w.sr = static_cast<u64>(s) % w.pw;
	// Where d changes on at most 15 lines in 16, its text is kept while it
	// stays (X4): against a text made on each line, keeping it pays for
	// s below about 0.935 pw for whole values and 0.99 pw where c is
	// computed (`bench/compare A B --from 10000000 --steps 90-99`, and
	// from 10000000.3, A keeping it for every s < pw). Both keep it for
	// s <= 15/16 pw = 0.9375 pw, a bound that needs no division.
	w.keep = w.sq == 0 && 16 * w.sr <= 15 * w.pw;
	if (!up)
		return ip - from;
	return std::min((2 * 1000000 - 1) * (pw / 2) - 1, top) - ip;
}

// Forms end.

// Choosing.

// The kinds at a glance; each kind's section gives its reach and facts in
// full, and the facts they share are M1 to M5 and T1 to T3 (Models), H1 to
// H3 (Lines: whole values' classes), C1 to C6 (Classes: fractions') and B1
// and B2 (Classes: those of c's binade, from 2^28 up).
//
// Steps, facts S1 to S6: whole |f| < 10^6 and fractions with 1 <= |f| <
//   999999.5, s <= 9; chosen in choose_whole and choose_fraction; counted
//   by count_steps (check name steps) and count_odd_steps
//   (steps_one_class); tested by Counting.EveryWholeValue, .Fractions,
//   .EveryStepAndClass and .TableEnds.
// Runs, R1 to R5: exponent forms by s <= 9 where a long run of values
//   shares f's text (choose_model: pw >= 30 s from 10^7 to 10^8 counting
//   up, where runs follow, and pw >= 1000 s elsewhere, from about 10^8 up
//   and, by 1 alone, from -10^8 down; and the fractions in [999999.5,
//   10^6)): whole values below 2^40 and fractions below 2^27;
//   choose_whole_form and choose_fraction; count_runs (runs), its loop
//   runs_loop and plan_runs, which makes the runs' f parts and ends;
//   Counting.WholeExponentForms, .FractionsFromAMillion, .RunsMadeAhead,
//   .EveryStepAndClass and .TableEnds.
// Wide, W1 to W4: below 999999.5, s >= 10, ties I + 1/2 and a class whose
//   carry is in doubt; choose_whole and choose_fraction; count_wide (wide,
//   wide_one_class, wide_in_doubt, each with _tens: wide_tens);
//   Counting.WideSteps, .EveryStepAndClass and .TableEnds.
// Forms, X1 to X7: from 10^6 up where runs are short or lines long, whole
//   values to 2^53, fractions to 2^27, and with c computed (computed) from
//   2^50 and 2^27 and for a class without its margin; choose_whole_form,
//   choose_fraction and choose_model; count_forms (forms, forms_steady,
//   forms_kept_up and _down, the same with computed, each with _tens:
//   form_tens; the kept forms' _tens by count_kept_lines, with
//   forms_kept_up_short and _down_short); Counting.WideSteps,
//   .CarriedExponentForms, .WholeExponentForms, .FractionsFromAMillion and
//   .TableEnds.
// Lines outside every model are made afresh by put_line (afresh), and from
// 2^53 up by put_big_line (big).
//
// A new kind touches, besides its own section (its facts under a letter
// no other kind uses): Shape and Model below, the choice in choose_model,
// choose_whole or choose_fraction, count_model; put_table's poisoning of
// each kind's state in the check build; Made and made_names, outside the
// two runs (wide to forms_computed_kept_down, and their _tens) that
// by_tens counts across, at the end; a table for each new check name in the table of
// kinds in tests/degtable_test.cpp, which Kinds.EachHasATable and the
// check build's every_kind_ran test require, and those rows of it and
// Counting tests whose tables the new kind takes from another, which may
// then make no line of that other's names; Counting tests of its steps
// and ends; the facts of other kinds that bound its steps (L1 for
// text_loop's); and the list of kinds in doc/performance.md.

// The kind of a table's current model.
enum class Shape { none, steps, runs, wide, forms };

// A table's current model: its kind, the lines it may still count, and
// each kind's state, of which only shape's is current. A model is counted
// by one call of its kind's function, so that the values it computes are
// the model line's plus k s; the next line is made afresh, and a model
// chosen from it.
struct Model {
	Shape shape = Shape::none;
	std::int64_t left = 0;
	Steps steps;
	Runs runs;
	Wide wide;
	Forms forms;
};

// The parts of a Wide model, with f's number, whose last digit is at
// f_last, and J.
[[gnu::always_inline]] inline void keep_wide_parts(Wide &k, const Line &line, int f_last)
{
	keep_parts(k.f_text, k.c_text, k.f_len, k.c_len, line);
	k.f_digits = digits_at(k.f_text + 16, f_last, line.g.number);
	k.j_digits = digits_at(k.c_text + 16, k.c_len - 9, line.j);
}

// The model of a whole f's line with |f| < 10^6 (H1 to H3): Steps for
// s <= 9, Wide for larger steps, both with the whole classes.
void choose_whole(Model &m, Memos &memos, const Line &line, double f, int s)
{
	const auto i = static_cast<std::int32_t>(f);
	if (i == 0 && std::signbit(f)) // -0: the values after it have no sign
		return;
	const std::int32_t n = (i - 32) * 5;
	const Classes *const classes = whole_classes_of(memos, s, n >= 0);
	const int r = static_cast<int>(static_cast<std::uint32_t>(n < 0 ? -n : n) % 9);
	const int f_step = i < 0 ? -s : s;
	m.left = i < 0   ? (-1 - i) / s
		: i < 32 ? (31 - i) / s
		: s <= 9 ? INT32_MAX
			 : (999999 - i) / s;
	if (s <= 9) {
		Steps &k = m.steps;
		keep_text(k.line, line, classes, r, line.g_len - 1);
		k.f_step = f_step;
		k.odd = no_class;
		m.shape = Shape::steps;
		return;
	}
	Wide &k = m.wide;
	k.classes = classes;
	k.r = r;
	k.odd = no_class;
	k.doubt = false;
	k.f_step = f_step;
	k.f_turn = f_step;
	keep_wide_parts(k, line, line.g_len - 1);
	m.shape = Shape::wide;
}

// The c part of a Forms model and its J.
void keep_form_parts(Forms &k, const Line &line)
{
	keep_parts(k.f_text, k.c_text, k.f_len, k.c_len, line);
	k.j_digits = digits_at(k.c_text + 16, k.c_len - 9, line.j);
}

// The model of a whole f's line with 10^6 <= |f| < 2^50: Runs or Forms,
// with the whole classes below 2^28 and those of c's binade from 2^28 up
// (R3, X5).
void choose_whole_form(Model &m, Memos &memos, const Line &line, double f, int s, bool apart)
{
	// R4: a line longer than the 32 bytes of Runs takes Forms.
	const bool forms = apart || line.end - line.start > 32;
	const auto ip = static_cast<std::int64_t>(std::fabs(f));
	const std::int64_t i = f < 0 ? -ip : ip;
	const std::int64_t n = (i - 32) * 5;
	const auto u = static_cast<u64>(n < 0 ? -n : n);
	const Significand form = line.g.form;
	const Classes *classes = whole_classes_of(memos, s, n >= 0);
	std::int64_t left = forms
		? set_up_form(m.forms, ip, s, f > 0, true, form.x,
			      (ip < 1 << 28 ? 1 << 28 : std::int64_t{1} << 50) - 1) /
			s
		: form_left(i, form) / s;
	if (ip >= 1 << 28) {
		const u64 q = u / 9;
		const int e = 63 - std::countl_zero(q | u64{1} << 27); // 27 <= e <= 49: q >= 2^27
		classes = &memos.binades.of({e, s, n >= 0},
					    [&](Classes &t) { binade_classes(t, e, s, n >= 0); });
		// q stays in [2^e, 2^(e+1)): |n| <= 9 2^(e+1) - 1 up, >= 9 2^e down.
		const u64 room = n >= 0 ? 9 * (u64{2} << e) - 1 - u : u - 9 * (u64{1} << e);
		left = std::min(
			left,
			static_cast<std::int64_t>(room / (u64{5} * static_cast<unsigned>(s))));
	}
	const auto r = static_cast<int>(u % 9);
	if (forms) {
		Forms &k = m.forms;
		k.computed = false;
		k.classes = classes;
		k.r = r;
		keep_form_parts(k, line);
		m.shape = Shape::forms;
	} else {
		Runs &k = m.runs;
		// f's last digit is the exponent's, which stays.
		keep_runs_text(k, line, classes, r);
		// Runs follow at x = 7 counting up (below 10^8, inside 2^28).
		k.d = form.x == 7 && i > 0 ? static_cast<int>(form.d) : 0;
		k.x = form.x;
		k.pw = static_cast<std::int64_t>(ten64(form.x - 5));
		k.later = INT64_MAX;
		k.whole = true;
		k.last_i = i + left * s;
		k.step = s;
		m.shape = Shape::runs;
	}
	m.left = left;
}

// The model of a fraction's line with 1 <= |f| < 999999.5, 999999.5 <=
// f < 2^27 or 10^6 <= -f < 2^27: Steps, Wide, Runs or Forms, with the
// classes of its phi (S4) and the class among them that lacks its margin,
// if one does (C5).
void choose_fraction(Model &m, Memos &memos, const Line &line, double f, int s, bool apart,
		     bool tie)
{
	const double a = std::fabs(f);
	const auto ip = static_cast<std::int64_t>(a);
	const double fr = a - static_cast<double>(ip);
	const bool up = f > 32;
	const double phi = up || f < 0 ? fr : 1 - fr;
	const std::int64_t big_a = up ? ip - 32 : f > 0 ? 31 - ip : ip + 32;
	// |f| moves toward 0 for f < 0, and inside its binade for f > 0 (S1).
	const int e = a < 0x1p21 ? 20 : std::ilogb(a);
	const FractionClasses &k = memos.fractions.of({phi, s, up, e}, [&](FractionClasses &c) {
		count_classes(c, static_cast<u64>(phi * 0x1p52), s, up, e);
	});
	const bool lacks = k.odd != no_class;
	if (k.odd == two_classes || (lacks && f > 0 && ip >= 30 && ip < 33))
		return;
	std::int64_t left = 0;
	if (f < 0) {
		const General &g = line.g;
		const auto bottom = static_cast<std::int64_t>(ip >= 100000      ? 100000
								      : g.carry ? g.from
										: 1);
		left = (ip - bottom) / s;
	} else {
		const int top = std::ilogb(f) + 1; // 1 <= top <= 27
		left = ((std::int64_t{1} << top) - 1 - ip) / s;
		if (lacks && f < 32)
			left = std::min(left, (29 - ip) / s);
	}
	const auto r = static_cast<int>(5 * big_a % 9);
	const Significand form = line.g.form;
	if (a >= 999999.5 && (apart || lacks)) {
		Forms &w = m.forms;
		left = std::min(left, set_up_form(w, ip, s, f > 0, false, form.x, INT64_MAX) / s);
		w.computed = lacks; // X5, for a class without its margin
		w.classes = &k.classes;
		w.r = r;
		w.value = f;
		w.step = s;
		keep_form_parts(w, line);
		m.shape = Shape::forms;
		m.left = left;
		return;
	}
	if (!apart && !(lacks && k.doubt) && line.end - line.start > 32) // S5
		return;
	const int f_last = line.g_len - (ip < 100000 ? line.g.tail : 0) - 1;
	if (a >= 999999.5) {
		Runs &w = m.runs;
		const auto d = static_cast<std::int64_t>(form.d);
		const auto pw = static_cast<std::int64_t>(ten64(form.x - 5));
		// R1; f < 0 by a step of 1 from about -10^8 down (choose_model),
		// down to the first integer part of d's run, or for d = 10^5 to
		// low = 999999.5 10^(x-6), where x ends (X3; the bound of 10^6 is
		// x = 6's, which takes Forms).
		const std::int64_t run = f > 0 ? (d * pw + pw / 2 - 1 - ip) / s
			: d == 100000 ? ip - std::max<std::int64_t>(d * pw - pw / 20, 1000000)
				      : ip - (d * pw - pw / 2);
		w.later = left > run ? left - run : 0;
		left = std::min(left, run);
		keep_runs_text(w, line, &k.classes, r);
		// Runs follow at x = 7 counting up.
		w.d = form.x == 7 && f > 0 ? static_cast<int>(d) : 0;
		w.x = form.x;
		w.pw = pw;
		w.whole = false;
		w.last_i = f > 0 ? ip + left * s : -(ip - left * s);
		w.step = s;
		m.shape = Shape::runs;
	} else if (apart || (lacks && k.doubt)) {
		// W3: the model's own J must be its class's.
		if (lacks && k.doubt && r == k.odd &&
		    std::memcmp(line.end - 7, k.classes.decimals[r], 6) != 0)
			return;
		Wide &w = m.wide;
		w.classes = &k.classes;
		w.r = r;
		w.odd = k.odd;
		w.doubt = k.doubt;
		w.value = f;
		w.step = s;
		w.f_step = f < 0 ? -s : s;
		w.f_turn = w.f_step;
		if (tie) {
			// W2: I + 1/2 shows its even neighbour, I + (I & 1).
			const std::int64_t next = f < 0 ? ip - s : ip + s;
			const std::int64_t after = f < 0 ? next - s : next + s;
			w.f_step = next + (next & 1) - ip - (ip & 1);
			w.f_turn = after + (after & 1) - next - (next & 1);
		}
		keep_wide_parts(w, line, f_last);
		m.shape = Shape::wide;
	} else {
		Steps &w = m.steps;
		keep_text(w.line, line, &k.classes, r, f_last);
		w.f_step = f < 0 ? -s : s;
		w.odd = k.odd;
		w.value = f;
		w.step = s;
		m.shape = Shape::steps;
	}
	m.left = left;
}

// The model that f's line, as put_line made it, starts in a table of step
// s where the line before was f - s and more follow: the one choice of a
// kind for every line.
[[gnu::noinline]] void choose_model(Model &m, Memos &memos, const Line &line, double f, int s)
{
	m.shape = Shape::none;
	m.left = 0;
	if (line.whole) {
		choose_whole(m, memos, line, f, s);
		return;
	}
	const double a = std::fabs(f);
	if (!(a < 0x1p53)) // infinities and NaN too
		return;
	const auto ip = static_cast<std::int64_t>(a);
	const double fr = a - static_cast<double>(ip);
	const bool tie = fr == 0.5 && ip >= 100000 && a < 999999.5; // W2
	// X5; a fraction's classes keep a margin below 2^27 (C4, C5).
	const bool computed = a >= (fr == 0 ? 0x1p50 : 0x1p27);
	// From 10^6 up, Runs pays over Forms where its runs are long, of
	// pw / s lines (pw = 10^(x-5)): 30 or more where runs follow (x = 7
	// moving up), 1,000 or more where each is a model of its own, and by a
	// step of 1 alone for f < 0 (R2). CPU time to /dev/null by `bench/cpu
	// A B`, B taking Forms for every s: 0.92 to 0.95 of Runs's by 1 at
	// x = 6, both signs, 0.90 to 0.96 by 4 to 9 at x = 7, 0.78 by 1 at
	// x = 7 moving down, 0.81 by 9 and 0.98 by 2 at x = 8; 1.02 to 1.05 by
	// 1 to 3 at x = 7, 1.02 by 1 at x = 8 and by 9 at x = 9. Runs keeps the
	// fractions in [999999.5, 10^6) by every s <= 9, from which Forms
	// makes no model: their run, to the integer part 10^6 + 4, may hold no
	// line (999999.7 by 9), and the lines after it are made afresh until
	// Forms takes them from 10^6.
	const int x = line.g.form.x;
	const std::int64_t pw = a >= 1e6 ? static_cast<std::int64_t>(ten64(x - 5)) : 0;
	const std::int64_t si = s;
	const bool long_runs =
		f > 0 && x == 7 ? pw >= 30 * si : pw >= 1000 * si && (f > 0 || s == 1);
	const bool short_runs = a >= 1e6 && !long_runs;
	// Wide below 999999.5 and Forms above, which keep the f and c parts
	// apart.
	const bool apart = s >= 10 || short_runs || (fr == 0 && a >= 0x1p40) || computed || tie;
	if (computed) {
		Forms &k = m.forms;
		const int top = fr == 0 ? 53 : std::ilogb(a) + 1;
		m.left = set_up_form(k, ip, s, f > 0, fr == 0, x, (std::int64_t{1} << top) - 1) / s;
		k.computed = true;
		k.value = f;
		k.step = s;
		k.classes = &whole_steps[1][1]; // not read
		k.r = 0;
		keep_form_parts(k, line);
		m.shape = Shape::forms;
	} else if (fr == 0) {
		choose_whole_form(m, memos, line, f, s, apart);
	} else if (ip >= 1 && (a < 999999.5 || f > 0 || a >= 1e6)) {
		choose_fraction(m, memos, line, f, s, apart, tie);
	}
}

// The lines of the current model from f's, at most those that fit below
// last, by its kind.
std::int64_t count_model(Model &m, char *&p, const char *full, double f, double last, int s,
			 CheckState &check)
{
	if (m.shape == Shape::runs)
		return count_runs(m.runs, m.left, p, full, f, last, check);
	const std::int64_t n = lines_that_fit(m.left, f, last, s);
	switch (m.shape) {
	case Shape::steps:
		return m.steps.odd == no_class
			? count_steps(m.steps, m.left, p, full, n, check)
			: count_odd_steps(m.steps, m.left, p, full, n, check);
	case Shape::wide: return count_wide(m.wide, m.left, p, full, n, check);
	case Shape::forms: return count_forms(m.forms, m.left, p, full, n, check);
	case Shape::runs:
	case Shape::none: break;
	}
	return 0;
}

// Choosing end.

// Output.

// A line is at most 13 bytes of %g ("-1.79769e+308"), a tab, 317 bytes of
// %f (-DBL_MAX: a sign, 309 digits, a point, 6 decimals) and a newline:
// 332 bytes. A line is only started with at least max_line bytes free.
constexpr std::size_t max_line = 512;

// The output buffer, of out_size bytes, and the bytes of it in use. The
// check build has as many again after them, where a line that overruns
// them lands, to be named by check_lines.
constexpr std::size_t out_size = 1 << 16;
char out[checking ? 2 * out_size : out_size];
std::size_t used = 0;

// Writes the n bytes at p to fd, until all are out or a write fails;
// returns 0, or the reason of the failure. A write that a signal
// interrupts is made again, and so is one that took part of the bytes,
// from where it stopped. One that takes nothing of bytes that are left
// fails with ENOSPC's reason, since it would be made again forever. A
// descriptor left non-blocking by whoever shares it is waited for until
// the reader has made room.
int write_all(int fd, const char *p, std::size_t n)
{
	while (n > 0) {
		const ssize_t w = write(fd, p, n);
		if (w > 0) {
			p += w;
			n -= static_cast<std::size_t>(w);
		} else if (w == 0) {
			return ENOSPC;
		} else if (errno == EAGAIN || errno == EWOULDBLOCK) {
			pollfd ready = {fd, POLLOUT, 0};
			if (poll(&ready, 1, -1) < 0 && errno != EINTR)
				return errno;
		} else if (errno != EINTR) {
			return errno;
		}
	}
	return 0;
}

// Ends the program with status 1 and "degtable: write error: reason" on
// standard error, written whole unless standard error fails too.
[[noreturn]] void fail_write(int error)
{
	constexpr std::string_view what = "degtable: write error: ";
	char message[160];
	std::memcpy(message, what.data(), what.size());
	const char *const reason = std::strerror(error);
	const std::size_t n =
		what.size() + std::min(std::strlen(reason), sizeof message - what.size() - 1);
	std::memcpy(message + what.size(), reason, n - what.size());
	message[n] = '\n';
	(void)write_all(STDERR_FILENO, message, n + 1);
	std::exit(1);
}

// Writes the buffer out and empties it; a failed write ends the program
// with status 1 and "degtable: write error: reason". Out of line, so
// that put_table's loops keep their registers.
[[gnu::noinline]] void flush()
{
	if (const int error = write_all(STDOUT_FILENO, out, used))
		fail_write(error);
	used = 0;
}

// Writes what is left and closes standard output, since some file systems
// (network ones, some FUSE ones) report a failed write only at its close:
// that too is a write error. A standard output that was never open fails
// its close with EBADF, and is no error where nothing was written to it;
// a write to it would have failed first.
void finish()
{
	flush();
	if (close(STDOUT_FILENO) != 0 && errno != EBADF)
		fail_write(errno);
}

void put(std::string_view s)
{
	std::memcpy(out + used, s.data(), s.size());
	used += s.size();
}

// Output end.

// Table.

// A table's state, which put_table is handed, and which a table that
// follows may take on: its setup, and what changes from line to line.
// Every field but the text buffers and the memos' values gets its first
// value from its type; each of those is written before it is read, a
// model's text when the model is set up from a line, a cache's when it
// takes a value and a memo's value when it is made (made, which its type
// sets, says so). The check build shows it for the texts by filling
// them with digits or minus signs first (poison). Zeroing
// them at the start would add some 120 instructions to the 3,400 that
// start-up costs over an empty static program's (callgrind, `degtable 32
// 212 20`), where most runs are over in a line or ten.
struct Table {
	// Set up by put_table for each table.
	double last = 0;
	double inc = 0;
	int s = 0;                  // the step where a model serves (1 <= s < 2^31), else 0
	const char *full = nullptr; // the buffer's mark, past which it is written out
	// Changed by each line.
	Formats formats;
	Memos memos;
	Model model;
	double next = NAN; // the value after the last line made, by the step
	CheckState check;
};

// The lines that the model of f's line counts, the table's last and the
// buffer's mark allowing; returns the value of the last of them, f where
// none.
double put_counted(Table &t, char *&p, double f)
{
	if (t.model.left > 0)
		f += static_cast<double>(count_model(t.model, p, t.full, f, t.last, t.s, t.check) *
					 t.s);
	t.next = f + t.inc;
	return f;
}

// Whether f's line is put_big_line's.
bool is_big(double f)
{
	const double a = std::fabs(f);
	return a >= 0x1p53 && a < 0x1p90;
}

// The lines of f and the values after it by the step while they are
// put_big_line's, up to last, and while the buffer holds no more than
// full; returns the value of the next line, NaN where the table's sum
// stops moving (from 2^53 up a step of 1 stops at most one step later: in
// [2^53, 2^54) f + 1 is a tie, which takes an odd significand up by 2; and
// at an infinity), whose line is the table's last. In a loop of its own,
// which keeps its registers.
[[gnu::noinline]] double put_big_lines(Table &t, char *&p, double f)
{
	char *q = p;
	do {
		[[maybe_unused]] const char *const start = q;
		q = put_big_line(q, f, t.formats);
		if constexpr (checking)
			check_lines(t.check, start, q, Made::big);
		const double next = f + t.inc;
		if (next == f) {
			f = NAN;
			break;
		}
		f = next;
	} while (q <= t.full && t.last >= f && is_big(f));
	p = q;
	return f;
}

// The lines from first up to last by inc into the buffer, written out
// whenever it holds more than full. In a table of a whole step, each line
// made afresh is followed by those that its model counts; f + made inc is
// exact there (M2). Lines of 2^53 <= |f| < 2^90, where the sum rounds,
// make no model (put_big_line).
[[gnu::always_inline]] inline void put_table(Table &t, double first, double last, double inc,
					     const char *full)
{
	t.last = last;
	t.inc = inc;
	t.s = inc >= 1 && inc < 0x1p31 ? static_cast<int>(inc) : 0;
	t.full = full;
	if constexpr (checking) {
		t.check.first = first;
		t.check.last = last;
		t.check.inc = inc;
		t.check.full = full;
		t.check.buffer_end = out + out_size;
		t.check.next = first;
		t.check.line = 0;
		// A line started at or before the mark fits the buffer's bytes.
		if (full > out + out_size - max_line)
			check_failed(t.check, {"the buffer's mark leaves less than a line's room"});
		poison_caches(t.formats, t.check.poisoned++);
	}
	char *p = out;
	for (double f = first; last >= f;) {
		if (p > full) {
			used = static_cast<std::size_t>(p - out);
			flush();
			p = out;
		}
		if (is_big(f)) {
			f = put_big_lines(t, p, f);
			continue;
		}
		[[maybe_unused]] const char *const start = p;
		const Line line = put_line(p, f, t.formats);
		p = line.end;
		if constexpr (checking)
			check_lines(t.check, start, p, Made::afresh);
		if (t.s != 0) {
			// A model starts from the second line of a run by the step,
			// and not from the table's last.
			if (f == t.next && f + inc <= last) {
				if constexpr (checking) {
					Model &m = t.model;
					const std::uint64_t k = t.check.poisoned++;
					poison(&m.steps, sizeof m.steps, k);
					poison(&m.runs, sizeof m.runs, k);
					poison(&m.wide, sizeof m.wide, k);
					poison(&m.forms, sizeof m.forms, k);
				}
				choose_model(t.model, t.memos, line, f, t.s);
			} else {
				t.model.shape = Shape::none;
				t.model.left = 0;
			}
			f = put_counted(t, p, f);
		}
		// The sum stops changing from 2^90 up (from 2^53, put_big_lines
		// ends the table) and at an infinity: the line of that value is
		// the table's last.
		const double next = f + inc;
		if (next == f)
			break;
		f = next;
	}
	used = static_cast<std::size_t>(p - out);
	if constexpr (checking)
		check_end(t.check, first);
}

// Table end.

} // namespace

int main(int argc, char *argv[])
{
	if (argc != 3 && argc != 4) {
		put("You must provide two or three integers.\n");
		finish();
		return 0;
	}
	const double first = std::strtod(argv[1], nullptr);
	const double last = std::strtod(argv[2], nullptr);
	const std::int32_t step = argc == 4 ? read_whole(argv[3]) : 1;

	// A step that does not advance would repeat the first line forever.
	if (step <= 0 && last >= first) {
		put("The step must be a positive integer.\n");
		finish();
		return 0;
	}

	// A terminal gets each line as it is made, written before the next is
	// begun; anything else, full buffers.
	const char *const full = isatty(STDOUT_FILENO) == 1 ? out : out + out_size - max_line;
	// On the stack, whose bytes hold what start-up left there (the
	// library path, the program's path): its types give every value that
	// is read before it is written (Table).
	Table table;
	if constexpr (checking) {
		table.check.argv = argv;
		table.check.argc = argc;
	}
	put_table(table, first, last, step, full);
	finish();
	if constexpr (checking)
		write_check_counts(table.check);
	return 0;
}
