// 2D scenes and sprites in real programs: scenes in FORM0 and in a FORM, sprites
// loaded from a bitmap file, an IMAGE object and a text, read back by the
// program; the errors of the sprite commands as the editor receives them, in
// English and in French.
#include "tests/programs/program_test.h"
#include "tests/support/sprite_picture.h"

#include <QImage>

namespace {

// Gives every sprite test the same picture in two formats, in the test's own folder, where the
// programs find it by its bare name.
class Sprites : public ProgrammeTest {
  protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        // 40 x 30, red, with a black (transparent) corner.
        const QImage image = Image_Sprite_Rouge();
        // A failed save is fatal here, so the test body does not run and report misleading load
        // errors.
        ASSERT_TRUE(image.save(QString::fromStdString(dossier_ + "/ball.bmp"), "BMP"));
        // Same picture as the bitmap, so that the refusal of ball.jpg comes from its format and
        // not from a missing file.
        ASSERT_TRUE(image.save(QString::fromStdString(dossier_ + "/ball.jpg"), "JPEG"));
    }
};

// Checks what a program can read back: counts, positions, parents and existence. The look of the
// sprites is not compared.
TEST_F(Sprites, ScenesEtSpritesLus) {
    // In the first case the first scene stays the sprite target when scene 3 is created, hence "1
    // 2": target 1, and FORM 2 as the parent of scene 3. Sprite 1 goes to scene 1, sprites 2 and 3
    // to scene 3 after SPRITE_TARGET_IS. A coordinate never set reads 0, as in "-7,0". "100" is
    // three answers joined: sprite 2 exists, 4 and 0 do not. DELETE 2 takes sprites 2 and 3 away,
    // leaving one. In the second case hiding does not change the count.
    Verifie_Sorties({
        {"dans FORM0 et dans une FORM",
         {"SCENE2D 1", "FORM 2", "COMMAND_TARGET_IS 2", "SCENE2D 3", "COMMAND_TARGET_IS 0",
          "FILE_WRITELN 1, STR$(NUMBER_SPRITE_TARGET) + \" \" + STR$(PARENT(3))", "SPRITE 1",
          "SPRITE_FILE_LOAD 1,\"ball.bmp\"", "SPRITE_POSITION 1,10,20", "SPRITE_TARGET_IS 3",
          "IMAGE 4", "FILE_LOAD 4,\"ball.bmp\"", "SPRITE 2", "SPRITE_IMAGE_LOAD 2,4",
          "SPRITE_X_POSITION 2,-7", "SPRITE 3", "SPRITE_TEXT 3,\"Hi\"", "SPRITE_Y_POSITION 3,150",
          "FILE_WRITELN 1, STR$(NUMBER_SPRITES)",
          "FILE_WRITELN 1, STR$(SPRITE_X_POSITION(1)) + \",\" + STR$(SPRITE_Y_POSITION(1))",
          "FILE_WRITELN 1, STR$(SPRITE_X_POSITION(2)) + \",\" + STR$(SPRITE_Y_POSITION(2))",
          "FILE_WRITELN 1, STR$(SPRITE_X_POSITION(3)) + \",\" + STR$(SPRITE_Y_POSITION(3))",
          "FILE_WRITELN 1, STR$(SPRITE_EXISTS(2)) + STR$(SPRITE_EXISTS(4)) + "
          "STR$(SPRITE_EXISTS(0))",
          // Deleting the FORM deletes its scene and the scene's sprites.
          "DELETE 2", "FILE_WRITELN 1, STR$(NUMBER_SPRITES) + \" \" + STR$(SPRITE_EXISTS(2))",
          "SPRITE_DELETE 1", "FILE_WRITELN 1, STR$(NUMBER_SPRITES)"},
         {"1 2", "3", "10,20", "-7,0", "0,150", "100", "1 0", "0"}},
        {"agrandissement et sprites caches",
         {"SCENE2D 1", "SPRITE_CREATE_HIDE", "SPRITE 25", "SPRITE_FILE_LOAD 25,\"ball.bmp\"",
          "SPRITE_SCALE 25,2,0.5", "SPRITE_SHOW 25", "SPRITE_HIDE_ALL", "SPRITE_SHOW_ALL",
          "SPRITE_GAMMA 25,20", "SPRITE_CONTRAST 25,-20", "SPRITE_BRIGHTNESS 25,10",
          "FILE_WRITELN 1, STR$(SPRITE_EXISTS(25)) + \" \" + STR$(NUMBER_SPRITES)",
          "SPRITE_DELETE_ALL", "FILE_WRITELN 1, STR$(NUMBER_SPRITES)"},
         {"1 1", "0"}},
    });
}

// Each program stops at its first error and writes nothing, so the output is empty and one
// notification is expected.
TEST_F(Sprites, ErreursEnAnglaisEtEnFrancais) {
    Verifie_Sorties({
        {"sans scene", {"SPRITE 1"}, {}, {}, {"2/(90) No SCENE2D to receive this SPRITE"}},
        {"numero nul", {"SCENE2D 1", "SPRITE 0"}, {}, {}, {"3/(77) SPRITE number out of range"}},
        {"deja defini",
         {"SCENE2D 1", "SPRITE 1", "SPRITE 1"},
         {},
         {},
         {"4/(91) SPRITE number already defined"}},
        {"inexistant",
         {"SCENE2D 1", "SPRITE_SHOW 3"},
         {},
         {},
         {"3/(114) SPRITE does not exist (not created)"}},
        {"un JPEG n'est pas un bitmap",
         {"SCENE2D 1", "SPRITE 1", "SPRITE_FILE_LOAD 1,\"ball.jpg\""},
         {},
         {},
         {"4/(99) Impossible to load the FILE"}},
        {"pas une IMAGE",
         {"SCENE2D 1", "SPRITE 1", "EDIT 2", "SPRITE_IMAGE_LOAD 1,2"},
         {},
         {},
         {"5/(50) Not successful command for this kind of OBJECT"}},
        {"facteur nul",
         {"SCENE2D 1", "SPRITE 1", "SPRITE_SCALE 1,0,1"},
         {},
         {},
         {"4/(79) Zero or negative value"}},
        {"filtre trop fort",
         {"SCENE2D 1", "SPRITE 1", "SPRITE_GAMMA 1,128"},
         {},
         {},
         {"4/(141) Value must be between -128 and 127"}},
        {"cible de dessin",
         {"SCENE2D 1", "2D_TARGET_IS 1"},
         {},
         {},
         {"3/(50) Not successful command for this kind of OBJECT"}},
        {"en francais",
         {"ERROR_FRENCH", "SCENE2D 1", "SPRITE_DELETE 2"},
         {},
         {},
         {"4/(114) Le SPRITE n'existe pas (pas cr\xE9\xE9)"}},
        {"en francais sans scene",
         {"ERROR_FRENCH", "SPRITE 1"},
         {},
         {},
         {"3/(90) Aucune SCENE2D pour recevoir ce SPRITE"}},
        {"requete en francais",
         {"ERROR_FRENCH", "DIM A", "A = SPRITE_X_POSITION(-1)"},
         {},
         {},
         {"4/(29) Expression arithm\xE9tique incorrecte : Num\xE9ro de SPRITE hors limites"}},
    });
}

} // namespace
