// Array elements written in an expression: V(N), V(N,N) and V(N,N,N) become the
// element's value.
#include "evaluator/compiled.h"
#include "evaluator/preparation.h"
#include "evaluator/reducers.h"
#include "kernel/arrays.h"
#include "kernel/errors.h"
#include "kernel/variables.h"

bool Lit_Element_Jetons(const Jeton* const* lus, int n, Jeton& resultat) {
    int32_t indices[3] = {0, 0, 0};
    for (int a = 0; a < n; ++a)
        if (!Lit_Entier_Jeton(*lus[2 + 2 * a], indices[a])) {
            Echec_Sans_Detail();
            return false;
        }
    const Nom_Prepare& nom = Resout_Nom(lus[0]->Slot);
    if (nom.Type == 0) return false; // no such variable: the name stays, and the evaluation fails
    const Tableau_Variables& v = Table_Variables[size_t(nom.Index)];
    if (!Indices_Dans_Bornes(v, n, indices)) {
        Echec(Detail::Depassement_Indice);
        return false;
    }
    if (Dimensions(v.Type) != n) {
        Echec_Sans_Detail();
        return false;
    }
    const size_t place = Position_Element(v, indices);
    switch (Type_Element(v.Type)) {
    case 0: Pose_Nombre(resultat, v.Entiers[place]); break;
    case 1: Pose_Texte(resultat, {v.Chaines[place].data(), v.Chaines[place].size()}); break;
    default: Pose_Nombre(resultat, v.Reels[place]); break;
    }
    return true;
}

namespace {

Jeton element; // the element's value, reused

// The array read of `n` indexes at the first place of its pattern.
void Lit_Element(int n, const char* sous_motif) {
    const size_t p = Cherche_Motif(sous_motif);
    if (p == std::string::npos) return;
    const size_t nombre = 2 + 2 * size_t(n);
    Note_Place(Genre::Element, p, nombre, n);
    const Jeton* lus[8];
    for (size_t i = 0; i < nombre; ++i) lus[i] = &Jetons[p + i];
    if (!Lit_Element_Jetons(lus, n, element)) return;
    Jeton& jeton = Remplace_Jetons(p, nombre, element.Lettre);
    jeton.Valeur = element.Valeur;
    jeton.Lisible = element.Lisible;
    jeton.Texte.swap(element.Texte);
}

} // namespace

void Lit_Element_Tableau1() {
    Lit_Element(1, "V(N)");
}
void Lit_Element_Tableau2() {
    Lit_Element(2, "V(N,N)");
}
void Lit_Element_Tableau3() {
    Lit_Element(3, "V(N,N,N)");
}
