// Meshes, actors and collisions in real programs: model files the test writes
// beside the program, the actor queries reached through FUNCTION declarations,
// O3D_COLLISION before and after moving, and the errors of every command.
#include <fstream>

#include "tests/programs/program_test.h"
#include "tests/support/model_fixtures.h"

namespace {

// Runs 3D programs against small model files and compares the lines they write or the error they
// stop on. The fixture puts a valid mesh, a valid actor and a truncated actor beside the program
// before each test. Programs that use the animation queries get a block of declarations in front,
// which moves their own lines down and so changes the line numbers expected in errors. The
// collision test moves objects between queries, so its results depend on the order of the
// statements.
class Modeles3D : public ProgrammeTest {
  protected:
    // The base set-up runs first because the writes below need dossier_. The files are written in
    // binary mode so that the model bytes are not altered.
    void SetUp() override {
        ProgrammeTest::SetUp();
        std::ofstream(dossier_ + "/cube.3ds", std::ios::binary) << modeles::Cube_3DS();
        std::ofstream(dossier_ + "/actor.md2", std::ios::binary) << modeles::MD2_Deux_Animations();
        std::string tronque = modeles::MD2_Deux_Animations();
        // Only the last 10 bytes go, so the beginning of the file is still that of a valid model
        // and the load has to fail on the missing end.
        tronque.resize(tronque.size() - 10);
        std::ofstream(dossier_ + "/bad.md2", std::ios::binary) << tronque;
    }
};

// The actor queries outside the name list, declared as functions of the tests'
// library so that the tokeniser knows them.
Lignes Declarations() {
    // This line and the five declarations below add six lines to a program. Adding a query here
    // shifts the error lines expected by the tests that use the block.
    Lignes l = {"LIBRARY 1, \"" + std::string(DLL_FIXTURE) + "\""};
    // These two take the object number alone, hence one "I" in the argument types.
    for (const char* f : {"O3D_ANIMATION_COUNT", "O3D_FRAME_COUNT"})
        l.push_back(std::string("FUNCTION \"") + f + "\", \"qm_last_int\", 1, \"I\", \"CDECL\"");
    // These three take the object number and an animation index counted from 0, hence "II".
    for (const char* f :
         {"O3D_ANIMATION_FRAME_START", "O3D_ANIMATION_FRAME_END", "O3D_ANIMATION_FRAME_COUNT"})
        l.push_back(std::string("FUNCTION \"") + f + "\", \"qm_last_int\", 1, \"II\", \"CDECL\"");
    return l;
}

Lignes Avec_Declarations(Lignes corps) {
    // The declarations have to come before the body, since a name is known only once it has been
    // declared.
    Lignes l = Declarations();
    l.insert(l.end(), corps.begin(), corps.end());
    return l;
}

// The actor holds 5 frames in two animations, 0 to 2 and 3 to 4. The frame count expected for the
// first is 2, its end minus its start. Playing animation 99, which the actor does not have, raises
// no error. Actor 3 is never loaded and reports 0 frames, while loading actor 2 a second time
// still gives 5, so frames are replaced and not added.
TEST_F(Modeles3D, ChargeUnMaillageEtUnActeur) {
    Verifie_Sorties({
        {"maillage, acteur, animations",
         Avec_Declarations(
             {"SCENE3D 1", "3D_MESH 1", "3D_ACTOR 2", "3D_LOAD_OBJECT 1,\"cube.3ds\"",
              "3D_LOAD_OBJECT 2,\"actor.md2\"",
              "FILE_WRITELN 1,STR$(O3D_OBJECT_TYPE(1))+\" \"+STR$(O3D_OBJECT_TYPE(2))",
              // One declared name per expression: the reduction passes take a
              // second call of such a name as the library's.
              "FILE_WRITELN 1,STR$(O3D_ANIMATION_COUNT(2))",
              "FILE_WRITELN 1,STR$(O3D_FRAME_COUNT(2))",
              "FILE_WRITELN 1,STR$(O3D_ANIMATION_FRAME_START(2,0))",
              "FILE_WRITELN 1,STR$(O3D_ANIMATION_FRAME_END(2,0))",
              "FILE_WRITELN 1,STR$(O3D_ANIMATION_FRAME_START(2,1))",
              "FILE_WRITELN 1,STR$(O3D_ANIMATION_FRAME_END(2,1))",
              "FILE_WRITELN 1,STR$(O3D_ANIMATION_FRAME_COUNT(2,0))", "3D_ANIMATION_LOOP 2,0.4",
              "3D_ANIMATION_PLAY 2,99", "3D_ANIMATION_STOP 2",
              // A failed load leaves the actor as it was; it loads again.
              "3D_ACTOR 3", "FILE_WRITELN 1,STR$(O3D_FRAME_COUNT(3))",
              "3D_LOAD_OBJECT 2,\"actor.md2\"", "FILE_WRITELN 1,STR$(O3D_FRAME_COUNT(2))"}),
         {"11 12", "2", "5", "0", "2", "3", "4", "2", "0", "5"}},
    });
}

// The rows also fix the order of the checks. No x.3ds exists, yet a bad object number is reported
// before the file is looked for. Numbers 0 and 26 are out of range, while 0.3 passes that check
// and is refused for its kind. The extension comes before the file's content, and it has to suit
// the object: actor.md2 is a valid file but is refused on a mesh.
TEST_F(Modeles3D, ErreursDesCommandesDansLeurOrdre) {
    // Object 1 is a mesh, 2 an actor, 3 a cube and 4 a plane, and the rows rely on these numbers.
    // No model is loaded yet, so a row that needs animations loads one itself.
    const Lignes scene = {"SCENE3D 1", "3D_MESH 1", "3D_ACTOR 2", "3D_CUBE 3,1", "3D_PLANE 4"};
    auto avec = [&](std::initializer_list<std::string> fin) {
        Lignes l = scene;
        l.insert(l.end(), fin);
        return l;
    };
    // The program's first line opens out.txt: the scene's lines are 2 to 6.
    Verifie_Sorties({
        {"sans scene", {"3D_ACTOR 1"}, {}, {}, {"2/(80) No SCENE3D to receive this 3D OBJECT"}},
        {"deja defini", avec({"3D_MESH 2"}), {}, {}, {"7/(82) 3D OBJECT already defined"}},
        {"expression",
         avec({"3D_LOAD_OBJECT A$,\"x.3ds\""}),
         {},
         {},
         {"7/(53) Not correct expression in 3D OBJECT number : "}},
        {"zero",
         avec({"3D_LOAD_OBJECT 0,\"x.3ds\""}),
         {},
         {},
         {"7/(76) 3D OBJECT number out of range"}},
        {"zero virgule trois",
         avec({"3D_LOAD_OBJECT 0.3,\"x.3ds\""}),
         {},
         {},
         {"7/(98) Not successful command for this kind of 3D OBJECT"}},
        {"au-dela",
         avec({"3D_LOAD_OBJECT 26,\"x.3ds\""}),
         {},
         {},
         {"7/(76) 3D OBJECT number out of range"}},
        {"pas cree",
         avec({"3D_ACTOR 9", "3D_LOAD_OBJECT 8,\"x.md2\""}),
         {},
         {},
         {"8/(92) 3D OBJECT does not exist (not created)"}},
        {"nom",
         avec({"3D_LOAD_OBJECT 1,\"a\" +"}),
         {},
         {},
         {"7/(52) Not correct string expression : "}},
        {"cube",
         avec({"3D_LOAD_OBJECT 3,\"cube.3ds\""}),
         {},
         {},
         {"7/(98) Not successful command for this kind of 3D OBJECT"}},
        {"md2 sur un maillage",
         avec({"3D_LOAD_OBJECT 1,\"actor.md2\""}),
         {},
         {},
         {"7/(140) File extension is not correct"}},
        {"nom trop court",
         avec({"3D_LOAD_OBJECT 2,\"md2\""}),
         {},
         {},
         {"7/(140) File extension is not correct"}},
        {"absent",
         avec({"3D_LOAD_OBJECT 2,\"none.md2\""}),
         {},
         {},
         {"7/(99) Impossible to load the FILE"}},
        {"tronque",
         avec({"3D_LOAD_OBJECT 2,\"bad.md2\""}),
         {},
         {},
         {"7/(99) Impossible to load the FILE"}},
        {"animation negative",
         avec({"3D_ANIMATION_LOOP 2,-1"}),
         {},
         {},
         {"7/(79) Zero or negative value"}},
        {"animation d'un maillage",
         avec({"3D_ANIMATION_PLAY 1,0"}),
         {},
         {},
         {"7/(98) Not successful command for this kind of 3D OBJECT"}},
        {"arret d'un cube",
         avec({"3D_ANIMATION_STOP 3"}),
         {},
         {},
         {"7/(98) Not successful command for this kind of 3D OBJECT"}},
        {"arret inexistant",
         avec({"3D_ANIMATION_STOP 7"}),
         {},
         {},
         {"7/(92) 3D OBJECT does not exist (not created)"}},
        {"collision d'un plan, puis hors limites",
         avec({"3D_COLLISION_AS_CUBE 4", "3D_COLLISION_AS_SPHERE 26"}),
         {},
         {},
         {"8/(76) 3D OBJECT number out of range"}},
        {"collision inexistante",
         avec({"3D_ACTOR 9", "3D_COLLISION_AS_FACES 8"}),
         {},
         {},
         {"8/(92) 3D OBJECT does not exist (not created)"}},
        {"fonction d'un maillage",
         Avec_Declarations(avec({"DIM X", "X = O3D_ANIMATION_FRAME_END(1,0)"})),
         {},
         {},
         {"14/(29) Not correct arithmetic expression : Not successful function for this kind of "
          "OBJECT"}},
        {"animation hors de la liste",
         Avec_Declarations(avec(
             {"3D_LOAD_OBJECT 2,\"actor.md2\"", "DIM X", "X = O3D_ANIMATION_FRAME_START(2,2)"})),
         {},
         {},
         {"15/(29) Not correct arithmetic expression : "}},
        {"collision de 0",
         avec({"DIM X", "X = O3D_COLLISION(0,5)"}),
         {},
         {},
         {"8/(29) Not correct arithmetic expression : 3D OBJECT does not exist (not created)"}},
    });
}

// The distances lie on both sides of contact. Spheres of radius 1 touch up to a distance of 2, so
// 1.5 collides and 3 does not. A cube of size 2 reaches 1 from its centre: a point at 0.9 is
// inside and at 1.1 outside, until a father at -0.5 brings it to 0.6. An object does not collide
// with itself.
TEST_F(Modeles3D, CollisionsAvantEtApresDeplacement) {
    auto ecrit = [](const char* a, const char* b) {
        // Takes the object numbers as text and writes 1 or 0 on a line of its own, so each call
        // accounts for one expected output.
        return std::string("FILE_WRITELN 1,STR$(O3D_COLLISION(") + a + "," + b + "))";
    };
    // Scaled by 0.2 along z, the ellipsoid reaches the cube's faces from 0.6 but not from 0.8,
    // where the plain sphere does. The two meshes meet at an offset of 0.8 and are apart at 1.2.
    // In the last case both spheres stand at the same default position, and only their different
    // scenes keep them from colliding.
    Verifie_Sorties({
        {"deux spheres",
         {"SCENE3D 1", "3D_SPHERE 1,1", "3D_SPHERE 2,1", "3D_POSITION 2,1.5,0,0",
          "3D_COLLISION_AS_SPHERE 1", "3D_COLLISION_AS_SPHERE 2", ecrit("1", "2"), ecrit("2", "1"),
          "3D_POSITION 2,3,0,0", ecrit("1", "2"), ecrit("1", "1"),
          // Never entered: it overlaps and does not collide.
          "3D_SPHERE 3,1", ecrit("3", "1")},
         {"1", "1", "0", "0", "0"}},
        {"un point dans une boite, son pere deplace",
         {"SCENE3D 1", "3D_CUBE 1,2", "3D_CUBE 2,0.1", "3D_POSITION 2,0.9,0,0",
          "3D_COLLISION_AS_CUBE 1", "3D_COLLISION_AS_POINT 2", ecrit("2", "1"),
          "3D_POSITION 2,1.1,0,0", ecrit("2", "1"),
          // Chained to a father at x -0.5, the point stands at 0.6 in the scene.
          "3D_CUBE 3,0.1", "3D_POSITION 3,-0.5,0,0", "3D_CHAIN 2,3", ecrit("2", "1")},
         {"1", "0", "1"}},
        {"un ellipsoide contre des faces",
         {"SCENE3D 1", "3D_MESH 1", "3D_LOAD_OBJECT 1,\"cube.3ds\"", "3D_COLLISION_AS_FACES 1",
          "3D_SPHERE 2,1", "3D_SCALE 2,3,0.2,0.2", "3D_POSITION 2,0,0,1",
          "3D_COLLISION_AS_ELLIPSOID 2", ecrit("1", "2"), "3D_POSITION 2,0,0,0.6", ecrit("1", "2"),
          "3D_POSITION 2,0,0,0.8", ecrit("2", "1"),
          // As a sphere, the same object reaches the cube.
          "3D_COLLISION_AS_SPHERE 2", ecrit("2", "1")},
         {"0", "1", "0", "1"}},
        {"faces contre faces",
         {"SCENE3D 1", "3D_MESH 1", "3D_LOAD_OBJECT 1,\"cube.3ds\"", "3D_MESH 2",
          "3D_LOAD_OBJECT 2,\"cube.3ds\"", "3D_COLLISION_AS_FACES 1", "3D_COLLISION_AS_FACES 2",
          "3D_POSITION 2,0.8,0.3,0", ecrit("1", "2"), "3D_POSITION 2,1.2,0,0", ecrit("1", "2")},
         {"1", "0"}},
        {"deux scenes",
         {"SCENE3D 1", "3D_SPHERE 1,1", "3D_COLLISION_AS_SPHERE 1", "SCENE3D 2", "3D_TARGET_IS 2",
          "3D_SPHERE 2,1", "3D_COLLISION_AS_SPHERE 2", ecrit("1", "2")},
         {"0"}},
    });
}

} // namespace
