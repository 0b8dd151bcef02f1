// The devices family's state: the MIDI output (the parallel port's is the
// kernel's, kernel/parallel_port.h, since PARALLEL_INP reads it).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/midi_out.h"

struct Etat_Peripheriques {
    int32_t MIDI_Resultat = 0, MIDI_Temps = 0, Volume_MIDI = 0;
    std::unique_ptr<MidiOut> Handle_MIDI;
    bool MIDI_Actif = false;
};

inline Etat_Peripheriques Peripheriques;

// Before a run: MIDI is off and the output a run left open is closed; the
// parallel-port library is freed.
void Reinitialise_Peripheriques();
