// Position, size, visibility, enabling, focus and modal forms of objects.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "kernel/components.h"
#include "kernel/objects.h"
#include "tests/executor/one_statement.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

// Moves, sizes, shows, enables and focuses objects through statements and compares the Qt widgets
// with what was asked. SetUp shows Form1 first, because the tests that resize a parent rely on its
// children being told at once. Rows of a table share the objects made by earlier rows, and a 0
// only means that the statement was accepted, not that the widget changed.
class Geometrie : public NoyauTest {
  protected:
    void SetUp() override {
        NoyauTest::SetUp();
        Form1->show(); // hidden widgets get their resize events only when shown
    }
    static QWidget* W(int32_t n) { return Widget_Objet(n); }
};

TEST_F(Geometrie, PlaceEtTaille) {
    // TOP 5,abc$ gives 29 and TOP 5,1 gives 51 for the same missing object, so the value is
    // evaluated before the object is looked up.
    Execute_Etapes({
        {"BUTTON 1", 0},    {"TOP 1,2.5", 0},   {"LEFT 1,3.5", 0},    {"WIDTH 1,40", 0},
        {"HEIGHT 1,30", 0}, {"TOP -0.4,1", 47}, {"TOP 35.4,1", 47},   {"TOP 5,abc$", 29},
        {"TOP 5,1", 51},    {"TOP 1/0,1", 46},  {"TIMER 2", 0},       {"TOP 2,1", 50},
        {"TAB 3", 0},       {"WIDTH 3,10", 50}, {"FULL_SPACE 3", 0},  {"LIST_VIEW 4", 0},
        {"WIDTH 4,10", 0},  {"MAXIMIZE 1", 50}, {"FULL_SPACE 2", 50},
    });
    EXPECT_EQ(W(1)->geometry(), QRect(4, 2, 40, 30)); // ties to even
    EXPECT_EQ(W(4)->width(), 50);                     // a LIST_VIEW keeps its size
    // 0.4 rounds to FORM0, whereas -0.4 was refused above because the range is tested before
    // rounding.
    ASSERT_EQ(Execute_Instruction("TOP 0.4,10"), 0);
    EXPECT_EQ(Form1->y(), 10);
}

TEST_F(Geometrie, FULL_SPACERemplitLeParentJusquAuProchainWIDTH) {
    // COMMAND_TARGET_IS makes the panel the parent of the MEMO created next, so FULL_SPACE fills
    // the panel and not the form.
    Execute_Etapes(
        {{"PANEL 1", 0}, {"COMMAND_TARGET_IS 1", 0}, {"MEMO 2", 0}, {"FULL_SPACE 2", 0}});
    EXPECT_EQ(W(2)->geometry(), W(1)->contentsRect());
    W(1)->resize(300, 200);
    EXPECT_EQ(W(2)->geometry(), W(1)->contentsRect()); // it follows its parent
    // An explicit WIDTH ends the filling, so the next resize of the panel must leave 120 alone.
    ASSERT_EQ(Execute_Instruction("WIDTH 2,120"), 0);
    W(1)->resize(250, 150);
    EXPECT_EQ(W(2)->width(), 120);
}

TEST_F(Geometrie, LaCibleDUnBUTTON_PICTURE) {
    // With the picture as target, WIDTH and HEIGHT set the icon size until the target is switched
    // back to the object.
    Execute_Etapes({{"BUTTON_PICTURE 1", 0},
                    {"BUTTON_PICTURE_TARGET_IS_PICTURE", 0},
                    {"WIDTH 1,40", 0},
                    {"HEIGHT 1,30", 0}});
    auto* bouton = static_cast<QPushButton*>(W(1));
    EXPECT_EQ(bouton->size(), QSize(75, 25)); // the button keeps its size
    EXPECT_EQ(bouton->iconSize(), QSize(40, 30));
    Execute_Etapes({{"BUTTON_PICTURE_TARGET_IS_OBJECT", 0}, {"WIDTH 1,90", 0}});
    EXPECT_EQ(bouton->width(), 90);
}

TEST_F(Geometrie, UneImageTailleAvecSonControle) {
    Execute_Etapes({{"PICTURE 1", 0}, {"WIDTH 1,40", 0}, {"HEIGHT 1,20", 0}});
    // The drawing surface itself takes the new size, not only the widget that shows it.
    EXPECT_EQ(Surface_Objet(1)->Canevas().size(), QSize(40, 20));
}

TEST_F(Geometrie, MontrerCacherActiver) {
    Execute_Etapes({
        {"BUTTON 1", 0},
        {"FORM 2", 0},
        {"TIMER 3", 0},
        {"CONTAINER_TAB 4", 0},
        {"TAB 5", 0},
        {"TAB 6", 0},
        {"PARENT 5,4", 0},
        {"PARENT 6,4", 0},
        {"SHOW 3", 50},
        {"ACTIVE 3", 50},
        {"HIDE_ALL", 0},
    });
    EXPECT_TRUE(W(1)->isHidden());
    EXPECT_TRUE(W(2)->isHidden());
    EXPECT_FALSE(Form1->isHidden()); // HIDE_ALL leaves FORM0
    ASSERT_EQ(Execute_Instruction("SHOW_ALL"), 0);
    EXPECT_FALSE(W(1)->isHidden());
    EXPECT_FALSE(W(2)->isHidden());
    auto* onglets = static_cast<QTabWidget*>(W(4));
    EXPECT_EQ(onglets->currentWidget(), W(6)); // the last page shown is selected
    ASSERT_EQ(Execute_Instruction("SHOW 5"), 0);
    EXPECT_EQ(onglets->currentWidget(), W(5));
    Execute_Etapes({{"INACTIVE 1", 0}, {"INACTIVE 0", 0}});
    // A child of a disabled form reports itself as disabled anyway, so the attribute is read to
    // prove that INACTIVE 1 acted on the button itself.
    EXPECT_TRUE(W(1)->testAttribute(Qt::WA_ForceDisabled));
    EXPECT_FALSE(Form1->isEnabled());
    Execute_Etapes({{"ACTIVE 0", 0}, {"ACTIVE 1", 0}});
    EXPECT_TRUE(W(1)->isEnabled());
    Execute_Etapes({{"HIDE 0", 0}});
    EXPECT_TRUE(Form1->isHidden());
    Execute_Etapes({{"SHOW 0.4", 0}});
    EXPECT_FALSE(Form1->isHidden());
}

TEST_F(Geometrie, FocusEtPremierPlan) {
    Execute_Etapes({{"ALPHA 1", 0},
                    {"CONTAINER_TAB 2", 0},
                    {"BUTTON 3", 0},
                    {"SET_FOCUS 1", 50},
                    {"SET_FOCUS 2", 0},
                    {"TO_FOREGROUND 3", 50},
                    {"TO_BACKGROUND 3", 50},
                    {"SHOW_MODAL 3", 50},
                    {"SET_FOCUS 0", 0}});
}

TEST_F(Geometrie, SHOW_MODALFinitQuandLaFenetreSeFerme) {
    Execute_Etapes({{"CREATE_HIDE", 0}, {"FORM 1", 0}});
    QWidget* fenetre = W(1);
    bool modale = false;
    // SHOW_MODAL returns only when the window closes, so the closing is scheduled beforehand and
    // runs inside its event loop. Without this timer the test would never end. The modal state is
    // noted here, as it is gone afterwards.
    QTimer::singleShot(50, [&] {
        modale = fenetre->isModal();
        fenetre->close();
    });
    ASSERT_EQ(Execute_Instruction("SHOW_MODAL 1"), 0);
    EXPECT_TRUE(modale);
    EXPECT_TRUE(fenetre->isHidden());
    EXPECT_FALSE(fenetre->isModal());
}

} // namespace
