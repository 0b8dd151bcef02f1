// The office family's keyword rows: the EXCEL_ commands, recognised, no action
// yet.
#include "executor/office/office_commands.h"

namespace {

const Mot_Cle Mots[] = {
    {"EXCEL_START", Forme::Seul, nullptr},
    {"EXCEL_STOP", Forme::Seul, nullptr},
    {"EXCEL_FILE_CLOSE", Forme::Reste, nullptr},
    {"EXCEL_FILE_NEW", Forme::Reste, nullptr},
    {"EXCEL_FILE_TARGET_IS", Forme::Reste, nullptr},
    {"EXCEL_SHEET_TARGET_IS", Forme::Reste, nullptr},
    {"EXCEL_FILE_OPEN", Forme::Deux, nullptr},
    {"EXCEL_FILE_SAVE", Forme::Deux, nullptr},
    {"EXCEL_WRITE", Forme::Deux, nullptr},
    {"EXCEL_WRITE_FORMULA", Forme::Deux, nullptr},
    {"EXCEL_WRITE_MATRIX", Forme::Trois, nullptr},
    {"EXCEL_WRITE_MATRIX_FORMULA", Forme::Trois, nullptr},
};

} // namespace

const Table_Mots_Cles Mots_Cles_Office{Mots};
