// Functions that read a 3D object. F(N): whether it exists, its kind, and the
// position, rotation angles and scale of its scene-graph node, in single
// precision widened to double, in the frame of its father; an actor's numbers
// of animations and frames. F(N,N): the collision test of two 3D objects and
// the frames of an actor's animation. The actor queries refuse every other kind.
#include <cmath>

#include "controls/kind.h"
#include "controls/scene3d.h"
#include "evaluator/calls.h"
#include "kernel/components.h"
#include "kernel/context.h"
#include "kernel/errors.h"
#include "kernel/event_handlers.h"
#include "kernel/objects3d.h"
#include "platform/scene_graph.h"

namespace {

// The 3D number of argument k, rounded (ties to even); -1 beyond 32 bits.
bool Numero_3D(const Appel& a, int64_t& n, int k = 1) {
    double x;
    if (!a.Lit_Nombre(k, x)) return false;
    const double r = std::nearbyint(x);
    n = r >= -2147483648.0 && r <= 2147483647.0 ? int64_t(r) : -1;
    return true;
}

bool Dans_Plage(int64_t n) {
    return n >= 0 && n <= Contexte.Max_Objets_3D;
}

void O3D_OBJECT_EXISTS(const Appel& a) {
    int64_t n;
    if (Numero_3D(a, n)) a.Resultat(n > 0 && Dans_Plage(n) && !Objet_3D_Inexistant(n) ? 1 : 0);
}

void O3D_OBJECT_TYPE(const Appel& a) {
    int64_t n;
    if (!Numero_3D(a, n)) return;
    a.Resultat(Dans_Plage(n) && !Objet_3D_Inexistant(n) ? Table_Objets_3D[size_t(n)].Type_Objet_3D
                                                        : -1);
}

// A registered 3D object in range (argument k), else the failure.
bool Objet_3D_Enregistre(const Appel& a, int64_t& n, int k = 1) {
    if (!Numero_3D(a, n, k)) return false;
    if (!Dans_Plage(n)) {
        a.Echec(Detail::Objet_3D_Hors_Limites);
        return false;
    }
    if (Objet_3D_Inexistant(n)) {
        a.Echec(Detail::Objet_3D_Non_Cree);
        return false;
    }
    return true;
}

// A registered 3D object in range, else the failure; its node when its kind
// has one the queries read (kinds 1 to 12 and 16), else null.
bool Objet_3D_Lu(const Appel& a, int64_t& n, const Noeud_3D*& noeud) {
    if (!Objet_3D_Enregistre(a, n)) return false;
    const int32_t genre = Table_Objets_3D[size_t(n)].Type_Objet_3D;
    const bool lu = (genre >= O3D_CUBE && genre <= O3D_ACTOR) || genre == O3D_PLANE;
    noeud = lu && size_t(n) < Noeuds_Objets_3D.size() ? Noeuds_Objets_3D[size_t(n)] : nullptr;
    return true;
}

template <float (*Lit)(const Noeud_3D&)> void Lecture(const Appel& a) {
    int64_t n;
    const Noeud_3D* noeud;
    if (Objet_3D_Lu(a, n, noeud)) a.Resultat(noeud ? double(Lit(*noeud)) : 0.0);
}

// The actor of a registered 3D object, else the failure (any other kind).
const Acteur_3D* Acteur_Lu(const Appel& a) {
    int64_t n;
    if (!Objet_3D_Enregistre(a, n)) return nullptr;
    if (Table_Objets_3D[size_t(n)].Type_Objet_3D == O3D_ACTOR)
        return static_cast<const Acteur_3D*>(Noeuds_Objets_3D[size_t(n)]);
    a.Echec(Detail::Genre_Non_Servi);
    return nullptr;
}

void O3D_ANIMATION_COUNT(const Appel& a) {
    if (const Acteur_3D* acteur = Acteur_Lu(a)) a.Resultat(double(acteur->Animations.size()));
}

// Key frames: 0 while no file gave the actor a shape.
void O3D_FRAME_COUNT(const Appel& a) {
    if (const Acteur_3D* acteur = Acteur_Lu(a)) a.Resultat(double(acteur->Images.size()));
}

// The collision handler: the pair under test seen colliding, in either order.
void Collision_Vue(int32_t etiquette1, int32_t etiquette2) {
    On_Collision(etiquette1, etiquette2);
}

// Both numbers checked in turn; the manager of the first one's scene tests its
// objects at once. Number 0 belongs to no scene: nothing is tested, 0.
void O3D_COLLISION(const Appel& a) {
    int64_t m, n;
    if (!Objet_3D_Enregistre(a, m, 1) || !Objet_3D_Enregistre(a, n, 2)) return;
    Contexte_Interpreteur& f = Contexte;
    f.Collision_Objet1 = int32_t(m);
    f.Collision_Objet2 = int32_t(n);
    f.Collision_Detectee = 0;
    if (m > 0)
        if (auto* scene =
                Composant_De<Objet_SCENE3D, SCENE3D>(Table_Objets_3D[size_t(m)].Scene_Objet_3D))
            Teste_Collisions(scene->Scene(), Collision_Vue);
    a.Resultat(double(f.Collision_Detectee));
}

// The first frame, the last one, or their difference of animation k of actor n.
template <int32_t (*Lit)(const Acteur_3D::Animation&)> void Images_Animation(const Appel& a) {
    const Acteur_3D* acteur = Acteur_Lu(a);
    int32_t k;
    if (!acteur || !a.Lit_Arrondi(2, k)) return;
    if (k < 0 || size_t(k) >= acteur->Animations.size()) {
        Echec_Sans_Detail();
        return;
    }
    a.Resultat(double(Lit(acteur->Animations[size_t(k)])));
}

// clang-format off
const Fonction_Integree Table[] = {
    {"O3D_OBJECT_EXISTS", O3D_OBJECT_EXISTS},
    {"O3D_OBJECT_TYPE", O3D_OBJECT_TYPE},
    {"O3D_X_POSITION", Lecture<[](const Noeud_3D& n) { return n.Position.x(); }>},
    {"O3D_Y_POSITION", Lecture<[](const Noeud_3D& n) { return n.Position.y(); }>},
    {"O3D_Z_POSITION", Lecture<[](const Noeud_3D& n) { return n.Position.z(); }>},
    {"O3D_X_ROTATE", Lecture<[](const Noeud_3D& n) { return n.Tangage(); }>},
    {"O3D_Y_ROTATE", Lecture<[](const Noeud_3D& n) { return n.Lacet(); }>},
    {"O3D_Z_ROTATE", Lecture<[](const Noeud_3D& n) { return n.Roulis(); }>},
    {"O3D_X_SCALE", Lecture<[](const Noeud_3D& n) { return n.Echelle.x(); }>},
    {"O3D_Y_SCALE", Lecture<[](const Noeud_3D& n) { return n.Echelle.y(); }>},
    {"O3D_Z_SCALE", Lecture<[](const Noeud_3D& n) { return n.Echelle.z(); }>},
    {"O3D_ANIMATION_COUNT", O3D_ANIMATION_COUNT},
    {"O3D_FRAME_COUNT", O3D_FRAME_COUNT},
};

const Fonction_Integree Table_Deux[] = {
    {"O3D_ANIMATION_FRAME_COUNT", Images_Animation<[](const Acteur_3D::Animation& x) { return x.Fin - x.Debut; }>},
    {"O3D_ANIMATION_FRAME_END", Images_Animation<[](const Acteur_3D::Animation& x) { return x.Fin; }>},
    {"O3D_ANIMATION_FRAME_START", Images_Animation<[](const Acteur_3D::Animation& x) { return x.Debut; }>},
    {"O3D_COLLISION", O3D_COLLISION},
};
// clang-format on

} // namespace

extern const Fonctions Fonctions_Objets_3D{Table};
extern const Fonctions Fonctions_Objets_3D_Deux{Table_Deux};
