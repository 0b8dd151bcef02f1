// The event sink: how the events of a component reach the handlers of
// kernel/event_handlers.h. A component carries its object number (its Tag) and the set
// of its events that are wired; one event filter serves every component, and
// the widgets' own signals serve clicks of buttons and changes.
#pragma once

#include <QObject>
#include <cstdint>
#include <utility>

class QKeyEvent;
class QWidget;

// The events of a component that can be wired.
enum Branchement : uint32_t {
    Sur_Clic = 1u << 0,
    Sur_Double_Clic = 1u << 1,
    Sur_Deplacement = 1u << 2,
    Sur_Relache = 1u << 3,
    Sur_Appui = 1u << 4,
    Sur_Touche_Haut = 1u << 5,
    Sur_Touche_Bas = 1u << 6,
    Sur_Changement = 1u << 7,
    Sur_Fermeture = 1u << 8,
    Sur_Activation = 1u << 9,
    Sur_Affichage = 1u << 10,
    Sur_Redimension = 1u << 11,
};
constexpr uint32_t Sur_Souris = Sur_Deplacement | Sur_Relache | Sur_Appui;

class TClasseEvents : public QObject {
  protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override;
};
extern TClasseEvents* Evenements;

// The Tag: a component's object number; -1 for a component to be ignored
// (one that was deleted and waits to be destroyed).
void Pose_Numero(QObject* composant, int32_t n);
int32_t Numero_Objet(const QObject* composant);

// Wires `evenements` of the component (added to those wired already).
void Branche(QWidget* composant, uint32_t evenements);

// A key's virtual-key code and its modifier combination.
std::pair<uint16_t, int32_t> Touche_Virtuelle(const QKeyEvent& e, bool bouton_gauche);
