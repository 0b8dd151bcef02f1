/*
 * Passes the canvas base no parent and the Qt::Window flag, which asks for a top-level window.
 */
#include "controls/form.h"

Objet_FORM::Objet_FORM() : Widget_Canevas(nullptr, Qt::Window, std::nullopt) {}
