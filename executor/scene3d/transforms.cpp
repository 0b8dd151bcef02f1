// The transforms of one 3D object: position, move, rotation angles, scale,
// visibility. One row per command: how many values follow N, whether they must
// be above 0, whether the command first needs a scene to exist, and what it sets.
#include "controls/scene3d.h"
#include "executor/dispatch/conventions.h"
#include "executor/scene3d/scene3d_commands.h"
#include "kernel/context.h"
#include "kernel/errors.h"
#include "kernel/objects.h"
#include "kernel/objects3d.h"
#include "platform/scene_graph.h"

// Each row is constant data that Commande_Transformation<T> reads; a new transform needs a row,
// its instantiation at the end, and no new checking code.
struct Transformation_3D {
    int valeurs;
    bool positives; // at most 0: error 79
    bool scene;     // no SCENE3D exists: error 81
    bool ciel;      // a sky box takes it too
    // May read v[0] to v[valeurs - 1] only, as nothing else in the array is set. The lambdas
    // capture nothing, which lets them convert to this plain pointer.
    void (*applique)(Noeud_3D& noeud, const float* v);
};

// clang-format off
const Transformation_3D T_POSITION{3, false, true, false, [](Noeud_3D& n, const float* v) { n.Position = {v[0], v[1], v[2]}; }};
// The one-axis rows replace a single coordinate and keep the other two. With `scene` false, a
// program without any SCENE3D goes straight on to the test of the object's existence.
const Transformation_3D T_X_POSITION{1, false, false, false, [](Noeud_3D& n, const float* v) { n.Position.setX(v[0]); }};
const Transformation_3D T_Y_POSITION{1, false, false, false, [](Noeud_3D& n, const float* v) { n.Position.setY(v[0]); }};
const Transformation_3D T_Z_POSITION{1, false, false, false, [](Noeud_3D& n, const float* v) { n.Position.setZ(v[0]); }};
// The value may be negative, since `positives` is false; it goes to Avance instead of being
// assigned to a coordinate.
const Transformation_3D T_MOVE{1, false, true, false, [](Noeud_3D& n, const float* v) { n.Avance(v[0]); }};
// The three values follow the order X, Y, Z and use the same setters as the one-axis rows below.
const Transformation_3D T_ROTATE{3, false, true, false, [](Noeud_3D& n, const float* v) {
    n.Fixe_Tangage(v[0]); n.Fixe_Lacet(v[1]); n.Fixe_Roulis(v[2]); }};
const Transformation_3D T_X_ROTATE{1, false, false, false, [](Noeud_3D& n, const float* v) { n.Fixe_Tangage(v[0]); }};
const Transformation_3D T_Y_ROTATE{1, false, false, false, [](Noeud_3D& n, const float* v) { n.Fixe_Lacet(v[0]); }};
const Transformation_3D T_Z_ROTATE{1, false, false, false, [](Noeud_3D& n, const float* v) { n.Fixe_Roulis(v[0]); }};
// One scale of 0 or less refuses the whole command, so the node never receives part of the three
// values.
const Transformation_3D T_SCALE{3, true, true, false, [](Noeud_3D& n, const float* v) { n.Echelle = {v[0], v[1], v[2]}; }};
const Transformation_3D T_X_SCALE{1, true, false, false, [](Noeud_3D& n, const float* v) { n.Echelle.setX(v[0]); }};
const Transformation_3D T_Y_SCALE{1, true, false, false, [](Noeud_3D& n, const float* v) { n.Echelle.setY(v[0]); }};
const Transformation_3D T_Z_SCALE{1, true, false, false, [](Noeud_3D& n, const float* v) { n.Echelle.setZ(v[0]); }};
// With no values the reading loop does not run, and the lambda ignores its array. `ciel` is true
// only for this row and T_HIDE.
const Transformation_3D T_SHOW{0, false, false, true, [](Noeud_3D& n, const float*) { n.Visible = true; }};
const Transformation_3D T_HIDE{0, false, false, true, [](Noeud_3D& n, const float*) { n.Visible = false; }};
// clang-format on

template <const Transformation_3D& T> void Commande_Transformation() {
    // The node is touched only after every check has passed, so a refused command leaves the
    // object as it was. The order of the checks decides which error is reported: range of N,
    // values, scene, then existence.
    const Contexte_Interpreteur& f = Contexte;
    double x;
    if (!Argument_3D(f.Parametre[1], x)) return;
    // Three is the largest `valeurs` of the rows; a row with more would need a larger array.
    float v[3];
    for (int i = 0; i < T.valeurs; ++i) {
        double valeur;
        // Parametre[1] is N, so value i is in Parametre[i + 2]: a three-value command reads
        // Parametre[2] to Parametre[4].
        if (!Argument_Nombre(f.Parametre[size_t(i) + 2], valeur)) return;
        // Tested as each value is read: with scales 2, 0, 5 the command stops at the 0 and does
        // not evaluate the 5.
        if (T.positives && valeur <= 0) {
            Erreur_Execution(Erreur::Valeur_Nulle_Ou_Negative);
            return;
        }
        v[i] = float(valeur);
    }
    // Any existing scene is enough here; the 3D target is not consulted, because the object
    // carries its own scene number.
    if (T.scene && Comptes_Objets[SCENE3D] == 0) {
        Erreur_Execution(Erreur::Sans_Scene3D);
        return;
    }
    int32_t n;
    if (!Objet_3D_Existant(x, n)) return;
    const int32_t genre = Table_Objets_3D[size_t(n)].Type_Objet_3D;
    // A kind that takes no transform is ignored without an error. A sky box gets through only for
    // T_SHOW and T_HIDE.
    if (!Genre_Transformable(genre) && !(T.ciel && genre == O3D_SKYBOX)) return;
    T.applique(*Noeuds_Objets_3D[size_t(n)], v);
    Actualise_Objet_3D(n);
}
// One instantiation per row, needed because the template is defined in this source file.
template void Commande_Transformation<T_POSITION>();
template void Commande_Transformation<T_X_POSITION>();
template void Commande_Transformation<T_Y_POSITION>();
template void Commande_Transformation<T_Z_POSITION>();
template void Commande_Transformation<T_MOVE>();
template void Commande_Transformation<T_ROTATE>();
template void Commande_Transformation<T_X_ROTATE>();
template void Commande_Transformation<T_Y_ROTATE>();
template void Commande_Transformation<T_Z_ROTATE>();
template void Commande_Transformation<T_SCALE>();
template void Commande_Transformation<T_X_SCALE>();
template void Commande_Transformation<T_Y_SCALE>();
template void Commande_Transformation<T_Z_SCALE>();
template void Commande_Transformation<T_SHOW>();
template void Commande_Transformation<T_HIDE>();
