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

// Ends the program with status 1 and "padflip: write error: reason" on
// standard error, written whole unless standard error fails too.
[[noreturn]] void fail_write(int error)
{
	constexpr std::string_view what = "padflip: write error: ";
	char message[160];
	const std::string_view reason = std::strerror(error);
	const std::size_t kept = std::min(reason.size(), sizeof message - what.size() - 1);
	std::memcpy(message, what.data(), what.size());
	std::memcpy(message + what.size(), reason.data(), kept);
	const std::size_t n = what.size() + kept;
	message[n] = '\n';
	(void)write_all(STDERR_FILENO, message, n + 1);
	std::exit(1);
}

// Writes the line out and empties it; a failed write ends the program
// with status 1 and "padflip: write error: reason".
void flush()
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

// memcpy, not string_view::copy, whose check of its bounds would link the
// C++ library into a dynamic padflip for its exception alone.
void put(std::string_view s)
{
	std::memcpy(out + used, s.data(), s.size());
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
		finish();
		return 0;
	}
	for (int i = 1; i < argc; ++i)
		put_code(read_whole(argv[i]));
	put("\n");
	finish();
	return 0;
}
