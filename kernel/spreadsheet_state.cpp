/*
 * Defines the shared spreadsheet state; the lookup uses find, so an unknown workbook number adds
 * no entry.
 */
#include "kernel/spreadsheet_state.h"

bool Excel_Actif = false;
bool Excel_Classeur_Ouvert = false;
int32_t Excel_Numero_Classeur = 0, Excel_Numero_Feuille = 0;
std::map<int32_t, int> Excel_Classeurs;

int Classeur_Courant() {
    const auto i = Excel_Classeurs.find(Excel_Numero_Classeur);
    return i == Excel_Classeurs.end() ? 0 : i->second;
}
