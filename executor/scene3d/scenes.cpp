// SCENE3D, 3D_TARGET_IS, AXES_SHOW and AXES_HIDE, and the checks of 3D numbers
// that every 3D command shares.
#include <cmath>

#include "controls/scene3d.h"
#include "evaluator/evaluator.h"
#include "executor/dispatch/conventions.h"
#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "executor/scene3d/scene3d_commands.h"
#include "kernel/components.h"
#include "kernel/context.h"
#include "kernel/errors.h"
#include "kernel/objects.h"
#include "kernel/objects3d.h"

// Null for 0 as well, since Composant_Du_Genre refuses numbers below 1; a Cible_3D of 0 therefore
// reads as "no target".
Objet_SCENE3D* Scene3D_Existante(int32_t s) {
    return Composant_De<Objet_SCENE3D, SCENE3D>(s);
}

Objet_SCENE3D* Scene_Cible() {
    return Scene3D_Existante(Contexte.Cible_3D);
}

// Callers need only test for null and leave, the error being already raised.
Objet_SCENE3D* Scene_Cible_Verifiee() {
    Objet_SCENE3D* scene = Scene_Cible();
    if (!scene) Erreur_Execution(Erreur::Sans_Scene3D);
    return scene;
}

// The existence test guards the table access below it. An object whose scene number no longer
// names a SCENE3D is passed over without an error.
void Actualise_Objet_3D(int32_t n) {
    if (Objet_3D_Inexistant(n)) return;
    if (Objet_SCENE3D* scene = Scene3D_Existante(Table_Objets_3D[size_t(n)].Scene_Objet_3D))
        scene->Actualise();
}

// The range test relies on the order of the O3D_ constants: a kind inserted between O3D_CUBE and
// O3D_ACTOR becomes transformable.
bool Genre_Transformable(int32_t genre) {
    return (genre >= O3D_CUBE && genre <= O3D_ACTOR) || genre == O3D_PLANE;
}

// Checks the range only and leaves `valeur` unrounded; Objet_3D_Existant rounds it and tests
// existence, so a command can evaluate its other arguments in between.
bool Argument_3D(const std::string& texte, double& valeur) {
    if (!Argument_Nombre(texte, valeur, Erreur::Expression_Objet_3D)) return false;
    if (valeur > 0 && valeur <= Contexte.Max_Objets_3D) return true;
    Erreur_Execution(Erreur::Objet_3D_Hors_Limites);
    return false;
}

// `n` receives the rounded number even when the answer is false.
bool Objet_3D_Existant(double valeur, int32_t& n) {
    n = Arrondi_Commande(valeur);
    if (!Objet_3D_Inexistant(n)) return true;
    Erreur_Execution(Erreur::Objet_3D_Inexistant);
    return false;
}

// The target scene is tested before the argument is evaluated. `n` is written only on success.
bool Numero_Nouvel_Objet_3D(int32_t& n) {
    if (!Scene_Cible()) {
        Erreur_Execution(Erreur::Sans_Scene3D_Receveuse);
        return false;
    }
    double x;
    if (!Argument_Nombre(Contexte.Parametre[1], x, Erreur::Expression_Objet_3D)) return false;
    // In the default rounding mode halves go to the even number: 0.5 gives 0 and is refused, 1.5
    // gives 2.
    const double arrondi = std::nearbyint(x);
    // A number beyond any table is refused rather than allocated.
    if (!(arrondi >= 1 && arrondi <= Numero_Maximal_Table) ||
        !Agrandit_Pour_Objet_3D(int32_t(arrondi))) {
        // Reached for a number out of range, NaN included, or when the table could not grow; the
        // cast to int32_t happens only once the range test has passed.
        Erreur_Execution(Erreur::Objet_3D_Hors_Limites);
        return false;
    }
    n = int32_t(arrondi);
    return true;
}

// Needs a target scene, which Numero_Nouvel_Objet_3D has checked: the pointer is used here without
// a test.
void Place_Objet_3D(int32_t n, int32_t genre, Noeud_3D* noeud) {
    Objet_SCENE3D* scene = Scene_Cible();
    scene->Scene().Racine->Ajoute_Enfant(noeud);
    if (genre != O3D_LINE) noeud->Materiau.Texture_Active = true;
    Nouvel_Objet_3D(n, genre, noeud, Contexte.Cible_3D);
    scene->Actualise();
}

// The shared creation of objects; the first scene made becomes the 3D target.
void Commande_SCENE3D() {
    Contexte_Interpreteur& f = Contexte;
    // The count of scenes, compared after Cree_Objet, tells whether a scene was really made.
    const int32_t avant = Comptes_Objets[SCENE3D];
    Cree_Objet(Descripteur(SCENE3D));
    if (Comptes_Objets[SCENE3D] == avant) return;
    // Created: its number evaluates again without fail.
    const int32_t n = Arrondi_Commande(Evalue_Expression_Numerique(f.Parametre[1]));
    Objet_SCENE3D* scene = Scene3D_Existante(n);
    if (!scene) return;
    // The actors move only in a scene on a FORM, a CONTAINER or a TAB.
    const int32_t pere = Table_Objets[size_t(n)].Parent;
    // A parent of 0 or less counts as FORM0, for which the cadence is set to false.
    const int32_t genre = pere > 0 ? Type_De(pere) : FORM0;
    scene->Fixe_Cadence(genre == FORM || genre == CONTAINER || genre == TAB);
    // A target already chosen stays; later scenes become the target only through 3D_TARGET_IS.
    if (f.Cible_3D == 0) f.Cible_3D = n;
}

// A refused argument or kind leaves the previous target in place.
void Commande_3D_TARGET_IS() {
    int32_t n;
    if (!Argument_Objet(Contexte.Parametre[1], n)) return;
    if (Type_De(n) != SCENE3D) {
        Erreur_Execution(Erreur::Genre_Refuse);
        return;
    }
    Contexte.Cible_3D = n;
}

template <bool Visibles> void Commande_AXES() {
    if (Objet_SCENE3D* scene = Scene_Cible_Verifiee()) {
        scene->Scene().Racine->Axes_Visibles = Visibles;
        scene->Actualise();
    }
}
// The template's body is in this source file, so both forms are instantiated here for callers
// elsewhere.
template void Commande_AXES<true>();
template void Commande_AXES<false>();
