// The two lists of built-in function names: list F (numeric arguments) and list W
// (a text argument or result). A name found in neither is a variable or a word.
#pragma once

#include <string_view>

extern const char* const Noms_Fonctions_F[141];
extern const char* const Noms_Fonctions_W[53];

// The name is upper-cased (a to z only); true for a name of the list or of a
// function declared with FUNCTION.
bool Est_Fonction_F(std::string_view nom);
bool Est_Fonction_W(std::string_view nom);
