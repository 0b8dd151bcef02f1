// The control family's state: the names of the procedures that the active SUB
// and FNC calls run, innermost last.
#pragma once

#include "kernel/context.h"

struct Etat_Controle {
    Liste_Textes Appels_SUB;
    Liste_Textes Appels_FNC;
};

inline Etat_Controle Controle;

// Before a run: no call is active.
inline void Reinitialise_Controle() {
    Controle = Etat_Controle{};
}
