// Visibility, enabling, focus and stacking: SHOW, HIDE, SHOW_ALL, HIDE_ALL,
// ACTIVE, INACTIVE, SET_FOCUS, TO_FOREGROUND, TO_BACKGROUND and SHOW_MODAL.
#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include "controls/synedit.h"
#include "executor/dispatch/conventions.h"
#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "executor/objects/objects_state.h"
#include "kernel/components.h"
#include "kernel/errors.h"
#include "kernel/event_sink.h"
#include "kernel/objects.h"

namespace {

// The component of object n of an accepted kind, with its kind's state.
QObject* Composant(int32_t n) {
    return n == 0 ? Form1 : Table_Objets[size_t(n)].Composant;
}

// Shows or hides object n of an accepted kind.
void Rend_Visible(int32_t n, bool visible) {
    QObject* composant = Composant(n);
    const Etat_Genre* etat = Descripteur_Objet(n).etat;
    if (composant && etat && etat->montre) etat->montre(composant, visible);
}

// A SYNEDIT shows or hides the part SYNEDIT_TARGET_IS_ chose: its line
// numbers (5) or itself (6); its other parts have no visibility.
void Change_Visibilite(bool visible) {
    int32_t n;
    if (!Objet_Seul(n, Operation::Visibilite)) return;
    if (Type_De(n) == SYNEDIT && Objets.Partie_SYNEDIT != Objet_SYNEDIT::Editeur) {
        if (Objets.Partie_SYNEDIT == Objet_SYNEDIT::Marge)
            static_cast<Objet_SYNEDIT*>(Composant(n))->Montre_Numeros(visible);
        return;
    }
    Rend_Visible(n, visible);
}

void Change_Visibilite_Tous(bool visible) {
    const int32_t max = Contexte.Max_Objets;
    for (int32_t n = 1; n <= max && size_t(n) < Table_Objets.size(); ++n)
        if (!Objet_Inexistant(n) && Accepte(Operation::Visibilite, Type_De(n)))
            Rend_Visible(n, visible);
}

void Change_Activation(bool actif) {
    int32_t n;
    if (!Objet_Seul(n, Operation::Visibilite)) return;
    QObject* composant = Composant(n);
    const Etat_Genre* etat = Descripteur_Objet(n).etat;
    if (composant && etat && etat->active) etat->active(composant, actif);
}

// FORM0 or a FORM object; null after error 50.
QWidget* Fenetre_Acceptee() {
    int32_t n;
    return Objet_Seul(n, Operation::Fenetre) ? Widget_Objet(n) : nullptr;
}

} // namespace

void Commande_SHOW() {
    Change_Visibilite(true);
}
void Commande_HIDE() {
    Change_Visibilite(false);
}
void Commande_SHOW_ALL() {
    Change_Visibilite_Tous(true);
}
void Commande_HIDE_ALL() {
    Change_Visibilite_Tous(false);
}
void Commande_ACTIVE() {
    Change_Activation(true);
}
void Commande_INACTIVE() {
    Change_Activation(false);
}

void Commande_SET_FOCUS() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Focus)) return;
    if (n == 0) {
        if (QWidget* focus = Form1->focusWidget()) focus->clearFocus();
        Form1->setFocus();
        return;
    }
    if (Type_De(n) == CONTAINER_TAB) return;
    QWidget* w = Widget_Objet(n);
    if (!w) return;
    if (w->isWindow()) w->activateWindow();
    w->setFocus();
}

void Commande_TO_FOREGROUND() {
    if (QWidget* w = Fenetre_Acceptee()) {
        w->raise();
        w->activateWindow();
    }
}

void Commande_TO_BACKGROUND() {
    if (QWidget* w = Fenetre_Acceptee()) w->lower();
}

namespace {

// Ends a modal loop when its form is hidden (closed, hidden or deleted).
class Fin_Modale : public QObject {
  public:
    explicit Fin_Modale(QEventLoop& boucle) : boucle_(boucle) {}

  protected:
    bool eventFilter(QObject*, QEvent* evenement) override {
        if (evenement->type() == QEvent::Hide) boucle_.quit();
        return false;
    }

  private:
    QEventLoop& boucle_;
};

} // namespace

// The form is shown over the program's other windows, which no longer answer,
// and the statement ends when it is closed, hidden or deleted, or when the
// application ends. A form already on the screen, FORM0 among them, is not
// shown modally.
void Commande_SHOW_MODAL() {
    QWidget* w = Fenetre_Acceptee();
    if (!w || w->isVisible()) return;
    QEventLoop boucle;
    Fin_Modale fin(boucle);
    w->installEventFilter(&fin);
    QObject::connect(w, &QObject::destroyed, &boucle, &QEventLoop::quit);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    QPointer<QWidget> fenetre = w;
    boucle.exec();
    if (fenetre) {
        fenetre->removeEventFilter(&fin);
        fenetre->setWindowModality(Qt::NonModal);
    }
}
