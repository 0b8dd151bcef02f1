// The 3D scenes family: scenes, 3D objects, meshes and actors, chaining,
// transforms, appearance, collisions, camera, light and fog, and the checks
// their 3D numbers share.
#pragma once

#include <cstdint>
#include <string>

#include "executor/dispatch/keywords.h"

enum class Mode_Collision : uint8_t;

class Noeud_3D;
class Objet_SCENE3D;

// The keyword rows (scene3d_keywords.cpp).
extern const Table_Mots_Cles Mots_Cles_Scene3D;

// The scene of object s when s is an existing SCENE3D; null otherwise.
Objet_SCENE3D* Scene3D_Existante(int32_t s);
// The 3D target scene (Cible_3D), null when it names no existing SCENE3D.
Objet_SCENE3D* Scene_Cible();
// The target test of the camera, light and fog commands: error 81 without a
// target scene.
Objet_SCENE3D* Scene_Cible_Verifiee();
// Draws the scene of 3D object n again.
void Actualise_Objet_3D(int32_t n);

// Kinds with a node the transforms, chains and queries act on: 1 to 12 and 16.
bool Genre_Transformable(int32_t genre);

// The reference form of a 3D number: evaluated (53), unrounded above 0 and at
// most Max_Objets_3D (76); then, after the command's other checks, rounded and
// registered (92).
bool Argument_3D(const std::string& texte, double& valeur);
bool Objet_3D_Existant(double valeur, int32_t& n);

// The creation form: a target scene (80), the number evaluated (53), rounded,
// from 1 (76), the limits grown to it (76 when memory refuses or the number is
// beyond any table).
bool Numero_Nouvel_Objet_3D(int32_t& n);
// Places the node of new 3D object n of kind k under the target scene's root
// dummy cube, its texture enabled (but a line's), and registers it.
void Place_Objet_3D(int32_t n, int32_t genre, Noeud_3D* noeud);

// Scenes (scenes.cpp).
void Commande_SCENE3D();
void Commande_3D_TARGET_IS();
template <bool Visibles> void Commande_AXES();

// Primitives, texts, lines, sky boxes, deletion (primitives.cpp).
struct Creation_3D;
template <const Creation_3D& C> void Commande_Creation_3D();
extern const Creation_3D Creation_CUBE, Creation_BOX, Creation_SPHERE, Creation_CONE,
    Creation_TORUS, Creation_CYLINDER, Creation_DODECAHEDRON, Creation_TEAPOT, Creation_PLANE,
    Creation_MESH, Creation_ACTOR;
void Commande_3D_TEXT();
void Commande_3D_LINE();
void Commande_3D_SKYBOX();
void Commande_3D_TEXT_CHANGE();
void Commande_3D_LINE_WIDTH();
void Commande_3D_DELETE();
void Commande_3D_DELETE_ALL();

// Meshes and actors from files, animations, collision shapes (models.cpp).
void Commande_3D_LOAD_OBJECT();
template <bool Boucle> void Commande_3D_ANIMATION();
void Commande_3D_ANIMATION_STOP();
template <Mode_Collision M> void Commande_3D_COLLISION_AS();

// Chaining and pointing (chaining.cpp).
void Commande_3D_CHAIN();
void Commande_3D_CHAIN_BREAK();
void Commande_3D_POINT_OBJECT();
void Commande_POINT_OBJECT();

// Transforms (transforms.cpp): one row per command.
struct Transformation_3D;
template <const Transformation_3D& T> void Commande_Transformation();
extern const Transformation_3D T_POSITION, T_X_POSITION, T_Y_POSITION, T_Z_POSITION, T_MOVE,
    T_ROTATE, T_X_ROTATE, T_Y_ROTATE, T_Z_ROTATE, T_SCALE, T_X_SCALE, T_Y_SCALE, T_Z_SCALE, T_SHOW,
    T_HIDE;

// Appearance and textures (appearance3d.cpp).
void Commande_3D_COLOR();
void Commande_3D_TRANSPARENT();
void Commande_3D_LOAD_TEXTURE();
void Commande_3D_IMAGE_TEXTURE();
template <bool Largeur> void Commande_3D_TILE();
template <int Face> void Commande_3D_LOAD_TEXTURE_FACE();

// Camera, aim point, light and fog (camera.cpp): one row per placing command.
struct Placement_3D;
template <const Placement_3D& P> void Commande_Placement();
extern const Placement_3D P_CAM, P_CAM_X, P_CAM_Y, P_CAM_Z, P_POINT, P_POINT_X, P_POINT_Y,
    P_POINT_Z, P_LIGHT, P_LIGHT_X, P_LIGHT_Y, P_LIGHT_Z;
void Commande_CAM_MOVE();
template <int Axe> void Commande_CAM_TOURNE();
void Commande_FOG_ON();
void Commande_FOG_OFF();
void Commande_FOG_COLOR();
template <bool Debut> void Commande_FOG_DISTANCE();
