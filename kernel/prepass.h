// The pre-pass: comments out of the source lines, then the lines cut into
// statements at the colons outside quotes, one-line IFs rewritten as blocks.
#pragma once

#include <string>

void Supprime_REM();
void Supprime_Apostrophe();

// Fills Programme_Prepare and Numeros_Lignes_Source; an unclosed string before a
// colon stops the preparation (Programme_Arrete) and ends the application.
void Prepare_Lignes();

// Cuts the statement at its first colon outside quotes: sets Instruction_Coupee
// and Reste_Instruction.
void Decoupe_Instruction(std::string& instruction);
