/*
 * Gives a test a private temporary folder and then restores the process: SetUp enters the folder
 * and directs the box log into it, Ecrit and Boites work inside it, and TearDown undoes the setup.
 */
#include "tests/packager/folder_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "tests/support/program_files.h"

namespace fs = std::filesystem;

void Dossier_Test::SetUp() {
    static int numero = 0;
    precedent_ = fs::current_path().string();
    // The process id separates test programs running at once, the counter the tests within one.
    dossier_ = (fs::temp_directory_path() /
                ("qm-pk" + std::to_string(::getpid()) + "-" + std::to_string(++numero)))
                   .string();
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
    fs::current_path(dossier_);
    ::setenv("QUILLMARK_BOX_LOG", (dossier_ + "/boxes.log").c_str(), 1);
}

void Dossier_Test::TearDown() {
    ::unsetenv("QUILLMARK_BOX_LOG");
    // Leave the folder before deleting it, so the process never stands in a removed directory.
    fs::current_path(precedent_);
    fs::remove_all(dossier_);
}

void Dossier_Test::Ecrit(const std::string& nom, const std::string& contenu) const {
    const fs::path chemin = fs::path(dossier_) / nom;
    fs::create_directories(chemin.parent_path());
    std::ofstream(chemin, std::ios::binary) << contenu;
}

std::vector<std::string> Dossier_Test::Boites() const {
    const std::string journal = dossier_ + "/boxes.log";
    std::vector<std::string> boites = Lit_Journal_Boites(journal);
    fs::remove(journal);
    return boites;
}
