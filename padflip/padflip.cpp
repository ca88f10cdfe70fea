// padflip: prints, for each of its 7 or 10 operands, the digit's partner on a
// telephone keypad (1 and 9, 2 and 8, 3 and 7, 4 and 6, 5 and 0 swap; any
// other whole number d gives 10 - d), each followed by a space, then a
// newline.

#include <algorithm>
#include <charconv>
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

// Ends the program with status 1 and "padflip: write error: reason" on
// standard error. The message gets one write: err(3)'s stdio would retry
// forever a standard error that, like the output, takes nothing.
[[noreturn]] void fail_write(int error)
{
	constexpr std::string_view what = "padflip: write error: ";
	char message[160];
	what.copy(message, what.size());
	const std::string_view reason = std::strerror(error);
	const std::size_t n =
		what.size() + reason.copy(message + what.size(), sizeof message - what.size() - 1);
	message[n] = '\n';
	(void)!write(STDERR_FILENO, message, n + 1);
	std::exit(1);
}

// Writes the line; a failed write, a write that takes nothing, or a
// failed wait for a full non-blocking descriptor ends the program with
// status 1 and "padflip: write error: reason", the reason of a write that
// takes nothing being ENOSPC's.
void flush()
{
	const char *p = out;
	while (used > 0) {
		const ssize_t w = write(STDOUT_FILENO, p, used);
		if (w <= 0) {
			// A write that takes nothing of a buffer that is not empty
			// would be retried forever: the sink is taken to be full.
			if (w == 0)
				errno = ENOSPC;
			else if (errno == EINTR)
				continue;
			// A descriptor left non-blocking by whoever shares it: wait
			// until the reader has made room.
			if (errno == EAGAIN || errno == EWOULDBLOCK) {
				pollfd ready = {STDOUT_FILENO, POLLOUT, 0};
				if (poll(&ready, 1, -1) >= 0 || errno == EINTR)
					continue;
			}
			fail_write(errno);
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
// saturated at the ends of the 32-bit range rather than left undefined:
// strtol saturates at the ends of long's 64 bits.
std::int32_t read_whole(const char *s)
{
	return static_cast<std::int32_t>(
		std::clamp<long>(std::strtol(s, nullptr, 10), INT32_MIN, INT32_MAX));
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
	char text[12];
	char *const end = std::to_chars(text, text + sizeof text, code).ptr;
	put(std::string_view(text, static_cast<std::size_t>(end - text)));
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
