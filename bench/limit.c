/* The copy's limit: LINES lines of LEN bytes (2 <= LEN <= 32), each copied
 * from a template held in registers, then two digits patched in the copy,
 * in 64 KiB writes to standard output. What a counted table cannot beat:
 * its lines' bytes, made with no load that waits on a store.
 *
 *   limit LINES LEN
 */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static char buffer[65536 + 64];

static int flush(size_t n)
{
	for (size_t o = 0; o < n;) {
		ssize_t w = write(1, buffer + o, n - o);
		if (w < 0)
			return 1;
		o += (size_t)w;
	}
	return 0;
}

int main(int argc, char *argv[])
{
	if (argc != 3)
		return 2;
	long long lines = atoll(argv[1]);
	long len = atol(argv[2]);
	if (lines < 0 || len < 2 || len > 32)
		return 2;
	char text[32];
	memset(text, '7', sizeof text);
	text[len - 1] = '\n';
	uint64_t t0, t1, t2, t3;
	memcpy(&t0, text, 8);
	memcpy(&t1, text + 8, 8);
	memcpy(&t2, text + 16, 8);
	memcpy(&t3, text + 24, 8);
	unsigned ones = 0, tens = 0;
	char *q = buffer;
	char *const full = buffer + 65536 - 32;
	for (long long i = 0; i < lines; ++i) {
		memcpy(q, &t0, 8);
		memcpy(q + 8, &t1, 8);
		memcpy(q + 16, &t2, 8);
		memcpy(q + 24, &t3, 8);
		q[len - 3] = (char)('0' + tens);
		q[len - 2] = (char)('0' + ones);
		if (++ones == 10) {
			ones = 0;
			tens = tens == 9 ? 0 : tens + 1;
		}
		q += len;
		if (q > full) {
			if (flush((size_t)(q - buffer)))
				return 1;
			q = buffer;
		}
	}
	return flush((size_t)(q - buffer));
}
