// Functions of one number that read a sprite, F(N): SPRITE_EXISTS never fails;
// SPRITE_X_POSITION, SPRITE_Y_POSITION, SPRITE_WIDTH and SPRITE_HEIGHT read an
// existing sprite's place in its scene and its size. The last two are not
// built-in names: a program reaches them by declaring a FUNCTION of that name.
#include "controls/sprite.h"
#include "evaluator/calls.h"
#include "evaluator/object_functions.h"
#include "kernel/host_window.h"
#include "kernel/sprites.h"

namespace {

bool Dans_Table(int64_t n) {
    return n >= 0 && n <= Contexte.Capacite_SPRITE;
}

void SPRITE_EXISTS(const Appel& a) {
    int64_t n;
    if (!Numero_Objet_Arrondi(a, 1, n)) return;
    a.Resultat(n > 0 && Dans_Table(n) && !Not_Object_SPRITE(int32_t(n)) ? 1.0 : 0.0);
}

// The sprite the function reads: within the table, then existing (0 never is).
template <int (Objet_SPRITE::*Lit)() const> void Lecture(const Appel& a) {
    int64_t n;
    if (!Numero_Objet_Arrondi(a, 1, n)) return;
    if (!Dans_Table(n))
        a.Echec(Detail::Sprite_Hors_Limites);
    else if (n == 0 || Not_Object_SPRITE(int32_t(n)))
        a.Echec(Detail::Sprite_Non_Cree);
    else
        a.Resultat(double((Objets_SPRITE[size_t(n)]->*Lit)()));
}

constexpr Fonction_Integree Table[] = {
    {"SPRITE_EXISTS", SPRITE_EXISTS},
    {"SPRITE_X_POSITION", Lecture<&Objet_SPRITE::SLeft>},
    {"SPRITE_Y_POSITION", Lecture<&Objet_SPRITE::STop>},
    {"SPRITE_WIDTH", Lecture<&Objet_SPRITE::Largeur>},
    {"SPRITE_HEIGHT", Lecture<&Objet_SPRITE::Hauteur>},
};

} // namespace

extern const Fonctions Fonctions_Sprites{Table};
