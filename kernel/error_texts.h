// The message tables: every numbered error and every detail of a failed
// evaluation in English and French, and the few fixed texts of the kernel that
// are not numbered errors. Texts are code page 1252.
#pragma once

#include <string>

#include "kernel/error_numbers.h"

namespace textes {

enum Langue_Message { Anglais = 1, Francais = 2 };

// The text of a run-time error; an empty text for a number outside 24 to 229.
const std::string& Erreur_Execution(Erreur numero, int langue);
// The text of a structure error (61 is "STOP at Line", to which the caller appends
// the statement index); an empty text for a number outside 2 to 39 and 61.
const std::string& Erreur_Structure(Structure numero, int langue);

// Run-time errors whose text ends in " : " and takes the evaluator's detail after it.
bool Prend_Detail(Erreur numero);

// The text of a detail of a failed evaluation.
const std::string& Texte_Detail(Detail quel, int langue);

// Fixed texts of the kernel that are not numbered errors.
enum class Fixe {
    Chaine_Non_Fermee, // "Not correct string expression. Line : "
    IF_Sans_END_IF,    // "IF without corresponding END_IF"
    Trop_Objets,       // "(1) More OBJECTS than Allowed Number"
};
const std::string& Texte_Fixe(Fixe quel, int langue);

} // namespace textes
