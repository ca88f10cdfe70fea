// padflip: prints, for each of its 7 or 10 operands, the digit's partner on a
// telephone keypad (1 and 9, 2 and 8, 3 and 7, 4 and 6, 5 and 0 swap; any
// other whole number d gives 10 - d), each followed by a space, then a
// newline.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <poll.h>
#include <unistd.h>

namespace {

// Ten codes of at most 11 bytes ("-2147483637") and a space each, and the
// newline: the whole line fits.
char out[128];
std::size_t used = 0;

// Writes the line; a failed write ends the program with status 1.
void flush()
{
	const char *p = out;
	while (used > 0) {
		const ssize_t w = write(STDOUT_FILENO, p, used);
		if (w < 0) {
			if (errno == EINTR)
				continue;
			// A descriptor left non-blocking by whoever shares it: wait
			// until the reader has made room.
			if (errno == EAGAIN || errno == EWOULDBLOCK) {
				pollfd ready = {STDOUT_FILENO, POLLOUT, 0};
				(void)poll(&ready, 1, -1);
				continue;
			}
			const char *reason = std::strerror(errno);
			const std::string_view head = "padflip: write error: ";
			char msg[256];
			std::size_t n = head.copy(msg, head.size());
			for (; *reason != '\0' && n < sizeof msg - 1; ++reason)
				msg[n++] = *reason;
			msg[n++] = '\n';
			(void)!write(STDERR_FILENO, msg, n);
			std::exit(1);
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

// -2^31 <= d < 2^31, so 10 - d lies in (-2^31 + 10, 2^31 + 10]: exact in
// 64 bits, printed as %i would print it.
void put_code(std::int32_t d)
{
	if (d == 5) {
		put("0 ");
		return;
	}
	if (d == 0) {
		put("5 ");
		return;
	}
	const std::int64_t code = INT64_C(10) - d;
	char tmp[12];
	char *t = tmp + sizeof tmp;
	auto v = static_cast<std::uint64_t>(code < 0 ? -code : code);
	do {
		*--t = static_cast<char>('0' + v % 10);
		v /= 10;
	} while (v != 0);
	if (code < 0)
		*--t = '-';
	put(std::string_view(t, static_cast<std::size_t>(tmp + sizeof tmp - t)));
	put(" ");
}

} // namespace

int main(int argc, char *argv[])
{
	if (argc != 8 && argc != 11) {
		put("You must enter 7 or 10 digits as a valid phone number.\n");
		flush();
		return 0;
	}
	for (int i = 1; i < argc; ++i)
		put_code(read_whole(argv[i]));
	put("\n");
	flush();
	return 0;
}
