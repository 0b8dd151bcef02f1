// The event sink: how the events of a component reach the handlers of
// kernel/event_handlers.h. A component carries its object number (its Tag) and the set
// of its events that are wired; one event filter serves every component, and
// the widgets' own signals serve clicks of buttons and changes.
#pragma once

#include <QObject>
#include <cstdint>
#include <utility>

#include "controls/events.h"

class QKeyEvent;
class QWidget;

class TClasseEvents : public QObject {
  protected:
    bool eventFilter(QObject* cible, QEvent* evenement) override;
};
extern TClasseEvents* Evenements;

// The Tag: a component's object number; -1 for a component to be ignored
// (one that was deleted and waits to be destroyed).
void Pose_Numero(QObject* composant, int32_t n);
int32_t Numero_Objet(const QObject* composant);

// Wires `evenements` of the component of kind `type` (added to those wired
// already).
void Branche(QWidget* composant, int32_t type, uint32_t evenements);

// A key's virtual-key code and its modifier combination.
std::pair<uint16_t, int32_t> Touche_Virtuelle(const QKeyEvent& e, bool bouton_gauche);
