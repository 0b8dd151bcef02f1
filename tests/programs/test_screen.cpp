// What programs show on the screen, captured from the X display. These tests run
// one at a time: the interpreters' windows all open at the top left corner.
#include "tests/programs/program_test.h"
#include "tests/support/sprite_picture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

namespace {

class Ecran : public ProgrammeTest {
  protected:
    // Starts `programme`, which writes ready.txt once it has drawn, and waits for it.
    bool Lance_Et_Attend(const Lignes& programme) {
        if (!Demarre_Editeur() || !editeur_->Envoie_Programme(Joint(programme))) return false;
        const std::string pret = dossier_ + "/ready.txt";
        for (int essai = 0; essai < 100 && !std::filesystem::exists(pret); ++essai)
            std::this_thread::sleep_for(50ms);
        std::this_thread::sleep_for(300ms); // the window has painted
        return std::filesystem::exists(pret);
    }
};

// The first row, from `haut`, holding a dark pixel among the first `largeur` columns.
int Premiere_Ligne_Sombre(const QImage& image, int haut, int bas, int largeur) {
    for (int y = haut; y < bas && y < image.height(); ++y)
        for (int x = 0; x < largeur && x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100) return y;
    return -1;
}

TEST_F(Ecran, PRINTEcritSurFORM0AuCurseur) {
    if (!Affichage_X()) GTEST_SKIP() << "needs an X display, xwininfo, xprop and import";
    ASSERT_TRUE(Lance_Et_Attend({"PRINT \"HH\"", "PRINT \"HH\";", "PRINT \"HH\"",
                                 "FILE_OPEN_WRITE 1,\"ready.txt\"", "FILE_CLOSE 1", "END"}));
    const QImage image = Capture(Attend_Fenetre("QUILLMARK V 1 beta 1"));
    ASSERT_FALSE(image.isNull());
    const int premiere = Premiere_Ligne_Sombre(image, 0, 14, 40);
    const int seconde = Premiere_Ligne_Sombre(image, 14, 28, 40);
    ASSERT_GE(premiere, 0);
    EXPECT_EQ(seconde - premiere, 14); // one line lower
    // "HH"; then "HH" on the same line: the second pair starts where the first ended.
    int droite = 0;
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, seconde + 2)) < 100) droite = x;
    EXPECT_GT(droite, 12);
    EXPECT_EQ(Premiere_Ligne_Sombre(image, 28, 60, 200), -1); // nothing below
}

TEST_F(Ecran, UnRectanglePleinSurFORM0) {
    if (!Affichage_X()) GTEST_SKIP() << "needs an X display, xwininfo, xprop and import";
    ASSERT_TRUE(Lance_Et_Attend({"2D_FILL_COLOR 255,0,0", "2D_PEN_COLOR 0,0,255",
                                 "2D_RECTANGLE 20,20,60,50", "FILE_OPEN_WRITE 1,\"ready.txt\"",
                                 "FILE_CLOSE 1", "END"}));
    const QImage image = Capture(Attend_Fenetre("QUILLMARK V 1 beta 1"));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(40, 35), QColor(255, 0, 0)); // the brush inside
    EXPECT_EQ(image.pixelColor(20, 35), QColor(0, 0, 255)); // the pen on the outline
    EXPECT_NE(image.pixelColor(70, 35), QColor(255, 0, 0)); // nothing outside
}

// A scene in FORM0: a blue background, a sprite moved (its transparent corner
// shows the background), one scaled to twice its size, one hidden; SNAPSHOT
// writes what the screen shows.
TEST_F(Ecran, SpritesComposesSurLeFond) {
    if (!Affichage_X()) GTEST_SKIP() << "needs an X display, xwininfo, xprop and import";
    const QImage balle = Image_Sprite_Rouge();
    ASSERT_TRUE(balle.save(QString::fromStdString(dossier_ + "/ball.bmp"), "BMP"));
    ASSERT_TRUE(Lance_Et_Attend(
        {"SCENE2D 1", "COLOR 1,0,0,255", "SPRITE 1", "SPRITE 2", "SPRITE 3",
         "SPRITE_FILE_LOAD 1,\"ball.bmp\"", "SPRITE_POSITION 1,20,30",
         "SPRITE_FILE_LOAD 2,\"ball.bmp\"", "SPRITE_SCALE 2,2,2", "SPRITE_POSITION 2,100,100",
         "SPRITE_FILE_LOAD 3,\"ball.bmp\"", "SPRITE_POSITION 3,150,10", "SPRITE_HIDE 3",
         "SNAPSHOT 1,\"shot.bmp\"", "FILE_OPEN_WRITE 1,\"ready.txt\"", "FILE_CLOSE 1", "END"}));
    const QImage image = Capture(Attend_Fenetre("QUILLMARK V 1 beta 1"));
    ASSERT_FALSE(image.isNull());
    const QColor bleu(0, 0, 255), rouge(255, 0, 0);
    EXPECT_EQ(image.pixelColor(5, 5), bleu);
    EXPECT_EQ(image.pixelColor(25, 35), bleu);  // the sprite's transparent corner
    EXPECT_EQ(image.pixelColor(35, 45), rouge); // the sprite, moved
    EXPECT_EQ(image.pixelColor(59, 59), rouge);
    EXPECT_EQ(image.pixelColor(60, 60), bleu);
    EXPECT_EQ(image.pixelColor(110, 110), bleu); // the scaled corner is 20 x 20
    EXPECT_EQ(image.pixelColor(125, 125), rouge);
    EXPECT_EQ(image.pixelColor(179, 159), rouge); // 80 x 60
    EXPECT_EQ(image.pixelColor(181, 161), bleu);
    EXPECT_EQ(image.pixelColor(170, 30), bleu); // hidden
    // The snapshot is the scene as shown.
    const QImage photo(QString::fromStdString(dossier_ + "/shot.bmp"));
    ASSERT_EQ(photo.size(), QSize(200, 200));
    // Compared by colour: the capture's pixels carry an alpha of their own.
    int differents = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            differents += photo.pixelColor(x, y) != image.pixelColor(x, y);
    EXPECT_EQ(differents, 0);
}

// The distance of a pixel from a colour, the largest of the three channels.
int Ecart(const QColor& a, const QColor& b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                     std::abs(a.blue() - b.blue())});
}

// Six scenes side by side, 200 x 200 each: a lit red cube, a textured sphere, a
// sky box, an extruded text, fog fading the farther of two cubes, and head-up
// PRINT text over a scene.
TEST_F(Ecran, ScenesEn3D) {
    if (!Affichage_X()) GTEST_SKIP() << "needs an X display, xwininfo, xprop and import";
    QImage vert(8, 8, QImage::Format_RGB32), magenta(8, 8, QImage::Format_RGB32);
    vert.fill(QColor(0, 255, 0));
    magenta.fill(QColor(255, 0, 255));
    ASSERT_TRUE(vert.save(QString::fromStdString(dossier_ + "/green.bmp")));
    ASSERT_TRUE(magenta.save(QString::fromStdString(dossier_ + "/magenta.bmp")));
    Lignes programme = {"SCENE3D 1",
                        "3D_CUBE 1,1.5",
                        "3D_ROTATE 1,30,40,0",
                        "3D_COLOR 1,255,0,0",
                        "LIGHT_POSITION 3,4,5",
                        "SCENE3D 2",
                        "LEFT 2,200",
                        "3D_TARGET_IS 2",
                        "3D_SPHERE 2,1.2",
                        "3D_LOAD_TEXTURE 2,\"green.bmp\"",
                        "SCENE3D 3",
                        "LEFT 3,400",
                        "3D_TARGET_IS 3",
                        "3D_SKYBOX 3"};
    for (const char* face : {"TOP", "BACK", "LEFT", "FRONT", "RIGHT", "BOTTOM"})
        programme.push_back(std::string("3D_LOAD_TEXTURE_") + face + " 3,\"magenta.bmp\"");
    programme.insert(programme.end(), {"SCENE3D 4",
                                       "TOP 4,200",
                                       "3D_TARGET_IS 4",
                                       "3D_TEXT 4,\"HH\"",
                                       "3D_POSITION 4,-1,-0.5,0",
                                       "3D_COLOR 4,0,0,255",
                                       "SCENE3D 5",
                                       "TOP 5,200",
                                       "LEFT 5,200",
                                       "3D_TARGET_IS 5",
                                       "3D_CUBE 5,1",
                                       "3D_POSITION 5,-0.6,0,2",
                                       "3D_COLOR 5,255,0,0",
                                       "3D_CUBE 6,4",
                                       "3D_POSITION 6,3,0,-40",
                                       "3D_COLOR 6,255,0,0",
                                       "FOG_ON",
                                       "FOG_DISTANCE_MIN 2",
                                       "FOG_DISTANCE_MAX 50",
                                       "SCENE3D 6",
                                       "TOP 6,200",
                                       "LEFT 6,400",
                                       "3D_TARGET_IS 6",
                                       "PRINT_TARGET_IS 6",
                                       "PRINT \"HEAD UP HEAD UP\"",
                                       "FILE_OPEN_WRITE 1,\"ready.txt\"",
                                       "FILE_CLOSE 1",
                                       "END"});
    ASSERT_TRUE(Lance_Et_Attend(programme));
    const QImage image = Capture(Attend_Fenetre("QUILLMARK V 1 beta 1"));
    ASSERT_FALSE(image.isNull());
    const QColor blanc(255, 255, 255);
    // The cube: red, its faces lit differently; the white background around.
    const QColor cube = image.pixelColor(100, 100);
    EXPECT_GT(cube.red(), 200);
    EXPECT_EQ(image.pixelColor(5, 5), blanc);
    bool ombre = false;
    for (int x = 60; x < 140; x += 4) ombre = ombre || Ecart(image.pixelColor(x, 100), cube) > 20;
    EXPECT_TRUE(ombre) << "one shade on every face";
    // The sphere shows its green texture.
    const QColor sphere = image.pixelColor(300, 100);
    EXPECT_GT(sphere.green(), 100);
    EXPECT_LT(sphere.red(), 60);
    EXPECT_EQ(image.pixelColor(205, 5), blanc);
    // The sky box fills the view with magenta.
    EXPECT_LT(Ecart(image.pixelColor(500, 100), QColor(255, 0, 255)), 30);
    EXPECT_LT(Ecart(image.pixelColor(410, 20), QColor(255, 0, 255)), 30);
    // The text: blue glyphs in the middle of a white scene.
    int bleus = 0;
    for (int y = 200; y < 400; y += 2)
        for (int x = 0; x < 200; x += 2) {
            const QColor c = image.pixelColor(x, y);
            bleus += c.blue() > c.red() + 30;
        }
    EXPECT_GT(bleus, 50);
    // The fog: the near cube stays red, the far one fades toward white.
    const QColor proche = image.pixelColor(270, 300), loin = image.pixelColor(317, 300);
    EXPECT_GT(Ecart(proche, blanc), Ecart(loin, blanc) + 40)
        << proche.name().toStdString() << " " << loin.name().toStdString();
    EXPECT_NE(loin, blanc);
    // The head-up text, dark, at the scene's top left.
    EXPECT_GE(Premiere_Ligne_Sombre(image.copy(400, 200, 200, 200), 0, 14, 120), 0);
    EXPECT_EQ(Premiere_Ligne_Sombre(image.copy(400, 200, 200, 200), 20, 200, 200), -1);
}

// The pixels of a band of rows, right of `gauche`, that `choisit` keeps.
template <typename F> int Compte(const QImage& image, QRect zone, F&& choisit) {
    int n = 0;
    zone = zone.intersected(image.rect());
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (choisit(image.pixelColor(x, y))) ++n;
    return n;
}
bool Bleu(const QColor& c) {
    return c.blue() > 180 && c.red() < 90 && c.green() < 90;
}
bool Rouge(const QColor& c) {
    return c.red() > 180 && c.blue() < 90 && c.green() < 90;
}
bool Magenta(const QColor& c) {
    return c.red() > 180 && c.blue() > 180 && c.green() < 90;
}
bool Gris_Chaine(const QColor& c) {
    return std::abs(c.red() - c.green()) < 6 && std::abs(c.green() - c.blue()) < 6 &&
           c.red() >= 0x70 && c.red() <= 0x95;
}
bool Noir(const QColor& c) {
    return qGray(c.rgb()) < 0x40;
}
bool Olive(const QColor& c) {
    return c.red() > 90 && std::abs(c.red() - c.green()) < 20 && c.blue() < 60;
}
bool Proche(const QColor& c, QRgb modele) {
    const QColor m(modele);
    return std::abs(c.red() - m.red()) < 24 && std::abs(c.green() - m.green()) < 24 &&
           std::abs(c.blue() - m.blue()) < 24;
}

// Rows of pixels that `choisit` keeps, right of the gutter.
template <typename F> std::vector<int> Rangees(const QImage& image, QRect zone, F&& choisit) {
    std::vector<int> rangees;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        if (Compte(image, QRect(zone.left(), y, zone.width(), 1), choisit) > 0)
            rangees.push_back(y);
    return rangees;
}

// A keyword line, a string line, a comment line and an identifier line, each
// in its colour; the second editor's keywords red and bold after FONT_COLOR and
// FONT_BOLD on its keyword part; the line numbers olive in the gutter.
TEST_F(Ecran, UnSYNEDITColoreLeProgramme) {
    if (!Affichage_X()) GTEST_SKIP() << "needs an X display, xwininfo, xprop and import";
    const std::string texte = "\"PRINT\"+CHR$(13)+CHR$(10)+CHR$(34)+\"abc\"+CHR$(34)+CHR$(13)+"
                              "CHR$(10)+\"' note\"+CHR$(13)+CHR$(10)+\"XYZ\"";
    ASSERT_TRUE(
        Lance_Et_Attend({"SYNEDIT 1", "TEXT 1," + texte, "SYNEDIT 2", "TOP 2,230",
                         "TEXT 2," + texte, "SYNEDIT_TARGET_IS_KEYWORD", "FONT_COLOR 2,255,0,0",
                         "FONT_BOLD 2", "FILE_OPEN_WRITE 1,\"ready.txt\"", "FILE_CLOSE 1", "END"}));
    const QImage image = Capture(Attend_Fenetre("QUILLMARK V 1 beta 1"));
    ASSERT_FALSE(image.isNull());
    // The text right of the gutter; the gutter left of the first line's text.
    const QRect un(60, 0, 350, 195), deux(60, 230, 350, 195);
    const std::vector<int> bleu = Rangees(image, un, Bleu), gris = Rangees(image, un, Gris_Chaine),
                           magenta = Rangees(image, un, Magenta), noir = Rangees(image, un, Noir);
    ASSERT_FALSE(bleu.empty());
    ASSERT_FALSE(gris.empty());
    ASSERT_FALSE(magenta.empty());
    ASSERT_FALSE(noir.empty());
    // One line after the other: keyword, string, comment, identifier.
    EXPECT_LT(bleu.back(), magenta.front());
    EXPECT_LT(magenta.back(), noir.back());
    EXPECT_LT(bleu.front(), gris.front());
    EXPECT_LT(gris.front(), magenta.front());
    EXPECT_GT(Compte(image, QRect(0, 0, 60, 195), Olive), 0);
    // The second editor: red keywords, bolder than the first's blue ones, and
    // no blue; its strings and comments as before.
    const int bleus = Compte(image, un, Bleu), rouges = Compte(image, deux, Rouge);
    EXPECT_EQ(Compte(image, deux, Bleu), 0);
    EXPECT_GT(rouges, bleus);
    EXPECT_GT(Compte(image, deux, Magenta), 0);
    EXPECT_EQ(Compte(image, un, Rouge), 0);
}

// Bars, a line and points, each series in its own colour of the chart's theme;
// CLEAR on a second chart leaves it without any.
TEST_F(Ecran, UnCHARTMontreBarresLigneEtPoints) {
    if (!Affichage_X()) GTEST_SKIP() << "needs an X display, xwininfo, xprop and import";
    ASSERT_TRUE(Lance_Et_Attend({"CHART 1",
                                 "WIDTH 1,290",
                                 "HEIGHT 1,240",
                                 "ITEM_ADD 1,\"1,3\"",
                                 "ITEM_ADD 1,\"2,5\"",
                                 "ITEM_ADD 1,\"3,2\"",
                                 "CHART_LINE 1",
                                 "ITEM_ADD 1,\"0.5,6\"",
                                 "ITEM_ADD 1,\"3.5,6\"",
                                 "CHART_POINT 1",
                                 "ITEM_ADD 1,\"1.5,5.5\"",
                                 "ITEM_ADD 1,\"2.5,5.5\"",
                                 "CHART 2",
                                 "LEFT 2,300",
                                 "WIDTH 2,290",
                                 "HEIGHT 2,240",
                                 "ITEM_ADD 2,\"1,3\"",
                                 "CHART_LINE 2",
                                 "ITEM_ADD 2,\"1,1\"",
                                 "ITEM_ADD 2,\"2,2\"",
                                 "CLEAR 2",
                                 "FILE_OPEN_WRITE 1,\"ready.txt\"",
                                 "FILE_CLOSE 1",
                                 "END"}));
    const QImage image = Capture(Attend_Fenetre("QUILLMARK V 1 beta 1"));
    ASSERT_FALSE(image.isNull());
    constexpr QRgb barres = 0x209fdf, ligne = 0x99ca53, points = 0xf6a625;
    const QRect un(0, 0, 290, 240), deux(300, 0, 290, 240);
    EXPECT_GT(Compte(image, un, [](const QColor& c) { return Proche(c, barres); }), 1500);
    EXPECT_GT(Compte(image, un, [](const QColor& c) { return Proche(c, ligne); }), 60);
    EXPECT_GT(Compte(image, un, [](const QColor& c) { return Proche(c, points); }), 40);
    for (QRgb serie : {barres, ligne, points})
        EXPECT_EQ(Compte(image, deux, [serie](const QColor& c) { return Proche(c, serie); }), 0);
}

} // namespace
