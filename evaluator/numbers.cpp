/*
 * Rounds numbers to 15 significant digits, writes them as text and reads texts back. Rounding and
 * reading share one method: the digits are held as a whole number and scaled once by a power of
 * ten that is exact, so only one rounding occurs. Exponents beyond that table go to the standard
 * library's converters. The writer takes its digits from the same extraction that the rounding
 * falls back on.
 */
#include "evaluator/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// Powers of ten that a long double holds exactly (5^27 < 2^64).
constexpr int Puissance_Exacte_Max = 27;

Nombre Puissance_Dix(int e) {
    // Built once, on the first call. The index is not checked: callers keep e between 0 and 27.
    static const auto table = [] {
        std::array<Nombre, Puissance_Exacte_Max + 1> t{};
        t[0] = 1.0L;
        for (int i = 1; i <= Puissance_Exacte_Max; ++i) t[size_t(i)] = t[size_t(i) - 1] * 10.0L;
        return t;
    }();
    return table[size_t(e)];
}

// mantisse × 10^exposant, correctly rounded when both factors are exact.
bool Compose(uint64_t mantisse, int exposant, Nombre& valeur) {
    if (exposant >= 0 && exposant <= Puissance_Exacte_Max) {
        valeur = Nombre(mantisse) * Puissance_Dix(exposant);
        return true;
    }
    // Divides by 10^n instead of multiplying by 10^-n, which binary cannot hold exactly: 15 and -1
    // give 15 / 10 = 1.5.
    if (exposant < 0 && -exposant <= Puissance_Exacte_Max) {
        valeur = Nombre(mantisse) / Puissance_Dix(-exposant);
        return true;
    }
    return false;
}

// The 15 significant digits of x (not zero, finite) and its decimal exponent.
int Chiffres_15(Nombre x, char (&chiffres)[16]) {
    char tampon[64];
    // Precision 14 means one digit before the point and 14 after it: 123.5 gives
    // "1.23500000000000e+02", so chiffres is "123500000000000" and the exponent 2.
    const auto fin =
        std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::scientific, 14).ptr;
    // tampon: [-]d.dddddddddddddde[+-]xx
    const char* p = tampon;
    if (*p == '-') ++p;
    int n = 0;
    for (; *p != 'e'; ++p)
        if (*p != '.') chiffres[n++] = *p;
    chiffres[n] = 0;
    int exposant = 0;
    // from_chars accepts a minus sign but no plus sign, so a "+" is skipped.
    std::from_chars(p + 1 + (p[1] == '+'), fin, exposant);
    return exposant;
}

// The quick way: x scaled to 15 integer digits, rounded, scaled back. It gives the
// value of the 15-digit text whenever the scaled value is not close to a half.
bool Arrondi_15_Rapide(Nombre x, Nombre& resultat) {
    const Nombre a = std::fabs(x);
    // Only an estimate: close to a power of ten the logarithm can land one off. The loop checks
    // the scaled value against [1E14, 1E15) and corrects e once.
    int e = int(std::floor(std::log10(a)));
    for (int essai = 0; essai < 2; ++essai) {
        const int k = 14 - e;
        if (k < 0 || k > Puissance_Exacte_Max) return false;
        const Nombre echelle = a * Puissance_Dix(k);
        if (echelle >= 1e15L) {
            ++e;
            continue;
        }
        if (echelle < 1e14L) {
            --e;
            continue;
        }
        const Nombre entier = std::floor(echelle);
        // The scaling itself rounds, so close to a half the wrong side could be chosen; the digit
        // conversion decides there.
        if (std::fabs(echelle - entier - 0.5L) < 1e-3L) return false; // too near a tie
        const Nombre m = echelle - entier < 0.5L ? entier : entier + 1;
        resultat = m / Puissance_Dix(k);
        if (x < 0) resultat = -resultat;
        return true;
    }
    return false;
}

} // namespace

Nombre Arrondi_15_Calcule(Nombre x) {
    // Returns a plain 0 for -0, and passes infinities and NaN through: the logarithm and the digit
    // extraction need a finite value that is not zero.
    if (x == 0 || !std::isfinite(x)) return x == 0 ? 0.0L : x;
    if (Nombre rapide; Arrondi_15_Rapide(x, rapide)) return rapide;
    char chiffres[16];
    const int exposant = Chiffres_15(x, chiffres);
    uint64_t mantisse = 0;
    for (int i = 0; i < 15; ++i) mantisse = mantisse * 10 + uint64_t(chiffres[i] - '0');
    Nombre valeur;
    // The 15 digits read as a whole number stand 14 places too high: 123.5 is 123500000000000 ×
    // 10^(2 - 14).
    if (!Compose(mantisse, exposant - 14, valeur)) {
        char texte[32];
        const int n = std::snprintf(texte, sizeof texte, "%se%d", chiffres, exposant - 14);
        std::from_chars(texte, texte + n, valeur);
    }
    return x < 0 ? -valeur : valeur;
}

void Ecrit_Nombre(Nombre x, char separateur, std::string& texte) {
    if (x == 0) {
        texte += '0';
        return;
    }
    if (!std::isfinite(x)) {
        texte += std::isnan(x) ? "NAN" : (x < 0 ? "-INF" : "INF");
        return;
    }
    // Whole numbers of at most 15 digits are written directly; the cast to int64_t is exact here.
    if (std::fabs(x) < 1e15L && x == std::trunc(x)) {
        char tampon[24];
        const auto fin = std::to_chars(tampon, tampon + sizeof tampon, int64_t(x)).ptr;
        texte.append(tampon, fin);
        return;
    }
    char chiffres[16];
    const int exposant = Chiffres_15(x, chiffres);
    int n = 15;
    while (n > 1 && chiffres[n - 1] == '0') --n;
    if (x < 0) texte += '-';
    if (exposant >= -4 && exposant <= 14) {
        // 0.00125 has the digits "125" and exponent -3: "0", the separator, 3 - 1 = 2 zeros, then
        // the digits.
        if (exposant < 0) {
            texte += '0';
            texte += separateur;
            texte.append(size_t(-exposant - 1), '0');
            texte.append(chiffres, size_t(n));
            return;
        }
        const int entiers = exposant + 1;
        for (int i = 0; i < entiers; ++i) texte += i < n ? chiffres[i] : '0';
        if (n > entiers) {
            texte += separateur;
            texte.append(chiffres + entiers, size_t(n - entiers));
        }
        return;
    }
    // One digit, then the others if there are some: 1.5 × 10^20 becomes "1.5E20", and 10^-5
    // becomes "1E-5".
    texte += chiffres[0];
    if (n > 1) {
        texte += separateur;
        texte.append(chiffres + 1, size_t(n - 1));
    }
    texte += 'E';
    char tampon[8];
    texte.append(tampon, std::to_chars(tampon, tampon + sizeof tampon, exposant).ptr);
}

std::string Texte_Nombre(Nombre x, char separateur) {
    std::string texte;
    Ecrit_Nombre(x, separateur, texte);
    return texte;
}

bool Lit_Nombre(std::string_view t, char separateur, Nombre& valeur) {
    size_t i = 0, n = t.size();
    while (i < n && t[i] == ' ') ++i;
    while (n > i && t[n - 1] == ' ') --n;
    bool negatif = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) negatif = t[i++] == '-';
    const size_t debut = i;
    uint64_t mantisse = 0;
    int chiffres = 0, decalage = 0;
    bool separateur_vu = false, quelque_chose = false, tronque = false;
    for (; i < n; ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            quelque_chose = true;
            // Nineteen digits always fit in 64 bits. Leading zeros are not counted, but after the
            // separator they still shift the exponent: "0.05" gives mantisse 5 and decalage -2.
            if (chiffres < 19) {
                if (mantisse != 0 || c != '0') ++chiffres;
                mantisse = mantisse * 10 + uint64_t(c - '0');
                if (separateur_vu) --decalage;
            } else {
                tronque = true;
                if (!separateur_vu) ++decalage;
            }
        } else if (c == separateur && !separateur_vu) {
            // The separator alone counts as content, so "." reads as 0.
            separateur_vu = quelque_chose = true;
        } else {
            break;
        }
    }
    if (!quelque_chose) return false;
    int exposant = 0;
    if (i < n && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool exposant_negatif = false;
        if (i < n && (t[i] == '+' || t[i] == '-')) exposant_negatif = t[i++] == '-';
        if (i == n || t[i] < '0' || t[i] > '9') return false;
        // Stops accumulating before the int can overflow, yet still consumes the digits, so that
        // the end-of-text test below holds.
        for (; i < n && t[i] >= '0' && t[i] <= '9'; ++i)
            if (exposant < 100000) exposant = exposant * 10 + (t[i] - '0');
        if (exposant_negatif) exposant = -exposant;
    }
    if (i != n) return false;
    // "12.5E3" has mantisse 125, decalage -1 and exposant 3, so it is composed as 125 × 10^2 =
    // 12500.
    if (tronque || !Compose(mantisse, exposant + decalage, valeur)) {
        // Long or extreme texts: the library reader, on a copy with "." and "e".
        std::string copie(t.substr(debut, n - debut));
        for (char& c : copie)
            if (c == separateur) c = '.';
        const auto r = std::from_chars(copie.data(), copie.data() + copie.size(), valeur);
        if (r.ec == std::errc::result_out_of_range)
            valeur = std::numeric_limits<Nombre>::infinity();
        else if (r.ec != std::errc())
            return false;
    }
    if (negatif) valeur = -valeur;
    return true;
}

bool Lit_Nombre_Entier(std::string_view t, int32_t& valeur) {
    size_t i = 0;
    bool negatif = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negatif = t[i++] == '-';
    if (i == t.size()) return false;
    int64_t v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        v = v * 10 + (t[i] - '0');
        // Stopping here keeps v far from overflow. The bound is one above INT32_MAX so that
        // "-2147483648" gets through; the same digits without the minus sign fail the last test.
        if (v > int64_t(INT32_MAX) + 1) return false;
    }
    if (negatif) v = -v;
    if (v > INT32_MAX || v < INT32_MIN) return false;
    valeur = int32_t(v);
    return true;
}

int32_t Arrondi_Entier(double x) {
    if (std::isnan(x)) return 0;
    const double r = std::nearbyint(x);
    // Saturation comes before the cast, because converting a double outside the int32_t range is
    // undefined.
    if (r >= 2147483647.0) return INT32_MAX;
    if (r <= -2147483648.0) return INT32_MIN;
    return int32_t(r);
}
