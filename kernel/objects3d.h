// The 3D-object registry: 3D number -> kind, chaining state and owning SCENE3D,
// and the scene-graph node of each 3D object. 3D numbers are apart from object
// numbers; entry 0 never holds an object (its number field is 0, so it counts
// as existing with kind 0). The registry reports no error itself.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class Noeud_3D;

// The 3D kinds.
enum Genre_Objet_3D : int32_t {
    O3D_CUBE = 1,
    O3D_BOX,
    O3D_SPHERE,
    O3D_CONE,
    O3D_TORUS,
    O3D_CYLINDER,
    O3D_DODECAHEDRON,
    O3D_TEAPOT,
    O3D_TEXT,
    O3D_LINE,
    O3D_MESH,
    O3D_ACTOR,
    O3D_SPRITE_HUD,
    O3D_SKYBOX,
    O3D_TERRAIN,
    O3D_PLANE,
    O3D_SPRITE,
};
constexpr int Nombre_Genres_3D = 17;

struct Tableau_Objets_3D {
    int32_t Type_Objet_3D = 0;
    int32_t Numero_Enregistre_3D = 0;
    int32_t Nombre_Fils = 0; // 3D objects chained to this one
    uint8_t Est_Chaine = 0;
    int32_t Objet_Pere_3D = 0;
    int32_t Scene_Objet_3D = -1;
};

extern std::vector<Tableau_Objets_3D> Table_Objets_3D; // entries 0 to Capacite_Objets_3D
// The node of each 3D object, by 3D number (0 to Max_Objets_3D).
extern std::vector<Noeud_3D*> Noeuds_Objets_3D;
extern std::array<int32_t, Nombre_Genres_3D + 1> Comptes_Objets_3D;
extern int32_t Nombre_Objets_3D;

// The reset: every 3D object freed, the entries emptied, the limits back to 25.
void Init_Objets_3D();

// True when n (0 to Capacite_Objets_3D) holds no 3D object; a number outside
// the registry holds none.
bool Objet_3D_Inexistant(int64_t n);

// Makes room for 3D number n: Max_Objets_3D, Capacite_Objets_3D and the tables
// grow to hold it. Memory refused: false, nothing grown.
bool Agrandit_Pour_Objet_3D(int32_t n);

// Registers n with kind k and its node (owned by the scene graph), not chained,
// in scene `scene`. Beyond the capacity the pending error is set.
void Nouvel_Objet_3D(int32_t n, int32_t k, Noeud_3D* noeud, int32_t scene);

// Frees 3D object n and its entry: the objects chained below it first, its
// father's count lowered, its chain fields cleared. A free entry: nothing.
void Supprime_Objet_3D(int32_t n);
void Supprime_Tous_Objets_3D();
// The 3D objects of scene `scene`, before the scene goes.
void Supprime_Objets_3D_Scene(int32_t scene);
