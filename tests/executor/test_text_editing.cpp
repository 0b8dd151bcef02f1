// Texts, captions, editing in place, masked edits, copies between objects and
// the events the program makes happen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "kernel/components.h"
#include "kernel/event_handlers.h"
#include "kernel/objects.h"
#include "kernel/run.h"
#include "kernel/variables.h"
#include "tests/editor/standin.h"
#include "tests/executor/one_statement.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

// Runs statements that make and edit screen objects, then reads the Qt widgets behind them to see
// the result. Most steps go through lists that pair a statement with the error number it must
// give, 0 meaning success. Objects made by one list stay for the later lists of the same test, so
// their order matters. One test runs source lines as a program, so that triggered events reach
// their labels.
class Edition : public NoyauTest {
  protected:
    static QLineEdit* Edit(int32_t n) { return static_cast<QLineEdit*>(Widget_Objet(n)); }
};

TEST_F(Edition, LeTexteDUnEDITEditeSurPlace) {
    // SELECT_TEXT counts from 1: start 2 and length 3 in "Hello world" give "ell".
    Execute_Etapes({{"EDIT 1", 0}, {"TEXT 1,\"Hello world\"", 0}, {"SELECT_TEXT 1,2,3", 0}});
    EXPECT_EQ(Edit(1)->selectedText(), "ell");
    // TEXT_DELETE counts from 0, unlike SELECT_TEXT: the same 2,3 removes "llo".
    Execute_Etapes({{"TEXT_DELETE 1,2,3", 0}});
    EXPECT_EQ(Edit(1)->text(), "He world");
    Execute_Etapes({{"TEXT_INSERT 1,0,\">\"", 0}, {"CARET_POSITION 1,0", 0}});
    EXPECT_EQ(Edit(1)->text(), ">He world");
    EXPECT_EQ(Edit(1)->cursorPosition(), 0);
    Execute_Etapes({{"SELECT_TEXT 1,1,3", 0}, {"SELECT_DELETE 1", 0}});
    EXPECT_EQ(Edit(1)->text(), " world");
    // A start or length of 0 gives 79, a caret before the text 125, a bad string expression 52, a
    // number with no object 51, and an object of the wrong kind 50, the form (0) included.
    Execute_Etapes({
        {"SELECT_TEXT 1,0,1", 79},
        {"SELECT_TEXT 1,1,0", 79},
        {"CARET_POSITION 1,-1", 125},
        {"TEXT 1,LEN(1/0)", 52},
        {"TEXT 9,\"x\"", 51},
        {"BUTTON 2", 0},
        {"TEXT 2,\"x\"", 50},
        {"CAPTION 1,\"x\"", 50},
        {"TEXT 0,\"x\"", 50},
    });
}

// A memo counts its line end as two characters: 3 is after it, and 2, between
// its CR and its LF, stands at the end of the line.
TEST_F(Edition, UnMEMOSuitLesFinsDeLigne) {
    // Counted from 0, the a is 0, CR 1, LF 2 and b 3, so the x goes in front of b.
    Execute_Etapes(
        {{"MEMO 1", 0}, {"TEXT 1,\"a\"+CHR$(13)+CHR$(10)+\"b\"", 0}, {"TEXT_INSERT 1,3,\"x\"", 0}});
    auto* memo = static_cast<QPlainTextEdit*>(Widget_Objet(1));
    EXPECT_EQ(memo->toPlainText(), "a\nxb");
    // A negative length deletes nothing and is no error.
    Execute_Etapes({{"TEXT_INSERT 1,2,\"y\"", 0}, {"TEXT_DELETE 1,0,-5", 0}});
    EXPECT_EQ(memo->toPlainText(), "ay\nxb");
    Execute_Etapes({{"CARET_POSITION 1,99", 0}, {"TEXT_INSERT 1,99999999,\"z\"", 0}});
    EXPECT_EQ(memo->toPlainText(), "ay\nxbz");
    // Qt counts a line end as one character, so the end of "ay\nxbz" is 6 here, not 7.
    EXPECT_EQ(memo->textCursor().position(), 6);
}

TEST_F(Edition, LesLegendes) {
    editeur::Substitut editeur;
    ASSERT_TRUE(editeur.Ecoute());
    Contexte.Mode_Autonome = false;
    Execute_Etapes({{"BUTTON 1", 0},
                    {"CONTAINER 2", 0},
                    {"PANEL 3", 0},
                    {"CAPTION 1,\"OK\"", 0},
                    {"CAPTION 2,\"Group\"", 0},
                    {"CAPTION 3,\"P\"", 0},
                    {"CAPTION 0,\"Title\"", 0}});
    EXPECT_EQ(static_cast<QPushButton*>(Widget_Objet(1))->text(), "OK");
    EXPECT_EQ(static_cast<QGroupBox*>(Widget_Objet(2))->title(), "Group");
    EXPECT_EQ(Form1->windowTitle(), "Title");
    EXPECT_TRUE(editeur.Attend_Notification([](const std::string& t) { return t == "-3/Title"; },
                                            std::chrono::seconds(5)));
}

TEST_F(Edition, LeTexteMasque) {
    Execute_Etapes({{"EDIT 1", 0}, {"MEMO 2", 0}, {"SECRET_ON 1", 0}, {"SECRET_ON 2", 50}});
    EXPECT_EQ(Edit(1)->echoMode(), QLineEdit::Password);
    // Qt takes the mask character from the style, so the echo mode alone would not show that it is
    // a star.
    EXPECT_EQ(Edit(1)->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter), '*');
    Execute_Etapes({{"SECRET_OFF 1", 0}});
    EXPECT_EQ(Edit(1)->echoMode(), QLineEdit::Normal);
}

TEST_F(Edition, CopiesDeContenu) {
    Execute_Etapes({{"COMBO 1", 0},
                    {"COMBO 2", 0},
                    {"EDIT 3", 0},
                    {"MEMO 4", 0},
                    {"LIST 5", 0},
                    {"LIST 6", 0},
                    {"BUTTON 7", 0}});
    auto* combo = static_cast<QComboBox*>(Widget_Objet(1));
    combo->addItem("item");
    // Comes after addItem, because the first item added to an empty combo becomes current and
    // would replace this text.
    combo->setEditText("edit part");
    static_cast<QListWidget*>(Widget_Objet(5))->addItems({"a", "b"});
    // Source and target must be two objects of one kind: the same number twice gives 223,
    // different kinds 224, and a BUTTON as source 50.
    Execute_Etapes({
        {"CONTENT_COPY 1,2", 0},
        {"CONTENT_COPY 1,1", 223},
        {"CONTENT_COPY 3,4", 224},
        {"CONTENT_COPY 7,4", 50},
        {"CONTENT_COPY 5,6", 0},
        {"CONTENT_COPY 3,0", 224},
    });
    auto* copie = static_cast<QComboBox*>(Widget_Objet(2));
    EXPECT_EQ(copie->currentText(), "edit part");
    EXPECT_EQ(copie->count(), 0); // the list items are not copied
    EXPECT_EQ(static_cast<QListWidget*>(Widget_Objet(6))->count(), 2);
}

TEST_F(Edition, LesEvenementsDeclenches) {
    // CL must run to its RETURN before the next statement: N% becomes 0 + 1, then 1 * 10 = 10. Run
    // late, it would leave 0 * 10 + 1 = 1.
    Contexte.Lignes_Source = {"DIM N%, C%, S%",
                              "BUTTON 1",
                              "EDIT 2",
                              "LABEL CL",
                              "LABEL K",
                              "ON_CLICK 1,CL",
                              "ON_KEY_UP 2,K",
                              "TRIGGER_CLICK 1",
                              "N% = N% * 10",
                              "TRIGGER_KEY_UP 2,65,9",
                              "END",
                              "CL:",
                              "N% = N% + NUMBER_CLICK",
                              "RETURN",
                              "K:",
                              "C% = KEY_UP_CODE",
                              "S% = KEY_UP_SPECIAL",
                              "RETURN"};
    Lance_Programme();
    ASSERT_TRUE(Boites().empty());
    EXPECT_EQ(Valeur_Entiere("N%"),
              10); // the label ran after TRIGGER_CLICK, then the program went on
    EXPECT_EQ(Valeur_Entiere("C%"), 65);
    EXPECT_EQ(Valeur_Entiere("S%"), 0);
    // EDIT 2 outlives the run of the program; it has a label for key up but none for key down,
    // hence 209.
    Execute_Etapes({{"BUTTON 3", 0},
                    {"TRIGGER_CLICK 3", 172},
                    {"TRIGGER_KEY_DOWN 2,65,0", 209},
                    {"TIMER 4", 0},
                    {"TRIGGER_KEY_UP 4,1,0", 50},
                    {"TRIGGER_CLICK 9", 51}});
}

} // namespace

namespace {

TEST_F(Edition, ChercherRemplacerMesurer) {
    Form1->show(); // the memo must be able to take the focus
    Execute_Etapes({{"DIM P%, W%", 0},
                    {"MEMO 1", 0},
                    {"TEXT 1,\"one Two one\"", 0},
                    {"P% = FIND(\"ONE\",1,1)", 0}});
    auto* memo = static_cast<QPlainTextEdit*>(Widget_Objet(1));
    // The result is the position of the last character found, counted from 1: "one" fills 1 to 3.
    EXPECT_EQ(Valeur_Entiere("P%"), 3);
    EXPECT_EQ(memo->textCursor().selectedText(), "one");
    Execute_Etapes({{"P% = FIND(\"one\",1,P%)", 0}});
    EXPECT_EQ(Valeur_Entiere("P%"), 11); // letter case ignored, from the position on
    Execute_Etapes({{"P% = FIND(\"one\",1,P%)", 0}});
    EXPECT_EQ(Valeur_Entiere("P%"), -1);
    Execute_Etapes({{"P% = REPLACE(\"two\",\"2\",1,1)", 0}});
    EXPECT_EQ(memo->toPlainText(), "one 2 one");
    // Here too the end is returned, that of the new text: "one 2" ends at 5.
    EXPECT_EQ(Valeur_Entiere("P%"), 5);
    Execute_Etapes({{"P% = FIND(\"x\",1,0)", 29},
                    {"EDIT 2", 0},
                    {"P% = FIND(\"x\",2,1)", 29},
                    {"ALPHA 3", 0},
                    {"W% = TEXT_WIDTH(\"MMMM\",3)", 0}});
    EXPECT_GT(Valeur_Entiere("W%"), 10);
    Execute_Etapes({{"W% = TEXT_WIDTH(\"\",3)", 0}, {"W% = TEXT_HEIGHT(\"x\",2)", 29}});
}

} // namespace
