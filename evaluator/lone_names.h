// Expressions that are one variable's name and nothing else, read without the
// reduction: what the evaluator gives for them, straight from the variable. For
// callers that judge a text once and read it often (a procedure's arguments,
// RESULT).
#pragma once

#include <string>
#include <string_view>

struct Tableau_Variables;

// The upper-cased name when the evaluator reads the text as one plain variable's
// name: blanks around one name token (a letter, "$", "%", "_" or "§", then those,
// digits and "."), that names no function and no system variable, whose values
// are computed when read. Empty for any other text. Function names depend on the
// FUNCTION declarations: judge again when Nombre_Fonctions_DLL changes.
std::string Nom_Variable_Seule(std::string_view texte);

// The number the evaluator gives for that variable: an integer's value, a real's
// rounded to 15 digits as every read of a variable is. False when the evaluator
// must read it (a text, an array, a value that is no finite number).
bool Nombre_Variable_Seule(const Tableau_Variables& v, double& valeur);
// The text a string expression gives for it: a string's own. False for any other
// kind (a number's text is the evaluator's to write).
bool Texte_Variable_Seule(const Tableau_Variables& v, std::string_view& texte);
