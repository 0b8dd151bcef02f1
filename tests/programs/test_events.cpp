// User events: WM_USER+3000 sent to FORM0 runs the ON_USER_EVENT label with its
// two values, once the program waits; without a label it is ignored.
#include "tests/programs/program_test.h"

#include <filesystem>
#include <thread>

#include "tests/support/program_files.h"

namespace {

class Evenements : public ProgrammeTest {};

TEST_F(Evenements, UnEvenementUtilisateurLanceSonLabel) {
    ASSERT_TRUE(Demarre_Editeur());
    ASSERT_TRUE(editeur_->Envoie_Programme(Joint({
        "LABEL EV",
        "FILE_OPEN_WRITE 1,\"events.txt\"",
        "ON_USER_EVENT ev",
        "END",
        "EV:",
        "FILE_WRITELN 1,STR$(USER_EVENT_WPARAM)+\" \"+STR$(USER_EVENT_LPARAM)",
        "FILE_CLOSE 1",
        "TERMINATE",
    })));
    const std::string fichier = dossier_ + "/events.txt";
    for (int essai = 0; essai < 100 && !std::filesystem::exists(fichier); ++essai)
        std::this_thread::sleep_for(50ms);
    std::this_thread::sleep_for(200ms); // the program has reached END
    ASSERT_TRUE(editeur_->Envoie_User_Event(3, -4));
    int code = -1;
    ASSERT_TRUE(editeur_->Attend_Fin(20s, &code));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Lit_Fichier(fichier), "3 -4\r\n");
    EXPECT_TRUE(editeur_->Notifications().empty());
}

TEST_F(Evenements, UnLabelNonDeclare) {
    EXPECT_EQ(Execute("ON_USER_EVENT NOWHERE"), Lignes{"1/(56) Not a legal label"});
}

} // namespace
