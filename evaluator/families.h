// The function families, each in its own file: the names it knows for each call
// pattern (evaluator/functions.cpp places them in the reduction order).
#pragma once

#include "evaluator/calls.h"

extern const Fonctions Fonctions_Mathematiques;     // F(N): math_functions.cpp
extern const Fonctions Fonctions_Plusieurs_Nombres; // F(N,N): numeric_functions.cpp
extern const Fonctions Fonctions_Trois_Nombres;     // F(N,N,N): numeric_functions.cpp
extern const Fonctions Fonctions_Fichiers_Memoire;  // F(N): file_functions.cpp
extern const Fonctions Fonctions_Objets;            // F(N): object_functions.cpp
extern const Fonctions Fonctions_Lectures_Fichiers; // W(N): file_functions.cpp
extern const Fonctions Fonctions_Lectures_Binaires; // W(N,N): file_functions.cpp
// Questions to the user: dialog_functions.cpp.
extern const Fonctions Fonctions_Messages;     // F(T)
extern const Fonctions Fonctions_Saisie;       // F(T,T,T)
extern const Fonctions Fonctions_Saisie_Texte; // W(T,T,T)
// Grid sizes and pixels: object_number_functions.cpp.
extern const Fonctions Fonctions_Objet_Nombre; // F(N,N)
extern const Fonctions Fonctions_Objet_Point;  // F(N,N,N)
// Searches in objects and text measures: object_search_functions.cpp.
extern const Fonctions Fonctions_Mesures_Texte;      // F(T,N)
extern const Fonctions Fonctions_Recherche_Objet;    // F(T,N,N)
extern const Fonctions Fonctions_Remplacement_Objet; // F(T,T,N,N)
// Texts of objects: object_text_functions.cpp.
extern const Fonctions Fonctions_Textes_Objets;              // W(N)
extern const Fonctions Fonctions_Textes_Objets_Nombre;       // W(N,N)
extern const Fonctions Fonctions_Textes_Objets_Deux_Nombres; // W(N,N,N)

// Text and conversion functions: text_functions.cpp (W patterns);
// text_argument_functions.cpp (F patterns).
extern const Fonctions Fonctions_Textes_Nombres;       // W(T), number results
extern const Fonctions Fonctions_Textes_Transformes;   // W(T), text results
extern const Fonctions Fonctions_Conversions_Texte;    // W(N)
extern const Fonctions Fonctions_Texte_Entier;         // W(T,N)
extern const Fonctions Fonctions_Deux_Textes_Entier;   // W(T,T,N)
extern const Fonctions Fonctions_Entier_Texte;         // W(N,T)
extern const Fonctions Fonctions_Texte_Deux_Entiers;   // W(T,N,N)
extern const Fonctions Fonctions_Texte_Adresse_Disque; // F(T)
extern const Fonctions Fonctions_Recherches_Texte;     // F(T,T)
extern const Fonctions Fonctions_Recherche_Position;   // F(T,T,N)
extern const Fonctions Fonctions_Adresse_Element1;     // F(T,N)
extern const Fonctions Fonctions_Adresse_Element2;     // F(T,N,N)
extern const Fonctions Fonctions_Adresse_Element3;     // F(T,N,N,N)
