// The text form of an expression's recorded steps: the steps computed on values
// kept from one evaluation to the next, numbers and byte strings, with no token
// rebuilt. Text variables are read in place, literals are converted once, a
// concatenation or a text function writes into its step's own buffer, which
// keeps its memory between evaluations. Only functions that change nothing are
// called here: a step whose outcome differs from the recording (a failure, a
// result of another letter) leaves the whole evaluation to the replay, which
// computes it again from the start.
//
// The numbers' form calls the same functions, with numbers of its row and texts
// of variables or literals as arguments (Appel_Nombres).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "evaluator/calls.h"

struct Expression_Compilee;
struct Etape_Compilee;
struct Calcul_Nombres;
struct Pas_Nombres;

struct Forme_Texte {
    // One place per compiled token: a literal, a variable's value, a step's result.
    struct Place {
        Valeur_Calculee valeur;
        std::string tampon;     // the text it holds (a literal's, a result's)
        bool constante = false; // a literal's: its text stays
    };
    // A step: on two numbers, on two texts, a call or an array element (a text
    // element read in place); it reads and writes places.
    struct Pas {
        enum class Code : uint8_t {
            Division,
            Multiplication,
            Addition,
            Soustraction,
            Concatenation,
            Appel,
            Element
        };
        Code code;
        char lettre = 0;       // the letter of its result
        uint8_t arguments = 0; // Appel: how many; Element: the indexes
        Place* sortie = nullptr;
        const Valeur_Calculee* lus[4] = {}; // the operands, or the arguments
        const Fonction_Integree* fonction = nullptr;
        int32_t slot = -1, tableau = 0; // Element: the array's name, and its entry
    };
    struct Chargement {
        Place* place;
        int32_t slot, type, systeme;
        int32_t index = 0; // the variable's entry, in the store's generation below
    };

    std::vector<Place> places; // one per compiled token, never moved once made
    std::vector<Chargement> chargements;
    uint64_t generation = ~uint64_t(0);
    std::vector<Pas> pas;
    std::vector<int32_t> ecrites; // the places whose buffers are written again each time
    bool grands = false;          // a buffer may have grown beyond what is kept
    int32_t resultat = 0;
    uint32_t replis = 0; // evaluations left to the replay

    Forme_Texte() = default;
    Forme_Texte(const Forme_Texte&) = delete;
    Forme_Texte& operator=(const Forme_Texte&) = delete;
    ~Forme_Texte();
};

// The text form of the recorded steps of a value (not a condition), when every
// step allows it.
std::unique_ptr<Forme_Texte> Compile_Texte(const Expression_Compilee& c);

// The current expression evaluated on its text form, its result as the one token
// left; false when it has none or a step turns out otherwise (then the replay).
bool Calcule_Texte_Jetons(Expression_Compilee& c);

// The current expression's value as the string entry gives it, computed on its
// text form or its numbers' form, the tokens left as they are; false when there
// is no such form or a step turns out otherwise. The text stays good until the
// next evaluation.
bool Calcule_Texte_Rapide(std::string_view& valeur);

// A call of a built-in function that gives a number, in the numbers' form: its
// arguments are numbers of the row, or texts of variables (read in place) or of
// literals.
struct Appel_Nombres {
    const Fonction_Integree* fonction = nullptr;
    uint8_t arguments = 0;
    struct Source {
        int32_t place = -1; // a number: its entry in the row
        int32_t slot = -1;  // a text variable: its name; -1 with `place` -1: a literal
        int32_t index = 0;
        std::string texte; // a literal text
    } sources[4];
    // The arguments as the function reads them: what stays set once, the rest
    // at each call.
    Valeur_Calculee valeurs[4];
    const Valeur_Calculee* lus[4] = {};
    Valeur_Calculee resultat;
    uint64_t generation = ~uint64_t(0);

    Appel_Nombres() = default;
    Appel_Nombres(const Appel_Nombres&) = delete;
    Appel_Nombres& operator=(const Appel_Nombres&) = delete;
};

// Step `e` of `c`, a call, as a step `p` of the numbers' form `n` whose rows hold
// numbers where `sorte` is `nombre`; false when the call cannot be one.
bool Compile_Appel_Nombres(const Expression_Compilee& c, const Etape_Compilee& e,
                           const std::vector<uint8_t>& sorte, uint8_t nombre, Calcul_Nombres& n,
                           Pas_Nombres& p);
// The call on the extended row, or on the row of whole numbers in double precision
// (a result that is not such a number refused); false when it turns out otherwise
// than recorded.
bool Calcule_Appel(Appel_Nombres& a, const Nombre* v, Nombre& r);
bool Calcule_Appel(Appel_Nombres& a, const double* w, double& r);
