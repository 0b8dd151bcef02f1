// The descriptors of the object kinds: one row per kind (kinds.cpp) says how
// its component is made, where it goes, which events it wires at creation and
// how commands and functions reach what it holds (its caption, its text and
// caret, its items, its value, its check, its canvas). A command asks the
// adapter of a kind; a null adapter means the kind has no such thing. The row
// also lists the operations the kind serves (kind_operations.h).
//
// A new kind: its number (kind.h), its widget's file pair in controls/, its row
// in kinds.cpp, and its creation keyword: a row of the objects' keyword table
// (executor/objects/objects_keywords.cpp) naming Commande_Creation<KIND>.
#pragma once

#include <QString>
#include <Qt>
#include <cstdint>
#include <functional>

#include "controls/events.h"
#include "controls/kind.h"
#include "controls/kind_operations.h"

class QColor;
class QImage;
class QLineEdit;
class QObject;
class QTextDocument;
class QWidget;
class Surface_Dessin;

// Where a kind's component goes: a control in the command target; a window of
// its own whose father is the target (a form); a dialog of the target; an
// invisible control (the media player); no window (a list, an image, or a
// component of FORM0's that reports an event by a signal: a timer, a port).
enum class Place_Genre { Controle, Fenetre, Dialogue, Invisible, Sans_Fenetre };

// Connects `action` to one signal of the component.
using Relie_Signal = void (*)(QObject* composant, std::function<void()> action);

// A caption (CAPTION, CAPTION$): a button's text, a label's, a group's title, a
// window's title.
struct Legende_Genre {
    QString (*lit)(const QObject* c);
    void (*ecrit)(QObject* c, const QString& texte);
};

// The text, caret and selection of an edit-like component, in the program's
// units: positions count characters from 0 over the whole text, each line end
// as the control counts it (CR LF, two characters, in a field, a spin or a
// memo; one per paragraph in a rich memo). Each kind supplies the functions in
// those units (controls/text_editing.h maps a document's positions), so a kind
// with no text cursor of Qt's plugs in the same way.
struct Plage_Texte {
    int debut = 0, longueur = 0;
};
struct Ligne_Colonne {
    int ligne = 0, colonne = 0; // from 0
};
struct Edition_Genre {
    // The whole text, line ends as counted.
    QString (*texte)(const QObject* c);
    // The text becomes `texte`: its line ends CR LF, CR or LF start new lines.
    void (*ecrit)(QObject* c, const QString& texte);
    // The selection; its start is the caret's place when nothing is selected.
    Plage_Texte (*selection)(const QObject* c);
    // Selects `longueur` characters from `debut`, both kept within the text.
    void (*selectionne)(QObject* c, int debut, int longueur);
    // The selection gives way to `texte` (line ends as in `ecrit`).
    void (*remplace)(QObject* c, const QString& texte);
    // The caret's line and column.
    Ligne_Colonne (*caret)(const QObject* c);
    // A line end counts one character, a CR, in `texte` (a rich memo's paragraphs).
    bool fin_simple = false;

    QString Texte(const QObject* c) const { return texte(c); }
    // The text as the program reads it (TEXT$): lines joined by CR LF.
    QString Texte_Lu(const QObject* c) const;
    void Ecrit(QObject* c, const QString& t) const { ecrit(c, t); }
    // The selected text as the program reads it (SELECT_READ$).
    QString Selection(const QObject* c) const;
    int Debut_Selection(const QObject* c) const { return selection(c).debut; }
    void Selectionne(QObject* c, int debut, int longueur) const { selectionne(c, debut, longueur); }
    void Place_Caret(QObject* c, int position) const { selectionne(c, position, 0); }
    void Remplace(QObject* c, const QString& t) const { remplace(c, t); }
};

// The items of a list-like component, counted from 0: the lines of a MEMO or a
// MEMO_RICH (a line end closes the line before it: "a" CR LF is one line, "a"
// CR LF CR LF two, the second empty; only the empty text has none), the items
// of a COMBO's list or of a LIST, the texts of a DLIST. `texte` and `supprime`
// take an existing item; `insere` an index from 0 to the count.
struct Elements_Genre {
    int (*compte)(const QObject* c);
    QString (*texte)(const QObject* c, int i);
    void (*insere)(QObject* c, int i, const QString& texte);
    void (*supprime)(QObject* c, int i);
    void (*vide)(QObject* c);
    // The chosen item, -1 for none (null where nothing is chosen), and the
    // choice of item i (-1: none); a MEMO's choice selects its line.
    int (*choisi)(const QObject* c);
    void (*choisit)(QObject* c, int i);
};

// The position of a bar or a spin, its limits and the sense of a bar.
enum class Borne { Minimum, Maximum, Position };
struct Valeur_Genre {
    int (*lit)(const QObject* c);
    void (*fixe)(QObject* c, Borne borne, int v);
    // Null for a spin.
    Qt::Orientation (*sens)(const QObject* c);
    void (*oriente)(QObject* c, Qt::Orientation sens);
};

// Shown and enabled: a widget's own flags (not the effective state: a control
// on a hidden form still shows), a menu item's; a timer is enabled while it
// ticks. A null member: the kind has no such state. `arrete` quiets the
// component of a deleted object: a widget or an item hides, a timer stops.
struct Etat_Genre {
    bool (*visible)(const QObject* c);
    void (*montre)(QObject* c, bool visible);
    bool (*actif)(const QObject* c);
    void (*active)(QObject* c, bool actif);
    void (*arrete)(QObject* c);
};
// The state of a widget: most kinds have it.
extern const Etat_Genre Etat_Widget;

struct Descripteur_Genre {
    int32_t type = 0;
    // The component (null: no creation command makes it, or not built), with
    // the widget new controls go in, or the owner of a component without window.
    QObject* (*fabrique)(QWidget* pere) = nullptr;
    int largeur = 0, hauteur = 0; // the size at creation; 0: the component's own
    uint32_t evenements = 0;      // the events wired at creation
    Place_Genre place = Place_Genre::Controle;
    // The signal of a component without window that the interpreter takes up
    // (a timer's tick, a port's reception).
    Relie_Signal signal = nullptr;
    // The component's own signals of a click and of a change; without them, a
    // left release inside it is a click, and it has no change.
    Relie_Signal clic = nullptr, changement = nullptr;
    // The part of the component that also receives the mouse: the viewport of a
    // scrolled view, the field of a spin or a combo box, the tabs of a tab set.
    QWidget* (*partie_souris)(QWidget* w) = nullptr;
    const Legende_Genre* legende = nullptr;
    const Edition_Genre* edition = nullptr;
    const Elements_Genre* elements = nullptr;
    const Valeur_Genre* valeur = nullptr;
    bool (*coche)(const QObject* c) = nullptr;
    // The canvas of a drawable kind; the picture of a kind that holds one.
    Surface_Dessin* (*surface)(QObject* c) = nullptr;
    QImage* (*image)(QObject* c) = nullptr;
    const Etat_Genre* etat = &Etat_Widget; // null for a list, an image, a port
    // What COLOR colours (a window's background and canvas, a shape's brush, a
    // LED's lit colour...); null: the widget's background. `partie` is the source
    // editor's part that SYNEDIT_TARGET_IS_ chose.
    void (*colore)(QObject* c, const QColor& couleur, int partie) = nullptr;
    // The operations the kind serves: what its commands and functions accept.
    Operations operations{};
};

// The row of a kind (FORM0's for 0; an empty row outside 0 to 47).
const Descripteur_Genre& Descripteur(int32_t type);

// A widget's background in every role a kind paints it with.
void Colore_Fond(QWidget& w, const QColor& couleur);
