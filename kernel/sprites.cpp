/*
 * Keeps the sprites in two parallel vectors indexed by sprite number, one describing the slot and
 * one pointing to the object. A slot is taken when it stores its own index, so blanking it is
 * enough to free the number. Registration does not check that the number fits the tables, so they
 * must be large enough beforehand.
 */
#include "kernel/sprites.h"

#include "kernel/components.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/objects.h"

std::vector<Tableau_Sprites> Table_Sprites;
std::vector<Objet_SPRITE*> Objets_SPRITE;
int32_t Nombre_Sprites = 0;
bool Creation_Visible_SPRITE = true;
QColor Couleur_Transparente_SPRITE = Qt::black;

void Init_Table_SPRITE() {
    // Must come before the assigns, which would drop the pointers needed to free the sprites.
    SPRITE_Delete_All();
    const size_t entrees = size_t(Contexte.Capacite_SPRITE) + 1;
    Table_Sprites.assign(entrees, Tableau_Sprites{});
    Objets_SPRITE.assign(entrees, nullptr);
    Nombre_Sprites = 0;
    Creation_Visible_SPRITE = true;
    Couleur_Transparente_SPRITE = Qt::black;
}

bool Not_Object_SPRITE(int32_t n) {
    return n <= 0 || size_t(n) >= Table_Sprites.size() ||
           Table_Sprites[size_t(n)].Numero_SPRITE != n;
}

void Agrandit_Sprites(int32_t n) {
    Contexte_Interpreteur& f = Contexte;
    if (n <= f.Capacite_SPRITE) return;
    f.Capacite_SPRITE = n;
    Table_Sprites.resize(size_t(n) + 2);
    Objets_SPRITE.resize(size_t(n) + 2, nullptr);
}

bool Nouvel_Objet_SPRITE(int32_t n, int32_t type) {
    // The limit applies to how many sprites exist, not to the number n.
    if (Nombre_Sprites + 1 > Contexte.Capacite_SPRITE) { // nothing counted then
        Echec(Detail::Trop_Sprites);
        return false;
    }
    ++Nombre_Sprites;
    Tableau_Sprites& e = Table_Sprites[size_t(n)];
    e.Numero_SPRITE = n;
    e.Type_SPRITE = type;
    return true;
}

Objet_SCENE2D* Scene_Existante(int32_t n) {
    return Composant_De<Objet_SCENE2D, SCENE2D>(n);
}

Objet_SCENE2D* Scene_Du_Sprite(int32_t n) {
    return Scene_Existante(Table_Sprites[size_t(n)].Scene_SPRITE);
}

namespace {

// The sprite freed (it leaves its scene) and its slot cleared.
void Libere_Sprite(int32_t n) {
    Tableau_Sprites& e = Table_Sprites[size_t(n)];
    // Deleting a null pointer does nothing, so a slot registered before its object was stored can
    // be freed too.
    if (e.Type_SPRITE == 1) delete Objets_SPRITE[size_t(n)];
    Objets_SPRITE[size_t(n)] = nullptr;
    e = Tableau_Sprites{};
}

} // namespace

void Supprime_Sprite(int32_t n) {
    Libere_Sprite(n);
    --Nombre_Sprites;
}

void SPRITE_Delete_All() {
    for (size_t n = 1; n < Table_Sprites.size(); ++n)
        if (!Not_Object_SPRITE(int32_t(n))) Libere_Sprite(int32_t(n));
    // Libere_Sprite leaves the count alone, so it is set once here, while Supprime_Sprite lowers
    // it by one.
    Nombre_Sprites = 0;
}

void Supprime_Sprites_Scene(int32_t scene) {
    for (size_t n = 1; n < Table_Sprites.size(); ++n)
        if (!Not_Object_SPRITE(int32_t(n)) && Table_Sprites[n].Scene_SPRITE == scene)
            Supprime_Sprite(int32_t(n));
}
