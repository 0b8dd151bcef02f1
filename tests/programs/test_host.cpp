// The interpreter as the editor and the user see it: programs sent by the editor,
// stand-alone executables, and the waiting window.
#include "tests/programs/program_test.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "platform/messages.h"
#include "tests/support/program_files.h"
#include "tests/support/raw_connection.h"

namespace {

// Starts the interpreter, sends it source text or lets it run an embedded program, and checks
// where errors arrive: as notifications to the editor, or in a box for a stand-alone executable.
// Several tests send more than one text and tell them apart by the line number in the error, which
// is why some programs begin with blank lines. The fixed sleeps leave time for the interpreter's
// periodic ticks, so shortening them can make a test pass without proving anything.
class Hote : public ProgrammeTest {};

using ProgrammeEnvoye = Table_Sur<ProgrammeTest, Cas_Programme>;

TEST_P(ProgrammeEnvoye, ParLEditeur) {
    const Cas_Programme& c = GetParam();
    EXPECT_EQ(Execute(c.programme), c.notifications);
    // An error in a program sent by the editor goes back as a notification and must not open a box
    // as well.
    EXPECT_TRUE(Boites().empty());
}

const Cas_Programme cas_editeur[] = {
    {"instruction inconnue", "FOO BAR", {"1/(32) Illegal statement"}},
    {"numero de la ligne source",
     "REM start\r\n\r\n' comment\r\n  foo 1 : y\r\n",
     {"4/(32) Illegal statement"}},
    {"lignes terminees par LF ou CR", "\n\rREM\rfoo", {"4/(32) Illegal statement"}},
    {"chaine non fermee",
     "A=1\r\nPRINT \"a:b",
     {"2/Not correct string expression. Line : 2\n\rPRINT \"a:b"}},
};

TABLE_DE_CAS(Hote, ProgrammeEnvoye, cas_editeur);

TEST_F(Hote, UnProgrammeVideLaissePasserLeSuivant) {
    ASSERT_TRUE(Demarre_Editeur());
    ASSERT_TRUE(editeur_->Envoie_Programme(""));
    ASSERT_TRUE(editeur_->Envoie_Programme("REM nothing to run\r\n"));
    // The wait covers at least two 1 s ticks, time enough for both texts to be taken. Neither may
    // end the interpreter or report an error.
    std::this_thread::sleep_for(2500ms);
    EXPECT_TRUE(editeur_->En_Cours());
    EXPECT_TRUE(editeur_->Notifications().empty());
    EXPECT_EQ(Execute("NEXT_ONE\r\nFOO"), Lignes{"1/(32) Illegal statement"});
}

TEST_F(Hote, UnSecondProgrammeAvantLeTopEstIgnore) {
    ASSERT_TRUE(Demarre_Editeur());
    ASSERT_TRUE(editeur_->Envoie_Programme("FIRST"));
    ASSERT_TRUE(editeur_->Envoie_Programme("\r\nSECOND"));
    EXPECT_EQ(Execute("\r\n\r\nTHIRD"), Lignes{"1/(32) Illegal statement"});
}

// Connections that send nothing do not hold up the editor's program: the
// interpreter reads every sender as its bytes come.
TEST_F(Hote, DesConnexionsMuettesNeRetiennentPasLeProgramme) {
    ASSERT_TRUE(Demarre_Editeur());
    std::vector<messages::Descripteur_Unique> muets;
    for (int i = 0; i < 50; ++i) {
        // The vector keeps the 50 connections open while the program is sent and run.
        muets.push_back(Connexion_Brute(messages::Nom_Interpreteur(editeur_->Pid())));
        ASSERT_TRUE(muets.back());
    }
    const auto debut = std::chrono::steady_clock::now();
    ASSERT_TRUE(editeur_->Envoie_Programme("\r\nSILENT"));
    EXPECT_LT(std::chrono::steady_clock::now() - debut, 3s);
    int code = -1;
    EXPECT_TRUE(editeur_->Attend_Fin(20s, &code));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(editeur_->Notifications(), Lignes{"2/(32) Illegal statement"});
}

TEST_F(Hote, UnAutreDwDataNEstPasUnProgramme) {
    ASSERT_TRUE(Demarre_Editeur());
    ASSERT_TRUE(editeur_->Envoie_Copydata(41, "FOO"));
    ASSERT_TRUE(editeur_->Envoie_User_Event(1, 2));
    EXPECT_EQ(Execute("\r\nBAR"), Lignes{"2/(32) Illegal statement"});
}

TEST_F(Hote, ExecutableAutonomeDemarreSonProgramme) {
    const std::string exe = Autonome("REM embedded\r\nFOO 1\r\n");
    const auto debut = std::chrono::steady_clock::now();
    ASSERT_TRUE(editeur_->Demarre(exe, {}, Environnement(), dossier_));
    int code = -1;
    ASSERT_TRUE(editeur_->Attend_Fin(20s, &code));
    const auto duree = std::chrono::steady_clock::now() - debut;
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Boites(), Lignes{"(32) Illegal statement. Line : 2"});
    EXPECT_TRUE(editeur_->Notifications().empty());
    // The embedded program starts on the first 300 ms tick, not the 1 s one.
    EXPECT_GE(duree, 300ms);
    EXPECT_LT(duree, 950ms);
}

TEST_F(Hote, UneRessourceDeTypeNumeriqueNEstPasUnProgramme) {
    const std::string exe = Autonome("FOO 1\r\n", true);
    ASSERT_TRUE(editeur_->Demarre(exe, {}, Environnement(), dossier_));
    // Well past the 300 ms tick on which an embedded program starts, so FOO would have shown its
    // box by now.
    std::this_thread::sleep_for(1500ms);
    EXPECT_TRUE(editeur_->En_Cours());
    EXPECT_TRUE(Boites().empty());
    // It waits for the editor instead.
    EXPECT_EQ(Execute("BAR"), Lignes{"1/(32) Illegal statement"});
}

TEST_F(Hote, LaFenetreDAttente) {
    if (!Affichage_X()) GTEST_SKIP() << "needs an X display, xwininfo and xprop";
    ASSERT_TRUE(Demarre_Editeur());
    const Fenetre fenetre = Attend_Fenetre("QUILLMARK V 1 Beta 1");
    // The geometry text goes on with the position after the first '+', which depends on the
    // display, so only the size is compared.
    EXPECT_EQ(fenetre.geometrie.substr(0, fenetre.geometrie.find('+')), "370x90");
}

} // namespace
