// The built-in function families and their places in the reduction order (loop
// order 5 to 28). Each family file defines its tables, one per call pattern; they
// are listed here, then placed: one line per call pattern, with the families that
// know names of that pattern. A call whose name no family of its pattern knows
// stays, and the evaluation fails. A family keeps no state between evaluations.
// The functions declared with FUNCTION (loop order 29) are dll_functions.cpp's.
#include "evaluator/calls.h"
#include "evaluator/reducers.h"

extern const Fonctions Fonctions_Mathematiques;     // F(N): math_functions.cpp
extern const Fonctions Fonctions_Plusieurs_Nombres; // F(N,N): numeric_functions.cpp
extern const Fonctions Fonctions_Trois_Nombres;     // F(N,N,N): numeric_functions.cpp
extern const Fonctions Fonctions_Fichiers_Memoire;  // F(N): file_functions.cpp
extern const Fonctions Fonctions_Objets;            // F(N): object_functions.cpp
extern const Fonctions Fonctions_Sprites;           // F(N): sprite_functions.cpp
extern const Fonctions Fonctions_Ports;             // F(N): port_functions.cpp
extern const Fonctions Fonctions_Objets_3D;         // F(N): object3d_functions.cpp
extern const Fonctions Fonctions_Objets_3D_Deux;    // F(N,N): object3d_functions.cpp
extern const Fonctions Fonctions_Lectures_Fichiers; // W(N): file_functions.cpp
extern const Fonctions Fonctions_Lectures_Binaires; // W(N,N): file_functions.cpp
// Questions to the user: dialog_functions.cpp.
extern const Fonctions Fonctions_Messages;     // F(T)
extern const Fonctions Fonctions_Saisie;       // F(T,T,T)
extern const Fonctions Fonctions_Saisie_Texte; // W(T,T,T)
extern const Fonctions Fonctions_Tests_Un;     // W(N)
extern const Fonctions Fonctions_Tests_Deux;   // W(N,N)
extern const Fonctions Fonctions_Tests_Trois;  // W(N,N,N)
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
// Cells of the spreadsheet: spreadsheet_functions.cpp.
extern const Fonctions Fonctions_Lectures_Tableur; // W(T), text results
extern const Fonctions Fonctions_Cellules_Tableur; // W(N,N)

// DLL_CALL0 to DLL_CALL6: dll_functions.cpp.
extern const Fonctions Fonctions_DLL_Call0, Fonctions_DLL_Call1, Fonctions_DLL_Call2,
    Fonctions_DLL_Call3, Fonctions_DLL_Call4, Fonctions_DLL_Call5, Fonctions_DLL_Call6;

const Appel_Fonction Reducteurs_Fonctions[] = {
    {"F(N)",
     {&Fonctions_Mathematiques, &Fonctions_Fichiers_Memoire, &Fonctions_Objets, &Fonctions_Sprites,
      &Fonctions_Ports, &Fonctions_Objets_3D}},
    {"F(N,N)", {&Fonctions_Plusieurs_Nombres, &Fonctions_Objet_Nombre, &Fonctions_Objets_3D_Deux}},
    {"F(N,N,N)", {&Fonctions_Trois_Nombres, &Fonctions_Objet_Point}},
    {"F(T)", {&Fonctions_Texte_Adresse_Disque, &Fonctions_Messages, &Fonctions_DLL_Call0}},
    {"F(T,T)", {&Fonctions_Recherches_Texte}},
    {"F(T,N)", {&Fonctions_Adresse_Element1, &Fonctions_Mesures_Texte, &Fonctions_DLL_Call1}},
    {"F(T,T,T)", {&Fonctions_Saisie}},
    {"F(T,T,N)", {&Fonctions_Recherche_Position}},
    {"F(T,T,N,N)", {&Fonctions_Remplacement_Objet}},
    {"F(T,N,N)", {&Fonctions_Adresse_Element2, &Fonctions_Recherche_Objet, &Fonctions_DLL_Call2}},
    {"F(T,N,N,N)", {&Fonctions_Adresse_Element3, &Fonctions_DLL_Call3}},
    {"F(T,N,N,N,N)", {&Fonctions_DLL_Call4}},
    {"F(T,N,N,N,N,N)", {&Fonctions_DLL_Call5}},
    {"F(T,N,N,N,N,N,N)", {&Fonctions_DLL_Call6}},
    {"W(T)", {&Fonctions_Textes_Nombres}}, // numeric results
    {"W(N)",
     {&Fonctions_Lectures_Fichiers, &Fonctions_Conversions_Texte, &Fonctions_Textes_Objets,
      &Fonctions_Tests_Un}},
    {"W(T)", {&Fonctions_Textes_Transformes, &Fonctions_Lectures_Tableur}}, // text results
    {"W(T,N)", {&Fonctions_Texte_Entier}},
    {"W(T,T,N)", {&Fonctions_Deux_Textes_Entier}},
    {"W(T,T,T)", {&Fonctions_Saisie_Texte}},
    {"W(N,T)", {&Fonctions_Entier_Texte}},
    {"W(N,N)",
     {&Fonctions_Lectures_Binaires, &Fonctions_Textes_Objets_Nombre, &Fonctions_Cellules_Tableur,
      &Fonctions_Tests_Deux}},
    {"W(N,N,N)", {&Fonctions_Textes_Objets_Deux_Nombres, &Fonctions_Tests_Trois}},
    {"W(T,N,N)", {&Fonctions_Texte_Deux_Entiers}},
};
const size_t Nombre_Reducteurs_Fonctions = std::size(Reducteurs_Fonctions);
