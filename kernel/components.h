// The components of the object kinds, as the interpreter sees them: the
// classes and descriptors of controls/ (the table of kinds is controls/kinds.cpp),
// the sets of kinds, and the component of object n.
#pragma once

#include <QWidget>
#include <cstdint>

#include "controls/button_picture.h"
#include "controls/canvas_widget.h"
#include "controls/dlist.h"
#include "controls/drawing_surface.h"
#include "controls/form.h"
#include "controls/grid.h"
#include "controls/image.h"
#include "controls/kind.h"
#include "controls/kind_operations.h"
#include "controls/kinds.h"
#include "controls/option_container.h"
#include "controls/panel.h"
#include "controls/persistent_canvas.h"
#include "controls/picture.h"
#include "controls/scene2d.h"
#include "controls/shape.h"
#include "controls/sound.h"
#include "controls/sprite.h"
#include "controls/tab.h"

// The kind of object n: 0 for FORM0.
int32_t Type_De(int32_t n);

// The widget of object n, null for a kind without one.
QWidget* Widget_Objet(int32_t n);
// The canvas of object n when it has one (FORM0, FORM, PICTURE, the glyph of a
// BUTTON_PICTURE).
Surface_Dessin* Surface_Objet(int32_t n);
// The descriptor of object n's kind (FORM0's for 0).
const Descripteur_Genre& Descripteur_Objet(int32_t n);

// The component of object n when n is an existing object of kind `Type` (a scene
// that a sprite or a 3D object names, say); null otherwise, 0 included.
QObject* Composant_Du_Genre(int32_t n, int32_t type);
template <typename Classe, int32_t Type> Classe* Composant_De(int32_t n) {
    return static_cast<Classe*>(Composant_Du_Genre(n, Type));
}
