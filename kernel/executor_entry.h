// The statement executor, as the kernel reaches it: two entries that the program
// sets once at start-up, so that the kernel does not depend on the executor.
#pragma once

#include <cstdint>

inline void Sans_Action() {}
inline bool Sans_Rapide() {
    return false;
}

struct Executeur {
    // Runs the statement Ligne_Courante at the program counter Numero_Ligne. On
    // return, a jump has stored the index of the statement before the next one;
    // Programme_Arrete, Reexecute_Ligne and Programme_Termine say whether to stop,
    // to run the THEN part, to end.
    void (*execute)() = Sans_Action;
    // The executor's own resets, after the kernel's, before every run.
    void (*reinitialise)() = Sans_Action;
    // Runs the program's statements from the program counter on what their
    // earlier runs worked out, with no text put in Ligne_Courante, as long as it
    // can: false at the first it cannot, with nothing done (the run loop then puts
    // its text there and calls `execute`), true past the last or once one of them
    // reported an error that stops the run (Programme_Arrete, as `execute` sets it).
    bool (*rapide)() = Sans_Rapide;
};

// The entries the run loop and the reset call; until they are set, they do nothing.
extern Executeur Executeur_Courant;
inline void Pose_Executeur(const Executeur& executeur) {
    Executeur_Courant = executeur;
}

// Set by the run loop when Ligne_Courante is the prepared program's statement at
// Numero_Ligne as it stands; the executor takes it back at once, before any
// other text can be put there.
extern bool Ligne_Du_Programme;
// Counts the runs of a program from the start: what the executor keeps by line
// number holds within one.
extern uint64_t Numero_Programme;
