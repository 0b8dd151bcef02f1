// Single statements in executor tests: one statement run as the run loop runs
// it, its error diverted so that the test reads its number.
#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

#include "kernel/errors.h"
#include "kernel/executor_entry.h"
#include "kernel/host_window.h"

struct Etape {
    std::string instruction;
    int erreur; // 0: none
};

// Runs `instruction` as statement 1 of line "1"; answers its error (0: none).
inline int Execute_Instruction(const std::string& instruction) {
    TForm1& f = *Form1;
    f.Programme_Prepare = {instruction};
    f.Numeros_Lignes_Source = {"1"};
    f.Numero_Ligne = f.Derniere_Ligne = 0;
    f.Ligne_Courante = instruction;
    Programme_Arrete = false;
    On_Error_Actif = true;
    Ligne_On_Error = 0;
    Numero_Erreur = 0;
    Execute_Ligne();
    On_Error_Actif = false;
    return Numero_Erreur;
}

// Runs each step in turn and expects its error.
inline void Execute_Etapes(std::initializer_list<Etape> etapes) {
    for (const Etape& e : etapes)
        EXPECT_EQ(Execute_Instruction(e.instruction), e.erreur) << e.instruction;
}
