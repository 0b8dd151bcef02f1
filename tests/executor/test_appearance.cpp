// Hints, cursors, colours and borders of objects.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "executor/objects/objects_state.h"
#include "kernel/components.h"
#include "kernel/objects.h"
#include "tests/executor/one_statement.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

// Runs appearance statements on freshly made objects, then reads the result from the Qt widgets
// themselves: tooltip, cursor, palette, pixels and window flags. Each list runs in order, so a
// statement counts on the objects made above it, and the refused ones must leave the state that
// the later checks read.
class Apparence : public NoyauTest {
  protected:
    static QWidget* W(int32_t n) { return Widget_Objet(n); }
};

TEST_F(Apparence, BullesEtCurseurs) {
    // A hint needs an object that can show one: TIMER 3 answers 50 and the absent object 9 answers
    // 51. The division by zero inside LEN comes out as 52.
    Execute_Etapes({{"BUTTON 1", 0},
                    {"EDIT 2", 0},
                    {"TIMER 3", 0},
                    {"MEMO_RICH 4", 0},
                    {"HINT 1,\"Press\"", 0},
                    {"HINT 3,\"x\"", 50},
                    {"HINT 1,LEN(1/0)", 52},
                    {"HINT 9,\"x\"", 51}});
    EXPECT_EQ(W(1)->toolTip(), "Press");
    Execute_Etapes({{"HINT_HIDE 1", 0}});
    EXPECT_TRUE(W(1)->toolTip().isEmpty());
    Execute_Etapes({{"HINT 1,\"Again\"", 0}});
    EXPECT_EQ(W(1)->toolTip(), "Again");
    // The default depends on the kind of object: EDIT 2 goes back to the text beam, BUTTON 1 to no
    // cursor of its own. Number 0 stands for Form1.
    Execute_Etapes({{"CURSOR_DEFAULT 2", 0},
                    {"CURSOR_DEFAULT 1", 0},
                    {"CURSOR_POINT 0", 0},
                    {"CURSOR_HIDE 3", 50},
                    {"CURSOR_BEAM 4", 0},
                    {"CURSOR_NOPARKING 4", 0}});
    EXPECT_EQ(W(2)->cursor().shape(), Qt::IBeamCursor);
    EXPECT_FALSE(W(1)->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(Form1->cursor().shape(), Qt::PointingHandCursor);
    // CURSOR_NOPARKING leaves a MEMO_RICH as it was.
    EXPECT_EQ(static_cast<QAbstractScrollArea*>(W(4))->viewport()->cursor().shape(),
              Qt::IBeamCursor);
}

TEST_F(Apparence, Couleurs) {
    // The range is checked before rounding: -0.2 is refused although it would round to 0, and
    // 254.6 is accepted and becomes 255. The last step shows that a missing object is reported
    // before a bad colour.
    Execute_Etapes({{"EDIT 1", 0},
                    {"BUTTON 2", 0},
                    {"PICTURE 3", 0},
                    {"SHAPE 4", 0},
                    {"COLOR 1,256,0,0", 75},
                    {"COLOR 1,-0.2,0,0", 75},
                    {"COLOR 1,254.6,0,0", 0},
                    {"COLOR 2,0,0,0", 50},
                    {"COLOR 3,0,0,255", 0},
                    {"COLOR 4,0,255,0", 0},
                    {"COLOR 0,255,0,0", 0},
                    {"COLOR 1,0,X,0", 29},
                    {"COLOR 9,256,0,0", 51}});
    EXPECT_EQ(W(1)->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(Surface_Objet(3)->Canevas().pixel(50, 50), QColor(0, 0, 255).rgb());
    EXPECT_EQ(static_cast<Objet_SHAPE*>(W(4))->pinceau, QColor(0, 255, 0));
    EXPECT_EQ(Form1->Canevas().pixel(5, 5), QColor(255, 0, 0).rgb());
    Execute_Etapes({{"BUTTON_PICTURE 5", 0}, {"COLOR 5,0,0,255", 0}});
    // The glyph is read at 25 by 25, so row 24 is its last one.
    const QImage glyphe = static_cast<QPushButton*>(W(5))->icon().pixmap(25, 25).toImage();
    EXPECT_EQ(QColor(glyphe.pixel(3, 3)), QColor(0, 0, 255));
    EXPECT_EQ(qAlpha(glyphe.pixel(3, 24)), 0); // the bottom row keeps its pixels
}

TEST_F(Apparence, BorduresEtContours) {
    Execute_Etapes({{"FORM 1", 0},
                    {"BUTTON 2", 0},
                    {"SHAPE 3", 0},
                    {"BORDER_HIDE 1", 0},
                    {"BORDER_HIDE 2", 50},
                    {"BORDER_HIDE 99", 47},
                    {"BORDER_COLOR 0,0,0,0", 50},
                    {"BORDER_COLOR 3,255,0,0", 0},
                    {"BORDER_WIDTH 3,-1", 125},
                    {"BORDER_WIDTH 3,0", 0}});
    // Qt hides a window whose flags change, so the statement has to show it again for the next
    // check to hold.
    EXPECT_TRUE(W(1)->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(W(1)->isHidden()); // shown again with its new border
    auto* forme = static_cast<Objet_SHAPE*>(W(3));
    EXPECT_EQ(forme->crayon, QColor(255, 0, 0));
    EXPECT_EQ(forme->largeur_crayon, 0);
    Execute_Etapes({{"BORDER_NORMAL 1", 0}});
    EXPECT_FALSE(W(1)->windowFlags() & Qt::FramelessWindowHint);
    // No SYNEDIT exists here: the statement only records the chosen part in Objets.
    Execute_Etapes({{"SYNEDIT_TARGET_IS_GUTTER", 0}});
    EXPECT_EQ(Objets.Partie_SYNEDIT, 5);
}

} // namespace
