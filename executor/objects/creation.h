// The steps every creation command shares (objects/creation.cpp); the menus
// (objects/menus.cpp) run them too.
#pragma once

#include <cstdint>

class QObject;
class QWidget;

// The object number of the statement: evaluated (46), rounded, from 1 to 9999
// (47); the registry and the kind's table made large enough; not in use (62).
// False after the error.
bool Numero_Nouvel_Objet(int32_t type, int32_t& n);

// The widget that new controls go in: the command target's, FORM0's when the
// target is FORM0 or no longer an existing FORM, CONTAINER, PANEL or TAB.
QWidget* Conteneur(int32_t cible);

// The component in the kind's slot n and in entry n, with its father; the Tag
// when `numerote`. The kind's count is raised.
void Lie_Composant(int32_t n, int32_t type, QObject* composant, int32_t pere, bool numerote = true);
