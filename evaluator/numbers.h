// Number texts: every computed number is a number of 15 significant digits,
// written in the shortest form (fixed notation for decimal exponents -4 to 14,
// otherwise d.dddE-x without a plus sign or leading zeros). The writer and the
// readers are our own: no C locale is consulted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

using Nombre = long double;

// The number a computed value becomes: the value of its 15-digit text. A whole
// number below 1E15 is its own value (tested through a double, which needs no
// change of the x87 rounding mode); the others take the long way.
Nombre Arrondi_15_Calcule(Nombre x);
inline bool Entier_Sous_1E15(double d) {
    return d > -1e15 && d < 1e15 && double(int64_t(d)) == d;
}
inline bool Entier_Sous_1E15(Nombre x) {
    const double d = double(x);
    return Nombre(d) == x && Entier_Sous_1E15(d);
}
// A number as a 32-bit whole number, when it is exactly one.
inline bool Entier_32(Nombre x, int32_t& valeur) {
    if (!(x >= -2147483648.0L && x <= 2147483647.0L)) return false;
    const double d = double(x);
    if (Nombre(d) != x || double(int32_t(d)) != d) return false;
    valeur = int32_t(d);
    return true;
}
inline Nombre Arrondi_15(Nombre x) {
    if (Entier_Sous_1E15(x)) return x == 0 ? 0.0L : x;
    return Arrondi_15_Calcule(x);
}

// Appends the number text of an already rounded value (Arrondi_15) with `separateur`.
void Ecrit_Nombre(Nombre x, char separateur, std::string& texte);
std::string Texte_Nombre(Nombre x, char separateur);

// Reads a number text: blanks, a sign, digits with at most one `separateur`, an
// optional exponent (E or e, a sign, digits), blanks, nothing else. False when the
// text is no number.
bool Lit_Nombre(std::string_view texte, char separateur, Nombre& valeur);

// A whole number: an optional sign and decimal digits within the signed 32-bit range.
bool Lit_Nombre_Entier(std::string_view texte, int32_t& valeur);

// Nearest integer, ties to even (2.5 gives 2), saturated to the 32-bit range.
int32_t Arrondi_Entier(double x);
