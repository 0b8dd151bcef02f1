// The reduction loop: every reducer runs once per pass, in this order, until a
// pass rewrites nothing or a reducer fails.
#include "evaluator/calls.h"
#include "evaluator/reducers.h"
#include "kernel/errors.h"
#include "kernel/tables.h"

namespace {

// Loop order 1 to 4, then the functions, then 30 to 34.
constexpr Reducteur Avant_Fonctions[] = {
    Reduit_Division,       // N/N
    Reduit_Multiplication, // N*N
    Reduit_Addition,       // N+N where the context allows it
    Reduit_Soustraction,   // N-N where the context allows it
};
constexpr Reducteur Apres_Fonctions[] = {
    Lit_Element_Tableau1, // V(N)
    Lit_Element_Tableau2, // V(N,N)
    Lit_Element_Tableau3, // V(N,N,N)
    Reduit_Parentheses,   // (N) where the context allows it
    Reduit_Concatenation, // T+T
};

// The logical phase, in its order.
constexpr Reducteur Logiques[] = {
    Reduit_Comparaison_Nombres,  // N C N
    Reduit_Comparaison_Textes,   // T C T
    Reduit_AND,                  // L AND L
    Reduit_OR,                   // L OR L
    Reduit_NOT,                  // NOT(L)
    Reduit_Parentheses_Logiques, // (L)
};

bool Contient_Appel() {
    return Motif_Expression.find_first_of("FW") != std::string::npos;
}

// The reducers of a pass by their place: those before the functions, one per
// call pattern, the declared DLL functions, those after.
constexpr size_t Premiere_Fonction = std::size(Avant_Fonctions);
size_t Fonction_DLL() {
    return Premiere_Fonction + Nombre_Reducteurs_Fonctions;
}
size_t Reducteurs_Numeriques() {
    return Fonction_DLL() + 1 + std::size(Apres_Fonctions);
}

void Lance_Numerique(size_t i) {
    if (i < Premiere_Fonction)
        Avant_Fonctions[i]();
    else if (i < Fonction_DLL())
        Reduit_Appel(Reducteurs_Fonctions[i - Premiere_Fonction]);
    else if (i == Fonction_DLL())
        Reduit_Fonction_DLL_Declaree();
    else
        Apres_Fonctions[i - Fonction_DLL() - 1]();
}

// Passes from reducer `depart` of the current one until a pass rewrites nothing
// or a reducer fails; while recording, the recorder sees each reducer run.
void Boucle_Numerique(size_t depart) {
    const size_t total = Reducteurs_Numeriques();
    for (;;) {
        for (size_t i = depart; i < total; ++i) {
            if (i == Premiere_Fonction && !Contient_Appel()) i = Fonction_DLL() + 1;
            if (i == Fonction_DLL() && Nombre_Fonctions_DLL <= 0) continue;
            if (!Enregistrement_Actif) {
                Lance_Numerique(i);
                continue;
            }
            Avant_Reducteur(0, i);
            Lance_Numerique(i);
            Apres_Reducteur();
        }
        if (!Reduction_Faite || Erreur_Expression) return;
        Reduction_Faite = false;
        depart = 0;
    }
}

void Boucle_Logique(size_t depart) {
    for (;;) {
        for (size_t i = depart; i < std::size(Logiques); ++i) {
            if (!Enregistrement_Actif) {
                Logiques[i]();
                continue;
            }
            Avant_Reducteur(1, i);
            Logiques[i]();
            Apres_Reducteur();
        }
        if (!Reduction_Faite || Erreur_Expression) return;
        Reduction_Faite = false;
        depart = 0;
    }
}

// The logical phase: a call that failed in the first stays unreduced and the
// condition fails with its detail.
void Phase_Logique() {
    Erreur_Expression = false;
    Reduction_Faite = false;
    Boucle_Logique(0);
}

} // namespace

size_t Place_Premiere_Fonction() {
    return Premiere_Fonction;
}
size_t Place_Parentheses() {
    return Fonction_DLL() + 4;
}
size_t Nombre_Reducteurs_Numeriques() {
    return Reducteurs_Numeriques();
}

void Reduit_Expression_Numerique() {
    // Marking the ADR arguments and replacing the plain variables again here would
    // change nothing: the preparation did it and nothing has run since.
    Erreur_Expression = false;
    Reduction_Faite = false;
    Boucle_Numerique(0);
}

void Reduit_Expression_Logique() {
    Reduit_Expression_Numerique();
    Phase_Logique();
}

void Reduit_Depuis(uint8_t phase, size_t depart, bool logique) {
    if (phase == 0) {
        Boucle_Numerique(depart);
        if (logique) Phase_Logique();
        return;
    }
    Boucle_Logique(depart);
}
