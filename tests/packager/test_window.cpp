// The packager's window: its look and menu, About, and a cancelled open dialog.
#include "tests/packager/folder_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "packager/form5.h"

namespace {

class Fenetre : public Dossier_Test {};

QStringList Textes(const QList<QAction*>& actions) {
    QStringList textes;
    for (const QAction* action : actions) textes << action->text();
    return textes;
}

// With an empty argument list the constructor carries out no action, so Action_Faite is false and
// the window waits for its user.
TEST_F(Fenetre, MenuEtAPropos) {
    TForm5 fenetre({});
    EXPECT_FALSE(fenetre.Action_Faite());
    fenetre.show();
    EXPECT_EQ(fenetre.windowTitle(), "PACKAGER");
    EXPECT_EQ(fenetre.centralWidget()->size(), QSize(276, 48));
    EXPECT_EQ(fenetre.pos(), QPoint(0, 0));
    const QList<QAction*> barre = fenetre.menuBar()->actions();
    // ASSERT rather than EXPECT, since barre[0] and barre[1] are indexed below and a shorter menu
    // bar would be read past its end.
    ASSERT_EQ(Textes(barre), (QStringList{"File", "About"}));
    EXPECT_EQ(Textes(barre[0]->menu()->actions()),
              (QStringList{"Executable (.exe)", "Application (.exe)"}));

    barre[1]->trigger();
    const auto boites = Boites();
    ASSERT_EQ(boites.size(), 1u);
    EXPECT_EQ(std::count(boites[0].begin(), boites[0].end(), '\n'), 1) << "two lines";
}

TEST_F(Fenetre, DialogueAnnule) {
    TForm5 fenetre({});
    fenetre.show();
    QString filtre;
    // Must be queued before the trigger below, which stays inside the dialog's own event loop
    // until it closes. The zero delay runs the lambda there, once the dialog is the active modal
    // widget.
    QTimer::singleShot(0, [&] {
        auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogue, nullptr);
        filtre = dialogue->nameFilters().join(";");
        dialogue->reject();
    });
    fenetre.menuBar()->actions()[0]->menu()->actions()[1]->trigger();
    EXPECT_EQ(filtre, "Source Files (*.bas)");
    EXPECT_TRUE(fenetre.isVisible());
    EXPECT_TRUE(Boites().empty());
}

// Here the constructor alone handles the option: Action_Faite is already true although the test
// never calls show().
TEST_F(Fenetre, LaLigneDeCommandeAgitSansFenetre) {
    TForm5 fenetre({"-Q"});
    EXPECT_TRUE(fenetre.Action_Faite());
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_EQ(Boites(), std::vector<std::string>{"Bad option"});
}

} // namespace
