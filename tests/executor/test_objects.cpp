// System objects: creation with the kinds' defaults inside the command target,
// the number checks, deletion with the children, PARENT, and the components'
// events reaching their labels.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "kernel/components.h"
#include "kernel/event_handlers.h"
#include "kernel/event_sink.h"
#include "kernel/labels.h"
#include "kernel/objects.h"
#include "kernel/run.h"
#include "kernel/variables.h"
#include "tests/executor/one_statement.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

// Fixture shared by the tests. Objects are made by running BASIC statements, then checked twice:
// in the registry Table_Objets, indexed by object number, and on the Qt component itself.
// Execute_Etapes pairs each statement with its expected error number, 0 meaning success. Tests
// that need labels fill Contexte.Lignes_Source and call Lance_Programme first, then send events to
// the components.
class Objets : public NoyauTest {
  protected:
    // Static, so a lambda that captures nothing can call it, as the timer of the PAUSE test does.
    // It gives a plain QWidget*, which the tests cast to the concrete class. Menu items are
    // QAction objects, not widgets, so their tests read Composant instead.
    static QWidget* W(int32_t n) { return Widget_Objet(n); }
    // Sends a press then a release straight to the widget. sendEvent delivers synchronously, so a
    // label started by the click has run by the time Clic returns, and the tests read its
    // variables at once. The widget must outlive both events, even when its own label deletes it.
    static void Clic(QWidget* w, QPoint p = {3, 3}) {
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The left button causes both events, but the held-buttons argument describes the
            // state after the event: left at the press, none at the release.
            QMouseEvent e(type, p, w->mapToGlobal(p), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
            QCoreApplication::sendEvent(w, &e);
        }
    }
};

// Creates one object of each listed kind on FORM0 and compares its registry entry, size, position
// and Qt parent with the kind's defaults.
TEST_F(Objets, ChaqueGenreASaTailleEtSonNumero) {
    const struct {
        const char* mot;
        int32_t type;
        int largeur, hauteur;
    } genres[] = {
        {"BUTTON", BUTTON, 75, 25},
        {"EDIT", EDIT, 121, 21},
        {"MEMO", MEMO, 185, 89},
        {"COMBO", COMBO, 145, 21},
        {"ALPHA", ALPHA, 65, 17},
        {"LIST", LIST, 121, 97},
        {"PICTURE", PICTURE, 105, 105},
        {"CHECK", CHECK, 97, 17},
        {"OPTION", OPTION, 113, 17},
        {"MOVIE", MOVIE, 100, 80},
        {"TRACK_BAR", TRACK_BAR, 150, 45},
        {"SCROLL_BAR", SCROLL_BAR, 121, 17},
        {"PROGRESS_BAR", PROGRESS_BAR, 150, 17},
        {"SPIN", SPIN, 121, 22},
        {"GRID", GRID, 320, 120},
        {"CONTAINER", CONTAINER, 185, 105},
        {"MEMO_RICH", MEMO_RICH, 185, 89},
        {"BUTTON_PICTURE", BUTTON_PICTURE, 75, 25},
        {"PANEL", PANEL, 185, 105},
        {"CONTAINER_OPTION", CONTAINER_OPTION, 185, 105},
        {"SHAPE", SHAPE, 65, 65},
        {"HVIEWER", HVIEWER, 185, 105},
        {"CONTAINER_TAB", CONTAINER_TAB, 289, 193},
        {"LIST_VIEW", LIST_VIEW, 50, 50},
        {"FORM", FORM, 320, 240},
    };
    // Serves as both object number and count: the first row runs "BUTTON 1" and the last "FORM
    // 25", so Nombre_Objets must end at 25. FORM0 sits at index 0 and is not counted.
    int32_t n = 0;
    for (const auto& g : genres) {
        ++n;
        // An ASSERT, because the checks below dereference W(n), which needs the object to exist.
        ASSERT_EQ(Execute_Instruction(std::string(g.mot) + " " + std::to_string(n)), 0) << g.mot;
        const Tableau_Objets& e = Table_Objets[size_t(n)];
        EXPECT_EQ(e.Type_Objet, g.type) << g.mot;
        EXPECT_EQ(e.Parent, 0) << g.mot;
        EXPECT_EQ(Numero_Objet(e.Composant), n) << g.mot;
        // A form's size is its outer size.
        const QSize taille = g.type == FORM ? W(n)->frameGeometry().size() : W(n)->size();
        EXPECT_EQ(taille, QSize(g.largeur, g.hauteur)) << g.mot;
        EXPECT_EQ(W(n)->pos(), QPoint(0, 0)) << g.mot;
        // A form is a window of its own, so it has no Qt parent although its registry Parent is 0
        // like the others'.
        EXPECT_EQ(W(n)->parentWidget(), g.type == FORM ? nullptr : Form1) << g.mot;
        // isHidden tells whether the widget itself was hidden; isVisible would also depend on its
        // ancestors being shown.
        EXPECT_FALSE(W(n)->isHidden()) << g.mot;
    }
    EXPECT_EQ(Nombre_Objets, n);
    EXPECT_EQ(Comptes_Objets[BUTTON], 1);
    ASSERT_EQ(Execute_Instruction("TAB 40"), 0);
    EXPECT_TRUE(W(40)->isHidden()); // no CONTAINER_TAB holds it yet
}

TEST_F(Objets, NumerosDeCreation) {
    // Numbers are rounded: 0.6 creates object 1, while 0.4 would give 0 and is refused. A half
    // goes to the even number, so 2.5 creates object 2 and the next "BUTTON 2" finds it taken
    // (62). The 62 holds whatever the kind, since all kinds share one numbering.
    Execute_Etapes({
        {"BUTTON 0.4", 47},
        {"BUTTON -3", 47},
        {"BUTTON 9999.5", 47},
        {"BUTTON 1/0", 46},
        {"BUTTON 0.6", 0},
        {"BUTTON 2.5", 0},
        {"BUTTON 2", 62},
        {"EDIT 2", 62},
    });
    EXPECT_EQ(Table_Objets[1].Type_Objet, BUTTON);
    EXPECT_EQ(Table_Objets[2].Type_Objet, BUTTON);
    // Creating a number above the current maximum raises it. Max_Objets covers all kinds and does
    // not come down: it stays 100 after EDIT 50, whereas the capacity for EDIT becomes 50.
    ASSERT_EQ(Execute_Instruction("BUTTON 100"), 0);
    EXPECT_EQ(Contexte.Max_Objets, 100);
    EXPECT_EQ(Contexte.Capacites_Objets[BUTTON], 100);
    ASSERT_EQ(Execute_Instruction("EDIT 50"), 0);
    EXPECT_EQ(Contexte.Max_Objets, 100);
    EXPECT_EQ(Contexte.Capacites_Objets[EDIT], 50);
    // A deleted number can be taken by another kind. Its new entry must start without a click
    // label, which is what -1 stands for.
    Execute_Etapes({{"DELETE 2", 0}, {"EDIT 2", 0}});
    EXPECT_EQ(Table_Objets[2].Type_Objet, EDIT);
    EXPECT_EQ(Table_Objets[2].Label_ON_CLICK, -1);
}

TEST_F(Objets, LaCibleDeCommande) {
    // A button cannot hold children (50) and object 5 does not exist (51). -0.4 would round to 0,
    // the valid number of FORM0, yet gives 47: the bound applies to the value before rounding.
    Execute_Etapes({
        {"PANEL 3", 0},
        {"BUTTON 4", 0},
        {"COMMAND_TARGET_IS 4", 50},
        {"COMMAND_TARGET_IS 5", 51},
        {"COMMAND_TARGET_IS 35.4", 47},
        {"COMMAND_TARGET_IS -0.4", 47},
        {"COMMAND_TARGET_IS 3", 0},
        {"BUTTON 7", 0},
        {"CONTAINER 8", 0},
        {"COMMAND_TARGET_IS 8", 0},
        {"FORM 9", 0},
        {"COMMAND_TARGET_IS 0", 0},
        {"EDIT 10", 0},
    });
    EXPECT_EQ(W(7)->parentWidget(), W(3));
    // The registry Parent follows the command target in force at creation: 3 for the button, 8 for
    // the form. It decides what is deleted together, even where Qt sees no parent, as with form 9.
    EXPECT_EQ(Table_Objets[7].Parent, 3);
    EXPECT_EQ(W(9)->parentWidget(), nullptr); // a window of its own
    EXPECT_EQ(Table_Objets[9].Parent, 8);
    EXPECT_EQ(W(10)->parentWidget(), Form1);
    // CREATE_HIDE applies to the objects created after it, forms included.
    Execute_Etapes({{"CREATE_HIDE", 0}, {"BUTTON 11", 0}, {"FORM 12", 0}, {"CREATE_SHOW", 0}});
    EXPECT_TRUE(W(11)->isHidden());
    EXPECT_TRUE(W(12)->isHidden());
}

// Form 1 holds container 2, which holds button 3; edit 4 stays outside on FORM0 and must survive.
// FORM0 itself cannot be deleted (84).
TEST_F(Objets, LaSuppressionEmporteLesEnfantsDansLOrdre) {
    Execute_Etapes({
        {"FORM 1", 0},
        {"COMMAND_TARGET_IS 1", 0},
        {"CONTAINER 2", 0},
        {"COMMAND_TARGET_IS 2", 0},
        {"BUTTON 3", 0},
        {"COMMAND_TARGET_IS 0", 0},
        {"EDIT 4", 0},
        {"DELETE 0", 84},
        {"DELETE 5", 51},
        {"DELETE 36", 47},
    });
    // The button goes first, then the container, then the form.
    std::vector<int32_t> ordre;
    // The lambda keeps a reference to ordre, so the components must be destroyed before this test
    // returns; the flush of deferred deletions below sees to that.
    for (int32_t n : {3, 2, 1})
        QObject::connect(Table_Objets[size_t(n)].Composant, &QObject::destroyed,
                         [&ordre, n] { ordre.push_back(n); });
    ASSERT_EQ(Execute_Instruction("DELETE 1"), 0);
    EXPECT_EQ(Nombre_Objets, 1);
    // The registry entries are free as soon as DELETE returns, with Parent back to -1, whether or
    // not Qt has destroyed the components yet.
    for (int32_t n : {1, 2, 3}) {
        EXPECT_TRUE(Objet_Inexistant(n));
        EXPECT_EQ(Table_Objets[size_t(n)].Parent, -1);
    }
    // Deferred deletions normally wait for the event loop, which does not run here, so they are
    // delivered by hand before the order is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ordre, (std::vector<int32_t>{3, 2, 1}));
    // Naming the current print target or command target in DELETE is refused, with 87 and 86. The
    // next test deletes such targets through their container or with DELETE_ALL, which is
    // accepted.
    Execute_Etapes({{"PICTURE 5", 0},
                    {"PRINT_TARGET_IS 5", 0},
                    {"DELETE 5", 87},
                    {"PANEL 6", 0},
                    {"COMMAND_TARGET_IS 6", 0},
                    {"DELETE 6", 86}});
}

TEST_F(Objets, SupprimerUneCibleLaRameneSurFORM0) {
    // Edit 3 lies in panel 2 and is both print target and input source. The command target goes
    // back to panel 1 before DELETE 2, since deleting the current one would give 86.
    Execute_Etapes({{"PANEL 1", 0},
                    {"COMMAND_TARGET_IS 1", 0},
                    {"PANEL 2", 0},
                    {"COMMAND_TARGET_IS 2", 0},
                    {"EDIT 3", 0},
                    {"PRINT_TARGET_IS 3", 0},
                    {"INPUT_SOURCE_IS 3", 0},
                    {"COMMAND_TARGET_IS 1", 0},
                    {"DELETE 2", 0}});
    EXPECT_EQ(Contexte.Cible_PRINT, 0);
    EXPECT_EQ(Contexte.Source_INPUT, 0);
    // Panel 1 is still the command target here. DELETE_ALL accepts that and resets the target to
    // 0; the button created next shows that the target is usable again.
    ASSERT_EQ(Execute_Instruction("DELETE_ALL"), 0);
    EXPECT_EQ(Contexte.Cible_COMMAND, 0);
    EXPECT_EQ(Nombre_Objets, 0);
    ASSERT_EQ(Execute_Instruction("BUTTON 4"), 0);
    EXPECT_EQ(W(4)->parentWidget(), Form1);
}

TEST_F(Objets, PARENTDeplaceOuRefuse) {
    // PARENT takes the object, then its new container. Refused are an object placed in itself
    // (88), a form or FORM0 as the object moved (50), and a container that does not suit (89): a
    // tab goes into CONTAINER_TAB but not a panel, and CONTAINER_OPTION takes an OPTION but not a
    // CHECK.
    Execute_Etapes({
        {"PANEL 1", 0},
        {"COMMAND_TARGET_IS 1", 0},
        {"BUTTON 5", 0},
        {"PANEL 2", 0},
        {"COMMAND_TARGET_IS 0", 0},
        {"FORM 3", 0},
        {"CONTAINER_TAB 6", 0},
        {"TAB 7", 0},
        {"CONTAINER_OPTION 9", 0},
        {"OPTION 10", 0},
        {"CHECK 11", 0},
        {"PARENT 5,5", 88},
        {"PARENT 5,11", 89},
        {"PARENT 3,5", 50},
        {"PARENT 0,5", 50},
        {"PARENT 7,1", 89},
        {"PARENT 11,9", 89},
        {"PARENT 1,2", 89}, // panel 2 lies inside panel 1: no cycle
        {"PARENT 10,9", 0},
        {"PARENT 7,6", 0},
    });
    // The move must keep the coordinates (4,6) and the visibility. Qt's setParent alone would put
    // the widget at (0,0) and hide it.
    W(5)->move(4, 6);
    ASSERT_EQ(Execute_Instruction("PARENT 5,0"), 0);
    EXPECT_EQ(W(5)->parentWidget(), Form1);
    EXPECT_EQ(W(5)->pos(), QPoint(4, 6));
    EXPECT_FALSE(W(5)->isHidden());
    EXPECT_EQ(Table_Objets[5].Parent, 0);
    auto* onglets = static_cast<QTabWidget*>(W(6));
    // indexOf gives -1 for a widget that is not a page, so 0 shows that the tab became a real page
    // and not merely a child.
    EXPECT_EQ(onglets->indexOf(W(7)), 0);
    EXPECT_EQ(Table_Objets[7].Parent, 6);
    // A moved object is no longer deleted with the container it was made in.
    ASSERT_EQ(Execute_Instruction("DELETE 1"), 0);
    EXPECT_FALSE(Objet_Inexistant(5));
    // Panel 1 is really destroyed by now. Qt destroys child widgets with their parent, so the
    // button needs its new Qt parent as well as its new registry Parent.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_NE(W(5), nullptr);
}

TEST_F(Objets, PRINTSurLesObjetsTexte) {
    Execute_Etapes({{"EDIT 1", 0},
                    {"MEMO 2", 0},
                    {"LIST 3", 0},
                    {"COMBO 4", 0},
                    {"BUTTON 5", 0},
                    {"PRINT_TARGET_IS 5", 50}});
    // Each target receives two PRINTs. The edit keeps only the last line, "B1", the memo keeps
    // both, and the list gets one item per PRINT.
    for (int32_t n : {1, 2, 3, 4}) {
        Execute_Etapes({{"PRINT_TARGET_IS " + std::to_string(n), 0},
                        {"PRINT \"A\"", 0},
                        {"PRINT \"B\";1", 0}});
    }
    EXPECT_EQ(static_cast<QLineEdit*>(W(1))->text(), "B1");
    EXPECT_EQ(static_cast<QPlainTextEdit*>(W(2))->toPlainText(),
              "A\nB1\n"); // lines as ITEM_ADD adds them
    EXPECT_EQ(static_cast<QListWidget*>(W(3))->count(), 2);
    EXPECT_EQ(Contexte.Curseur_PRINT_Y, 0); // the text targets do not move the cursor
}

TEST_F(Objets, PRINTDessineSurUneImage) {
    Execute_Etapes({{"PICTURE 1", 0}, {"PRINT_TARGET_IS 1", 0}, {"PRINT \"MMMM\"", 0}});
    const QImage& image = Surface_Objet(1)->Canevas();
    int sombres = 0;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 30; ++x) sombres += qGray(image.pixel(x, y)) < 128;
    // A threshold and not an exact count, because the number of dark pixels depends on the font.
    EXPECT_GT(sombres, 10);
    EXPECT_EQ(image.pixel(100, 100), QColor(Qt::white).rgb());
    // On a picture PRINT does move the cursor: one line down, 14 pixels.
    EXPECT_EQ(Contexte.Curseur_PRINT_Y, 14);
}

TEST_F(Objets, UnClicLanceSonLabelApresEND) {
    // Both objects share label C, which adds the number of the clicked object. N% goes 0, 1, then
    // 1 + 2 = 3, so the total proves that each click ran the label once with the right number.
    Contexte.Lignes_Source = {"DIM N%",  "BUTTON 1",     "EDIT 2",
                              "LABEL C", "ON_CLICK 1,C", "ON_CLICK 2,C",
                              "END",     "C:",           "N% = N% + NUMBER_CLICK",
                              "RETURN"};
    Lance_Programme();
    ASSERT_TRUE(Boites().empty());
    Clic(W(1));
    EXPECT_EQ(Valeur_Entiere("N%"), 1);
    Clic(W(2));
    EXPECT_EQ(Valeur_Entiere("N%"), 3);
    EXPECT_EQ(Table_Objets[2].Clique, 1);
    EXPECT_EQ(Table_Objets[0].Clique, 0); // FORM0 did not see it
    EXPECT_TRUE(Programme_Arrete);
}

TEST_F(Objets, UnBoutonQuiSeSupprimeDansSonClic) {
    Contexte.Lignes_Source = {"BUTTON 1", "LABEL C",  "ON_CLICK 1,C", "END",
                              "C:",       "DELETE 1", "RETURN"};
    Lance_Programme();
    // A QPointer turns null when Qt destroys the widget. It can thus tell a button that is out of
    // the registry but still alive from one that is gone.
    QPointer<QWidget> bouton = W(1);
    Clic(bouton);
    EXPECT_TRUE(Objet_Inexistant(1));
    ASSERT_FALSE(bouton.isNull()); // destroyed once its delivery is over
    // The component no longer maps to a number, so later events on it cannot be attributed to
    // object 1.
    EXPECT_EQ(Numero_Objet(bouton), -1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bouton.isNull());
}

TEST_F(Objets, LesChangementsEtLesTouchesSontBranchesParON) {
    Contexte.Lignes_Source = {"DIM N%, K%",     "EDIT 1",          "LABEL CH", "LABEL K",
                              "ON_CHANGE 1,CH", "ON_KEY_DOWN 1,K", "END",      "CH:",
                              "N% = N% + 1",    "RETURN",          "K:",       "K% = KEY_DOWN_CODE",
                              "RETURN"};
    Lance_Programme();
    ASSERT_TRUE(Boites().empty());
    auto* edit = static_cast<QLineEdit*>(W(1));
    // Setting two characters at once is a single change of text, so N% is 1 and not 2.
    edit->setText("xy");
    EXPECT_EQ(Valeur_Entiere("N%"), 1);
    EXPECT_EQ(Dernier_Change, 1);
    // Qt gives the keyboard focus only within the active window, so Form1 is activated before
    // setFocus.
    QApplication::setActiveWindow(Form1);
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    QKeyEvent touche(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, "b");
    QCoreApplication::sendEvent(edit, &touche);
    // KEY_DOWN_CODE holds the key's code, 0x42 for the B key, although the text typed is a
    // lowercase "b".
    EXPECT_EQ(Valeur_Entiere("K%"), 0x42);
}

} // namespace

namespace {

TEST_F(Objets, LesObjetsSansFenetreNOntPasDePere) {
    // These kinds are created while panel 2 is the command target, yet do not belong to it: Parent
    // stays -1, even after the accepted "PARENT 42,0". They therefore survive the panel's
    // deletion, which first gives 86 because the panel is still the target.
    Execute_Etapes({{"PANEL 2", 0},
                    {"COMMAND_TARGET_IS 2", 0},
                    {"TIMER 40", 0},
                    {"DLIST 41", 0},
                    {"IMAGE 42", 0},
                    {"SERIAL 43", 0},
                    {"PARENT 42,0", 0},
                    {"DELETE 2", 86},
                    {"COMMAND_TARGET_IS 0", 0},
                    {"DELETE 2", 0}});
    for (int32_t n : {40, 41, 42, 43}) {
        EXPECT_FALSE(Objet_Inexistant(n)) << n;
        EXPECT_EQ(Table_Objets[size_t(n)].Parent, -1) << n;
    }
}

TEST_F(Objets, UnMinuteurBatChaqueSeconde) {
    Contexte.Lignes_Source = {"DIM N%", "TIMER 1", "LABEL T",     "ON_TIMER 1,T",
                              "END",    "T:",      "N% = N% + 1", "RETURN"};
    Lance_Programme();
    ASSERT_TRUE(Boites().empty());
    // The wait loop processes events so the timer can fire, and gives up after 3000 ms so that a
    // silent timer fails the test instead of hanging it.
    QElapsedTimer horloge;
    horloge.start();
    while (Valeur_Entiere("N%") < 1 && horloge.elapsed() < 3000) QCoreApplication::processEvents();
    EXPECT_EQ(Valeur_Entiere("N%"), 1);
    // The limit is under one second because the clock starts after the program has created the
    // timer, and Qt's coarse timers may fire slightly early.
    EXPECT_GE(horloge.elapsed(), 900);
}

TEST_F(Objets, LesEvenementsDUneFenetre) {
    Contexte.Lignes_Source = {
        "DIM C%, R%", "FORM 1",      "LABEL F", "LABEL R", "ON_CLOSE 1,F", "ON_RESIZE 1,R", "END",
        "F:",         "C% = C% + 1", "RETURN",  "R:",      "R% = R% + 1",  "RETURN"};
    Lance_Programme();
    ASSERT_TRUE(Boites().empty());
    QWidget* fenetre = W(1);
    // The label may already have run while the form was being created, so the resize is judged
    // against this count and not against a fixed value.
    const int avant = Valeur_Entiere("R%");
    fenetre->resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_GT(Valeur_Entiere("R%"), avant);
    EXPECT_EQ(Dernier_Show, 1); // shown at its creation
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(fenetre, &activation);
    EXPECT_EQ(Dernier_Activate, 1); // recorded without a label
    EXPECT_TRUE(fenetre->close());
    EXPECT_EQ(Valeur_Entiere("C%"), 1);
    EXPECT_TRUE(fenetre->isHidden());
    EXPECT_FALSE(Objet_Inexistant(1)); // a closed form is only hidden
}

} // namespace

namespace {

TEST_F(Objets, PendantLeRunUnClicEstPrisCommeUnGOSUB) {
    Contexte.Lignes_Source = {"DIM N%",       "BUTTON 1", "LABEL C", "ON_CLICK 1,C", "PAUSE 400",
                              "N% = N% * 10", "END",      "C:",      "N% = N% + 1",  "RETURN"};
    // Armed before Lance_Programme, which returns only once the program has ended. At 100 ms the
    // click falls inside PAUSE 400, which must therefore process events.
    QTimer::singleShot(100, [] { Clic(W(1)); });
    Lance_Programme();
    ASSERT_TRUE(Boites().empty());
    // The order shows in the value: click first gives (0 + 1) * 10 = 10, whereas a click handled
    // after the multiplication would give 1.
    EXPECT_EQ(Valeur_Entiere("N%"), 10); // the handler ran during PAUSE, then the program went on
    // The label's RETURN took back the level that the click had pushed, so no return address is
    // left over.
    EXPECT_EQ(Profondeur_Retours, 0);
}

TEST_F(Objets, LaSourisSurUneZoneDefilante) {
    Contexte.Lignes_Source = {"DIM X%, D%",
                              "MEMO 1",
                              "LABEL M",
                              "LABEL D",
                              "ON_MOUSE_DOWN 1,M",
                              "ON_DOUBLE_CLICK 1,D",
                              "END",
                              "M:",
                              "X% = MOUSE_X_LEFT_DOWN(1)",
                              "RETURN",
                              "D:",
                              "D% = D% + 1",
                              "RETURN"};
    Lance_Programme();
    auto* memo = static_cast<QPlainTextEdit*>(W(1));
    // In a scrolling widget the mouse events reach the viewport, a child of the memo. They must
    // still count as events of object 1.
    QWidget* vue = memo->viewport();
    const QPoint p(20, 10);
    QMouseEvent appui(QEvent::MouseButtonPress, p, vue->mapToGlobal(p), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vue, &appui);
    EXPECT_EQ(Table_Objets[1].Gauche_Appuye, 1);
    // The recorded position is relative to the memo, not to its viewport, so the expected value
    // includes the viewport's offset.
    EXPECT_EQ(Table_Objets[1].X_Gauche_Appuye, vue->mapTo(memo, p).x());
    QMouseEvent double_clic(QEvent::MouseButtonDblClick, p, vue->mapToGlobal(p), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vue, &double_clic);
    EXPECT_EQ(Valeur_Entiere("D%"), 1);
    EXPECT_EQ(Table_Objets[0].Gauche_Appuye, 0); // FORM0 did not see them
}

} // namespace

namespace {

TEST_F(Objets, MenusEtItems) {
    // A second main menu or popup menu is refused (187) and its number stays free: 2 goes to the
    // popup and 6 to the dialog after two refusals. With a panel as target, a main menu gives 207
    // and an item 50. The three items are then chained, 10 in menu 1, 11 in 10 and 12 in 11.
    Execute_Etapes({
        {"MAIN_MENU 1", 0},
        {"MAIN_MENU 2", 187},
        {"MAIN_MENU_POP 2", 0},
        {"MAIN_MENU_POP 3", 187},
        {"PANEL 5", 0},
        {"COMMAND_TARGET_IS 5", 0},
        {"MAIN_MENU 6", 207},
        {"SUB_MENU 6", 50},
        {"OPEN_DIALOG 6", 0},
        {"COMMAND_TARGET_IS 0", 0},
        {"SUB_MENU 10", 0},
        {"SUB_MENU 11", 0},
        {"SUB_MENU 12", 0},
        {"PARENT 10,1", 0},
        {"PARENT 11,10", 0},
        {"PARENT 12,11", 0},
        {"PARENT 10,12", 89}, // an item under its own sub-item
        {"PARENT 10,5", 89},
    });
    EXPECT_EQ(Comptes_Objets[MAIN_MENU], 1); // the refused menus are not counted
    EXPECT_EQ(Table_Objets[6].Parent, 5);
    auto* barre = static_cast<QMenuBar*>(Table_Objets[1].Composant);
    auto* item = static_cast<QAction*>(Table_Objets[10].Composant);
    ASSERT_EQ(barre->actions().size(), 1);
    EXPECT_EQ(barre->actions()[0], item);
    ASSERT_NE(item->menu(), nullptr);
    EXPECT_EQ(item->menu()->actions().size(), 1);
    // Deleting an item leaves its own items registered without a father; deleting
    // the menu takes the items attached to it.
    ASSERT_EQ(Execute_Instruction("DELETE 11"), 0);
    EXPECT_FALSE(Objet_Inexistant(12));
    EXPECT_EQ(Table_Objets[12].Parent, -1);
    ASSERT_EQ(Execute_Instruction("DELETE 1"), 0);
    EXPECT_TRUE(Objet_Inexistant(10));
    // Deleting the menu frees both its number and the single main menu place; otherwise this would
    // give an error.
    ASSERT_EQ(Execute_Instruction("MAIN_MENU 1"), 0);
}

TEST_F(Objets, UnItemDeMenuCliqueLanceSonLabel) {
    Contexte.Lignes_Source = {"DIM N%",       "MAIN_MENU 1", "SUB_MENU 2", "PARENT 2,1",  "LABEL C",
                              "ON_CLICK 2,C", "END",         "C:",         "N% = N% + 1", "RETURN"};
    Lance_Programme();
    ASSERT_TRUE(Boites().empty());
    // trigger acts as the user's choice of the item without opening any menu. Clic cannot serve
    // here, since an action is not a widget.
    static_cast<QAction*>(Table_Objets[2].Composant)->trigger();
    EXPECT_EQ(Valeur_Entiere("N%"), 1);
    EXPECT_EQ(Table_Objets[2].Clique, 1);
}

TEST_F(Objets, LesDialoguesEtLeSonAppartiennentALaCible) {
    // Unlike a timer, a dialog and a sound take the command target as Parent. Only the sound is
    // moved to FORM0, so deleting form 1 takes the dialog alone.
    Execute_Etapes({{"FORM 1", 0},
                    {"COMMAND_TARGET_IS 1", 0},
                    {"SAVE_DIALOG 2", 0},
                    {"SOUND 3", 0},
                    {"COMMAND_TARGET_IS 0", 0},
                    {"PARENT 3,0", 0}});
    EXPECT_TRUE(W(3)->isHidden()); // never visible
    EXPECT_EQ(Table_Objets[2].Parent, 1);
    ASSERT_EQ(Execute_Instruction("DELETE 1"), 0);
    EXPECT_TRUE(Objet_Inexistant(2));
    EXPECT_FALSE(Objet_Inexistant(3)); // moved onto FORM0 before
}

} // namespace

namespace {

TEST_F(Objets, INPUTDepuisUnEDITOuUnCOMBO) {
    Execute_Etapes({{"DIM N%, T$", 0}, {"EDIT 1", 0}, {"COMBO 2", 0}, {"INPUT_SOURCE_IS 1", 0}});
    static_cast<QLineEdit*>(W(1))->setText("3+4");
    ASSERT_EQ(Execute_Instruction("INPUT N%"), 0);
    EXPECT_EQ(Valeur_Entiere("N%"), 7); // taken at once, evaluated
    // N% still holds 7 here, so reading 0 afterwards shows that the empty answer was really
    // stored.
    static_cast<QLineEdit*>(W(1))->clear();
    Execute_Etapes({{"INPUT_REDO_ON", 0}, {"INPUT N%", 0}});
    EXPECT_EQ(Valeur_Entiere("N%"), 0); // an empty answer, without asking again
    // The quotes are part of the text typed; INPUT evaluates it as a string and stores ab without
    // them.
    static_cast<QComboBox*>(W(2))->setEditText("\"ab\"");
    Execute_Etapes({{"INPUT_SOURCE_IS 2", 0}, {"INPUT T$", 0}});
    EXPECT_STREQ(Lit_Variable_Chaine("T$"), "ab");
    // Deleting the current input source by its number is accepted, unlike the current print or
    // command target, and the source goes back to 0.
    ASSERT_EQ(Execute_Instruction("DELETE 2"), 0);
    EXPECT_EQ(Contexte.Source_INPUT, 0); // back to FORM0's keyboard
}

} // namespace
