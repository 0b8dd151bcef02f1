// How objects look and answer the mouse: hints (HINT, HINT_HIDE), the cursor
// shown over them (CURSOR_*), colours (COLOR), the border of a form
// (BORDER_HIDE, BORDER_SMALL, BORDER_NORMAL) and a SHAPE's outline
// (BORDER_COLOR, BORDER_WIDTH).
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "executor/objects/objects_state.h"
#include "kernel/objects.h"
#include "platform/codepage.h"

namespace {

const char* const Propriete_Bulle = "Bulle";

// Object N (46, 47, 51), then its colour R, G, B in Parametre[2..4], then its kind (50).
bool Objet_Et_Couleur(int32_t& n, QColor& couleur, Operation operation) {
    // Stops at the first check that fails, so n and couleur are fit for use only when the whole
    // chain succeeds.
    return Argument_Objet(Contexte.Parametre[1], n) && Couleur_Argument(couleur, 2) &&
           Genre_Accepte(n, operation);
}

// The hint text lives in the widget's property and the tooltip is a copy of it, so hiding clears
// the tooltip and keeps the text.
void Fixe_Bulle(QWidget& w, bool montre) {
    w.setToolTip(montre ? w.property(Propriete_Bulle).toString() : QString());
}

// Forme is a Qt::CursorShape value, or -1 for the default cursor, a number no Qt shape uses.
template <int Forme> void Fixe_Curseur(QWidget& w, int32_t type) {
    // A MEMO_RICH keeps the cursor it has when the forbidden one is asked for.
    if (Forme == Qt::ForbiddenCursor && type == MEMO_RICH) return;
    // Over a scrolled view the cursor is its viewport's.
    auto* zone = qobject_cast<QAbstractScrollArea*>(&w);
    QWidget& cible = zone ? *zone->viewport() : w;
    if (Forme == -1) {
        // The default cursor; the text of an edit shows the I-beam.
        if (type == EDIT || type == MEMO || type == COMBO)
            cible.setCursor(Qt::IBeamCursor);
        else
            cible.unsetCursor();
        // Returning here keeps -1 from reaching the cast to a cursor shape below.
        return;
    }
    cible.setCursor(Qt::CursorShape(Forme));
}

} // namespace

void Commande_HINT() {
    std::string texte;
    int32_t n;
    if (!Objet_Puis(n, Operation::Avec_Fenetre,
                    [&] { return Argument_Texte(Contexte.Parametre[2], texte); }))
        return;
    QWidget* w = Widget_Objet(n);
    if (!w) return;
    // The property must be set before Fixe_Bulle runs, which reads the text back from it.
    w->setProperty(Propriete_Bulle, cp1252::Vers_QString(texte));
    Fixe_Bulle(*w, true);
}

void Commande_HINT_HIDE() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Avec_Fenetre)) return;
    if (QWidget* w = Widget_Objet(n)) Fixe_Bulle(*w, false);
}

template <int Forme> void Commande_CURSOR() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Avec_Fenetre)) return;
    if (QWidget* w = Widget_Objet(n)) Fixe_Curseur<Forme>(*w, Type_De(n));
}

// The template's body is in this source file, so each shape used from elsewhere has to be
// instantiated here or the link fails.
template void Commande_CURSOR<-1>();
template void Commande_CURSOR<Qt::BlankCursor>();
template void Commande_CURSOR<Qt::ArrowCursor>();
template void Commande_CURSOR<Qt::CrossCursor>();
template void Commande_CURSOR<Qt::IBeamCursor>();
template void Commande_CURSOR<Qt::WaitCursor>();
template void Commande_CURSOR<Qt::ForbiddenCursor>();
template void Commande_CURSOR<Qt::WhatsThisCursor>();
template void Commande_CURSOR<Qt::PointingHandCursor>();

void Commande_COLOR() {
    int32_t n;
    QColor couleur;
    if (!Objet_Et_Couleur(n, couleur, Operation::Couleur)) return;
    if (QWidget* w = Widget_Objet(n)) {
        // A kind with its own colouring function gets the colour through it, along with the
        // current SYNEDIT part; the others have their background coloured.
        const Descripteur_Genre& genre = Descripteur_Objet(n);
        if (genre.colore)
            genre.colore(w, couleur, Objets.Partie_SYNEDIT);
        else
            Colore_Fond(*w, couleur);
    }
    // Pending events, repaints among them, are handled before the command returns, so event
    // handlers can run inside this call.
    QCoreApplication::processEvents();
}

// Style 0 gives a window without a frame, 1 a tool window and 2 a plain window.
template <int Style> void Commande_BORDER() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Fenetre)) return;
    QWidget* w = Widget_Objet(n);
    if (!w) return;
    // Read before the flags change, because setWindowFlags hides the widget; a form that was
    // already hidden stays hidden.
    const bool visible = w->isVisible();
    Qt::WindowFlags drapeaux = Qt::Window;
    if (Style == 0) drapeaux |= Qt::FramelessWindowHint;
    // Assigned rather than added, since Qt::Tool already contains the Qt::Window bit.
    if (Style == 1) drapeaux = Qt::Tool;
    w->setWindowFlags(drapeaux);
    if (visible) w->show();
}

template void Commande_BORDER<0>();
template void Commande_BORDER<1>();
template void Commande_BORDER<2>();

void Commande_BORDER_COLOR() {
    int32_t n;
    QColor couleur;
    if (!Objet_Et_Couleur(n, couleur, Operation::Contour)) return;
    // The cast is unchecked: it relies on Operation::Contour admitting only objects that are
    // Objet_SHAPE.
    auto* forme = static_cast<Objet_SHAPE*>(Widget_Objet(n));
    forme->crayon = couleur;
    forme->update();
}

void Commande_BORDER_WIDTH() {
    int32_t n, largeur;
    if (!Objet_Puis(n, Operation::Contour, [&] {
            // A width of 0 is accepted; only a negative one is refused.
            return Nombre_Verifie(
                Contexte.Parametre[2], largeur, [](double x) { return x >= 0; },
                Erreur::Valeur_Negative);
        }))
        return;
    auto* forme = static_cast<Objet_SHAPE*>(Widget_Objet(n));
    forme->largeur_crayon = largeur;
    // Schedules a repaint, which happens when events are next handled.
    forme->update();
}
