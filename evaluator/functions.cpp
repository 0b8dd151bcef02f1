// The places of the built-in functions in the reduction order (loop order 5 to
// 28): one line per call pattern, with the function families that know names of
// that pattern. A call whose name no family of its pattern knows stays, and the
// evaluation fails.
#include "evaluator/calls.h"
#include "evaluator/families.h"
#include "evaluator/reducers.h"

const Appel_Fonction Reducteurs_Fonctions[] = {
    {"F(N)", {&Fonctions_Mathematiques}},
    {"F(N,N)", {&Fonctions_Plusieurs_Nombres}},
    {"F(N,N,N)", {&Fonctions_Trois_Nombres}},
    {"F(T)", {}},
    {"F(T,T)", {}},
    {"F(T,N)", {}},
    {"F(T,T,T)", {}},
    {"F(T,T,N)", {}},
    {"F(T,T,N,N)", {}},
    {"F(T,N,N)", {}},
    {"F(T,N,N,N)", {}},
    {"F(T,N,N,N,N)", {}},
    {"F(T,N,N,N,N,N)", {}},
    {"F(T,N,N,N,N,N,N)", {}},
    {"W(T)", {}}, // numeric results
    {"W(N)", {}},
    {"W(T)", {}}, // text results
    {"W(T,N)", {}},
    {"W(T,T,N)", {}},
    {"W(T,T,T)", {}},
    {"W(N,T)", {}},
    {"W(N,N)", {}},
    {"W(N,N,N)", {}},
    {"W(T,N,N)", {}},
};
const size_t Nombre_Reducteurs_Fonctions = std::size(Reducteurs_Fonctions);

// Loop order 29: calls of functions declared with FUNCTION.
void Reduit_Fonction_DLL_Declaree() {}
