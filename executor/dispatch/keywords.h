// The keyword rows: every keyword of the language with the form of its argument
// text and the command that runs it. One line per keyword, like an opcode table;
// each command family holds its own rows (families.cpp lists the families).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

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
// The command run on the statement's analysis alone (no text in Ligne_Courante,
// no Parametre): false, with nothing done, when the statement must take the
// usual way this time (an error to report, a case it does not take). A command
// that must not run part of itself twice (a message pump, a read) reports its
// errors itself and answers true.
struct Analyse_Instruction;
using Commande_Rapide = bool (*)(Analyse_Instruction&);

struct Mot_Cle {
    const char* mot; // upper case, no blank
    Forme forme;
    Commande commande; // null: recognised, no action yet
    Commande_Rapide rapide = nullptr;
};

// The rows of one family, in the family's order: within a family the rows follow
// their argument form: alone, read by the command, ignored, rest, rest
// upper-cased, two to five arguments, FOR.
using Table_Mots_Cles = std::span<const Mot_Cle>;

// The commands that set one field to a constant (INPUT_MARK_ON, RADIANS...): a
// field of a family's state or of the context.
template <auto& Champ, auto Valeur> void Commande_Pose() {
    Champ = Valeur;
}
