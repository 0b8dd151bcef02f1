// Compiled expressions. The reductions an expression goes through depend only on
// the letters of its tokens, and those only on its text and on the kinds of the
// variables it names. So the first evaluation of a text records its steps (each
// with the tokens it reads and the token it writes), and the later ones replay
// them on kept tokens: the variables' values loaded, then one computation per
// step, with no pattern searched, no token moved and no text rebuilt. A step whose
// outcome differs from the recorded one (a failure, a result of another letter)
// hands the evaluation over to the reduction loop at the place of that step.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "evaluator/text_form.h"
#include "evaluator/tokens.h"
#include "kernel/errors.h"

// What a step computes.
enum class Genre : uint8_t {
    Division,
    Multiplication,
    Addition,
    Soustraction,
    Parentheses, // the token inside stays: nothing to compute
    Concatenation,
    Element, // aux: the number of indexes
    Appel,   // aux: the function's row
    Comparaison_Nombres,
    Comparaison_Textes, // aux: the comparison sign
    Et,
    Ou,
    Non,
};

struct Etape_Compilee {
    Genre genre;
    char lettre = 0;    // the letter the step wrote; 0 none
    bool echec = false; // the step failed
    uint8_t phase = 0;  // 0 arithmetic and functions, 1 logical
    uint16_t reducteur; // the reducer's place in its pass
    uint32_t passe;     // the pass, counted within the phase
    uint32_t position;  // the place in the pattern and the letters it covers
    uint32_t nombre;
    uint32_t lus;        // the first of its tokens in Expression_Compilee::lus
    int32_t sortie = -1; // the token it writes; -1 for parentheses
    intptr_t aux = 0;
};

// The steps of an expression whose every step reads and writes numbers or logical
// values (arithmetic, array elements, comparisons of numbers, AND, OR, NOT): they
// are computed on a row of numbers, one per compiled token, with no token
// touched. Any outcome other than the recorded one (a division by zero, a value
// out of range, an index out of bounds) leaves the evaluation to the replay.
struct Pas_Nombres {
    enum class Code : uint8_t {
        Division,
        Multiplication,
        Addition,
        Soustraction,
        Comparaison,
        Et,
        Ou,
        Non,
        Element,
        Appel,         // appel: the call
        Charge_Entier, // the whole-number row's loads: a is the variable's entry,
        Charge_Reel,   // b its name
    };
    Code code;
    uint8_t aux = 0;      // Comparaison: the sign; Element: the number of indexes
    uint8_t genre = 0;    // Element: the kind of its elements (0 integer, 2 real)
    int32_t a = 0, b = 0; // the numbers read; Element: a is the array's name
    int32_t sortie = 0;
    int32_t indices[3] = {0, 0, 0};
    Appel_Nombres* appel = nullptr;
};

struct Calcul_Nombres {
    std::vector<Nombre> valeurs; // one per compiled token: constants set, the rest computed
    struct Chargement {
        int32_t jeton, slot;
        bool entier;
        int32_t index = 0; // the variable's entry, in the store's generation below
    };
    std::vector<Chargement> chargements;
    uint64_t generation = ~uint64_t(0);
    std::vector<Pas_Nombres> pas;
    int32_t resultat = 0;
    uint32_t replis = 0; // evaluations left to the replay
    // The same row in double precision, for values that are all whole numbers
    // below 1E15 (see Calcule_Entiers), its loads and steps in one list; off once
    // they keep not being so.
    std::vector<double> entiers;
    std::vector<Pas_Nombres> programme_entiers;
    bool en_entiers = true;
    uint32_t hors_entiers = 0;
    std::vector<std::unique_ptr<Appel_Nombres>> appels; // the calls' steps
};

struct Expression_Compilee {
    enum class Etat : uint8_t { A_Faire, Prete, Refusee };
    Etat etat = Etat::A_Faire;
    std::vector<Jeton> jetons;        // the prepared tokens, then one per step's result
    uint32_t prepares = 0;            // how many prepared ones
    std::vector<int32_t> types;       // per name: its kind and system number when recorded
    std::vector<int32_t> chargements; // prepared tokens that take a variable's value
    std::vector<Etape_Compilee> etapes;
    std::vector<int32_t> lus;           // the tokens of the steps, in order
    std::vector<int32_t> restent;       // the tokens left at the end
    std::vector<int32_t> textes;        // the tokens that may take a variable's or a step's text
    uint64_t generation = ~uint64_t(0); // the store's generation when the kinds were checked
    std::unique_ptr<Calcul_Nombres> nombres; // when the steps allow it
    std::unique_ptr<Forme_Texte> texte;      // else, when the steps allow that
};

// A plain variable's value as its token takes it: a text (a system variable's
// written into `tampon`), a real rounded to 15 digits.
struct Tableau_Variables;
std::string_view Texte_Variable(const Tableau_Variables& v, int systeme, std::string& tampon);
Nombre Reel_Variable(const Tableau_Variables& v, int systeme);

// The names of the current expression still have the kinds they had when its
// steps were recorded.
bool Memes_Types(Expression_Compilee& c);

// The evaluations' paths: false replays a compiled form where there is one; true
// always takes the reduction loop (for the comparison of both).
extern bool Chemin_Litteral;
// Evaluations whose compiled form was refused, recorded again for other kinds, or
// left for the reduction loop part way.
extern uint64_t Replis_Compiles;

// Forgets every kept preparation and its compiled forms.
void Oublie_Expressions();

// While recording: a reducer found its place and computes there now (Parentheses:
// the rewrite is done at once, the token inside kept).
void Note_Place_Enregistree(Genre genre, size_t position, size_t nombre, intptr_t aux);
extern bool Enregistrement_Actif;
inline void Note_Place(Genre genre, size_t position, size_t nombre, intptr_t aux = 0) {
    if (Enregistrement_Actif) Note_Place_Enregistree(genre, position, nombre, aux);
}
void Note_Parentheses_Enregistrees(size_t position);
inline void Note_Parentheses(size_t position) {
    if (Enregistrement_Actif) Note_Parentheses_Enregistrees(position);
}

// The reduction of the current prepared expression, numeric (and, when
// `logique`, the logical phase after it): replayed, or reduced and recorded.
void Reduit_Compilee(bool logique);

// The value of the current prepared expression on its numbers' form (a logical
// value as 1 or 0), leaving the tokens as they are; false when there is no such
// form or a step turns out otherwise.
bool Calcule_Rapide(bool logique, Nombre& valeur);

// Whether the result's text (Texte_Resultat) is this evaluation's.
extern bool Resultat_Ecrit;
// Clears the pending error and the result's text before an evaluation.
inline void Debut_Evaluation() {
    Resultat_Ecrit = false;
    Erreur_Expression = false;
    Texte_Erreur_Expression.clear();
    // The tokens stay: the next ones are copied over them, without allocating.
}
