// What programs show on the screen, captured from the X display. These tests run
// one at a time: the interpreters' windows all open at the top left corner.
#include "tests/programs/program_test.h"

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
