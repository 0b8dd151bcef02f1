// The table of the object kinds: one row per kind, in the order of their
// numbers, and the adapters the rows share.
#include "controls/kinds.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QChart>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSerialPort>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <array>
#include <climits>
#include <iterator>

#include "controls/button_picture.h"
#include "controls/digit.h"
#include "controls/chart.h"
#include "controls/dlist.h"
#include "controls/form.h"
#include "controls/grid.h"
#include "controls/image.h"
#include "controls/led.h"
#include "controls/option_container.h"
#include "controls/panel.h"
#include "controls/picture.h"
#include "controls/scene2d.h"
#include "controls/scene3d.h"
#include "controls/shape.h"
#include "controls/sound.h"
#include "controls/switch.h"
#include "controls/synedit.h"
#include "controls/tab.h"
#include "controls/text_editing.h"
#include "platform/codepage.h"

namespace {

// A row's component is of the row's class: the adapters take it as such.
template <typename C> C* Comme(QObject* c) {
    // No check is made at run time: a row that names an adapter of another class compiles, and the
    // cast is then undefined behaviour. The pairing of .type, .fabrique and adapters in the table
    // is the only thing that keeps it valid.
    return static_cast<C*>(c);
}
// The const form keeps the reading adapters to const methods of the class, so asking for a value
// cannot change the component by accident.
template <typename C> const C* Comme(const QObject* c) {
    return static_cast<const C*>(c);
}

// Factories.

template <typename C> QObject* Fabrique(QWidget* pere) {
    // The new component is a child of `pere`, so Qt deletes it with its parent. C needs a
    // constructor that takes the parent alone.
    return new C(pere);
}
// The parent is accepted only to keep the signature of the other factories, then dropped. With no
// Qt parent, the object is not deleted along with another one: whoever receives it has to see to
// its end.
template <typename C> QObject* Fabrique_Sans_Pere(QWidget*) {
    return new C;
}
// Being editable is what gives a QComboBox its line edit. Champ_Combo returns null without it, and
// the edition adapter, the mouse part and the editTextChanged signal of this kind all rest on that
// field.
QObject* Fabrique_COMBO(QWidget* pere) {
    auto* c = new QComboBox(pere);
    c->setEditable(true);
    return c;
}
// The range is set here because Qt's own default is 0 to 99. Fixe_Curseur later compares each new
// limit with the one in place, so 0 and 10 are also the first limits a program's MIN and MAX are
// checked against.
QObject* Fabrique_TRACK_BAR(QWidget* pere) {
    auto* s = new QSlider(Qt::Horizontal, pere);
    s->setRange(0, 10);
    s->setTickPosition(QSlider::TicksBelow);
    return s;
}
// Qt's default maximum is 99, so the range is set explicitly to make 100 reachable.
QObject* Fabrique_SCROLL_BAR(QWidget* pere) {
    auto* s = new QScrollBar(Qt::Horizontal, pere);
    s->setRange(0, 100);
    return s;
}
// A new QProgressBar has no value yet and reads as -1, one below its minimum. Setting 0 makes the
// first reading fall within the range.
QObject* Fabrique_PROGRESS_BAR(QWidget* pere) {
    auto* p = new QProgressBar(pere);
    p->setRange(0, 100);
    p->setValue(0);
    p->setTextVisible(false);
    return p;
}
// Qt limits a new spin box to 0 to 99. The whole int range is what Fixe_Spin also sets when both
// limits are equal, and a new SPIN, with neither property set, is in that same state.
QObject* Fabrique_SPIN(QWidget* pere) {
    auto* s = new QSpinBox(pere);
    s->setRange(INT_MIN, INT_MAX);
    return s;
}
// A timer ticking every second from its creation.
QObject* Fabrique_TIMER(QWidget* proprietaire) {
    // The interval comes before start(): a QTimer's default interval is 0, which would fire at
    // each pass of the event loop. The timer belongs to its owner and is deleted with it.
    auto* minuteur = new QTimer(proprietaire);
    minuteur->setInterval(1000);
    minuteur->start();
    return minuteur;
}
// A file dialog, not shown until a command opens it.
template <QFileDialog::AcceptMode Mode> QObject* Fabrique_Dialogue(QWidget* proprietaire) {
    // The accept mode is a template argument so that the open and the save rows each get a plain
    // function pointer with the factory signature, with nothing to set afterwards.
    auto* dialogue = new QFileDialog(proprietaire);
    dialogue->setAcceptMode(Mode);
    return dialogue;
}
// A serial port, closed.
QObject* Fabrique_SERIAL(QWidget* proprietaire) {
    // Only the object is made here: name, speed and opening are left to later calls. The owner
    // given as parent deletes it, and a QSerialPort closes its port when destroyed.
    return new QSerialPort(proprietaire);
}

// Signals.

template <typename C, auto Signal> void Relie(QObject* c, std::function<void()> action) {
    // `c` is both the sender and the context, so the connection ends with the component and the
    // action cannot run after it. The lambda takes no parameters, which lets one action type serve
    // signals with arguments, such as clicked(bool) or valueChanged(int): Qt drops the extra ones.
    // Signal must name a single function, not a set of overloads.
    QObject::connect(Comme<C>(c), Signal, c, [action = std::move(action)] { action(); });
}

// The part that also receives the mouse.

QWidget* Vue_Defilee(QWidget* w) {
    // In a scroll area the mouse events over the content go to the viewport, a child widget, and
    // not to the frame. Listening on the frame alone would miss them.
    return Comme<QAbstractScrollArea>(w)->viewport();
}
QWidget* Vue_Scene3D(QWidget* w) {
    return Comme<Objet_SCENE3D>(w)->Vue();
}
// QSpinBox keeps its lineEdit() accessor protected, so the field is looked up among the children.
// The search runs again at each call and gives null if there is no such child.
QLineEdit* Champ_Spin(const QObject* c) {
    return c->findChild<QLineEdit*>();
}
// Null for a combo box that is not editable; Fabrique_COMBO makes them all editable, and code that
// turns this off would break the callers.
QLineEdit* Champ_Combo(const QObject* c) {
    return Comme<QComboBox>(c)->lineEdit();
}
// Here the component is itself the field. The const_cast gives this function the same signature as
// Champ_Spin and Champ_Combo, which Edition_Champ takes as its template argument; the component
// was created non-const, so writing through the result is valid.
QLineEdit* Champ_Edit(const QObject* c) {
    return const_cast<QLineEdit*>(Comme<QLineEdit>(c));
}
// A function returning QLineEdit* does not convert to a pointer to a function returning QWidget*,
// so the field functions need this wrapper, and the next one, to fit .partie_souris.
QWidget* Partie_Spin(QWidget* w) {
    return Champ_Spin(w);
}
QWidget* Partie_Combo(QWidget* w) {
    return Champ_Combo(w);
}
// The tabs are drawn by a separate QTabBar, which gets the clicks on them. The pages are widgets
// of their own with their own row.
QWidget* Onglets(QWidget* w) {
    return Comme<QTabWidget>(w)->tabBar();
}

// Captions.

template <typename C, QString (C::*Lit)() const, void (C::*Ecrit)(const QString&)>
constexpr Legende_Genre Legende_De{
    [](const QObject* c) { return (Comme<C>(c)->*Lit)(); },
    [](QObject* c, const QString& t) { (Comme<C>(c)->*Ecrit)(t); },
};
constexpr Legende_Genre Legende_Action = Legende_De<QAction, &QAction::text, &QAction::setText>;
// One pair serves BUTTON, CHECK, OPTION and BUTTON_PICTURE, because text() and setText() are
// declared in their common base QAbstractButton.
constexpr Legende_Genre Legende_Bouton =
    Legende_De<QAbstractButton, &QAbstractButton::text, &QAbstractButton::setText>;
constexpr Legende_Genre Legende_Etiquette = Legende_De<QLabel, &QLabel::text, &QLabel::setText>;
// A QGroupBox calls its caption a title. CONTAINER and CONTAINER_OPTION share this pair.
constexpr Legende_Genre Legende_Groupe =
    Legende_De<QGroupBox, &QGroupBox::title, &QGroupBox::setTitle>;
// Used by FORM0 and FORM. Its reading half also serves Legende_Page, which keeps a page's caption
// in the window title.
constexpr Legende_Genre Legende_Fenetre =
    Legende_De<QWidget, &QWidget::windowTitle, &QWidget::setWindowTitle>;
constexpr Legende_Genre Legende_Panneau{
    [](const QObject* c) { return Comme<Objet_PANEL>(c)->Legende(); },
    [](QObject* c, const QString& t) { Comme<Objet_PANEL>(c)->Fixe_Legende(t); },
};
// A digit shows its caption's first character, the point for two characters.
constexpr Legende_Genre Legende_Chiffre =
    Legende_De<Objet_DIGIT1, &Objet_DIGIT1::Segment, &Objet_DIGIT1::Fixe_Segment>;
// A switch's caption "on|off" gives both texts; without "|" only the on text.
constexpr Legende_Genre Legende_Interrupteur{
    [](const QObject* c) { return Comme<Objet_SWITCH1>(c)->Texte_Allume(); },
    [](QObject* c, const QString& t) {
        // Example: "Oui|Non" has its bar at index 3, so left(3) gives "Oui" for on and mid(4)
        // gives "Non" for off. Reading the caption back returns the on text alone, "Oui", not the
        // string that was set.
        auto* interrupteur = Comme<Objet_SWITCH1>(c);
        const qsizetype barre = t.indexOf(u'|');
        interrupteur->Fixe_Texte_Allume(barre < 0 ? t : t.left(barre));
        // Without a bar the off text keeps its former value. Only the first bar separates: "a|b|c"
        // gives "a" for on and "b|c" for off. A bar at the end, as in "a|", sets an empty off
        // text.
        if (barre >= 0) interrupteur->Fixe_Texte_Eteint(t.mid(barre + 1));
    },
};
// A page keeps its caption for the tab it shows.
constexpr Legende_Genre Legende_Page{
    Legende_Fenetre.lit,
    [](QObject* c, const QString& t) {
        // The window title is set in every case, because the reading half returns it and because a
        // page may have no tab widget yet.
        auto* page = Comme<QWidget>(c);
        page->setWindowTitle(t);
        // Onglets_De gives null for a page outside a tab widget, and then only the title is kept.
        // Otherwise the tab is found by the page's present index, which changes when tabs are
        // added or removed, so it must not be stored.
        if (QTabWidget* onglets = Onglets_De(page)) onglets->setTabText(onglets->indexOf(page), t);
    },
};

// Edition: one-line fields and documents (text_editing.h).

constexpr const Edition_Genre& Edition_EDIT = Edition_Champ<Champ_Edit>;
// The same adapter as for EDIT and SPIN: the three differ only in the function that finds their
// QLineEdit. A new kind with a one-line field needs just such a function.
constexpr const Edition_Genre& Edition_COMBO = Edition_Champ<Champ_Combo>;
constexpr const Edition_Genre& Edition_SPIN = Edition_Champ<Champ_Spin>;
constexpr const Edition_Genre& Edition_MEMO = Edition_Memo;
constexpr const Edition_Genre& Edition_MEMO_RICH = Edition_Memo_Riche;
// The functions are given by position: read, write, read the selection, select, replace the
// selection, caret. Write and replace have the same signature, so swapping them would still
// compile and make one do the work of the other.
constexpr Edition_Genre Edition_SYNEDIT{
    [](const QObject* c) { return Comme<Objet_SYNEDIT>(c)->Texte(); },
    [](QObject* c, const QString& t) { Comme<Objet_SYNEDIT>(c)->Ecrit(t); },
    [](const QObject* c) {
        // The selection is given as a start and a length, not a start and an end. The length is
        // taken from the selected text itself, so it is 0 when nothing is selected.
        const Objet_SYNEDIT* s = Comme<Objet_SYNEDIT>(c);
        return Plage_Texte{s->Debut_Selection(), int(s->Selection().size())};
    },
    [](QObject* c, int debut, int longueur) {
        Comme<Objet_SYNEDIT>(c)->Selectionne(debut, longueur);
    },
    [](QObject* c, const QString& t) { Comme<Objet_SYNEDIT>(c)->Remplace(t); },
    [](const QObject* c) {
        const Objet_SYNEDIT* s = Comme<Objet_SYNEDIT>(c);
        return Ligne_Colonne{s->Ligne_Caret(), s->Colonne_Caret()};
    },
};

// Items (the lines of the memos and a combo box's list: text_editing.h).

constexpr const Elements_Genre& Elements_MEMO = Elements_Memo;
constexpr const Elements_Genre& Elements_MEMO_RICH = Elements_Memo_Riche;
constexpr const Elements_Genre& Elements_COMBO = Elements_Combo;
// By position: count, read, insert, delete, clear, current item, choose. The null means that a
// SYNEDIT has no current item to report, which matches its row: it serves Choisit_Element but not
// Element_Choisi. Code that uses this slot has to test it first.
constexpr Elements_Genre Elements_SYNEDIT{
    [](const QObject* c) { return Comme<Objet_SYNEDIT>(c)->Compte_Lignes(); },
    [](const QObject* c, int i) { return Comme<Objet_SYNEDIT>(c)->Ligne(i); },
    [](QObject* c, int i, const QString& t) { Comme<Objet_SYNEDIT>(c)->Insere_Ligne(i, t); },
    [](QObject* c, int i) { Comme<Objet_SYNEDIT>(c)->Supprime_Ligne(i); },
    [](QObject* c) { Comme<Objet_SYNEDIT>(c)->Vide(); },
    nullptr,
    [](QObject* c, int i) { Comme<Objet_SYNEDIT>(c)->Choisit_Ligne(i); },
};
// Shared by LIST and LIST_VIEW. Reading needs an index from 0 to count() - 1, since item() gives
// null beyond it. takeItem() hands the item over to the caller, hence the delete; for an absent
// row it returns null and the delete does nothing. The current row is -1 when there is none.
constexpr Elements_Genre Elements_LIST{
    [](const QObject* c) { return Comme<QListWidget>(c)->count(); },
    [](const QObject* c, int i) { return Comme<QListWidget>(c)->item(i)->text(); },
    [](QObject* c, int i, const QString& t) { Comme<QListWidget>(c)->insertItem(i, t); },
    [](QObject* c, int i) { delete Comme<QListWidget>(c)->takeItem(i); },
    [](QObject* c) { Comme<QListWidget>(c)->clear(); },
    [](const QObject* c) { return Comme<QListWidget>(c)->currentRow(); },
    [](QObject* c, int i) {
        auto* liste = Comme<QListWidget>(c);
        // A negative index means no item. Qt keeps the selection and the current row apart, so the
        // highlight is cleared as well as the row set to -1; the adapter above then reads -1.
        if (i < 0) liste->clearSelection();
        liste->setCurrentRow(i);
    },
};
// The texts of a DLIST are kept in code page 1252.
std::vector<std::string>& Textes(QObject* c) {
    // The result is a reference, so insertions and deletions made through it change the object's
    // own list. It must not be kept beyond the object's life.
    return Comme<Objet_DLIST>(c)->textes;
}
// A DLIST is a plain list with nothing shown, so the last two slots, current item and choice, are
// null; its row serves neither Choisit_Element nor Element_Choisi. Reading and deleting take the
// index as it comes: it has to be from 0 to the size minus 1.
constexpr Elements_Genre Elements_DLIST{
    [](const QObject* c) { return int(Comme<Objet_DLIST>(c)->textes.size()); },
    [](const QObject* c, int i) {
        // The conversion is made at each reading, so callers get a copy and changing it leaves the
        // stored text as it was.
        return cp1252::Vers_QString(Comme<Objet_DLIST>(c)->textes[size_t(i)]);
    },
    [](QObject* c, int i, const QString& t) {
        // Insertion alone brings its index into range: with three texts, 7 becomes 3 and adds at
        // the end, and -1 becomes 0 and adds at the start. Without the clamp, an iterator beyond
        // the end would be undefined behaviour.
        auto& textes = Textes(c);
        textes.insert(textes.begin() + std::clamp<ptrdiff_t>(i, 0, ptrdiff_t(textes.size())),
                      cp1252::Depuis_QString(t));
    },
    [](QObject* c, int i) { Textes(c).erase(Textes(c).begin() + i); },
    [](QObject* c) { Textes(c).clear(); },
    nullptr,
    nullptr,
};

// Values.

template <typename C> int Valeur_De(const QObject* c) {
    // A template rather than a common base: QAbstractSlider, QProgressBar and QSpinBox each
    // declare their own value().
    return Comme<C>(c)->value();
}
template <typename C> Qt::Orientation Sens_De(const QObject* c) {
    return Comme<C>(c)->orientation();
}
// As for value(), sliders and progress bars each declare orientation() and setOrientation()
// separately, so the class is a parameter. Only the direction changes here; the width and height
// stay those the component had.
template <typename C> void Oriente(QObject* c, Qt::Orientation sens) {
    Comme<C>(c)->setOrientation(sens);
}
// A track bar's minimum stays at most its maximum, and the reverse.
void Fixe_Curseur(QObject* c, Borne borne, int v) {
    // A limit that would cross the other is ignored without a message, where Qt would have moved
    // the other one along. The order of calls therefore counts: from 0 to 10, a minimum of 12 is
    // dropped, but it is accepted once the maximum has been set to 20. Equal limits are allowed.
    auto* barre = Comme<QAbstractSlider>(c);
    if (borne == Borne::Minimum && !(v > barre->maximum())) barre->setMinimum(v);
    if (borne == Borne::Maximum && !(v < barre->minimum())) barre->setMaximum(v);
    if (borne == Borne::Position) barre->setValue(v); // kept within the range
}
// Unlike the track bar, nothing is refused here. Qt moves the other limit to keep the range valid:
// from 0 to 100, a minimum of 150 also raises the maximum to 150, and a maximum of -5 also lowers
// the minimum to -5.
void Fixe_Defilement(QObject* c, Borne borne, int v) {
    auto* barre = Comme<QAbstractSlider>(c);
    if (borne == Borne::Minimum) barre->setMinimum(v);
    if (borne == Borne::Maximum) barre->setMaximum(v);
    if (borne == Borne::Position) barre->setValue(v);
}
void Fixe_Progres(QObject* c, Borne borne, int v) {
    auto* progres = Comme<QProgressBar>(c);
    if (borne == Borne::Minimum) progres->setMinimum(v);
    if (borne == Borne::Maximum) progres->setMaximum(v);
    // QProgressBar ignores a value outside its range instead of limiting it, so without the clamp
    // a position of 130 on 0 to 100 would leave the bar where it was; with it the bar goes to 100.
    // Qt keeps the minimum at most equal to the maximum, as std::clamp requires.
    if (borne == Borne::Position)
        progres->setValue(std::clamp(v, progres->minimum(), progres->maximum()));
}
// A SPIN keeps the limits it was given; equal ones mean no limits.
const char *const Propriete_Min = "Min", *const Propriete_Max = "Max";
void Fixe_Spin(QObject* c, Borne borne, int v) {
    auto* spin = Comme<QSpinBox>(c);
    // The limits live in dynamic properties because the box's own range cannot hold a pair that is
    // equal or reversed for a while. A property never set reads as 0, so a new SPIN has 0 and 0,
    // that is, no limits.
    const int min = spin->property(Propriete_Min).toInt(),
              max = spin->property(Propriete_Max).toInt();
    if (borne == Borne::Position) {
        // std::clamp requires its low bound not to exceed its high one, and the stored pair may be
        // reversed between two settings, so it is put in order first: 5 and 0 are taken as 0 and
        // 5. The box then applies its own range to the result.
        spin->setValue(min == max ? v : std::clamp(v, std::min(min, max), std::max(min, max)));
        return;
    }
    // Only Minimum and Maximum get here, since Position has returned above. The limit is stored as
    // given, even when it crosses the other.
    spin->setProperty(borne == Borne::Minimum ? Propriete_Min : Propriete_Max, v);
    // Both limits are read again, because one of them has just changed and `min` and `max` above
    // hold the former pair.
    const int bas = spin->property(Propriete_Min).toInt(),
              haut = spin->property(Propriete_Max).toInt();
    // Example: a minimum of 5 on a new SPIN stores 5 and 0, and setRange(5, 0) leaves 5 as the
    // only legal value, as Qt does when the maximum is the smaller. A maximum of 20 then gives 5
    // to 20. Setting the maximum to 5 instead makes the pair equal and frees the whole int range.
    if (bas == haut)
        spin->setRange(INT_MIN, INT_MAX);
    else
        spin->setRange(bas, haut);
}
// By position: read the value, set a limit or the position, read the direction, set the direction.
constexpr Valeur_Genre Valeur_TRACK_BAR{Valeur_De<QAbstractSlider>, Fixe_Curseur,
                                        Sens_De<QAbstractSlider>, Oriente<QAbstractSlider>};
// Differs from the track bar only in its second function, that is, in what happens when one limit
// crosses the other.
constexpr Valeur_Genre Valeur_SCROLL_BAR{Valeur_De<QAbstractSlider>, Fixe_Defilement,
                                         Sens_De<QAbstractSlider>, Oriente<QAbstractSlider>};
constexpr Valeur_Genre Valeur_PROGRESS_BAR{Valeur_De<QProgressBar>, Fixe_Progres,
                                           Sens_De<QProgressBar>, Oriente<QProgressBar>};
// A spin box has no direction, so the last two slots are null; its row serves Bornes but not
// Orientation. A kind given the operation Orientation needs both.
constexpr Valeur_Genre Valeur_SPIN{Valeur_De<QSpinBox>, Fixe_Spin, nullptr, nullptr};

// Checks, canvases, pictures.

bool Bouton_Coche(const QObject* c) {
    // Serves CHECK and OPTION; both inherit isChecked() from QAbstractButton.
    return Comme<QAbstractButton>(c)->isChecked();
}
// The mark of a page is not stored: it is worked out at each call from whether the page is the
// current one, so it follows the user's choice of tab.
bool Page_Coche(const QObject* c) {
    return Page_Courante(*Comme<QWidget>(c));
}
// A LED is on while it shows its lit image.
bool Led_Allumee(const QObject* c) {
    return Comme<Objet_LED1>(c)->Allumee();
}
bool Interrupteur_Allume(const QObject* c) {
    return Comme<Objet_SWITCH1>(c)->Allume();
}
// Surface_Dessin is a second base beside the widget, at another address within the object. The
// cast must go through the class that has both bases, so that the conversion on return can adjust
// the pointer.
Surface_Dessin* Surface_Canevas(QObject* c) {
    return Comme<Widget_Canevas>(c);
}
// The same conversion as above through the button's class: a BUTTON_PICTURE is not a
// Widget_Canevas, so Surface_Canevas must not be used in its row.
Surface_Dessin* Surface_Glyphe(QObject* c) {
    return Comme<Objet_BUTTON_PICTURE>(c);
}
// The pointer is to the object's own image, not to a copy: painting on it changes the picture, the
// caller must not delete it, and it is valid only while the object lives. Changing the image does
// not repaint the widget by itself.
QImage* Image_PICTURE(QObject* c) {
    return &Comme<Objet_PICTURE>(c)->Canevas();
}
QImage* Image_IMAGE(QObject* c) {
    return &Comme<Objet_IMAGE>(c)->image;
}
// A scene's background picture, to be read: setting it goes through the box.
QImage* Image_SCENE2D(QObject* c) {
    return Comme<Objet_SCENE2D>(c)->Image_Modifiable();
}

// States.

template <typename C> void Montre(QObject* c, bool visible) {
    // QWidget and QAction both have setVisible() and setEnabled() but no common base that declares
    // them, so the class is a parameter of these three functions.
    Comme<C>(c)->setVisible(visible);
}
template <typename C> void Active(QObject* c, bool actif) {
    Comme<C>(c)->setEnabled(actif);
}
// Fills the last slot of Etat_Genre, `arrete`. For a widget or a menu action, stopping means
// hiding; for a timer the same slot stops the ticking.
template <typename C> void Cache(QObject* c) {
    Comme<C>(c)->setVisible(false);
}
// A page shows only as the selected page of its CONTAINER_TAB.
void Montre_Page(QObject* c, bool visible) {
    auto* page = Comme<QWidget>(c);
    QTabWidget* onglets = Onglets_De(page);
    // A page outside a tab widget is left as it is: shown on its own, a widget without a parent
    // would open as a window.
    if (!onglets) return;
    // The page is made current before it is shown, since the tab widget displays its current page
    // only and would otherwise have two pages visible at once. Hiding a page does not choose
    // another tab: the page goes, and its tab stays selected.
    if (visible) onglets->setCurrentWidget(page);
    page->setVisible(visible);
}
} // namespace

// A widget's own flags: Qt marks a widget disabled by its own setEnabled with
// WA_ForceDisabled, one disabled through an ancestor with WA_Disabled only.
constexpr Etat_Genre Etat_Widget{
    [](const QObject* c) { return !Comme<QWidget>(c)->isHidden(); },
    Montre<QWidget>,
    [](const QObject* c) { return !Comme<QWidget>(c)->testAttribute(Qt::WA_ForceDisabled); },
    Active<QWidget>,
    Cache<QWidget>,
};

namespace {

// Four of the five functions are those of any widget; only showing differs, because of the tab
// widget around the page.
constexpr Etat_Genre Etat_Page{Etat_Widget.visible, Montre_Page, Etat_Widget.actif,
                               Etat_Widget.active, Etat_Widget.arrete};
// A SUB_MENU is a QAction, not a QWidget, so the widget functions would cast it to the wrong
// class. Its row must name this adapter explicitly.
constexpr Etat_Genre Etat_Action{
    [](const QObject* c) { return Comme<QAction>(c)->isVisible(); },
    Montre<QAction>,
    [](const QObject* c) { return Comme<QAction>(c)->isEnabled(); },
    Active<QAction>,
    Cache<QAction>,
};
// A timer has no visibility, hence the first two nulls, and being active means that it is running.
// The fourth slot is null too, so code that enables or disables through this adapter has to test
// it; the last one stops the ticking.
constexpr Etat_Genre Etat_Minuteur{
    nullptr,
    nullptr,
    [](const QObject* c) { return Comme<QTimer>(c)->isActive(); },
    nullptr,
    [](QObject* c) { Comme<QTimer>(c)->stop(); },
};

// The events wired at creation: a click, a double click, the mouse; a window's.
constexpr uint32_t C = Sur_Clic, D = Sur_Double_Clic, M = Sur_Souris;
// The values are bits joined with |, so a row may add F to the click and mouse bits. Only FORM
// uses the whole group; TAB takes Sur_Affichage alone.
constexpr uint32_t F = Sur_Fermeture | Sur_Activation | Sur_Affichage | Sur_Redimension;
using P = Place_Genre;

// Each of these names one instance of Relie, a plain function pointer that a constexpr row can
// hold. clicked is emitted for the user's click or click(), but not when setChecked() changes a
// mark, so marking a CHECK or an OPTION by program does not count as a click.
constexpr auto Clic_Bouton = Relie<QAbstractButton, &QAbstractButton::clicked>;
// activated is emitted when the user picks an item, even the one already chosen, and not when the
// program changes the current item. currentIndexChanged would behave the other way round in both
// cases.
constexpr auto Clic_Combo = Relie<QComboBox, &QComboBox::activated>;
// Serves MEMO_RICH and also HVIEWER, since QTextBrowser derives from QTextEdit. It does not fit
// MEMO: QPlainTextEdit is a separate class and has its own line below.
constexpr auto Change_Texte = Relie<QTextEdit, &QTextEdit::textChanged>;
// valueChanged follows any change of value, by the user or by the program, so setting POSITION to
// a new value also triggers it. Setting the value already in place does not.
constexpr auto Change_Barre = Relie<QAbstractSlider, &QAbstractSlider::valueChanged>;
// textChanged, and not textEdited, so that a text written by the program counts as a change as
// well as typing does.
constexpr auto Change_Ligne = Relie<QLineEdit, &QLineEdit::textChanged>;
constexpr auto Change_Memo = Relie<QPlainTextEdit, &QPlainTextEdit::textChanged>;
// Follows the text of the editable field, so both typing and picking an item with another text
// trigger it.
constexpr auto Change_Combo = Relie<QComboBox, &QComboBox::editTextChanged>;
constexpr auto Change_Spin = Relie<QSpinBox, &QSpinBox::valueChanged>;
constexpr auto Change_Source = Relie<QsciScintilla, &QsciScintilla::textChanged>;
// TIMER and SERIAL put their event in .signal rather than in .clic or .changement: it comes from
// the clock or the port, not from the user.
constexpr auto Tic_Minuteur = Relie<QTimer, &QTimer::timeout>;
// readyRead tells that new bytes have come, not that a message is complete: one message may come
// in several signals, and several messages in one.
constexpr auto Reception_Port = Relie<QSerialPort, &QSerialPort::readyRead>;

using enum Operation;

// COLOR: what each kind colours besides (or instead of) its background.
void Colore_Fenetre(QObject* c, const QColor& couleur, int) {
    // A window's colour: what was drawn on it goes with the old one.
    auto* w = Comme<QWidget>(c);
    // The palette colours the widget's background; a drawing surface is an image painted on its
    // own and has to be filled separately on the next line.
    Colore_Fond(*w, couleur);
    // FORM0 and FORM share this function. The dynamic_cast finds the surface when the window has
    // one and gives null otherwise, and then the palette alone carries the colour. A static_cast
    // could not go from QObject to a class unrelated to it.
    if (auto* surface = dynamic_cast<Surface_Dessin*>(c)) surface->Canevas().fill(couleur);
    w->update();
}
// Everything drawn on the canvas is lost, as the whole image is filled. update() is needed because
// changing an image does not tell Qt to repaint the widget that shows it.
void Colore_Canevas(QObject* c, const QColor& couleur, int) {
    Comme<Widget_Canevas>(c)->Canevas().fill(couleur);
    Comme<QWidget>(c)->update();
}
void Colore_Forme(QObject* c, const QColor& couleur, int) {
    // Only the fill brush changes; assigning a member does not repaint, hence the update() that
    // follows.
    Comme<Objet_SHAPE>(c)->pinceau = couleur;
    Comme<QWidget>(c)->update();
}
// The glyph painted with the colour, all but its bottom row.
void Colore_Glyphe(QObject* c, const QColor& couleur, int) {
    auto* bouton = Comme<Objet_BUTTON_PICTURE>(c);
    // A reference, so that the painting below changes the button's own image; a QImage copy would
    // be painted and then lost.
    QImage& glyphe = bouton->Canevas();
    // A glyph 16 high gets rows 0 to 14 painted and keeps row 15. The max() keeps the height at 0
    // for an empty image, where height() - 1 would be -1. The painter is a temporary that ends
    // with the statement, so the painting is finished before Montre() is called.
    QPainter(&glyphe).fillRect(0, 0, glyphe.width(), std::max(0, glyphe.height() - 1), couleur);
    bouton->Montre();
}
// The lit colour, and the LED lit.
void Colore_Led(QObject* c, const QColor& couleur, int) {
    auto* led = Comme<Objet_LED1>(c);
    led->Fixe_Couleur_Vraie(couleur);
    led->Montre_Allumee();
}
void Colore_Chiffre(QObject* c, const QColor& couleur, int) {
    Comme<Objet_DIGIT1>(c)->Fixe_Couleur_Allumee(couleur); // the lit segments
}
void Colore_Scene2D(QObject* c, const QColor& couleur, int) {
    Comme<Objet_SCENE2D>(c)->Pose_Couleur(couleur);
}
// The gutter or the editor, as SYNEDIT_TARGET_IS_ chose.
void Colore_Source(QObject* c, const QColor& couleur, int partie) {
    // The only colour function that uses the third argument: the others leave it unnamed, since
    // their kinds have a single part to colour.
    Comme<Objet_SYNEDIT>(c)->Fixe_Fond(partie, couleur);
}
void Colore_Graphique(QObject* c, const QColor& couleur, int) {
    // The colour goes to the chart drawn in the view, not to the view's palette, so the
    // Colore_Fond used for windows would not replace this call.
    Comme<Objet_CHART>(c)->chart()->setBackgroundBrush(couleur);
}

// One row per kind, in the order of the numbers: on its first line how it is
// made (factory, width x height, events wired at creation, place), on the next
// its signals, the part taking the mouse and its adapters, then the operations
// it serves, in the order of enum Operation.
// clang-format off
constexpr Descripteur_Genre Descripteurs[] = {
    {.type = 0, // FORM0, the host window of the kernel
     .legende = &Legende_Fenetre,
     .colore = Colore_Fenetre,
     .operations = {Legende, Clic, Double_Clic, Touche, Souris, Fin_Changement, Affichage, Fenetre,
                    Police, Avec_Fenetre, Couleur, Place, Visibilite, Focus, Cible_Commande,
                    Pere_OPTION, Pere_CONTAINER_TAB, Dessin, Cible_PRINT, Source_INPUT, Registre,
                    Activite, Handle, Canevas, Pixel, Lit_Legende, Lit_Clic, Lit_Double_Clic,
                    Lit_Souris}},
    {.type = SCENE3D, .fabrique = Fabrique<Objet_SCENE3D>, .largeur = 200, .hauteur = 200, .evenements = C | D | M,
     .partie_souris = Vue_Scene3D,
     .operations = {Clic, Double_Clic, Souris, Avec_Fenetre, Couleur, Place,
                    Visibilite, Deplace, Cible_PRINT, Registre, Activite, Handle, Lit_Clic,
                    Lit_Double_Clic, Lit_Souris}},
    {.type = BUTTON, .fabrique = Fabrique<QPushButton>, .largeur = 75, .hauteur = 25, .evenements = C | M,
     .clic = Clic_Bouton, .legende = &Legende_Bouton,
     .operations = {Legende, Clic, Touche, Declenche_Touche, Souris, Police,
                    Avec_Fenetre, Place, Visibilite, Focus, Deplace, Registre, Activite, Handle,
                    Lit_Legende, Lit_Clic, Lit_Souris}},
    {.type = EDIT, .fabrique = Fabrique<QLineEdit>, .largeur = 121, .hauteur = 21, .evenements = C | D | M,
     .changement = Change_Ligne, .edition = &Edition_EDIT,
     .operations = {Edite_Texte, Masque, Copie_Contenu, Clic, Double_Clic, Touche,
                    Declenche_Touche, Souris, Changement, Fin_Changement, Police, Avec_Fenetre,
                    Couleur, Place, Visibilite, Focus, Deplace, Cible_PRINT, Source_INPUT, Registre,
                    Activite, Handle, Lit_Texte, Lit_Clic, Lit_Double_Clic, Lit_Souris}},
    {.type = MEMO, .fabrique = Fabrique<QPlainTextEdit>, .largeur = 185, .hauteur = 89, .evenements = C | D | M,
     .changement = Change_Memo, .partie_souris = Vue_Defilee, .edition = &Edition_MEMO, .elements = &Elements_MEMO,
     .operations = {Edite_Texte, Copie_Contenu, Clic, Double_Clic, Touche,
                    Declenche_Touche, Souris, Changement, Fin_Changement, Ajoute_Element, Elements,
                    Choisit_Element, Vide, Charge, Ajoute_Fichier, Enregistre, Police, Noms_Polices,
                    Avec_Fenetre, Couleur, Place, Visibilite, Focus, Deplace, Barres_Defilement,
                    Coupe, Copie, Colle, Cible_PRINT, Registre, Activite, Handle, Lit_Texte,
                    Texte_Multiligne, Compte, Lit_Clic, Lit_Double_Clic, Lit_Souris}},
    {.type = COMBO, .fabrique = Fabrique_COMBO, .largeur = 145, .hauteur = 21, .evenements = C | D,
     .clic = Clic_Combo, .changement = Change_Combo, .partie_souris = Partie_Combo, .edition = &Edition_COMBO,
     .elements = &Elements_COMBO,
     .operations = {Edite_Texte, Copie_Contenu, Clic, Double_Clic, Touche,
                    Declenche_Touche, Changement, Fin_Changement, Ajoute_Element, Elements,
                    Choisit_Element, Vide, Tri, Deroule, Charge, Ajoute_Fichier, Enregistre, Police,
                    Noms_Polices, Avec_Fenetre, Couleur, Place, Visibilite, Focus, Deplace,
                    Cible_PRINT, Source_INPUT, Registre, Activite, Handle, Canevas, Lit_Texte,
                    Element_Choisi, Compte, Lit_Clic, Lit_Double_Clic, Lit_Souris}},
    {.type = ALPHA, .fabrique = Fabrique<QLabel>, .largeur = 65, .hauteur = 17, .evenements = C | D | M,
     .legende = &Legende_Etiquette,
     .operations = {Legende, Clic, Double_Clic, Souris, Police, Avec_Fenetre,
                    Couleur, Place, Visibilite, Deplace, Registre, Activite, Canevas, Lit_Legende,
                    Lit_Clic, Lit_Double_Clic, Lit_Souris}},
    {.type = FORM, .fabrique = Fabrique_Sans_Pere<Objet_FORM>, .largeur = 320, .hauteur = 240, .evenements = C | D | M | F, .place = P::Fenetre,
     .legende = &Legende_Fenetre, .surface = Surface_Canevas,
     .colore = Colore_Fenetre,
     .operations = {Legende, Clic, Double_Clic, Touche, Declenche_Touche, Souris,
                    Affichage, Fenetre, Police, Avec_Fenetre, Couleur, Place, Visibilite, Focus,
                    Cible_Commande, Conteneur, Pere_OPTION, Pere_CONTAINER_TAB, Dessin, Cible_PRINT,
                    Source_INPUT, Registre, Activite, Handle, Canevas, Pixel, Lit_Legende, Lit_Clic,
                    Lit_Double_Clic, Lit_Souris}},
    {.type = LIST, .fabrique = Fabrique<QListWidget>, .largeur = 121, .hauteur = 97, .evenements = C | D | M,
     .partie_souris = Vue_Defilee, .elements = &Elements_LIST,
     .operations = {Copie_Contenu, Clic, Double_Clic, Touche, Declenche_Touche,
                    Souris, Ajoute_Element, Elements, Choisit_Element, Vide, Tri, Charge,
                    Ajoute_Fichier, Enregistre, Police, Noms_Polices, Avec_Fenetre, Couleur, Place,
                    Visibilite, Focus, Deplace, Colle, Cible_PRINT, Registre, Activite, Handle,
                    Canevas, Element_Choisi, Compte, Lit_Clic, Lit_Double_Clic, Lit_Souris}},
    {.type = PICTURE, .fabrique = Fabrique<Objet_PICTURE>, .largeur = 105, .hauteur = 105, .evenements = C | D | M,
     .surface = Surface_Canevas, .image = Image_PICTURE,
     .colore = Colore_Canevas,
     .operations = {Clic, Double_Clic, Souris, Charge, Enregistre, Police, Avec_Fenetre,
                    Couleur, Filtre, Etirement, Place, Visibilite, Deplace, Copie, Colle, Dessin,
                    Cible_PRINT, Registre, Activite, Canevas, Pixel, Lit_Clic, Lit_Double_Clic,
                    Lit_Souris}},
    {.type = CHECK, .fabrique = Fabrique<QCheckBox>, .largeur = 97, .hauteur = 17, .evenements = C | M,
     .clic = Clic_Bouton, .legende = &Legende_Bouton, .coche = Bouton_Coche,
     .operations = {Legende, Clic, Touche, Declenche_Touche, Souris, Marque, Police,
                    Avec_Fenetre, Couleur, Place, Visibilite, Focus, Deplace, Registre, Activite,
                    Handle, Lit_Legende, Lit_Marque, Lit_Clic, Lit_Souris}},
    {.type = OPTION, .fabrique = Fabrique<QRadioButton>, .largeur = 113, .hauteur = 17, .evenements = C | D | M,
     .clic = Clic_Bouton, .legende = &Legende_Bouton, .coche = Bouton_Coche,
     .operations = {Legende, Clic, Double_Clic, Touche, Declenche_Touche, Souris,
                    Marque, Police, Avec_Fenetre, Couleur, Place, Visibilite, Focus, Deplace,
                    Registre, Activite, Handle, Lit_Legende, Lit_Marque, Lit_Clic, Lit_Double_Clic,
                    Lit_Souris}},
    {.type = MAIN_MENU, // made by the menu commands
     .operations = {Menu_Coche, Pere_SUB_MENU, Registre, Handle}},
    {.type = SUB_MENU,
     .legende = &Legende_Action, .etat = &Etat_Action,
     .operations = {Legende, Clic, Marque, Menu_Coche, Visibilite, Deplace,
                    Pere_SUB_MENU, Registre, Activite, Handle, Lit_Legende, Lit_Clic}},
    {.type = SOUND, .fabrique = Fabrique<Objet_SOUND>, .place = P::Invisible,
     .operations = {Charge, Deplace, Joue, Joue_Attend, Registre, Handle}},
    {.type = MOVIE, .fabrique = Fabrique<QLabel>, .largeur = 100, .hauteur = 80,
     .operations = {Charge, Avec_Fenetre, Couleur, Place, Visibilite, Focus, Deplace, Joue,
                    Registre, Activite, Handle, Lit_Souris}},
    {.type = TRACK_BAR, .fabrique = Fabrique_TRACK_BAR, .largeur = 150, .hauteur = 45,
     .changement = Change_Barre, .valeur = &Valeur_TRACK_BAR,
     .operations = {Changement, Fin_Changement, Avec_Fenetre, Place, Visibilite, Focus, Deplace,
                    Bornes, Orientation, Registre, Activite, Handle, Lit_Souris}},
    {.type = OPEN_DIALOG, .fabrique = Fabrique_Dialogue<QFileDialog::AcceptOpen>, .place = P::Dialogue,
     .operations = {Dialogue, Registre, Handle}},
    {.type = SAVE_DIALOG, .fabrique = Fabrique_Dialogue<QFileDialog::AcceptSave>, .place = P::Dialogue,
     .operations = {Dialogue, Registre, Handle}},
    {.type = SCROLL_BAR, .fabrique = Fabrique_SCROLL_BAR, .largeur = 121, .hauteur = 17,
     .changement = Change_Barre, .valeur = &Valeur_SCROLL_BAR,
     .operations = {Changement, Fin_Changement, Avec_Fenetre, Place, Visibilite, Focus, Deplace,
                    Bornes, Orientation, Registre, Activite, Handle, Lit_Souris}},
    {.type = PROGRESS_BAR, .fabrique = Fabrique_PROGRESS_BAR, .largeur = 150, .hauteur = 17, .evenements = M,
     .valeur = &Valeur_PROGRESS_BAR,
     .operations = {Souris, Avec_Fenetre, Place, Visibilite, Focus, Deplace, Bornes, Orientation,
                    Registre, Activite, Handle, Lit_Souris}},
    {.type = SPIN, .fabrique = Fabrique_SPIN, .largeur = 121, .hauteur = 22, .evenements = C | D | M,
     .changement = Change_Spin, .partie_souris = Partie_Spin, .edition = &Edition_SPIN, .valeur = &Valeur_SPIN,
     .operations = {Edite_Texte, Clic, Double_Clic, Touche, Declenche_Touche,
                    Souris, Changement, Fin_Changement, Police, Avec_Fenetre, Couleur, Place,
                    Visibilite, Focus, Deplace, Bornes, Registre, Activite, Handle, Lit_Texte,
                    Lit_Clic, Lit_Double_Clic, Lit_Souris}},
    {.type = GRID, .fabrique = Fabrique<Objet_GRID>, .largeur = 320, .hauteur = 120, .evenements = C | D | M,
     .partie_souris = Vue_Defilee,
     .operations = {Clic, Double_Clic, Touche, Declenche_Touche, Souris, Police,
                    Avec_Fenetre, Couleur, Place, Visibilite, Focus, Deplace, Barres_Defilement,
                    Grille, Registre, Activite, Handle, Canevas, Lit_Grille, Lit_Clic,
                    Lit_Double_Clic, Lit_Souris}},
    {.type = CONTAINER, .fabrique = Fabrique<QGroupBox>, .largeur = 185, .hauteur = 105, .evenements = C | D | M,
     .legende = &Legende_Groupe,
     .operations = {Legende, Clic, Double_Clic, Souris, Fin_Changement, Police,
                    Avec_Fenetre, Couleur, Place, Visibilite, Focus, Cible_Commande, Conteneur,
                    Deplace, Pere_OPTION, Pere_CONTAINER_TAB, Registre, Activite, Handle,
                    Lit_Legende, Lit_Clic, Lit_Double_Clic, Lit_Souris}},
    {.type = MEMO_RICH, .fabrique = Fabrique<QTextEdit>, .largeur = 185, .hauteur = 89, .evenements = C | D | M,
     .changement = Change_Texte, .partie_souris = Vue_Defilee, .edition = &Edition_MEMO_RICH, .elements = &Elements_MEMO_RICH,
     .operations = {Edite_Texte, Copie_Contenu, Clic, Double_Clic, Touche, Declenche_Touche, Souris,
                    Changement, Fin_Changement, Ajoute_Element, Elements, Choisit_Element, Vide,
                    Charge, Ajoute_Fichier, Enregistre, Police, Avec_Fenetre, Couleur, Place,
                    Visibilite, Focus, Deplace, Barres_Defilement, Registre, Activite, Handle,
                    Lit_Texte, Texte_Multiligne, Compte, Lit_Souris}},
    {.type = BUTTON_PICTURE, .fabrique = Fabrique<Objet_BUTTON_PICTURE>, .largeur = 75, .hauteur = 25, .evenements = C | M,
     .clic = Clic_Bouton, .legende = &Legende_Bouton, .surface = Surface_Glyphe,
     .colore = Colore_Glyphe,
     .operations = {Legende, Clic, Touche, Declenche_Touche, Souris, Charge, Police,
                    Avec_Fenetre, Couleur, Place_Glyphe, Place, Visibilite, Focus, Deplace, Dessin,
                    Registre, Activite, Handle, Lit_Legende, Lit_Clic, Lit_Souris}},
    {.type = DLIST, .fabrique = Fabrique_Sans_Pere<Objet_DLIST>, .place = P::Sans_Fenetre,
     .elements = &Elements_DLIST, .etat = nullptr,
     .operations = {Copie_Contenu, Ajoute_Element, Elements, Vide, Tri, Charge, Ajoute_Fichier,
                    Enregistre, Noms_Polices, Registre, Compte}},
    {.type = SCENE2D, .fabrique = Fabrique<Objet_SCENE2D>, .largeur = 200, .hauteur = 200, .evenements = C | M,
     .image = Image_SCENE2D,
     .colore = Colore_Scene2D,
     .operations = {Clic, Touche, Declenche_Touche, Souris, Charge, Enregistre,
                    Police, Avec_Fenetre, Couleur, Etirement, Instantane, Place, Visibilite, Focus,
                    Deplace, Registre, Activite, Handle, Lit_Clic, Lit_Souris}},
    {.type = TIMER, .fabrique = Fabrique_TIMER, .place = P::Sans_Fenetre,
     .signal = Tic_Minuteur, .etat = &Etat_Minuteur,
     .operations = {Clic, Minuteur, Deplace, Registre, Activite, Lit_Clic}},
    {.type = PANEL, .fabrique = Fabrique<Objet_PANEL>, .largeur = 185, .hauteur = 105, .evenements = C | D | M,
     .legende = &Legende_Panneau,
     .operations = {Legende, Clic, Double_Clic, Souris, Police, Avec_Fenetre,
                    Couleur, Place, Visibilite, Focus, Cible_Commande, Conteneur, Deplace,
                    Pere_OPTION, Pere_CONTAINER_TAB, Registre, Activite, Handle, Lit_Legende,
                    Lit_Clic, Lit_Double_Clic, Lit_Souris}},
    {.type = DRAW_GRID,
     .operations = {Clic, Avec_Fenetre, Place, Visibilite, Focus, Deplace, Registre, Activite,
                    Handle, Lit_Grille, Lit_Clic, Lit_Souris}},
    {.type = MAIN_MENU_POP, // made by the menu commands
     .operations = {Clic, Deroule, Deplace, Pere_SUB_MENU, Registre, Handle, Lit_Clic}},
    {.type = CONTAINER_OPTION, .fabrique = Fabrique<Objet_CONTAINER_OPTION>, .largeur = 185, .hauteur = 105, .evenements = C,
     .legende = &Legende_Groupe,
     .operations = {Legende, Clic, Police, Avec_Fenetre, Couleur, Place, Visibilite, Focus,
                    Conteneur, Deplace, Pere_OPTION, Registre, Activite, Handle, Lit_Legende,
                    Option_Cochee, Lit_Clic, Lit_Souris}},
    {.type = OPEN_DIALOG_PIC, .fabrique = Fabrique_Dialogue<QFileDialog::AcceptOpen>, .place = P::Dialogue,
     .operations = {Clic, Deplace, Dialogue, Registre, Handle, Lit_Clic}},
    {.type = SAVE_DIALOG_PIC, .fabrique = Fabrique_Dialogue<QFileDialog::AcceptSave>, .place = P::Dialogue,
     .operations = {Clic, Deplace, Dialogue, Registre, Handle, Lit_Clic}},
    {.type = SHAPE, .fabrique = Fabrique<Objet_SHAPE>, .largeur = 65, .hauteur = 65, .evenements = M,
     .colore = Colore_Forme,
     .operations = {Clic, Avec_Fenetre, Couleur, Contour, Place, Visibilite, Deplace, Registre,
                    Activite, Lit_Clic, Lit_Souris}},
    {.type = HVIEWER, .fabrique = Fabrique<QTextBrowser>, .largeur = 185, .hauteur = 105,
     .changement = Change_Texte, .partie_souris = Vue_Defilee,
     .operations = {Copie_Contenu, Clic, Ajoute_Element, Vide, Charge, Avec_Fenetre, Place,
                    Visibilite, Deplace, Colle, Registre, Activite, Handle, Lit_Clic, Lit_Souris}},
    {.type = SERIAL, .fabrique = Fabrique_SERIAL, .place = P::Sans_Fenetre,
     .signal = Reception_Port, .etat = nullptr,
     .operations = {Clic, Port_Serie, Deplace, Registre, Compte, Lit_Clic}},
    {.type = LED1, .fabrique = Fabrique<Objet_LED1>, .largeur = 22, .hauteur = 22, .evenements = C,
     .coche = Led_Allumee,
     .colore = Colore_Led,
     .operations = {Clic, Marque, Avec_Fenetre, Couleur, Place, Visibilite, Deplace, Registre,
                    Activite, Lit_Marque, Lit_Clic, Lit_Souris}},
    {.type = DIGIT1, .fabrique = Fabrique<Objet_DIGIT1>, .largeur = 50, .hauteur = 80, .evenements = Sur_Appui,
     .legende = &Legende_Chiffre,
     .colore = Colore_Chiffre,
     .operations = {Legende, Clic, Avec_Fenetre, Couleur, Place, Visibilite, Deplace, Registre,
                    Activite, Lit_Clic, Lit_Souris}},
    {.type = SWITCH1, .fabrique = Fabrique<Objet_SWITCH1>, .evenements = C | D | M, // sized by its lever
     .legende = &Legende_Interrupteur, .coche = Interrupteur_Allume,
     .operations = {Legende, Clic, Souris, Marque, Avec_Fenetre, Place, Visibilite, Deplace,
                    Registre, Activite, Lit_Marque, Lit_Clic, Lit_Souris}},
    {.type = IMAGE, .fabrique = Fabrique_Sans_Pere<Objet_IMAGE>, .place = P::Sans_Fenetre,
     .image = Image_IMAGE, .etat = nullptr,
     .operations = {Clic, Charge, Enregistre, Deplace, Copie, Colle, Registre, Lit_Clic, Lit_Souris}},
    {.type = CONTAINER_TAB, .fabrique = Fabrique<QTabWidget>, .largeur = 289, .hauteur = 193, .evenements = M,
     .partie_souris = Onglets,
     .operations = {Clic, Souris, Police, Avec_Fenetre, Place, Visibilite, Focus, Conteneur,
                    Deplace, Pere_TAB, Registre, Activite, Handle, Lit_Clic, Lit_Souris}},
    {.type = TAB, .fabrique = Fabrique<Objet_TAB>, .evenements = Sur_Affichage | M,
     .legende = &Legende_Page, .coche = Page_Coche, .etat = &Etat_Page,
     .operations = {Legende, Clic, Souris, Affichage, Marque, Police, Avec_Fenetre, Visibilite,
                    Focus, Cible_Commande, Conteneur, Deplace, Pere_OPTION, Registre, Activite,
                    Handle, Lit_Legende, Lit_Marque, Lit_Clic, Lit_Souris}},
    {.type = LIST_VIEW, .fabrique = Fabrique<QListWidget>, .largeur = 50, .hauteur = 50, .evenements = C | D,
     .partie_souris = Vue_Defilee, .elements = &Elements_LIST,
     .operations = {Clic, Ajoute_Element, Police, Avec_Fenetre, Place, Visibilite, Deplace,
                    Registre, Activite, Handle, Lit_Clic, Lit_Souris}},
    {.type = 45}, // no kind
    {.type = SYNEDIT, .fabrique = Fabrique<Objet_SYNEDIT>, .largeur = 418, .hauteur = 211, .evenements = C | D | M,
     .changement = Change_Source, .partie_souris = Vue_Defilee, .edition = &Edition_SYNEDIT, .elements = &Elements_SYNEDIT,
     .colore = Colore_Source,
     .operations = {Edite_Texte, Copie_Contenu, Clic, Double_Clic, Touche,
                    Declenche_Touche, Souris, Changement, Fin_Changement, Ajoute_Element,
                    Elements, Choisit_Element, Vide, Charge, Enregistre, Police, Avec_Fenetre,
                    Couleur, Place, Visibilite, Focus, Deplace, Registre, Activite, Handle,
                    Lit_Texte, Texte_Multiligne, Compte, Lit_Clic, Lit_Souris}},
    {.type = CHART, .fabrique = Fabrique<Objet_CHART>, .largeur = 551, .hauteur = 420, .evenements = C | D | M,
     .partie_souris = Vue_Defilee,
     .colore = Colore_Graphique,
     .operations = {Clic, Souris, Ajoute_Element, Vide, Police, Avec_Fenetre,
                    Couleur, Place, Visibilite, Focus, Deplace, Series, Registre, Activite,
                    Handle, Lit_Clic, Lit_Souris}},
};
// clang-format on

constexpr bool Dans_L_Ordre() {
    // Descripteur() uses the kind's number directly as an index, so row i must carry type i. This
    // is why the unused number 45 still has its row: without it SYNEDIT and the rows after it
    // would shift by one.
    for (size_t i = 0; i < std::size(Descripteurs); ++i)
        if (Descripteurs[i].type != int32_t(i)) return false;
    // One more than the number of kinds, for FORM0 at index 0. The order test alone would accept a
    // table whose last rows are absent.
    return std::size(Descripteurs) == size_t(Nombre_Types_Objets) + 1;
}
// Checked when compiling: a kind that is added, moved or forgotten in the table stops the build
// instead of giving an object the adapters of another kind.
static_assert(Dans_L_Ordre(), "one row per kind, in the order of the numbers");

// A row with its default values and no operation. It has static storage, so Descripteur() can
// return a reference to it.
constexpr Descripteur_Genre Aucun{};

// The kinds of each operation, from the rows.
constexpr std::array<Genres, Nombre_Operations> Genres_Des_Lignes() {
    // The braces start every set empty. They also matter to the compiler, since this function runs
    // at build time and could not read uninitialised sets.
    std::array<Genres, Nombre_Operations> genres{};
    // Turns the table round, from the operations of each kind to the kinds of each operation. For
    // example, Tri appears in the rows of COMBO, LIST and DLIST, so its set holds these three
    // numbers. To open an operation to a kind, change the kind's row alone.
    for (const Descripteur_Genre& ligne : Descripteurs)
        for (size_t o = 0; o < Nombre_Operations; ++o)
            if (ligne.operations.Contient(Operation(o))) genres[o].Ajoute(ligne.type);
    return genres;
}

} // namespace

// A number outside the table, such as -1, gives the empty row and not an error, so callers get a
// valid reference for any number; they still have to test the adapters they want to use. The upper
// bound is included, because the rows go from 0 to Nombre_Types_Objets.
const Descripteur_Genre& Descripteur(int32_t type) {
    return type >= 0 && type <= Nombre_Types_Objets ? Descripteurs[type] : Aucun;
}

// constinit makes the compiler refuse any initialisation at run time. The sets are thus ready
// before the first constructor of a global object runs, in whatever order the source files are
// initialised, and Accepte() may be called from there.
constinit const std::array<Genres, Nombre_Operations> Genres_Operations = Genres_Des_Lignes();

// Different widgets take their background from different roles: Window for plain widgets and
// labels, Base for text fields and lists, Button for buttons. Setting the three lets one function
// serve them all. Starting from the widget's own palette keeps its other colours, the text's among
// them.
void Colore_Fond(QWidget& w, const QColor& couleur) {
    QPalette palette = w.palette();
    palette.setColor(QPalette::Window, couleur);
    palette.setColor(QPalette::Base, couleur);
    palette.setColor(QPalette::Button, couleur);
    w.setPalette(palette);
    // A plain child widget does not paint its background by default and lets its parent show
    // through, so the palette alone would have no visible effect on it.
    w.setAutoFillBackground(true);
}
