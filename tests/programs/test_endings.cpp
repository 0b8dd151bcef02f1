// Every ending of a run keeps what the program wrote: the lines of FILE_WRITELN
// are on the disk, and an interpreter that ended took its socket with it.
#include "tests/programs/program_test.h"

#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <thread>

#include "platform/messages.h"
#include "tests/packager/run_program.h"
#include "tests/support/program_files.h"

namespace fs = std::filesystem;

namespace {

class Fins : public ProgrammeTest {
  protected:
    // Waits until the file holds `contenu`; true when it does within the delay.
    bool Attend_Contenu(const std::string& nom, const std::string& contenu,
                        std::chrono::milliseconds delai) const {
        const auto fin = std::chrono::steady_clock::now() + delai;
        while (Lit_Fichier(dossier_ + "/" + nom) != contenu) {
            if (std::chrono::steady_clock::now() >= fin) return false;
            std::this_thread::sleep_for(20ms);
        }
        return true;
    }
};

// What comes after the program's last lines.
enum class Suite { Rien, Fermeture, Signal };

// The program writes its lines (left in the buffer), marks ready.txt (flushed at
// once), then runs `fin`; the test then does `suite`.
struct Cas_Fin {
    const char* nom;
    Lignes fin;
    Suite suite = Suite::Rien;
    int signal = 0;
    bool termine = true; // the interpreter ends
    Lignes notifications = {};
    Lignes sortie = {"one", "two"};
};
CAS_NOMMES_PAR(Cas_Fin, nom)

const Lignes Boucle = {"WHILE 1 = 1", "PAUSE 20", "END_WHILE"};

const Cas_Fin cas_fins[] = {
    {"END", {"END"}, Suite::Rien, 0, false},
    {"TERMINATE", {"TERMINATE"}},
    {"erreur d'execution", {"FOO"}, Suite::Rien, 0, true, {"6/(32) Illegal statement"}},
    {"fenetre fermee pendant l'execution", Boucle, Suite::Fermeture, 0, true, {"-2/Close"}},
    {"fenetre fermee pendant qu'un TIMER diverge",
     {"LABEL T", "TIMER 3", "TIMER_INTERVAL 3, 20", "TIMER_ON 3", "ON_TIMER 3, T", "WHILE 1 = 1",
      "PAUSE 500", "END_WHILE", "T:", "PAUSE 500", "RETURN"},
     Suite::Fermeture,
     0,
     true,
     {"-2/Close"}},
    {"fenetre fermee apres END", {"END"}, Suite::Fermeture, 0, true, {"-2/Close"}},
    {"fermeture refusee par CLOSE_INACTIVE",
     {"LABEL F", "ON_CLOSE 0, F", "CLOSE_INACTIVE", "END", "F:", "FILE_WRITELN 1, \"closing\"",
      "END"},
     Suite::Fermeture,
     0,
     false,
     {"-2/Close"},
     {"one", "two", "closing"}},
    {"SIGTERM pendant l'execution", Boucle, Suite::Signal, SIGTERM},
    {"SIGTERM apres END", {"END"}, Suite::Signal, SIGTERM},
    {"SIGINT apres END", {"END"}, Suite::Signal, SIGINT},
    {"SIGHUP apres END", {"END"}, Suite::Signal, SIGHUP},
};

using FinsDeProgramme = Table_Sur<Fins, Cas_Fin>;

TEST_P(FinsDeProgramme, RienNEstPerdu) {
    const Cas_Fin& c = GetParam();
    if (c.suite == Suite::Fermeture && !Affichage_X())
        GTEST_SKIP() << "needs an X display, xwininfo and xprop";
    ASSERT_TRUE(Demarre_Editeur());
    const std::string socket =
        dossier_ + "/run/" + messages::Nom_Interpreteur(editeur_->Pid()) + ".sock";
    Lignes programme = {"FILE_OPEN_WRITE 1, \"out.txt\"", "FILE_WRITELN 1, \"one\"",
                        "FILE_WRITELN 1, \"two\"", "FILE_OPEN_WRITE 2, \"ready.txt\"",
                        "FILE_WRITE 2, \"ready\""};
    programme.insert(programme.end(), c.fin.begin(), c.fin.end());
    ASSERT_TRUE(editeur_->Envoie_Programme(Joint(programme)));
    ASSERT_TRUE(Attend_Contenu("ready.txt", "ready", 20s));
    std::this_thread::sleep_for(300ms); // past END, or inside the loop
    if (c.suite == Suite::Fermeture) {
        ASSERT_TRUE(Ferme(Attend_Fenetre("QUILLMARK V 1 beta 1")));
    }
    if (c.suite == Suite::Signal) {
        ASSERT_TRUE(editeur_->Signale(c.signal));
    }
    if (c.termine) {
        int code = -1;
        ASSERT_TRUE(editeur_->Attend_Fin(10s, &code)) << "the interpreter did not end";
        EXPECT_EQ(code, 0);
        EXPECT_FALSE(fs::exists(socket));
    } else {
        std::this_thread::sleep_for(300ms);
        EXPECT_TRUE(editeur_->En_Cours());
    }
    EXPECT_TRUE(Attend_Contenu("out.txt", Joint(c.sortie), 5s))
        << Lit_Fichier(dossier_ + "/out.txt");
    EXPECT_EQ(editeur_->Notifications(), c.notifications);
    EXPECT_TRUE(Boites().empty());
}

TABLE_DE_CAS(Fins, FinsDeProgramme, cas_fins);

// A message folder that others may use: the editor could never reach the waiting
// window, which says why and ends; a stand-alone program needs no messages.
TEST_F(Fins, UnDossierDeMessagesRefuse) {
    const std::string ouvert = dossier_ + "/open";
    fs::create_directories(ouvert);
    ::chmod(ouvert.c_str(), 0755);
    auto environnement = Environnement();
    environnement["QUILLMARK_RUNTIME_DIR"] = ouvert;

    const Fin_Programme editeur = Lance_Programme(Interpreteur(), {}, dossier_, environnement, 10s);
    EXPECT_TRUE(editeur.fini);
    EXPECT_EQ(editeur.code, 1);
    EXPECT_EQ(Boites(), Lignes{"cannot receive messages: message folder " + ouvert +
                               ": other users may use it"});

    std::remove((dossier_ + "/boxes.log").c_str());
    const std::string exe = Autonome(
        Joint({"FILE_OPEN_WRITE 1, \"out.txt\"", "FILE_WRITELN 1, \"alone\"", "TERMINATE"}));
    const Fin_Programme autonome = Lance_Programme(exe, {}, dossier_, environnement, 10s);
    EXPECT_TRUE(autonome.fini);
    EXPECT_EQ(autonome.code, 0);
    EXPECT_EQ(Lit_Fichier(dossier_ + "/out.txt"), "alone\r\n");
    EXPECT_TRUE(Boites().empty());
}

} // namespace
