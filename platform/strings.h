// Small text helpers shared by the interpreter and the packager. Texts are code
// page 1252 byte strings; letter case folds only a to z, as the language does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline char Majuscule(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

inline std::string Majuscules(std::string_view texte) {
    std::string u(texte);
    for (char& c : u) c = Majuscule(c);
    return u;
}

// Blanks and control characters (bytes up to 32) at the ends are trimmed.
inline bool Est_Blanc(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// The part of t without its blanks: a view into t, so none of a temporary.
inline std::string_view Sans_Blancs_Vue(std::string_view t) {
    size_t debut = 0, fin = t.size();
    while (debut < fin && Est_Blanc(t[debut])) ++debut;
    while (fin > debut && Est_Blanc(t[fin - 1])) --fin;
    return t.substr(debut, fin - debut);
}
std::string_view Sans_Blancs_Vue(std::string&&) = delete;

inline std::string Sans_Blancs(std::string_view t) {
    return std::string(Sans_Blancs_Vue(t));
}

inline std::string Sans_Blancs_Gauche(std::string_view t) {
    size_t debut = 0;
    while (debut < t.size() && Est_Blanc(t[debut])) ++debut;
    return std::string(t.substr(debut));
}

// Splits a text into lines: a line ends at CR LF, CR or LF; a zero byte ends the
// text; a last line needs no line end.
std::vector<std::string> Decoupe_Lignes(std::string_view texte);
