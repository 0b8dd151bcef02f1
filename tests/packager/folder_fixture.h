// A test in a fresh folder of its own, made the current folder, with message boxes
// logged to a file there.
#pragma once

#include <gtest/gtest.h>
#include <string>
#include <vector>

class Dossier_Test : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file of the test's folder (a name relative to it).
    void Ecrit(const std::string& nom, const std::string& contenu) const;
    // The boxes shown so far; the log is emptied.
    std::vector<std::string> Boites() const;

    std::string dossier_;

  private:
    std::string precedent_;
};
