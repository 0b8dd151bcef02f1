/* The six workloads in C, for the scale of the comparison: workloads NAME. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The loops run from 0 to 1000000 inclusive, hence the extra element. */
static int a[1000001], b[3000];
/* Two parallel stacks indexed by p, which is raised before a store, so slot 0 stays unused; n = 25
   nests 24 deep, within the 31 slots. */
static int pn[31], pr[31], n, r, p;

static int f(int x) { return x + 1; }

/* Takes its argument in n and leaves its result in r; n is overwritten on the way. */
static void fib(void) {
    if (n < 2) { r = n; return; }
    p++; pn[p] = n; n--;
    fib();
    /* The first result is saved before the second call overwrites r, and n is rebuilt from the
       stack because the first call changed it. */
    pr[p] = r; n = pn[p] - 2;
    fib();
    r += pr[p]; p--;
}

int main(int argc, char **argv) {
    const char *w = argc > 1 ? argv[1] : "empty";
    if (!strcmp(w, "loop")) {
        double s = 0;
        for (volatile int i = 1; i <= 10000000; i++) s = s + i * 2.0;
        printf("%.0f\n", s);
    } else if (!strcmp(w, "strings")) {
        const char *s = "abcdefghij";
        char t[16];
        volatile long k = 0;
        for (int i = 1; i <= 1000000; i++) {
            /* Reading the volatile k keeps the copy inside the loop though the offset is always 2:
               "cdef" then "xy" is found at 4, so k grows by 5. */
            memcpy(t, s + 2 + (k & 0), 4);
            memcpy(t + 4, "xy", 3);
            k += strstr(t, "xy") - t + 1;
        }
        printf("%ld\n", (long)k);
    } else if (!strcmp(w, "arrays")) {
        double s = 0;
        for (int i = 0; i <= 1000000; i++) a[i] = i * 3;
        for (int i = 0; i <= 1000000; i++) s += a[i];
        for (int i = 0; i < 3000; i++) b[i] = 3000 - i;
        /* Descending input makes every comparison swap, the worst case; j + 1 reaches 2999 at
           most. */
        for (int i = 0; i <= 2998; i++)
            for (int j = 0; j <= 2998 - i; j++)
                if (b[j] > b[j + 1]) { int t = b[j]; b[j] = b[j + 1]; b[j + 1] = t; }
        printf("%.0f %d %d\n", s, b[0], b[2999]);
    } else if (!strcmp(w, "calls")) {
        /* The volatile pointer is reloaded each time, which keeps the call from being inlined. */
        int (*volatile g)(int) = f;
        int x = 0;
        for (int i = 1; i <= 1000000; i++) x = g(i);
        printf("%d\n", x);
    } else if (!strcmp(w, "fib")) {
        n = 25;
        fib();
        printf("%d\n", r);
    } else if (!strcmp(w, "files")) {
        FILE *h = fopen("lines.txt", "w");
        if (!h) return 1;
        for (int i = 1; i <= 200000; i++) fprintf(h, "line %d\r\n", i);
        fclose(h);
        h = fopen("lines.txt", "r");
        if (!h) return 1;
        char l[64];
        int k = 0;
        while (fgets(l, sizeof l, h)) k++;
        fclose(h);
        printf("%d\n", k);
    }
    return 0;
}
