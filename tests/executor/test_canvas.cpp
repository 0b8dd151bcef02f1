// Drawing on the 2D target: figures, pens and brushes, flood fills, copies to
// and from IMAGE objects.
#include <gtest/gtest.h>

#include <QImage>

#include "kernel/components.h"
#include "kernel/objects.h"
#include "kernel/variables.h"
#include "tests/executor/one_statement.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

// Draws on PICTURE 1 by statements and reads the result back from its canvas. The fixture makes
// the picture 200 by 200 and the current 2D target before each test, so the coordinates below are
// its pixels. Pen, brush, target and angle unit stay set between statements, which makes the order
// within a list matter. Later tests copy areas to and from an IMAGE and read pixels and grid cells
// through functions.
class Dessin : public NoyauTest {
  protected:
    void SetUp() override {
        NoyauTest::SetUp();
        Execute_Etapes(
            {{"PICTURE 1", 0}, {"WIDTH 1,200", 0}, {"HEIGHT 1,200", 0}, {"2D_TARGET_IS 1", 0}});
    }
    static QColor Pixel(int x, int y) { return Surface_Objet(1)->Canevas().pixelColor(x, y); }
    // A threshold on grey accepts strokes whose edges are blended with the background.
    static bool Sombre(int x, int y) { return qGray(Pixel(x, y).rgb()) < 128; }
};

TEST_F(Dessin, CiblesEtReglages) {
    // Colours and widths are checked before rounding: 255.4 and -0.4 are refused, 254.6 becomes
    // 255, and a width of 0.6 is refused although it would round to 1.
    Execute_Etapes({{"EDIT 2", 0},
                    {"2D_TARGET_IS 2", 50},
                    {"IMAGE 3", 0},
                    {"2D_TARGET_IS 3", 50},
                    {"2D_PEN_COLOR 255.4,0,0", 75},
                    {"2D_PEN_COLOR -0.4,0,0", 75},
                    {"2D_PEN_COLOR 254.6,0,0", 0},
                    {"2D_PEN_WIDTH 0.6", 74},
                    {"2D_PEN_WIDTH 20", 0},
                    {"2D_PEN_WIDTH 21", 74},
                    {"2D_LINE 1,2,3", 24}});
    EXPECT_EQ(Surface_Objet(1)->etat.crayon, QColor(255, 0, 0));
    EXPECT_EQ(Surface_Objet(1)->etat.largeur, 20);
    // A deleted target puts the drawing back on FORM0.
    Execute_Etapes({{"PANEL 4", 0},
                    {"COMMAND_TARGET_IS 4", 0},
                    {"PICTURE 5", 0},
                    {"COMMAND_TARGET_IS 0", 0},
                    {"2D_TARGET_IS 5", 0},
                    {"DELETE 4", 0}});
    // PICTURE 5 was made inside PANEL 4, so deleting the panel also removed the current target.
    EXPECT_EQ(Contexte.Cible_2D, 0);
    EXPECT_EQ(Execute_Instruction("2D_LINE 0,0,5,5"), 0);
}

TEST_F(Dessin, Figures) {
    // 2D_POLY_TO goes on from the end of the last line, here from 10,10 to 20,0, which passes
    // through 15,5.
    Execute_Etapes({{"2D_LINE 0,0,10,10", 0},
                    {"2D_POLY_TO 20,0", 0},
                    {"2D_CIRCLE 50,50,10", 0},
                    {"2D_FILL_OFF", 0},
                    {"2D_FILL_COLOR 0,0,255", 0},
                    {"2D_RECTANGLE 100,100,120,120", 0},
                    {"2D_POINT 150,150", 0}});
    EXPECT_TRUE(Sombre(15, 5));  // the second stroke of the V
    EXPECT_TRUE(Sombre(50, 40)); // the top of the circle
    EXPECT_FALSE(Sombre(50, 61));
    // Choosing a fill colour turns filling back on after 2D_FILL_OFF.
    EXPECT_EQ(Pixel(110, 110), QColor(0, 0, 255)); // the brush became solid
    EXPECT_TRUE(Sombre(150, 150));
}

// Figures whose corners fall beyond the 32-bit range are drawn held at its ends.
TEST_F(Dessin, CoinsExtremes) {
    // A corner is the centre plus or minus the radius, so -2147483648 - 2 would overflow a 32-bit
    // integer. Only the absence of an error is checked, not the pixels.
    Execute_Etapes({{"2D_CIRCLE 0,-2147483648,2", 0},
                    {"2D_CIRCLE 2147483647,2147483647,2147483647", 0},
                    {"2D_RECTANGLE -2147483648,-2147483648,-2147483648,-2147483648", 0},
                    {"2D_ELLIPSE -2147483648,0,2147483647,10", 0}});
}

TEST_F(Dessin, ArcsEnRadiansEtEnDegres) {
    for (const char* arc : {"2D_ARC 100,100,50,0,1.5708", "2D_ARC 100,100,50,0,90"}) {
        // 1.5708 radians is about 90 degrees, so both passes expect the same arc. CLS removes the
        // first one, whose pixels would otherwise satisfy the second check.
        if (std::string(arc).ends_with("90")) {
            Execute_Etapes({{"CLS", 0}, {"DEGREES", 0}});
        }
        ASSERT_EQ(Execute_Instruction(arc), 0) << arc;
        // From the rightmost point clockwise to the top: the bottom is drawn, the
        // upper right quarter is not.
        EXPECT_TRUE(Sombre(100, 149) || Sombre(100, 150)) << arc;
        // The point 135,65 lies on the full circle at 45 degrees, since 50 * 0.707 is about 35.
        EXPECT_FALSE(Sombre(135, 65)) << arc;
    }
}

TEST_F(Dessin, RemplissageEtImages) {
    Execute_Etapes({{"2D_RECTANGLE 10,10,50,50", 0}, {"2D_FLOOD 30,30,255,0,0", 0}});
    EXPECT_EQ(Pixel(30, 30), QColor(255, 0, 0));
    EXPECT_EQ(Pixel(100, 100), QColor(Qt::white)); // outside the outline
    // The size is the difference between the corners, 60 - 10 by 40 - 10. The reversed corners
    // below must give the same 50 by 30.
    Execute_Etapes({{"IMAGE 5", 0}, {"2D_IMAGE_COPY 5,10,10,60,40", 0}});
    auto* image = static_cast<Objet_IMAGE*>(Table_Objets[5].Composant);
    EXPECT_EQ(image->image.size(), QSize(50, 30));
    Execute_Etapes({{"2D_IMAGE_COPY 5,60,40,10,10", 0}});
    EXPECT_EQ(image->image.size(), QSize(50, 30));
    Execute_Etapes({{"2D_IMAGE_COPY 5,10,10,60,40", 0},
                    {"2D_IMAGE_PASTE 5,120,120", 0},
                    {"2D_IMAGE_PASTE 9,0,0", 51},
                    {"2D_IMAGE_PASTE 99,0,0", 47},
                    // Only an IMAGE takes or gives a copy; no copy beyond any picture.
                    {"2D_IMAGE_COPY 1,0,0,5,5", 50},
                    {"2D_IMAGE_PASTE 1,0,0", 50},
                    {"2D_IMAGE_COPY 5,0,0,100000,100000", 206},
                    {"2D_IMAGE_COPY 5,-2000000000,0,2000000000,1", 206}});
    // With the copy taken from 10,10 and pasted at 120,120, this pixel is the red one from 30,30.
    EXPECT_EQ(Pixel(140, 140), QColor(255, 0, 0));
    // A non-zero value is set by hand so that the check after CLS proves the reset.
    Contexte.Curseur_PRINT_Y = 28;
    Execute_Etapes({{"CLS", 0}});
    EXPECT_EQ(Pixel(30, 30), QColor(Qt::white));
    EXPECT_EQ(Contexte.Curseur_PRINT_Y, 0);
}

} // namespace

namespace {

TEST_F(Dessin, LesPixelsEtLesCellules) {
    // The flood on the blank picture gives pixel 5,5 known colour parts. A negative coordinate and
    // an object without a picture both give 29.
    Execute_Etapes({{"DIM R%, B%, W%, C%", 0},
                    {"2D_FLOOD 5,5,10,20,30", 0},
                    {"R% = COLOR_PIXEL_RED(1,5,5)", 0},
                    {"B% = COLOR_PIXEL_BLUE(1,5,5)", 0},
                    {"R% = COLOR_PIXEL_RED(1,0-1,5)", 29},
                    {"EDIT 2", 0},
                    {"R% = COLOR_PIXEL_RED(2,5,5)", 29},
                    {"GRID 3", 0},
                    {"GRID_ONE_COLUMN_WIDTH 3,2,80", 0},
                    {"W% = GRID_ONE_COLUMN_WIDTH(3,2)", 0},
                    {"C% = GRID_X_TO_COLUMN(3,70)", 0}});
    EXPECT_EQ(Valeur_Entiere("B%"), 30);
    EXPECT_EQ(Valeur_Entiere("W%"), 80);
    // x = 70 is past the 64 pixels of column 1 and within the 80 of column 2.
    EXPECT_EQ(Valeur_Entiere("C%"), 2); // column 1 is 64 pixels wide
    // Column 99 answers the width of 64 without an error.
    Execute_Etapes({{"W% = GRID_ONE_COLUMN_WIDTH(3,99)", 0}});
    EXPECT_EQ(Valeur_Entiere("W%"), 64);
}

} // namespace
