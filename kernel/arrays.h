// Arrays of one, two or three dimensions: variables of kinds 4 to 12 whose
// elements are kept in a block of their own (Tableau_Variables::Entiers, Chaines,
// Reels). Lookups by name use the scoped lookup of the variable store.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/variables.h"

// Creation: the bounds are -1 or more (extent = bound + 1); every element is 0,
// the empty text or 0.0. True; false, with nothing created, only when memory
// cannot hold the elements.
bool Cree_Tableau(std::string_view nom, int32_t type, int32_t b1, int32_t b2 = 0, int32_t b3 = 0);
bool Cree_Tableau_Entier1(std::string_view nom, int32_t b1);
bool Cree_Tableau_Chaine1(std::string_view nom, int32_t b1);
bool Cree_Tableau_Reel1(std::string_view nom, int32_t b1);
bool Cree_Tableau_Entier2(std::string_view nom, int32_t b1, int32_t b2);
bool Cree_Tableau_Chaine2(std::string_view nom, int32_t b1, int32_t b2);
bool Cree_Tableau_Reel2(std::string_view nom, int32_t b1, int32_t b2);
bool Cree_Tableau_Entier3(std::string_view nom, int32_t b1, int32_t b2, int32_t b3);
bool Cree_Tableau_Chaine3(std::string_view nom, int32_t b1, int32_t b2, int32_t b3);
bool Cree_Tableau_Reel3(std::string_view nom, int32_t b1, int32_t b2, int32_t b3);

// Index tests: the name is found and each index lies in 0 .. extent - 1 of its
// axis; a variable with another dimension count has extent 0 on every axis, so
// only index 0 passes (X(0) of a scalar X is true).
bool Indice_Correct1(std::string_view nom, int32_t i);
bool Indices_Corrects2(std::string_view nom, int32_t i, int32_t j);
bool Indices_Corrects3(std::string_view nom, int32_t i, int32_t j, int32_t k);

// The same test on an entry already found, for `n` indexes (1 to 3).
bool Indices_Dans_Bornes(const Tableau_Variables& v, int n, const int32_t* indices);
// The element's place in the entry's block (indexes already tested).
size_t Position_Element(const Tableau_Variables& v, const int32_t* indices);
// The place of an element in its array's block, `n` being the array's number of
// indexes and `genre` the kind of its elements (Type_Element), as
// Indices_Dans_Bornes and Position_Element find it; false out of bounds.
inline bool Place_Element(const Tableau_Variables& t, int n, const int32_t* indices, size_t& place,
                          int genre) {
    place = 0;
    for (int k = 0; k < n; ++k) {
        const int32_t taille = t.Taille[size_t(k)][size_t(genre)];
        if (indices[k] < 0 || indices[k] >= taille) return false;
        place = place * size_t(taille) + size_t(indices[k]);
    }
    return true;
}

// Element reads by name; a bad index sets the detail "Index overflow" with the
// pending evaluation error and answers 0, the empty text or 0.0.
int32_t Lit_Tableau_Entier1(std::string_view nom, int32_t i);
double Lit_Tableau_Reel1(std::string_view nom, int32_t i);
void Lit_Tableau_Chaine1(std::string_view nom, int32_t i, std::string& texte);
int32_t Lit_Tableau_Entier2(std::string_view nom, int32_t i, int32_t j);
double Lit_Tableau_Reel2(std::string_view nom, int32_t i, int32_t j);
void Lit_Tableau_Chaine2(std::string_view nom, int32_t i, int32_t j, std::string& texte);
int32_t Lit_Tableau_Entier3(std::string_view nom, int32_t i, int32_t j, int32_t k);
double Lit_Tableau_Reel3(std::string_view nom, int32_t i, int32_t j, int32_t k);
void Lit_Tableau_Chaine3(std::string_view nom, int32_t i, int32_t j, int32_t k, std::string& texte);

// The address of an element's storage (a string element: its first character,
// null when empty); null with the same detail when an index is bad.
void* Adresse_Element(std::string_view nom, int n, const int32_t* indices);

// Element writes by table index, indexes already tested.
void Ecrit_Tableau_Entier(int32_t index, const int32_t* indices, int32_t valeur);
void Ecrit_Tableau_Chaine(int32_t index, const int32_t* indices, std::string_view valeur);
void Ecrit_Tableau_Reel(int32_t index, const int32_t* indices, double valeur);
