// The sprite slots: sprite number -> owning SCENE2D, kind and the sprite itself,
// numbered apart from the system objects. Slot 0 is never a sprite. Like the
// evaluator, the slots report no error themselves: a registration beyond the
// capacity leaves the pending failure with its detail.
#pragma once

#include <QColor>
#include <cstdint>
#include <vector>

class Objet_SCENE2D;
class Objet_SPRITE;

struct Tableau_Sprites {
    int32_t Numero_SPRITE = 0; // the number itself while the sprite exists, 0 when free
    int32_t Scene_SPRITE = 0;  // object number of the owning SCENE2D
    int32_t Type_SPRITE = 0;   // 1: a sprite (the only kind)
};

// Both indexed by sprite number, Capacite_SPRITE + 1 entries at least.
extern std::vector<Tableau_Sprites> Table_Sprites;
extern std::vector<Objet_SPRITE*> Objets_SPRITE;
extern int32_t Nombre_Sprites; // NUMBER_SPRITES
// New sprites show with their first picture (SPRITE_CREATE_SHOW) or not.
extern bool Creation_Visible_SPRITE;
// The colour of sprite pictures that lets the background show: black.
extern QColor Couleur_Transparente_SPRITE;

// The reset: no sprite, the slots sized to the capacity, shown at creation,
// black transparent. The sprites of the previous run are freed first
// (SPRITE_Delete_All).
void Init_Table_SPRITE();

// True when slot n holds no sprite n; 0 never names a sprite.
bool Not_Object_SPRITE(int32_t n);

// Sprite n above the capacity: the capacity becomes n, both tables n + 2
// entries, the new slots free.
void Agrandit_Sprites(int32_t n);

// Counts sprite n of `type` and fills its slot (the owner is the caller's);
// beyond the capacity the pending failure "More SPRITES than Allowed Number"
// and nothing registered. False then.
bool Nouvel_Objet_SPRITE(int32_t n, int32_t type);

// SCENE2D object n while it exists, else null.
Objet_SCENE2D* Scene_Existante(int32_t n);
// The scene that draws sprite n: its owner while that is an existing SCENE2D.
Objet_SCENE2D* Scene_Du_Sprite(int32_t n);

// Frees sprite n (registered), clears its slot and counts one sprite less; its
// scene is left to recompose.
void Supprime_Sprite(int32_t n);
// Every sprite, or the sprites that SCENE2D `scene` owns, freed, each once.
void SPRITE_Delete_All();
void Supprime_Sprites_Scene(int32_t scene);
