// System variables: names such as TIME$, PI or NUMBER_CLICK whose values are
// computed at each read.
#pragma once

#include <string>
#include <string_view>

// The readers of string and real scalars: a system name answers its value; any
// other name the value of the variable the scoped lookup finds ("" or 0.0 when none).
void Variable_Systeme_Chaine(std::string_view nom, std::string& texte);
double Variable_Systeme_Numerique(std::string_view nom);

// The same by number, for callers that resolved the name once: the number of a
// string (numeric) system name, or -1 when the name is none.
int Numero_Systeme_Chaine(std::string_view nom);
int Numero_Systeme_Numerique(std::string_view nom);
void Valeur_Systeme_Chaine(int numero, std::string& texte);
double Valeur_Systeme_Numerique(int numero);

// Ends the listing of FILE_FIND_FIRST$: FILE_FIND_NEXT$ fails until the next
// FILE_FIND_FIRST$. Nothing when no listing is open.
void Ferme_Recherche_Fichiers();
