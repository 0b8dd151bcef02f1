// MIDI: notes, their velocity and the instrument, on channel 1 of the output that
// MIDI_ON opens (platform/midi_out.h). The output counts as on only once it is
// open, so that no command uses an output that failed to open.
#include <chrono>

#include "executor/devices/devices_commands.h"
#include "executor/devices/devices_state.h"
#include "executor/objects/object_checks.h"

namespace {

constexpr uint32_t Note_On = 0x90, Note_Off = 0x80, Changement_Programme = 0xC0;
constexpr uint32_t Notes_Eteintes = 0x7BB0; // control change 123: all notes off

// The milliseconds of each note type.
constexpr int32_t Durees_Notes[] = {4000, 6000, 2000, 3000, 1000, 1500,
                                    500,  750,  250,  375,  125,  188};

uint32_t Message(uint32_t statut, int32_t d1, int32_t d2) {
    return statut | uint32_t(d1 & 0x7F) << 8 | uint32_t(d2 & 0x7F) << 16;
}

int32_t Ticks() {
    return int32_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                       .count());
}

bool Sortie_Active() {
    if (Peripheriques.MIDI_Actif) return true;
    Erreur_Execution(Erreur::MIDI_Non_ON);
    return false;
}

// MIDI_VOLUME and MIDI_INSTRUMENT: the output on (131), a value (29) of 1 to 127
// before rounding (130).
bool Valeur_1_127(int32_t& v) {
    return Sortie_Active() && Nombre_Verifie(
                                  Contexte.Parametre[1], v,
                                  [](double x) { return x >= 1 && x <= 127; }, Erreur::Hors_1_127);
}

} // namespace

void Commande_MIDI_ON() {
    Etat_Peripheriques& p = Peripheriques;
    if (p.MIDI_Actif) {
        Erreur_Execution(Erreur::MIDI_Deja_ON);
        return;
    }
    p.Handle_MIDI = MidiOut::Ouvre();
    p.MIDI_Resultat = p.Handle_MIDI ? 0 : 1;
    if (!p.Handle_MIDI) {
        Erreur_Execution(Erreur::MIDI_Impossible);
        return;
    }
    p.MIDI_Actif = true;
    p.Volume_MIDI = 100;
}

void Commande_MIDI_OFF() {
    if (!Sortie_Active()) return;
    Etat_Peripheriques& p = Peripheriques;
    p.MIDI_Actif = false;
    p.Handle_MIDI->Envoie(Notes_Eteintes);
    p.Handle_MIDI.reset();
}

// The note sounds for its type's duration, while window messages are served.
void Commande_MIDI_PLAY() {
    int32_t note, type;
    if (!Sortie_Active() ||
        !Nombre_Verifie(
            Contexte.Parametre[1], note, [](double x) { return x >= 21 && x <= 108; },
            Erreur::Note_MIDI) ||
        !Nombre_Verifie(
            Contexte.Parametre[2], type, [](double x) { return x >= 0 && x <= 11; },
            Erreur::Type_Note_MIDI))
        return;
    Etat_Peripheriques& p = Peripheriques;
    p.Handle_MIDI->Envoie(Message(Note_On, note, p.Volume_MIDI));
    p.MIDI_Temps = Ticks();
    Sert_Messages_Pendant(Durees_Notes[type]);
    // An event handler run meanwhile may have turned the output off.
    if (p.Handle_MIDI) p.Handle_MIDI->Envoie(Message(Note_Off, note, p.Volume_MIDI));
}

void Commande_MIDI_VOLUME() {
    int32_t v;
    if (Valeur_1_127(v)) Peripheriques.Volume_MIDI = v;
}

void Commande_MIDI_INSTRUMENT() {
    int32_t i;
    if (Valeur_1_127(i)) Peripheriques.Handle_MIDI->Envoie(Message(Changement_Programme, i, 0));
}
