// 3D scenes in real programs: objects built, moved, chained and read back by
// the program, and the errors of the 3D commands as the editor receives them,
// in English and in French.
#include "tests/programs/program_test.h"

namespace {

// Runs short programs through the inherited fixture's Verifie_Sorties, a table of named cases
// listing program lines and what they should produce. One test has the program query its own
// objects and write the answers to file 1, so the scene is checked by numbers, without a picture.
// The other gives programs that stop on an error and compares the editor's message.
class Scenes3D : public ProgrammeTest {};

// Object 3 is chained to 2 and its position reads back relative to that parent: 0.1, then a move
// of 1 after a 90 degree turn about Y goes along X, giving 1.1 in single precision, printed as
// 1.09999990463257. Object 2 goes from Z 3 to 5.
TEST_F(Scenes3D, ConstruitDeplaceEtRelit) {
    Verifie_Sorties({
        {"primitives, transformations et chaines",
         {"SCENE3D 1",
          "3D_CUBE 1,1",
          "3D_BOX 2,1,2,3",
          "3D_SPHERE 3,0.5",
          "3D_CONE 4,1,0.5",
          "3D_TORUS 5,1,0.2",
          "3D_CYLINDER 6,1,0.5,0.5",
          "3D_DODECAHEDRON 7",
          "3D_TEAPOT 8",
          "3D_TEXT 9,\"Hi\"",
          "3D_LINE 10,0,0,0",
          "3D_PLANE 11",
          "3D_SKYBOX 12",
          "FILE_WRITELN 1,STR$(NUMBER_3D_OBJECTS)",
          "3D_POSITION 2,1,2,3",
          "3D_CHAIN 3,2",
          "3D_POSITION 3,0.1,0,0",
          "3D_MOVE 2,2",
          "3D_Y_ROTATE 3,90",
          "3D_MOVE 3,1",
          "3D_SCALE 1,2,3,4",
          "3D_HIDE 1",
          "FILE_WRITELN 1,STR$(O3D_X_POSITION(3))+\" \"+STR$(O3D_Z_POSITION(3))",
          "FILE_WRITELN 1,STR$(O3D_Z_POSITION(2))+\" \"+STR$(O3D_Y_ROTATE(3))",
          "FILE_WRITELN 1,STR$(O3D_Y_SCALE(1))+\" \"+STR$(O3D_OBJECT_TYPE(12))",
          "3D_DELETE_ALL",
          "FILE_WRITELN 1,STR$(NUMBER_3D_OBJECTS)+\" \"+STR$(NUMBER_3D_TARGET)"},
         {"12", "1.09999990463257 0", "5 90", "3 14", "0 1"}},
    });
}

// Messages count one line more than the list: the first line reports as 2, the fifth as 6. The
// French literal is split after \xE9 because the following "e" is a hex digit and would join the
// escape.
TEST_F(Scenes3D, ErreursEnAnglaisEtEnFrancais) {
    Verifie_Sorties({
        {"sans scene", {"3D_CUBE 1,1"}, {}, {}, {"2/(80) No SCENE3D to receive this 3D OBJECT"}},
        {"sans scene, en francais",
         {"ERROR_FRENCH", "FOG_ON"},
         {},
         {},
         {"3/(81) Aucune SCENE3D n'est cr\xE9\xE9"
          "e"}},
        {"pere avec enfants",
         {"SCENE3D 1", "3D_CUBE 1,1", "3D_CUBE 2,1", "3D_CHAIN 2,1", "3D_DELETE 1"},
         {},
         {},
         {"6/(104) 3D OBJECT cannot be deleted : it has one or several children"}},
        {"requete hors limites",
         {"DIM X", "X = O3D_X_POSITION(-1)"},
         {},
         {},
         {"3/(29) Not correct arithmetic expression : 3D OBJECT number out of range"}},
        {"format de texture",
         {"SCENE3D 1", "3D_CUBE 1,1", "3D_LOAD_TEXTURE 1,\"wood.png\""},
         {},
         {},
         {"4/(128) Not correct file format : "}},
    });
}

} // namespace
