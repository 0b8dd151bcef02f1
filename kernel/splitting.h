// Argument splitting: the texts of a statement's arguments, cut at the commas that
// count (each splitter has its own rule for parentheses and quotes).
#pragma once

#include <string>
#include <string_view>

// Fills Parametre[1] to Parametre[n] (n = 2 to 6) from the argument text, cutting at
// commas at parenthesis depth 0 (quotes do not protect); the last slot takes the
// rest. Too few commas set Erreur_Nombre_Parametres.
void Separe_Expression(int n, std::string_view texte);

// 0-based position of the first comma at parenthesis depth 0 (quotes do not
// protect), or npos.
size_t Virgule_Profondeur_Zero(std::string_view texte);

// 1-based position of the first comma outside quotes at depth 0 (parentheses count
// inside quotes too); 0 when none.
size_t Position_Virgule_Entre_Parametres(std::string_view texte);

// The next item of a DIM or parameter list (one level of parentheses); false for an
// empty list.
bool Extrait_Gauche_DIM(std::string& liste, std::string& premier);

// The next item of a PRINT list: 1 it ended at ",", 2 at ";", 0 no separator (the
// item is the whole list, which is left as it was).
int Extrait_Gauche_PRINT(std::string& liste, std::string& element);

// The characters from the 1-based start to the end ("" beyond the end).
std::string Extract_Right_From(std::string_view texte, size_t debut);
