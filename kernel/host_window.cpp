/*
 * Runs the host window: it takes in a program, starts it and turns Qt events into program events.
 * FormCreate prepares the tables, FORM0's entry and the message socket, then starts the timer
 * whose tick launches a requested run. Calls into the program go through Protege, so an exception
 * ends in Gestion_Erreurs_Externes or Memoire_Epuisee and not in Qt's event loop. Key, mouse,
 * resize, show and activation handlers wait for evenements_attaches_, whereas a move waits for a
 * prepared program.
 */
#include "kernel/host_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

#include "kernel/editor_link.h"
#include "kernel/error_texts.h"
#include "kernel/errors.h"
#include "kernel/event_handlers.h"
#include "kernel/event_sink.h"
#include "kernel/objects.h"
#include "kernel/run.h"
#include "kernel/tables.h"
#include "platform/codepage.h"
#include "platform/key_state.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/strings.h"
#include "platform/virtual_keys.h"

Contexte_Interpreteur Contexte;
// Must be set before FormCreate runs, because Init_Objets stores it as the component of object 0.
TForm1* Form1 = nullptr;
bool Source_Recu = false;
std::string Reste_Instruction;
bool Separateur_Point = true;
char Separateur_Decimal = '.';

namespace {

const QColor clBtnFace(0xF0, 0xF0, 0xF0);

void Fixe_Titre(QWidget& fenetre, const char* titre) {
    fenetre.setWindowTitle(cp1252::Vers_QString(titre));
}

// Keys that a focused control let go up to the window are not FORM0's own.
bool Touche_De_FORM0(const QWidget& form0) {
    const QWidget* focus = QApplication::focusWidget();
    return !focus || focus == &form0;
}

} // namespace

TForm1::TForm1(Contexte_Interpreteur& contexte) : contexte(contexte), serveur_(this) {
    // Without tracking, Qt sends move events only while a button is held, and On_Mouse_Move would
    // miss the rest.
    setMouseTracking(true);
    // The timer is only configured here; FormCreate starts it once everything else is ready.
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Protege([this] { Timer1Timer(); }); });
}

bool TForm1::FormCreate() {
    Fixe_Titre(*this, "QUILLMARK V 1 Beta 1");
    move(0, 0);
    resize(370, 90);
    Source_Recu = false;
    contexte.Demande_Execution = false;
    // The tables get their size before Init_Objets, which fills entry 0 only when the table is not
    // empty.
    Dimensionne_Tableaux_Dynamiques();
    Init_Objets();
    Pose_Numero(this, 0);
    Etat_Touches::Instance(); // keys and buttons are followed from the start
    QCoreApplication::processEvents();
    // The process number in the name lets several interpreters listen side by side.
    serveur_.Ecoute_Sous(messages::Nom_Interpreteur(long(getpid())),
                         [this](const messages::Trame& trame) {
                             // Stays 0 as the answer when handling the message throws, since
                             // Protege absorbs the exception before the assignment.
                             int64_t resultat = 0;
                             Protege([&] { resultat = Recoit_Message(trame); });
                             return resultat;
                         });
    contexte.Mode_Autonome = false;
    Teste_Separateur_Decimal();
    std::srand(unsigned(std::time(nullptr)));
    Langue = textes::Anglais;

    std::string source;
    if (ressources::Trouve_Ressource(ressources::Identifiant::Texte("RCDATA"),
                                     ressources::Identifiant::Texte("SOURCE_6BQ7A_TXT"), source)) {
        contexte.Lignes_Source = Decoupe_Lignes(source);
        // An embedded program starts on the first tick, so the wait drops from 1000 to 300
        // milliseconds.
        Timer1.setInterval(300);
        contexte.Demande_Execution = true;
        contexte.Mode_Autonome = true;
    }
    if (!serveur_.Refus().empty()) {
        const std::string raison = "cannot receive messages: " + serveur_.Refus();
        // A stand-alone program needs no messages; without them nothing could
        // ever reach the waiting window.
        if (!contexte.Mode_Autonome) {
            boites::Signale("quillmark", cp1252::Depuis_Utf8(raison));
            return false;
        }
        std::fprintf(stderr, "quillmark: %s\n", raison.c_str());
    }
    QCoreApplication::processEvents();
    Timer1.start();
    return true;
}

void TForm1::Timer1Timer() {
    if (!contexte.Demande_Execution) return;
    // Cleared before the run, so a tick handled while the program runs does not launch it again,
    // and a request made meanwhile is kept for a later tick.
    contexte.Demande_Execution = false;
    Lance_Programme();
}

int64_t TForm1::Recoit_Message(const messages::Trame& trame) {
    switch (trame.message) {
    case messages::WM_COPYDATA: {
        uint32_t dwData = 0;
        std::string octets;
        // Data that Lit_Copydata refuses is dropped, and the sender still gets 0.
        if (messages::Lit_Copydata(trame, dwData, octets)) OnWmCopyData(dwData, octets);
        return 0;
    }
    case messages::WM_USER_EVENT:
        OnUserEvent(int32_t(trame.wParam), int32_t(trame.lParam));
        return 0;
    default: return 0;
    }
}

void TForm1::OnUserEvent(int32_t wParam, int32_t lParam) {
    if (Label_User_Event == -1) return;
    // Both values are stored before the label is taken, so the handler finds those of this
    // message.
    User_Event_WParam = wParam;
    User_Event_LParam = lParam;
    Prend_Label_Evenement(Label_User_Event);
}

void TForm1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (contexte.Programme_Prepare.empty()) return;
    Protege([] { Recoit_Evenement(0, &Tableau_Objets::Label_ON_MOVE, &Dernier_Move); });
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Starts as true so that the window still closes when Fermeture_FORM0 throws.
    bool fermer = true;
    Protege([&] { fermer = Fermeture_FORM0(); });
    if (!fermer) {
        event->ignore();
        return;
    }
    event->accept();
    // Also while a statement runs: the run ends at its next statement.
    Termine_Application();
}

// A key typed on FORM0: the character INKEY$ and INPUT read, and from the first
// run on the key-down event with its code and modifiers.
void TForm1::keyPressEvent(QKeyEvent* event) {
    if (!Touche_De_FORM0(*this)) return QWidget::keyPressEvent(event);
    const std::string caractere = cp1252::Depuis_QString(event->text());
    // One character is kept and replaces an unread one; a key without text, such as an arrow,
    // leaves the buffer as it was.
    if (!caractere.empty()) contexte.Tampon_INKEY = caractere.substr(0, 1);
    if (evenements_attaches_) {
        const auto [code, special] =
            Touche_Virtuelle(*event, QApplication::mouseButtons() & Qt::LeftButton);
        Protege([&] { On_Key_Down(0, code, special); });
    }
    QWidget::keyPressEvent(event);
}

void TForm1::keyReleaseEvent(QKeyEvent* event) {
    // Qt also sends releases while a held key repeats; skipping them leaves one key-up for the
    // real release. Key-down has no such filter, so a held key raises it repeatedly.
    if (evenements_attaches_ && !event->isAutoRepeat() && Touche_De_FORM0(*this)) {
        const auto [code, special] = Touche_Virtuelle(*event, false);
        Protege([&] { On_Key_Up(0, code, special); });
    }
    QWidget::keyReleaseEvent(event);
}

QImage& TForm1::Canevas() {
    return canevas_.Image(*this, palette().color(QPalette::Window));
}

// FORM0's form events, from the first run on.
void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (evenements_attaches_) Protege([] { On_Resize(0); });
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (evenements_attaches_) Protege([] { On_Show(0); });
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt sends ActivationChange on losing activation too; isActiveWindow keeps the gain alone.
    if (evenements_attaches_ && event->type() == QEvent::ActivationChange && isActiveWindow())
        Protege([] { On_Activate(0); });
}

// FORM0's mouse events reach the program from its first run on; a click is the
// left button going up.
void TForm1::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // Any button but the right one, the middle one included, is reported with droit false.
    const bool droit = event->button() == Qt::RightButton;
    if (evenements_attaches_) Protege([&] { On_Mouse_Down(0, droit, p.x(), p.y()); });
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    const bool droit = event->button() == Qt::RightButton;
    if (!evenements_attaches_) return;
    // The program sees the button go up before the click. A release outside the window, after a
    // drag, gives the first without the second, and an exception in On_Mouse_Up skips the click.
    Protege([&] {
        On_Mouse_Up(0, droit, p.x(), p.y());
        if (event->button() == Qt::LeftButton && rect().contains(p)) On_Click(0);
    });
}

void TForm1::mouseDoubleClickEvent(QMouseEvent*) {
    // Qt delivers this in place of the second press, so a double click gives one mouse-down but
    // two mouse-ups.
    if (evenements_attaches_) Protege([] { On_Double_Click(0); });
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (evenements_attaches_) Protege([&] { On_Mouse_Move(0, p.x(), p.y()); });
}

void TForm1::paintEvent(QPaintEvent*) {
    canevas_.Peint(*this, palette().color(QPalette::Window));
}

void TForm1::Gestion_Erreurs_Externes(const std::string& message) {
    // Yields an empty text when the line number falls outside the list, as before any line has
    // run, so the report itself cannot read out of range.
    auto entree = [this](const Liste_Textes& liste) {
        return (contexte.Numero_Ligne >= 0 && size_t(contexte.Numero_Ligne) < liste.size())
                   ? liste[size_t(contexte.Numero_Ligne)]
                   : std::string();
    };
    const std::string numero = entree(contexte.Numeros_Lignes_Source);
    const std::string ligne = numero.empty() ? std::string() : "Ligne = " + numero;
    boites::Affiche_Message("Erreur Externe \r\n" + ligne + "\r\n" + message);
    boites::Affiche_Message("Gestion_Erreurs_Externes.\r\n N\xB0 de ligne " + numero + "\r\n" +
                            " Ligne source " + entree(contexte.Programme_Prepare));
    // The run that raised it is abandoned: the next program is accepted.
    Source_Recu = false;
    Programme_Arrete = true;
}

void TForm1::Memoire_Epuisee() {
    // Turned off before the report, or the program's own error handler could take it over.
    On_Error_Actif = false;
    Erreur_Memoire();
    Source_Recu = false;
    Programme_Arrete = true;
}

void TForm1::Teste_Separateur_Decimal() {
    Separateur_Decimal = '.';
    Separateur_Point = true;
}

void TForm1::Aspect_Initial() {
    move(0, 0);
    resize(600, 480);
    Fixe_Titre(*this, "QUILLMARK V 1 beta 1");
    setToolTip(QString());
    // This is a copy, so the colours take effect at setPalette. Canevas and paintEvent read the
    // Window colour from there, which makes it the canvas background as well.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, clBtnFace);
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
    setAutoFillBackground(true);
    QFont police(QStringLiteral("Tahoma"));
    police.setPointSize(8);
    setFont(police);
    // A new run starts on a clean window.
    canevas_.Efface();
    // Queues a repaint, which then shows the emptied canvas.
    update();
}
