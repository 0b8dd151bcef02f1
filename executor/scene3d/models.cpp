// Meshes and actors given a shape from a file (3D_LOAD_OBJECT), the actors'
// animations, and the collision shapes of 3D objects.
#include <QString>
#include <cmath>

#include "controls/scene3d.h"
#include "executor/dispatch/conventions.h"
#include "executor/scene3d/scene3d_commands.h"
#include "kernel/context.h"
#include "kernel/errors.h"
#include "kernel/objects3d.h"
#include "platform/codepage.h"
#include "platform/model_files.h"
#include "platform/scene_graph.h"

namespace {

int32_t Genre(int32_t n) {
    return Table_Objets_3D[size_t(n)].Type_Objet_3D;
}

// The reference form, then a kind accepted (98).
bool Refuse_Genre() {
    Erreur_Execution(Erreur::Genre_3D_Refuse);
    return false;
}

// The reference form of an actor with an animation number: N (53, 76), A (29,
// 79 below 0), both rounded, N registered (92) and an actor (98).
bool Acteur_Et_Animation(Acteur_3D*& acteur, int32_t& animation) {
    double x, a;
    if (!Argument_3D(Contexte.Parametre[1], x) || !Argument_Nombre(Contexte.Parametre[2], a))
        return false;
    if (a < 0) {
        Erreur_Execution(Erreur::Valeur_Nulle_Ou_Negative);
        return false;
    }
    int32_t n;
    animation = Arrondi_Commande(a);
    if (!Objet_3D_Existant(x, n)) return false;
    if (Genre(n) != O3D_ACTOR) return Refuse_Genre();
    acteur = static_cast<Acteur_3D*>(Noeuds_Objets_3D[size_t(n)]);
    return true;
}

} // namespace

void Commande_3D_LOAD_OBJECT() {
    double x;
    int32_t n;
    std::string nom;
    if (!Argument_3D(Contexte.Parametre[1], x) || !Objet_3D_Existant(x, n) ||
        !Argument_Texte(Contexte.Parametre[2], nom))
        return;
    const int32_t genre = Genre(n);
    if (genre != O3D_MESH && genre != O3D_ACTOR) {
        Refuse_Genre();
        return;
    }
    // The extension, letter case ignored: ".3DS" for a mesh, ".MD2" for an actor.
    const std::string attendue = genre == O3D_MESH ? ".3DS" : ".MD2";
    std::string fin = nom.size() >= 4 ? nom.substr(nom.size() - 4) : std::string();
    for (char& c : fin) c = char(std::toupper(uint8_t(c)));
    if (fin != attendue) {
        Erreur_Execution(Erreur::Extension_Fichier);
        return;
    }
    const QString chemin = cp1252::Vers_QString(nom);
    Noeud_3D* noeud = Noeuds_Objets_3D[size_t(n)];
    const bool charge = genre == O3D_MESH ? Charge_3DS(chemin, *static_cast<Maillage_3D*>(noeud))
                                          : Charge_MD2(chemin, *static_cast<Acteur_3D*>(noeud));
    if (!charge) {
        Erreur_Execution(Erreur::Chargement_Impossible);
        return;
    }
    Actualise_Objet_3D(n);
}

template <bool Boucle> void Commande_3D_ANIMATION() {
    Acteur_3D* acteur;
    int32_t a;
    if (!Acteur_Et_Animation(acteur, a)) return;
    // An animation beyond the list leaves the current one.
    acteur->Change_Animation(a);
    acteur->Animation_Mode = Boucle ? Acteur_3D::Mode::Boucle : Acteur_3D::Mode::Une_Fois;
    if (Boucle) acteur->Interpolation = true;
}
template void Commande_3D_ANIMATION<true>();
template void Commande_3D_ANIMATION<false>();

void Commande_3D_ANIMATION_STOP() {
    double x;
    int32_t n;
    if (!Argument_3D(Contexte.Parametre[1], x) || !Objet_3D_Existant(x, n)) return;
    if (Genre(n) != O3D_ACTOR) {
        Refuse_Genre();
        return;
    }
    static_cast<Acteur_3D*>(Noeuds_Objets_3D[size_t(n)])->Animation_Mode = Acteur_3D::Mode::Aucun;
}

// Enters N into the collision tests of its scene with that shape; a plane, a
// sky box or another kind without a solid is left out, without an error.
template <Mode_Collision M> void Commande_3D_COLLISION_AS() {
    double x;
    int32_t n;
    if (!Argument_3D(Contexte.Parametre[1], x) || !Objet_3D_Existant(x, n)) return;
    const int32_t genre = Genre(n);
    if (genre < O3D_CUBE || genre > O3D_ACTOR) return;
    Noeud_3D* noeud = Noeuds_Objets_3D[size_t(n)];
    noeud->Collision = M;
    noeud->Groupe_Collision = 0;
}
template void Commande_3D_COLLISION_AS<Mode_Collision::Point>();
template void Commande_3D_COLLISION_AS<Mode_Collision::Sphere>();
template void Commande_3D_COLLISION_AS<Mode_Collision::Ellipsoide>();
template void Commande_3D_COLLISION_AS<Mode_Collision::Cube>();
template void Commande_3D_COLLISION_AS<Mode_Collision::Faces>();
