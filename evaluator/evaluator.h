// The expression evaluator: numeric, string and logical expressions, and the
// analysis of variable references written by the program. Not re-entrant: one
// evaluation at a time. Each entry clears Erreur_Expression and its detail
// Texte_Erreur_Expression (kernel/errors.h) first and sets them on failure.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The value of a numeric expression (trimmed first); 0 on failure.
double Evalue_Expression_Numerique(std::string_view texte);
// The text of a string expression (a number gives its number text); "" on failure.
void Evalue_Expression_Chaine(std::string_view texte, std::string& resultat);
std::string Evalue_Expression_Chaine(std::string_view texte);
// A condition: it must reduce to one logical value; false on failure.
bool Evalue_Expression_Logique(std::string_view texte);

// A statement's hold on the kept preparation of one of its expression texts,
// good while the kept preparations are (a reset or a full store drops them).
struct Expression_Preparee;
struct Expression_Tenue {
    Expression_Preparee* e = nullptr;
    uint64_t generation = ~uint64_t(0), reinitialisation = ~uint64_t(0);
    int32_t fonctions_dll = -1;
    // A numeric value that is a plain variable, maybe plus or minus a constant, or
    // an element of a one-index array at such an index: read at once while the
    // store is the one noted (and the hold good).
    uint64_t seule_generation = ~uint64_t(0);
    int32_t seule = 0;    // the variable's entry
    int32_t tableau = -1; // the array's entry; -1: the value is the variable's
    double decalage = 0;  // the constant added to the variable
    bool seule_entiere = false;
    uint8_t genre = 0; // the kind of the array's elements
};
// The value of a numeric expression, of a condition, computed at once on the
// numbers' form of its recorded steps, as the entries above would give it (a
// logical value as 1 or 0 when `logique`); false, with no variable changed, when
// there is no such form yet or a step turns out otherwise (a call that failed may
// have left its failure pending): the entries above then evaluate it from the
// start. `texte` must stay where it is while the hold is used.
bool Calcule_Tenue(Expression_Tenue& tenue, std::string_view texte, bool logique, double& valeur);
inline bool Nombre_Rapide(Expression_Tenue& tenue, std::string_view texte, double& valeur) {
    return Calcule_Tenue(tenue, texte, false, valeur);
}
inline bool Condition_Rapide(Expression_Tenue& tenue, std::string_view texte, bool& valeur) {
    double x;
    if (!Calcule_Tenue(tenue, texte, true, x)) return false;
    valeur = x != 0;
    return true;
}
// The text of a string expression, as Evalue_Expression_Chaine would give it,
// computed at once on the text form (or the numbers' form) of its recorded steps;
// false when there is none yet or a step turns out otherwise (a call that failed
// may have left its failure pending): Evalue_Expression_Chaine then evaluates it
// from the start. The text is good until the next evaluation.
bool Texte_Rapide(Expression_Tenue& tenue, std::string_view texte, std::string_view& valeur);

// After a successful evaluation: the result as the language writes it (an untouched
// number as written, a computed one in 15 significant digits, a text as is).
const std::string& Texte_Resultat();
// The result is a number (else a text or a logical value).
bool Resultat_Numerique();
// Turns the first "," of the result text into "." when the start-up separator was
// not ".", so that printed numbers show a point.
void Point_Decimal_Resultat();

// A reference NAME, NAME(i), NAME(i,j) or NAME(i,j,k) of a variable to store into.
struct Reference_Variable {
    std::string Nom;   // upper case
    int32_t Type = 0;  // the variable's kind
    int32_t Index = 0; // in Table_Variables
    int32_t Indices[3] = {0, 0, 0};
};
// False when refused, with the pending failure and its detail as an evaluation.
bool Analyse_Variable(std::string_view texte, Reference_Variable& reference);
