// The control family's state: the table entries of the procedures that the
// active SUB and FNC calls run, innermost last.
#pragma once

#include <cstdint>
#include <vector>

struct Etat_Controle {
    std::vector<int32_t> Appels_SUB;
    std::vector<int32_t> Appels_FNC;
};

inline Etat_Controle Controle;

// Before a run: no call is active.
inline void Reinitialise_Controle() {
    Controle = Etat_Controle{};
}
