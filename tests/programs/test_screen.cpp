// What programs show on the screen, captured from the X display. These tests run
// one at a time: the interpreters' windows all open at the top left corner.
#include "tests/programs/program_test.h"
#include "tests/support/sprite_picture.h"

#include <filesystem>
#include <thread>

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

} // namespace
