// The message tables: every numbered error in English and French, and the few
// fixed texts of the kernel that are not numbered errors. Texts are code page 1252.
#pragma once

#include <string>

namespace textes {

enum Langue_Message { Anglais = 1, Francais = 2 };

// Run-time errors 24 to 229; an empty text outside that range.
const std::string& Erreur_Execution(int numero, int langue);
// Structure errors 2 to 39 and 61 (61 is "STOP at Line", to which the caller
// appends the statement index); an empty text for other numbers.
const std::string& Erreur_Structure(int numero, int langue);

// Run-time errors whose text ends in " : " and takes the evaluator's detail after it.
bool Prend_Detail(int numero);

// Fixed texts of the kernel that are not numbered errors.
enum class Fixe {
    Chaine_Non_Fermee, // "Not correct string expression. Line : "
    IF_Sans_END_IF,    // "IF without corresponding END_IF"
    Trop_Objets,       // "(1) More OBJECTS than Allowed Number"
};
const std::string& Texte_Fixe(Fixe quel, int langue);

} // namespace textes
