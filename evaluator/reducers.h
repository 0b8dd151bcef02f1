// The reducers. Each finds the first place of its sub-pattern, rewrites it into
// one token and sets Reduction_Faite, or sets the pending error; it rewrites at
// most one place per call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "evaluator/compiled.h"
#include "evaluator/tokens.h"

using Reducteur = void (*)();

// The first place of `sous_motif` in the pattern, or npos.
inline size_t Cherche_Motif(std::string_view sous_motif) {
    return Motif_Expression.find(sous_motif);
}

// Arithmetic, parentheses and texts.
void Reduit_Division();
void Reduit_Multiplication();
void Reduit_Addition();
void Reduit_Soustraction();
void Reduit_Parentheses();
void Reduit_Concatenation();

// Array elements: V(N), V(N,N), V(N,N,N).
void Lit_Element_Tableau1();
void Lit_Element_Tableau2();
void Lit_Element_Tableau3();

// Built-in functions, in loop order, and the declared DLL functions.
struct Appel_Fonction;
extern const Appel_Fonction Reducteurs_Fonctions[];
extern const size_t Nombre_Reducteurs_Fonctions;
void Reduit_Fonction_DLL_Declaree();

// Logical phase.
void Reduit_Comparaison_Nombres();
void Reduit_Comparaison_Textes();
void Reduit_AND();
void Reduit_OR();
void Reduit_NOT();
void Reduit_Parentheses_Logiques();

// The arithmetic loop (also the first phase of the logical reduction).
void Reduit_Expression_Numerique();
void Reduit_Expression_Logique();
// The loop of `phase` (0 arithmetic, 1 logical) from reducer `depart` of the
// current pass on, then the logical phase when `logique`.
void Reduit_Depuis(uint8_t phase, size_t depart, bool logique);

// The places in a pass of the first function reducer, of Reduit_Parentheses, and
// how many reducers a pass runs.
size_t Place_Premiere_Fonction();
size_t Place_Parentheses();
size_t Nombre_Reducteurs_Numeriques();

// The computations the reducers share with the compiled expressions; a false
// result has set the pending failure (Lit_Element_Jetons: or left the name).
bool Calcule_Arithmetique(Genre genre, const Jeton& gauche, const Jeton& droite, Nombre& r);
bool Concatenation_Permise(const Jeton& gauche, const Jeton& droite);
int Comparateur(const std::string& c);
bool Compare_Nombres(int c, const Jeton& gauche, const Jeton& droite, bool& vrai);
// The comparison `c` of two numbers as doubles (0 =, 1 <, 2 >, 3 <=, 4 >=, 5 <>).
inline bool Compare_Doubles(int c, double a, double b) {
    switch (c) {
    case 0: return a == b;
    case 1: return a < b;
    case 2: return a > b;
    case 3: return !(a > b);
    case 4: return !(a < b);
    default: return a != b;
    }
}
bool Vrai(const Jeton& jeton);
// `lus`: the name, "(", the indexes with their commas, ")".
bool Lit_Element_Jetons(const Jeton* const* lus, int n, Jeton& resultat);

// The recorder's view of each reducer that runs while recording.
void Avant_Reducteur(uint8_t phase, size_t indice);
void Apres_Reducteur();
