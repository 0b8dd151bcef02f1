// 3D scenes without OpenGL (the offscreen platform): the registry, the checks of
// 3D numbers in their order, chaining and its faults, transforms read back by
// the queries, the camera, the fog and head-up texts as the scene graph holds them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <fstream>

#include "controls/scene3d.h"
#include "kernel/components.h"
#include "kernel/objects.h"
#include "kernel/objects3d.h"
#include "platform/scene_graph.h"
#include "tests/executor/one_statement.h"
#include "tests/kernel/kernel_fixture.h"
#include "tests/support/expression_cases.h"

namespace {

constexpr const char* Hors_Limites = "3D OBJECT number out of range";
constexpr const char* Non_Cree = "3D OBJECT does not exist (not created)";

class Scene3D : public NoyauTest {
  protected:
    static Scene_3D& Scene(int32_t n) {
        return static_cast<Objet_SCENE3D*>(Table_Objets[size_t(n)].Composant)->Scene();
    }
    static Noeud_3D* Noeud(int32_t n) { return Noeuds_Objets_3D[size_t(n)]; }
};

TEST_F(Scene3D, LaCibleEtLesErreursDeScene) {
    Execute_Etapes({
        {"3D_CUBE 1,1", 80},
        {"3D_SKYBOX 0", 76},
        {"SCENE3D 0", 47},
        {"SCENE3D 10000", 47},
        {"SCENE3D 2", 0},
        {"SCENE3D 3", 0},
        {"SCENE3D 3", 62},
        {"3D_TARGET_IS 0", 50},
        {"BUTTON 4", 0},
        {"3D_TARGET_IS 4", 50},
        {"3D_TARGET_IS -0.3", 47},
        {"3D_TARGET_IS 5", 51},
    });
    EXPECT_EQ(Contexte.Cible_3D, 2); // the first scene, not the second
    EXPECT_EQ(Comptes_Objets[SCENE3D], 2);
    ASSERT_EQ(Execute_Instruction("3D_TARGET_IS 3.4"), 0);
    EXPECT_EQ(Contexte.Cible_3D, 3);
    // A new scene starts white, its camera at (0, 0, 5) looking at the origin.
    EXPECT_EQ(Scene(3).Fond, QColor(Qt::white));
    EXPECT_EQ(Scene(3).Camera->Position, QVector3D(0, 0, 5));
    EXPECT_EQ(Scene(3).Camera->Direction(), QVector3D(0, 0, -1));
    EXPECT_EQ(Table_Objets[3].Composant->property("geometry").toRect(), QRect(0, 0, 200, 200));
    // COLOR gives the scene its background.
    ASSERT_EQ(Execute_Instruction("COLOR 3,0,0,255"), 0);
    EXPECT_EQ(Scene(3).Fond, QColor(0, 0, 255));
}

TEST_F(Scene3D, CreationEtVerificationsDesNumeros3D) {
    Execute_Etapes({
        {"SCENE3D 1", 0},
        {"3D_CUBE 1,0", 79},
        {"3D_CUBE 1,-2", 79},
        {"3D_CUBE 0.5,1", 76},
        {"3D_CUBE 1/0,1", 53},
        {"3D_CUBE 1,A$", 29},
        {"3D_BOX 3,1,0,1", 79},
        {"3D_CUBE 1.5,1", 0}, // cube 2
        {"3D_CUBE 2,1", 82},
        {"3D_SKYBOX 30", 76}, // sky boxes grow no limit
        {"3D_CUBE 40,1", 0},
        {"3D_SKYBOX 30", 0},
        {"3D_SPHERE 3,0.5", 0},
        {"3D_CONE 4,1,0.5", 0},
        {"3D_TORUS 5,1,0.2", 0},
        {"3D_CYLINDER 6,1,0.5,0.2", 0},
        {"3D_DODECAHEDRON 7", 0},
        {"3D_TEAPOT 8", 0},
        {"3D_TEXT 9,\"\"", 0},
        {"3D_TEXT 10,1/0", 52},
        {"3D_LINE 11,0,0,0", 0},
        {"3D_LINE 11,1,-1,2", 0},
        {"3D_LINE 2,1,1,1", 98},
        {"3D_PLANE 12", 0},
        {"3D_TEXT_CHANGE 40.6,\"x\"", 76},
        {"3D_TEXT_CHANGE 13,1/0", 52}, // the text before the existence
        {"3D_TEXT_CHANGE 13,\"x\"", 92},
        {"3D_TEXT_CHANGE 2,\"x\"", 98},
        {"3D_TEXT_CHANGE 9,\"Hello\"", 0},
        {"3D_LINE_WIDTH 11,200.4", 0},
        {"3D_LINE_WIDTH 11,201", 121},
        {"3D_LINE_WIDTH 11,0.4", 121},
        {"3D_LINE_WIDTH 2,3", 98},
        // Numbers beyond any table are refused, not allocated.
        {"3D_CUBE 2147483647,1", 76},
        {"3D_CUBE 1E300,1", 76},
    });
    EXPECT_EQ(Contexte.Max_Objets_3D, 40);
    EXPECT_EQ(Contexte.Capacite_Objets_3D, 40);
    EXPECT_EQ(Nombre_Objets_3D, 12);
    EXPECT_EQ(static_cast<Texte_3D*>(Noeud(9))->Texte(), "Hello");
    const auto* ligne = static_cast<Lignes_3D*>(Noeud(11));
    EXPECT_EQ(ligne->Noeuds.size(), 2u);
    EXPECT_EQ(ligne->Largeur, 200);
    EXPECT_EQ(ligne->Couleur, QVector4D(0, 0, 0, 1));
    EXPECT_FALSE(ligne->Materiau.Texture_Active); // a line's texture is left off
    EXPECT_TRUE(Noeud(2)->Materiau.Texture_Active);
    const auto* plan = static_cast<Plan_3D*>(Noeud(12));
    EXPECT_EQ(plan->Largeur, 10);
    EXPECT_EQ(plan->Tuiles_X, 2);
    for (int32_t n : {2, 3, 9, 30}) EXPECT_EQ(Noeud(n)->Pere(), Scene(1).Racine) << n;
    Verifie_Chaines({
        {"NUMBER_3D_OBJECTS", "12"},
        {"O3D_OBJECT_TYPE(2)", "1"},
        {"O3D_OBJECT_TYPE(30)", "14"},
        {"O3D_OBJECT_TYPE(0)", "0"},
        {"O3D_OBJECT_TYPE(-1)", "-1"},
        {"O3D_OBJECT_TYPE(41)", "-1"},
        {"O3D_OBJECT_EXISTS(0)", "0"},
        {"O3D_OBJECT_EXISTS(12)", "1"},
        {"O3D_OBJECT_EXISTS(13)", "0"},
    });
}

TEST_F(Scene3D, SuppressionEtChainesSansHeritage) {
    Execute_Etapes({
        {"SCENE3D 1", 0},      {"3D_CUBE 1,1", 0},          {"3D_CUBE 2,1", 0},
        {"3D_CUBE 3,1", 0},    {"3D_PLANE 4", 0},           {"3D_CHAIN 2,2", 100},
        {"3D_CHAIN 5,5", 92},  {"3D_CHAIN_BREAK 5,5", 100}, {"3D_CHAIN 2,1", 0},
        {"3D_CHAIN 2,1", 101}, {"3D_CHAIN 2,3", 101},       {"3D_CHAIN 3,2", 0},
        {"3D_CHAIN 1,3", 100}, // onto its own descendant: a cycle
        {"3D_CHAIN 4,1", 0},   // a plane: recorded, not moved
        {"3D_DELETE 1", 104},  {"3D_CHAIN_BREAK 2,3", 124}, {"3D_CHAIN_BREAK 1,2", 124},
        {"3D_DELETE 0", 0},    {"3D_DELETE -1", 92},        {"3D_DELETE 99", 92},
    });
    EXPECT_EQ(Noeud(2)->Pere(), Noeud(1));
    EXPECT_EQ(Noeud(3)->Pere(), Noeud(2));
    EXPECT_EQ(Noeud(4)->Pere(), Scene(1).Racine);
    EXPECT_EQ(Table_Objets_3D[1].Nombre_Fils, 2);
    // Deleting a chained object lowers its father's count and clears its fields:
    // the father can go once its children have gone.
    Execute_Etapes({{"3D_DELETE 3", 0}, {"3D_DELETE 4", 0}, {"3D_DELETE 2", 0}});
    EXPECT_EQ(Table_Objets_3D[1].Nombre_Fils, 0);
    Execute_Etapes({{"3D_CUBE 2,1", 0},
                    {"3D_CHAIN_BREAK 2,1", 124},
                    {"3D_CHAIN 2,1", 0},
                    {"3D_CHAIN_BREAK 2,1", 0},
                    {"3D_DELETE 1", 0}});
    EXPECT_EQ(Noeud(2)->Pere(), Scene(1).Racine);
    EXPECT_EQ(Table_Objets_3D[2].Est_Chaine, 0);
    // Bulk deletion frees a chain once and clears every entry.
    Execute_Etapes({{"3D_CUBE 1,1", 0},
                    {"3D_CHAIN 1,2", 0},
                    {"3D_CUBE 3,1", 0},
                    {"3D_CHAIN 3,1", 0},
                    {"3D_DELETE_ALL", 0}});
    EXPECT_EQ(Nombre_Objets_3D, 0);
    EXPECT_TRUE(Scene(1).Racine->Enfants().empty());
    for (int32_t n : {1, 2, 3}) {
        EXPECT_EQ(Table_Objets_3D[size_t(n)].Nombre_Fils, 0);
        EXPECT_EQ(Table_Objets_3D[size_t(n)].Objet_Pere_3D, 0);
    }
    Execute_Etapes({{"3D_CUBE 2,1", 0}, {"3D_DELETE 2", 0}});
}

TEST_F(Scene3D, LesTransformationsLuesParLesRequetes) {
    Execute_Etapes({
        {"3D_POSITION 0.3,1,2,3", 81}, // rounds to 0, but no scene first
        {"3D_X_POSITION 0.3,1", 0},
        {"SCENE3D 1", 0},
        {"3D_BOX 3,1,2,3", 0},
        {"3D_POSITION 3,1,2,3", 0},
        {"3D_SCALE 3,1,0,1", 79},
        {"3D_X_SCALE 3,-1", 79},
        {"3D_SHOW 25.4", 76},
        {"3D_POSITION 26,0,0,0", 76},
        {"3D_POSITION 4,A$,0,0", 29},
        {"3D_POSITION 4,0,0,0", 92},
        {"3D_SKYBOX 5", 0},
        {"3D_X_POSITION 5,3", 0}, // a sky box is passed over
        {"3D_HIDE 5", 0},
        {"3D_CUBE 6,1", 0},
        {"3D_X_POSITION 6,0.1", 0},
        {"3D_X_ROTATE 6,30", 0},
        {"3D_X_ROTATE 6,30", 0},
        {"3D_Z_SCALE 6,2.5", 0},
    });
    EXPECT_FALSE(Noeud(5)->Visible);
    Verifie_Chaines({
        {"O3D_X_POSITION(3)", "1"},
        {"O3D_Y_POSITION(3)", "2"},
        {"O3D_Z_POSITION(3)", "3"},
        {"O3D_X_POSITION(6)", "0.100000001490116"}, // single precision
        {"O3D_X_ROTATE(6)", "30"},                  // degrees, radians in force
        {"O3D_Z_SCALE(6)", "2.5"},
        {"O3D_Y_SCALE(6)", "1"},
        {"O3D_X_POSITION(5)", "0"}, // a sky box answers 0
        {"O3D_X_POSITION(0)", "0"},
        {"O3D_X_POSITION(2.5)", nullptr, Non_Cree},
        {"O3D_X_POSITION(-1)", nullptr, Hors_Limites},
        {"O3D_X_POSITION(26)", nullptr, Hors_Limites},
    });
    // 3D_MOVE follows the direction the object points; 3D_ROTATE pitch, turn, roll.
    Execute_Etapes({{"3D_POSITION 6,0,0,0", 0},
                    {"3D_X_ROTATE 6,0", 0},
                    {"3D_Y_ROTATE 6,90", 0},
                    {"3D_MOVE 6,5", 0}});
    EXPECT_NEAR(Noeud(6)->Position.x(), 5, 1e-5);
    EXPECT_NEAR(Noeud(6)->Position.z(), 0, 1e-5);
    Execute_Etapes({{"3D_MOVE 6,-5", 0}});
    EXPECT_NEAR(Noeud(6)->Position.length(), 0, 1e-5);
    // A chained child keeps its own values, relative to the father: the father
    // moves it, its queries stay.
    Execute_Etapes(
        {{"3D_CUBE 7,1", 0}, {"3D_POSITION 7,1,0,0", 0}, {"3D_CHAIN 7,3", 0}, {"3D_MOVE 3,10", 0}});
    Verifie_Chaines({{"O3D_X_POSITION(7)", "1"}, {"O3D_Z_POSITION(3)", "13"}});
    const QVector3D absolue = Noeud(7)->Position_Absolue();
    EXPECT_NEAR(absolue.x(), 2, 1e-5);
    EXPECT_NEAR(absolue.z(), 13, 1e-5);
}

TEST_F(Scene3D, AspectEtTextures) {
    Execute_Etapes({
        {"SCENE3D 1", 0},
        {"3D_CUBE 1,1", 0},
        {"3D_LINE 2,0,0,0", 0},
        {"3D_SKYBOX 3", 0},
        {"3D_PLANE 4", 0},
        {"3D_COLOR 1,256,0,0", 75},
        {"3D_COLOR 1,127.5,0,255", 0},
        {"3D_COLOR 2,255,0,0", 0},
        {"3D_TRANSPARENT 1,255", 0},
        {"3D_LOAD_TEXTURE 1,\"wood.png\"", 128},
        {"3D_LOAD_TEXTURE 2,\"wood.jpg\"", 98},
        {"3D_LOAD_TEXTURE 3,\"wood.jpg\"", 0}, // a sky box: nothing
        {"3D_LOAD_TEXTURE 1,\"missing.jpg\"", 99},
        {"3D_LOAD_TEXTURE_FRONT 1,\"sky.bmp\"", 98},
        {"3D_LOAD_TEXTURE_FRONT 3,\"missing.bmp\"", 99},
        {"IMAGE 5", 0},
        {"BUTTON 6", 0},
        {"3D_IMAGE_TEXTURE 1,6", 50},
        {"3D_IMAGE_TEXTURE 1,7", 51},
        {"3D_IMAGE_TEXTURE 2,5", 98},
        {"3D_IMAGE_TEXTURE 1,5", 0},
        {"3D_U_TILE 4,0", 79},
        {"3D_U_TILE 1,3", 98},
        {"3D_U_TILE 4,3", 0},
        {"3D_V_TILE 4,0.4", 0},
    });
    const Materiau_3D& m = Noeud(1)->Materiau;
    EXPECT_FLOAT_EQ(m.Emission.x(), 0.5f);
    EXPECT_FLOAT_EQ(m.Emission.z(), 1.0f);
    EXPECT_FLOAT_EQ(m.Diffuse.w(), 0.0f);
    EXPECT_TRUE(m.Transparence);
    EXPECT_EQ(static_cast<Lignes_3D*>(Noeud(2))->Couleur, QVector4D(1, 0, 0, 1));
    EXPECT_EQ(static_cast<Plan_3D*>(Noeud(4))->Tuiles_X, 3);
    EXPECT_EQ(static_cast<Plan_3D*>(Noeud(4))->Tuiles_Y, 0);
    // A picture that cannot be decoded is not loaded; a sky box face loaded twice
    // keeps its first picture.
    std::ofstream("bad.jpg", std::ios::binary) << "\xFF\xD8\xFF garbage";
    QImage rouge(4, 4, QImage::Format_RGB32), bleu(4, 4, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    bleu.fill(Qt::blue);
    ASSERT_TRUE(rouge.save("red.bmp") && bleu.save("blue.bmp"));
    Execute_Etapes({{"3D_LOAD_TEXTURE 1,\"bad.jpg\"", 99},
                    {"3D_LOAD_TEXTURE 1,\"red.bmp\"", 0},
                    {"3D_LOAD_TEXTURE_TOP 3,\"red.bmp\"", 0},
                    {"3D_LOAD_TEXTURE_TOP 3,\"blue.bmp\"", 0}});
    EXPECT_EQ(m.Texture.pixelColor(0, 0), QColor(Qt::red));
    const auto& boite = static_cast<Boite_Ciel_3D&>(*Noeud(3));
    const Materiau_3D* haut = boite.Materiau_Nomme(boite.Noms_Faces[Boite_Ciel_3D::Haut_Face]);
    ASSERT_TRUE(haut);
    EXPECT_EQ(haut->Texture.pixelColor(0, 0), QColor(Qt::red));
    // Error 128 shows no detail left by an earlier failure.
    Texte_Erreur_Expression = "stale";
    ASSERT_EQ(Execute_Instruction("3D_LOAD_TEXTURE 1,\"wood.jpeg\""), 128);
    EXPECT_EQ(Texte_Erreur_Expression, "");
}

TEST_F(Scene3D, CameraLumiereEtBrouillard) {
    Execute_Etapes({{"CAM_POSITION 0,0,5", 81},
                    {"CAM_POSITION A$,0,5", 29},
                    {"FOG_ON", 81},
                    {"AXES_SHOW", 81},
                    {"SCENE3D 1", 0},
                    {"3D_CUBE 1,1", 0},
                    {"POINT_POSITION 1,0,0", 0},
                    {"LIGHT_X_POSITION 3", 0},
                    {"FOG_COLOR 0,0,255", 0},
                    {"FOG_ON", 0},
                    {"FOG_COLOR 255.6,0,0", 75},
                    {"FOG_DISTANCE_MIN 50", 0},
                    {"FOG_DISTANCE_MAX 0", 79},
                    {"FOG_DISTANCE_MAX 10", 0},
                    {"AXES_SHOW", 0}});
    Scene_3D& s = Scene(1);
    EXPECT_EQ(s.Camera->Position, QVector3D(0, 0, 5)); // turned, not moved
    EXPECT_NEAR(QVector3D::dotProduct(s.Camera->Direction(), QVector3D(1, 0, -5).normalized()), 1,
                1e-5);
    EXPECT_EQ(s.Lumiere->Position, QVector3D(3, 0, 5));
    EXPECT_EQ(s.Fond, QColor(0, 0, 255)); // FOG_ON left the blue background
    EXPECT_EQ(s.Couleur_Brouillard, QColor(Qt::white));
    EXPECT_TRUE(s.Brouillard);
    EXPECT_EQ(s.Debut_Brouillard, 50);
    EXPECT_EQ(s.Fin_Brouillard, 10);
    EXPECT_TRUE(s.Racine->Axes_Visibles);
    Execute_Etapes({{"CAM_PITCH 10", 0}, {"CAM_PITCH 10", 0}, {"CAM_MOVE 2", 0}});
    EXPECT_NE(s.Camera->Position, QVector3D(0, 0, 5));
    // POINT_OBJECT turns the camera of the target toward the object.
    Execute_Etapes({{"3D_POSITION 1,0,3,0", 0}, {"CAM_POSITION 0,0,5", 0}, {"POINT_OBJECT 1", 0}});
    EXPECT_NEAR(QVector3D::dotProduct(s.Camera->Direction(), QVector3D(0, 3, -5).normalized()), 1,
                1e-5);
}

// Deleting the target scene: its 3D objects go, the creation commands refuse to
// register objects in no scene (80), the camera commands and POINT_OBJECT too (81).
TEST_F(Scene3D, LaSceneCibleSupprimee) {
    Execute_Etapes({{"SCENE3D 1", 0},
                    {"SCENE3D 2", 0},
                    {"3D_CUBE 1,1", 0},
                    {"3D_CUBE 2,1", 0},
                    {"3D_TARGET_IS 2", 0},
                    {"3D_CUBE 3,1", 0},
                    {"3D_CHAIN 3,1", 0}, // across scenes: recorded only
                    {"3D_TARGET_IS 1", 0},
                    {"DELETE 1", 0},
                    {"3D_CUBE 4,1", 80},
                    {"3D_SKYBOX 4", 80},
                    {"POINT_OBJECT 3", 81},
                    {"CAM_MOVE 1", 81},
                    {"PRINT \"lost\"", 0}});
    EXPECT_EQ(Nombre_Objets_3D, 1);
    EXPECT_EQ(Contexte.Cible_3D, 1);
    EXPECT_EQ(Table_Objets_3D[3].Est_Chaine, 0);
    EXPECT_EQ(Noeud(3)->Pere(), Scene(2).Racine);
    // A new scene under the deleted number is the target again.
    Execute_Etapes({{"SCENE3D 1", 0}, {"3D_CUBE 4,1", 0}});
    EXPECT_EQ(Noeud(4)->Pere(), Scene(1).Racine);
}

TEST_F(Scene3D, TextesTeteHauteDePRINT) {
    Execute_Etapes(
        {{"SCENE3D 1", 0}, {"PRINT_TARGET_IS 1", 0}, {"PRINT \"A\"", 0}, {"PRINT \"B\";", 0}});
    const auto textes = Textes_Tete_Haute(Scene(1));
    ASSERT_EQ(textes.size(), 2u);
    EXPECT_EQ(textes[0]->Texte, "A");
    EXPECT_EQ(textes[1]->Y - textes[0]->Y, 14); // a line lower, also after ";"
    EXPECT_EQ(Contexte.Curseur_PRINT_Y, 28);
    ASSERT_EQ(Execute_Instruction("PRINT_CLEAR"), 0);
    EXPECT_TRUE(Textes_Tete_Haute(Scene(1)).empty());
    EXPECT_EQ(Contexte.Curseur_PRINT_Y, 0);
    // Texts freed with their scene are not freed again.
    Execute_Etapes({{"PRINT \"C\"", 0}, {"PRINT_TARGET_IS 0", 0}, {"DELETE 1", 0}});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Execute_Instruction("PRINT_CLEAR"), 0);
}

} // namespace
