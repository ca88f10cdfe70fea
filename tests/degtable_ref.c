/* The plain form of degtable that its output is checked against: the C
 * library's own strtod, strtol and printf, with the same rules for steps
 * that do not advance and for steps beyond the int range. */
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char *argv[])
{
	if (argc < 3 || argc > 4) {
		puts("You must provide two or three integers.");
		return 0;
	}
	double first = strtod(argv[1], NULL);
	double last = strtod(argv[2], NULL);
	long s = argc == 4 ? strtol(argv[3], NULL, 10) : 1;
	int step = s > INT_MAX ? INT_MAX : s < INT_MIN ? INT_MIN : (int)s;
	if (step <= 0 && last >= first) {
		puts("The step must be a positive integer.");
		return 0;
	}
	for (double f = first; last >= f;) {
		double c = (f - 32.0) * 5.0 / 9.0;
		printf("%g\t%f\n", f, c);
		double next = f + step;
		if (next == f)
			break;
		f = next;
	}
	return 0;
}
