// The camera, the aim point, the light and the fog of the 3D target scene.
// One row per placing command: which of the three it places, which axes it
// takes, and whether the camera then aims at the aim point.
#include "controls/scene3d.h"
#include "executor/dispatch/conventions.h"
#include "executor/objects/object_checks.h"
#include "executor/scene3d/scene3d_commands.h"
#include "kernel/context.h"
#include "kernel/errors.h"
#include "platform/scene_graph.h"

enum class Noeud_Place : uint8_t { Camera, Point, Lumiere };

struct Placement_3D {
    Noeud_Place noeud;
    int axe; // 0 to 2: that coordinate alone; 3: the three
};

const Placement_3D P_CAM{Noeud_Place::Camera, 3}, P_CAM_X{Noeud_Place::Camera, 0},
    P_CAM_Y{Noeud_Place::Camera, 1}, P_CAM_Z{Noeud_Place::Camera, 2};
const Placement_3D P_POINT{Noeud_Place::Point, 3}, P_POINT_X{Noeud_Place::Point, 0},
    P_POINT_Y{Noeud_Place::Point, 1}, P_POINT_Z{Noeud_Place::Point, 2};
const Placement_3D P_LIGHT{Noeud_Place::Lumiere, 3}, P_LIGHT_X{Noeud_Place::Lumiere, 0},
    P_LIGHT_Y{Noeud_Place::Lumiere, 1}, P_LIGHT_Z{Noeud_Place::Lumiere, 2};

namespace {

// The values of Parametre[1..compte] (29), then the target test (81).
Objet_SCENE3D* Valeurs_Puis_Cible(double* v, int compte) {
    for (int i = 0; i < compte; ++i)
        if (!Argument_Nombre(Contexte.Parametre[size_t(i) + 1], v[i])) return nullptr;
    return Scene_Cible_Verifiee();
}

} // namespace

template <const Placement_3D& P> void Commande_Placement() {
    double v[3];
    Objet_SCENE3D* scene = Valeurs_Puis_Cible(v, P.axe == 3 ? 3 : 1);
    if (!scene) return;
    Scene_3D& s = scene->Scene();
    Noeud_3D* noeud = P.noeud == Noeud_Place::Camera  ? s.Camera
                      : P.noeud == Noeud_Place::Point ? s.Point
                                                      : s.Lumiere;
    if (P.axe == 3)
        noeud->Position = QVector3D(float(v[0]), float(v[1]), float(v[2]));
    else
        noeud->Position[P.axe] = float(v[0]);
    if (P.noeud != Noeud_Place::Lumiere) s.Vise_Point();
    scene->Actualise();
}
template void Commande_Placement<P_CAM>();
template void Commande_Placement<P_CAM_X>();
template void Commande_Placement<P_CAM_Y>();
template void Commande_Placement<P_CAM_Z>();
template void Commande_Placement<P_POINT>();
template void Commande_Placement<P_POINT_X>();
template void Commande_Placement<P_POINT_Y>();
template void Commande_Placement<P_POINT_Z>();
template void Commande_Placement<P_LIGHT>();
template void Commande_Placement<P_LIGHT_X>();
template void Commande_Placement<P_LIGHT_Y>();
template void Commande_Placement<P_LIGHT_Z>();

void Commande_CAM_MOVE() {
    double d;
    if (Objet_SCENE3D* scene = Valeurs_Puis_Cible(&d, 1)) {
        scene->Scene().Camera->Avance(float(d));
        scene->Actualise();
    }
}

// Relative turns of the camera about its own right (0), up (1) and direction (2) axes.
template <int Axe> void Commande_CAM_TOURNE() {
    double a;
    Objet_SCENE3D* scene = Valeurs_Puis_Cible(&a, 1);
    if (!scene) return;
    Noeud_3D& camera = *scene->Scene().Camera;
    if (Axe == 0) camera.Tourne_Tangage(float(a));
    if (Axe == 1) camera.Tourne_Lacet(float(a));
    if (Axe == 2) camera.Tourne_Roulis(float(a));
    scene->Actualise();
}
template void Commande_CAM_TOURNE<0>();
template void Commande_CAM_TOURNE<1>();
template void Commande_CAM_TOURNE<2>();

// Every FOG_ON restores the linear white fog from 1 to 1000.
void Commande_FOG_ON() {
    if (Objet_SCENE3D* scene = Scene_Cible_Verifiee()) {
        Scene_3D& s = scene->Scene();
        s.Debut_Brouillard = 1;
        s.Fin_Brouillard = 1000;
        s.Couleur_Brouillard = Qt::white;
        s.Brouillard = true;
        scene->Actualise();
    }
}

void Commande_FOG_OFF() {
    if (Objet_SCENE3D* scene = Scene_Cible_Verifiee()) {
        scene->Scene().Brouillard = false;
        scene->Actualise();
    }
}

// The fog's colour and the background, whether the fog is on or off.
void Commande_FOG_COLOR() {
    QColor couleur;
    if (!Couleur_Argument(couleur, 1)) return;
    if (Objet_SCENE3D* scene = Scene_Cible_Verifiee()) {
        scene->Scene().Couleur_Brouillard = couleur;
        scene->Fixe_Fond(couleur);
    }
}

template <bool Debut> void Commande_FOG_DISTANCE() {
    double d;
    if (!Argument_Nombre(Contexte.Parametre[1], d)) return;
    if (d <= 0) {
        Erreur_Execution(Erreur::Valeur_Nulle_Ou_Negative);
        return;
    }
    if (Objet_SCENE3D* scene = Scene_Cible_Verifiee()) {
        (Debut ? scene->Scene().Debut_Brouillard : scene->Scene().Fin_Brouillard) = float(d);
        scene->Actualise();
    }
}
template void Commande_FOG_DISTANCE<true>();
template void Commande_FOG_DISTANCE<false>();
