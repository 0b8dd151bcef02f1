// Array elements written in an expression: V(N), V(N,N) and V(N,N,N) become the
// element's value.
#include "evaluator/preparation.h"
#include "evaluator/reducers.h"
#include "kernel/arrays.h"
#include "kernel/errors.h"
#include "kernel/variables.h"

namespace {

std::string tampon; // the element's text, reused

// The array read of `n` indexes at the first place of its pattern.
void Lit_Element(int n, const char* sous_motif) {
    const size_t p = Cherche_Motif(sous_motif);
    if (p == std::string::npos) return;
    int32_t indices[3] = {0, 0, 0};
    for (int a = 0; a < n; ++a)
        if (!Lit_Jeton_Entier(p + 2 + 2 * size_t(a), indices[a])) {
            Echec_Sans_Detail();
            return;
        }
    const Nom_Prepare& nom = Resout_Nom(Jetons[p].Slot);
    if (nom.Type == 0) return; // no such variable: the name stays, and the evaluation fails
    const Tableau_Variables& v = Table_Variables[size_t(nom.Index)];
    if (!Indices_Dans_Bornes(v, n, indices)) {
        Echec(Detail::Depassement_Indice);
        return;
    }
    if (Dimensions(v.Type) != n) {
        Echec_Sans_Detail();
        return;
    }
    const size_t place = Position_Element(v, indices);
    const size_t nombre = 2 + 2 * size_t(n);
    switch (Type_Element(v.Type)) {
    case 0: Ecrit_Resultat_Nombre(p, nombre, v.Entiers[place]); break;
    case 1:
        tampon.assign(v.Chaines[place].data(), v.Chaines[place].size());
        Ecrit_Resultat_Texte(p, nombre, tampon);
        break;
    default: Ecrit_Resultat_Nombre(p, nombre, v.Reels[place]); break;
    }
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
