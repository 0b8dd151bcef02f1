// Events while the program runs (taken like a GOSUB) and while it waits (queued
// and run at once), the depth limit, user events and the closing of FORM0.
#include <gtest/gtest.h>

#include "kernel/errors.h"
#include "kernel/event_handlers.h"
#include "kernel/objects.h"
#include "kernel/prepass.h"
#include "kernel/run.h"
#include "tests/editor/standin.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

using Lignes = std::vector<std::string>;

class Evenements : public NoyauTest {
  protected:
    // A prepared program: statements are their own texts.
    void Prepare(const Lignes& instructions) {
        Contexte.Programme_Prepare = instructions;
        Contexte.Numeros_Lignes_Source.clear();
        for (size_t i = 0; i < instructions.size(); ++i)
            Contexte.Numeros_Lignes_Source.push_back(std::to_string(i + 1));
        Contexte.Derniere_Ligne = int32_t(instructions.size()) - 1;
    }
};

TEST_F(Evenements, AuDelaDe999NiveauxErreur27SansToucherLaPile) {
    for (int i = 1; i <= Profondeur_Maximale; ++i) ASSERT_TRUE(Empile_Retour(i));
    EXPECT_EQ(Pile_Retours[999], 999);
    Programme_Arrete = false;
    EXPECT_FALSE(Empile_Retour(5000));
    EXPECT_TRUE(Programme_Arrete);
    EXPECT_EQ(Profondeur_Retours, 999);
    EXPECT_EQ(Pile_Retours[999], 999);
    EXPECT_EQ(Boites(), Lignes{"(27) Too much nested GOSUB or EVENTS (more than 1000)"});
}

TEST_F(Evenements, UserEventSansLabelNeChangeRien) {
    User_Event_WParam = 7;
    User_Event_LParam = 8;
    Form1->OnUserEvent(1, 2);
    EXPECT_EQ(User_Event_WParam, 7);
    EXPECT_EQ(User_Event_LParam, 8);
}

TEST_F(Evenements, PendantLeRunLeLabelEstPrisCommeUnGOSUB) {
    Prepare({"A", "H:", "B"});
    Programme_Arrete = false;
    Contexte.Numero_Ligne = 0;
    Label_User_Event = 1;
    ++Boucles_En_Cours; // the run loop is running statement 0
    Form1->OnUserEvent(3, -4);
    --Boucles_En_Cours;
    EXPECT_EQ(User_Event_WParam, 3);
    EXPECT_EQ(User_Event_LParam, -4);
    EXPECT_EQ(Contexte.Numero_Ligne, 1);
    EXPECT_EQ(Profondeur_Retours, 1);
    EXPECT_EQ(Pile_Retours[1], 0);
}

// A program that ran past its last statement without END is not waiting, but
// no loop runs anything any more: its events are dropped, the stack never grows.
TEST_F(Evenements, SansBoucleEnCoursLEvenementEstAbandonne) {
    Prepare({"A", "H:", "B"});
    Programme_Arrete = false;
    for (int i = 0; i < 1500; ++i) EXPECT_FALSE(Prend_Label_Evenement(1));
    EXPECT_EQ(Profondeur_Retours, 0);
    EXPECT_EQ(Nombre_Evenements, 0);
    EXPECT_FALSE(Programme_Arrete);
}

TEST_F(Evenements, ApresENDLEvenementEstFileEtExecute) {
    Prepare({"END", "H:", "X", "RETURN", "LAST:"});
    Action_Instruction = [](const std::string& s) {
        if (s == "END" || s == "RETURN") Programme_Arrete = true;
    };
    Programme_Arrete = true;
    EXPECT_TRUE(Prend_Label_Evenement(1));
    EXPECT_EQ(Instructions_Executees, (Lignes{"X", "RETURN"}));
    EXPECT_TRUE(Programme_Arrete);
    EXPECT_FALSE(Vidage_File_Evenements);
    EXPECT_EQ(Nombre_Evenements, 0);
    // A label on the last statement runs nothing.
    Instructions_Executees.clear();
    EXPECT_TRUE(Prend_Label_Evenement(4));
    EXPECT_TRUE(Instructions_Executees.empty());
}

TEST_F(Evenements, MilliemeEvenementEnAttenteErreur27) {
    Prepare({"H:", "X"});
    Programme_Arrete = true;
    Vidage_File_Evenements = true; // a drain is under way further up
    for (int i = 1; i <= Profondeur_Maximale; ++i) ASSERT_TRUE(Prend_Label_Evenement(0));
    EXPECT_FALSE(Prend_Label_Evenement(0));
    EXPECT_EQ(Boites(), Lignes{"(27) Too much nested GOSUB or EVENTS (more than 1000)"});
    File_Evenements.clear();
}

TEST_F(Evenements, FermetureDeFORM0) {
    editeur::Substitut editeur;
    ASSERT_TRUE(editeur.Ecoute());
    Contexte.Mode_Autonome = false;
    Prepare({"END", "C:", "RETURN"});
    Programme_Arrete = true;
    Action_Instruction = [](const std::string&) { Programme_Arrete = true; };

    // Without ON_CLOSE, CLOSE_INACTIVE does not keep the window.
    Contexte.Fermeture_Inactive = true;
    EXPECT_TRUE(Fermeture_FORM0());
    // With ON_CLOSE the handler runs and the close is refused.
    Table_Objets[0].Label_ON_CLOSE = 1;
    EXPECT_FALSE(Fermeture_FORM0());
    EXPECT_EQ(Instructions_Executees, Lignes{"RETURN"});
    Contexte.Fermeture_Inactive = false;
    EXPECT_TRUE(Fermeture_FORM0());
    EXPECT_EQ(editeur.Notifications(), (Lignes{"-2/Close", "-2/Close", "-2/Close"}));
}

} // namespace
