// SUB and FNC tables, and the hoisting of FNC calls out of expressions: each call
// becomes a call statement before its statement, whose result the statement reads
// from a hidden variable (the function's name, "§" and a running number).
#pragma once

void Controle_Structure_SUB();
void Controle_Structure_FNC();
void Extrait_Appels_FNC();
