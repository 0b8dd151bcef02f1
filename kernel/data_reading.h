// The DATA cursor: READ takes the items of the DATA statements one by one, in
// the order the statements stand in the program.
#pragma once

#include <string>

// Places the cursor on the first DATA statement from the label's statement (or
// from the first statement when the name is empty or not declared).
void Restore_DATA(const std::string& label);

// Takes the next item into Parametre[1]; at the end of the DATA statements
// reports error 60 "Out of data" and answers false.
bool Lit_DATA_Suivant();

// Cuts the next item of a DATA list: the text up to the first comma outside
// double quotes (the quotes stay), or the whole list.
std::string Extrait_Gauche_READ(const std::string& liste);
