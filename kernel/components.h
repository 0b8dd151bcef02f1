// The components of the object kinds, as the interpreter sees them: the
// classes and descriptors of controls/ (the table of kinds is controls/kinds.cpp),
// the sets of kinds, and the component of object n.
#pragma once

#include <QWidget>
#include <cstdint>
#include <initializer_list>

#include "controls/button_picture.h"
#include "controls/canvas_widget.h"
#include "controls/dlist.h"
#include "controls/drawing_surface.h"
#include "controls/form.h"
#include "controls/grid.h"
#include "controls/image.h"
#include "controls/kind.h"
#include "controls/kinds.h"
#include "controls/option_container.h"
#include "controls/panel.h"
#include "controls/persistent_canvas.h"
#include "controls/picture.h"
#include "controls/shape.h"
#include "controls/sound.h"
#include "controls/tab.h"

// A set of object kinds (1 to 47), one bit per kind.
using Genres = uint64_t;
constexpr Genres Genre(int32_t type) {
    return type > 0 && type < 64 ? Genres(1) << type : 0;
}
constexpr Genres Genres_De(std::initializer_list<int32_t> types) {
    Genres g = 0;
    for (int32_t t : types) g |= Genre(t);
    return g;
}
constexpr Genres Tous_Genres = ((Genres(1) << 48) - 1) & ~Genres(1);
constexpr Genres Sauf(std::initializer_list<int32_t> types) {
    return Tous_Genres & ~Genres_De(types);
}
constexpr bool Parmi(int32_t type, Genres genres) {
    return (genres & Genre(type)) != 0;
}

// The kinds that can be the command target (new controls go in them), and the
// kinds whose deletion takes the objects they contain.
constexpr Genres Cibles_Commande = Genres_De({FORM, CONTAINER, PANEL, TAB});
constexpr Genres Conteneurs = Cibles_Commande | Genres_De({CONTAINER_OPTION, CONTAINER_TAB});

// The kind of object n: 0 for FORM0.
int32_t Type_De(int32_t n);

// The widget of object n, null for a kind without one.
QWidget* Widget_Objet(int32_t n);
// The canvas of object n when it has one (FORM0, FORM, PICTURE, the glyph of a
// BUTTON_PICTURE).
Surface_Dessin* Surface_Objet(int32_t n);
// The descriptor of object n's kind (FORM0's for 0).
const Descripteur_Genre& Descripteur_Objet(int32_t n);
