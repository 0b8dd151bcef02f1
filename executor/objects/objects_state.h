// The objects family's state: the part of a SYNEDIT and of a BUTTON_PICTURE that
// later commands act on.
#pragma once

#include <cstdint>

struct Etat_Objets {
    // The part of a SYNEDIT that SHOW, HIDE, COLOR and the FONT_ commands act on:
    // 1 keywords, 2 strings, 3 comments, 5 the gutter, 6 the object itself.
    int32_t Partie_SYNEDIT = 6;
    // What WIDTH and HEIGHT of a BUTTON_PICTURE size: 1 the button, 2 its picture.
    int32_t Cible_BUTTON_PICTURE = 1;
};

inline Etat_Objets Objets;

// Before a run: the SYNEDIT itself and the button.
inline void Reinitialise_Objets() {
    Objets = Etat_Objets{};
}
