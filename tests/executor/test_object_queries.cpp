// Functions that read system objects: the object check and its three details,
// the registry queries, state, place and handles, checks and selections, the
// click and mouse flags that reading clears.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextCursor>
#include <string>

#include "evaluator/evaluator.h"
#include "kernel/components.h"
#include "kernel/errors.h"
#include "kernel/objects.h"
#include "tests/executor/one_statement.h"
#include "tests/kernel/kernel_fixture.h"
#include "tests/support/expression_cases.h"

namespace {

// The tests create objects with statements, bring them to a known state through Qt or by writing
// to Table_Objets, and then evaluate expressions that query them. A row given to Verifie_Chaines
// holds an expression and its result as text, or a null result and the error text, often one of
// these three constants. Rows run in order, which matters for the click and mouse flags because a
// read clears them. Where the value cannot be known beforehand, as with handles, Valeur returns it
// for comparison.
constexpr const char* Hors_Limites = "OBJECT number out of range";
constexpr const char* Non_Cree = "OBJECT does not exist (not created)";
constexpr const char* Refuse = "Not successful function for this kind of OBJECT";

class RequetesObjets : public NoyauTest {
  protected:
    // A failed ASSERT leaves this helper only; the test that called it goes on with the objects
    // created so far.
    static void Cree(std::initializer_list<const char*> instructions) {
        for (const char* i : instructions) ASSERT_EQ(Execute_Instruction(i), 0) << i;
    }
    // The number indexes the table directly, so it must be within range. The cast gives null when
    // the component is not a T, for instance when the object is of another kind.
    template <typename T = QWidget> static T* W(int32_t n) {
        return dynamic_cast<T*>(Table_Objets[size_t(n)].Composant);
    }
    // An evaluation error is reported with its text, but the string is returned all the same.
    static std::string Valeur(const std::string& expression) {
        const std::string v = Evalue_Expression_Chaine(expression);
        EXPECT_FALSE(Erreur_Expression) << expression << ": " << Texte_Erreur_Expression;
        return v;
    }
    // The last button argument is the set of buttons held after the event: none once it is
    // released, the button itself on a press. sendEvent delivers at once, so the event may live on
    // the stack.
    static void Souris(QWidget* w, QEvent::Type type, Qt::MouseButton bouton, QPoint p) {
        QMouseEvent e(type, p, w->mapToGlobal(p), bouton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : bouton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
};

TEST_F(RequetesObjets, LesRequetesDuRegistre) {
    // Button 6 is created with panel 5 as the target, hence its parent. Object 7 is created and
    // deleted to show that a freed number answers like one that was never used.
    Cree({"BUTTON 2", "PANEL 5", "COMMAND_TARGET_IS 5", "BUTTON 6", "EDIT 7", "DELETE 7"});
    // Numbers round to the nearest integer, ties to even: 1.5 and 2.5 both name object 2, 3.5
    // names the absent 4, and -0.5 names the form. 4294967298 is 2^32 + 2, which cut to 32 bits
    // would be the existing object 2, so the range must be checked before narrowing. Out of range,
    // OBJECT_EXISTS and OBJECT_TYPE still answer, while PARENT and OBJECT_INTERNAL fail.
    Verifie_Chaines({
        {"OBJECT_EXISTS(0)", "1"},
        {"OBJECT_EXISTS(-1)", "0"},
        {"OBJECT_EXISTS(36)", "0"}, // one above the highest number
        {"OBJECT_EXISTS(4294967298)", "0"},
        {"OBJECT_EXISTS(2.5)", "1"}, // object 2: ties to even
        {"OBJECT_EXISTS(1.5)", "1"},
        {"OBJECT_EXISTS(3.5)", "0"},
        {"OBJECT_EXISTS(-0.5)", "1"},
        {"OBJECT_EXISTS(7)", "0"},
        {"OBJECT_TYPE(0)", "0"},
        {"OBJECT_TYPE(2)", "2"},
        {"OBJECT_TYPE(5)", "29"},
        {"OBJECT_TYPE(36)", "-1"},
        {"OBJECT_TYPE(3)", "-1"},
        {"PARENT(0)", "-1"},
        {"PARENT(2)", "0"},
        {"PARENT(6)", "5"},
        {"PARENT(7)", "-1"},
        {"PARENT(-1)", nullptr, Hors_Limites},
        {"PARENT(36)", nullptr, Hors_Limites},
        {"OBJECT_INTERNAL(-1)", nullptr, Hors_Limites},
        {"OBJECT_INTERNAL(1E20)", nullptr, Hors_Limites},
        {"OBJECT_INTERNAL(7)", "-1"},
        {"OBJECT_INTERNAL(3)", "-1"},
    });
    // The component's identity: the same while it lives, distinct between objects.
    const std::string bouton = Valeur("OBJECT_INTERNAL(2)");
    EXPECT_EQ(Valeur("OBJECT_INTERNAL(2)"), bouton);
    EXPECT_NE(Valeur("OBJECT_INTERNAL(6)"), bouton);
    EXPECT_NE(Valeur("OBJECT_INTERNAL(0)"), Valeur("OBJECT_INTERNAL(5)"));
    // -1 is the answer for an absent object, so a living one must not give it.
    EXPECT_NE(bouton, "-1");
}

TEST_F(RequetesObjets, LesTroisEchecsDuControleEtLeurTexteFrancais) {
    Cree({"BUTTON 1", "TAB 2"});
    // The three failures are range, existence and kind. 35 is the highest number and is merely not
    // created, while 36 is out of range. 4294967297 is 2^32 + 1 and would become button 1 if cut
    // to 32 bits. In the French texts each accented letter is the single byte \xE9, not UTF-8; a
    // hex escape swallows any hex digit that follows, so the next letter may not be one of a to f.
    const struct {
        const char* expression;
        const char* anglais;
        const char* francais;
    } cas[] = {
        {"LEFT(-1)", Hors_Limites, "Num\xE9ro d'OBJET hors limites"},
        {"LEFT(36)", Hors_Limites, "Num\xE9ro d'OBJET hors limites"},
        {"LEFT(4294967297)", Hors_Limites, "Num\xE9ro d'OBJET hors limites"},
        {"MOUSE_LEFT_DOWN(1E20)", Hors_Limites, "Num\xE9ro d'OBJET hors limites"},
        {"LEFT(4)", Non_Cree, "L'OBJET n'existe pas (pas cr\xE9\xE9)"},
        {"CLICKED(35)", Non_Cree, "L'OBJET n'existe pas (pas cr\xE9\xE9)"},
        {"LEFT(2)", Refuse, "Fonction non applicable pour ce type d'OBJET"},
        {"CHECKED(0)", Refuse, "Fonction non applicable pour ce type d'OBJET"},
    };
    for (int langue : {1, 2})
        for (const auto& c : cas) {
            // Langue is set before the evaluation because the error text is already in its
            // language when the evaluation returns.
            Langue = langue;
            Evalue_Expression_Chaine(c.expression);
            EXPECT_TRUE(Erreur_Expression) << c.expression;
            EXPECT_EQ(Texte_Erreur_Expression, langue == 1 ? c.anglais : c.francais)
                << c.expression;
        }
}

TEST_F(RequetesObjets, LesGenresServisEtRefuses) {
    // A kind can serve one query and refuse its neighbour. A timer has an active state but no
    // visibility, place or handle; a DLIST has a count but no state. CHECKED_OPTION belongs to the
    // container, not to an option inside it, and gives -1 when the container has no marked option.
    Cree({"BUTTON 1", "TAB 2", "TIMER 3", "MEMO_RICH 4", "LIST 5", "OPTION 6", "DLIST 7", "IMAGE 8",
          "ALPHA 9", "PICTURE 10", "FORM 11", "CONTAINER_OPTION 12"});
    Verifie_Chaines({
        {"SHOW(2)", "0"}, // a page outside a CONTAINER_TAB stays hidden
        {"HIDE(2)", "1"},
        {"ACTIVE(2)", "1"},
        {"WIDTH(2)", nullptr, Refuse},
        {"ACTIVE(3)", "1"},
        {"INACTIVE(3)", "0"},
        {"SHOW(3)", nullptr, Refuse},
        {"LEFT(3)", nullptr, Refuse},
        {"HANDLE(3)", nullptr, Refuse},
        {"ACTIVE(7)", nullptr, Refuse},
        {"SHOW(8)", nullptr, Refuse},
        {"HANDLE(9)", nullptr, Refuse},
        {"HANDLE(10)", nullptr, Refuse},
        {"HANDLE_CANVAS(1)", nullptr, Refuse},
        {"CLICKED(3)", "0"},
        {"CLICKED(4)", nullptr, Refuse},
        {"DOUBLE_CLICKED(1)", nullptr, Refuse},
        {"COUNT(0)", nullptr, Refuse},
        {"COUNT(7)", "0"},
        {"CARET_POSITION(0)", nullptr, Refuse},
        {"GRID_COLUMN(5)", nullptr, Refuse},
        {"CHECKED_OPTION(6)", nullptr, Refuse},
        {"CHECKED_OPTION(12)", "-1"},
        {"CHECKED(1)", nullptr, Refuse},
        {"ITEM_INDEX(4)", nullptr, Refuse},
        {"POSITION(5)", nullptr, Refuse},
        {"CARET_X_POSITION(5)", nullptr, Refuse},
        {"MOUSE_LEFT_DOWN(3)", nullptr, Refuse},
        {"MOUSE_X_POSITION(7)", nullptr, Refuse},
        {"MOUSE_LEFT_DOWN(8)", "0"}, // served, though no mouse reaches it
        {"MOUSE_LEFT_DOWN(0)", "0"},
    });
    // A form and a picture have a canvas of their own, named the same while they live.
    for (const char* e : {"HANDLE_CANVAS(0)", "HANDLE_CANVAS(10)", "HANDLE_CANVAS(11)"})
        EXPECT_EQ(Valeur(e), Valeur(e)) << e;
    EXPECT_NE(Valeur("HANDLE_CANVAS(10)"), Valeur("HANDLE_CANVAS(11)"));
    // The native window identifier is cut to 32 bits and read as unsigned, so the expected text
    // has no minus sign.
    EXPECT_EQ(Valeur("HANDLE(1)"), std::to_string(uint32_t(W(1)->winId())));
    // For a list, the canvas handle is the number of the window itself.
    EXPECT_EQ(Valeur("HANDLE_CANVAS(5)"), std::to_string(uint32_t(W(5)->winId())));
}

TEST_F(RequetesObjets, EtatEtPlaceSontLesDrapeauxPropresDuComposant) {
    // Button 2 and memo 3 are created inside form 1, and button 4 in the main form.
    Cree(
        {"FORM 1", "COMMAND_TARGET_IS 1", "BUTTON 2", "MEMO 3", "COMMAND_TARGET_IS 0", "BUTTON 4"});
    // In Qt, hiding or disabling a window also makes isVisible and isEnabled false for its
    // children. SHOW(2) and ACTIVE(2) must still give 1, so the queries have to read the flag set
    // on the object itself.
    W(1)->hide();
    W(1)->setEnabled(false);
    W(2)->move(10, 20);
    W(2)->resize(30, 40);
    W(4)->hide();
    W(4)->setEnabled(false);
    Verifie_Chaines({
        {"SHOW(2)", "1"}, // on a hidden, disabled form
        {"ACTIVE(2)", "1"},
        {"SHOW(1)", "0"},
        {"INACTIVE(1)", "1"},
        {"HIDE(4)", "1"},
        {"INACTIVE(4)", "1"},
        {"ACTIVE(4)", "0"},
        {"LEFT(2)", "10"},
        {"TOP(2)", "20"},
        {"WIDTH(2)", "30"},
        {"HEIGHT(2)", "40"},
        {"WIDTH(3)", "185"},
    });
    // A memo's client area lies inside its border; a form's is inside its frame.
    const QRect client = W(3)->contentsRect();
    // This makes sure the memo really has a border; without one, the outer and client sizes would
    // be equal and the checks below could not tell them apart.
    EXPECT_LT(client.width(), 185);
    EXPECT_EQ(Valeur("WIDTH_CLIENT(3)"), std::to_string(client.width()));
    EXPECT_EQ(Valeur("HEIGHT_CLIENT(3)"), std::to_string(client.height()));
    // A form's width and position include the window frame, while its client height is the inner
    // height alone.
    EXPECT_EQ(Valeur("WIDTH(1)"), std::to_string(W(1)->frameGeometry().width()));
    EXPECT_EQ(Valeur("LEFT(0)"), std::to_string(Form1->frameGeometry().x()));
    EXPECT_EQ(Valeur("HEIGHT_CLIENT(0)"), std::to_string(Form1->height()));
}

TEST_F(RequetesObjets, CochesPagesEtGroupesDOptions) {
    // Pages 3 and 4 go into the tab container and page 5 stays outside. Options 7 and 8 form one
    // group and option 9 another.
    Cree({"CHECK 1", "CONTAINER_TAB 2", "TAB 3", "TAB 4", "TAB 5", "PARENT 3,2", "PARENT 4,2",
          "CONTAINER_OPTION 6", "OPTION 7", "OPTION 8", "OPTION 9", "PARENT 7,6", "PARENT 8,6",
          "CONTAINER_OPTION 10", "PARENT 9,10"});
    W<QCheckBox>(1)->setChecked(true);
    // Marking option 9 must leave group 6 without a marked option, so CHECKED_OPTION(6) gives -1
    // while group 10 gives 9.
    W<QRadioButton>(9)->setChecked(true); // of the other group
    Verifie_Chaines({
        {"CHECKED(1)", "1"},
        {"CHECKED(3)", "1"}, // the first page is the current one
        {"CHECKED(4)", "0"},
        {"CHECKED(5)", "0"}, // no CONTAINER_TAB holds it
        {"CHECKED_OPTION(6)", "-1"},
        {"CHECKED_OPTION(10)", "9"},
    });
    // Index 1 is page 4. Changing the page in Qt also changes what SHOW answers: page 3 becomes
    // hidden and page 4 shown.
    W<QTabWidget>(2)->setCurrentIndex(1);
    W<QRadioButton>(8)->setChecked(true);
    Verifie_Chaines({
        {"CHECKED(3)", "0"},
        {"CHECKED(4)", "1"},
        {"SHOW(3)", "0"},
        {"SHOW(4)", "1"},
        {"CHECKED(8)", "1"},
        {"CHECKED_OPTION(6)", "8"},
    });
}

TEST_F(RequetesObjets, LireUnClicLEfface) {
    // It lives until the end of the test, covering the rows below: a row evaluated twice would
    // clear its flag the first time and find 0 the second.
    const Un_Seul_Chemin lectures; // reading clears
    Cree({"BUTTON 1", "BUTTON 2"});
    // The click is a flag, not a counter. After two clicks, CLICKED(1) + CLICKED(1) is 1 + 0, as
    // the first read clears both.
    W<QPushButton>(1)->click();
    W<QPushButton>(1)->click();
    // The form's flags are written directly into the table, so no mouse event is needed for object
    // 0.
    Table_Objets[0].Clique = 1;
    Table_Objets[0].Double_Clique = 1;
    Verifie_Chaines({
        {"CLICKED(1) + CLICKED(1)", "1"},
        {"CLICKED(1)", "0"},
        {"CLICKED(2)", "0"},
        {"CLICKED(0)", "1"},
        {"CLICKED(0)", "0"},
        {"DOUBLE_CLICKED(0)", "1"},
        {"DOUBLE_CLICKED(0)", "0"},
    });
}

TEST_F(RequetesObjets, LaSourisDejaLueEstEffacee) {
    const Un_Seul_Chemin lectures; // reading clears
    Cree({"BUTTON 1", "BUTTON 2", "BUTTON 3", "TIMER 4"});
    QWidget* b = W(1);
    // The middle button is reported as the left one: the LEFT queries below return this press at
    // (7, 9) and this release at (8, 10).
    Souris(b, QEvent::MouseButtonPress, Qt::MiddleButton, {7, 9});
    Souris(b, QEvent::MouseButtonRelease, Qt::MiddleButton, {8, 10});
    // Three presses without a release still give a single 1 for MOUSE_RIGHT_DOWN, and
    // MOUSE_RIGHT_UP stays 0.
    for (int i = 0; i < 3; ++i) Souris(b, QEvent::MouseButtonPress, Qt::RightButton, {11, 12});
    // Set by hand to check which object a read clears: MOUSE_LEFT_DOWN(2.5) rounds to object 2 and
    // clears its flag, and object 3 keeps its own until it is read.
    Table_Objets[2].Gauche_Appuye = Table_Objets[3].Gauche_Appuye = 1;
    Table_Objets[4].Gauche_Appuye = 1;
    Table_Objets[0].Souris_X = 40;
    // Reading a press or release clears that flag alone. The coordinates stay, which is why
    // MOUSE_X_LEFT_DOWN(1) gives 7 twice.
    Verifie_Chaines({
        {"MOUSE_LEFT_DOWN(1)", "1"},
        {"MOUSE_LEFT_DOWN(1)", "0"},
        {"MOUSE_LEFT_UP(1)", "1"},
        {"MOUSE_LEFT_UP(1)", "0"},
        {"MOUSE_X_LEFT_DOWN(1)", "7"},
        {"MOUSE_X_LEFT_DOWN(1)", "7"},
        {"MOUSE_Y_LEFT_DOWN(1)", "9"},
        {"MOUSE_X_LEFT_UP(1)", "8"},
        {"MOUSE_Y_LEFT_UP(1)", "10"},
        {"MOUSE_RIGHT_DOWN(1)", "1"},
        {"MOUSE_RIGHT_DOWN(1)", "0"},
        {"MOUSE_RIGHT_UP(1)", "0"},
        {"MOUSE_X_RIGHT_DOWN(1)", "11"},
        {"MOUSE_Y_RIGHT_DOWN(1)", "12"},
        {"MOUSE_LEFT_DOWN(2.5)", "1"}, // object 2
        {"MOUSE_LEFT_DOWN(2)", "0"},
        {"MOUSE_LEFT_DOWN(3)", "1"},
        {"MOUSE_LEFT_DOWN(4)", nullptr, Refuse},
        {"MOUSE_X_POSITION(0)", "40"},
    });
    EXPECT_EQ(Table_Objets[4].Gauche_Appuye, 1); // a refused query clears nothing
}

TEST_F(RequetesObjets, ComptesSelectionsCurseursEtGrilles) {
    Cree({"MEMO 1", "LIST 2", "COMBO 3", "EDIT 4", "SPIN 5", "TRACK_BAR 6", "GRID 7", "DLIST 8",
          "MEMO 9"});
    auto* memo = W<QPlainTextEdit>(1);
    // Position 8 is 3 characters for "un" and its line end plus 5 for "deux" and its own.
    // CARET_POSITION counts two characters for each line end before the caret, which gives 10.
    memo->setPlainText("un\ndeux\ntrois\n");
    QTextCursor c = memo->textCursor();
    c.setPosition(8); // the start of the third line
    memo->setTextCursor(c);
    W<QListWidget>(2)->addItems({"a", "b", "c"});
    W<QComboBox>(3)->addItems({"x", "y"});
    W<QComboBox>(3)->setCurrentIndex(1);
    W<QLineEdit>(4)->setText("abcdef");
    // Characters 1 to 3 are selected, which leaves Qt's own caret at 4.
    W<QLineEdit>(4)->setSelection(1, 3);
    // A plain QSpinBox starts at 0 and would hold -12 at 0, so the SPIN object must have been
    // given a range that goes below zero.
    W<QSpinBox>(5)->setValue(-12);
    // The caret of a spin box belongs to the line edit inside it, which is where the test must set
    // it.
    W(5)->findChild<QLineEdit*>()->setCursorPosition(2);
    W<QSlider>(6)->setValue(7);
    dynamic_cast<Objet_DLIST*>(Table_Objets[8].Composant)->textes = {"p", "q"};
    // Positions in lists and combo boxes count from 1, with 0 for no selection: list 2 has no
    // current row yet, and index 1 of the combo box reads as 2.
    Verifie_Chaines({
        {"COUNT(1)", "3"}, // the empty line after the last line end is none
        {"COUNT(9)", "0"},
        {"CARET_X_POSITION(1)", "0"},
        {"CARET_Y_POSITION(1)", "3"},
        {"CARET_POSITION(1)", "10"}, // each line end is CR LF
        {"CARET_POSITION(9)", "0"},
        {"COUNT(2)", "3"},
        {"ITEM_INDEX(2)", "0"},
        {"COUNT(3)", "2"},
        {"ITEM_INDEX(3)", "2"},
        {"COUNT(8)", "2"},
        {"CARET_POSITION(4)", "1"}, // the selection's start, not the caret
        {"CARET_POSITION(3)", "1"},
        {"CARET_POSITION(5)", "2"},
        {"POSITION(5)", "-12"},
        {"POSITION(6)", "7"},
        {"GRID_COLUMN(7)", "5"},
        {"GRID_COLUMN_FIXED(7)", "1"},
        {"GRID_COLUMN_WIDTH(7)", "64"},
        {"GRID_ROW(7)", "5"},
        {"GRID_ROW_FIXED(7)", "1"},
        {"GRID_ROW_HEIGHT(7)", "24"},
    });
    // Row 0 in Qt is item 1 here.
    W<QListWidget>(2)->setCurrentRow(0);
    EXPECT_EQ(Valeur("ITEM_INDEX(2)"), "1");
}

} // namespace

namespace {

TEST_F(RequetesObjets, LesTextesDesObjets) {
    // SELECT_TEXT 2,2,3 takes three characters from the second one, so "Hello" gives "ell". It
    // follows TEXT because there must be text to select.
    Cree({"MEMO 1", "EDIT 2", "LIST 3", "COMBO 4", "GRID 5", "BUTTON 6", "DLIST 7",
          "ITEM_ADD 1,\"one\"", "ITEM_ADD 1,\"two\"", "ITEM_ADD 1,\"three\"", "TEXT 2,\"Hello\"",
          "SELECT_TEXT 2,2,3", "ITEM_ADD 3,\"a\"", "ITEM_ADD 4,\"x\"", "ITEM_SELECT 4,1",
          "CAPTION 6,\"OK\"", "CAPTION 0,\"Main\"", "ITEM_ADD 7,\"d\""});
    // The first cell is written before the grid grows to a million rows and must survive the
    // change. Rows count from 1, so row 1000000 is the last one and can be written.
    Cree({"GRID_WRITE 5,1,1,\"top left\"", "GRID_ROW 5,1000000", "GRID_WRITE 5,1000000,2,\"far\""});
    // Reading past the last item gives an empty string, whereas item 0 is an error. GRID_READ$ has
    // an error text of its own for a negative row, here 0-1.
    Verifie_Chaines({
        {"CAPTION$(0)", "Main"},
        {"CAPTION$(6)", "OK"},
        {"CAPTION$(2)", nullptr, Refuse},
        {"TEXT$(0)", nullptr, Refuse},
        {"TEXT$(1)", "one\r\ntwo\r\nthree\r\n"}, // each line added with its line end
        {"TEXT$(2)", "Hello"},
        {"SELECT_READ$(2)", "ell"},
        {"ITEM_READ$(1,1)", "one"},
        {"ITEM_READ$(1,0)", nullptr, "Function call with negative or zero value"},
        {"ITEM_READ$(2,1)", nullptr, Refuse},
        {"ITEM_READ$(3,9)", ""},
        {"ITEM_READ$(7,1)", "d"},
        {"ITEM_INDEX$(3)", ""}, // nothing selected
        {"ITEM_INDEX$(4)", "x"},
        {"GRID_READ$(5,1,1)", "top left"},
        {"GRID_READ$(5,1000000,2)", "far"},
        {"GRID_READ$(5,0-1,1)", nullptr, "Function call with negative value"},
        {"TEXT$(99)", nullptr, Hors_Limites},
    });
}

} // namespace
