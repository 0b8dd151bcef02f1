// The statement executor, as the kernel reaches it: two entries that the program
// sets once at start-up, so that the kernel does not depend on the executor.
#pragma once

inline void Sans_Action() {}

struct Executeur {
    // Runs the statement Ligne_Courante at the program counter Numero_Ligne. On
    // return, a jump has stored the index of the statement before the next one;
    // Programme_Arrete, Reexecute_Ligne and Programme_Termine say whether to stop,
    // to run the THEN part, to end.
    void (*execute)() = Sans_Action;
    // The executor's own resets, after the kernel's, before every run.
    void (*reinitialise)() = Sans_Action;
};

// The entries the run loop and the reset call; until they are set, they do nothing.
extern Executeur Executeur_Courant;
inline void Pose_Executeur(const Executeur& executeur) {
    Executeur_Courant = executeur;
}
