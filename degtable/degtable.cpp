// degtable: prints a Fahrenheit-to-Celsius table from FIRST up to LAST by
// STEP, one line per value, each exactly as printf("%g\t%f\n", f, c) prints
// it, with c = (f - 32) * 5 / 9 rounded after each operation.

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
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

// Whether q + rest / 2^k rounds up to q + 1, half to even (requires
// 1 <= k <= 127, rest < 2^k).
bool round_up(u128 rest, int k, u64 q)
{
	const u128 half = u128{1} << (k - 1);
	return rest > half || (rest == half && (q & 1) != 0);
}

// g / 2^64 times s, rounded half to even (requires g < 2^64, s < 2^64): the
// product is exact in 128 bits, its high half the whole part and its low
// half the rest in 64 binary places, which against 2^63 rounds it.
u64 scale_round(u64 g, u64 s)
{
	const u128 t = static_cast<u128>(g) * s;
	const auto whole = static_cast<u64>(t >> 64);
	const auto rest = static_cast<u64>(t);
	constexpr u64 half = u64{1} << 63;
	return whole + (rest > half || (rest == half && (whole & 1) != 0));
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

// Texts.

// A point and the s decimals of v < 10^s (1 <= s <= 6) with trailing zeros
// dropped, or nothing when v = 0. Writes seven bytes.
char *put_decimals(char *p, u64 v, int s)
{
	if (v == 0)
		return p;
	*p = '.';
	put6(p + 1,
	     static_cast<std::uint32_t>(v *
					static_cast<u64>(pow10[static_cast<std::size_t>(6 - s)])));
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
// them, then the last four. Writes 7 bytes.
[[gnu::always_inline]] inline char *put_significand(char *p, u64 d)
{
	const auto h = static_cast<std::uint32_t>(d) / 10000;
	const auto l = static_cast<std::uint32_t>(d) % 10000;
	std::memcpy(p, point_pair_digits.data() + 4 * std::size_t{h}, 4);
	std::memcpy(p + 3, quad(l), 4);
	const int end = significand_end[l];
	if (end != 0)
		return p + end;
	return p + (h % 10 != 0 ? 3 : 1);
}

// The exponent e+xx or e-xx of x (-99 <= x <= 99).
std::array<char, 4> exponent_text(int x)
{
	const char *const xx = pair(static_cast<std::uint32_t>(x < 0 ? -x : x));
	return {'e', x < 0 ? '-' : '+', xx[0], xx[1]};
}

// %g's exponent form of six significant digits d (10^5 <= d < 10^6) and
// decimal exponent x (-99 <= x <= 99): d.ddddde+xx. Writes at most 11
// bytes.
[[gnu::always_inline]] inline char *put_exponent_form(char *p, u64 d, int x)
{
	p = put_significand(p, d);
	std::memcpy(p, exponent_text(x).data(), 4);
	return p + 4;
}

// Caches.

// A counter's value while it keeps no text: no value within 100 of it
// occurs, since the integer parts written are at most 2^64 - 2048.
constexpr u64 no_text = UINT64_MAX;

// The digits of a whole number kept from one line to the next, where it
// mostly changes by a little: text[24 - len, 24) holds value's digits and
// the byte before them is not a '9', so that a carry stops there. By
// bench/run, it pays where lines are made one by one, as from 2^53 up
// (Celsius's digits above the last eight: 102 instructions a line in
// place of 160 for 2^53 by 2), and moves no counted table by more than
// one.
struct Counter {
	u64 value = no_text;
	u64 low = 0; // value % 100
	int len = 0;
	char text[48] = {};
};

// The digits d and exponent x of the last exponent form that %g wrote for
// a magnitude that it rounds to 10^6 or more, and, once a second value in a row has given
// it (a table that repeats it, and not one whose every line moves on), its
// text and the open interval (lo, hi) of magnitudes that all give it. With
// pw = 10^(x-5):
//  1. every magnitude strictly between (d - 1/2) pw and (d + 1/2) pw gives
//     d; the ends are ties, which give d only for an even d, and are left
//     out;
//  2. for d = 10^5 the interval starts at (10^6 - 1/2) pw / 10 instead,
//     from where the digits at exponent x - 1 carry into it;
//  3. 2 lo and 2 hi are whole numbers below 2 10^28, exact in 128 bits,
//     and kept as doubles, rounded: no double lies strictly between a
//     number and its rounding, so for a double 2 a above the rounding of
//     2 lo (below that of 2 hi), 2 a lies above 2 lo (below 2 hi), and a
//     inside the interval. For x <= 18 they are exact (their odd parts,
//     at most 1999999 5^13, are below 2^52).
// By bench/run, it pays where lines are made one by one, as from 2^53 up
// (102 instructions a line in place of 241 for 2^53 by 2), and moves no
// counted table.
struct ExponentForm {
	double lo = 0;
	double hi = 0;
	u64 d = 0;
	int x = 0;
	int len = 0;
	char text[16] = {};
};

// What %g last wrote of a value of 1 to 10^5, which model_line reads of
// the line just made: whether its decimals carried into the units, the
// text of the point and the decimals, and from = 10^x, the bottom of the
// integer part's decade, whose integer parts all take s = 5 - x decimals
// (where they carry into the units, %g shows none). Kept
// from one value to the next, they moved no table of bench/run (all but
// a model's first line are counted), so they are made for each value.
struct Decimals {
	u64 from = 0;
	bool carry = false;
	int len = 0;
	char text[8] = {};
};

// How the Celsius text of a table by steps of s (1 <= s < 2^31) moves
// from line to line. With |f - 32| = A + phi (A whole, 0 <= phi < 1) and
// 5 A = 9 q + r in a class r (0 <= r < 9):
//  1. |c|'s exact value is q + (r + 5 phi) / 9, whose text is that of
//     J = q + carry_r, a point and decimals[r]: they depend on r and phi
//     alone, and c's sign is that of f - 32;
//  2. the next line's A + s or A - s (as f - 32 is positive or negative)
//     takes 5 A to 5 A + 5 s or 5 A - 5 s, r to next[r] and J by move[r]
//     (|move[r]| <= (5 s + 9) / 9, at most 6 for s <= 9).
struct Classes {
	char decimals[9][8];
	int next[9];
	std::int64_t move[9];
};

// The class that lacks its margin (model_line, fact 9), where there is
// one; two cannot arise (count_classes, fact 2), and would make no model.
constexpr int no_class = 9;
constexpr int two_classes = -1;

// A number's digits, kept as its value and as text whose last digit is at
// text[last], in a buffer that leaves 16 bytes before the text's start:
// put8 writes the value's digits, its leading zeros up to seven bytes
// before the first (from at most 15 bytes before the last). Of those,
// only the byte just before the digits, was, can lie in the part that is
// copied out, as its sign: count_wide_lines puts it back in each line's
// copy, and in the text when it returns. The value keeps its digit count
// while lo <= v < hi, and its digits above the last eight, those of
// block / 10^8 that the text holds, while block <= v < block + 10^8
// (block = 0 for up to eight digits). Both hold for v in [from, from + span): of more
// than eight digits, lo and hi are multiples of 10^8, so that this is
// [block, block + 10^8), which lies inside [lo, hi); of up to eight, it
// is [lo, hi), which lies inside [0, 10^8).
struct Digits8 {
	u64 v = 0;
	u64 lo = 0;
	u64 count = 0; // hi - lo
	u64 block = 0;
	u64 from = 0;
	u64 span = 0;
	int last = 0;
	int before = 0;
	char was = 0;
};

// The last line, when the line of the next value up by the table's step s
// can be made from it by counting: text[1, 1 + len), after a guard byte
// that is no digit, so that a carry or borrow stops at the number's start;
// f's last digit at f_last, its number moving by f_step (s or -s; 0: f's
// text stays), J's last digit at c_last and the class r, all from
// text + 1. left is the count of lines that may still be made so, 0 when
// none; next is the value after this line's in a table of step s.
struct Line {
	double next = NAN;
	std::int64_t left = 0;
	const Classes *classes = nullptr;
	int r = 0;
	int len = 0;
	int f_last = 0;
	int f_step = 0;
	int c_last = 0;
	// With f_step = 0: f's digits for an exponent form of x = 6 counting up,
	// or a whole value's counting down (last_i < 0), or 0, the lines that
	// later runs of digits may still make, whether f is whole, the integer
	// part of the run's last line (signed) and the table's step. Other
	// models leave them as they were; count_exponent_form reads them only
	// when f_step = 0.
	int d = 0;
	std::int64_t later = 0;
	bool whole = false;
	std::int64_t last_i = 0;
	int step = 0;
	// For a model of count_wide_lines (wide): the f part (f_len bytes, with
	// its tab) and the c part (c_len) at f_text + 16 and c_text + 16, with
	// f's number and J as Digits8; for f's exponent form of x made on
	// each line or kept (exponent), with pw = 10^(x-5),
	// |f| = d0 pw + rem + fr moving up (up) or down by s = sq pw + sr, and
	// whether f is whole (fr = 0; else 0 < fr < 1). Where c is computed on
	// each line (computed), or in this model or count_lines's the decimals
	// of one class odd (else no_class), the model line's value f, from
	// which each line's is made (each model is counted in one call), and
	// whether that class's carry into J is in doubt (doubt, only in this
	// model).
	bool wide = false;
	int f_turn = 0; // f_step of the line after the next
	bool exponent = false;
	bool computed = false;
	double value = 0;
	bool up = false;
	bool f_whole = false;
	int x = 0;
	u64 d0 = 0;
	u64 rem = 0;
	u64 pw = 0;
	u64 sq = 0;
	u64 sr = 0;
	bool keep = false;
	bool doubt = false;
	int f_len = 0;
	int c_len = 0;
	int odd = no_class;
	Digits8 f_digits;
	Digits8 j_digits;
	char f_text[48] = {};
	char c_text[64] = {};
	char text[33] = {};
};

// All that one line leaves for the next; a table starts from {}.
struct Kept {
	Counter f_digits;
	Counter c_digits;
	Counter c_high; // %f's integer parts of 10^8 and more, less their last eight digits
	ExponentForm exponent_form;
	Decimals decimals;
	Line line;
	// Those of the fraction phi = classes_of for steps of classes_step with
	// f - 32 positive (classes_up) or negative, and the class among them
	// that lacks its margin (count_classes).
	Classes classes;
	double classes_of = -1;
	int classes_step = 0;
	bool classes_up = false;
	int classes_odd = no_class;
	bool classes_doubt = false;
	// Those of whole values for steps of wide_step (10 or more) with f - 32
	// positive (wide_up) or negative.
	Classes wide;
	int wide_step = 0;
	bool wide_up = false;
	// Those of whole values whose |c| lies in [2^binade_e, 2^(binade_e+1)).
	Classes binade;
	int binade_e = 0;
	int binade_step = 0;
	bool binade_up = false;
};

Kept kept;

// Checks.

// A build with DEGTABLE_CHECK set (the check preset) makes each line of a
// table twice more and stops at the first that differs: afresh from its
// value, by put_line from empty caches, and by the standard library's
// exact conversions, std::to_chars's general and fixed forms at precision
// 6, which are %g's and %f's; its value is the table's own sum, the
// previous line's plus the step. It also checks that the table ends where
// that sum passes LAST, and counts the lines of each kind that made them,
// written at exit to the file that DEGTABLE_CHECK_COUNTS names, if any.
// Other builds call none of it, and the compiler leaves it out.

#ifndef DEGTABLE_CHECK
#define DEGTABLE_CHECK 0
#endif
constexpr bool checking = DEGTABLE_CHECK != 0;

// What made a line: put_line afresh from its value, put_big_line, or a
// model counted from the line before, by the function (and, for
// count_wide_lines, the instance) that counts it.
enum class Kind {
	afresh,
	big,
	classes,
	one_class,
	wide,
	wide_turn,
	wide_one_class,
	wide_in_doubt,
	exponent,
	exponent_steady,
	exponent_kept,
	exponent_computed,
	exponent_computed_steady,
	exponent_computed_kept_up,
	exponent_computed_kept_down,
	count
};

constexpr std::array<const char *, static_cast<std::size_t>(Kind::count)> kind_names = {
	"afresh",
	"big",
	"classes",
	"one_class",
	"wide",
	"wide_turn",
	"wide_one_class",
	"wide_in_doubt",
	"exponent",
	"exponent_steady",
	"exponent_kept",
	"exponent_computed",
	"exponent_computed_steady",
	"exponent_computed_kept_up",
	"exponent_computed_kept_down"};

struct CheckState {
	// Set up by main, for the message: none in process.
	const char *const *argv = nullptr;
	int argc = 0;
	// Set up by put_table: the table's LAST and step.
	double last = 0;
	double inc = 0;
	// Moved by each line checked.
	double next = 0;        // the value of the next line, by the table's sum
	double previous = 0;    // that of the line before it
	std::uint64_t line = 0; // the lines of this table checked
	// The lines of each kind, over every table.
	std::array<std::uint64_t, static_cast<std::size_t>(Kind::count)> made{};
};

CheckState check;

[[gnu::always_inline]] inline char *put_line(char *p, double f, int s, bool more);
int write_all(int fd, const char *p, std::size_t n);

// Writes the operands and the pieces of text, each cut at 400 bytes, to
// standard error, and ends the program with SIGABRT.
[[noreturn]] void check_failed(std::initializer_list<std::string_view> text)
{
	char message[2048];
	std::size_t n = 0;
	const auto add = [&](std::string_view t) {
		const std::size_t k = std::min(t.size(), sizeof message - 1 - n);
		std::memcpy(message + n, t.data(), k);
		n += k;
	};
	add("degtable: check failed: degtable");
	for (int i = 1; i < check.argc; ++i) {
		add(" ");
		add(check.argv[i]);
	}
	if (check.argc == 0)
		add(" (in process)");
	add(": ");
	for (const std::string_view t : text)
		add(t.substr(0, 400));
	add("\n");
	(void)write_all(STDERR_FILENO, message, n);
	std::abort();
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

// Checks the lines in [from, to), which kind made, the first of them that
// of check.next. This and the two below are called only where checking,
// hence maybe_unused.
[[maybe_unused]] void check_lines(const char *from, const char *to, Kind kind)
{
	while (from < to) {
		const char *const end = static_cast<const char *>(std::memchr(
						from, '\n', static_cast<std::size_t>(to - from))) +
			1;
		const std::string_view made(from, static_cast<std::size_t>(end - from));
		const double v = check.next;
		char want[1024];
		const std::string_view reference(
			want,
			static_cast<std::size_t>(reference_line(want, want + sizeof want, v) -
						 want));
		char fresh[1024];
		const Kept saved = kept;
		kept = {};
		const std::string_view afresh(
			fresh, static_cast<std::size_t>(put_line(fresh, v, 0, false) - fresh));
		kept = saved;
		++check.line;
		if (made != reference || made != afresh) {
			char number[24];
			const std::string_view line(
				number,
				static_cast<std::size_t>(
					std::to_chars(number, number + sizeof number, check.line)
						.ptr -
					number));
			check_failed({"line ", line, ", made by ",
				      kind_names[static_cast<std::size_t>(kind)], ": \"",
				      made.substr(0, made.size() - 1), "\", afresh \"",
				      afresh.substr(0, afresh.size() - 1), "\", by the library \"",
				      reference.substr(0, reference.size() - 1), "\""});
		}
		++check.made[static_cast<std::size_t>(kind)];
		check.previous = v;
		check.next = v + check.inc;
		from = end;
	}
}

// At the table's end: the next value by the table's sum lies past last,
// or the sum stops moving there (an infinity, or from 2^53 up), where
// put_table ends the table at that line.
[[maybe_unused]] void check_end(double first)
{
	const bool ended = check.line == 0
		? !(check.last >= first)
		: !(check.last >= check.next) || check.next == check.previous;
	if (!ended)
		check_failed({"the table ended before its last line"});
}

// Adds the count of each kind's lines to the file that
// DEGTABLE_CHECK_COUNTS names, a line "kind count" each, in one write.
[[maybe_unused]] void write_check_counts()
{
	const char *name = std::getenv("DEGTABLE_CHECK_COUNTS");
	if (name == nullptr)
		return;
	char text[1024];
	char *t = text;
	for (std::size_t k = 0; k < kind_names.size(); ++k) {
		t += std::string_view(kind_names[k]).copy(t, 40);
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

// Requires 10^5 <= d < 10^6 and 6 <= x <= 27 (the exponents of 10^6 to
// 2^90), where 2 hi < 2 10^6 10^22 fits 128 bits.
[[gnu::always_inline]] inline char *put_exponent_form_again(char *p, u64 d, int x)
{
	ExponentForm &last = kept.exponent_form;
	if (d != last.d || x != last.x) {
		last.lo = 0;
		last.hi = 0;
		last.d = d;
		last.x = x;
		return put_exponent_form(p, d, x);
	}
	last.len = static_cast<int>(put_exponent_form(last.text, d, x) - last.text);
	const u128 tenth = pow10[static_cast<std::size_t>(x - 6)]; // pw / 10
	const u128 d2 = 2 * u128{d};
	last.lo = static_cast<double>((d == 100000 ? 1999999 : (d2 - 1) * 10) * tenth) / 2;
	last.hi = static_cast<double>((d2 + 1) * 10 * tenth) / 2;
	std::memcpy(p, last.text, 16);
	return p + last.len;
}

// The values that the integer paths below do not cover, and which tables
// rarely reach, go to the library, away from the usual paths.
[[gnu::noinline]] char *put_general_slowly(char *p, double f)
{
	return std::to_chars(p, p + 16, f, std::chars_format::general, 6).ptr;
}

[[gnu::noinline]] char *put_fixed_slowly(char *p, double c)
{
	return std::to_chars(p, p + 320, c, std::chars_format::fixed, 6).ptr;
}

// %g for 1 <= a < 10^6:
//  1. ip = trunc a and fr = a - ip are exact, and fr, whose binary places
//     lie no lower than 2^-52, times 2^64 is a whole number g < 2^64.
//  2. From 10^5 up there are no decimals: fr rounds ip, half to even, and
//     a carry to 10^6 gives the exponent form.
//  3. Below, the s = 5 - x decimals (1 <= s <= 5) are g 10^s / 2^64 in 128
//     bits, rounded by the exact rest (Decimals records them).
//  4. A carry of the decimals makes ip + 1 <= 10^5, whose text has none.
char *put_general_1_to_1e6(char *p, double a)
{
	const auto ip = static_cast<u64>(static_cast<std::int32_t>(a));
	const double fr = a - static_cast<double>(ip);
	if (ip >= 100000) {
		const u64 d = ip + (fr > 0.5 || (fr == 0.5 && (ip & 1) != 0));
		if (d < 1000000)
			return put_count(p, kept.f_digits, d);
		return put_exponent_form_again(p, 100000, 6);
	}
	Decimals &last = kept.decimals;
	const int s = ip < 10 ? 5 : ip < 100 ? 4 : ip < 1000 ? 3 : ip < 10000 ? 2 : 1;
	const auto pw = static_cast<u64>(pow10[static_cast<std::size_t>(s)]);
	const u64 decimals = scale_round(static_cast<u64>(fr * 0x1p64), pw);
	last.from = 100000 / pw;
	last.carry = decimals == pw;
	last.len =
		static_cast<int>(put_decimals(last.text, last.carry ? 0 : decimals, s) - last.text);
	p = put_count(p, kept.f_digits, ip + last.carry);
	std::memcpy(p, last.text, 8);
	return p + last.len;
}

// %g for 10^6 <= a < 2^64, a = m 2^e with 2^52 <= m < 2^53:
//  1. -33 <= e <= 11 (a in [2^19, 2^20) has e = -33), so ip = trunc a is
//     m 2^e, or m / 2^k with k = -e and the fraction fb / 2^k.
//  2. 6 <= x <= 19, and the digits are d = ip / pw with pw = 10^(x-5),
//     rounded half to even by the remainder r < pw and fb together: up for
//     r > pw / 2, or r = pw / 2 with a fraction or an odd d.
//  3. A carry to 10^6 raises x by one.
char *put_general_1e6_to_2p64(char *p, u64 bits)
{
	const auto [m, e] = binary(bits);
	const int k = e < 0 ? -e : 0; // 0 <= k <= 33
	const u64 ip = e >= 0 ? m << e : m >> k;
	const u64 fb = m & ((u64{1} << k) - 1);
	int x = digit_count(ip) - 1;
	u64 d = div_pow10(ip, x - 5);
	const auto pw = static_cast<u64>(pow10[static_cast<std::size_t>(x - 5)]);
	const u64 r = ip - d * pw;
	const u64 h = pw / 2;
	d += r > h || (r == h && (fb != 0 || (d & 1) != 0));
	if (d == 1000000) {
		d = 100000;
		++x;
	}
	return put_exponent_form_again(p, d, x);
}

// %g for 2^64 <= a < 2^90, a = m 2^e with 12 <= e <= 37, whole: v = m 2^e
// exactly in 128 bits, 19 <= x <= 27 (10^19 < 2^64 and 2^90 < 10^28), and
// the digits d = v / pw with pw = 10^(x-5), rounded half to even by the
// remainder; a carry to 10^6 raises x by one, never past 27, as
// 2^90 < 999999.5 10^22.
[[gnu::noinline]] char *put_general_2p64_to_2p90(char *p, u64 bits)
{
	const auto [m, e] = binary(bits);
	const u128 v = u128{m} << e;
	int x = 19;
	while (x < 27 && v >= pow10[static_cast<std::size_t>(x) + 1])
		++x;
	const u128 pw = pow10[static_cast<std::size_t>(x - 5)];
	auto d = static_cast<u64>(v / pw);
	const u128 r = v - d * pw;
	const u128 h = pw / 2;
	d += r > h || (r == h && (d & 1) != 0);
	if (d == 1000000) {
		d = 100000;
		++x;
	}
	return put_exponent_form_again(p, d, x);
}

// %g for 2^-56 <= a < 1, a = m / 2^k with m < 2^53 and 53 <= k <= 108:
//  1. (52 - k) 78913 >> 18 is floor((52 - k) log10 2) over this range, and
//     a's decimal exponent x is that or one more: -17 <= x <= -1.
//  2. So 10^(5-x) <= 10^22 and t = m 10^(5-x) < 2^127, and the digits are
//     t / 2^k, rounded half to even by the exact rest.
//  3. A carry to 10^6 raises x by one, to 0 for values that round to 1.
char *put_general_below_1(char *p, u64 bits)
{
	const auto [m, e] = binary(bits);
	const int k = -e;
	int x = (52 - k) * 78913 >> 18;
	u128 t = m * pow10[static_cast<std::size_t>(5 - x)];
	if ((t >> k) >= 1000000) {
		++x;
		t = m * pow10[static_cast<std::size_t>(5 - x)];
	}
	u64 d = static_cast<u64>(t >> k);
	d += round_up(t & ((u128{1} << k) - 1), k, d);
	if (d == 1000000) {
		d = 100000;
		++x;
	}
	if (x < -4)
		return put_exponent_form(p, d, x);
	if (x == 0) { // rounded up to 1
		*p = '1';
		return p + 1;
	}
	std::string_view("0.0000").copy(p, 6);
	char *end = put_decimals(p - x, d, 6);
	p[-x] = x < -1 ? '0' : '.';
	return end;
}

// %g: six significant digits rounded half to even on the exact binary
// value, trailing zeros dropped, in the exponent form for x < -4 and
// x >= 6. Computed exactly in integer arithmetic for 2^-56 <= |f| < 2^90
// and zero; other values go to std::to_chars. A magnitude inside the last
// exponent form's interval gives that form again.
char *put_general(char *p, double f)
{
	const auto bits = std::bit_cast<u64>(f);
	if ((bits >> 63) != 0)
		*p++ = '-';
	const double a = std::fabs(f);
	if (a >= 1 && a < 1e6)
		return put_general_1_to_1e6(p, a);
	if (a >= 1e6 && a < 0x1p90) {
		if (a > kept.exponent_form.lo && a < kept.exponent_form.hi) {
			std::memcpy(p, kept.exponent_form.text, 16);
			return p + kept.exponent_form.len;
		}
		return a < 0x1p64 ? put_general_1e6_to_2p64(p, bits)
				  : put_general_2p64_to_2p90(p, bits);
	}
	if (a == 0) {
		*p++ = '0';
		return p;
	}
	if (a >= 0x1p-56 && a < 1)
		return put_general_below_1(p, bits);
	return put_general_slowly(p, a); // infinities too
}

// %f of a whole magnitude 2^52 <= a < 2^90: the digits above the last
// eight of v = a, v / 10^8 < 2^64 - 2048 (as put_count requires), then
// the last eight and no fraction. Below 2^64, v = trunc a; above, a =
// m 2^e with 12 <= e <= 37 and v = m 2^e exactly in 128 bits: with v =
// t 2^32 + b (t < 2^58, b < 2^32) and t = q 10^8 + r, v = (q 2^32 + u)
// 10^8 + w where r 2^32 + b = u 10^8 + w in 64 bits (below 10^8 2^32 <
// 2^59, so u < 2^32).
[[gnu::always_inline]] inline char *put_fixed_whole(char *p, double a)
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
	p = put_count(p, kept.c_high, high);
	put8(p, static_cast<std::uint32_t>(low));
	std::memcpy(p + 8, ".000000", 8);
	return p + 15;
}

// %f: six decimals rounded half to even on the exact binary value,
// computed exactly in integer arithmetic for |c| < 2^90, where the integer
// part fits 64 bits or c is whole (put_fixed_whole from 2^64 up); other
// values go to std::to_chars.
//  1. From 2^-12 up, ip = trunc |c| and fr = |c| - ip are exact, and fr,
//     whose binary places lie no lower than 2^-64, times 2^64 is a whole
//     number below 2^64, which times 10^6 gives the decimals and the exact
//     rest (scale_round).
//  2. Below, |c| = m / 2^k with k >= 65: t = m 10^6 < 2^73 over 2^k gives
//     them, and from k = 74 up t < 2^(k-1), so they round to 0.
char *put_fixed(char *p, double c)
{
	const auto bits = std::bit_cast<u64>(c);
	if ((bits >> 63) != 0)
		*p++ = '-';
	const double a = std::fabs(c);
	if (!(a < 0x1p64)) // infinities too
		return a < 0x1p90 ? put_fixed_whole(p, a) : put_fixed_slowly(p, a);
	u64 ip = 0;
	u64 q = 0;
	if (a >= 0x1p-12) {
		ip = static_cast<u64>(a);
		q = scale_round(static_cast<u64>((a - static_cast<double>(ip)) * 0x1p64), 1000000);
	} else if (const auto [m, e] = binary(bits); e > -74) {
		const int k = -e;
		const u128 t = static_cast<u128>(m) * 1000000;
		q = static_cast<u64>(t >> k);
		q += round_up(t & ((u128{1} << k) - 1), k, q);
	}
	if (q == 1000000) {
		++ip;
		q = 0;
	}
	if (ip < 100000000) {
		p = put_count(p, kept.c_digits, ip);
	} else {
		// The last eight digits change from line to line in a table of
		// large steps; those before them mostly by a little.
		p = put_count(p, kept.c_high, ip / 100000000);
		put8(p, static_cast<std::uint32_t>(ip % 100000000));
		p += 8;
	}
	*p = '.';
	put6(p + 1, static_cast<std::uint32_t>(q));
	return p + 7;
}

// The moves of the classes for steps of s (1 <= s < 2^31), with A going
// up (up) or down: u = r + 5 s or r - 5 s (|u| <= 5 (2^31 - 1) + 8) is
// 9 floor(u / 9) + next[r], and J moves by floor(u / 9) and the change of
// the carry.
constexpr void step_classes(Classes &t, const int (&carry)[9], std::int64_t s, bool up)
{
	for (int r = 0; r < 9; ++r) {
		const std::int64_t u = up ? r + 5 * s : r - 5 * s;
		const std::int64_t q = u >= 0 ? u / 9 : -((8 - u) / 9); // floor(u / 9)
		t.next[r] = static_cast<int>(u - 9 * q);
		t.move[r] = q + carry[t.next[r]] - carry[r];
	}
}

// The classes of a whole f (phi = 0) for steps of s with A going up or
// down: the decimals of r / 9 are r repeated, the sixth rounded up when
// r >= 5, and none carries.
constexpr Classes whole_classes(std::int64_t s, bool up)
{
	Classes t{};
	for (int r = 0; r < 9; ++r)
		for (int i = 0; i < 6; ++i)
			t.decimals[r][i] = static_cast<char>('0' + r + (i == 5 && r >= 5));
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

// The classes of phi = g / 2^52 (g < 2^52) for steps of s with A going up
// or down, and the class that lacks a margin from %f's rounding
// boundaries (no_class where each keeps it), with whether its carry into
// J is in doubt (fact 3):
//  1. t_r = (r + 5 phi) / 9 < 13 / 9, and t_r 10^6 = (r 2^52 + 5 g) 10^6 /
//     (9 2^52) exactly in 128 bits, with a numerator below 2^76.
//  2. The margin holds when t_r 10^6 lies at least 2^-11 from every
//     half-integer. Since 10^6 / 9 = 111111 + 1/9, the t_r 10^6 of two
//     classes lie at least 1/9 apart modulo 1, so at most one class lacks
//     it.
//  3. That class's carry into J is in doubt (doubt) where its
//     half-integer is h + 1/2 with h = 999999, the only h below
//     13/9 10^6 that carries.
[[gnu::noinline]] int count_classes(Classes &t, u64 g, std::int64_t s, bool up, bool &doubt)
{
	constexpr u128 den = u128{9} << 52;
	int odd = no_class;
	doubt = false;
	int carry[9] = {};
	for (int r = 0; r < 9; ++r) {
		const u128 num = ((u128{static_cast<unsigned>(r)} << 52) + 5 * u128{g}) * 1000000;
		const u128 twice = 2 * (num % den);
		const u128 gap = twice > den ? twice - den : den - twice;
		const auto h = static_cast<std::uint32_t>(num / den);
		if (gap < den >> 10) {
			odd = odd == no_class ? r : two_classes;
			doubt = h % 1000000 == 999999;
		}
		const auto v = h + (twice > den);
		carry[r] = v >= 1000000;
		put6(t.decimals[r], v % 1000000);
	}
	step_classes(t, carry, s, up);
	return odd;
}

// The classes of a whole f with |c| in [2^e, 2^(e+1)) (27 <= e <= 49), for
// steps of s with A going up or down:
//  1. |n| = 5 |f - 32| = 9 q + r is exact (|n| < 2^53, as model_line
//     keeps it), and c, the double nearest n / 9,
//     is q + rho_r with n's sign, where rho_r = m_r 2^-k is the multiple of
//     c's ulp 2^-k (k = 52 - e, 3 <= k <= 25) nearest r / 9, with
//     m_r = floor((2 r 2^k + 9) / 18): q is a multiple of the ulp, q + rho_r
//     stays in the binade while 2^e <= q < 2^(e+1), and r / 9 is never
//     halfway between two multiples (2^(k+1) r is even, 9 (2 j + 1) odd).
//  2. rho_r <= 8/9 + 2^-(k+1) <= 8/9 + 2^-4 < 1 - 10^-6 / 2: %f's text is
//     J = q, a point and rho_r's six decimals, rounded half to even exactly
//     as m_r 10^6 / 2^k, below 2^45; none carries.
[[gnu::noinline]] void binade_classes(Classes &t, int e, std::int64_t s, bool up)
{
	const int k = 52 - e;
	for (int r = 0; r < 9; ++r) {
		const u64 m = ((u64{2} * static_cast<unsigned>(r) << k) + 9) / 18;
		const u64 scaled = m * 1000000;
		u64 v = scaled >> k;
		v += round_up(scaled & ((u64{1} << k) - 1), k, v);
		put6(t.decimals[r], static_cast<std::uint32_t>(v));
	}
	const int none[9] = {};
	step_classes(t, none, s, up);
}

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
// 2^20 (model_line, fact 9): a's binary places lie no lower than 2^-53,
// so its fraction times 2^63 is a whole number, and scale_round rounds
// exactly; 10^6 where they carry.
u64 six_decimals(double a)
{
	const double fraction = a - static_cast<double>(static_cast<std::int64_t>(a));
	return scale_round(static_cast<u64>(static_cast<std::int64_t>(fraction * 0x1p63)) << 1,
			   1000000);
}

// The lines of the values one, two, ... steps s above the model's
// (1 <= s <= 9), at most n of them (n <= w.left), made from its text into
// p while p <= full; returns their count. From line to line, f's number
// moves by f_step = s or -s (or its text stays), J by move[r] and the
// decimals by class, digits carrying and borrowing (|f_step| <= 9 and
// |move[r]| <= 6, so each carries or borrows at most once); at a line
// where a length would change, the model ends and that line is made
// afresh. For the model's value f, a line of f + k s is counted only where:
//  1. f + k s <= last: put_table asks for no more than lines_that_fit,
//     which is exact.
//  2. f + k s is exact, the value that adding s k times gives: every whole
//     value below 2^53 is, and a whole model keeps |f + k s| below 10^6 by
//     f's digit count (put_whole_line, whose left is unbounded from 32 up
//     for s <= 9 and stops at 999999 for larger steps) or, moving up,
//     below 2^28 or 2^40 by exponent_form_left's cap (2^28 or 2^50 by the
//     top that model_line gives wide_exponent_form), for fact 4, or below
//     2^53 where c is computed (model_line, fact 7); a fraction moving up
//     stays inside f's binade, and one moving down, toward 0, is always
//     exact (model_line, facts 5 and 7).
//  3. f's and J's texts keep their lengths and signs: carry_into and
//     borrow_from end the model where a number would gain or lose a digit;
//     left stops a whole model before f or f - 32 reaches 0
//     (put_whole_line, fact 4), an exponent form where its digits change
//     (exponent_form_left, model_line's run, count_exponent_form), and a
//     fraction before |f| falls below 1 or through 10^5 (or, where its
//     decimals carry, below its decade's bottom), or f - 32 changes sign
//     (model_line, facts 1, 2 and 5). In count_wide_lines, move_digits and set_digits end
//     the model where f's number or J would leave [lo, hi), and f's
//     exponent form, written afresh where its digits change, may change
//     its length
//     while its digits stay in [10^5, 10^6) (wide_exponent_form, fact 3).
//  4. %f of the computed c(f + k s) is its class's text (or, for
//     count_wide_lines's models with c computed, its own: model_line,
//     fact 7): for a whole f with
//     |f| < 2^28, by the whole classes' margin (put_whole_line, fact 2);
//     for one made at |f| >= 2^28, exactly, while q stays in the binade of
//     c where the model was made, a negative f's lines below |f| = 2^28
//     included (binade_classes, model_line's room); for a fraction, in
//     every class that keeps count_classes's margin (model_line, fact 4),
//     and the one that lacks it takes its decimals from c computed (here
//     with one_class, or in count_wide_lines with Celsius::one_class, or
//     Celsius::one_in_doubt, which takes its J too: model_line, fact 9).
//  5. The line is at most 32 bytes, the model's text (model_line); for
//     count_wide_lines, the f part at most 13 bytes with its tab and the
//     c part at most 25 (J below (2^53 + 32) 5 / 9 has at most 16 digits), which
//     it copies as 16 and 32.
// With one_class, the decimals of class w.odd's lines are those of c
// computed from the value, f + k s exact (fact 2), and J is the class's
// (no doubt: model_line, fact 9).
template <bool one_class>
std::int64_t count_lines(char *&p, const char *full, std::int64_t n)
{
	[[maybe_unused]] const char *const from = p;
	Line &w = kept.line;
	char *const line = w.text + 1;
	char *const f_digit = line + w.f_last;
	char *const j_digit = line + w.c_last;
	const int f_step = w.f_step;
	const int len = w.len;
	const Classes &t = *w.classes;
	const int odd = w.odd;
	const double f = w.value;
	const double step = w.step;
	int r = w.r;
	char *q = p;
	// Every line takes len bytes, so those that start at or before full
	// are counted at once.
	const std::int64_t m = std::min(n, lines_room(q, full, len));
	std::int64_t made = 0;
	for (; made < m; ++made) {
		bool fits = true;
		if (f_step != 0) {
			const int d = *f_digit - '0' + f_step; // -9 <= d <= 18
			if (static_cast<unsigned>(d) <= 9) {
				*f_digit = static_cast<char>('0' + d);
			} else if (d > 9) {
				*f_digit = static_cast<char>('0' + d - 10);
				fits = carry_into(f_digit - 1);
			} else {
				*f_digit = static_cast<char>('0' + d + 10);
				fits = borrow_from(f_digit - 1);
			}
		}
		int j = *j_digit - '0' + static_cast<int>(t.move[r]);
		if (j > 9) {
			j -= 10;
			fits = fits && carry_into(j_digit - 1);
		} else if (j < 0) {
			j += 10;
			fits = fits && borrow_from(j_digit - 1);
		}
		if (!fits) {
			w.left = 0;
			break;
		}
		*j_digit = static_cast<char>('0' + j);
		r = t.next[r];
		if (one_class && r == odd) {
			// Below 10^6 in 2^53, (made + 1) s is exact, and so is its sum.
			const double g = f + static_cast<double>(made + 1) * step;
			put6(j_digit + 2,
			     static_cast<std::uint32_t>(
				     six_decimals(std::fabs((g - 32.0) * 5.0 / 9.0))));
		} else {
			std::memcpy(j_digit + 2, t.decimals[r], 6);
		}
		std::memcpy(q, line, 32);
		q += len;
	}
	if (w.left != 0)
		w.left -= made;
	w.r = r;
	p = q;
	if constexpr (checking)
		check_lines(from, p, one_class ? Kind::one_class : Kind::classes);
	return made;
}

// The digits v that end at text[last], the sign or other byte before
// them at text[before], with lo and hi the bounds of their count
// (10^(n-1) and 10^n, lo = 0 for one digit): of more than eight digits,
// both are multiples of 10^8.
Digits8 digits_of(const char *text, int last, int before, u64 v, u64 lo, u64 hi)
{
	const bool wide = hi > 100000000;
	const u64 block = wide ? v - v % 100000000 : 0;
	const u64 from = wide ? block : lo;
	const u64 span = wide ? 100000000 : hi - lo;
	return {v, lo, hi - lo, block, from, span, last, before, text[before]};
}

// The digits that end at text[last], parsed, for a value below 10^16.
Digits8 keep_digits(const char *text, int last)
{
	u64 v = 0;
	u64 scale = 1;
	int i = last;
	for (; is_digit(text[i]); --i, scale *= 10)
		v += static_cast<u64>(text[i] - '0') * scale;
	return digits_of(text, last, i, v, scale == 10 ? 0 : scale / 10, scale);
}

// The digits of v (v < 10^16) that end at text[last].
Digits8 digits_at(const char *text, int last, u64 v)
{
	const int n = digit_count(v | 1); // v | 1 has v's digit count
	const auto hi = static_cast<u64>(pow10[static_cast<std::size_t>(n)]);
	return digits_of(text, last, last - n, v, n == 1 ? 0 : hi / 10, hi);
}

// Whether v has k's digit count; if so, k takes it and its text is
// written: the last eight digits, and those above them where v is in
// [lo, hi) but not [from, from + span), which only a value of more than
// eight digits can be, whose block then changes.
[[gnu::always_inline]] inline bool set_digits(Digits8 &k, char *text, u64 v)
{
	if (v - k.from >= k.span) {
		if (v - k.lo >= k.count)
			return false;
		const u64 high = v / 100000000;
		k.block = high * 100000000;
		k.from = k.block;
		put8(text + k.last - 15, static_cast<std::uint32_t>(high));
	}
	k.v = v;
	put8(text + k.last - 7, static_cast<std::uint32_t>(v - k.block));
	return true;
}

// Whether k.v + by (by > -2^62) keeps k's digit count; if so, k takes it
// and its text is written.
[[gnu::always_inline]] inline bool move_digits(Digits8 &k, char *text, std::int64_t by)
{
	return set_digits(k, text, k.v + static_cast<u64>(by));
}

// The digits d0 of an exponent form of pw = 10^(x-5) rounded by rem,
// the rest of the integer part, and a fraction (none where whole):
// wide_exponent_form, fact 2.
u64 rounded(u64 d0, u64 rem, u64 pw, bool whole)
{
	const u64 twice = 2 * rem;
	return d0 + (twice > pw || (twice == pw && (!whole || (d0 & 1) != 0)));
}

// Where the digits d shown of an exponent form of pw = 10^(x-5) give way
// to the next, for an integer part moving up (the first at or past it) or
// down (the first below it), with f whole or not (wide_exponent_form,
// fact 4).
u64 exponent_bound(u64 d, u64 pw, bool up, bool whole)
{
	const bool odd = (d & 1) != 0;
	return up ? d * pw + pw / 2 + (whole && !odd) : d * pw - pw / 2 + (whole && odd);
}

// How count_wide_lines makes c's text: from the classes, from them but
// for one class's decimals (and where its carry is in doubt, its J), or
// computed on each line.
enum class Celsius { classes, one_class, one_in_doubt, computed };

// count_lines for count_wide_lines's models (model_line, facts 6 to 8),
// under the same facts: f's number (where exponent is not set) and J move
// by f_step (with turn, by f_step and f_turn in turn) and move[r] as
// values, whose
// digits put8 writes, and the model ends at a line where a digit count
// would change; where exponent is set, f's exponent form is made afresh
// from d0 and rem, which move by sq and sr, and whose rounded digits leave
// [10^5, 10^6) only past left (d0 itself is 99999 where the magnitude
// carried: wide_exponent_form, fact 3): where steady, d0 alone moves,
// by sq; with keep, the text is written again only where the integer
// part at passes exponent_bound (fact 4), and d0 and rem are made from at
// when the lines end. The f part, up to and with its
// tab, and the c part are kept apart, at f_text + 16 and c_text + 16.
// With Celsius::computed, for f's exponent form from |c| >= 2^19, c is
// computed on each line from the value f, which moves by s, as the
// table's own sum does, and its %f text made from it: J's digits where
// they keep their count, and the decimals. With Celsius::one_class, for
// f's number, only the decimals of class w.odd's lines, from the k-th
// line's value w.value + k s, and with Celsius::one_in_doubt, the last
// eight digits of the J that they show too, where it keeps J's block and
// digit count, else ending the model (model_line, fact 9); the next
// line's move writes J's again.
// A direction of 1 or -1 fixes up as true or false.
// The kind of an instance of count_wide_lines, for the check build.
template <bool exponent, Celsius celsius, bool turn, bool keep, bool steady, int direction>
constexpr Kind wide_kind()
{
	if constexpr (!exponent)
		return turn                                ? Kind::wide_turn
			: celsius == Celsius::one_class    ? Kind::wide_one_class
			: celsius == Celsius::one_in_doubt ? Kind::wide_in_doubt
							   : Kind::wide;
	else if constexpr (celsius == Celsius::computed)
		return keep      ? (direction > 0 ? Kind::exponent_computed_kept_up
						  : Kind::exponent_computed_kept_down)
			: steady ? Kind::exponent_computed_steady
				 : Kind::exponent_computed;
	else
		return keep ? Kind::exponent_kept : steady ? Kind::exponent_steady : Kind::exponent;
}

template <bool exponent, Celsius celsius, bool turn = false, bool keep = false, bool steady = false,
	  int direction = 0>
std::int64_t count_wide_lines(char *&p, const char *full, std::int64_t n)
{
	[[maybe_unused]] const char *const from = p;
	constexpr bool computed = celsius == Celsius::computed;
	constexpr bool one = celsius == Celsius::one_class || celsius == Celsius::one_in_doubt;
	static_assert(!computed || exponent);
	Line &w = kept.line;
	char *const f_text = w.f_text + 16;
	char *const c_text = w.c_text + 16;
	char *const decimals = c_text + w.j_digits.last + 2;
	const Classes &t = *w.classes;
	Digits8 f_digits = w.f_digits;
	Digits8 j_digits = w.j_digits;
	std::int64_t f_step = w.f_step;
	std::int64_t f_turn = w.f_turn;
	int f_len = w.f_len; // with keep, that of the exponent form kept
	const int c_len = w.c_len;
	const bool up = direction == 0 ? w.up : direction > 0;
	const bool odd_ties = w.f_whole; // else no tie arises
	const u64 pw = w.pw;
	const u64 sq = w.sq;
	const u64 sr = w.sr;
	const int x = w.x;
	u64 d0 = w.d0;
	u64 rem = w.rem;
	// Where steady, how rem rounds d0 on every line; with keep, f's
	// integer part at, the digits shown at f_text + 16 (the model line's)
	// and where they change (wide_exponent_form, fact 4).
	const u64 rounds = rounded(d0, rem, pw, odd_ties) - d0;
	// Where keep, at moves by s = sq pw + sr, and where steady, d0 by sq,
	// up or down (as u64, modulo 2^64).
	const u64 by_up = keep ? sq * pw + sr : sq;
	const u64 by = up ? by_up : -by_up;
	u64 at = d0 * pw + rem;
	u64 shown = d0 + rounds;
	u64 bound = exponent_bound(shown, pw, up, odd_ties);
	// A part's sign, which put8 may write over, is put back in each copy;
	// without one, the part's last byte is written again as it stands.
	const auto sign_at = [](const Digits8 &k, int len) {
		return k.was == '-' ? k.before : len - 1;
	};
	const int f_fix = exponent ? f_len - 1 : sign_at(f_digits, f_len);
	const char f_fixed = f_text[f_fix];
	const int c_fix = sign_at(j_digits, c_len);
	const char c_fixed = c_text[c_fix];
	const std::array<char, 4> xx = exponent_text(x);
	const std::array<char, 8> exponent_tab = {xx[0], xx[1], xx[2], xx[3], '\t'};
	int r = w.r;
	const int odd = w.odd;
	double f = w.value;
	const double step = w.step;
	char *q = p;
	// The lines that start at or before full: counted at once where every
	// line takes the same bytes, and else in runs of lines that surely do,
	// at most 38 bytes each (count_lines, fact 5), each run counted from
	// the end of the last.
	const std::ptrdiff_t most = exponent ? 38 : f_len + c_len;
	std::int64_t m = std::min(n, lines_room(q, full, most));
	std::int64_t made = 0;
	for (; made < m; ++made) {
		if constexpr (computed) {
			f += step;
			const double a = std::fabs((f - 32.0) * 5.0 / 9.0);
			const auto whole = static_cast<std::int64_t>(a);
			const double fraction = a - static_cast<double>(whole);
			// 2^19 < a < 2^53, as |f| stays at least 10^6 (model_line,
			// facts 7 and 9): a's binary places lie no lower than 2^-33,
			// so its fraction times 10^6 is exact (below 2^53 with at
			// most 53 significant bits), and adding 2^52 rounds it to a
			// whole number, half to even, which taking 2^52 off leaves
			// exact.
			const auto v = static_cast<u64>(
				static_cast<std::int64_t>(fraction * 1e6 + 0x1p52 - 0x1p52));
			const bool carry = v == 1000000;
			if (!set_digits(j_digits, c_text, static_cast<u64>(whole) + carry)) {
				w.left = 0;
				break;
			}
			put6(decimals, static_cast<std::uint32_t>(carry ? 0 : v));
		} else {
			if ((!exponent && !move_digits(f_digits, f_text, f_step)) ||
			    !move_digits(j_digits, c_text, t.move[r])) {
				w.left = 0;
				break;
			}
			if constexpr (turn)
				std::swap(f_step, f_turn);
			r = t.next[r];
			if (one && r == odd) {
				const double g = f + static_cast<double>(made + 1) * step;
				const double a = std::fabs((g - 32.0) * 5.0 / 9.0);
				u64 v = six_decimals(a);
				if constexpr (celsius == Celsius::one_in_doubt) {
					const u64 j = static_cast<u64>(a) + (v == 1000000);
					if (j - j_digits.from >= j_digits.span) {
						w.left = 0;
						break;
					}
					put8(c_text + j_digits.last - 7,
					     static_cast<std::uint32_t>(j - j_digits.block));
					v %= 1000000;
				}
				put6(decimals, static_cast<std::uint32_t>(v));
			} else {
				std::memcpy(decimals, t.decimals[r], 6);
			}
		}
		if constexpr (keep) {
			at += by;
			if (up ? at >= bound : at < bound) {
				shown = up ? shown + 1 : shown - 1;
				bound = exponent_bound(shown, pw, up, odd_ties);
				*f_text = '-';
				char *const e = put_significand(f_text + !up, shown);
				std::memcpy(e, exponent_tab.data(), 8);
				f_len = static_cast<int>(e + 5 - f_text);
			}
			std::memcpy(q, f_text, 16);
			q += f_len;
		} else if constexpr (exponent) {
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
		} else {
			std::memcpy(q, f_text, 16);
			q[f_fix] = f_fixed;
			q += f_len;
		}
		std::memcpy(q, c_text, 32);
		q[c_fix] = c_fixed;
		q += c_len;
		if constexpr (exponent) {
			if (made + 1 == m)
				m = std::min(n, made + 1 + lines_room(q, full, most));
		}
	}
	if constexpr (!exponent)
		f_text[f_fix] = f_fixed;
	c_text[c_fix] = c_fixed;
	if (w.left != 0)
		w.left -= made;
	w.f_digits = f_digits;
	w.j_digits = j_digits;
	w.f_step = static_cast<int>(f_step);
	w.f_turn = static_cast<int>(f_turn);
	if constexpr (keep) {
		d0 = at / pw;
		rem = at % pw;
	}
	w.d0 = d0;
	w.rem = rem;
	w.f_len = f_len;
	w.r = r;
	p = q;
	if constexpr (checking)
		check_lines(from, p, wide_kind<exponent, celsius, turn, keep, steady, direction>());
	return made;
}

// The rarer models with one class's decimals computed, kept out of
// put_table, where the usual ones are made inline.
[[gnu::noinline]] std::int64_t count_odd_lines(char *&p, const char *full, std::int64_t n)
{
	return count_lines<true>(p, full, n);
}

[[gnu::noinline]] std::int64_t count_wide_odd_lines(char *&p, const char *full, std::int64_t n)
{
	return kept.line.doubt ? count_wide_lines<false, Celsius::one_in_doubt>(p, full, n)
			       : count_wide_lines<false, Celsius::one_class>(p, full, n);
}

// The lines of a model of count_wide_lines, by its kind.
std::int64_t count_wide(char *&p, const char *full, std::int64_t n)
{
	const Line &w = kept.line;
	if (!w.exponent)
		return w.odd != no_class ? count_wide_odd_lines(p, full, n)
			: w.f_turn == w.f_step
			? count_wide_lines<false, Celsius::classes>(p, full, n)
			: count_wide_lines<false, Celsius::classes, true>(p, full, n);
	// rem stays, and rounds d0 the same way on every line.
	const bool steady = w.sr == 0 && (!w.f_whole || 2 * w.rem != w.pw);
	// A kept exponent form with c computed, the dearest of the kept
	// models, takes its direction as a constant (by measurement: the other
	// models do not gain by it).
	if (w.computed && w.keep)
		return w.up
			? count_wide_lines<true, Celsius::computed, false, true, false, 1>(p, full,
											   n)
			: count_wide_lines<true, Celsius::computed, false, true, false, -1>(p, full,
											    n);
	if (w.computed)
		return steady
			? count_wide_lines<true, Celsius::computed, false, false, true>(p, full, n)
			: count_wide_lines<true, Celsius::computed>(p, full, n);
	return w.keep    ? count_wide_lines<true, Celsius::classes, false, true>(p, full, n)
		: steady ? count_wide_lines<true, Celsius::classes, false, false, true>(p, full, n)
			 : count_wide_lines<true, Celsius::classes>(p, full, n);
}

// The model's line, from start, with %g's g_len bytes and the tab, then
// the c part to end, kept apart for count_wide_lines.
void keep_parts(Line &w, const char *start, int g_len, const char *end)
{
	w.f_len = g_len + 1;
	w.c_len = static_cast<int>(end - start) - w.f_len;
	w.f_text[15] = '\t'; // no digit, where a number's parse stops
	w.c_text[15] = '\t';
	std::memcpy(w.f_text + 16, start, 16);
	std::memcpy(w.c_text + 16, start + w.f_len, 32);
}

// keep_parts, with the digits of f's number and J parsed from the text.
void keep_wide(Line &w, const char *start, int g_len, const char *end)
{
	keep_parts(w, start, g_len, end);
	if (!w.exponent)
		w.f_digits = keep_digits(w.f_text + 16, w.f_last);
	w.j_digits = keep_digits(w.c_text + 16, w.c_len - 9);
}

// keep_parts for a whole f of magnitude i below 10^6 and J = j, known.
void keep_wide_whole(Line &w, const char *start, int g_len, const char *end, u64 i, u64 j)
{
	keep_parts(w, start, g_len, end);
	w.f_digits = digits_at(w.f_text + 16, w.f_last, i);
	w.j_digits = digits_at(w.c_text + 16, w.c_len - 9, j);
}

// When the lines of an exponent form of x = 6 counting up by s, or a
// whole value's counting down by 1 (below -10^6: last_i < 0), have run
// out, the model takes the next digits d, one more or one less:
//  1. d's values are 10 d - 5 to 10 d + 5: for a whole f, each end only for
//     an even d, and for a fraction those whose integer parts are 10 d - 5
//     to 10 d + 4; so its run ends at the integer part 10 d + 5 - (d odd)
//     or 10 d + 4 moving up, and moving down at 10 d - 5 + (d odd), or at
//     10^6 for d = 10^5, below which %g has no exponent form.
//  2. last_i is the last run's last line (end - s < last_i <= end moving
//     up, as model_line and this function set it whenever later is left,
//     and |last_i| its run's lower end moving down), so the next line's
//     integer part, last_i + s moving up or |last_i| - 1 moving down, lies
//     1 to s <= 9 past that end; d's run
//     starts just past it and is at least 9 long (9 or 11 for a whole f, 10
//     for a fraction; 6 for d = 10^5 moving down): it is in d's.
//  3. Its lines are those of d's run from there, no more than later
//     allows.
// False where d would be 10^6, at which x goes up, or 10^5 - 1, where later
// has run out, and for other models.
[[gnu::noinline]] bool count_exponent_form(Line &w)
{
	const bool down = w.last_i < 0;
	if (w.f_step != 0 || w.d == 0 || w.d == (down ? 100000 : 999999) || w.later == 0)
		return false;
	w.d += down ? -1 : 1;
	char g[16];
	const auto g_len = static_cast<int>(put_exponent_form(g, static_cast<u64>(w.d), 6) - g);
	char *const line = w.text + 1;
	const int was = w.f_last + 1;
	const int now = down + g_len; // after a sign, moving down
	if (now != was) {             // the digits' trailing zeros changed
		std::memmove(line + now, line + was, static_cast<std::size_t>(w.len - was));
		w.len += now - was;
		w.c_last += now - was;
	}
	std::memcpy(line + down, g, static_cast<std::size_t>(g_len));
	w.f_last = now - 1;
	if (down) { // by a step of 1 (model_line)
		const std::int64_t first = -w.last_i - 1;
		const std::int64_t end =
			std::max<std::int64_t>(10 * std::int64_t{w.d} - 5 + (w.d & 1), 1000000);
		w.left = std::min<std::int64_t>(first - end + 1, w.later);
		w.last_i = -(first - w.left + 1);
	} else if (w.step == 1) { // every value of the run, so last_i is not needed
		w.left = std::min<std::int64_t>(!w.whole ? 10 : (w.d & 1) != 0 ? 9 : 11, w.later);
	} else {
		const std::int64_t first = w.last_i + w.step;
		const std::int64_t end = 10 * std::int64_t{w.d} + (!w.whole ? 4 : 5 - (w.d & 1));
		w.left = std::min<std::int64_t>((end - first) / w.step + 1, w.later);
		w.last_i = first + (w.left - 1) * w.step;
	}
	w.later -= w.left;
	return true;
}

// The line from start to end (at most 32 bytes) as the model's text, J's
// last digit nine bytes before its end (J, a point, six decimals and a
// newline).
void keep_model(Line &w, const char *start, const char *end)
{
	w.len = static_cast<int>(end - start);
	w.c_last = w.len - 9;
	std::memcpy(w.text + 1, start, 32);
}

// The classes of whole values for steps of s (1 <= s < 2^31) with f - 32
// positive (up) or negative.
const Classes *whole_classes_of(int s, bool up)
{
	if (s <= 9)
		return &whole_steps[static_cast<std::size_t>(s)][up];
	if (s != kept.wide_step || up != kept.wide_up) {
		std::memcpy(kept.wide.decimals, whole_steps[1][1].decimals,
			    sizeof kept.wide.decimals);
		const int none[9] = {};
		step_classes(kept.wide, none, s, up);
		kept.wide_step = s;
		kept.wide_up = up;
	}
	return &kept.wide;
}

// Whole f with |f| < 2^28, made here below 10^6, and from 10^6 up by
// put_general and put_fixed, which give the same text:
//  1. n = (f - 32) 5 is exact and |n| < 2^31; with q = |n| / 9 and
//     r = |n| % 9, c's exact value is q + r / 9 with the sign of n, and
//     |c| < 1.5 10^8 < 2^28.
//  2. The computed c, the double nearest n / 9, lies within 2^-26 of it,
//     under 2^-6 of 10^-6, while n / 9 lies at least 1/18 of 10^-6 from
//     any rounding boundary of %f: printf's text of c is J = q, a point and
//     the decimals of r / 9 (whole_classes).
//  3. Each line is at most 31 bytes.
//  4. In a table of step s, when the line before was f - s, the line
//     becomes the model: f's number moves up by s (down by s below 0), or
//     from 10^6 up its exponent form stays (exponent_form_left) or, where
//     its runs are short and from 2^40 for any s, is made afresh
//     (wide_exponent_form), and from 2^50 c is computed too (model_line,
//     facts 6 and 7); the lines stop before
//     f or n reaches 0, at -1 and 31 or below, where a sign would go, and
//     for s >= 10 below 10^6, so that left s stays small for
//     lines_that_fit (move_digits would end the model there anyway). -0
//     is no model: the values after it have no sign.
[[gnu::always_inline]] inline char *put_whole_line(char *p, double f, int s)
{
	const auto i = static_cast<std::int32_t>(f);
	char *const start = p;
	if (i < 0 || std::signbit(f))
		*p++ = '-';
	p = put_count(p, kept.f_digits, static_cast<std::uint32_t>(i < 0 ? -i : i));
	const auto f_last = static_cast<int>(p - start) - 1;
	*p++ = '\t';
	const std::int32_t n = (i - 32) * 5;
	if (n < 0)
		*p++ = '-';
	const auto u = static_cast<std::uint32_t>(n < 0 ? -n : n);
	const auto r = static_cast<int>(u % 9);
	p = put_count(p, kept.c_digits, u / 9);
	*p++ = '.';
	std::memcpy(p, whole_steps[1][1].decimals[r], 6);
	p += 6;
	*p++ = '\n';
	Line &w = kept.line;
	if (s == 0 || (i == 0 && std::signbit(f))) {
		w.left = 0;
		return p;
	}
	// Steps of 10 and more stop below 10^6, for lines_that_fit.
	w.left = i < 0   ? (-1 - i) / s
		: i < 32 ? (31 - i) / s
		: s <= 9 ? INT32_MAX
			 : (999999 - i) / s;
	w.f_last = f_last;
	w.f_step = i < 0 ? -s : s;
	w.f_turn = w.f_step;
	w.wide = s >= 10;
	w.exponent = false;
	w.computed = false;
	w.odd = no_class;
	w.classes = whole_classes_of(s, n >= 0);
	w.r = r;
	if (s >= 10)
		keep_wide_whole(w, start, f_last + 1, p, static_cast<u64>(i < 0 ? -i : i), u / 9);
	else
		keep_model(w, start, p);
	return p;
}

// The lines left after whole f with 10^6 <= |f| < 2^40 that give the same
// exponent form, of digits d and pw = 10^(x-5):
//  1. the whole magnitudes that give it run from (d - 1/2) pw to
//     (d + 1/2) pw, each end only for an even d, a tie rounded to even;
//  2. for d = 10^5 the lower end is (10^6 - 1/2) pw / 10, a tie of the odd
//     digits 999999 at x - 1, which carries into it: the whole magnitudes
//     from d pw - pw / 20 (pw / 20 = 0 for pw = 10, where that end is
//     999999.5);
//  3. the lines stop upward below 2^28 from below it, for put_whole_line's
//     fact 2, and below 2^40 from 2^28 up, the whole values model_line
//     takes (c's binade is kept by model_line's room, not by this cap), and
//     at 10^6 toward 0, where the exponent form ends.
std::int64_t exponent_form_left(std::int64_t i)
{
	const auto d = static_cast<std::int64_t>(kept.exponent_form.d);
	const auto pw = static_cast<std::int64_t>(
		pow10[static_cast<std::size_t>(kept.exponent_form.x - 5)]);
	const std::int64_t odd = d & 1;
	if (i > 0)
		return std::min<std::int64_t>(d * pw + pw / 2 - odd,
					      (std::int64_t{1} << (i < (1 << 28) ? 28 : 40)) - 1) -
			i;
	const std::int64_t lo = d == 100000 ? d * pw - pw / 20 : d * pw - pw / 2 + odd;
	return -i - std::max<std::int64_t>(lo, 1000000);
}

// For a model of count_wide_lines, the exponent form of x of a magnitude
// ip + fr (fr = 0 where whole, else 0 < fr < 1) moving up, to at most top,
// or down, as count_wide_lines makes it afresh on each line; returns the
// distance it may move, the lines left being that over s. With
// pw = 10^(x-5):
//  1. ip = d0 pw + rem and s = sq pw + sr (sq pw < 2^31): a step adds or
//     takes sq and sr, carrying or borrowing one pw.
//  2. The digits are d0 rounded by (rem + fr) / pw half to even: up for
//     2 rem > pw, and for 2 rem = pw where fr > 0 or d0 is odd (with
//     0 < fr < 1, rem + fr = pw / 2 never holds, since rem and pw / 2 are
//     whole and fr is not).
//  3. They stay in [10^5, 10^6) at x while 10^x <= ip < 999999.5 pw, the
//     first tie that carries to 10^6, which raises x (999999 is odd). A
//     magnitude that carried, low = 999999.5 10^(x-6) <= ip + fr < 10^x,
//     shows 10^5 at x, as %g prints it: d0 = 99999 with rem >= 0.95 pw,
//     which rounds d0 up to 10^5 by fact 2 (2 rem >= 1.9 pw > pw; at low
//     itself %g's tie at x - 1 rounds up, as 999999 is odd); moving up, d0
//     reaches 10^5 at 10^x and fact 2 goes on, and moving down the lines
//     stop while ip >= low, whole where x >= 7. At x = 6 (low = 999999.5),
//     it makes no model.
//  4. For s < pw (sq = 0, as keep needs), d moves by at most one a line,
//     since s <= pw - 1 and each d's run is at least pw - 1 long (pw - 1
//     for a whole f's odd d, pw + 1 for an even one, pw for a fraction),
//     and the text kept, first the model line's own, stays while d does:
//     by fact 2, moving up while ip < d pw + pw / 2, and for a whole f to
//     that tie where d is even; moving down while ip >= d pw - pw / 2,
//     for a whole f from one past it where d is odd (exponent_bound).
std::int64_t wide_exponent_form(Line &w, std::int64_t ip, int s, bool up, bool whole, int x,
				std::int64_t top)
{
	const auto pw = static_cast<std::int64_t>(pow10[static_cast<std::size_t>(x - 5)]);
	// The lowest magnitude shown at x (fact 3).
	const std::int64_t from = x == 6 ? 1000000 : 99999 * pw + 19 * pw / 20;
	if (ip < from)
		return 0;
	w.exponent = true;
	w.up = up;
	w.f_whole = whole;
	w.x = x;
	w.pw = static_cast<u64>(pw);
	w.d0 = static_cast<u64>(ip / pw);
	w.rem = static_cast<u64>(ip % pw);
	w.sq = static_cast<u64>(s) / w.pw;
	w.sr = static_cast<u64>(s) % w.pw;
	// Where d changes on at most three lines in four, its text is kept
	// while it stays (fact 4), which pays (by measurement).
	w.keep = w.sq == 0 && 4 * w.sr <= 3 * w.pw;
	if (!up)
		return ip - from;
	return std::min((2 * 1000000 - 1) * (pw / 2) - 1, top) - ip;
}

// f's line, as put_general and put_fixed wrote it from start (%g of g_len
// bytes) to end, becomes the model of a table of step s when the line
// before was f - s and f is one of the kinds below, or of facts 7 and 8;
// for steps of 10 and more, for the steps from 10^6 up whose runs of an
// exponent form are short (short_runs), for whole values from 2^40 up,
// and for the kinds of facts 7 and 8, the model is count_wide_lines's
// (fact 6):
//  - whole with 10^6 <= |f| < 2^40: f's text stays for the lines that
//    exponent_form_left counts, one in s of them, and below 10^7
//    count_exponent_form takes the next runs (of a step of 1 below
//    -10^6, where the others are wide); from 2^28 up, c's text
//    comes from the classes of its binade while q stays in it. Lines of
//    more than the model's 32 bytes are made afresh: a negative f's line
//    is g_len + len(J) + 10 bytes, over 32 from |f| >= 1.8 10^10 - 32 (J of
//    eleven digits) unless %g drops a trailing zero, and from
//    1.8 10^11 - 32 (twelve) unless it drops two; below 2^40 a positive
//    line, g_len + len(J) + 9 bytes with J of at most twelve digits,
//    always fits;
//  - |f| = I + fr with fr > 0 and 1 <= |f| < 999999.5, or f from
//    999999.5 to 2^21:
//    1. %g's text is a sign for f < 0, then I's digits and decimals that
//       depend on fr and their count alone below 10^5 (or I + 1's digits
//       alone, fact 2), and the digits of I rounded by fr from 10^5 up
//       (I + 1's for fr > 0.5); either moves by s from line to line (but
//       ties, fact 8), up for f > 0 and down for f < 0, and the count of
//       decimals changes only where I's digit count does. Where I goes
//       below 10^5, the digits of I + 1 may give way to decimals with no
//       digit lost, so a negative f's lines stop before. From 999999.5
//       up, %g's exponent form of x = 6 stays for the integer parts
//       max(10 d - 5, 999999) to 10 d + 4 of its digits d: f's text stays
//       (f_step = 0) for the run, and count_exponent_form takes the next
//       runs, the integer parts 10 d - 5 to 10 d + 4 of each next d, one
//       in s of them by a step s, for the lines of the binade left after
//       it (later): for s <= 2 from a model made at 10^6 and up
//       (short_runs), and for s <= 9 from one made below 10^6.
//    2. Where the n decimals carry into I below 10^5 (fr > 1 - 10^-n / 2,
//       never a tie, as 10^-n / 2 is no double), the text is I + 1's
//       digits alone, which move by s too. With fewer decimals, in I's
//       next decade up, fr carries again: moving up, the lines stop only
//       where I + 1's digit count changes or at f's binade top (fact 5).
//       Moving down, in the decade
//       below, it may not: a negative f's lines stop at the bottom of I's
//       decade (the decimals' from).
//    3. |f - 32| = A + phi, with phi = fr and A = I - 32 above 32, phi =
//       1 - fr and A = 31 - I from 1 to 32, and phi = fr and A = I + 32
//       for f < 0: exact, since fr's bits lie no lower than 2^-52. A moves
//       up by s above 32 and down by s below, which whole_classes and
//       count_classes take as up or not.
//    4. Each of - 32, * 5 and / 9 has a relative error of at most 2^-53,
//       so with c* = (f - 32) 5 / 9, |c*| < 5 2^21 / 9 < 2^20.153 and
//       |c - c*| <= |c*| ((1 + 2^-53)^3 - 1) < |c*| 2^-51.41 < 2^-31.25,
//       under 2^-11.3 of 10^-6: where
//       every class keeps its margin of 2^-11 of 10^-6 (count_classes), %f
//       prints c* rounded.
//    5. For f > 0 the lines stop at the top of f's binade, inside which
//       f + k s is exact; beyond it, f + s may round. Below 32 that top is
//       at most 32, so f - 32 stays negative. For f < 0, |f| falls, and a
//       multiple of f's ulp below |f| is a double: f + k s is exact; the
//       lines stop while I >= 1 (I >= 10^5 where I starts there, fact 1).
//  6. In count_wide_lines's model, whose parts no line exceeds, %g's
//     exponent form from 10^6 up is made on each line, or kept while its
//     digits stay, as
//     wide_exponent_form counts its lines, in place of the runs of fact 1
//     and exponent_form_left's; whole values are taken up to 2^50, moving
//     up below 2^28 from below it (put_whole_line, fact 2) and below 2^50
//     from 2^28 up, where |5 (f - 32)| < 2^53 is exact (c's binade, which
//     binade_classes needs, is kept by the room below).
//  7. Whole values from 2^50 to 2^53, fractions from 2^21 up, and negative
//     fractions with |f| >= 10^6 take c computed on each line, exactly as
//     the table computes it, from the value that the table's own sum
//     gives: that is exact below 2^53 for whole values, and for fractions
//     inside f's binade moving up (the lines stop at its top) and toward 0
//     moving down; and wide_exponent_form stops the lines where x would
//     change, so that |f| stays at least 10^6.
//  8. A tie I + 1/2 with 10^5 <= I <= 999998 shows I + (I & 1): its
//     number moves by f_step and then f_turn in turn, both s for an even
//     s and alternately s + 1 and s - 1 for an odd one (negated for
//     f < 0). The lines stop at f's binade top, where the shown number
//     would reach 10^6 (set_digits), and for f < 0 at I = 10^5.
//  9. A fraction whose classes lack their margin (fact 4), such as the
//     double nearest a seven-decimal fraction whose 5 phi 10^6 is a
//     half-integer, one class then lying far within 2^-11 of a rounding
//     boundary, or an odd multiple of 1/128, one class then exactly on
//     one, has just one such class, odd (count_classes, fact 2); 1/2's
//     classes keep their margin (t_r 10^6 lies at least 1/18 from every
//     half-integer), so no tie of fact 8 lacks it. The lines stop as
//     facts 1 and 5 stop them.
//     a. Below 999999.5, the lines of class odd take c's decimals
//        computed from the value f + k s (count_lines and
//        count_wide_lines with one_class), and all others their class's
//        text. t_odd 10^6 lies within 2^-11 of a half-integer h + 1/2,
//        so t_odd lies at least (1/2 - 2^-11) 10^-6 from every whole
//        number, farther than c from c* (fact 4): trunc |c| is q +
//        floor t_odd. |c| 10^6 lies within 2^-11 + 2^-11.3 < 1/2 of
//        q 10^6 + h + 1/2, so %f rounds it to h or h + 1 (less
//        10^6 floor t_odd), which carries only where h = 999999, as
//        t_odd < 13/9 (count_classes, facts 1 and 3). Elsewhere J is
//        q + carry_odd, the class's.
//     b. Where they may (doubt), the lines take count_wide_lines's
//        model, whose J is a value that moves as the class's J does.
//        Class odd's lines show trunc |c| = q (t_odd < 1) plus the
//        carry, q or q + 1, at most one from the class's J: its last
//        eight digits are written where it keeps J's block and digit
//        count (J has at most six digits, as |c| < 2^20; else the model
//        ends), and the next line's move writes J's again. Where the
//        model line is itself of class odd, its J is the class's only
//        where its decimals are the class's (999999 for a J of q, 000000
//        for q + 1); else no model is made from it, and the next line,
//        made afresh, may make one.
//     c. From 999999.5 to 2^21, c is computed on each line, in
//        count_wide_lines's model (fact 7).
//     d. Below 999999.5 f's text moves as fact 1 moves it, and its number
//        keeps its digit count (carry_into and borrow_from, or
//        set_digits), so that f stays below 999999.5: where
//        f < 30 or f >= 33, and below 32 the lines stop at I = 29,
//        |f - 32| >= 1, so |c| is at least the double nearest 5 / 9,
//        above 1/2, and below 2^20, as six_decimals needs.
//     e. From 999999.5 to 2^21, f's exponent form is made as fact 6
//        makes it (below 10^6 no model is made: wide_exponent_form, fact
//        3), and |c| > 5.5 10^5 > 2^19, as fact 7 needs.
[[gnu::noinline]] void model_line(const char *start, int g_len, const char *end, double f, int s)
{
	Line &w = kept.line;
	w.left = 0;
	w.exponent = false;
	w.computed = false;
	w.odd = no_class;
	const double a = std::fabs(f);
	if (!(a < 0x1p53)) // infinities and NaN too
		return;
	const auto ip = static_cast<std::int64_t>(a);
	const double fr = a - static_cast<double>(ip);
	const bool tie = fr == 0.5 && ip >= 100000 && a < 999999.5;                       // fact 8
	const bool computed = fr == 0 ? a >= 0x1p50 : a >= 0x1p21 || (f < 0 && a >= 1e6); // fact 7
	// From 10^6 up, the runs of an exponent form's digits, pw = 10^(x-5)
	// values long, pay counting up where they span 4 lines or more at
	// x = 6, where count_exponent_form takes the next digits, and 15 or
	// more above, where each run is a model of its own (by measurement):
	// for s <= 9, all but s >= 3 at x = 6 and s >= 7 at x = 7. Counting
	// down, they pay only for a step of 1 (whole values below -10^6).
	const int x = kept.exponent_form.x;
	const bool short_runs = a >= 1e6 && (f < 0 ? s >= 2 : x == 6 ? s >= 3 : x == 7 && s >= 7);
	const bool wide = s >= 10 || short_runs || (fr == 0 && a >= 0x1p40) || computed || tie;
	w.wide = wide;
	if (computed) {
		// Fact 7: c made on each line.
		const int top = fr == 0 ? 53 : std::ilogb(a) + 1;
		w.left = wide_exponent_form(w, ip, s, f > 0, fr == 0, x,
					    (std::int64_t{1} << top) - 1) /
			s;
		w.computed = true;
		w.value = f;
		w.step = s;
		w.classes = &whole_steps[1][1]; // not read
	} else if (fr == 0) {
		const std::int64_t i = f < 0 ? -ip : ip;
		const std::int64_t n = (i - 32) * 5;
		const auto u = static_cast<u64>(n < 0 ? -n : n);
		// Fact 6 in the wide model; exponent_form_left has its own caps.
		w.left = wide
			? wide_exponent_form(w, ip, s, f > 0, true, x,
					     (ip < 1 << 28 ? 1 << 28 : std::int64_t{1} << 50) - 1) /
				s
			: exponent_form_left(i) / s;
		w.f_last = g_len - 1; // the exponent's last digit, which stays
		w.f_step = 0;
		// Below -10^6 only a step of 1 is not wide.
		w.d = x == 6 ? static_cast<int>(kept.exponent_form.d) : 0;
		w.later = INT64_MAX;
		w.whole = true;
		w.last_i = i + w.left * s;
		w.step = s;
		w.classes = whole_classes_of(s, n >= 0);
		w.r = static_cast<int>(u % 9);
		if (ip >= 1 << 28) {
			const u64 q = u / 9;
			const int e =
				63 - std::countl_zero(q | u64{1} << 27); // 27 <= e <= 49: q >= 2^27
			if (e != kept.binade_e || s != kept.binade_step ||
			    (n >= 0) != kept.binade_up) {
				kept.binade_e = e;
				kept.binade_step = s;
				kept.binade_up = n >= 0;
				binade_classes(kept.binade, e, s, n >= 0);
			}
			w.classes = &kept.binade;
			// q stays in [2^e, 2^(e+1)): |n| <= 9 2^(e+1) - 1 up, >= 9 2^e down.
			const u64 room = n >= 0 ? 9 * (u64{2} << e) - 1 - u : u - 9 * (u64{1} << e);
			w.left = std::min(w.left,
					  static_cast<std::int64_t>(
						  room / (u64{5} * static_cast<unsigned>(s))));
		}
	} else if (ip >= 1 &&
		   (a < 999999.5 ? ip < 100000 || fr != 0.5 || tie : f > 0 && a < 0x1p21)) {
		const bool up = f > 32;
		const double phi = up || f < 0 ? fr : 1 - fr;
		const std::int64_t big_a = up ? ip - 32 : f > 0 ? 31 - ip : ip + 32;
		if (phi != kept.classes_of || s != kept.classes_step || up != kept.classes_up) {
			kept.classes_of = phi;
			kept.classes_step = s;
			kept.classes_up = up;
			kept.classes_odd =
				count_classes(kept.classes, static_cast<u64>(phi * 0x1p52), s, up,
					      kept.classes_doubt);
		}
		// Fact 9: where a class lacks its margin, its decimals, or c, are
		// computed.
		const bool lacks = kept.classes_odd != no_class;
		const bool by_value = lacks && a >= 999999.5;
		if (kept.classes_odd == two_classes || (lacks && f > 0 && ip >= 30 && ip < 33))
			return;
		if (f < 0) {
			const auto bottom = static_cast<std::int64_t>(ip >= 100000 ? 100000
									      : kept.decimals.carry
									      ? kept.decimals.from
									      : 1);
			w.left = (ip - bottom) / s;
		} else {
			const int top = std::ilogb(f) + 1; // 1 <= top <= 21
			w.left = ((std::int64_t{1} << top) - 1 - ip) / s;
			if (lacks && f < 32)
				w.left = std::min(w.left, (29 - ip) / s);
		}
		w.f_last = g_len - (ip < 100000 ? kept.decimals.len : 0) - 1;
		w.f_step = f < 0 ? -s : s;
		w.f_turn = w.f_step;
		if (tie) {
			// Fact 8: I + 1/2 shows its even neighbour, I + (I & 1).
			const std::int64_t next = f < 0 ? ip - s : ip + s;
			const std::int64_t after = f < 0 ? next - s : next + s;
			w.f_step = static_cast<int>(next + (next & 1) - ip - (ip & 1));
			w.f_turn = static_cast<int>(after + (after & 1) - next - (next & 1));
		}
		if (a >= 999999.5 && (wide || by_value)) {
			w.left = std::min(w.left,
					  wide_exponent_form(w, ip, s, true, false, 6, INT64_MAX) /
						  s);
		} else if (a >= 999999.5) {
			const auto d = static_cast<std::int64_t>(kept.exponent_form.d);
			const std::int64_t run = (10 * d + 4 - ip) / s;
			w.later = w.left > run ? w.left - run : 0;
			w.left = std::min(w.left, run);
			w.f_step = 0;
			w.d = static_cast<int>(d);
			w.whole = false;
			w.last_i = ip + w.left * s;
		}
		w.classes = &kept.classes;
		w.r = static_cast<int>(5 * big_a % 9);
		if (by_value) {
			w.wide = true;
			w.computed = true;
		} else if (lacks) {
			// Fact 9b: the model's own J must be its class's.
			if (kept.classes_doubt && w.r == kept.classes_odd &&
			    std::memcmp(end - 7, kept.classes.decimals[w.r], 6) != 0) {
				w.left = 0;
				return;
			}
			w.odd = kept.classes_odd;
			w.doubt = kept.classes_doubt;
			w.wide = w.wide || w.doubt;
		}
		w.value = f;
		w.step = s;
	} else {
		return;
	}
	// A negative f's J of eleven or twelve digits; count_wide_lines's parts
	// always hold their lines (count_lines, fact 5).
	if (!w.wide && end - start > 32) {
		w.left = 0;
		return;
	}
	if (w.wide)
		keep_wide(w, start, g_len, end);
	else
		keep_model(w, start, end);
}

// A line of f, made afresh; with s != 0, of a table of step s (1 <= s <
// 2^31), where it becomes the model for the lines after it when the line
// before was f - s and more follow.
[[gnu::always_inline]] inline char *put_line(char *p, double f, int s, bool more)
{
	Line &w = kept.line;
	const bool after = s != 0 && f == w.next && more;
	if (s != 0)
		w.next = f + s;
	if (std::fabs(f) < 1e6 && f == static_cast<double>(static_cast<std::int32_t>(f)))
		return put_whole_line(p, f, after ? s : 0);
	char *const start = p;
	const double c = (f - 32.0) * 5.0 / 9.0;
	p = put_general(p, f);
	const auto g_len = static_cast<int>(p - start);
	*p++ = '\t';
	p = put_fixed(p, c);
	*p++ = '\n';
	if (after)
		model_line(start, g_len, p, f, s);
	else if (s != 0)
		w.left = 0;
	return p;
}

// The line of f with 2^53 <= |f| < 2^90, where every double is whole and
// no model is made: |c| > 5 (2^53 - 32) / 9 > 2^52 is whole too, and
// below 2^90.
[[gnu::always_inline]] inline char *put_big_line(char *p, double f)
{
	// put_general's test of the kept exponent form, made here without its
	// call: from 2^53 up, f mostly lies in the form's interval.
	const ExponentForm &form = kept.exponent_form;
	if (const double a = std::fabs(f); a > form.lo && a < form.hi) {
		*p = '-';
		p += f < 0;
		std::memcpy(p, form.text, 16);
		p += form.len;
	} else {
		p = put_general(p, f);
	}
	*p++ = '\t';
	const double c = (f - 32.0) * 5.0 / 9.0;
	if (c < 0)
		*p++ = '-';
	p = put_fixed_whole(p, std::fabs(c));
	*p++ = '\n';
	return p;
}

// Output.

// A line is at most 13 bytes of %g ("-1.79769e+308"), a tab, 317 bytes of
// %f (-DBL_MAX: a sign, 309 digits, a point, 6 decimals) and a newline:
// 332 bytes. A line is only started with at least max_line bytes free.
constexpr std::size_t max_line = 512;

char out[1 << 16];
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
	what.copy(message, what.size());
	const std::string_view reason = std::strerror(error);
	const std::size_t n =
		what.size() + reason.copy(message + what.size(), sizeof message - what.size() - 1);
	message[n] = '\n';
	(void)write_all(STDERR_FILENO, message, n + 1);
	if constexpr (checking)
		write_check_counts();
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
	if constexpr (checking)
		write_check_counts();
}

void put(std::string_view s)
{
	s.copy(out + used, s.size());
	used += s.size();
}

// The count of the lines f + s, ..., f + n s of a table of step s
// (1 <= s < 2^31) that a model of w.left lines may still make with
// f + n s <= last, exactly (requires f <= last):
//  1. f + k s is exact for 0 <= k <= w.left (count_lines, fact 2, and where
//     put_whole_line leaves left unbounded, because every whole value below
//     2^53 is), so f + n s > last tells exactly whether n > (last - f) / s.
//  2. room = (last - f) / s is rounded twice, but rounding is monotone and
//     every whole number up to 2^53 is a double: with N = floor((last - f)
//     / s) and last - f < 2^53, last - f lies in [N s, min((N + 1) s,
//     2^53)], so its rounding does too, and room in [N, N + 1]. Where the
//     first test below fails, last - f < w.left s, below 2^35 for
//     count_lines's models and below 2^53 for count_wide_lines's, whose
//     magnitudes stay below 2^53 and move no further than that, so
//     last - f >= 2^53 does not arise there.
//  3. So where f + w.left s <= last, all w.left lines fit; elsewhere
//     room <= w.left, and floor(room) is the count, or one more where
//     (last - f) / s lies just below a whole number and room rounds up to
//     it, which (1) finds: one correction suffices. It is needed only
//     where last - f rounds up to (N + 1) s, which it can only for a
//     negative f with last more than halfway from f to 0 (|last| <
//     |f| / 2): elsewhere last - f is exact, by Sterbenz's lemma for
//     |f| / 2 <= |last| <= |f|, and for f >= 0 because f and last share a
//     binade or f is whole; and from any double below (N + 1) s the
//     quotient never rounds up to N + 1, since the doubles below (N + 1) s
//     lie at least 2^floor(log2 s) times as far apart as those below N + 1.
std::int64_t lines_that_fit(const Line &w, double f, double last, int s)
{
	if (f + static_cast<double>(w.left * s) <= last)
		return w.left;
	const double room = (last - f) / s; // <= w.left, by (1) and (2)
	auto n = static_cast<std::int64_t>(room);
	if (f + static_cast<double>(n * s) > last)
		--n;
	return n;
}

// The lines that the model of f's line counts, the table's last (last)
// and the buffer's mark (full) allowing; returns the value of the last of
// them, f where none.
double put_counted(char *&p, double f, double last, double inc, int s, const char *full)
{
	Line &w = kept.line;
	if (s != 0 && w.wide) {
		if (w.left > 0)
			f += static_cast<double>(
				count_wide(p, full, lines_that_fit(w, f, last, s)) * s);
		w.next = f + inc;
	} else if (s != 0) {
		while (w.left > 0) {
			const std::int64_t n = lines_that_fit(w, f, last, s);
			const std::int64_t made = w.odd == no_class ? count_lines<false>(p, full, n)
								    : count_odd_lines(p, full, n);
			f += static_cast<double>(made * s);
			if (made < n || w.left != 0 || !count_exponent_form(w))
				break;
		}
		w.next = f + inc;
	}
	return f;
}

// The lines from first up to last by inc into the buffer, written out
// whenever it holds more than full. In a table of any step, each line
// made afresh is followed by those that can be counted from it;
// f + made inc is exact there (count_lines, fact 2). Lines of 2^53 <=
// |f| < 2^90, where the sum rounds, make no model (put_big_line).
void put_table(double first, double last, double inc, const char *full)
{
	// Every step is counted where a model serves: by count_lines, or where
	// w.wide is set by count_wide_lines (model_line, facts 6 to 8).
	const int s = inc >= 1 && inc < 0x1p31 ? static_cast<int>(inc) : 0;
	if constexpr (checking) {
		check.last = last;
		check.inc = inc;
		check.next = first;
		check.line = 0;
	}
	char *p = out;
	for (double f = first; last >= f;) {
		if (p > full) {
			used = static_cast<std::size_t>(p - out);
			flush();
			p = out;
		}
		[[maybe_unused]] const char *const line = p;
		if (const double a = std::fabs(f); a >= 0x1p53 && a < 0x1p90) {
			p = put_big_line(p, f);
			if constexpr (checking)
				check_lines(line, p, Kind::big);
		} else {
			// A line that the table's last follows makes no model.
			p = put_line(p, f, s, f + inc <= last);
			if constexpr (checking)
				check_lines(line, p, Kind::afresh);
			f = put_counted(p, f, last, inc, s, full);
		}
		// For a step of 1 the sum stops changing from 2^53 up, at most one
		// step later (in [2^53, 2^54) f + 1 is a tie, which takes an odd
		// significand up by 2), and at an infinity: the line of that value
		// is the table's last.
		const double next = f + inc;
		if (next == f)
			break;
		f = next;
	}
	used = static_cast<std::size_t>(p - out);
	if constexpr (checking)
		check_end(first);
}

} // namespace

int main(int argc, char *argv[])
{
	if constexpr (checking) {
		check.argv = argv;
		check.argc = argc;
	}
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
	const char *const full = isatty(STDOUT_FILENO) == 1 ? out : out + sizeof out - max_line;
	put_table(first, last, step, full);
	finish();
	return 0;
}
