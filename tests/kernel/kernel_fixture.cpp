/*
 * Gives each kernel test a fresh folder and a reset kernel around one window that the process
 * keeps. SetUp makes the folder, points the message folder and box log into it through the
 * environment, then readies the window and clears the state a previous test may have left.
 * TearDown closes the trace, files and objects before it deletes the folder. Lance empties the box
 * log and hands source lines to the driver, and Verifie_Arret uses it for programs refused before
 * their first statement.
 */
#include "tests/kernel/kernel_fixture.h"

#include <QCoreApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "kernel/errors.h"
#include "kernel/objects.h"
#include "kernel/reset.h"
#include "kernel/run.h"
#include "kernel/tables.h"
#include "kernel/trace.h"
#include "platform/strings.h"
#include "tests/support/program_files.h"

std::function<void(const std::string&)> Action_Instruction;
std::vector<std::string> Instructions_Executees;

namespace {
TForm1* Fenetre() {
    static TForm1* fenetre = [] {
        // Runs once per process, at the first SetUp. The window is not deleted here, so kernel
        // state carries over between tests unless SetUp or TearDown resets it.
        auto* f = new TForm1;
        Form1 = f;
        Dimensionne_Tableaux_Dynamiques();
        Init_Objets();
        return f;
    }();
    return fenetre;
}
} // namespace

void NoyauTest::SetUp() {
    namespace fs = std::filesystem;
    static int numero = 0;
    // Process id plus counter: parallel processes and successive tests get different folders, such
    // as qm-k812-1 then qm-k812-2.
    dossier_ = (fs::temp_directory_path() /
                ("qm-k" + std::to_string(::getpid()) + "-" + std::to_string(++numero)))
                   .string();
    // An earlier process may have had the same id and left files behind.
    fs::remove_all(dossier_);
    fs::create_directories(dossier_);
    journal_boites_ = dossier_ + "/boxes.log";
    // A message folder of the test's own, so that tests may run side by side.
    const std::string messages = dossier_ + "/run";
    fs::create_directory(messages);
    fs::permissions(messages, fs::perms::owner_all, fs::perm_options::replace);
    ::setenv("QUILLMARK_RUNTIME_DIR", messages.c_str(), 1);
    ::setenv("QUILLMARK_BOX_LOG", journal_boites_.c_str(), 1);
    Fenetre();
    Contexte.Mode_Autonome = true;
    Langue = 1;
    Action_Instruction = nullptr;
    Instructions_Executees.clear();
    Init_Analyseur_De_Ligne();
}

void NoyauTest::TearDown() {
    if (Trace_Active) Ferme_Trace("*** TRACE OFF ***");
    Ferme_Fichiers_Ouverts();
    // Objects without a window have no Qt parent to take them: deleted here, so that
    // the test ends with nothing leaked.
    Supprime_Tous_Objets();
    std::filesystem::remove_all(dossier_);
}

void NoyauTest::Programme(const std::vector<std::string>& lignes) {
    Contexte.Lignes_Source = lignes;
}

std::string NoyauTest::Lit_Fichier(const std::string& chemin) {
    return ::Lit_Fichier(chemin);
}

std::vector<std::string> NoyauTest::Boites() const {
    return Lit_Journal_Boites(journal_boites_);
}

void LancementTest::Lance(const std::vector<std::string>& source) {
    // Opening with trunc empties the log, and the temporary closes it before the program runs.
    std::ofstream(journal_boites_, std::ios::trunc);
    Programme(source);
    Lance_Programme();
}

void LancementTest::Verifie_Arret(const std::vector<std::string>& source,
                                  const std::vector<std::string>& boites) {
    Lance(source);
    EXPECT_TRUE(Programme_Arrete);
    EXPECT_TRUE(Instructions_Executees.empty());
    EXPECT_EQ(Boites(), boites);
}
