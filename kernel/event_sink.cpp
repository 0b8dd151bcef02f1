#include "kernel/event_sink.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "controls/kinds.h"
#include "kernel/event_handlers.h"
#include "kernel/host_window.h"
#include "platform/virtual_keys.h"

TClasseEvents* Evenements = nullptr;

namespace {

const char* const Propriete_Tag = "Tag";
const char* const Propriete_Branches = "Branches";

uint32_t Branches(const QObject* composant) {
    return composant->property(Propriete_Branches).toUInt();
}

// The widgets that receive the mouse for a component: itself and the part its
// kind names (the viewport of a scrolled view, the field of a spin or combo
// box, the tabs of a tab set).
std::vector<QWidget*> Surfaces(QWidget* w, const Descripteur_Genre& g) {
    std::vector<QWidget*> surfaces{w};
    if (g.partie_souris)
        if (QWidget* partie = g.partie_souris(w)) surfaces.push_back(partie);
    return surfaces;
}

// The component a widget belongs to: the nearest one that carries a Tag.
QWidget* Composant_De(QObject* objet) {
    while (objet && !objet->property(Propriete_Tag).isValid()) objet = objet->parent();
    return qobject_cast<QWidget*>(objet);
}

// Set among the wired events of a component that reports its clicks through
// its own signal (buttons, combo boxes); the other kinds take a left release
// inside them for a click.
constexpr uint32_t Clic_Par_Signal = 1u << 31;

template <typename F> void Protege(F&& action) {
    Form1->Protege(std::forward<F>(action));
}

void Signale_Changement(QWidget* w) {
    Protege([w] {
        const int32_t n = Numero_Objet(w);
        if (n > 0) On_Change(n);
    });
}

void Signale_Clic(QWidget* w) {
    Protege([w] {
        const int32_t n = Numero_Objet(w);
        if (n > 0) On_Click(n);
    });
}

// A key event is the component's when it has the focus itself, or through one
// of its own parts; keys that a focused child let go up are not its own.
bool Touche_Du_Composant(const QWidget* composant) {
    return Composant_De(QApplication::focusWidget()) == composant;
}

} // namespace

void Pose_Numero(QObject* composant, int32_t n) {
    composant->setProperty(Propriete_Tag, n);
}

int32_t Numero_Objet(const QObject* composant) {
    const QVariant tag = composant ? composant->property(Propriete_Tag) : QVariant();
    return tag.isValid() ? tag.toInt() : -1;
}

void Branche(QWidget* w, int32_t type, uint32_t evenements) {
    const Descripteur_Genre& g = Descripteur(type);
    const uint32_t avant = Branches(w);
    const uint32_t nouveaux = evenements & ~avant;
    if (!nouveaux) return;
    w->setProperty(Propriete_Branches, avant | evenements | (g.clic ? Clic_Par_Signal : 0));
    if (!Evenements) Evenements = new TClasseEvents;
    if (!avant) {
        // The control under the mouse takes its events; its container does not
        // see them again.
        w->setAttribute(Qt::WA_NoMousePropagation);
        for (QWidget* surface : Surfaces(w, g)) surface->installEventFilter(Evenements);
    }
    if (nouveaux & Sur_Deplacement)
        for (QWidget* surface : Surfaces(w, g)) surface->setMouseTracking(true);
    if ((nouveaux & Sur_Clic) && g.clic) g.clic(w, [w] { Signale_Clic(w); });
    if ((nouveaux & Sur_Changement) && g.changement)
        g.changement(w, [w] { Signale_Changement(w); });
}

std::pair<uint16_t, int32_t> Touche_Virtuelle(const QKeyEvent& e, bool bouton_gauche) {
    const auto m = e.modifiers();
    return {Code_Touche_Virtuelle(e.key(), m & Qt::KeypadModifier),
            Combinaison_Touches(m & Qt::ShiftModifier, m & Qt::AltModifier, m & Qt::ControlModifier,
                                bouton_gauche)};
}

bool TClasseEvents::eventFilter(QObject* cible, QEvent* evenement) {
    QWidget* composant = Composant_De(cible);
    if (!composant) return false;
    const int32_t n = Numero_Objet(composant);
    if (n < 0) return false;
    const uint32_t branches = Branches(composant);
    auto position = [&](const QMouseEvent* e) {
        QPoint p = e->position().toPoint();
        if (cible != composant) p = static_cast<QWidget*>(cible)->mapTo(composant, p);
        return p;
    };
    switch (evenement->type()) {
    case QEvent::MouseMove:
        if (branches & Sur_Deplacement) {
            const QPoint p = position(static_cast<QMouseEvent*>(evenement));
            Protege([&] { On_Mouse_Move(n, p.x(), p.y()); });
        }
        break;
    case QEvent::MouseButtonPress:
        if (branches & Sur_Appui) {
            auto* e = static_cast<QMouseEvent*>(evenement);
            const QPoint p = position(e);
            Protege([&] { On_Mouse_Down(n, e->button() == Qt::RightButton, p.x(), p.y()); });
        }
        break;
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(evenement);
        const QPoint p = position(e);
        if (branches & Sur_Relache)
            Protege([&] { On_Mouse_Up(n, e->button() == Qt::RightButton, p.x(), p.y()); });
        if ((branches & Sur_Clic) && !(branches & Clic_Par_Signal) &&
            e->button() == Qt::LeftButton && composant->rect().contains(p) &&
            Numero_Objet(composant) == n)
            Protege([&] { On_Click(n); });
        break;
    }
    case QEvent::MouseButtonDblClick:
        if (branches & Sur_Double_Clic) Protege([&] { On_Double_Click(n); });
        break;
    case QEvent::KeyPress:
        if ((branches & Sur_Touche_Bas) && Touche_Du_Composant(composant)) {
            const auto [code, special] = Touche_Virtuelle(
                *static_cast<QKeyEvent*>(evenement), QApplication::mouseButtons() & Qt::LeftButton);
            Protege([&] { On_Key_Down(n, code, special); });
        }
        break;
    case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(evenement);
        if ((branches & Sur_Touche_Haut) && !e->isAutoRepeat() && Touche_Du_Composant(composant)) {
            const auto [code, special] = Touche_Virtuelle(*e, false);
            Protege([&] { On_Key_Up(n, code, special); });
        }
        break;
    }
    case QEvent::Close:
        if ((branches & Sur_Fermeture) && cible == composant) Protege([&] { On_Close(n); });
        break;
    case QEvent::WindowActivate:
        if ((branches & Sur_Activation) && cible == composant) Protege([&] { On_Activate(n); });
        break;
    case QEvent::Show:
        if ((branches & Sur_Affichage) && cible == composant && !evenement->spontaneous())
            Protege([&] { On_Show(n); });
        break;
    case QEvent::Resize:
        if ((branches & Sur_Redimension) && cible == composant) Protege([&] { On_Resize(n); });
        break;
    default: break;
    }
    return false;
}
