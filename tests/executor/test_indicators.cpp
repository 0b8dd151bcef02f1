// The indicator objects (LED1, DIGIT1, SWITCH1) as programs use them, the
// picture filters, stretching, glyph places and shape outlines, and
// TRIGGER_CLICK on the kinds whose click no command makes happen.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>

#include "controls/digit.h"
#include "controls/led.h"
#include "controls/switch.h"
#include "kernel/components.h"
#include "kernel/objects.h"
#include "kernel/run.h"
#include "kernel/variables.h"
#include "tests/executor/command_test.h"
#include "tests/support/case_table.h"

namespace {

// These tests feed statements to the interpreter through Execute, which pairs a statement with the
// error number it must give, 0 meaning success. The effect is then read back in two ways: with the
// language's own functions, evaluated into V% by Vaut, or from the Qt widget itself and the pixels
// it paints. SetUp declares V% first because Vaut assigns to it. The filters run as a table of
// cases on a fixture derived from this one, and the TRIGGER_CLICK test runs a whole program in
// place of single statements.
class Indicateurs : public CommandeTest {
  protected:
    void SetUp() override {
        CommandeTest::SetUp();
        Execute({{"DIM V%", 0}});
    }
    // The value of an integer expression.
    static int32_t Vaut(const std::string& expression) {
        // EXPECT_EQ does not leave the function, so after a failed assignment whatever V% holds is
        // still returned and a second mismatch may follow at the caller.
        EXPECT_EQ(Execute("V% = " + expression), 0) << expression;
        return Valeur_Entiere("V%");
    }
    // grab paints the widget into a pixmap without needing it on the screen. RGB32 has no alpha,
    // so pixelColor gives opaque colours that compare equal to QColor(r, g, b).
    static QImage Image(int32_t n) {
        return Widget_Objet(n)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// Each kind in FORM0, a FORM and a CONTAINER, at its size, with its father.
TEST_F(Indicateurs, CreesAvecLeursTailles) {
    Execute({{"FORM 1", 0}, {"CONTAINER 2", 0}});
    const struct {
        const char* mot;
        int largeur, hauteur;
    } genres[] = {{"LED1", 22, 22}, {"DIGIT1", 50, 80}, {"SWITCH1", 25, 54}};
    // Incremented before use, so the loops create objects 11 to 19, clear of the parents 0, 1 and
    // 2.
    int32_t n = 10;
    for (int32_t cible : {0, 1, 2}) {
        Execute({{"COMMAND_TARGET_IS " + std::to_string(cible), 0}});
        for (const auto& g : genres) {
            SCOPED_TRACE(std::string(g.mot) + " in " + std::to_string(cible));
            const std::string numero = std::to_string(++n);
            ASSERT_EQ(Execute(std::string(g.mot) + " " + numero), 0);
            EXPECT_EQ(Vaut("WIDTH(" + numero + ")"), g.largeur);
            EXPECT_EQ(Vaut("HEIGHT(" + numero + ")"), g.hauteur);
            EXPECT_EQ(Vaut("PARENT(" + numero + ")"), cible);
            EXPECT_EQ(Vaut("LEFT(" + numero + ")"), 0);
            // PARENT gives the interpreter's answer and parentWidget gives Qt's; the two must
            // agree.
            EXPECT_EQ(Widget_Objet(n)->parentWidget(), Widget_Objet(cible));
        }
    }
    // Number 11 already belongs to the first LED1 of the loop, hence 62, while 9999 is still free.
    Execute({{"LED1 0.4", 47}, {"DIGIT1 \"a\"", 46}, {"SWITCH1 11", 62}, {"LED1 9999", 0}});
}

TEST_F(Indicateurs, MarquesEtCouleurDeLaLed) {
    Execute({{"LED1 1", 0}});
    // The cast is unchecked; it holds because the statement just above made object 1 a LED1.
    auto* led = static_cast<Objet_LED1*>(Widget_Objet(1));
    EXPECT_EQ(Vaut("CHECKED(1)"), 0);
    // The pixel (11, 11) is the middle of the 22 by 22 control, grey while the LED is off.
    EXPECT_EQ(Image(1).pixelColor(11, 11), QColor(192, 192, 192));
    Execute({{"MARK_ON 1", 0}});
    EXPECT_EQ(Vaut("CHECKED(1)"), 1);
    EXPECT_EQ(Image(1).pixelColor(11, 11), QColor(0, 255, 0));
    Execute({{"MARK_OFF 1", 0}});
    EXPECT_EQ(Vaut("CHECKED(1)"), 0);
    // COLOR lights it in the colour.
    Execute({{"COLOR 1,255,0,0", 0}});
    // MARK_OFF has just put the LED out, so this 1 comes from COLOR alone.
    EXPECT_EQ(Vaut("CHECKED(1)"), 1);
    EXPECT_EQ(Image(1).pixelColor(11, 11), QColor(255, 0, 0));
    EXPECT_EQ(led->Couleur_Vraie(), QColor(255, 0, 0));
    EXPECT_FALSE(led->Valeur()); // never blinking
    Execute({{"CAPTION 1,\"x\"", 50}, {"COLOR 1,256,0,0", 75}});
}

TEST_F(Indicateurs, LeChiffreSuitSaLegendeEtSaCouleur) {
    Execute({{"DIGIT1 1", 0}, {"CAPTION 1,\"7.\"", 0}, {"COLOR 1,0,0,255", 0}});
    auto* chiffre = static_cast<Objet_DIGIT1*>(Widget_Objet(1));
    EXPECT_EQ(chiffre->Segment(), "7.");
    // One grab serves the three pixels below. A 7 lights the upper right segment but not the upper
    // left, and the dot in the caption lights the point.
    const QImage image = Image(1);
    EXPECT_EQ(image.pixelColor(39, 23), QColor(0, 0, 255)); // upper right
    // An unlit segment keeps its dark green even though COLOR has made the lit ones blue.
    EXPECT_EQ(image.pixelColor(5, 23), QColor(0, 24, 0));   // upper left, dark
    EXPECT_EQ(image.pixelColor(47, 72), QColor(0, 0, 255)); // the point
    Execute({{"MARK_ON 1", 50}, {"TEXT 1,\"1\"", 50}});
}

TEST_F(Indicateurs, LInterrupteur) {
    Execute({{"SWITCH1 1", 0}});
    auto* s = static_cast<Objet_SWITCH1*>(Widget_Objet(1));
    // A new switch is on, whereas a new LED is off.
    EXPECT_EQ(Vaut("CHECKED(1)"), 1);
    Execute({{"MARK_OFF 1", 0}});
    EXPECT_EQ(Vaut("CHECKED(1)"), 0);
    Execute({{"MARK_ON 1", 0}});
    EXPECT_TRUE(s->Allume());
    // The caption is cut at the first bar only, so a later bar stays in the text for the off
    // position. A caption without a bar, as below, replaces the on text and leaves the off text
    // alone.
    Execute({{"CAPTION 1,\"On|Off|X\"", 0}});
    EXPECT_EQ(s->Texte_Allume(), "On");
    EXPECT_EQ(s->Texte_Eteint(), "Off|X");
    Execute({{"CAPTION 1,\"Oui\"", 0}});
    EXPECT_EQ(s->Texte_Allume(), "Oui");
    EXPECT_EQ(s->Texte_Eteint(), "Off|X");
    // WIDTH and HEIGHT set the lever's size; the functions give the switch's.
    Execute({{"WIDTH 1,59", 0}, {"HEIGHT 1,50", 0}});
    // The widths checked here fit 19 + 2 * lever: 59 gives a lever of 20.
    EXPECT_EQ(s->Largeur(), 20);
    EXPECT_EQ(s->Longueur(), 2);
    EXPECT_EQ(Vaut("WIDTH(1)"), 59);
    EXPECT_EQ(Vaut("HEIGHT(1)"), 50);
    // A width of 18 is accepted without error. 250 would need a lever of about 115, which is held
    // at 100, so the switch ends at 19 + 200 = 219.
    Execute({{"WIDTH 1,18", 0}, {"WIDTH 1,250", 0}});
    EXPECT_EQ(s->Largeur(), 100);
    EXPECT_EQ(Vaut("WIDTH(1)"), 219);
    // 41 is 19 + 2 * 11, so it comes back unchanged. FULL_SPACE gives no error on a switch, but
    // moves and resizes nothing.
    Execute({{"WIDTH 1,41", 0}, {"LEFT 1,30", 0}, {"FULL_SPACE 1", 0}});
    EXPECT_EQ(Vaut("WIDTH(1)"), 41);
    EXPECT_EQ(Vaut("LEFT(1)"), 30);
    Execute({{"COLOR 1,0,0,0", 50}, {"V% = HANDLE(1)", 29}});
}

// TRIGGER_CLICK runs the click label on every kind that takes ON_CLICK, as a
// click there would.
TEST_F(Indicateurs, TRIGGER_CLICKFaitLeClic) {
    // The handler shifts N% by one decimal digit and adds the number of the clicked object, so N%
    // records the order as well as the clicks: 0, 1, 12, 123, 1234, 12345. END stands before the
    // label C so that the main flow does not run into the handler.
    Contexte.Lignes_Source = {"DIM N%, V%",
                              "LED1 1",
                              "DIGIT1 2",
                              "SWITCH1 3",
                              "SHAPE 4",
                              "CONTAINER_OPTION 5",
                              "LABEL C",
                              "ON_CLICK 0,C",
                              "ON_CLICK 1,C",
                              "ON_CLICK 2,C",
                              "ON_CLICK 3,C",
                              "ON_CLICK 4,C",
                              "ON_CLICK 5,C",
                              "TRIGGER_CLICK 0",
                              "TRIGGER_CLICK 1",
                              "TRIGGER_CLICK 2",
                              "TRIGGER_CLICK 3",
                              "TRIGGER_CLICK 4",
                              "TRIGGER_CLICK 5",
                              "END",
                              "C:",
                              "N% = N% * 10 + NUMBER_CLICK",
                              "RETURN"};
    Lance_Programme();
    ASSERT_TRUE(Boites().empty());
    EXPECT_EQ(Valeur_Entiere("N%"), 12345); // 0, 1, 2, 3, 4, 5 in turn
    // Running the handler does not use up the click flag, so CLICKED still finds it after the
    // program.
    EXPECT_EQ(Vaut("CLICKED(4)"), 1);
}

// The picture is filled with a single colour, so one pixel is enough to judge a filter. The three
// channels may differ, which lets one row check three input values.
struct Cas_Filtre {
    const char* nom;
    const char* commande; // on picture 1, filled with `avant`
    QColor avant, apres;
};
CAS_NOMMES_PAR(Cas_Filtre, nom)

class Filtres : public Table_Sur<Indicateurs, Cas_Filtre> {};

TEST_P(Filtres, PixelsLus) {
    const Cas_Filtre& c = GetParam();
    const auto rgb = [](const QColor& k) {
        return std::to_string(k.red()) + "," + std::to_string(k.green()) + "," +
               std::to_string(k.blue());
    };
    // The target is chosen before the drawing commands so that they act on picture 1. Pen and fill
    // take the same colour, so the rectangle has no border of another shade, and the pixel read at
    // 10,10 lies well inside it.
    Execute({{"PICTURE 1", 0},
             {"2D_TARGET_IS 1", 0},
             {"2D_PEN_COLOR " + rgb(c.avant), 0},
             {"2D_FILL_COLOR " + rgb(c.avant), 0},
             {"2D_RECTANGLE 0,0,50,50", 0},
             {c.commande, 0}});
    EXPECT_EQ(QColor(Vaut("COLOR_PIXEL_RED(1,10,10)"), Vaut("COLOR_PIXEL_GREEN(1,10,10)"),
                     Vaut("COLOR_PIXEL_BLUE(1,10,10)")),
              c.apres);
}

// BRIGHTNESS scales a channel by 1 + p/100: 100 becomes 200, 200 would become 400 and stops at
// 255, and black stays black. CONTRAST scales the distance from 127: at 100, 200 gives 127 + 146 =
// 273, held at 255, and 100 gives 127 - 54 = 73; at -50, 0 gives 63.5, cut to 63. GAMMA 0 is the
// identity.
const Cas_Filtre cas_filtres[] = {
    {"BRIGHTNESS 100 sur un gris", "BRIGHTNESS 1,100", {100, 100, 100}, {200, 200, 200}},
    {"BRIGHTNESS 100 sature", "BRIGHTNESS 1,100", {200, 200, 200}, {255, 255, 255}},
    {"BRIGHTNESS laisse le noir", "BRIGHTNESS 1,100", {0, 0, 0}, {0, 0, 0}},
    {"BRIGHTNESS -50", "BRIGHTNESS 1,-50", {90, 90, 90}, {45, 45, 45}},
    {"CONTRAST 100", "CONTRAST 1,100", {200, 100, 127}, {255, 73, 127}},
    {"CONTRAST -50", "CONTRAST 1,-50", {255, 0, 127}, {191, 63, 127}},
    {"GAMMA 100", "GAMMA 1,100", {64, 64, 64}, {192, 192, 192}},
    {"GAMMA 0 ne change rien", "GAMMA 1,0", {64, 1, 2}, {64, 1, 2}},
    {"GAMMA -128", "GAMMA 1,-128", {255, 255, 255}, {0, 0, 0}},
};
TABLE_DE_CAS(Formules, Filtres, cas_filtres);

TEST_F(Indicateurs, FiltresErreursEtZone) {
    // The table above accepts GAMMA -128, so -129 is the first whole number refused below. 127.4
    // is refused although it would round to 127: the limit applies before rounding. Object 0
    // exists but is of the wrong kind (50), while -1 is no object number (47).
    Execute({{"PICTURE 1", 0},
             {"EDIT 2", 0},
             {"GAMMA 1,128", 141},
             {"GAMMA 1,-129", 141},
             {"GAMMA 1,127.4", 141},
             {"CONTRAST 1,\"a\"", 29},
             {"BRIGHTNESS 30,500", 141}, // the strength before the object's existence
             {"BRIGHTNESS 30,5", 51},
             {"BRIGHTNESS 2,5", 50},
             {"GAMMA 0,5", 50},
             {"GAMMA -1,5", 47}});
    // A 300 by 200 picture in a 100 by 100 control: only its top left changes.
    QImage grand(300, 200, QImage::Format_RGB32);
    grand.fill(QColor(100, 100, 100));
    // The picture is saved in dossier_ because FILE_LOAD names it without a path.
    ASSERT_TRUE(grand.save(QString::fromStdString(dossier_ + "/grand.bmp")));
    Execute({{"WIDTH 1,100", 0},
             {"HEIGHT 1,100", 0},
             {"FILE_LOAD 1,\"grand.bmp\"", 0},
             {"BRIGHTNESS 1,100", 0}});
    // (99, 99) is the last pixel the control covers and is doubled from 100 to 200. The next two
    // reads lie just right of the control and below it, and find the picture's old grey.
    EXPECT_EQ(Vaut("COLOR_PIXEL_RED(1,99,99)"), 200);
    EXPECT_EQ(Vaut("COLOR_PIXEL_RED(1,100,50)"), 100);
    EXPECT_EQ(Vaut("COLOR_PIXEL_BLUE(1,50,150)"), 100);
}

TEST_F(Indicateurs, ImageEtiree) {
    QImage petite(10, 10, QImage::Format_RGB32);
    petite.fill(QColor(255, 0, 0));
    ASSERT_TRUE(petite.save(QString::fromStdString(dossier_ + "/petite.bmp")));
    Execute({{"PICTURE 1", 0}, {"FILE_LOAD 1,\"petite.bmp\"", 0}});
    // The 10 by 10 picture does not reach (90, 90) until it is stretched over the control.
    // STRETCH_OFF must bring back the small drawing, so stretching may not alter the stored
    // picture.
    EXPECT_NE(Image(1).pixelColor(90, 90), QColor(255, 0, 0));
    Execute({{"STRETCH_ON 1", 0}});
    EXPECT_EQ(Image(1).pixelColor(90, 90), QColor(255, 0, 0));
    Execute({{"STRETCH_OFF 1", 0}});
    EXPECT_NE(Image(1).pixelColor(90, 90), QColor(255, 0, 0));
    Execute({{"EDIT 2", 0}, {"STRETCH_ON 2", 50}, {"STRETCH_ON 0", 50}, {"STRETCH_OFF 3", 51}});
}

// The red glyph's box within the button.
QRect Rouge(const QImage& image) {
    // A null rectangle united with a pixel gives that pixel's box, so the box grows from nothing.
    // Without a pure red pixel it stays null, with a width of 0.
    QRect boite;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == QColor(255, 0, 0)) boite |= QRect(x, y, 1, 1);
    return boite;
}

TEST_F(Indicateurs, PlacesDuGlyphe) {
    // The first WIDTH and HEIGHT size the button. After BUTTON_PICTURE_TARGET_IS_PICTURE the same
    // commands, and COLOR, act on the glyph, so this order gives a red 12 by 12 glyph in a 120 by
    // 60 button.
    Execute({{"BUTTON_PICTURE 1", 0},
             {"WIDTH 1,120", 0},
             {"HEIGHT 1,60", 0},
             {"CAPTION 1,\"Texte\"", 0},
             {"BUTTON_PICTURE_TARGET_IS_PICTURE", 0},
             {"WIDTH 1,12", 0},
             {"HEIGHT 1,12", 0},
             {"COLOR 1,255,0,0", 0}});
    const QPoint centre(60, 30);
    const struct {
        const char* commande;
        // Lambdas without captures convert to plain function pointers. Each one asks for the whole
        // glyph to lie on one side of the centre.
        bool (*place)(const QRect&, const QPoint&);
    } cas[] = {
        {"PICTURE_LEFT 1", [](const QRect& r, const QPoint& c) { return r.right() < c.x(); }},
        {"PICTURE_RIGHT 1", [](const QRect& r, const QPoint& c) { return r.left() > c.x(); }},
        {"PICTURE_TOP 1", [](const QRect& r, const QPoint& c) { return r.bottom() < c.y(); }},
        {"PICTURE_BOTTOM 1", [](const QRect& r, const QPoint& c) { return r.top() > c.y(); }},
    };
    for (const auto& c : cas) {
        ASSERT_EQ(Execute(c.commande), 0);
        const QRect glyphe = Rouge(Image(1));
        // One pixel of the 12 may be lost at an edge. The size check also catches a glyph that was
        // not drawn: a null box has right() equal to -1 and would pass as being on the left.
        EXPECT_GE(glyphe.width(), 11) << c.commande;
        EXPECT_GE(glyphe.height(), 11) << c.commande;
        EXPECT_TRUE(c.place(glyphe, centre)) << c.commande;
    }
    Execute({{"BUTTON 2", 0}, {"PICTURE_TOP 2", 50}, {"PICTURE_TOP 0", 50}});
}

TEST_F(Indicateurs, ContoursDesFormes) {
    Execute({{"SHAPE 1", 0}, {"WIDTH 1,100", 0}, {"HEIGHT 1,60", 0}, {"COLOR 1,255,0,0", 0}});
    const QColor rouge(255, 0, 0);
    // In the 100 by 60 control the square and the circle are 60 wide and centred, so they span x
    // from 20 to 79: 22 is inside the square and 18 outside. For the circle, (22, 5) is about 37
    // from the centre (50, 30), beyond the radius of 30. The outside points of the rounded forms
    // sit in the corners that are cut away.
    const struct {
        const char* commande;
        QPoint dedans, dehors;
    } cas[] = {
        {"SHAPE_RECTANGLE 1", {3, 3}, {}},
        {"SHAPE_SQUARE 1", {22, 3}, {18, 30}},
        {"SHAPE_RECTANGLE_ROUNDED 1", {8, 8}, {1, 1}},
        {"SHAPE_SQUARE_ROUNDED 1", {27, 8}, {21, 1}},
        {"SHAPE_ELLIPSE 1", {5, 30}, {8, 4}},
        {"SHAPE_CIRCLE 1", {50, 5}, {22, 5}},
    };
    for (const auto& c : cas) {
        ASSERT_EQ(Execute(c.commande), 0);
        const QImage image = Image(1);
        EXPECT_EQ(image.pixelColor(c.dedans), rouge) << c.commande;
        // A default QPoint is (0, 0), which isNull reports as null. It marks the plain rectangle,
        // which fills the control and has no outside point.
        if (!c.dehors.isNull()) {
            EXPECT_NE(image.pixelColor(c.dehors), rouge) << c.commande;
        }
    }
    Execute({{"PICTURE 2", 0}, {"SHAPE_CIRCLE 2", 50}, {"SHAPE_SQUARE 7", 51}});
}

} // namespace
