// The statement executor's entries, as the kernel is given them at start-up
// (kernel/executor_entry.h).
#pragma once

#include "kernel/executor_entry.h"

// Runs the statement Ligne_Courante at the program counter Numero_Ligne.
void Execute_Ligne();
// Runs the program's next statements on their analysis alone while it can
// (Executeur::rapide).
bool Execute_Rapides();

// Execute_Ligne, the families' resets (families.cpp) and Execute_Rapides.
extern const Executeur Executeur_Instructions;
