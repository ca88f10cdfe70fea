// degtable: prints a Fahrenheit-to-Celsius table from FIRST up to LAST by
// STEP, one line per value, each exactly as printf("%g\t%f\n", f, c) prints
// it, with c = (f - 32) * 5 / 9 rounded after each operation.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <unistd.h>

namespace {

// A line is at most 13 bytes of %g ("-1.79769e+308"), a tab, 317 bytes of
// %f (-DBL_MAX: a sign, 309 digits, a point, 6 decimals) and a newline:
// 332 bytes. A line is only started with at least max_line bytes free.
constexpr std::size_t max_line = 512;
char out[1 << 16];
std::size_t used = 0;

[[noreturn]] void write_error()
{
	const char *reason = std::strerror(errno);
	const std::string_view head = "degtable: write error: ";
	char msg[256];
	std::size_t n = head.copy(msg, head.size());
	for (; *reason != '\0' && n < sizeof msg - 1; ++reason)
		msg[n++] = *reason;
	msg[n++] = '\n';
	(void)!write(STDERR_FILENO, msg, n);
	std::exit(1);
}

// Writes the buffer out and empties it; the first failed write ends the
// program with status 1.
void flush()
{
	const char *p = out;
	while (used > 0) {
		const ssize_t w = write(STDOUT_FILENO, p, used);
		if (w < 0) {
			if (errno == EINTR)
				continue;
			write_error();
		}
		p += w;
		used -= static_cast<std::size_t>(w);
	}
}

void put(std::string_view s)
{
	s.copy(out + used, s.size());
	used += s.size();
}

// atoi's reading (blanks, an optional sign, decimal digits, then anything),
// saturated at the ends of the 32-bit range rather than left undefined.
std::int32_t read_whole(const char *s)
{
	while (*s == ' ' || (*s >= '\t' && *s <= '\r'))
		++s;
	const bool negative = *s == '-';
	if (*s == '+' || *s == '-')
		++s;
	std::int64_t v = 0; // 0 <= v <= 2^31 throughout
	for (; *s >= '0' && *s <= '9'; ++s)
		v = std::min<std::int64_t>(v * 10 + (*s - '0'), INT64_C(1) << 31);
	if (negative)
		return static_cast<std::int32_t>(-v);
	return static_cast<std::int32_t>(std::min<std::int64_t>(v, INT32_MAX));
}

constexpr char pairs[] = "00010203040506070809101112131415161718192021222324"
			 "25262728293031323334353637383940414243444546474849"
			 "50515253545556575859606162636465666768697071727374"
			 "75767778798081828384858687888990919293949596979899";

// Requires v < 10^7.
char *put_digits(char *p, std::uint32_t v)
{
	const int n = v < 10 ? 1 : v < 100 ? 2 : v < 1000 ? 3 : v < 10000 ? 4
		: v < 100000 ? 5 : v < 1000000 ? 6 : 7;
	char *e = p + n;
	for (; v >= 100; v /= 100) {
		e -= 2;
		std::memcpy(e, pairs + 2 * (v % 100), 2);
	}
	if (v >= 10)
		std::memcpy(e - 2, pairs + 2 * v, 2);
	else
		e[-1] = static_cast<char>('0' + v);
	return p + n;
}

// Whole f with |f| < 10^6: %g prints all its digits, and with n = (f-32)*5
// (exact, |n| < 5000160), q = |n| / 9, r = |n| % 9, the Celsius value is
// q + r/9 with the sign of n; its decimals are r repeated, and the sixth
// rounds up when r >= 5. The double nearest n/9 lies within 2^-30 of it,
// while n/9 lies at least 1/18 of 10^-6 from any rounding boundary of %f,
// so this is the text printf makes of the computed value. n is never -0.
char *put_whole_line(char *p, double f)
{
	const auto i = static_cast<std::int32_t>(f);
	if (i < 0 || std::signbit(f))
		*p++ = '-';
	p = put_digits(p, static_cast<std::uint32_t>(i < 0 ? -i : i));
	*p++ = '\t';
	const std::int32_t n = (i - 32) * 5;
	if (n < 0)
		*p++ = '-';
	const auto a = static_cast<std::uint32_t>(n < 0 ? -n : n);
	const auto r = static_cast<char>(a % 9);
	p = put_digits(p, a / 9);
	*p++ = '.';
	std::memset(p, '0' + r, 5);
	p += 5;
	*p++ = static_cast<char>('0' + r + (r >= 5));
	*p++ = '\n';
	return p;
}

char *put_line(char *p, double f)
{
	if (f > -1e6 && f < 1e6 && f == static_cast<double>(static_cast<std::int32_t>(f)))
		return put_whole_line(p, f);
	const double c = (f - 32.0) * 5.0 / 9.0;
	p = std::to_chars(p, p + 16, f, std::chars_format::general, 6).ptr;
	*p++ = '\t';
	p = std::to_chars(p, p + 320, c, std::chars_format::fixed, 6).ptr;
	*p++ = '\n';
	return p;
}

} // namespace

int main(int argc, char *argv[])
{
	if (argc != 3 && argc != 4) {
		put("You must provide two or three integers.\n");
		flush();
		return 0;
	}
	const double first = std::strtod(argv[1], nullptr);
	const double last = std::strtod(argv[2], nullptr);
	const std::int32_t step = argc == 4 ? read_whole(argv[3]) : 1;

	// A step that does not advance would repeat the first line forever.
	if (step <= 0 && last >= first) {
		put("The step must be a positive integer.\n");
		flush();
		return 0;
	}

	// A terminal gets each line as it is made; anything else, full buffers.
	const bool line_by_line = isatty(STDOUT_FILENO) == 1;
	const double inc = step;
	for (double f = first; last >= f;) {
		if (sizeof out - used < max_line)
			flush();
		used = static_cast<std::size_t>(put_line(out + used, f) - out);
		if (line_by_line)
			flush();
		// From 2^53 upward (for a step of 1) or at an infinity the sum stops
		// changing: that value's line is the table's last.
		const double next = f + inc;
		if (next == f)
			break;
		f = next;
	}
	flush();
	return 0;
}
