// Commands run one statement at a time, as the run loop runs them, in a folder of
// the test's own; errors are diverted so that their number can be read.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include "kernel/errors.h"
#include "kernel/executor_entry.h"
#include "kernel/host_window.h"
#include "tests/kernel/kernel_fixture.h"

class CommandeTest : public NoyauTest {
  protected:
    void SetUp() override {
        NoyauTest::SetUp();
        dossier_initial_ = std::filesystem::current_path();
        std::filesystem::current_path(dossier_);
    }
    void TearDown() override {
        std::filesystem::current_path(dossier_initial_);
        NoyauTest::TearDown();
    }

    // Runs `instruction` and answers the number of the error it reported (0: none).
    static int Execute(const std::string& instruction) {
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

    struct Etape {
        std::string instruction;
        int erreur; // 0: none
    };
    static void Execute(std::initializer_list<Etape> etapes) {
        for (const Etape& e : etapes) EXPECT_EQ(Execute(e.instruction), e.erreur) << e.instruction;
    }

    std::filesystem::path dossier_initial_;
};
