// 2D scenes and sprites: the scene's background, the sprite slots, the picture
// sources, the composition (mask by AND, picture by OR) as the scene shows it,
// scaling and filters, deletion with the scene, the queries, and each command's
// errors in their order.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "evaluator/evaluator.h"
#include "kernel/components.h"
#include "kernel/errors.h"
#include "kernel/objects.h"
#include "kernel/reset.h"
#include "kernel/sprites.h"
#include "kernel/tables.h"
#include "tests/executor/command_test.h"
#include "tests/support/sprite_picture.h"

namespace {

class Sprites : public CommandeTest {
  protected:
    // A 40 x 30 bitmap: red with a black (transparent) 10 x 10 square at its top left.
    void SetUp() override {
        CommandeTest::SetUp();
        const QImage image = Image_Sprite_Rouge();
        ASSERT_TRUE(image.save("red.bmp", "BMP"));
        ASSERT_TRUE(image.save("red.jpg", "JPEG"));
    }
    static Objet_SCENE2D& Scene(int32_t n) {
        return *static_cast<Objet_SCENE2D*>(Table_Objets[size_t(n)].Composant);
    }
    static QColor Vu(int32_t scene, int x, int y) {
        return Scene(scene).Composition().pixelColor(x, y);
    }
    // Whether the mask lets any pixel of the picture show.
    static bool Opaque(const QImage& masque) {
        for (int y = 0; y < masque.height(); ++y)
            for (int x = 0; x < masque.width(); ++x)
                if (masque.pixelColor(x, y) != Qt::white) return true;
        return false;
    }
    static double Valeur(const std::string& expression) {
        const double v = Evalue_Expression_Numerique(expression);
        EXPECT_FALSE(Erreur_Expression) << expression << ": " << Texte_Erreur_Expression;
        return v;
    }
    static std::string Echec(const std::string& expression) {
        Evalue_Expression_Numerique(expression);
        EXPECT_TRUE(Erreur_Expression) << expression;
        return Texte_Erreur_Expression;
    }
};

TEST_F(Sprites, UneSceneEstNoireEtMontreSonImageCentreeEtireeOuEnHaut) {
    Execute({{"SCENE2D 1", 0}, {"IMAGE 2", 0}});
    Objet_SCENE2D& s = Scene(1);
    EXPECT_EQ(s.size(), QSize(200, 200));
    EXPECT_EQ(Vu(1, 0, 0), QColor(Qt::black));
    EXPECT_EQ(Vu(1, 199, 199), QColor(Qt::black));
    EXPECT_EQ(Contexte.Cible_SPRITE, 1); // the first scene receives the sprites
    Execute({{"COLOR 1,0,0,255", 0}, {"FILE_LOAD 1,\"red.bmp\"", 0}});
    // 40 x 30 centred in 200 x 200: at 80,85.
    EXPECT_EQ(Vu(1, 79, 100), QColor(0, 0, 255));
    EXPECT_EQ(Vu(1, 80, 85), QColor(Qt::black));
    EXPECT_EQ(Vu(1, 95, 100), QColor(255, 0, 0));
    Execute({{"STRETCH_ON 1", 0}});
    EXPECT_EQ(Vu(1, 199, 199), QColor(255, 0, 0));
    EXPECT_EQ(Vu(1, 10, 10), QColor(Qt::black)); // the black corner, five times larger
    Execute({{"STRETCH_OFF 1", 0}, {"WIDTH 1,100", 0}});
    EXPECT_EQ(Scene(1).Composition().width(), 100);
    EXPECT_EQ(Vu(1, 35, 100), QColor(255, 0, 0)); // centred again, in the new size
    // The background picture is saved; a JPEG is no bitmap; the refusals of the scene.
    Execute({{"FILE_SAVE 1,\"back.bmp\"", 0},
             {"FILE_LOAD 1,\"red.jpg\"", 99},
             {"STRETCH_ON 2", 50},
             {"2D_TARGET_IS 1", 50},
             {"PRINT_TARGET_IS 1", 50},
             {"SCENE2D 1", 62},
             {"SCENE2D 0", 47}});
    EXPECT_EQ(QImage("back.bmp").size(), QSize(40, 30));
}

TEST_F(Sprites, LesSpritesSontComposesSurLeFond) {
    Execute({{"SCENE2D 1", 0},
             {"COLOR 1,0,255,0", 0},
             {"SPRITE 1", 0},
             {"SPRITE 2", 0},
             {"SPRITE_FILE_LOAD 1,\"red.bmp\"", 0},
             {"SPRITE_POSITION 1,50,60", 0}});
    // Transparent pixels show the background; the others the picture.
    EXPECT_EQ(Vu(1, 55, 65), QColor(0, 255, 0));
    EXPECT_EQ(Vu(1, 70, 70), QColor(255, 0, 0));
    EXPECT_EQ(Vu(1, 49, 70), QColor(0, 255, 0));
    EXPECT_EQ(Valeur("SPRITE_X_POSITION(1)"), 50);
    EXPECT_EQ(Valeur("SPRITE_Y_POSITION(1)"), 60);
    // A picture from an IMAGE, drawn over the first: a later sprite covers an earlier one.
    Execute({{"IMAGE 5", 0},
             {"FILE_LOAD 5,\"red.bmp\"", 0},
             {"SPRITE_CREATE_HIDE", 0},
             {"SPRITE_POSITION 2,5,5", 0},
             {"SPRITE_IMAGE_LOAD 2,5", 0}});
    EXPECT_EQ(Valeur("SPRITE_X_POSITION(2)"), 0); // a new picture goes to 0,0
    EXPECT_EQ(Vu(1, 20, 20), QColor(0, 255, 0));  // hidden
    Execute({{"SPRITE_SHOW 2", 0}, {"SPRITE_POSITION 2,45,55", 0}});
    EXPECT_EQ(Vu(1, 55, 65), QColor(255, 0, 0)); // sprite 2 over sprite 1's transparent corner
    EXPECT_EQ(Vu(1, 50, 60), QColor(0, 255, 0)); // both transparent there
    EXPECT_EQ(Vu(1, 46, 56), QColor(0, 255, 0));
    Execute({{"SPRITE_HIDE_ALL", 0}});
    EXPECT_EQ(Vu(1, 70, 70), QColor(0, 255, 0));
    Execute(
        {{"SPRITE_SHOW_ALL", 0}, {"SPRITE_X_POSITION 1,190", 0}, {"SPRITE_Y_POSITION 1,-5", 0}});
    EXPECT_EQ(Vu(1, 199, 10), QColor(255, 0, 0)); // clipped at the edge
    EXPECT_EQ(Valeur("SPRITE_Y_POSITION(1)"), -5);
    // SNAPSHOT writes what is shown as a bitmap, whatever the name says.
    Execute({{"SNAPSHOT 1,\"shot.jpg\"", 0}, {"SNAPSHOT 5,\"x.bmp\"", 50}});
    QImage photo("shot.jpg", "BMP");
    ASSERT_FALSE(photo.isNull());
    EXPECT_EQ(photo.convertToFormat(QImage::Format_RGB32), Scene(1).Composition());
}

TEST_F(Sprites, CreationEtSlots) {
    Execute({{"SPRITE 1", 90},
             {"SCENE2D 3", 0},
             {"SCENE2D 4", 0},
             {"SPRITE 0", 77},
             {"SPRITE 0.4", 77},
             {"SPRITE -2", 77},
             {"SPRITE 1", 0},
             {"SPRITE 1", 91},
             {"SPRITE 25", 0},
             {"SPRITE 1E12", 77},
             {"SPRITE \"A\"", 54}});
    EXPECT_EQ(Table_Sprites[1].Scene_SPRITE, 3); // the first scene stays the target
    EXPECT_EQ(Contexte.Capacite_SPRITE, 25);
    EXPECT_EQ(Table_Sprites.size(), 27u);
    EXPECT_EQ(Valeur("NUMBER_SPRITES"), 2);
    EXPECT_EQ(Valeur("SPRITE_EXISTS(25)"), 1);
    Execute({{"SPRITE_TARGET_IS 4", 0},
             {"SPRITE 2", 0},
             {"SPRITE_TARGET_IS 0", 50},
             {"SPRITE_TARGET_IS 9", 51},
             {"SPRITE_TARGET_IS 99", 47},
             {"SPRITE_TARGET_IS \"\"", 46},
             {"IMAGE 9", 0},
             {"SPRITE_TARGET_IS 9", 50}});
    EXPECT_EQ(Table_Sprites[2].Scene_SPRITE, 4);
    EXPECT_EQ(Valeur("NUMBER_SPRITE_TARGET"), 4);
    // A bare sprite: 200 x 200, in no scene yet.
    EXPECT_EQ(Objets_SPRITE[1]->Largeur(), 200);
    EXPECT_EQ(Objets_SPRITE[1]->Scene(), nullptr);
    // Deleting a scene frees its sprites once and leaves no target naming it.
    Execute({{"SPRITE_FILE_LOAD 2,\"red.bmp\"", 0}, {"DELETE 4", 0}});
    EXPECT_EQ(Valeur("NUMBER_SPRITES"), 2);
    EXPECT_EQ(Valeur("SPRITE_EXISTS(2)"), 0);
    EXPECT_EQ(Execute("SPRITE 7"), 90); // the target went with its scene
    Execute({{"SPRITE_TARGET_IS 3", 0},
             {"SPRITE 2", 0},
             {"SPRITE_DELETE 25", 0},
             {"SPRITE_DELETE 25", 114},
             {"SPRITE_DELETE 26", 77}});
    EXPECT_EQ(Valeur("NUMBER_SPRITES"), 2);
    Execute({{"DELETE_ALL", 0}});
    EXPECT_EQ(Valeur("NUMBER_SPRITES"), 0);
    Execute({{"SCENE2D 1", 0},
             {"SPRITE 1", 0},
             {"SPRITE 2", 0},
             {"SPRITE_DELETE_ALL", 0},
             {"SPRITE_DELETE_ALL", 0},
             {"SPRITE_SHOW_ALL", 0}});
    EXPECT_EQ(Valeur("NUMBER_SPRITES"), 0);
    // The reset empties the slots and the capacity goes back to 20.
    Execute({{"SPRITE 30", 0}});
    Init_Analyseur_De_Ligne();
    EXPECT_EQ(Contexte.Capacite_SPRITE, 20);
    EXPECT_EQ(Nombre_Sprites, 0);
    EXPECT_TRUE(Creation_Visible_SPRITE);
}

TEST_F(Sprites, ErreursDansLeurOrdre) {
    Execute({{"SCENE2D 1", 0}, {"SPRITE 1", 0}, {"EDIT 3", 0}});
    Execute({
        {"SPRITE_SHOW 0", 77},
        {"SPRITE_SHOW 0.4", 114},
        {"SPRITE_SHOW 2", 114},
        {"SPRITE_SHOW 21", 77},
        {"SPRITE_SHOW \"A\"", 54},
        {"SPRITE_TEXT 0,1", 77},
        {"SPRITE_TEXT 2,\"A\"-1", 52},
        {"SPRITE_FILE_LOAD 2,\"red.bmp\"", 114},
        {"SPRITE_FILE_LOAD 1,\"none.bmp\"", 99},
        {"SPRITE_FILE_LOAD 1,\"red.jpg\"", 99},
        {"SPRITE_FILE_LOAD 1,\"/dev/zero\"", 99},
        {"SPRITE_IMAGE_LOAD 1,\"A\"", 46},
        {"SPRITE_IMAGE_LOAD 1,99", 47},
        {"SPRITE_IMAGE_LOAD 2,3", 114},
        {"SPRITE_IMAGE_LOAD 1,4", 51},
        {"SPRITE_IMAGE_LOAD 1,3", 50},
        {"SPRITE_POSITION 2,\"A\",1", 29},
        {"SPRITE_POSITION 2,1,1", 114},
        {"SPRITE_SCALE 1,0,1", 79},
        {"SPRITE_SCALE 1,1,-1", 79},
        {"SPRITE_SCALE 2,1,1", 114},
        {"SPRITE_X_SCALE 1,\"A\"", 29},
        {"SPRITE_Y_SCALE 1,1E9", 206},
        {"SPRITE_GAMMA 1,128", 141},
        {"SPRITE_GAMMA 1,-128.5", 141},
        {"SPRITE_BRIGHTNESS 2,1", 114},
        {"SPRITE_CONTRAST 1,\"A\"", 29},
        {"SPRITE_DELETE 2", 114},
    });
}

TEST_F(Sprites, EchelleFiltresEtTexte) {
    Execute({{"SCENE2D 1", 0},
             {"SPRITE 1", 0},
             {"SPRITE_FILE_LOAD 1,\"red.bmp\"", 0},
             {"SPRITE_SCALE 1,2,0.5", 0}});
    const Objet_SPRITE& s = *Objets_SPRITE[1];
    EXPECT_EQ(s.Largeur(), 80);
    EXPECT_EQ(s.Hauteur(), 15);
    EXPECT_EQ(s.OrImage().size(), QSize(80, 15));
    EXPECT_EQ(s.AndImage().pixelColor(0, 0), QColor(Qt::white)); // the mask follows
    EXPECT_EQ(s.AndImage().pixelColor(79, 14), QColor(Qt::black));
    Execute({{"SPRITE_X_SCALE 1,0.5", 0}, {"SPRITE_Y_SCALE 1,2", 0}});
    EXPECT_EQ(s.Largeur(), 40);
    EXPECT_EQ(s.Hauteur(), 30);
    // Filters: k = 256 x V / 100; black stays black; the mask stays.
    QImage pixels(3, 1, QImage::Format_RGB32);
    pixels.setPixelColor(0, 0, QColor(100, 100, 100));
    pixels.setPixelColor(1, 0, QColor(227, 127, 27));
    pixels.setPixelColor(2, 0, QColor(0, 0, 0));
    ASSERT_TRUE(pixels.save("px.bmp", "BMP"));
    Execute({{"SPRITE_FILE_LOAD 1,\"px.bmp\"", 0}, {"SPRITE_BRIGHTNESS 1,50", 0}});
    EXPECT_EQ(s.OrImage().pixelColor(0, 0), QColor(150, 150, 150));
    EXPECT_EQ(s.OrImage().pixelColor(2, 0), QColor(0, 0, 0));
    Execute({{"SPRITE_FILE_LOAD 1,\"px.bmp\"", 0}, {"SPRITE_CONTRAST 1,50", 0}});
    EXPECT_EQ(s.OrImage().pixelColor(1, 0), QColor(255, 127, 0));
    Execute({{"SPRITE_FILE_LOAD 1,\"px.bmp\"", 0}, {"SPRITE_GAMMA 1,0", 0}});
    EXPECT_EQ(s.OrImage().pixelColor(0, 0), QColor(100, 100, 100));
    // G[100] = round(255 x sqrt(100 / 255)) = 160; d = 160 x 128 / 256 = 80.
    Execute({{"SPRITE_GAMMA 1,50", 0}});
    EXPECT_EQ(s.OrImage().pixelColor(0, 0), QColor(180, 180, 180));
    EXPECT_EQ(s.AndImage().pixelColor(2, 0), QColor(Qt::white));
    // A text in the scene's font colour, on a transparent background.
    Execute({{"SPRITE_TEXT 1,\"HELLO\"", 0}});
    EXPECT_GT(s.Largeur(), 20);
    EXPECT_GT(s.Hauteur(), 5);
    EXPECT_FALSE(Opaque(s.AndImage())); // black letters: entirely transparent
    Execute({{"FONT_COLOR 1,255,255,0", 0}, {"FONT_SIZE 1,30", 0}, {"SPRITE_TEXT 1,\"HELLO\"", 0}});
    EXPECT_GT(s.Hauteur(), 30);
    EXPECT_TRUE(Opaque(s.AndImage()));
}

TEST_F(Sprites, Requetes) {
    Execute({{"SCENE2D 1", 0}, {"LEFT 1,30", 0}, {"SPRITE 2", 0}, {"SPRITE_POSITION 2,10,20", 0}});
    EXPECT_EQ(Valeur("SPRITE_EXISTS(2)"), 1);
    EXPECT_EQ(Valeur("SPRITE_EXISTS(2.5)"), 1); // ties to even
    EXPECT_EQ(Valeur("SPRITE_EXISTS(0)"), 0);
    EXPECT_EQ(Valeur("SPRITE_EXISTS(-1)"), 0);
    EXPECT_EQ(Valeur("SPRITE_EXISTS(21)"), 0);
    EXPECT_EQ(Valeur("SPRITE_EXISTS(1E20)"), 0);
    EXPECT_EQ(Valeur("SPRITE_X_POSITION(2)"), 10); // in the scene, whatever its place
    EXPECT_EQ(Valeur("SPRITE_Y_POSITION(2)"), 20);
    EXPECT_EQ(Echec("SPRITE_X_POSITION(0)"), "SPRITE does not exist (not created)");
    EXPECT_EQ(Echec("SPRITE_X_POSITION(-1)"), "SPRITE number out of range");
    EXPECT_EQ(Echec("SPRITE_Y_POSITION(21)"), "SPRITE number out of range");
    EXPECT_EQ(Echec("SPRITE_Y_POSITION(3)"), "SPRITE does not exist (not created)");
    // Not a built-in name without a FUNCTION declaration of that name.
    Evalue_Expression_Numerique("SPRITE_WIDTH(2)");
    EXPECT_TRUE(Erreur_Expression);
    // Declared with FUNCTION, the name reads the sprite's size.
    Table_Fonctions_DLL[1].Nom = "SPRITE_WIDTH";
    Table_Fonctions_DLL[2].Nom = "SPRITE_HEIGHT";
    Nombre_Fonctions_DLL = 2;
    EXPECT_EQ(Valeur("SPRITE_WIDTH(2)"), 200);
    EXPECT_EQ(Valeur("SPRITE_HEIGHT(2)"), 200);
    EXPECT_EQ(Echec("SPRITE_HEIGHT(0)"), "SPRITE does not exist (not created)");
    Langue = 2;
    EXPECT_EQ(Echec("SPRITE_X_POSITION(-1)"), "Num\xE9ro de SPRITE hors limites");
}

} // namespace
