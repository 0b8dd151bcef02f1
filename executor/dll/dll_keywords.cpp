// The DLL family's keyword rows: DLL_ON and DLL_OFF, the declarations of
// libraries, commands and functions.
#include "executor/dll/dll_commands.h"

namespace {

const Mot_Cle Mots[] = {
    {"DLL_OFF", Forme::Seul, Commande_DLL_OFF},
    {"DLL_ON", Forme::Reste, Commande_DLL_ON},
    {"DLL_PROCEDURE", Forme::Reste_Majuscules, Commande_DLL_PROCEDURE},
    {"LIBRARY", Forme::Deux, Commande_LIBRARY},
    {"COMMAND", Forme::Cinq, Commande_COMMAND},
    {"FUNCTION", Forme::Cinq, Commande_FUNCTION},
};

} // namespace

const Table_Mots_Cles Mots_Cles_DLL{Mots};
