// The frame of the built-in functions: a reducer per call pattern finds the
// first call of its pattern, knows the function by its upper-cased name, takes
// the arguments (every second token after the parenthesis) and writes one token
// back in place of the call, or fails with one detail and writes nothing.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "evaluator/numbers.h"
#include "kernel/error_numbers.h"

struct Jeton;

// One call being reduced.
class Appel {
  public:
    // The call at `position` of the tokens, `lettres` long.
    Appel(size_t position, size_t lettres) : position_(position), lettres_(lettres) {}
    // A call of a compiled expression: its tokens name to closing parenthesis, and
    // the token that takes its result.
    Appel(const Jeton* const* lus, Jeton& resultat) : lus_(lus), resultat_(&resultat) {}

    // Argument k (from 1): its text, or its number read one of three ways: a number,
    // a rounded integer (ties to even), a whole number (a sign and digits only). A
    // reader that fails sets the pending error with its detail.
    const std::string& Texte(int k) const;
    bool Lit_Nombre(int k, double& valeur) const;
    bool Lit_Arrondi(int k, int32_t& valeur) const;
    bool Lit_Entier(int k, int32_t& valeur, Detail detail = Detail::Entier_Attendu) const;

    void Resultat(::Nombre valeur) const;
    // A text result longer than Limite_Texte fails with "Error in function"; a long
    // one built for the call is moved in, not copied.
    void Resultat(std::string_view texte) const;
    void Resultat_Deplace(std::string&& texte) const;
    // The failure: the detail in the current language, the pending error, no rewrite.
    void Echec(Detail detail) const;

  private:
    const Jeton& Argument(int k) const;

    size_t position_ = 0;               // the name token
    size_t lettres_ = 0;                // the call's letters, name to closing parenthesis
    const Jeton* const* lus_ = nullptr; // compiled: the call's tokens
    Jeton* resultat_ = nullptr;         // compiled: where the result goes
};

using Calcul = void (*)(const Appel&);

// A function of one call pattern.
struct Fonction_Integree {
    const char* nom;
    Calcul calcule;
};
using Fonctions = std::span<const Fonction_Integree>;

// A call pattern and the function families it knows (several families share
// F(N): mathematics, object queries, mouse, files...).
struct Appel_Fonction {
    const char* motif;
    const Fonctions* familles[6];
};

// The reducer of one call pattern over its families.
void Reduit_Appel(const Appel_Fonction& appel);
// The function of that name among the pattern's families; null when none knows it.
const Fonction_Integree* Cherche_Fonction(const Appel_Fonction& appel, const std::string& nom);
