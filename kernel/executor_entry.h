// The statement executor, as the kernel reaches it: one entry that the program
// sets at start-up, so that the kernel does not depend on the executor. The entry
// runs the statement Ligne_Courante at the program counter Numero_Ligne. On
// return, a jump has stored the index of the statement before the next one;
// Programme_Arrete, Reexecute_Ligne and Programme_Termine say whether to stop, to
// run the THEN part, to end.
#pragma once

using Executeur = void (*)();

// The entry the run loop calls; until one is set, statements do nothing.
extern Executeur Execute_Instruction;
inline void Pose_Executeur(Executeur executeur) { Execute_Instruction = executeur; }
