// The frame of the built-in functions: a reducer per call pattern finds the
// first call of its pattern, knows the function by its upper-cased name, takes
// the arguments (every second token after the parenthesis) and writes one token
// back in place of the call, or fails with one detail and writes nothing.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "evaluator/numbers.h"
#include "kernel/error_numbers.h"
#include "kernel/variables.h"

struct Jeton;

// A value already computed (a place of a compiled form), as a token would hold it:
// a number, or a text kept elsewhere.
struct Valeur_Calculee {
    char lettre = 0;       // 'N' or 'T'; 0 before a call gives its result
    bool litteral = false; // a number as the program wrote it: whole if `entier_lu`
    bool lisible = true;   // a number that reads as one
    bool entier_lu = false;
    int32_t entier = 0;
    ::Nombre nombre = 0;
    std::string_view texte;
};

// A computed number as a token holds it (Pose_Nombre): rounded to 15 digits, and
// readable while finite.
void Pose_Nombre_Arrondi(Valeur_Calculee& valeur, ::Nombre x);
inline void Pose_Nombre(Valeur_Calculee& valeur, ::Nombre x) {
    if (!Entier_Sous_1E15(x)) {
        Pose_Nombre_Arrondi(valeur, x);
        return;
    }
    valeur.lettre = 'N';
    valeur.litteral = false;
    valeur.lisible = true;
    valeur.nombre = x == 0 ? 0.0L : x;
    valeur.texte = {};
}
// A text result, held elsewhere (a buffer, a variable).
inline void Pose_Texte(Valeur_Calculee& valeur, std::string_view texte) {
    valeur.lettre = 'T';
    valeur.litteral = false;
    valeur.lisible = true;
    valeur.texte = texte;
}
// A computed value read as Lit_Entier_Jeton reads a token: a literal from its
// characters (read once), a computed number when it is exactly a 32-bit one.
inline bool Lit_Entier_Valeur(const Valeur_Calculee& v, int32_t& n) {
    if (!v.litteral) return v.lisible && Entier_32(v.nombre, n);
    n = v.entier;
    return v.entier_lu;
}
// `tampon` becomes `a` followed by `b`, in its own memory: nothing is allocated
// once it has grown. Neither text may lie in `tampon`.
inline void Ecrit_Tampon(std::string& tampon, std::string_view a, std::string_view b = {}) {
    tampon.resize(a.size() + b.size());
    if (!a.empty()) std::memcpy(tampon.data(), a.data(), a.size());
    if (!b.empty()) std::memcpy(tampon.data() + a.size(), b.data(), b.size());
}

// One call being reduced.
class Appel {
  public:
    // The call at `position` of the tokens, `lettres` long.
    Appel(size_t position, size_t lettres) : position_(position), lettres_(lettres) {}
    // A call of a compiled expression: its tokens name to closing parenthesis, and
    // the token that takes its result.
    Appel(const Jeton* const* lus, Jeton& resultat) : lus_(lus), resultat_(&resultat) {}
    // A call on arguments already computed: its result into `resultat`, a text one
    // kept in `tampon` (which holds no argument).
    Appel(const Valeur_Calculee* const* arguments, Valeur_Calculee& resultat, std::string& tampon)
        : valeurs_(arguments), valeur_(&resultat), tampon_(&tampon) {}

    // Argument k (from 1): its text, or its number read one of three ways: a number,
    // a rounded integer (ties to even), a whole number (a sign and digits only). A
    // reader that fails sets the pending error with its detail.
    std::string_view Texte(int k) const {
        return valeurs_ ? valeurs_[k - 1]->texte : Texte_Jeton(k);
    }
    bool Lit_Nombre(int k, double& valeur) const;
    bool Lit_Arrondi(int k, int32_t& valeur) const;
    bool Lit_Entier(int k, int32_t& valeur, Detail detail = Detail::Entier_Attendu) const {
        if (!valeurs_) return Lit_Entier_Jeton(k, valeur, detail);
        if (Lit_Entier_Valeur(*valeurs_[k - 1], valeur)) return true;
        Echec(detail);
        return false;
    }
    // The arguments stay where they are while the result is written (else the
    // tokens of the call are gone by then: a part of an argument must be copied).
    bool Arguments_Gardes() const { return lus_ || valeurs_; }

    void Resultat(::Nombre valeur) const {
        if (valeur_)
            Pose_Nombre(*valeur_, valeur);
        else
            Resultat_Jeton(valeur);
    }
    // A text result longer than Limite_Texte fails with "Error in function"; a long
    // one built for the call is moved in, not copied.
    void Resultat(std::string_view texte) const {
        if (!valeur_ || texte.size() > Limite_Texte) {
            Resultat_Jeton(texte);
            return;
        }
        Ecrit_Tampon(*tampon_, texte);
        Pose_Texte(*valeur_, *tampon_);
    }
    void Resultat_Deplace(std::string&& texte) const;
    // The failure: the detail in the current language, the pending error, no rewrite.
    void Echec(Detail detail) const;

  private:
    const Jeton& Argument(int k) const;
    std::string_view Texte_Jeton(int k) const;
    bool Lit_Entier_Jeton(int k, int32_t& valeur, Detail detail) const;
    void Resultat_Jeton(::Nombre valeur) const;
    void Resultat_Jeton(std::string_view texte) const;

    size_t position_ = 0;               // the name token
    size_t lettres_ = 0;                // the call's letters, name to closing parenthesis
    const Jeton* const* lus_ = nullptr; // compiled: the call's tokens
    Jeton* resultat_ = nullptr;         // compiled: where the result goes
    const Valeur_Calculee* const* valeurs_ = nullptr; // computed: the arguments
    Valeur_Calculee* valeur_ = nullptr;
    std::string* tampon_ = nullptr;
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
