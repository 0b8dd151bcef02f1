// The creation of 3D objects in the target scene (solids, planes, meshes,
// actors, texts, lines, sky boxes), the change of a text or a line width, and deletion.
#include <QString>
#include <cmath>

#include "controls/scene3d.h"
#include "executor/dispatch/conventions.h"
#include "executor/scene3d/scene3d_commands.h"
#include "kernel/context.h"
#include "kernel/errors.h"
#include "kernel/objects.h"
#include "kernel/objects3d.h"
#include "platform/codepage.h"
#include "platform/scene_graph.h"

// A solid or a plane: its kind, how many sizes follow N (each above 0), and
// its node made with them.
struct Creation_3D {
    int32_t genre;
    // From 0 to 3: Commande_Creation_3D reads the sizes into an array of three floats, so a kind
    // with more sizes needs that array enlarged.
    int tailles;
    // Returns a new node for Place_Objet_3D to put in the scene. It may read only the first
    // `tailles` entries of t, since the others are never set.
    Noeud_3D* (*fabrique)(const float* t);
};

namespace {

// A number argument (29) above 0 (79).
bool Taille(const std::string& texte, float& valeur) {
    double x;
    if (!Argument_Nombre(texte, x)) return false;
    if (x <= 0) {
        Erreur_Execution(Erreur::Valeur_Nulle_Ou_Negative);
        return false;
    }
    valeur = float(x);
    return true;
}

// N not yet registered (82).
bool Libre(int32_t n) {
    if (Objet_3D_Inexistant(n)) return true;
    Erreur_Execution(Erreur::Objet_3D_Deja_Defini);
    return false;
}

// Shared by cones and cylinders: N must have a height, a bottom radius and a top radius.
template <typename N> N* Cylindre(float hauteur, float bas, float haut) {
    auto* c = new N;
    c->Hauteur = hauteur, c->Rayon_Bas = bas, c->Rayon_Haut = haut;
    return c;
}

Cube_3D* Boite(float largeur, float hauteur, float profondeur) {
    auto* c = new Cube_3D;
    c->Largeur = largeur, c->Hauteur = hauteur, c->Profondeur = profondeur;
    return c;
}

// The reference form, then the kind `genre` (98).
bool Objet_3D_Du_Genre(double x, int32_t genre, int32_t& n) {
    // The existence test comes first because it also sets n, which then indexes the table.
    if (!Objet_3D_Existant(x, n)) return false;
    if (Table_Objets_3D[size_t(n)].Type_Objet_3D == genre) return true;
    Erreur_Execution(Erreur::Genre_3D_Refuse);
    return false;
}

} // namespace

// clang-format off
const Creation_3D Creation_CUBE{O3D_CUBE, 1, [](const float* t) -> Noeud_3D* { return Boite(t[0], t[0], t[0]); }};
const Creation_3D Creation_BOX{O3D_BOX, 3, [](const float* t) -> Noeud_3D* { return Boite(t[0], t[1], t[2]); }};
const Creation_3D Creation_SPHERE{O3D_SPHERE, 1, [](const float* t) -> Noeud_3D* {
    auto* s = new Sphere_3D; s->Rayon = t[0]; return s; }};
// Sizes 5 and 2 give a height of 5 and a bottom radius of 2; the top radius of 0 closes the point.
const Creation_3D Creation_CONE{O3D_CONE, 2, [](const float* t) -> Noeud_3D* { return Cylindre<Cone_3D>(t[0], t[1], 0); }};
const Creation_3D Creation_TORUS{O3D_TORUS, 2, [](const float* t) -> Noeud_3D* {
    auto* r = new Tore_3D; r->Rayon_Majeur = t[0]; r->Rayon_Mineur = t[1]; return r; }};
const Creation_3D Creation_CYLINDER{O3D_CYLINDER, 3, [](const float* t) -> Noeud_3D* {
    return Cylindre<Cylindre_3D>(t[0], t[1], t[2]); }};
const Creation_3D Creation_DODECAHEDRON{O3D_DODECAHEDRON, 0, [](const float*) -> Noeud_3D* {
    return new Noeud_3D(Forme_Noeud::Dodecaedre); }};
const Creation_3D Creation_TEAPOT{O3D_TEAPOT, 0, [](const float*) -> Noeud_3D* { return new Noeud_3D(Forme_Noeud::Theiere); }};
// Takes no size: a new plane is 10 by 10 with 2 tiles each way, and the tile counts can be changed
// later by Commande_3D_TILE.
const Creation_3D Creation_PLANE{O3D_PLANE, 0, [](const float*) -> Noeud_3D* {
    auto* p = new Plan_3D; p->Largeur = p->Hauteur = 10; p->Tuiles_X = p->Tuiles_Y = 2; return p; }};
const Creation_3D Creation_MESH{O3D_MESH, 0, [](const float*) -> Noeud_3D* { return new Maillage_3D; }};
const Creation_3D Creation_ACTOR{O3D_ACTOR, 0, [](const float*) -> Noeud_3D* { return new Acteur_3D; }};
// clang-format on

template <const Creation_3D& C> void Commande_Creation_3D() {
    // The node is made last, once the number, the sizes and the free number have all been
    // accepted, so no early return leaves a node without an owner.
    int32_t n;
    if (!Numero_Nouvel_Objet_3D(n)) return;
    float t[3];
    // Parametre[1] holds N, so size i is in Parametre[i + 2]: a box reads 2, 3 and 4, and a kind
    // without sizes skips the loop.
    for (int i = 0; i < C.tailles; ++i)
        if (!Taille(Contexte.Parametre[size_t(i) + 2], t[i])) return;
    if (!Libre(n)) return;
    Place_Objet_3D(n, C.genre, C.fabrique(t));
}
// The header only declares the template, so each row needs its instantiation here for the other
// files to link.
template void Commande_Creation_3D<Creation_CUBE>();
template void Commande_Creation_3D<Creation_BOX>();
template void Commande_Creation_3D<Creation_SPHERE>();
template void Commande_Creation_3D<Creation_CONE>();
template void Commande_Creation_3D<Creation_TORUS>();
template void Commande_Creation_3D<Creation_CYLINDER>();
template void Commande_Creation_3D<Creation_DODECAHEDRON>();
template void Commande_Creation_3D<Creation_TEAPOT>();
template void Commande_Creation_3D<Creation_PLANE>();
template void Commande_Creation_3D<Creation_MESH>();
template void Commande_Creation_3D<Creation_ACTOR>();

void Commande_3D_TEXT() {
    int32_t n;
    std::string texte;
    if (!Numero_Nouvel_Objet_3D(n) || !Argument_Texte(Contexte.Parametre[2], texte) || !Libre(n))
        return;
    auto* t = new Texte_3D;
    t->Extrusion = 0.1f;
    t->Fixe_Texte(cp1252::Vers_QString(texte));
    Place_Objet_3D(n, O3D_TEXT, t);
}

// The same command starts a line and lengthens it: on a free number it creates the line with one
// point, and on an existing line it appends the point. Calls with (0, 0, 0) then (5, 0, 0) on one
// number leave two points in Noeuds.
void Commande_3D_LINE() {
    int32_t n;
    if (!Numero_Nouvel_Objet_3D(n)) return;
    double p[3];
    for (size_t i = 0; i < 3; ++i)
        if (!Argument_Nombre(Contexte.Parametre[i + 2], p[i])) return;
    const QVector3D noeud{float(p[0]), float(p[1]), float(p[2])};
    if (Objet_3D_Inexistant(n)) {
        auto* l = new Lignes_3D;
        // Opaque black; Commande_3D_COLOR later replaces the first three components and keeps the
        // fourth.
        l->Couleur = QVector4D(0, 0, 0, 1);
        l->Noeuds.push_back(noeud);
        Place_Objet_3D(n, O3D_LINE, l);
        return;
    }
    if (Table_Objets_3D[size_t(n)].Type_Objet_3D != O3D_LINE) {
        Erreur_Execution(Erreur::Genre_3D_Refuse);
        return;
    }
    // The kind test above is what makes this cast valid.
    static_cast<Lignes_3D*>(Noeuds_Objets_3D[size_t(n)])->Noeuds.push_back(noeud);
    Actualise_Objet_3D(n);
}

// The sky box form: no limit grows.
void Commande_3D_SKYBOX() {
    double x;
    if (!Argument_3D(Contexte.Parametre[1], x)) return;
    if (!Scene_Cible()) {
        Erreur_Execution(Erreur::Sans_Scene3D_Receveuse);
        return;
    }
    const int32_t n = Arrondi_Commande(x);
    if (!Libre(n)) return;
    Place_Objet_3D(n, O3D_SKYBOX, new Boite_Ciel_3D);
}

void Commande_3D_TEXT_CHANGE() {
    double x;
    int32_t n;
    std::string texte;
    if (!Argument_3D(Contexte.Parametre[1], x) || !Argument_Texte(Contexte.Parametre[2], texte) ||
        !Objet_3D_Du_Genre(x, O3D_TEXT, n))
        return;
    static_cast<Texte_3D*>(Noeuds_Objets_3D[size_t(n)])->Fixe_Texte(cp1252::Vers_QString(texte));
    Actualise_Objet_3D(n);
}

// With several wrong arguments, an unregistered number is reported before a width out of range,
// and that before a wrong kind.
void Commande_3D_LINE_WIDTH() {
    double x;
    int32_t n, largeur;
    if (!Argument_3D(Contexte.Parametre[1], x) ||
        !Argument_Entier(Contexte.Parametre[2], largeur) || !Objet_3D_Existant(x, n))
        return;
    // Both bounds are accepted: 1 and 200 pass, 0 and 201 are refused.
    if (largeur < 1 || largeur > 200) {
        Erreur_Execution(Erreur::Hors_0_200);
        return;
    }
    if (!Objet_3D_Du_Genre(x, O3D_LINE, n)) return;
    static_cast<Lignes_3D*>(Noeuds_Objets_3D[size_t(n)])->Largeur = float(largeur);
    Actualise_Objet_3D(n);
}

// The deletion form: a number outside the registry is not registered.
void Commande_3D_DELETE() {
    double x;
    // Argument_3D is not used here, so a negative or too large number gets the error of an
    // unregistered object.
    if (!Argument_Nombre(Contexte.Parametre[1], x, Erreur::Expression_Objet_3D)) return;
    // In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double arrondi = std::nearbyint(x);
    // The range is tested on the double, before the conversion to an integer, which is undefined
    // for a value that does not fit. The negated form also refuses a NaN, for which both
    // comparisons are false.
    if (!(arrondi >= 0 && arrondi < double(Table_Objets_3D.size())) ||
        Objet_3D_Inexistant(int64_t(arrondi))) {
        Erreur_Execution(Erreur::Objet_3D_Inexistant);
        return;
    }
    const int32_t n = int32_t(arrondi);
    // A father cannot be deleted while the registry counts children for it;
    // Commande_3D_CHAIN_BREAK lowers that count.
    if (Table_Objets_3D[size_t(n)].Nombre_Fils > 0) {
        Erreur_Execution(Erreur::Objet_3D_Avec_Enfants);
        return;
    }
    // Read before the deletion, while the entry still describes the object; the redraw below needs
    // it.
    const int32_t scene = Table_Objets_3D[size_t(n)].Scene_Objet_3D;
    Supprime_Objet_3D(n);
    if (Objet_SCENE3D* s = Scene3D_Existante(scene)) s->Actualise();
}

// Unlike the single deletion, this does not test for children, so chained objects do not stop it.
void Commande_3D_DELETE_ALL() {
    Supprime_Tous_Objets_3D();
    // Scene3D_Existante gives null for an object that is not a SCENE3D, so the loop can try each
    // number from 1 and redraw just the scenes.
    for (size_t s = 1; s < Table_Objets.size(); ++s)
        if (Objet_SCENE3D* scene = Scene3D_Existante(int32_t(s))) scene->Actualise();
}
