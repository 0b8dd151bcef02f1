// The places of the built-in functions in the reduction order (loop order 5 to
// 28): one line per call pattern, with the function families that know names of
// that pattern. A call whose name no family of its pattern knows stays, and the
// evaluation fails.
#include "evaluator/calls.h"
#include "evaluator/families.h"
#include "evaluator/reducers.h"

const Appel_Fonction Reducteurs_Fonctions[] = {
    {"F(N)", {&Fonctions_Mathematiques, &Fonctions_Fichiers_Memoire, &Fonctions_Objets}},
    {"F(N,N)", {&Fonctions_Plusieurs_Nombres, &Fonctions_Objet_Nombre}},
    {"F(N,N,N)", {&Fonctions_Trois_Nombres, &Fonctions_Objet_Point}},
    {"F(T)", {&Fonctions_Texte_Adresse_Disque, &Fonctions_Messages}},
    {"F(T,T)", {&Fonctions_Recherches_Texte}},
    {"F(T,N)", {&Fonctions_Adresse_Element1, &Fonctions_Mesures_Texte}},
    {"F(T,T,T)", {&Fonctions_Saisie}},
    {"F(T,T,N)", {&Fonctions_Recherche_Position}},
    {"F(T,T,N,N)", {&Fonctions_Remplacement_Objet}},
    {"F(T,N,N)", {&Fonctions_Adresse_Element2, &Fonctions_Recherche_Objet}},
    {"F(T,N,N,N)", {&Fonctions_Adresse_Element3}},
    {"F(T,N,N,N,N)", {}},
    {"F(T,N,N,N,N,N)", {}},
    {"F(T,N,N,N,N,N,N)", {}},
    {"W(T)", {&Fonctions_Textes_Nombres}}, // numeric results
    {"W(N)",
     {&Fonctions_Lectures_Fichiers, &Fonctions_Conversions_Texte, &Fonctions_Textes_Objets}},
    {"W(T)", {&Fonctions_Textes_Transformes}}, // text results
    {"W(T,N)", {&Fonctions_Texte_Entier}},
    {"W(T,T,N)", {&Fonctions_Deux_Textes_Entier}},
    {"W(T,T,T)", {&Fonctions_Saisie_Texte}},
    {"W(N,T)", {&Fonctions_Entier_Texte}},
    {"W(N,N)", {&Fonctions_Lectures_Binaires, &Fonctions_Textes_Objets_Nombre}},
    {"W(N,N,N)", {&Fonctions_Textes_Objets_Deux_Nombres}},
    {"W(T,N,N)", {&Fonctions_Texte_Deux_Entiers}},
};
const size_t Nombre_Reducteurs_Fonctions = std::size(Reducteurs_Fonctions);

// Loop order 29: calls of functions declared with FUNCTION.
void Reduit_Fonction_DLL_Declaree() {}
