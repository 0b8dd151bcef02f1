// The objects family: creation, the tree, geometry, visibility, text, lists,
// appearance, fonts, bars and timers, grids, the clipboard, file loading and
// event attachment. Each command reads its arguments from Parametre[1..] and
// reports its errors itself.
#pragma once

#include <QImage>
#include <string>

#include "controls/button_picture.h"
#include "controls/kinds.h"
#include "controls/shape.h"
#include "executor/dispatch/keywords.h"
#include "kernel/host_window.h"

class QImage;
class Objet_CHART;

// Event attachment (objects/event_attachment.cpp): ON_x N,L and OFF_x N for the events of
// objects, in the order of their label fields; ON_USER_EVENT L and OFF_USER_EVENT.
enum class Evenement {
    CLICK,
    DOUBLE_CLICK,
    CLOSE,
    CHANGE,
    TIMER,
    ACTIVATE,
    SHOW,
    MOUSE_MOVE,
    MOUSE_UP,
    MOUSE_DOWN,
    KEY_UP,
    KEY_DOWN,
    RESIZE,
    MOVE,
    RECEIVE
};
template <Evenement E> void Commande_ON();
template <Evenement E> void Commande_OFF();
void Commande_ON_USER_EVENT();
void Commande_OFF_USER_EVENT();

// Object creation (objects/creation.cpp): KEYWORD N makes object N of the kind
// `Type` from its descriptor; answers N, 0 after an error.
int32_t Cree_Objet(const Descripteur_Genre& genre);
// A picture of a bitmap or a JPEG file: the embedded medium of that name first,
// else the file on disk; null when neither can be read.
QImage Image_Media(const std::string& nom, bool jpeg);
template <int32_t Type> void Commande_Creation() {
    Cree_Objet(Descripteur(Type));
}

// A bitmap of that name, embedded first, else on disk (objects/file_loading.cpp);
// null when there is none to decode.
QImage Bitmap(const std::string& nom);

// Menus (objects/menus.cpp).
void Commande_MAIN_MENU();
void Commande_MAIN_MENU_POP();
void Commande_SUB_MENU();

// The tree of objects (objects/tree.cpp).
void Commande_COMMAND_TARGET_IS();
void Commande_CREATE_SHOW();
void Commande_CREATE_HIDE();
void Commande_PARENT();
void Commande_DELETE();
void Commande_DELETE_ALL();

// Position and size (objects/geometry.cpp): TOP, LEFT, WIDTH, HEIGHT N,V;
// FULL_SPACE N; MINIMIZE, MAXIMIZE, NORMAL N.
enum class Mesure { Haut, Gauche, Largeur, Hauteur };
template <Mesure M> void Commande_Mesure();
void Commande_FULL_SPACE();
template <Qt::WindowState Etat> void Commande_Etat_Fenetre();

// Visibility, enabling, focus and stacking (objects/visibility.cpp).
void Commande_SHOW();
void Commande_HIDE();
void Commande_SHOW_ALL();
void Commande_HIDE_ALL();
void Commande_ACTIVE();
void Commande_INACTIVE();
void Commande_SET_FOCUS();
void Commande_TO_FOREGROUND();
void Commande_TO_BACKGROUND();
void Commande_SHOW_MODAL();

// Text and editing (objects/text_editing.cpp).
void Commande_TEXT();
void Commande_CAPTION();
void Commande_SELECT_TEXT();
void Commande_TEXT_INSERT();
void Commande_TEXT_DELETE();
void Commande_SELECT_DELETE();
void Commande_CARET_POSITION();
template <bool Secret> void Commande_SECRET();
void Commande_CONTENT_COPY();
void Commande_TRIGGER_CLICK();
void Commande_TRIGGER_KEY_UP();
void Commande_TRIGGER_KEY_DOWN();

// Lists, marks and menus (objects/lists.cpp). Commande_Tri: 0 SORT, 1 SORT_ON,
// 2 SORT_OFF.
void Commande_ITEM_ADD();
void Commande_ITEM_INSERT();
void Commande_ITEM_DELETE();
void Commande_ITEM_SELECT();
void Commande_CLEAR();
template <int Mode> void Commande_Tri();
void Commande_DROP_DOWN();
void Commande_MARK_ON();
void Commande_MARK_OFF();
void Commande_CHECKED_MENU();

// The series of a chart that receives new points (objects/charts.cpp): 1 bar,
// 2 line, 3 point.
template <int Serie> void Commande_CHART_Serie();
// ITEM_ADD's point "x,y" on a chart, both decimal numbers with "." (error 29
// otherwise); a text without "," adds nothing.
void Ajoute_Point(Objet_CHART& graphique, const std::string& texte);

// Hints, cursors, colours and borders (objects/appearance.cpp). Commande_CURSOR:
// a Qt cursor shape, -1 the default one; Commande_BORDER: 0 none, 1 small, 2
// normal.
void Commande_HINT();
void Commande_HINT_HIDE();
template <int Forme> void Commande_CURSOR();
void Commande_COLOR();
template <int Style> void Commande_BORDER();
void Commande_BORDER_COLOR();
void Commande_BORDER_WIDTH();

// Picture filters, stretching, glyph places and shapes
// (objects/picture_filters.cpp). Commande_Filtre: 0 GAMMA, 1 CONTRAST, 2
// BRIGHTNESS.
template <int Quel> void Commande_Filtre();
template <bool Etire> void Commande_STRETCH();
template <Objet_BUTTON_PICTURE::Place Place> void Commande_Place_Glyphe();
template <Objet_SHAPE::Forme Forme> void Commande_Forme();

// Fonts (objects/fonts.cpp). Commande_FONT_STYLE: 0 bold, 1 italic, 2 underline,
// 3 strike-out, added or removed; Commande_FONT_NAMES: appended or in place of the
// content.
template <int Style, bool Actif> void Commande_FONT_STYLE();
void Commande_FONT_SIZE();
void Commande_FONT_NAME();
void Commande_FONT_COLOR();
template <bool Remplace> void Commande_FONT_NAMES();

// Bars, timers, media and dialog settings (objects/bars_timers.cpp).
// Commande_Borne: 0 MIN, 1 MAX, 2 POSITION; Commande_Reglage_Dialogue: 0 folder,
// 1 file name, 2 filter.
template <int Quoi> void Commande_Borne();
template <Qt::Orientation Sens> void Commande_Orientation();
template <bool Horizontale, bool Verticale> void Commande_Barres_Defilement();
template <bool Actif> void Commande_Minuteur();
void Commande_TIMER_INTERVAL();
void Commande_TIMER_OFF_ALL();
template <bool Attend> void Commande_PLAY();
template <int Reglage> void Commande_Reglage_Dialogue();

// Grids (objects/grids.cpp). Commande_GRID_Mesure: 0 rows, 1 columns, 2 row
// height, 3 column width; the templates of rows (true) or columns (false).
template <int M> void Commande_GRID_Mesure();
template <bool Lignes> void Commande_GRID_FIXED();
template <bool Lignes> void Commande_GRID_ONE_SIZE();
template <bool Lignes> void Commande_GRID_DELETE();
template <bool Lignes> void Commande_GRID_INSERT();
void Commande_GRID_WRITE();
void Commande_GRID_CLEAR();
void Commande_GRID_SAVE();
void Commande_GRID_LOAD();
void Commande_GRID_FIXED_COLOR();
template <bool Lignes, bool Permis> void Commande_GRID_SIZING();

// The clipboard and objects (objects/clipboard_objects.cpp).
void Commande_CLIPBOARD_CUT();
void Commande_CLIPBOARD_COPY();
void Commande_CLIPBOARD_PASTE();

// Object contents and files (objects/file_loading.cpp).
void Commande_FILE_LOAD();
void Commande_FILE_ADD();
void Commande_FILE_SAVE();

// The keyword rows (objects_keywords.cpp).
extern const Table_Mots_Cles Mots_Cles_Objets;
