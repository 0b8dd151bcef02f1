// Chaining 3D objects (the child follows its father in the scene graph) and
// turning an object or the target camera toward another object. A chain is
// recorded in the registry and, between objects with nodes of one scene, in
// the graph; the graph never holds a cycle.
#include <QVector3D>

#include "controls/scene3d.h"
#include "executor/dispatch/conventions.h"
#include "executor/scene3d/scene3d_commands.h"
#include "kernel/context.h"
#include "kernel/errors.h"
#include "kernel/objects3d.h"
#include "platform/scene_graph.h"

namespace {

// Two 3D numbers of the reference form, both checked before rounding.
bool Deux_Objets_3D(double& x, double& y) {
    return Argument_3D(Contexte.Parametre[1], x) && Argument_3D(Contexte.Parametre[2], y);
}

// True when `p` is `n` or lies below it in the chains.
bool Dans_Chaine_De(int32_t p, int32_t n) {
    for (int32_t i = p, pas = 0; i > 0 && pas <= Contexte.Capacite_Objets_3D; ++pas) {
        if (i == n) return true;
        const Tableau_Objets_3D& e = Table_Objets_3D[size_t(i)];
        i = e.Est_Chaine ? e.Objet_Pere_3D : 0;
    }
    return false;
}

// Only kinds 1 to 12 move and turn in the graph: not a plane, not a sky box.
bool Genre_Chaine(int32_t genre) {
    return genre >= O3D_CUBE && genre <= O3D_ACTOR;
}

bool Meme_Scene(int32_t n, int32_t p) {
    return Table_Objets_3D[size_t(n)].Scene_Objet_3D == Table_Objets_3D[size_t(p)].Scene_Objet_3D;
}

} // namespace

void Commande_3D_CHAIN() {
    double x, y;
    int32_t n, p;
    if (!Deux_Objets_3D(x, y) || !Objet_3D_Existant(x, n) || !Objet_3D_Existant(y, p)) return;
    Tableau_Objets_3D& en = Table_Objets_3D[size_t(n)];
    // Onto itself, or onto one of its own descendants: a cycle.
    if (n == p || Dans_Chaine_De(p, n)) {
        Erreur_Execution(Erreur::Chaine_3D_Sur_Lui_Meme);
        return;
    }
    if (en.Est_Chaine) {
        Erreur_Execution(Erreur::Objet_3D_Deja_Chaine);
        return;
    }
    Tableau_Objets_3D& ep = Table_Objets_3D[size_t(p)];
    en.Est_Chaine = 1;
    en.Objet_Pere_3D = p;
    ++ep.Nombre_Fils;
    // Across scenes the chain is recorded only.
    if (Genre_Chaine(en.Type_Objet_3D) && Genre_Chaine(ep.Type_Objet_3D) && Meme_Scene(n, p)) {
        Noeuds_Objets_3D[size_t(p)]->Ajoute_Enfant(Noeuds_Objets_3D[size_t(n)]);
        Actualise_Objet_3D(n);
    }
}

void Commande_3D_CHAIN_BREAK() {
    double x, y;
    if (!Deux_Objets_3D(x, y)) return;
    int32_t n = Arrondi_Commande(x), p = Arrondi_Commande(y);
    if (n == p) {
        Erreur_Execution(Erreur::Chaine_3D_Sur_Lui_Meme);
        return;
    }
    if (!Objet_3D_Existant(x, n) || !Objet_3D_Existant(y, p)) return;
    Tableau_Objets_3D& en = Table_Objets_3D[size_t(n)];
    if (!en.Est_Chaine || en.Objet_Pere_3D != p) {
        Erreur_Execution(Erreur::Objet_3D_Sans_Ce_Pere);
        return;
    }
    en.Est_Chaine = 0;
    en.Objet_Pere_3D = 0;
    --Table_Objets_3D[size_t(p)].Nombre_Fils;
    // Back under the root dummy cube of its own scene.
    Noeud_3D* noeud = Noeuds_Objets_3D[size_t(n)];
    Objet_SCENE3D* scene = Scene3D_Existante(en.Scene_Objet_3D);
    if (Genre_Chaine(en.Type_Objet_3D) && scene && noeud->Pere() != scene->Scene().Racine) {
        scene->Scene().Racine->Ajoute_Enfant(noeud);
        scene->Actualise();
    }
}

void Commande_3D_POINT_OBJECT() {
    double x, y;
    int32_t n, p;
    if (!Deux_Objets_3D(x, y) || !Objet_3D_Existant(x, n) || !Objet_3D_Existant(y, p)) return;
    if (n == p) {
        Erreur_Execution(Erreur::Objet_3D_Pointe_Lui_Meme);
        return;
    }
    if (!Genre_Chaine(Table_Objets_3D[size_t(n)].Type_Objet_3D) ||
        !Genre_Chaine(Table_Objets_3D[size_t(p)].Type_Objet_3D))
        return;
    Noeud_3D* noeud = Noeuds_Objets_3D[size_t(n)];
    noeud->Vise(Noeuds_Objets_3D[size_t(p)]->Position_Absolue(), noeud->Haut_Absolu());
    Actualise_Objet_3D(n);
}

void Commande_POINT_OBJECT() {
    double x;
    int32_t n;
    if (!Argument_3D(Contexte.Parametre[1], x) || !Objet_3D_Existant(x, n)) return;
    Objet_SCENE3D* scene = Scene_Cible_Verifiee();
    if (!scene || !Genre_Chaine(Table_Objets_3D[size_t(n)].Type_Objet_3D)) return;
    scene->Scene().Camera->Vise(Noeuds_Objets_3D[size_t(n)]->Position_Absolue(),
                                QVector3D(0, 1, 0));
    scene->Actualise();
}
