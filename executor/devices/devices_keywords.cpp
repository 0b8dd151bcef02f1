// The devices family's keyword rows: MIDI, the serial and parallel ports and
// mail, recognised, no action yet.
#include "executor/devices/devices_commands.h"

namespace {

const Mot_Cle Mots[] = {
    // MIDI
    {"MIDI_OFF", Forme::Seul, nullptr},
    {"MIDI_ON", Forme::Seul, nullptr},
    {"MIDI_INSTRUMENT", Forme::Reste, nullptr},
    {"MIDI_VOLUME", Forme::Reste, nullptr},
    {"MIDI_PLAY", Forme::Deux, nullptr},
    // Serial and parallel ports
    {"PARALLEL_OFF", Forme::Seul, nullptr},
    {"PARALLEL_ON", Forme::Seul, nullptr},
    {"SERIAL_CLOSE", Forme::Reste, nullptr},
    {"SERIAL_OPEN", Forme::Reste, nullptr},
    {"PARALLEL_OUT", Forme::Deux, nullptr},
    {"SERIAL_BAUDRATE", Forme::Deux, nullptr},
    {"SERIAL_DATABITS", Forme::Deux, nullptr},
    {"SERIAL_PARITY", Forme::Deux, nullptr},
    {"SERIAL_PORT", Forme::Deux, nullptr},
    {"SERIAL_STOPBITS", Forme::Deux, nullptr},
    {"SERIAL_WRITE", Forme::Deux, nullptr},
    // Mail
    {"MAIL_SEND", Forme::Trois, nullptr},
};

} // namespace

const Table_Mots_Cles Mots_Cles_Peripheriques{Mots};
