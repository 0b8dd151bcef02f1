// The devices family's keyword rows: MIDI, the serial and parallel ports, mail.
#include "executor/devices/devices_commands.h"

namespace {

using R = Reglage_Serie;

// A row's form and its handler must agree: MAIL_SEND is Forme::Trois and its handler reads
// Parametre[1] to Parametre[3]. The five serial settings share one template, so the argument
// written in the row is all that tells SERIAL_PARITY from SERIAL_PORT.
const Mot_Cle Mots[] = {
    // MIDI
    {"MIDI_OFF", Forme::Seul, Commande_MIDI_OFF},
    {"MIDI_ON", Forme::Seul, Commande_MIDI_ON},
    {"MIDI_INSTRUMENT", Forme::Reste, Commande_MIDI_INSTRUMENT},
    {"MIDI_VOLUME", Forme::Reste, Commande_MIDI_VOLUME},
    {"MIDI_PLAY", Forme::Deux, Commande_MIDI_PLAY},
    // Serial and parallel ports
    {"PARALLEL_OFF", Forme::Seul, Commande_PARALLEL_OFF},
    {"PARALLEL_ON", Forme::Seul, Commande_PARALLEL_ON},
    {"SERIAL_CLOSE", Forme::Reste, Commande_SERIAL_CLOSE},
    {"SERIAL_OPEN", Forme::Reste, Commande_SERIAL_OPEN},
    {"PARALLEL_OUT", Forme::Deux, Commande_PARALLEL_OUT},
    {"SERIAL_BAUDRATE", Forme::Deux, Commande_Reglage_Serie<R::Vitesse>},
    {"SERIAL_DATABITS", Forme::Deux, Commande_Reglage_Serie<R::Bits_Donnees>},
    {"SERIAL_PARITY", Forme::Deux, Commande_Reglage_Serie<R::Parite>},
    {"SERIAL_PORT", Forme::Deux, Commande_Reglage_Serie<R::Port>},
    {"SERIAL_STOPBITS", Forme::Deux, Commande_Reglage_Serie<R::Bits_Arret>},
    {"SERIAL_WRITE", Forme::Deux, Commande_SERIAL_WRITE},
    // Mail
    {"MAIL_SEND", Forme::Trois, Commande_MAIL_SEND},
};

} // namespace

// A const at namespace scope is internal by default; the extern declaration in the included header
// is what lets other sources link to this table.
const Table_Mots_Cles Mots_Cles_Peripheriques{Mots};
