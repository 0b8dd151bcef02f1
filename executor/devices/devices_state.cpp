/*
 * Drops the MIDI output and parallel port, leaving Volume_MIDI as it was.
 */
#include "executor/devices/devices_state.h"

#include "kernel/parallel_port.h"

void Reinitialise_Peripheriques() {
    Peripheriques.MIDI_Actif = false;
    Peripheriques.Handle_MIDI.reset();
    Libere_Port_Parallele();
}
