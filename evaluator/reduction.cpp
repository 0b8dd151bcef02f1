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

} // namespace

void Reduit_Expression_Numerique() {
    // Marking the ADR arguments and replacing the plain variables again here would
    // change nothing: the preparation did it and nothing has run since.
    Erreur_Expression = false;
    Reduction_Faite = true;
    while (Reduction_Faite && !Erreur_Expression) {
        Reduction_Faite = false;
        for (Reducteur r : Avant_Fonctions) r();
        if (Contient_Appel()) {
            for (size_t i = 0; i < Nombre_Reducteurs_Fonctions; ++i)
                Reduit_Appel(Reducteurs_Fonctions[i]);
            if (Nombre_Fonctions_DLL > 0) Reduit_Fonction_DLL_Declaree();
        }
        for (Reducteur r : Apres_Fonctions) r();
    }
}

void Reduit_Expression_Logique() {
    Reduit_Expression_Numerique();
    // The outcome is what the logical phase leaves: a call that failed above stays
    // unreduced and the condition fails with its detail.
    Erreur_Expression = false;
    Reduction_Faite = true;
    while (Reduction_Faite && !Erreur_Expression) {
        Reduction_Faite = false;
        for (Reducteur r : Logiques) r();
    }
}
