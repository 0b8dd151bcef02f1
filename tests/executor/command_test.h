// Commands run one statement at a time (one_statement.h) in a folder of the test's
// own, which is the current folder while the test runs.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

#include "tests/executor/one_statement.h"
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

    static int Execute(const std::string& instruction) { return Execute_Instruction(instruction); }
    static void Execute(std::initializer_list<Etape> etapes) { Execute_Etapes(etapes); }

    std::filesystem::path dossier_initial_;
};
