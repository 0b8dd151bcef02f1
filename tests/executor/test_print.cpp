// PRINT on FORM0: the line built from the list, where it is drawn on the canvas,
// and where the cursor goes.
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <string>

#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/variables.h"
#include "tests/executor/one_statement.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

class Impression : public NoyauTest {
  protected:
    void SetUp() override {
        NoyauTest::SetUp();
        Form1->resize(600, 480);
        Form1->Canevas().fill(Form1->palette().color(QPalette::Window));
    }
    // The number of pixels darker than the window's colour in a rectangle.
    static int Pixels_Sombres(int x, int y, int largeur, int hauteur) {
        const QImage& image = Form1->Canevas();
        int n = 0;
        for (int j = y; j < y + hauteur; ++j)
            for (int i = x; i < x + largeur; ++i) n += qGray(image.pixel(i, j)) < 128;
        return n;
    }
};

TEST_F(Impression, LesValeursDUneLigneEtLeCurseur) {
    Cree_Variable_Entiere("A%");
    Ecrit_Variable_Entiere(Prochaine_Variable - 1, 7);
    Execute_Etapes({{"PRINT \"ab\";A%;1.50", 0}});
    EXPECT_EQ(Contexte.Curseur_PRINT_X, 0);
    EXPECT_EQ(Contexte.Curseur_PRINT_Y, 14);
    const int largeur = Form1->fontMetrics().horizontalAdvance("ab71.50");
    EXPECT_GT(Pixels_Sombres(0, 0, largeur, 14), 10);
    EXPECT_EQ(Pixels_Sombres(largeur + 2, 0, 60, 14), 0);

    Execute_Etapes({{"PRINT 1/3;", 0}});
    EXPECT_EQ(Contexte.Curseur_PRINT_X,
              Form1->fontMetrics().horizontalAdvance("0.333333333333333"));
    EXPECT_EQ(Contexte.Curseur_PRINT_Y, 14);
    EXPECT_GT(Pixels_Sombres(0, 14, 40, 14), 10);
    Execute_Etapes({{"PRINT", 0}});
    EXPECT_EQ(Contexte.Curseur_PRINT_X, 0);
    EXPECT_EQ(Contexte.Curseur_PRINT_Y, 28);
}

// A long text is drawn by its start, as a short one is: the characters beyond
// the canvas are not laid out (millions of them would take gigabytes).
TEST_F(Impression, UnTexteLongEstDessineParSonDebut) {
    Cree_Variable_Chaine("A$");
    Ecrit_Variable_Chaine(Prochaine_Variable - 1, std::string(1 << 24, 'W'));
    const auto debut = std::chrono::steady_clock::now();
    Execute_Etapes({{"PRINT A$;", 0}});
    EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(2));
    EXPECT_GT(Pixels_Sombres(0, 0, 600, 14), 1000);
    EXPECT_GT(Contexte.Curseur_PRINT_X, 600);
}

TEST_F(Impression, CurseurEtCible) {
    Execute_Etapes({
        {"PRINT_LOCATE 10.4, 20.6", 0},
        {"PRINT_TARGET_IS 0", 0},
        {"PRINT_TARGET_IS 1", 51},
        {"PRINT_TARGET_IS 36", 47},
        {"PRINT_X_LOCATE 1/0", 29},
    });
    EXPECT_EQ(Contexte.Curseur_PRINT_X, 10.4);
    EXPECT_EQ(Contexte.Curseur_PRINT_Y, 20.6);
    Execute_Etapes({{"PRINT \"W\"", 0}});
    EXPECT_GT(Pixels_Sombres(10, 21, 12, 12), 5); // drawn at the rounded cursor
    EXPECT_EQ(Pixels_Sombres(0, 0, 9, 20), 0);
}

TEST_F(Impression, ErreursDesElements) {
    Execute_Etapes({
        {"PRINT X", 29},
        {"PRINT \"a\"+1", 52},
        {"PRINT 1;2,3", 0},
        {"PRINT ,", 0},
    });
}

} // namespace

namespace {

// PRINT_CLEAR frees the head-up texts that still exist, never one their scene
// freed already, and brings the cursor back.
TEST_F(Impression, PRINT_CLEARNeLibereQueCeQuiExiste) {
    auto* libere_par_la_scene = new QObject;
    QPointer<QObject> encore_la = new QObject;
    Contexte.Textes_HUD_PRINT = {libere_par_la_scene, encore_la};
    delete libere_par_la_scene;
    Contexte.Curseur_PRINT_Y = 28;
    ASSERT_EQ(Execute_Instruction("PRINT_CLEAR"), 0);
    EXPECT_TRUE(encore_la.isNull());
    EXPECT_TRUE(Contexte.Textes_HUD_PRINT.empty());
    EXPECT_EQ(Contexte.Curseur_PRINT_Y, 0);
}

} // namespace
