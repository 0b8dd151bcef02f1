// The office family's keyword rows: the EXCEL_ commands.
#include "executor/office/office_commands.h"

namespace {

// The Forme of a row must agree with the parameters its handler reads: Commande_EXCEL_WRITE reads
// two under Deux, Commande_EXCEL_WRITE_MATRIX three under Trois. The _FORMULA rows reuse those
// handlers.
const Mot_Cle Mots[] = {
    {"EXCEL_START", Forme::Seul, Commande_EXCEL_START},
    {"EXCEL_STOP", Forme::Seul, Commande_EXCEL_STOP},
    {"EXCEL_FILE_CLOSE", Forme::Reste, Commande_EXCEL_FILE_CLOSE},
    {"EXCEL_FILE_NEW", Forme::Reste, Commande_EXCEL_FILE_NEW},
    {"EXCEL_FILE_TARGET_IS", Forme::Reste, Commande_EXCEL_FILE_TARGET_IS},
    {"EXCEL_SHEET_TARGET_IS", Forme::Reste, Commande_EXCEL_SHEET_TARGET_IS},
    {"EXCEL_FILE_OPEN", Forme::Deux, Commande_EXCEL_FILE_OPEN},
    {"EXCEL_FILE_SAVE", Forme::Deux, Commande_EXCEL_FILE_SAVE},
    {"EXCEL_WRITE", Forme::Deux, Commande_EXCEL_WRITE},
    {"EXCEL_WRITE_FORMULA", Forme::Deux, Commande_EXCEL_WRITE},
    {"EXCEL_WRITE_MATRIX", Forme::Trois, Commande_EXCEL_WRITE_MATRIX},
    {"EXCEL_WRITE_MATRIX_FORMULA", Forme::Trois, Commande_EXCEL_WRITE_MATRIX},
};

} // namespace

// A namespace-scope const is local to its file by default; the extern declaration in the included
// header makes this one visible elsewhere.
const Table_Mots_Cles Mots_Cles_Office{Mots};
