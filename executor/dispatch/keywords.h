// The keyword table: every keyword of the language with the form of its argument
// text and the command that runs it. One line per keyword, like an opcode table.
#pragma once

#include <cstddef>
#include <cstdint>

enum class Forme : uint8_t {
    Seul,             // the statement is the keyword alone
    Lue,              // IF, WHILE, UNTIL, REM and ' with text: the command reads the statement
    Ignoree,          // DATA with its items: the statement ends at once
    Reste,            // Parametre[1]: the rest after the first blank, letters as written, trimmed
    Reste_Majuscules, // the same, upper-cased
    Deux,             // Parametre[1] and [2], split at commas outside parentheses
    Trois,
    Quatre,
    Cinq,
    Boucle_FOR, // the FOR parser
};

using Commande = void (*)();

struct Mot_Cle {
    const char* mot; // upper case, no blank
    Forme forme;
    Commande commande; // null: recognised, no action yet
};

extern const Mot_Cle Mots_Cles[];
extern const size_t Nombre_Mots_Cles;
