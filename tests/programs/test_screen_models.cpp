// Meshes and actors on the screen: the two shapes drawn, and an actor's frames
// moving on a FORM while it plays, standing still once stopped or on FORM0.
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/programs/program_test.h"
#include "tests/support/model_fixtures.h"

namespace {

// Writes model files, runs a program that loads them, and judges the result from captures of its
// window. Lance must succeed before any capture, since it waits for the program's ready.txt.
// Drawing is checked by counting coloured samples, and animation by comparing two captures taken a
// moment apart: different while playing, identical when still. Acteur_Rouge is the common scene,
// used directly on FORM0 or wrapped by Sur_Une_Forme.
class Ecran_Modeles : public ProgrammeTest {
  protected:
    // The model files beside the program; `programme` writes ready.txt when
    // it has drawn. True once it has.
    bool Lance(Lignes programme) {
        // Each temporary stream closes at the end of its statement, so both files are complete
        // before the program is sent.
        std::ofstream(dossier_ + "/cube.3ds", std::ios::binary) << modeles::Cube_3DS();
        std::ofstream(dossier_ + "/actor.md2", std::ios::binary) << modeles::MD2_Deux_Animations();
        programme.insert(programme.end(),
                         {"FILE_OPEN_WRITE 1,\"ready.txt\"", "FILE_CLOSE 1", "END"});
        if (!Demarre_Editeur() || !editeur_->Envoie_Programme(Joint(programme))) return false;
        const auto pret = std::filesystem::path(dossier_) / "ready.txt";
        // Waits at most about 5 seconds (100 tries of 50 ms); on a timeout the final exists check
        // returns false.
        for (int essai = 0; essai < 100 && !std::filesystem::exists(pret); ++essai)
            std::this_thread::sleep_for(50ms);
        // ready.txt only tells that the commands have run; the window still needs time to paint.
        std::this_thread::sleep_for(300ms);
        return std::filesystem::exists(pret);
    }
    // Two pictures of the window, a moment apart.
    std::pair<QImage, QImage> Deux_Captures(const std::string& titre) {
        const Fenetre f = Attend_Fenetre(titre);
        QImage a = Capture(f);
        // The gap has to be long enough for a playing actor to change visibly.
        std::this_thread::sleep_for(250ms);
        return {a, Capture(f)};
    }
};

const Lignes Acteur_Rouge = {"SCENE3D 2", "3D_ACTOR 1", "3D_LOAD_OBJECT 1,\"actor.md2\"",
                             "3D_COLOR 1,255,0,0"};

Lignes Sur_Une_Forme(std::initializer_list<std::string> suite) {
    // The form is made the command target before the scene is created, so the scene lands on it.
    // Its caption is the title Deux_Captures looks for.
    Lignes l = {"FORM 1", "CAPTION 1,\"Actor\"", "COMMAND_TARGET_IS 1"};
    l.insert(l.end(), Acteur_Rouge.begin(), Acteur_Rouge.end());
    l.insert(l.end(), suite);
    return l;
}

// The red pixels of the scene's 200 x 200 square: the actor is drawn.
int Rouges(const QImage& image) {
    int rouges = 0;
    for (int y = 0; y < 200; y += 2)
        for (int x = 0; x < 200; x += 2) {
            const QColor c = image.pixelColor(x, y);
            // The blue limit rejects a white background, whose red is also high. One pixel in four
            // is sampled, so a count of 20 stands for about 80 pixels.
            rouges += c.red() > 100 && c.blue() < 60;
        }
    return rouges;
}

TEST_F(Ecran_Modeles, MaillageEtActeurDessines) {
    if (!Affichage_X()) GTEST_SKIP() << "needs an X display, xwininfo, xprop and import";
    ASSERT_TRUE(
        Lance({"SCENE3D 1", "WIDTH 1,400", "3D_MESH 1", "3D_LOAD_OBJECT 1,\"cube.3ds\"",
               "3D_POSITION 1,-1.2,0,0", "3D_COLOR 1,0,0,255", "3D_ACTOR 2",
               "3D_LOAD_OBJECT 2,\"actor.md2\"", "3D_POSITION 2,1.2,0,0", "3D_COLOR 2,255,0,0"}));
    const QImage image = Capture(Attend_Fenetre("QUILLMARK V 1 beta 1"));
    ASSERT_FALSE(image.isNull());
    int bleus = 0, rouges = 0;
    for (int y = 0; y < 200; y += 2)
        for (int x = 0; x < 400; x += 2) {
            const QColor c = image.pixelColor(x, y);
            // X positions -1.2 and 1.2 put the mesh and the actor in separate halves of the 400
            // wide scene.
            if (x < 200) bleus += c.blue() > 100 && c.red() < 60;
            if (x >= 200) rouges += c.red() > 100 && c.blue() < 60;
        }
    EXPECT_GT(bleus, 50) << "the mesh on the left";
    EXPECT_GT(rouges, 20) << "the actor on the right";
}

TEST_F(Ecran_Modeles, ActeurAnimeSurUneForme) {
    if (!Affichage_X()) GTEST_SKIP() << "needs an X display, xwininfo, xprop and import";
    ASSERT_TRUE(Lance(Sur_Une_Forme({"3D_ANIMATION_LOOP 1,0"})));
    const auto [a, b] = Deux_Captures("Actor");
    ASSERT_FALSE(a.isNull());
    EXPECT_NE(a, b) << "the frames move on while it plays";
}

TEST_F(Ecran_Modeles, ActeurArreteNeBougePlus) {
    if (!Affichage_X()) GTEST_SKIP() << "needs an X display, xwininfo, xprop and import";
    ASSERT_TRUE(
        Lance(Sur_Une_Forme({"3D_ANIMATION_LOOP 1,0", "PAUSE 300", "3D_ANIMATION_STOP 1"})));
    const auto [a, b] = Deux_Captures("Actor");
    ASSERT_FALSE(a.isNull());
    // Without this, two empty scenes would also compare equal.
    EXPECT_GT(Rouges(a), 20);
    EXPECT_EQ(a, b);
}

TEST_F(Ecran_Modeles, ActeurSurFORM0NeBougePas) {
    if (!Affichage_X()) GTEST_SKIP() << "needs an X display, xwininfo, xprop and import";
    Lignes programme = Acteur_Rouge;
    // The loop is started here too, so the stillness comes from FORM0 and not from a missing
    // command.
    programme.push_back("3D_ANIMATION_LOOP 1,0");
    ASSERT_TRUE(Lance(programme));
    const auto [a, b] = Deux_Captures("QUILLMARK V 1 beta 1");
    ASSERT_FALSE(a.isNull());
    EXPECT_GT(Rouges(a), 20);
    EXPECT_EQ(a, b);
}

} // namespace
