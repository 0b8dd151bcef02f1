// The devices family's state: the MIDI output.
#pragma once

#include <cstdint>

struct Etat_Peripheriques {
    int32_t MIDI_Resultat = 0, MIDI_Temps = 0, Volume_MIDI = 0;
    void* Handle_MIDI = nullptr;
    bool MIDI_Actif = false;
};

inline Etat_Peripheriques Peripheriques;

// Before a run: MIDI is off; the device and its last values stay as they are.
inline void Reinitialise_Peripheriques() {
    Peripheriques.MIDI_Actif = false;
}
