// How objects look and answer the mouse: hints (HINT, HINT_HIDE), the cursor
// shown over them (CURSOR_*), colours (COLOR), the border of a form
// (BORDER_HIDE, BORDER_SMALL, BORDER_NORMAL) and a SHAPE's outline
// (BORDER_COLOR, BORDER_WIDTH).
#include <QAbstractScrollArea>
#include <QChart>
#include <QCoreApplication>
#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

#include "controls/digit.h"
#include "controls/led.h"
#include "controls/chart.h"
#include "controls/synedit.h"
#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "executor/objects/objects_state.h"
#include "kernel/objects.h"
#include "platform/codepage.h"

namespace {

const char* const Propriete_Bulle = "Bulle";

// Object N (46, 47, 51), then its colour R, G, B in Parametre[2..4], then its kind (50).
bool Objet_Et_Couleur(int32_t& n, QColor& couleur, Operation operation) {
    return Argument_Objet(Contexte.Parametre[1], n) && Couleur_Argument(couleur, 2) &&
           Genre_Accepte(n, operation);
}

void Fixe_Bulle(QWidget& w, bool montre) {
    w.setToolTip(montre ? w.property(Propriete_Bulle).toString() : QString());
}

void Fixe_Fond(QWidget& w, const QColor& couleur) {
    QPalette palette = w.palette();
    palette.setColor(QPalette::Window, couleur);
    palette.setColor(QPalette::Base, couleur);
    palette.setColor(QPalette::Button, couleur);
    w.setPalette(palette);
    w.setAutoFillBackground(true);
}

// The glyph painted with the colour, all but its bottom row.
void Peint_Glyphe(Objet_BUTTON_PICTURE& bouton, const QColor& couleur) {
    QImage& glyphe = bouton.Canevas();
    QPainter(&glyphe).fillRect(0, 0, glyphe.width(), std::max(0, glyphe.height() - 1), couleur);
    bouton.Montre();
}

template <int Forme> void Fixe_Curseur(QWidget& w, int32_t type) {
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
    QWidget* w = Widget_Objet(n);
    const int32_t type = Type_De(n);
    if (w) {
        if (n == 0 || type == FORM) {
            // A window's colour: what was drawn on it goes with the old one.
            Fixe_Fond(*w, couleur);
            if (Surface_Dessin* canevas = Surface_Objet(n)) canevas->Canevas().fill(couleur);
            w->update();
        } else if (type == SHAPE) {
            static_cast<Objet_SHAPE*>(w)->pinceau = couleur;
            w->update();
        } else if (type == PICTURE) {
            static_cast<Objet_PICTURE*>(w)->Canevas().fill(couleur);
            w->update();
        } else if (type == BUTTON_PICTURE) {
            Peint_Glyphe(*static_cast<Objet_BUTTON_PICTURE*>(w), couleur);
        } else if (type == LED1) {
            // The lit colour, and the LED lit.
            auto* led = static_cast<Objet_LED1*>(w);
            led->Fixe_Couleur_Vraie(couleur);
            led->Montre_Allumee();
        } else if (type == DIGIT1) {
            static_cast<Objet_DIGIT1*>(w)->Fixe_Couleur_Allumee(couleur); // the lit segments
        } else if (type == SCENE2D) {
            static_cast<Objet_SCENE2D*>(w)->Pose_Couleur(couleur);
        } else if (type == SYNEDIT) {
            // The gutter or the editor, as SYNEDIT_TARGET_IS_ chose.
            static_cast<Objet_SYNEDIT*>(w)->Fixe_Fond(Objets.Partie_SYNEDIT, couleur);
        } else if (type == CHART) {
            static_cast<Objet_CHART*>(w)->chart()->setBackgroundBrush(couleur);
        } else {
            Fixe_Fond(*w, couleur);
        }
    }
    QCoreApplication::processEvents();
}

template <int Style> void Commande_BORDER() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Fenetre)) return;
    QWidget* w = Widget_Objet(n);
    if (!w) return;
    const bool visible = w->isVisible();
    Qt::WindowFlags drapeaux = Qt::Window;
    if (Style == 0) drapeaux |= Qt::FramelessWindowHint;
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
    auto* forme = static_cast<Objet_SHAPE*>(Widget_Objet(n));
    forme->crayon = couleur;
    forme->update();
}

void Commande_BORDER_WIDTH() {
    int32_t n, largeur;
    if (!Objet_Puis(n, Operation::Contour, [&] {
            return Nombre_Verifie(
                Contexte.Parametre[2], largeur, [](double x) { return x >= 0; },
                Erreur::Valeur_Negative);
        }))
        return;
    auto* forme = static_cast<Objet_SHAPE*>(Widget_Objet(n));
    forme->largeur_crayon = largeur;
    forme->update();
}
