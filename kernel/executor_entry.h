// The statement executor's one entry: runs the statement Ligne_Courante at the
// program counter Numero_Ligne. On return, a jump has stored the index of the
// statement before the next one; Programme_Arrete, Reexecute_Ligne and
// Programme_Termine say whether to stop, to run the THEN part, to end.
#pragma once

void Execute_Ligne();
