// Functions of one number that read a 3D object, F(N): whether it exists, its
// kind, and the position, rotation angles and scale of its scene-graph node, in
// single precision widened to double, in the frame of its father. The actor
// queries refuse every other kind.
#include <cmath>

#include "evaluator/calls.h"
#include "kernel/context.h"
#include "kernel/objects3d.h"
#include "platform/scene_graph.h"

namespace {

// The 3D number of the argument, rounded (ties to even); -1 beyond 32 bits.
bool Numero_3D(const Appel& a, int64_t& n) {
    double x;
    if (!a.Lit_Nombre(1, x)) return false;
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

// A registered 3D object in range, else the failure; its node when its kind
// has one the queries read (kinds 1 to 12 and 16), else null.
bool Objet_3D_Lu(const Appel& a, int64_t& n, const Noeud_3D*& noeud) {
    if (!Numero_3D(a, n)) return false;
    if (!Dans_Plage(n)) {
        a.Echec(Detail::Objet_3D_Hors_Limites);
        return false;
    }
    if (Objet_3D_Inexistant(n)) {
        a.Echec(Detail::Objet_3D_Non_Cree);
        return false;
    }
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

// Animations and frames belong to actors, which no command creates yet.
void Actor(const Appel& a) {
    int64_t n;
    const Noeud_3D* noeud;
    if (Objet_3D_Lu(a, n, noeud)) a.Echec(Detail::Genre_Non_Servi);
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
    {"O3D_ANIMATION_COUNT", Actor},
    {"O3D_FRAME_COUNT", Actor},
};
// clang-format on

} // namespace

extern const Fonctions Fonctions_Objets_3D{Table};
