// The devices family: MIDI, the serial and parallel ports, mail.
#pragma once

#include <string>

#include "executor/dispatch/keywords.h"

// The keyword rows (devices_keywords.cpp).
extern const Table_Mots_Cles Mots_Cles_Peripheriques;

// midi.cpp
void Commande_MIDI_ON();
void Commande_MIDI_OFF();
void Commande_MIDI_PLAY();
void Commande_MIDI_VOLUME();
void Commande_MIDI_INSTRUMENT();

// parallel_port.cpp
void Commande_PARALLEL_ON();
void Commande_PARALLEL_OUT();
void Commande_PARALLEL_OFF();

// serial_port.cpp: the settings share one handler, chosen by the template value.
enum class Reglage_Serie { Port, Parite, Vitesse, Bits_Donnees, Bits_Arret };
template <Reglage_Serie R> void Commande_Reglage_Serie();
void Commande_SERIAL_OPEN();
void Commande_SERIAL_CLOSE();
void Commande_SERIAL_WRITE();

// mail.cpp
void Commande_MAIL_SEND();

// sounds.cpp: FILE_LOAD and PLAY of a SOUND object (controls/sound.h). False when
// the file cannot be opened (FILE_LOAD's 99) or played (PLAY's 49).
class Objet_SOUND;
bool Charge_Son(Objet_SOUND& son, const std::string& nom);
bool Joue_Son(Objet_SOUND& son, bool attend);
