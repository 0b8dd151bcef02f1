// The 2D scenes family: SCENE2D objects and the numbered sprites that move in
// them. Each command reads its arguments from Parametre[1..] and reports its
// errors itself.
#pragma once

#include "executor/dispatch/keywords.h"

// The keyword rows (scene2d_keywords.cpp).
extern const Table_Mots_Cles Mots_Cles_Scene2D;

// Scenes (scene2d/scenes.cpp): SCENE2D N; SPRITE_TARGET_IS N; SNAPSHOT N,F.
// STRETCH_ON and STRETCH_OFF are the objects' (a picture's or a scene's).
void Commande_SCENE2D();
void Commande_SPRITE_TARGET_IS();
void Commande_SNAPSHOT();

// Sprites (scene2d/sprites.cpp).
void Commande_SPRITE();
void Commande_SPRITE_CREATE_SHOW();
void Commande_SPRITE_CREATE_HIDE();
void Commande_SPRITE_FILE_LOAD();
void Commande_SPRITE_IMAGE_LOAD();
void Commande_SPRITE_TEXT();
template <bool Montre> void Commande_SPRITE_SHOW();
template <bool Montre> void Commande_SPRITE_SHOW_ALL();
void Commande_SPRITE_POSITION();
template <bool X> void Commande_SPRITE_AXE_POSITION();
void Commande_SPRITE_SCALE();
template <bool X> void Commande_SPRITE_AXE_SCALE();
enum class Filtre_Sprite;
template <Filtre_Sprite F> void Commande_SPRITE_FILTRE();
void Commande_SPRITE_DELETE();
void Commande_SPRITE_DELETE_ALL();
