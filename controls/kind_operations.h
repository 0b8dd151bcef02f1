// What the object commands and functions accept: one operation per check of
// an object's kind, and the kinds (FORM0 as kind 0) that serve it. Each kind
// lists the operations it serves in its row of the table of kinds (kinds.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "controls/kind.h"

// The operations, each with the statements and functions that check it.
enum class Operation : uint8_t {
    // Texts and editing
    Edite_Texte,   // TEXT, SELECT_TEXT, TEXT_INSERT, TEXT_DELETE, SELECT_DELETE, CARET_POSITION
    Legende,       // CAPTION
    Masque,        // SECRET_ON, SECRET_OFF
    Copie_Contenu, // CONTENT_COPY's source
    // Events: attached (ON_x, OFF_x) and triggered (TRIGGER_x)
    Clic,             // ON_CLICK, OFF_CLICK, OFF_DOUBLE_CLICK, TRIGGER_CLICK
    Double_Clic,      // ON_DOUBLE_CLICK
    Touche,           // ON_KEY_UP, ON_KEY_DOWN, OFF_KEY_UP, OFF_KEY_DOWN
    Declenche_Touche, // TRIGGER_KEY_UP, TRIGGER_KEY_DOWN
    Souris,           // ON_MOUSE_x, OFF_MOUSE_x
    Changement,       // ON_CHANGE
    Fin_Changement,   // OFF_CHANGE
    Affichage,        // ON_SHOW
    Fenetre,          // ON_ and OFF_ CLOSE, ACTIVATE, RESIZE, MOVE; OFF_SHOW; BORDER_x,
                      // TO_FOREGROUND, TO_BACKGROUND, SHOW_MODAL, MINIMIZE, MAXIMIZE, NORMAL;
                      // the fathers of a SOUND
    Minuteur,         // ON_TIMER, TIMER_ON, TIMER_OFF, TIMER_INTERVAL
    Port_Serie,       // ON_RECEIVE, SERIAL_READ$
    // Items and marks
    Ajoute_Element,  // ITEM_ADD
    Elements,        // ITEM_INSERT, ITEM_DELETE, ITEM_READ$
    Choisit_Element, // ITEM_SELECT
    Vide,            // CLEAR
    Tri,             // SORT, SORT_ON, SORT_OFF
    Deroule,         // DROP_DOWN
    Marque,          // MARK_ON, MARK_OFF
    Menu_Coche,      // CHECKED_MENU's menu
    // Files
    Charge,         // FILE_LOAD
    Ajoute_Fichier, // FILE_ADD
    Enregistre,     // FILE_SAVE
    // Fonts and appearance
    Police,       // FONT_x (LIST_VIEW accepted, unchanged)
    Noms_Polices, // FONT_NAMES_ADD, FONT_NAMES_LOAD
    Avec_Fenetre, // HINT, HINT_HIDE, CURSOR_x, FULL_SPACE: the kinds with a window
    Couleur,      // COLOR
    Contour,      // BORDER_COLOR, BORDER_WIDTH, SHAPE_x
    Filtre,       // GAMMA, CONTRAST, BRIGHTNESS
    Etirement,    // STRETCH_ON, STRETCH_OFF
    Place_Glyphe, // PICTURE_TOP, PICTURE_LEFT, PICTURE_RIGHT, PICTURE_BOTTOM
    Instantane,   // SNAPSHOT
    // Place, visibility, focus
    Place,      // TOP, LEFT, WIDTH, HEIGHT; their functions, WIDTH_CLIENT, HEIGHT_CLIENT
    Visibilite, // SHOW, HIDE, SHOW_ALL, HIDE_ALL, ACTIVE, INACTIVE; SHOW(), HIDE()
    Focus,      // SET_FOCUS
    // The tree of objects
    Cible_Commande,     // COMMAND_TARGET_IS: where new controls go; the fathers PARENT gives most
    Conteneur,          // deleted with the objects they contain
    Deplace,            // PARENT's object
    Pere_OPTION,        // the fathers PARENT gives an OPTION
    Pere_CONTAINER_TAB, // a CONTAINER_TAB
    Pere_TAB,           // a TAB
    Pere_SUB_MENU,      // a SUB_MENU
    // Bars, media, dialogs, grids
    Bornes,            // MIN, MAX, POSITION; POSITION()
    Orientation,       // VERTICAL, HORIZONTAL
    Barres_Defilement, // BAR_x
    Joue,              // PLAY
    Joue_Attend,       // PLAY_WAIT
    Dialogue,          // DIR_DIALOG, FILE_DIALOG, FILTER, FILE_NAME$; HANDLE while shown
    Grille,            // GRID_x; GRID_ONE_x, GRID_X_TO_COLUMN, GRID_Y_TO_ROW, the GRID_x functions
    Series,            // CHART_BAR, CHART_LINE, CHART_POINT
    // Clipboard
    Coupe, // CLIPBOARD_CUT
    Copie, // CLIPBOARD_COPY
    Colle, // CLIPBOARD_PASTE
    // Drawing, printing, input
    Dessin,       // 2D_TARGET_IS and the drawing commands
    Cible_PRINT,  // PRINT_TARGET_IS
    Source_INPUT, // INPUT_SOURCE_IS
    // Functions
    Registre,         // OBJECT_EXISTS, OBJECT_TYPE, OBJECT_INTERNAL, PARENT(): every kind
    Activite,         // ACTIVE(), INACTIVE()
    Handle,           // HANDLE
    Canevas,          // HANDLE_CANVAS, TEXT_WIDTH, TEXT_HEIGHT
    Pixel,            // COLOR_PIXEL_RED, COLOR_PIXEL_GREEN, COLOR_PIXEL_BLUE
    Lit_Legende,      // CAPTION$
    Lit_Texte,        // TEXT$, SELECT_READ$, CARET_POSITION()
    Texte_Multiligne, // FIND, REPLACE, CARET_X_POSITION, CARET_Y_POSITION
    Element_Choisi,   // ITEM_INDEX$, ITEM_INDEX()
    Compte,           // COUNT
    Lit_Grille,       // GRID_READ$
    Lit_Marque,       // CHECKED
    Option_Cochee,    // CHECKED_OPTION
    Lit_Clic,         // CLICKED
    Lit_Double_Clic,  // DOUBLE_CLICKED
    Lit_Souris,       // MOUSE_x
};
constexpr size_t Nombre_Operations = size_t(Operation::Lit_Souris) + 1;

// The operations a kind serves.
using Operations = Ensemble<Operation, Nombre_Operations>;

// The kinds each operation accepts, derived from the table of kinds when the
// program is built (kinds.cpp).
extern const std::array<Genres, Nombre_Operations> Genres_Operations;

inline const Genres& Genres_De(Operation operation) {
    return Genres_Operations[size_t(operation)];
}

// True when objects of kind `type` (0: FORM0) serve the operation.
inline bool Accepte(Operation operation, int32_t type) {
    return Genres_De(operation).Contient(type);
}
