/* A small shared library that the program tests call: functions of integers
   returning 32-bit results, and procedures of integers, doubles and texts that
   keep what they received for the functions to give back. */
#include <stdint.h>
#include <string.h>

int32_t qm_data = 5; /* data, no function */

int32_t qm_sub(int32_t a, int32_t b) {
    return a - b;
}

int32_t qm_six(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f) {
    return a + 10 * b + 100 * c + 1000 * d + 10000 * e + 100000 * f;
}

uint32_t qm_big(void) {
    return 3000000000u;
}
uint32_t qm_all_ones(void) {
    return 0xFFFFFFFFu;
}

static int32_t dernier_entier, compte_appels;
static double dernier_reel;
static char dernier_texte[256];

/* The last values a procedure received. */
int32_t qm_last_int(void) {
    return dernier_entier;
}
int32_t qm_last_real_x1000(void) {
    return (int32_t)(dernier_reel * 1000.0);
}
int32_t qm_last_text_length(void) {
    return (int32_t)strlen(dernier_texte);
}
int32_t qm_last_text_char(int32_t k) {
    return k >= 0 && k < (int32_t)sizeof dernier_texte ? (unsigned char)dernier_texte[k] : -1;
}
int32_t qm_calls(void) {
    return compte_appels;
}

static void garde_texte(const char* s) {
    strncpy(dernier_texte, s, sizeof dernier_texte - 1);
    dernier_texte[sizeof dernier_texte - 1] = 0;
}

void qm_store(int32_t i, double r, const char* s) {
    dernier_entier = i;
    dernier_reel = r;
    garde_texte(s);
    ++compte_appels;
}

/* Six arguments in their order: the text and the sum a + 2b + 3c + 4d + 5r. */
void qm_store6(const char* s, int32_t a, int32_t b, int32_t c, int32_t d, double r) {
    garde_texte(s);
    dernier_reel = a + 2.0 * b + 3.0 * c + 4.0 * d + 5.0 * r;
    ++compte_appels;
}

void qm_tick(void) {
    ++compte_appels;
}

/* Writes over the text it is given: the caller's variable must not change. */
void qm_scribble(char* s) {
    garde_texte(s);
    for (; *s; ++s) *s = 'X';
}
