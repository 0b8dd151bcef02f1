// A host window for tests: made once, reset before each test, message boxes
// logged, its own message folder. Kernel tests link an executor double
// (executor_double.cpp); executor tests the real statements.
#pragma once

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "kernel/host_window.h"

// What the executor double does with the statement (upper-cased, like the real
// one), and the statements it ran, in order.
extern std::function<void(const std::string&)> Action_Instruction;
extern std::vector<std::string> Instructions_Executees;

class NoyauTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The program as received: the pre-pass and the reset are run by the driver.
    void Programme(const std::vector<std::string>& lignes);
    // The text of a file written by a test.
    static std::string Lit_Fichier(const std::string& chemin);
    // The message boxes shown so far, one text per box (escapes undone).
    std::vector<std::string> Boites() const;

    std::string dossier_; // a fresh folder for the test's files
    std::string journal_boites_;
};

// Programs run by the driver, from the passes on.
class LancementTest : public NoyauTest {
  protected:
    // Runs the program; Boites() then holds the boxes of this run only.
    void Lance(const std::vector<std::string>& source);
    // The passes refuse the program: it stops before any statement runs, with
    // these boxes.
    void Verifie_Arret(const std::vector<std::string>& source,
                       const std::vector<std::string>& boites);
};
