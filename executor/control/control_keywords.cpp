// The control family's keyword rows: structures, jumps and the ends of procedures.
// REM and ' have a row alone and one with text.
#include "executor/control/control_commands.h"

namespace {

// Ties each control keyword to the form its statement takes, the command that runs it and, where
// given, a quick variant that works from the statement's stored analysis. A quick variant returns
// false when it cannot finish, as Rapide_RETURN does on an empty return stack, which leaves the
// case to Commande_RETURN and its error. EXIT_SUB and EXIT_FNC share the functions of END_SUB and
// END_FNC, so leaving early removes locals and returns just as the end does. Corps_Rapide
// recognises RESULT and END_FNC by comparing this quick pointer, so changing it in those rows
// turns that shortcut off.
const Mot_Cle Mots[] = {
    {"ELSE", Forme::Seul, Commande_ELSE, Rapide_ELSE},
    {"END", Forme::Seul, Commande_END},
    {"END_FNC", Forme::Seul, Commande_END_FNC, Rapide_END_FNC},
    {"END_IF", Forme::Seul, nullptr},
    {"END_SELECT", Forme::Seul, nullptr},
    {"END_SUB", Forme::Seul, Commande_END_SUB, Rapide_END_SUB},
    {"END_WHILE", Forme::Seul, Commande_END_WHILE, Rapide_END_WHILE},
    {"EXIT_FNC", Forme::Seul, Commande_END_FNC, Rapide_END_FNC},
    {"EXIT_FOR", Forme::Seul, Commande_EXIT_FOR},
    {"EXIT_REPEAT", Forme::Seul, Commande_EXIT_REPEAT},
    {"EXIT_SUB", Forme::Seul, Commande_END_SUB, Rapide_END_SUB},
    {"EXIT_WHILE", Forme::Seul, Commande_EXIT_WHILE},
    {"OFF_ERROR_GOTO", Forme::Seul, Commande_OFF_ERROR_GOTO},
    {"REPEAT", Forme::Seul, nullptr},
    {"RETURN", Forme::Seul, Commande_RETURN, Rapide_RETURN},
    {"SPECIAL", Forme::Seul, nullptr},
    {"STOP", Forme::Seul, Commande_STOP},
    {"TERMINATE", Forme::Seul, Commande_TERMINATE},
    {"REM", Forme::Seul, nullptr},
    {"'", Forme::Seul, nullptr},
    {"IF", Forme::Lue, Commande_IF, Rapide_IF},
    {"WHILE", Forme::Lue, Commande_WHILE, Rapide_WHILE},
    {"UNTIL", Forme::Lue, Commande_UNTIL, Rapide_UNTIL},
    {"REM", Forme::Lue, nullptr},
    {"'", Forme::Lue, nullptr},
    {"CASE", Forme::Reste, Commande_CASE},
    {"CHAIN", Forme::Reste, Commande_CHAIN},
    {"GOSUB", Forme::Reste, Commande_GOSUB, Rapide_GOSUB},
    {"GOTO", Forme::Reste, Commande_GOTO},
    {"ON_ERROR_GOTO", Forme::Reste, Commande_ON_ERROR_GOTO},
    {"RESTORE_LABEL", Forme::Reste, Commande_RESTORE_LABEL},
    {"RESULT", Forme::Reste, Commande_RESULT, Rapide_RESULT},
    {"SELECT", Forme::Reste, Commande_SELECT},
    {"LABEL", Forme::Reste_Majuscules, Commande_LABEL},
    {"NEXT", Forme::Reste_Majuscules, Commande_NEXT, Rapide_NEXT},
    {"MESSAGE_SEND", Forme::Quatre, nullptr},
    {"FOR", Forme::Boucle_FOR, Commande_FOR},
};

} // namespace

// The extern declaration in the included header gives this const object external linkage; without
// it the table would stay private to this source file, as Mots is.
const Table_Mots_Cles Mots_Cles_Controle{Mots};
