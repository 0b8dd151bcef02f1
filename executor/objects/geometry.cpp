// Position and size: TOP, LEFT, WIDTH and HEIGHT set one edge or one dimension,
// FULL_SPACE makes an object fill its parent, MINIMIZE, MAXIMIZE and NORMAL set
// a form's window state, BUTTON_PICTURE_TARGET_IS_x chooses what WIDTH and
// HEIGHT size on a BUTTON_PICTURE.
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include "controls/switch.h"
#include "executor/dispatch/conventions.h"
#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "executor/objects/objects_state.h"
#include "kernel/components.h"
#include "kernel/errors.h"
#include "kernel/objects.h"

namespace {

const char* const Propriete_Remplit = "Remplit";

// Keeps the objects that FULL_SPACE made fill their parent at its size.
class Remplissage : public QObject {
  public:
    static Remplissage& Instance() {
        static Remplissage* instance = new Remplissage;
        return *instance;
    }
    static void Remplit(QWidget& w) {
        QWidget* pere = w.parentWidget();
        if (!pere) {
            // A window fills the screen.
            if (QScreen* ecran = w.screen()) w.setGeometry(ecran->availableGeometry());
            return;
        }
        w.setProperty(Propriete_Remplit, true);
        pere->installEventFilter(&Instance());
        w.setGeometry(pere->contentsRect());
    }

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Resize)
            for (QObject* enfant : objet->children())
                if (auto* w = qobject_cast<QWidget*>(enfant);
                    w && w->property(Propriete_Remplit).toBool())
                    w->setGeometry(static_cast<QWidget*>(objet)->contentsRect());
        return false;
    }
};

// The object no longer fills its parent.
void Fin_Remplissage(QWidget& w) {
    w.setProperty(Propriete_Remplit, QVariant());
}

// A window's size is its outer size, frame included.
void Pose(QWidget& w, Mesure m, int v) {
    const QSize cadre = w.isWindow() ? w.frameGeometry().size() - w.size() : QSize(0, 0);
    switch (m) {
    case Mesure::Haut: w.move(w.x(), v); break;
    case Mesure::Gauche: w.move(v, w.y()); break;
    case Mesure::Largeur: w.resize(std::max(0, v - cadre.width()), w.height()); break;
    case Mesure::Hauteur: w.resize(w.width(), std::max(0, v - cadre.height())); break;
    }
}

// The PICTURE's picture takes the control's size.
void Ajuste_Image(QWidget& w) {
    if (auto* image = dynamic_cast<Widget_Canevas*>(&w)) image->Retaille_Canevas(w.size());
}

} // namespace

template <Mesure mesure> void Commande_Mesure() {
    int32_t n, v;
    if (!Objet_Puis(n, Operation::Place, [&] { return Nombre(Contexte.Parametre[2], v); })) return;
    QWidget* w = Widget_Objet(n);
    const int32_t type = Type_De(n);
    if (!w || type == LIST_VIEW) return;
    const bool dimension = mesure == Mesure::Largeur || mesure == Mesure::Hauteur;
    if (type == SWITCH1 && dimension) {
        // The lever's size, the inverse of the size the switch draws itself at.
        auto* interrupteur = static_cast<Objet_SWITCH1*>(w);
        if (mesure == Mesure::Largeur)
            interrupteur->Fixe_Largeur(int((int64_t(v) - 19) / 2));
        else
            interrupteur->Fixe_Longueur(int((int64_t(v) - 42) / 4));
        return;
    }
    if (type == BUTTON_PICTURE && dimension) {
        auto* bouton = static_cast<QPushButton*>(w);
        if (Objets.Cible_BUTTON_PICTURE == 2) {
            QSize glyphe = bouton->iconSize();
            (mesure == Mesure::Largeur ? glyphe.rwidth() : glyphe.rheight()) = v;
            Fin_Remplissage(*w);
            bouton->setIconSize(glyphe);
            return;
        }
        if (Objets.Cible_BUTTON_PICTURE != 1) return;
    }
    Fin_Remplissage(*w);
    Pose(*w, mesure, v);
    if (type == PICTURE && dimension) Ajuste_Image(*w);
}

template void Commande_Mesure<Mesure::Haut>();
template void Commande_Mesure<Mesure::Gauche>();
template void Commande_Mesure<Mesure::Largeur>();
template void Commande_Mesure<Mesure::Hauteur>();

void Commande_FULL_SPACE() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Avec_Fenetre)) return;
    const int32_t type = Type_De(n);
    QWidget* w = Widget_Objet(n);
    if (!w || type == TAB || type == SWITCH1 || type == LIST_VIEW) return;
    Remplissage::Remplit(*w);
    if (type == PICTURE) Ajuste_Image(*w);
}

template <Qt::WindowState Etat> void Commande_Etat_Fenetre() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Fenetre)) return;
    if (QWidget* w = Widget_Objet(n)) w->setWindowState(Etat);
}

template void Commande_Etat_Fenetre<Qt::WindowMinimized>();
template void Commande_Etat_Fenetre<Qt::WindowMaximized>();
template void Commande_Etat_Fenetre<Qt::WindowNoState>();
