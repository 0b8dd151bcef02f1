#pragma once

#include <cstdint>

// Counts the resets: what depends on a run's declarations is kept per reset.
extern uint64_t Numero_Reinitialisation;

// The reset before every run: what the previous program made is deleted, every
// table emptied and every limit back at its first value, the system variables
// registered, FORM0 given its starting look and its events; then the executor
// resets the state of its command families (Executeur::reinitialise).
void Init_Analyseur_De_Ligne();
