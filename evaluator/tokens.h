// The evaluator's working state: the pattern, one letter per token, and the
// parallel tokens. A reducer finds the first place of its sub-pattern in the
// pattern and writes one token back in place of the tokens there.
//
//   letter  token                                   what the token holds
//   N       number                                  Valeur; Texte while untouched
//   T       text                                    Texte, without quotes
//   F       function of the first name table        Texte as written, Fonction
//   W       function of the second name table       Texte as written, Fonction
//   V       other name (variable, array, AND...)    Texte as written, Slot
//   C       run of < = >                            Texte as written
//   L       logical value                           Texte "T" or "F"
//   + - * / ( ) ,                                   the sign itself
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "evaluator/numbers.h"

struct Jeton {
    char Lettre = 0;
    // N: the token is a literal no step touched (Texte holds its characters), and
    // its text reads as a number (false for 1.2.3, a lone minus, an overflow).
    bool Litteral = false;
    bool Lisible = true;
    Nombre Valeur = 0;
    std::string Texte;
    int32_t Slot = -1;     // V: the name's entry in the prepared expression
    int32_t Fonction = -1; // F, W: the function's number, -1 unknown
};

extern std::string Motif_Expression; // the pattern
extern std::vector<Jeton> Jetons;    // the tokens, parallel to the pattern
extern bool Reduction_Faite;

// A token made a computed result: a number (rounded to 15 digits), a text, a
// logical value. A whole number below 1E15 is its own value, and finite: inline,
// the value stays in a register.
void Pose_Nombre_Arrondi(Jeton& jeton, Nombre valeur);
inline void Pose_Nombre(Jeton& jeton, Nombre valeur) {
    if (!Entier_Sous_1E15(valeur)) {
        Pose_Nombre_Arrondi(jeton, valeur);
        return;
    }
    jeton.Lettre = 'N';
    jeton.Litteral = false;
    jeton.Lisible = true;
    jeton.Slot = jeton.Fonction = -1;
    jeton.Texte.clear();
    jeton.Valeur = valeur == 0 ? 0.0L : valeur;
}
void Pose_Texte(Jeton& jeton, std::string_view texte);
void Pose_Logique(Jeton& jeton, bool valeur);

// Replaces `nombre` tokens from `position` by one token (the pattern too).
Jeton& Remplace_Jetons(size_t position, size_t nombre, char lettre);
// A computed number at that place (rounded to 15 digits).
void Ecrit_Resultat_Nombre(size_t position, size_t nombre, Nombre valeur);
void Ecrit_Resultat_Texte(size_t position, size_t nombre, std::string_view texte);
void Ecrit_Resultat_Logique(size_t position, size_t nombre, bool valeur);

// The text of a token as the language writes it (a number with the decimal
// separator in force unless it is an untouched literal).
void Texte_Jeton(const Jeton& jeton, std::string& texte);

// Reads a token as a number (N, or T whose text is a number).
bool Lit_Nombre_Texte_Jeton(const Jeton& jeton, Nombre& valeur);
inline bool Lit_Nombre_Jeton(const Jeton& jeton, Nombre& valeur) {
    if (jeton.Lettre != 'N') return Lit_Nombre_Texte_Jeton(jeton, valeur);
    valeur = jeton.Valeur;
    return jeton.Lisible;
}
// Reads an N token as a whole number (its text: a sign and digits, 32-bit).
bool Lit_Entier_Jeton(const Jeton& jeton, int32_t& valeur);
// The same for token `position`.
inline bool Lit_Jeton_Nombre(size_t position, Nombre& valeur) {
    return Lit_Nombre_Jeton(Jetons[position], valeur);
}
inline bool Lit_Jeton_Entier(size_t position, int32_t& valeur) {
    return Lit_Entier_Jeton(Jetons[position], valeur);
}
