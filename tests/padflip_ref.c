/* The plain form of padflip that its output is checked against: the C
 * library's own strtol and printf, with operands beyond the int range read
 * as its nearest end and 10 - d taken in long long. */
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char *argv[])
{
	if (argc != 8 && argc != 11) {
		puts("You must enter 7 or 10 digits as a valid phone number.");
		return 0;
	}
	for (int i = 1; i < argc; ++i) {
		long s = strtol(argv[i], NULL, 10);
		int d = s > INT_MAX ? INT_MAX : s < INT_MIN ? INT_MIN : (int)s;
		if (d == 5)
			printf("0 ");
		else if (d == 0)
			printf("5 ");
		else
			printf("%lli ", 10LL - d);
	}
	putchar('\n');
	return 0;
}
