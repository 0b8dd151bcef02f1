// Object creation: KEYWORD N makes object N of the keyword's kind inside the
// command target. One sequence for every kind; the kinds differ only by their
// line of the table below (component, size, events wired at creation).
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSerialPort>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <climits>
#include <cmath>

#include "executor/dispatch/conventions.h"
#include "executor/objects/creation.h"
#include "executor/objects/objects_commands.h"
#include "kernel/components.h"
#include "kernel/errors.h"
#include "kernel/event_handlers.h"
#include "kernel/event_sink.h"
#include "kernel/objects.h"

namespace {

constexpr uint32_t C = Sur_Clic, D = Sur_Double_Clic, M = Sur_Souris;
constexpr uint32_t Fenetre = Sur_Fermeture | Sur_Activation | Sur_Affichage | Sur_Redimension;

template <typename T> QObject* Fabrique(QWidget* pere) {
    return new T(pere);
}
template <typename T> QObject* Fabrique_Sans_Pere(QWidget*) {
    return new T;
}

QObject* Fabrique_COMBO(QWidget* pere) {
    auto* c = new QComboBox(pere);
    c->setEditable(true);
    return c;
}
QObject* Fabrique_TRACK_BAR(QWidget* pere) {
    auto* s = new QSlider(Qt::Horizontal, pere);
    s->setRange(0, 10);
    s->setTickPosition(QSlider::TicksBelow);
    return s;
}
QObject* Fabrique_SCROLL_BAR(QWidget* pere) {
    auto* s = new QScrollBar(Qt::Horizontal, pere);
    s->setRange(0, 100);
    return s;
}
QObject* Fabrique_PROGRESS_BAR(QWidget* pere) {
    auto* p = new QProgressBar(pere);
    p->setRange(0, 100);
    p->setValue(0);
    p->setTextVisible(false);
    return p;
}
QObject* Fabrique_SPIN(QWidget* pere) {
    auto* s = new QSpinBox(pere);
    s->setRange(INT_MIN, INT_MAX);
    return s;
}

// A timer of FORM0's, ticking every second from its creation.
QObject* Fabrique_TIMER(QWidget*) {
    auto* minuteur = new QTimer(Form1);
    minuteur->setInterval(1000);
    QObject::connect(minuteur, &QTimer::timeout, minuteur,
                     [minuteur] { Form1->Protege([minuteur] { On_Timer(minuteur); }); });
    minuteur->start();
    return minuteur;
}

// A file dialog, not shown until a command opens it.
template <QFileDialog::AcceptMode Mode> QObject* Fabrique_Dialogue(QWidget* proprietaire) {
    auto* dialogue = new QFileDialog(proprietaire);
    dialogue->setAcceptMode(Mode);
    return dialogue;
}

// A serial port of FORM0's, closed; what it receives goes to ON_RECEIVE.
QObject* Fabrique_SERIAL(QWidget*) {
    auto* port = new QSerialPort(Form1);
    QObject::connect(port, &QSerialPort::readyRead, port, [port] {
        Form1->Protege([port] {
            const int32_t n = Numero_Objet(port);
            if (n > 0) On_Receive(n, int32_t(port->bytesAvailable()));
        });
    });
    return port;
}

// Where a kind's component goes: a control in the command target; a window of
// its own whose father is the target (a form, a dialog); an invisible control
// (the media player); no window and no father.
enum class Place { Controle, Fenetre, Dialogue, Invisible, Sans_Fenetre };

struct Genre_Cree {
    int32_t type;
    QObject* (*fabrique)(QWidget* pere);
    int largeur, hauteur; // 0: the component's own size
    uint32_t evenements;
    Place place = Place::Controle;
};

// Kind           component                      width x height   events
constexpr Genre_Cree Genres[] = {
    {BUTTON, Fabrique<QPushButton>, 75, 25, C | M},
    {EDIT, Fabrique<QLineEdit>, 121, 21, C | D | M},
    {MEMO, Fabrique<QPlainTextEdit>, 185, 89, C | D | M},
    {COMBO, Fabrique_COMBO, 145, 21, C | D},
    {ALPHA, Fabrique<QLabel>, 65, 17, C | D | M},
    {FORM, Fabrique_Sans_Pere<Objet_FORM>, 320, 240, C | D | M | Fenetre, Place::Fenetre},
    {LIST, Fabrique<QListWidget>, 121, 97, C | D | M},
    {PICTURE, Fabrique<Objet_PICTURE>, 105, 105, C | D | M},
    {CHECK, Fabrique<QCheckBox>, 97, 17, C | M},
    {OPTION, Fabrique<QRadioButton>, 113, 17, C | D | M},
    {MOVIE, Fabrique<QLabel>, 100, 80, 0},
    {TRACK_BAR, Fabrique_TRACK_BAR, 150, 45, 0},
    {SCROLL_BAR, Fabrique_SCROLL_BAR, 121, 17, 0},
    {PROGRESS_BAR, Fabrique_PROGRESS_BAR, 150, 17, M},
    {SPIN, Fabrique_SPIN, 121, 22, C | D | M},
    {GRID, Fabrique<Objet_GRID>, 320, 120, C | D | M},
    {CONTAINER, Fabrique<QGroupBox>, 185, 105, C | D | M},
    {MEMO_RICH, Fabrique<QTextEdit>, 185, 89, C | D | M},
    {BUTTON_PICTURE, Fabrique<Objet_BUTTON_PICTURE>, 75, 25, C | M},
    {PANEL, Fabrique<Objet_PANEL>, 185, 105, C | D | M},
    {CONTAINER_OPTION, Fabrique<Objet_CONTAINER_OPTION>, 185, 105, C},
    {SHAPE, Fabrique<Objet_SHAPE>, 65, 65, M},
    {HVIEWER, Fabrique<QTextBrowser>, 185, 105, 0},
    {CONTAINER_TAB, Fabrique<QTabWidget>, 289, 193, M},
    {TAB, Fabrique<Objet_TAB>, 0, 0, Sur_Affichage | M},
    {LIST_VIEW, Fabrique<QListWidget>, 50, 50, C | D},
    {DLIST, Fabrique_Sans_Pere<Objet_DLIST>, 0, 0, 0, Place::Sans_Fenetre},
    {TIMER, Fabrique_TIMER, 0, 0, 0, Place::Sans_Fenetre},
    {SERIAL, Fabrique_SERIAL, 0, 0, 0, Place::Sans_Fenetre},
    {OPEN_DIALOG, Fabrique_Dialogue<QFileDialog::AcceptOpen>, 0, 0, 0, Place::Dialogue},
    {SAVE_DIALOG, Fabrique_Dialogue<QFileDialog::AcceptSave>, 0, 0, 0, Place::Dialogue},
    {OPEN_DIALOG_PIC, Fabrique_Dialogue<QFileDialog::AcceptOpen>, 0, 0, 0, Place::Dialogue},
    {SAVE_DIALOG_PIC, Fabrique_Dialogue<QFileDialog::AcceptSave>, 0, 0, 0, Place::Dialogue},
    {SOUND, Fabrique<Objet_SOUND>, 0, 0, 0, Place::Invisible},
    {IMAGE, Fabrique_Sans_Pere<Objet_IMAGE>, 0, 0, 0, Place::Sans_Fenetre},
};

const Genre_Cree& Genre_Cree_De(int32_t type) {
    for (const Genre_Cree& g : Genres)
        if (g.type == type) return g;
    return Genres[0];
}

void Cree_Objet(const Genre_Cree& g) {
    Contexte_Interpreteur& f = Contexte;
    int32_t n;
    if (!Numero_Nouvel_Objet(g.type, n)) return;
    const int32_t cible = f.Cible_COMMAND;
    QWidget* pere = Conteneur(cible);
    const int32_t numero_pere = pere == Form1 ? 0 : cible;
    switch (g.place) {
    case Place::Sans_Fenetre:
        // No father: the entry says so even where the registry's growth made it.
        Lie_Composant(n, g.type, g.fabrique(nullptr), -1, g.type == TIMER || g.type == SERIAL);
        Nouvel_Objet(n, g.type);
        return;
    case Place::Dialogue:
        Lie_Composant(n, g.type, g.fabrique(pere), numero_pere);
        Nouvel_Objet(n, g.type);
        return;
    case Place::Invisible: {
        auto* w = static_cast<QWidget*>(g.fabrique(pere));
        Lie_Composant(n, g.type, w, numero_pere);
        w->hide();
        Nouvel_Objet(n, g.type);
        return;
    }
    case Place::Controle:
    case Place::Fenetre: break;
    }
    auto* w = static_cast<QWidget*>(g.fabrique(pere));
    Lie_Composant(n, g.type, w, numero_pere);
    // The control under the mouse takes its events, wired or not.
    w->setAttribute(Qt::WA_NoMousePropagation);
    w->move(0, 0);
    if (g.largeur) w->resize(g.largeur, g.hauteur);
    if (g.place == Place::Fenetre) {
        // A form is registered as soon as it has its size, then gets its events.
        Nouvel_Objet(n, g.type);
        Branche(w, g.evenements);
        QCoreApplication::processEvents();
        w->setVisible(Creation_Visible);
        // A form's size is its outer size, frame included.
        const QSize cadre = w->frameGeometry().size() - w->size();
        if (!cadre.isEmpty()) w->resize(QSize(g.largeur, g.hauteur) - cadre);
        return;
    }
    Branche(w, g.evenements);
    QCoreApplication::processEvents();
    // A page shows nothing until it belongs to a CONTAINER_TAB.
    w->setVisible(g.type != TAB && Creation_Visible);
    Nouvel_Objet(n, g.type);
    if (g.type == BUTTON_PICTURE) {
        // A 25 x 25 glyph to draw on.
        auto* bouton = static_cast<Objet_BUTTON_PICTURE*>(w);
        bouton->setIconSize(QSize(25, 25));
        bouton->Montre();
        QCoreApplication::processEvents();
    }
}

} // namespace

bool Numero_Nouvel_Objet(int32_t type, int32_t& n) {
    double x;
    if (!Argument_Nombre(Contexte.Parametre[1], x, 46)) return false;
    const double arrondi = std::nearbyint(x);
    if (!(arrondi > 0 && arrondi <= 9999)) {
        Erreur_Execution(47);
        return false;
    }
    n = int32_t(arrondi);
    Agrandit_Pour_Objet(n, type);
    if (!Objet_Inexistant(n)) {
        Erreur_Execution(62);
        return false;
    }
    return true;
}

QWidget* Conteneur(int32_t cible) {
    if (cible <= 0 || size_t(cible) >= Table_Objets.size() || Objet_Inexistant(cible)) return Form1;
    if (!Parmi(Type_De(cible), Cibles_Commande)) return Form1;
    QWidget* w = Widget_Objet(cible);
    return w ? w : Form1;
}

void Lie_Composant(int32_t n, int32_t type, QObject* composant, int32_t pere, bool numerote) {
    ++Comptes_Objets[size_t(type)];
    Instances_Objets[size_t(type)][size_t(n)] = composant;
    Tableau_Objets& e = Table_Objets[size_t(n)];
    e.Parent = pere;
    e.Composant = composant;
    if (numerote) Pose_Numero(composant, n);
}

template <int32_t Type> void Commande_Creation() {
    Cree_Objet(Genre_Cree_De(Type));
}

template void Commande_Creation<BUTTON>();
template void Commande_Creation<EDIT>();
template void Commande_Creation<MEMO>();
template void Commande_Creation<COMBO>();
template void Commande_Creation<ALPHA>();
template void Commande_Creation<FORM>();
template void Commande_Creation<LIST>();
template void Commande_Creation<PICTURE>();
template void Commande_Creation<CHECK>();
template void Commande_Creation<OPTION>();
template void Commande_Creation<MOVIE>();
template void Commande_Creation<TRACK_BAR>();
template void Commande_Creation<SCROLL_BAR>();
template void Commande_Creation<PROGRESS_BAR>();
template void Commande_Creation<SPIN>();
template void Commande_Creation<GRID>();
template void Commande_Creation<CONTAINER>();
template void Commande_Creation<MEMO_RICH>();
template void Commande_Creation<BUTTON_PICTURE>();
template void Commande_Creation<PANEL>();
template void Commande_Creation<CONTAINER_OPTION>();
template void Commande_Creation<SHAPE>();
template void Commande_Creation<HVIEWER>();
template void Commande_Creation<CONTAINER_TAB>();
template void Commande_Creation<TAB>();
template void Commande_Creation<LIST_VIEW>();
template void Commande_Creation<DLIST>();
template void Commande_Creation<TIMER>();
template void Commande_Creation<SERIAL>();
template void Commande_Creation<OPEN_DIALOG>();
template void Commande_Creation<SAVE_DIALOG>();
template void Commande_Creation<OPEN_DIALOG_PIC>();
template void Commande_Creation<SAVE_DIALOG_PIC>();
template void Commande_Creation<SOUND>();
template void Commande_Creation<IMAGE>();
