// Fonts of objects and the installed font names.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QListWidget>

#include "kernel/components.h"
#include "kernel/objects.h"
#include "tests/executor/one_statement.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

// Sets font style, size, name and colour through statements and reads the result from the Qt
// widgets, then fills a list with the installed font families. Each row gives the error number
// expected, and the final widget state shows the effect of the whole table.
class Polices : public NoyauTest {
  protected:
    static QWidget* W(int32_t n) { return Widget_Objet(n); }
};

TEST_F(Polices, StylesTailleNomCouleur) {
    // Object 9 does not exist, yet FONT_SIZE 9,0.6 gives 73: the size is checked first. FONT_COLOR
    // 9,256,0,0 gives 51, so there the object comes first. Sizes are tested before rounding: 0.6
    // fails, 1.4 becomes 1.
    Execute_Etapes({{"BUTTON 1", 0},
                    {"FONT_BOLD 1", 0},
                    {"FONT_ITALIC 1", 0},
                    {"FONT_BOLD_OFF 1", 0},
                    {"TIMER 2", 0},
                    {"FONT_BOLD 2", 50},
                    {"LIST_VIEW 3", 0},
                    {"FONT_BOLD 3", 0},
                    {"FONT_SIZE 1,0.6", 73},
                    {"FONT_SIZE 9,0.6", 73},
                    {"FONT_SIZE 9,2", 51},
                    {"FONT_SIZE 1,1.4", 0},
                    {"FONT_SIZE 0,12", 0},
                    {"FONT_NAME 1,\"Serif\"", 0},
                    {"ALPHA 4", 0},
                    {"FONT_COLOR 4,255,0,0", 0},
                    {"FONT_COLOR 4,256,0,0", 75},
                    {"FONT_COLOR 9,256,0,0", 51},
                    {"CONTAINER_TAB 5", 0},
                    {"FONT_SIZE 5,30", 0}});
    const QFont police = W(1)->font();
    EXPECT_FALSE(police.bold());
    EXPECT_TRUE(police.italic());
    EXPECT_EQ(police.pointSize(), 1);
    EXPECT_EQ(police.family(), "Serif");
    EXPECT_EQ(Form1->font().pointSize(), 12);
    EXPECT_EQ(W(4)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_NE(W(5)->font().pointSize(), 30); // a CONTAINER_TAB keeps its size
}

TEST_F(Polices, LesNomsDesPolices) {
    Execute_Etapes({{"LIST 1", 0}, {"ITEM_ADD 1,\"x\"", 0}, {"FONT_NAMES_LOAD 1", 0}});
    auto* liste = static_cast<QListWidget*>(W(1));
    const int noms = int(QFontDatabase::families().size());
    // The count equals the families alone, so FONT_NAMES_LOAD removed the item x first.
    EXPECT_EQ(liste->count(), noms);
    Execute_Etapes({{"FONT_NAMES_ADD 1", 0}, {"EDIT 2", 0}, {"FONT_NAMES_ADD 2", 50}});
    EXPECT_EQ(liste->count(), 2 * noms);
}

} // namespace
