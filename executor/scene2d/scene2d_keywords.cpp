// The 2D scenes family's keyword rows: scenes and sprites.
#include "executor/scene2d/scene2d_commands.h"
#include "executor/scene2d/sprite_pictures.h"

namespace {

using enum Filtre_Sprite;

// The form must supply as many arguments as the handler reads: SPRITE_SCALE takes Parametre[1] to
// [3], hence Trois. Paired keywords share one template: HIDE is SHOW<false>, and the axis commands
// take true for X and false for Y. The template bodies are in sprites.cpp, so a row naming a new
// instantiation also needs an explicit one there, or the program will not link.
const Mot_Cle Mots[] = {
    {"SPRITE_CREATE_HIDE", Forme::Seul, Commande_SPRITE_CREATE_HIDE},
    {"SPRITE_CREATE_SHOW", Forme::Seul, Commande_SPRITE_CREATE_SHOW},
    {"SPRITE_DELETE_ALL", Forme::Seul, Commande_SPRITE_DELETE_ALL},
    {"SPRITE_HIDE_ALL", Forme::Seul, Commande_SPRITE_SHOW_ALL<false>},
    {"SPRITE_SHOW_ALL", Forme::Seul, Commande_SPRITE_SHOW_ALL<true>},
    {"SCENE2D", Forme::Reste, Commande_SCENE2D},
    {"SPRITE", Forme::Reste, Commande_SPRITE},
    {"SPRITE_DELETE", Forme::Reste, Commande_SPRITE_DELETE},
    {"SPRITE_HIDE", Forme::Reste, Commande_SPRITE_SHOW<false>},
    {"SPRITE_SHOW", Forme::Reste, Commande_SPRITE_SHOW<true>},
    {"SPRITE_TARGET_IS", Forme::Reste, Commande_SPRITE_TARGET_IS},
    {"SPRITE_BRIGHTNESS", Forme::Deux, Commande_SPRITE_FILTRE<Luminosite>},
    {"SPRITE_CONTRAST", Forme::Deux, Commande_SPRITE_FILTRE<Contraste>},
    {"SPRITE_FILE_LOAD", Forme::Deux, Commande_SPRITE_FILE_LOAD},
    {"SPRITE_GAMMA", Forme::Deux, Commande_SPRITE_FILTRE<Gamma>},
    {"SPRITE_IMAGE_LOAD", Forme::Deux, Commande_SPRITE_IMAGE_LOAD},
    {"SPRITE_TEXT", Forme::Deux, Commande_SPRITE_TEXT},
    {"SPRITE_X_POSITION", Forme::Deux, Commande_SPRITE_AXE_POSITION<true>},
    {"SPRITE_X_SCALE", Forme::Deux, Commande_SPRITE_AXE_SCALE<true>},
    {"SPRITE_Y_POSITION", Forme::Deux, Commande_SPRITE_AXE_POSITION<false>},
    {"SPRITE_Y_SCALE", Forme::Deux, Commande_SPRITE_AXE_SCALE<false>},
    {"SPRITE_POSITION", Forme::Trois, Commande_SPRITE_POSITION},
    {"SPRITE_SCALE", Forme::Trois, Commande_SPRITE_SCALE},
};

} // namespace

// The extern declaration in scene2d_commands.h gives this const table external linkage; without
// that include it would stay private to this file.
const Table_Mots_Cles Mots_Cles_Scene2D{Mots};
