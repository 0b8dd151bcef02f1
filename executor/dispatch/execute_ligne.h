// The statement executor's entries, as the kernel is given them at start-up
// (kernel/executor_entry.h).
#pragma once

#include "kernel/executor_entry.h"

// Runs the statement Ligne_Courante at the program counter Numero_Ligne.
void Execute_Ligne();

// Execute_Ligne and the families' resets (families.cpp).
extern const Executeur Executeur_Instructions;
