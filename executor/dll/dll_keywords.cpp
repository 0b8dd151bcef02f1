// The DLL family's keyword rows: DLL_ON and DLL_OFF, the declarations of
// libraries, commands and functions, recognised, no action yet.
#include "executor/dll/dll_commands.h"

namespace {

const Mot_Cle Mots[] = {
    {"DLL_OFF", Forme::Seul, nullptr},
    {"DLL_ON", Forme::Reste, nullptr},
    {"DLL_PROCEDURE", Forme::Reste_Majuscules, nullptr},
    {"LIBRARY", Forme::Deux, nullptr},
    {"COMMAND", Forme::Cinq, nullptr},
    {"FUNCTION", Forme::Cinq, nullptr},
};

} // namespace

const Table_Mots_Cles Mots_Cles_DLL{Mots};
