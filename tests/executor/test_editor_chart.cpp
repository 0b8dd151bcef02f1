// The source editor and the chart: SYNEDIT's text, selection, lines and files
// with positions counting CR LF as two characters, the parts its font and
// colour commands choose; CHART's series and the points ITEM_ADD gives them.
#include <gtest/gtest.h>

#include <QChart>
#include <QCoreApplication>
#include <QMouseEvent>
#include <Qsci/qsciscintilla.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "controls/chart.h"
#include "controls/highlighter.h"
#include "controls/synedit.h"
#include "kernel/components.h"
#include "kernel/host_window.h"
#include "kernel/objects.h"
#include "kernel/run.h"
#include "kernel/variables.h"
#include "tests/executor/command_test.h"
#include "tests/support/expression_cases.h"

namespace {

using J = TSynQuillmarkSyn;

class Editeur_Graphique : public CommandeTest {
  protected:
    // Null when the entry holds another kind of object, or none.
    static Objet_SYNEDIT* Source(int32_t n) {
        return dynamic_cast<Objet_SYNEDIT*>(Table_Objets[size_t(n)].Composant);
    }
    static Objet_CHART* Graphique(int32_t n) {
        return dynamic_cast<Objet_CHART*>(Table_Objets[size_t(n)].Composant);
    }
    // Read in binary so that CR LF reaches the comparison unchanged. A file that cannot be opened
    // gives an empty text.
    static std::string Lit(const std::string& nom) {
        std::ifstream f(nom, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
};

TEST_F(Editeur_Graphique, SYNEDITSaTailleSaColorationSaMarge) {
    // A number already in use is refused with 62, and the first editor stays in place.
    Execute({{"SYNEDIT 3", 0}, {"SYNEDIT 4", 0}, {"SYNEDIT 3", 62}});
    Objet_SYNEDIT* s = Source(3);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->size(), QSize(418, 211));
    EXPECT_EQ(s->pos(), QPoint(0, 0));
    EXPECT_TRUE(s->Numeros_Visibles());
    EXPECT_GT(s->marginWidth(0), 0);
    EXPECT_EQ(s->Police(Objet_SYNEDIT::Marge).family(), "Courier New");
    EXPECT_EQ(s->Police(Objet_SYNEDIT::Editeur).pointSize(), 10);
    ASSERT_NE(s->Coloration(), nullptr);
    // Each editor has its own colouring object, so that deleting editor 3 leaves the one of editor
    // 4 in use.
    EXPECT_NE(s->Coloration(), Source(4)->Coloration());
    EXPECT_EQ(s->lexer(), s->Coloration());
    Execute({{"DELETE 3", 0}});
    EXPECT_EQ(Source(4)->lexer(), Source(4)->Coloration());
    Verifie_Chaines({{"OBJECT_TYPE(4)", "46"}, {"WIDTH(4)", "418"}, {"HEIGHT(4)", "211"}});
}

// TEXT, TEXT$, the lines and their count; the selection and the caret from 0,
// SELECT_TEXT from 1, each line end two characters.
TEST_F(Editeur_Graphique, SYNEDITCompteLesFinsDeLigneCommeDeuxCaracteres) {
    // The lone CHR$(10) at the end starts no third line and is not part of the text. The 7th
    // character is the "1", so three characters from there are "1", CR and LF; counted from 0, the
    // caret is at 6.
    Execute({{"SYNEDIT 3", 0},
             {"TEXT 3,\"PRINT 1\"+CHR$(13)+CHR$(10)+\"' c\"+CHR$(10)", 0},
             {"SELECT_TEXT 3,7,3", 0}});
    EXPECT_EQ(Source(3)->Texte(), "PRINT 1\r\n' c");
    Verifie_Chaines({{"TEXT$(3)", "PRINT 1\r\n' c"},
                     {"COUNT(3)", "2"},
                     {"ITEM_READ$(3,2)", "' c"},
                     {"SELECT_READ$(3)", "1\r\n"},
                     {"CARET_POSITION(3)", "6"}});
    Execute({{"CARET_POSITION 3,10", 0}});
    Verifie_Chaines(
        {{"CARET_POSITION(3)", "10"}, {"CARET_Y_POSITION(3)", "2"}, {"CARET_X_POSITION(3)", "1"}});
    // Both commands count from 0: ">" goes in at 9, the start of the second line, and the six
    // characters "PRINT " are then removed.
    Execute({{"TEXT_INSERT 3,9,\">\"", 0}, {"TEXT_DELETE 3,0,6", 0}});
    Verifie_Chaines({{"TEXT$(3)", "1\r\n>' c"}});
    // From 1, the fourth character is ">" since CR and LF are the second and third, so ">'" is
    // what goes.
    Execute({{"SELECT_TEXT 3,4,2", 0}, {"SELECT_DELETE 3", 0}});
    Verifie_Chaines({{"TEXT$(3)", "1\r\n c"}});
    Execute({{"SELECT_TEXT 3,0,1", 79}, {"CARET_POSITION 3,-1", 125}, {"TEXT 3,LEN(1/0)", 52}});
}

TEST_F(Editeur_Graphique, SYNEDITSesLignes) {
    Execute({{"SYNEDIT 3", 0}});
    Verifie_Chaines({{"COUNT(3)", "0"}});
    Execute({{"ITEM_ADD 3,\"ab\"", 0},
             {"ITEM_ADD 3,\"cd\"", 0},
             {"ITEM_INSERT 3,1,\"x\"", 0},
             {"ITEM_DELETE 3,3", 0},
             {"ITEM_ADD 3,\"ef\"", 0},
             {"ITEM_SELECT 3,2", 0}});
    Verifie_Chaines(
        {{"TEXT$(3)", "x\r\nab\r\nef"}, {"SELECT_READ$(3)", "ab"}, {"CARET_POSITION(3)", "3"}});
    // Item 0 is no line: it removes the selection and takes the caret back to the start.
    Execute({{"ITEM_SELECT 3,0", 0}});
    Verifie_Chaines({{"SELECT_READ$(3)", ""}, {"CARET_POSITION(3)", "0"}});
    Execute({{"CLEAR 3", 0}});
    Verifie_Chaines({{"COUNT(3)", "0"}, {"TEXT$(3)", ""}});
    EXPECT_FALSE(Source(3)->isModified());
}

// FIND and REPLACE give the position of the last character found or put.
TEST_F(Editeur_Graphique, SYNEDITChercheEtRemplace) {
    // The editor takes the focus on a shown window, hidden again after the test.
    Form1->show();
    // The deleter hides the window and deletes nothing, because Form1 is not owned here. It runs
    // however the test ends.
    const std::unique_ptr<QWidget, void (*)(QWidget*)> cache(Form1, [](QWidget* w) { w->hide(); });
    Execute({{"SYNEDIT 3", 0}, {"TEXT 3,\"ab\"+CHR$(13)+CHR$(10)+\"cd cd\"", 0}});
    const Un_Seul_Chemin remplace; // REPLACE changes the text it searches
    // From 1, a and b are at 1 and 2, CR LF at 3 and 4, the two "cd" at 5-6 and 8-9. Case is
    // ignored. Starting at 6, the end of the first "cd", finds the second; starting at 9 finds
    // nothing. REPLACE puts xyz at 2 to 4 and answers 4.
    Verifie_Chaines({{"FIND(\"CD\",3,1)", "6"},
                     {"SELECT_READ$(3)", "cd"},
                     {"FIND(\"cd\",3,6)", "9"},
                     {"FIND(\"cd\",3,9)", "-1"},
                     {"REPLACE(\"B\",\"xyz\",3,1)", "4"},
                     {"SELECT_READ$(3)", "xyz"},
                     {"TEXT$(3)", "axyz\r\ncd cd"},
                     {"FIND(\"\",3,1)", "-1"},
                     {"FIND(\"a\",3,0)", nullptr, "Position must be greater than or equal to 1"}});
}

TEST_F(Editeur_Graphique, SYNEDITChargeEtEnregistreSesLignes) {
    {
        // The inner block closes the file, so its content is written out before FILE_LOAD reads
        // it. The second line ends with a lone LF on purpose, to see it loaded as an ordinary line
        // end.
        std::ofstream f("p.bas", std::ios::binary);
        f << "PRINT \"\xE9t\xE9\"\r\nA=1\nEND\r\n";
    }
    Execute({{"SYNEDIT 3", 0}, {"SYNEDIT 4", 0}, {"FILE_LOAD 3,\"p.bas\"", 0}});
    Verifie_Chaines({{"COUNT(3)", "3"}, {"ITEM_READ$(3,1)", "PRINT \"\xE9t\xE9\""}});
    Execute({{"FILE_SAVE 3,\"q.bas\"", 0}});
    // Saving ends every line with CR LF, the last one included, whatever the loaded file had;
    // TEXT$ below shows no line end after the last line.
    EXPECT_EQ(Lit("q.bas"), "PRINT \"\xE9t\xE9\"\r\nA=1\r\nEND\r\n");
    // The destination must be a source editor too: an EDIT is refused with 224.
    Execute({{"CONTENT_COPY 3,4", 0}, {"EDIT 5", 0}, {"CONTENT_COPY 3,5", 224}});
    Verifie_Chaines({{"TEXT$(4)", "PRINT \"\xE9t\xE9\"\r\nA=1\r\nEND"}});
    Execute({{"FILE_LOAD 3,\"none.bas\"", 99}});
}

// The part chosen by SYNEDIT_TARGET_IS_: a colouring attribute, the gutter, the
// editor itself.
TEST_F(Editeur_Graphique, SYNEDITSesParties) {
    // The chosen part is a mode that stays until the next SYNEDIT_TARGET_IS_ command. With a
    // colouring part chosen, FONT_SIZE and HIDE return 0 but change neither the size nor the
    // editor's visibility.
    Execute({{"SYNEDIT 3", 0},
             {"SYNEDIT_TARGET_IS_KEYWORD", 0},
             {"FONT_COLOR 3,255,0,0", 0},
             {"FONT_BOLD 3", 0},
             {"FONT_SIZE 3,20", 0},
             {"COLOR 3,0,255,0", 0},
             {"HIDE 3", 0}});
    TSynQuillmarkSyn* h = Source(3)->Coloration();
    EXPECT_EQ(h->color(J::Mot_Cle), QColor(255, 0, 0));
    EXPECT_TRUE(h->font(J::Mot_Cle).bold());
    // The identifiers and strings keep their look, which shows that only the chosen part was
    // changed.
    EXPECT_FALSE(h->font(J::Identificateur).bold());
    EXPECT_EQ(h->font(J::Mot_Cle).pointSize(), 10); // a colouring part has no size
    EXPECT_EQ(h->color(J::Chaine), QColor(0x82, 0x82, 0x82));
    EXPECT_FALSE(Source(3)->isHidden());
    Execute({{"SYNEDIT_TARGET_IS_STRING", 0},
             {"FONT_ITALIC 3", 0},
             {"SYNEDIT_TARGET_IS_COMMENT", 0},
             {"FONT_COLOR 3,0,0,9", 0}});
    EXPECT_TRUE(h->font(J::Chaine).italic());
    EXPECT_EQ(h->color(J::Commentaire), QColor(0, 0, 9));
    // With the editor itself chosen, size and font name reach all the colouring parts checked
    // here, keywords included.
    Execute({{"SYNEDIT_TARGET_IS_OBJECT", 0}, {"FONT_SIZE 3,14", 0}, {"FONT_NAME 3,\"Serif\"", 0}});
    EXPECT_EQ(h->font(J::Identificateur).pointSize(), 14);
    EXPECT_EQ(h->font(J::Mot_Cle).pointSize(), 14);
    EXPECT_EQ(h->font(J::Mot_Cle).family(), "Serif");
    EXPECT_TRUE(h->font(J::Mot_Cle).bold()); // the keywords keep their style
    // Here HIDE acts on the line numbers alone: the margin shrinks to 0 while the editor stays
    // visible, and SHOW brings it back.
    Execute({{"SYNEDIT_TARGET_IS_GUTTER", 0}, {"HIDE 3", 0}, {"FONT_SIZE 3,12", 0}});
    EXPECT_FALSE(Source(3)->Numeros_Visibles());
    EXPECT_EQ(Source(3)->marginWidth(0), 0);
    EXPECT_FALSE(Source(3)->isHidden());
    EXPECT_EQ(Source(3)->Police(Objet_SYNEDIT::Marge).pointSize(), 12);
    Execute({{"SHOW 3", 0}});
    EXPECT_TRUE(Source(3)->Numeros_Visibles());
    EXPECT_GT(Source(3)->marginWidth(0), 0);
    Execute({{"SYNEDIT_TARGET_IS_OBJECT", 0}, {"HIDE 3", 0}});
    EXPECT_TRUE(Source(3)->isHidden());
    // Unlike HIDE and SHOW, SHOW_ALL brings the editor back even while the gutter is the chosen
    // part.
    Execute({{"SYNEDIT_TARGET_IS_GUTTER", 0}, {"SHOW_ALL", 0}});
    EXPECT_FALSE(Source(3)->isHidden());
}

TEST_F(Editeur_Graphique, CHARTSesSeries) {
    // Points go to the bars until another series is chosen, and CHART_BAR later returns to the
    // same bars rather than starting afresh. "1.5" without a comma returns 0 but adds no point,
    // whereas a part that is no number gives 29. Blanks around a number and an exponent are
    // accepted.
    Execute({{"CHART 2", 0},
             {"ITEM_ADD 2,\"1.5,2\"", 0},
             {"ITEM_ADD 2,\"1.5\"", 0},
             {"ITEM_ADD 2,\"abc,2\"", 29},
             {"ITEM_ADD 2,\"1,x\"", 29},
             {"ITEM_ADD 2,\",\"", 29},
             {"CHART_LINE 2", 0},
             {"ITEM_ADD 2,\"1,3\"", 0},
             {"ITEM_ADD 2,\" 2 , -1E1\"", 0},
             {"CHART_POINT 2", 0},
             {"ITEM_ADD 2,\"4,4\"", 0},
             {"CHART_BAR 2", 0},
             {"ITEM_ADD 2,\"3,1\"", 0}});
    Objet_CHART* g = Graphique(2);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->size(), QSize(551, 420));
    EXPECT_FALSE(g->chart()->legend()->isVisible());
    using P = std::vector<QPointF>;
    EXPECT_EQ(g->Valeurs(Objet_CHART::Barres), (P{{1.5, 2}, {3, 1}}));
    EXPECT_EQ(g->Valeurs(Objet_CHART::Lignes), (P{{1, 3}, {2, -10}}));
    EXPECT_EQ(g->Valeurs(Objet_CHART::Points), (P{{4, 4}}));
    // A number with no object gives 51; an object that is not a chart, or the number 0, gives 50.
    Execute({{"CHART_LINE 9", 51},
             {"SYNEDIT 3", 0},
             {"CHART_LINE 3", 50},
             {"CHART_LINE 0", 50},
             {"CHART_POINT X/0", 46},
             {"FONT_BOLD 2", 0},
             {"FONT_COLOR 2,255,0,0", 0},
             {"COLOR 2,0,0,255", 0}});
    // On a chart the font commands act on the title, and COLOR on the background.
    EXPECT_TRUE(g->chart()->titleFont().bold());
    EXPECT_EQ(g->chart()->titleBrush().color(), QColor(255, 0, 0));
    EXPECT_EQ(g->chart()->backgroundBrush().color(), QColor(0, 0, 255));
    Execute({{"CLEAR 2", 0}});
    // CLEAR empties the three series, not just the current one.
    for (int serie : {1, 2, 3}) EXPECT_TRUE(g->Valeurs(serie).empty()) << serie;
    // CLEAR keeps the current series; the extreme numbers are drawn, one beyond
    // them is no number.
    Execute({{"ITEM_ADD 2,\"1.7E308,-1.7E308\"", 0},
             {"ITEM_ADD 2,\"-1.7E308,1E-300\"", 0},
             {"CHART_LINE 2", 0},
             {"ITEM_ADD 2,\"1.7E308,1\"", 0},
             {"ITEM_ADD 2,\"1E400,1\"", 29}});
    EXPECT_EQ(g->Valeurs(Objet_CHART::Barres), (P{{1.7E308, -1.7E308}, {-1.7E308, 1E-300}}));
    EXPECT_EQ(g->Valeurs(Objet_CHART::Lignes), (P{{1.7E308, 1}}));
    // Grabbing makes the chart paint itself, so the extreme values go through the drawing code as
    // well as the lists.
    EXPECT_FALSE(g->grab().isNull());
}

} // namespace

namespace {

class Evenements_Editeur_Graphique : public NoyauTest {};

// A click on a chart, after CHART_LINE too, runs its ON_CLICK label with
// NUMBER_CLICK; TRIGGER_CLICK runs it as a click would; what is typed in an
// editor runs its ON_CHANGE label.
TEST_F(Evenements_Editeur_Graphique, ClicEtChangement) {
    // Variables, objects and event labels outlast the run, so the test can raise events once
    // Lance_Programme has returned. During the run only TRIGGER_CLICK reaches C, hence N% is 1.
    Contexte.Lignes_Source = {"DIM N%, M%, K%",
                              "LABEL C, H",
                              "CHART 2",
                              "CHART_LINE 2",
                              "SYNEDIT 3",
                              "TOP 3,300",
                              "ON_CLICK 2,C",
                              "ON_CHANGE 3,H",
                              "TRIGGER_CLICK 2",
                              "END",
                              "C:",
                              "N% = N% + 1",
                              "K% = NUMBER_CLICK",
                              "RETURN",
                              "H:",
                              "M% = M% + 1",
                              "RETURN"};
    Lance_Programme();
    ASSERT_TRUE(Boites().empty());
    EXPECT_EQ(Valeur_Entiere("N%"), 1);
    auto* graphique = static_cast<Objet_CHART*>(Table_Objets[2].Composant);
    const QPointF point(50, 50);
    // A release alone is enough to count as a click. It is sent to the viewport, the widget inside
    // a graphics view that receives the mouse, and sendEvent returns only when it has been
    // handled.
    QMouseEvent relache(QEvent::MouseButtonRelease, point, graphique->mapToGlobal(point),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(graphique->viewport(), &relache);
    EXPECT_EQ(Valeur_Entiere("N%"), 2);
    // NUMBER_CLICK gives the number of the object clicked, here chart 2; it is not a count of
    // clicks.
    EXPECT_EQ(Valeur_Entiere("K%"), 2);
    auto* source = static_cast<Objet_SYNEDIT*>(Table_Objets[3].Composant);
    source->insert("x");
    // At least 1, because one insertion may report more than one change.
    EXPECT_GE(Valeur_Entiere("M%"), 1);
}

} // namespace
