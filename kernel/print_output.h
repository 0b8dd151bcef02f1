// PRINT output: a text written to the PRINT target at its cursor.
#pragma once

#include <string>

// Writes the text to the print target; the cursor stays on the line when
// `reste_sur_ligne`, else it goes to the start of the next line.
void Imprime(const std::string& texte, bool reste_sur_ligne);

// Frees the head-up texts and fonts of 3D PRINT that still exist, and puts the
// cursor back at the top left.
void ClearPrint();
