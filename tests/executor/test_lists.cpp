// Items of lists, combo boxes, memos and string lists; sorted mode; checked
// states; the checked items of a menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "kernel/components.h"
#include "kernel/objects.h"
#include "kernel/run.h"
#include "kernel/variables.h"
#include "tests/executor/one_statement.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

// Execute_Etapes runs statements in order and compares the error number of each with the one
// beside it; the tests then read the resulting items straight from the Qt widget. A DLIST is read
// from its component in Table_Objets instead. Within a test the steps build on one another, so
// moving a statement changes what the later checks find. The click test differs: it loads a
// program into Contexte and runs it whole, because the click handler is a label in that program.
class Listes : public NoyauTest {
  protected:
    // The cast is unchecked, so n must be a LIST; a COMBO or a MEMO is another widget class.
    static QStringList Liste(int32_t n) {
        QStringList elements;
        auto* liste = static_cast<QListWidget*>(Widget_Objet(n));
        for (int i = 0; i < liste->count(); ++i) elements << liste->item(i)->text();
        return elements;
    }
    // Returns a copy, so statements run later do not change a result already taken.
    static std::vector<std::string> Textes(int32_t n) {
        return static_cast<Objet_DLIST*>(Table_Objets[size_t(n)].Composant)->textes;
    }
};

TEST_F(Listes, AjoutInsertionSuppression) {
    // Item numbers start at 1. The list goes b, c, then a, b, c; inserting at 4, one past the end,
    // appends d; deleting item 2 removes b. The refused statements, including the one whose text
    // fails to evaluate, add nothing.
    Execute_Etapes({{"LIST 1", 0},
                    {"ITEM_ADD 1,\"b\"", 0},
                    {"ITEM_ADD 1,\"c\"", 0},
                    {"ITEM_INSERT 1,1,\"a\"", 0},
                    {"ITEM_INSERT 1,4,\"d\"", 0},
                    {"ITEM_DELETE 1,2", 0},
                    {"ITEM_ADD 0,\"x\"", 50},
                    {"BUTTON 2", 0},
                    {"ITEM_ADD 2,\"x\"", 50},
                    {"ITEM_ADD 1,LEN(1/0)", 52}});
    EXPECT_EQ(Liste(1), (QStringList{"a", "c", "d"}));
}

// The lowest item number is one more negative number, not the last item.
TEST_F(Listes, NumerosExtremes) {
    // Both lists get the same steps, one with -5 and the other with the lowest 32-bit integer, and
    // are compared with each other. Turning that number into a zero-based index by subtracting 1
    // would overflow.
    Execute_Etapes({{"LIST 1", 0},
                    {"LIST 2", 0},
                    {"ITEM_ADD 1,\"a\"", 0},
                    {"ITEM_ADD 2,\"a\"", 0},
                    {"ITEM_INSERT 1,-5,\"z\"", 0},
                    {"ITEM_INSERT 2,-2147483648,\"z\"", 0},
                    {"ITEM_DELETE 1,-5", 0},
                    {"ITEM_DELETE 2,-2147483648", 0}});
    EXPECT_EQ(Liste(2), Liste(1));
}

TEST_F(Listes, ModeTrie) {
    // SORT_ON orders the items already present, and a later addition goes to its sorted place.
    Execute_Etapes({{"LIST 1", 0},
                    {"ITEM_ADD 1,\"pear\"", 0},
                    {"ITEM_ADD 1,\"Apple\"", 0},
                    {"SORT_ON 1", 0},
                    {"ITEM_ADD 1,\"fig\"", 0}});
    EXPECT_EQ(Liste(1), (QStringList{"Apple", "fig", "pear"}));
    // SORT_OFF leaves the order as it is; new items simply go to the end again.
    Execute_Etapes({{"SORT_OFF 1", 0}, {"ITEM_ADD 1,\"banana\"", 0}});
    EXPECT_EQ(Liste(1).last(), "banana");
    Execute_Etapes({{"SORT 1", 0}, {"ITEM_ADD 1,\"aa\"", 0}});
    EXPECT_EQ(Liste(1), (QStringList{"Apple", "banana", "fig", "pear", "aa"})); // SORT sorts once
    // In a sorted DLIST the comparison ignores case: "Apple" is dropped as a duplicate of "apple",
    // and "mid" comes before "Zoo", which byte order would reverse.
    Execute_Etapes({{"DLIST 2", 0},
                    {"SORT_ON 2", 0},
                    {"ITEM_ADD 2,\"apple\"", 0},
                    {"ITEM_ADD 2,\"Apple\"", 0},
                    {"ITEM_ADD 2,\"Zoo\"", 0},
                    {"ITEM_ADD 2,\"mid\"", 0}});
    EXPECT_EQ(Textes(2), (std::vector<std::string>{"apple", "mid", "Zoo"}));
}

TEST_F(Listes, Selection) {
    // With three items, 4 is past the end and -1 is negative, and each has its own error. The
    // refused selections leave item 3 selected, which is row 2 in Qt.
    Execute_Etapes({{"LIST 1", 0},
                    {"ITEM_ADD 1,\"a\"", 0},
                    {"ITEM_ADD 1,\"b\"", 0},
                    {"ITEM_ADD 1,\"c\"", 0},
                    {"ITEM_SELECT 1,3", 0},
                    {"ITEM_SELECT 1,4", 206},
                    {"ITEM_SELECT 1,-1", 125},
                    {"ITEM_SELECT 1,1/0", 48},
                    {"ITEM_SELECT 9,1", 51}});
    EXPECT_EQ(static_cast<QListWidget*>(Widget_Objet(1))->currentRow(), 2);
    // Item 0 is allowed and means no selection, which Qt shows as row -1.
    ASSERT_EQ(Execute_Instruction("ITEM_SELECT 1,0"), 0);
    EXPECT_EQ(static_cast<QListWidget*>(Widget_Objet(1))->currentRow(), -1);
    Execute_Etapes({{"MEMO 2", 0},
                    {"ITEM_ADD 2,\"abc\"", 0},
                    {"ITEM_ADD 2,\"defg\"", 0},
                    {"ITEM_SELECT 2,2", 0}});
    auto* memo = static_cast<QPlainTextEdit*>(Widget_Objet(2));
    EXPECT_EQ(memo->textCursor().selectedText(), "defg");
    // The line end counts as one character in the Qt document, so the second line starts at 3 + 1
    // = 4.
    EXPECT_EQ(memo->textCursor().selectionStart(), 4);
    Execute_Etapes({{"ITEM_DELETE 2,1", 0}});
    // Deleting a line takes its line end with it; the one after "defg" stays.
    EXPECT_EQ(memo->toPlainText(), "defg\n");
}

TEST_F(Listes, VidageEtComboBox) {
    // The item is selected first so that CLEAR has a displayed text to remove as well as the list.
    Execute_Etapes({{"COMBO 1", 0}, {"ITEM_ADD 1,\"x\"", 0}, {"ITEM_SELECT 1,1", 0}});
    auto* combo = static_cast<QComboBox*>(Widget_Objet(1));
    EXPECT_EQ(combo->currentText(), "x");
    Execute_Etapes({{"CLEAR 1", 0}, {"CLEAR 0", 50}});
    EXPECT_EQ(combo->count(), 0);
    EXPECT_TRUE(combo->currentText().isEmpty());
}

TEST_F(Listes, MarquesEtClics) {
    // The handler counts in N%. The second MARK_ON 1 changes nothing and runs no click, so marking
    // and then unmarking the check box gives 2. Marking option 3 unmarks option 2, as they share a
    // parent.
    Contexte.Lignes_Source = {"DIM N%",       "CHECK 1",   "OPTION 2",  "OPTION 3",    "LABEL C",
                              "ON_CLICK 1,C", "MARK_ON 1", "MARK_ON 1", "MARK_OFF 1",  "MARK_ON 2",
                              "MARK_ON 3",    "END",       "C:",        "N% = N% + 1", "RETURN"};
    Lance_Programme();
    ASSERT_TRUE(Boites().empty());
    EXPECT_EQ(Valeur_Entiere("N%"), 2); // two changes of the check box
    EXPECT_FALSE(static_cast<QRadioButton*>(Widget_Objet(2))->isChecked());
    EXPECT_TRUE(static_cast<QRadioButton*>(Widget_Objet(3))->isChecked());
    // Qt ignores setChecked(false) on the checked button of an auto-exclusive group, yet MARK_OFF
    // must leave the group with no option marked.
    Execute_Etapes({{"MARK_OFF 3", 0}, {"BUTTON 4", 0}, {"MARK_ON 4", 50}});
    EXPECT_FALSE(static_cast<QRadioButton*>(Widget_Objet(3))->isChecked());
}

TEST_F(Listes, PagesEtMenusCoches) {
    Execute_Etapes({{"CONTAINER_TAB 1", 0},
                    {"TAB 2", 0},
                    {"TAB 3", 0},
                    {"PARENT 2,1", 0},
                    {"PARENT 3,1", 0},
                    {"MARK_ON 3", 0}});
    EXPECT_EQ(static_cast<QTabWidget*>(Widget_Objet(1))->currentWidget(), Widget_Objet(3));
    // Items 12, 14 and 15 hang from menu 10, and 16 hangs from 12. CHECKED_MENU lists the marked
    // direct children only: 14 is unmarked, and 16 is marked but one level too deep.
    Execute_Etapes({{"MAIN_MENU 10", 0},
                    {"SUB_MENU 12", 0},
                    {"SUB_MENU 14", 0},
                    {"SUB_MENU 15", 0},
                    {"SUB_MENU 16", 0},
                    {"PARENT 12,10", 0},
                    {"PARENT 14,10", 0},
                    {"PARENT 15,10", 0},
                    {"PARENT 16,12", 0},
                    {"MARK_ON 12", 0},
                    {"MARK_ON 15", 0},
                    {"MARK_ON 16", 0},
                    {"DLIST 20", 0},
                    {"CHECKED_MENU 10,20", 0},
                    {"CHECKED_MENU 20,10", 50}});
    EXPECT_EQ(Textes(20), (std::vector<std::string>{"12", "15"}));
}

} // namespace
