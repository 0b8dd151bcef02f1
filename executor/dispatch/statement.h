// The statement being run, as the commands see it: Ligne_Courante (kernel context)
// holds it upper-cased, Ligne_Ecrite as the program wrote it (same positions).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "evaluator/evaluator.h"
#include "kernel/error_numbers.h"

struct Mot_Cle;
struct Analyse_Procedure; // executor/control/procedures.cpp

// Code_Commande of a one-line IF (a statement holding " THEN " outside quotes);
// the codes of the keyword rows count from 1.
constexpr int32_t Code_IF_Une_Ligne = -1;

extern std::string Ligne_Ecrite;
extern std::string Variable_FOR; // the loop variable found by the FOR parser

// What a statement's text gives, worked out once per distinct text.
struct Analyse_Instruction {
    std::string ecrite; // the text analysed
    std::string majuscules;
    const Mot_Cle* mot = nullptr; // null: no keyword
    int32_t code = 0;
    Erreur erreur = Erreur::Aucune; // 24, 25 or 26, found while preparing the arguments
    std::array<std::string, 7> parametres;
    uint8_t parametres_remplis = 0; // 1 + the last non-empty one's place
    std::string variable_for;

    // A statement without keyword, as an assignment L = E.
    bool affectation = false;    // it holds "="
    std::string gauche, valeur;  // L trimmed (upper case), E as written
    bool gauche_correct = false; // L is a legal variable name
    uint64_t generation = ~0ull; // the target found for L, while the store is unchanged
    int32_t index_cible = 0;
    bool cible_trouvee = false;
    // L an array element A(i), A(i,j) or A(i,j,k): the array and its index texts,
    // found again while the store is unchanged.
    struct Element {
        uint64_t generation = ~0ull;
        Erreur erreur = Erreur::Aucune; // found before any index is evaluated
        bool scalaire = false;          // L names a scalar: no element
        int32_t index = 0;
        int dimensions = 0;
        int genre = 0;  // the kind of its elements (Type_Element)
        int textes = 0; // index texts found; fewer than the dimensions: a comma lacks
        std::string indices[3];
    } element;
    // The holds on its expressions' preparations: the value or condition first,
    // then an element's indexes.
    Expression_Tenue tenues[4];
    // What NEXT running on the analysis alone found for statement `ligne` (one
    // text may be the NEXT of several loops): its loop's entry and its variable's,
    // while the reset and the store are those noted.
    struct Memoire {
        int32_t ligne = -1;
        uint64_t reinitialisation = ~uint64_t(0), generation = ~uint64_t(0);
        int32_t entree = 0, index = 0;
        uint64_t ecritures_for = 0; // Ecritures_FOR when the loop's name was checked
    } memoire;
    // The declared label it names (GOTO, GOSUB, ON_ERROR_GOTO, RESTORE_LABEL: the
    // upper-cased text after the keyword and its blank), while the label table is
    // the one noted.
    struct Label_Nomme {
        uint64_t labels = ~uint64_t(0);
        int32_t prochain = -1;
        bool declare = false;
        int32_t index = 0;
    } label;
    // A SUB or FNC call, RESULT: what the procedures' commands judged of it.
    std::shared_ptr<Analyse_Procedure> procedure;
};

// The analysis of the statement being run.
extern Analyse_Instruction* Instruction_Courante;
// The analysis of the program's statement `numero` that Execute_Rapides would run
// it on; null when it would not (none made in this run yet, an argument error).
Analyse_Instruction* Analyse_Du_Programme(int32_t numero);

// Statements with no keyword: an assignment, a label line, a SUB or FNC call, a
// call of a COMMAND-declared procedure, or error 32.
void Instruction_Sans_Mot_Cle();

// A SUB or FNC call written as NAME(arguments): true when the statement was one
// (run or refused with its error), false when it is no call of a procedure.
bool Appel_Procedure();
// The same call run on its analysis alone (see Commande_Rapide).
bool Appel_Rapide(Analyse_Instruction& a);

// An assignment run on its analysis alone (see Commande_Rapide).
bool Affectation_Rapide(Analyse_Instruction& a);
