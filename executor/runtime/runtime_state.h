// The runtime family's state: the settings of INPUT and the byte order of POKE.
#pragma once

struct Etat_Runtime {
    // INPUT_MARK, INPUT_REDO and INPUT_VISIBLE; INPUT_Termine: no INPUT waits for
    // its answer.
    bool INPUT_Marque = false, INPUT_Refaire = false, INPUT_Visible = true;
    bool INPUT_Termine = true;
    bool Ordre_POKE_Normal = true; // POKE16 and POKE32 write the most significant byte first
};

inline Etat_Runtime Runtime;

// Before a run: every setting at its first value.
inline void Reinitialise_Runtime() {
    Runtime = Etat_Runtime{};
}
