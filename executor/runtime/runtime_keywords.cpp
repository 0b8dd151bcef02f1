// The runtime family's keyword rows: data, PRINT, INPUT, services, settings and
// diagnostics. PRINT has a row alone and one with its list.
#include "executor/runtime/runtime_commands.h"

#include "executor/runtime/runtime_state.h"
#include "kernel/context.h"

namespace {

// Rows are grouped by form, alphabetical within each group. PRINT stands twice and is told apart
// by form: alone it reaches Commande_PRINT_SEUL, with a list Commande_PRINT. Plain switches share
// Commande_Pose, instantiated with the flag itself and the value to store, so DEGREES and RADIANS
// write false and true to one Mode_Radians. A flag used this way must have static storage, as
// members of Contexte and Runtime do. PEEK order lives in Contexte and POKE order in Runtime, so
// reversing one leaves the other alone. DATA has a null handler: its form must be recognised
// before any call.
const Mot_Cle Mots[] = {
    {"BEEP", Forme::Seul, Commande_BEEP},
    {"BEEP_ERROR", Forme::Seul, Commande_BEEP},
    {"BEEP_EXCLAMATION", Forme::Seul, Commande_BEEP},
    {"BEEP_INFORMATION", Forme::Seul, Commande_BEEP},
    {"BEEP_QUESTION", Forme::Seul, Commande_BEEP},
    {"DEGREES", Forme::Seul, Commande_Pose<Contexte.Mode_Radians, false>},
    {"DISPLAY", Forme::Seul, Commande_DISPLAY},
    {"ERROR_ENGLISH", Forme::Seul, Commande_ERROR_ENGLISH},
    {"ERROR_FRENCH", Forme::Seul, Commande_ERROR_FRENCH},
    {"INPUT_MARK_OFF", Forme::Seul, Commande_Pose<Runtime.INPUT_Marque, false>},
    {"INPUT_MARK_ON", Forme::Seul, Commande_Pose<Runtime.INPUT_Marque, true>},
    {"INPUT_REDO_OFF", Forme::Seul, Commande_Pose<Runtime.INPUT_Refaire, false>},
    {"INPUT_REDO_ON", Forme::Seul, Commande_Pose<Runtime.INPUT_Refaire, true>},
    {"INPUT_VISIBLE_OFF", Forme::Seul, Commande_Pose<Runtime.INPUT_Visible, false>},
    {"INPUT_VISIBLE_ON", Forme::Seul, Commande_Pose<Runtime.INPUT_Visible, true>},
    {"PEEK_NORMAL", Forme::Seul, Commande_Pose<Contexte.Ordre_PEEK_Normal, true>},
    {"PEEK_REVERSE", Forme::Seul, Commande_Pose<Contexte.Ordre_PEEK_Normal, false>},
    {"POKE_NORMAL", Forme::Seul, Commande_Pose<Runtime.Ordre_POKE_Normal, true>},
    {"POKE_REVERSE", Forme::Seul, Commande_Pose<Runtime.Ordre_POKE_Normal, false>},
    {"PRINT", Forme::Seul, Commande_PRINT_SEUL},
    {"PRINT_CLEAR", Forme::Seul, Commande_PRINT_CLEAR},
    {"RADIANS", Forme::Seul, Commande_Pose<Contexte.Mode_Radians, true>},
    {"RESTORE", Forme::Seul, Commande_RESTORE},
    {"SEPARATOR_IS_COMMA", Forme::Seul, Commande_SEPARATOR_IS_COMMA},
    {"SEPARATOR_IS_POINT", Forme::Seul, Commande_SEPARATOR_IS_POINT},
    {"TRACE_OFF", Forme::Seul, Commande_TRACE_OFF},
    {"DATA", Forme::Ignoree, nullptr},
    {"APPLICATION_TITLE", Forme::Reste, Commande_APPLICATION_TITLE},
    {"CLIPBOARD_STRING_COPY", Forme::Reste, Commande_CLIPBOARD_STRING_COPY},
    {"EXECUTE", Forme::Reste, Commande_EXECUTE},
    {"EXECUTE_WAIT", Forme::Reste, Commande_EXECUTE_WAIT},
    {"FILE_VARIABLES", Forme::Reste, Commande_FILE_VARIABLES},
    {"FREE", Forme::Reste, Commande_FREE},
    {"INPUT_SOURCE_IS", Forme::Reste, Commande_INPUT_SOURCE_IS},
    {"MESSAGE", Forme::Reste, Commande_MESSAGE},
    {"PAUSE", Forme::Reste, Commande_PAUSE},
    {"PRINT", Forme::Reste, Commande_PRINT},
    {"PRINT_TARGET_IS", Forme::Reste, Commande_PRINT_TARGET_IS},
    {"PRINT_X_LOCATE", Forme::Reste, Commande_PRINT_X_LOCATE},
    {"PRINT_Y_LOCATE", Forme::Reste, Commande_PRINT_Y_LOCATE},
    {"TRACE_ON", Forme::Reste, Commande_TRACE_ON},
    {"WAIT", Forme::Reste, Commande_WAIT},
    {"DIM", Forme::Reste_Majuscules, Commande_DIM},
    {"DIM_LOCAL", Forme::Reste_Majuscules, Commande_DIM_LOCAL},
    {"INPUT", Forme::Reste_Majuscules, Commande_INPUT},
    {"READ", Forme::Reste_Majuscules, Commande_READ},
    {"POKE", Forme::Deux, Commande_POKE},
    {"POKE16", Forme::Deux, Commande_POKE16},
    {"POKE32", Forme::Deux, Commande_POKE32},
    {"PRINT_LOCATE", Forme::Deux, Commande_PRINT_LOCATE},
    {"TESTIII", Forme::Trois, Commande_TESTIII},
    {"TESTRRR", Forme::Trois, Commande_TESTRRR},
    {"TESTSSS", Forme::Trois, Commande_TESTSSS},
};

} // namespace

// A const object at namespace scope has internal linkage by default; the extern declaration in
// runtime_commands.h gives this one external linkage, so that include must stay. Mots stands above
// it in the same file and is therefore initialised first. A new keyword needs a row there and,
// unless Commande_Pose serves it, a handler declared in that header.
const Table_Mots_Cles Mots_Cles_Runtime{Mots};
