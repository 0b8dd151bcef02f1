// The 2D scenes family's keyword rows: scenes and sprites, recognised, no action
// yet.
#include "executor/scene2d/scene2d_commands.h"

namespace {

const Mot_Cle Mots[] = {
    {"SPRITE_CREATE_HIDE", Forme::Seul, nullptr},
    {"SPRITE_CREATE_SHOW", Forme::Seul, nullptr},
    {"SPRITE_DELETE_ALL", Forme::Seul, nullptr},
    {"SPRITE_HIDE_ALL", Forme::Seul, nullptr},
    {"SPRITE_SHOW_ALL", Forme::Seul, nullptr},
    {"SCENE2D", Forme::Reste, nullptr},
    {"SPRITE", Forme::Reste, nullptr},
    {"SPRITE_DELETE", Forme::Reste, nullptr},
    {"SPRITE_HIDE", Forme::Reste, nullptr},
    {"SPRITE_SHOW", Forme::Reste, nullptr},
    {"SPRITE_TARGET_IS", Forme::Reste, nullptr},
    {"SPRITE_BRIGHTNESS", Forme::Deux, nullptr},
    {"SPRITE_CONTRAST", Forme::Deux, nullptr},
    {"SPRITE_FILE_LOAD", Forme::Deux, nullptr},
    {"SPRITE_GAMMA", Forme::Deux, nullptr},
    {"SPRITE_IMAGE_LOAD", Forme::Deux, nullptr},
    {"SPRITE_TEXT", Forme::Deux, nullptr},
    {"SPRITE_X_POSITION", Forme::Deux, nullptr},
    {"SPRITE_X_SCALE", Forme::Deux, nullptr},
    {"SPRITE_Y_POSITION", Forme::Deux, nullptr},
    {"SPRITE_Y_SCALE", Forme::Deux, nullptr},
    {"SPRITE_POSITION", Forme::Trois, nullptr},
    {"SPRITE_SCALE", Forme::Trois, nullptr},
};

} // namespace

const Table_Mots_Cles Mots_Cles_Scene2D{Mots};
