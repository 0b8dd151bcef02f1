#include "kernel/variables.h"

#include "kernel/host_window.h"
#include "kernel/strings.h"

std::vector<Tableau_Variables, memoire_basse::Allocateur<Tableau_Variables>> Table_Variables;
uint64_t Generation_Variables = 0;
int32_t Prochaine_Variable = 1;

// In the order of the table: their values are computed when they are read.
const char* const Noms_Variables_Systeme[Nombre_Variables_Systeme] = {
    "CLIPBOARD_STRING_PASTE$", "DATE$", "DATE_DAY", "DATE_MONTH", "DATE_YEAR",
    "DIR_CURRENT$", "ENVIRONMENT$", "ERROR_LINE", "ERROR_NUMBER", "ERROR_TYPE$",
    "FILE_FIND_FIRST$", "FILE_FIND_NEXT$", "MESSAGE_TEXT$", "NUMBER_TICKS",
    "NUMBER_VARIABLES", "PARAM_NUMBER", "PI", "SCREEN_X", "SCREEN_Y", "SYSTEM$", "TIME$",
    "TIME_HOUR", "TIME_MINUTE", "TIME_SECOND", "VERSION$", "HANDLE_APPLICATION",
    "USER_EVENT_LPARAM", "USER_EVENT_WPARAM", "INKEY$", "KEY_DOWN_CODE", "KEY_DOWN_SPECIAL",
    "KEY_UP_CODE", "KEY_UP_SPECIAL", "SCANCODE", "NUMBER_CHANGE", "NUMBER_EVENTS",
    "NUMBER_CLICK", "NUMBER_DOUBLE_CLICK", "NUMBER_ACTIVATE", "NUMBER_SHOW",
    "NUMBER_CURRENT_LINE", "NUMBER_KEY_DOWN", "NUMBER_KEY_UP", "NUMBER_OBJECTS",
    "NUMBER_PRINT_TARGET", "NUMBER_2D_TARGET", "NUMBER_COMMAND_TARGET", "NUMBER_INPUT_SOURCE",
    "NUMBER_SPRITES", "NUMBER_SPRITE_TARGET", "NUMBER_3D_OBJECTS", "NUMBER_3D_TARGET",
};

void Init_Variables() {
    Table_Variables.assign(size_t(Form1->Capacite_Variables) + 1, Tableau_Variables{});
    Prochaine_Variable = 1;
}

namespace {

bool Ajoute_Scalaire(std::string_view nom, int32_t type) {
    if (size_t(Prochaine_Variable) >= Table_Variables.size()) {
        Form1->Capacite_Variables = Prochaine_Variable;
        Table_Variables.resize(size_t(Prochaine_Variable) + 2);
    }
    Tableau_Variables& v = Table_Variables[size_t(Prochaine_Variable++)];
    v = Tableau_Variables{};
    v.Nom = Majuscules(nom);
    v.Type = type;
    return true;
}

} // namespace

bool Cree_Variable_Entiere(std::string_view nom) { return Ajoute_Scalaire(nom, 1); }
bool Cree_Variable_Chaine(std::string_view nom) { return Ajoute_Scalaire(nom, 2); }
bool Cree_Variable_Reelle(std::string_view nom) { return Ajoute_Scalaire(nom, 3); }

void Enregistre_Variables_Systeme() {
    for (const char* nom : Noms_Variables_Systeme) {
        const std::string n(nom);
        if (n.back() == '$')
            Cree_Variable_Chaine(n);
        else
            Cree_Variable_Reelle(n);
    }
}
