// Expression preparation. The tokens of an expression depend only on its text and
// on which names are functions, so each distinct text is cut once and kept; each
// evaluation copies the kept tokens and puts the current values of the plain
// variables in place of their names.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "evaluator/compiled.h"
#include "evaluator/evaluator.h"
#include "evaluator/tokens.h"
#include "kernel/reset.h"
#include "kernel/tables.h"

// A name of the expression (a V token), with the last answer of the variable
// store for it, kept while the store's generation is unchanged.
struct Nom_Prepare {
    std::string Majuscules;
    uint64_t Generation = ~uint64_t(0);
    int32_t Index = 0;
    int32_t Type = 0;
    int Systeme = -1; // system variable number for kinds 2 and 3, -1 none
};

struct Expression_Preparee {
    bool Erreur = false; // a bad character: the expression cannot be evaluated
    std::string Motif;
    std::vector<Jeton> Jetons;
    std::vector<Nom_Prepare> Noms;
    std::vector<uint32_t> Arguments_ADR; // tokens just after "ADR(" and its kin
    // The steps of a value, of a condition: recorded at the second evaluation, so
    // that a text evaluated once (built at run time) costs no more memory.
    std::unique_ptr<Expression_Compilee> Compilees[2];
    bool Vue[2] = {false, false};
};

// Cuts the text into tokens (appended to `expression`); false on a bad character.
bool Decoupe_Expression(std::string_view texte, Expression_Preparee& expression);

// The kept preparation of a text.
Expression_Preparee& Expression_Pour(std::string_view texte);

// Loads the pattern and the tokens of the text, marks the arguments of the address
// functions and replaces the plain variables by their values; a bad character sets
// the pending error with its detail.
void Prepare_Expression(std::string_view texte);
// The same in two steps: the kept preparation made the current one (false on a
// bad character, with the pending error), then its tokens loaded.
bool Choisit_Expression(std::string_view texte);
// The current preparation, and a count of the times the kept ones were dropped.
extern Expression_Preparee* Preparation_Courante;
extern uint64_t Generation_Preparations;

inline Expression_Preparee& Expression_Courante() {
    return *Preparation_Courante;
}

// The held preparation of `texte` (trimmed first when `rogne`) made the current
// one, found again and held when the kept preparations may have changed since.
Expression_Preparee& Tient_Expression(Expression_Tenue& tenue, std::string_view texte, bool rogne);
inline Expression_Preparee& Choisit_Tenue(Expression_Tenue& tenue, std::string_view texte,
                                          bool rogne) {
    if (!tenue.e || tenue.generation != Generation_Preparations ||
        tenue.reinitialisation != Numero_Reinitialisation ||
        tenue.fonctions_dll != Nombre_Fonctions_DLL)
        return Tient_Expression(tenue, texte, rogne);
    Preparation_Courante = tenue.e;
    return *tenue.e;
}
void Charge_Jetons(const Expression_Preparee& e);

// The current answer of the variable store for a name of the expression.
const Nom_Prepare& Resout_Nom(int32_t slot);
