// The statement executor's one entry (the kernel's Executeur): runs the
// statement Ligne_Courante at the program counter Numero_Ligne.
#pragma once

void Execute_Ligne();
