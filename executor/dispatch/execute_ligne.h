// The statement executor's entries, as the kernel is given them at start-up
// (kernel/executor_entry.h).
#pragma once

#include "kernel/executor_entry.h"

// Runs the statement Ligne_Courante at the program counter Numero_Ligne.
void Execute_Ligne();
// Runs statement `numero` of the program on its analysis alone, when it can.
bool Execute_Rapide(int32_t numero);

// Execute_Ligne, the families' resets (families.cpp) and Execute_Rapide.
extern const Executeur Executeur_Instructions;
