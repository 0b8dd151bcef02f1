// Event attachment (ON_x, OFF_x): the checks in their order and where the label
// goes; a click on FORM0 runs its label once the program waits.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QShowEvent>

#include "kernel/errors.h"
#include "kernel/event_handlers.h"
#include "kernel/labels.h"
#include "kernel/objects.h"
#include "kernel/run.h"
#include "kernel/variables.h"
#include "tests/executor/one_statement.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

// Binds labels to the events of objects, then sends hand-made Qt events to FORM0 to see the bound
// code run. The first test executes statements one at a time and reads the label positions
// straight from Table_Objets. The others put a program in Contexte.Lignes_Source, run it up to END
// and then deliver events to Form1; a label shows that it ran by changing a program variable, read
// back with Valeur_Entiere.
class Attachement : public NoyauTest {};

TEST_F(Attachement, VerificationsDansLeurOrdre) {
    Contexte.Programme_Prepare = {"DONE:"};
    Insere_Label("DONE", 0);
    // Rows with two faults show which check comes first: 99 with an unknown label gives 47, 20
    // with the same label gives 56, and 20 with a known label gives 51. The range is tested before
    // rounding, so -0.4 fails while 0.4 passes as object 0.
    Execute_Etapes({
        {"ON_CLICK 0, done", 0},
        {"ON_CHANGE 0,DONE", 50},
        {"ON_TIMER 0,DONE", 50},
        {"ON_RECEIVE 0,DONE", 50},
        {"OFF_CHANGE 0", 0},
        {"ON_CLICK 99,NOLABEL", 47},
        {"ON_CLICK 20,NOLABEL", 56},
        {"ON_CLICK 20,DONE", 51},
        {"ON_CLICK 35.4,DONE", 47},
        {"ON_CLICK -0.4,DONE", 47},
        {"ON_CLICK 0.4,DONE", 0},
        {"OFF_CLICK 1,2", 46},
        {"ON_CLICK 1/0,DONE", 46},
        {"ON_CLICK 0", 24},
        {"ON_USER_EVENT nowhere", 56},
    });
    EXPECT_EQ(Table_Objets[0].Label_ON_CLICK, 0);
    Execute_Etapes({{"ON_ACTIVATE 0,DONE", 0}, {"OFF_ACTIVATE 0", 0}});
    // -1 means no label, since 0 is a valid position.
    EXPECT_EQ(Table_Objets[0].Label_ON_ACTIVATE, -1);
    EXPECT_EQ(Table_Objets[0].Label_ON_CLICK, 0); // OFF_ACTIVATE leaves the click label
    Execute_Etapes({{"OFF_CLICK 0", 0}});
    EXPECT_EQ(Table_Objets[0].Label_ON_CLICK, -1);
}

TEST_F(Attachement, UnClicSurFORM0LanceSonLabel) {
    Contexte.Lignes_Source = {"DIM N%", "LABEL C",     "ON_CLICK 0,C", "END",
                              "C:",     "N% = N% + 1", "RETURN"};
    Lance_Programme();
    ASSERT_TRUE(Boites().empty());
    for (int i = 0; i < 2; ++i) {
        const QPointF point(5, 5);
        // Only the release is sent, without a press, so the release alone has to count as the
        // click.
        QMouseEvent relache(QEvent::MouseButtonRelease, point, Form1->mapToGlobal(point),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Form1, &relache);
    }
    EXPECT_EQ(Valeur_Entiere("N%"), 2);
    EXPECT_EQ(Table_Objets[0].Clique, 1);
    EXPECT_EQ(Table_Objets[0].Gauche_Relache, 1);
    EXPECT_EQ(Table_Objets[0].X_Gauche_Relache, 5);
    EXPECT_EQ(Dernier_Click, 0);
    EXPECT_TRUE(Programme_Arrete); // waiting again
}

} // namespace

namespace {

TEST_F(Attachement, LesTouchesDeFORM0) {
    Contexte.Lignes_Source = {"DIM C%, S%", "LABEL K",          "ON_KEY_UP 0,K",       "END",
                              "K:",         "C% = KEY_UP_CODE", "S% = KEY_UP_SPECIAL", "RETURN"};
    Lance_Programme();
    ASSERT_TRUE(Boites().empty());
    // The code is not Qt's key number: Key_5 gives 0x35, but 0x65 from the keypad. The special
    // value is not a sum of bits either: Shift is 1, Ctrl with Shift 5, all three 6.
    const struct {
        int touche;
        Qt::KeyboardModifiers modificateurs;
        int code, special;
    } cas[] = {
        {Qt::Key_A, Qt::NoModifier, 0x41, 0},
        {Qt::Key_5, Qt::ShiftModifier, 0x35, 1},
        {Qt::Key_F1, Qt::AltModifier, 0x70, 2},
        {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, 0x25, 5},
        {Qt::Key_Return, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier, 0x0D, 6},
        {Qt::Key_5, Qt::KeypadModifier, 0x65, 0},
    };
    for (const auto& c : cas) {
        QKeyEvent relache(QEvent::KeyRelease, c.touche, c.modificateurs);
        QCoreApplication::sendEvent(Form1, &relache);
        EXPECT_EQ(Valeur_Entiere("C%"), c.code) << c.touche;
        EXPECT_EQ(Valeur_Entiere("S%"), c.special) << c.touche;
    }
    EXPECT_EQ(Combinaison_Touches(false, false, false, true), 4); // left button held
    EXPECT_EQ(Combinaison_Touches(true, true, false, false), 4);
}

} // namespace

namespace {

TEST_F(Attachement, FORM0RedimensionneEtMontre) {
    Contexte.Lignes_Source = {"DIM R%", "LABEL R",     "ON_RESIZE 0,R", "END",
                              "R:",     "R% = R% + 1", "RETURN"};
    Lance_Programme();
    ASSERT_TRUE(Boites().empty());
    // Only an increase is required, because the window can receive resize events besides the one
    // sent by hand.
    const int avant = Valeur_Entiere("R%");
    Form1->resize(500, 400);
    QResizeEvent taille(QSize(500, 400), QSize(600, 480));
    QCoreApplication::sendEvent(Form1, &taille);
    EXPECT_GT(Valeur_Entiere("R%"), avant);
    // Starting from -1, a 0 can only come from the show event.
    Dernier_Show = -1;
    QShowEvent montre;
    QCoreApplication::sendEvent(Form1, &montre);
    EXPECT_EQ(Dernier_Show, 0); // recorded without a label
}

} // namespace
