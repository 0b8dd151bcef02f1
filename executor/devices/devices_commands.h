// The devices family: MIDI, the serial and parallel ports, mail. Its keywords
// are recognised; no command is built yet.
#pragma once

#include "executor/dispatch/keywords.h"

// The keyword rows (devices_keywords.cpp).
extern const Table_Mots_Cles Mots_Cles_Peripheriques;
