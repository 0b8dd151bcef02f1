// Single statements in executor tests: one statement run as the run loop runs
// it, its error diverted so that the test reads its number.
#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

#include "executor/dispatch/execute_ligne.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/run.h"

struct Etape {
    std::string instruction;
    int erreur; // 0: none
};

// Runs `instruction` as statement 1 of line "1"; answers its error (0: none).
inline int Execute_Instruction(const std::string& instruction) {
    Contexte_Interpreteur& f = Contexte;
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

// Runs prepared statements from `debut` as the run loop does; statement i is
// source line i + 1.
inline void Execute_Instructions(const std::vector<std::string>& programme, int32_t debut = 0) {
    Contexte_Interpreteur& f = Contexte;
    f.Programme_Prepare = programme;
    f.Numeros_Lignes_Source.clear();
    for (size_t i = 0; i < programme.size(); ++i)
        f.Numeros_Lignes_Source.push_back(std::to_string(i + 1));
    f.Derniere_Ligne = int32_t(programme.size()) - 1;
    f.Numero_Ligne = debut;
    f.Ligne_Courante = programme[size_t(debut)];
    Programme_Arrete = false;
    Execute_Programme();
}
