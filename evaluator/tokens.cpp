/*
 * Puts computed results back into the pattern and its tokens, and reads tokens as text or numbers.
 * Remplace_Jetons shrinks both sequences alike, so a letter and its token keep the same index; the
 * Ecrit_Resultat functions then fill the one token left through the Pose functions. The state is
 * global and positions are not checked here.
 */
#include "evaluator/tokens.h"

#include <cmath>

#include "kernel/context.h"
#include "kernel/errors.h"

std::string Motif_Expression;
std::vector<Jeton> Jetons;
bool Reduction_Faite = false;

namespace {

// Texte and Valeur keep what the token held before; the caller sets the one its letter uses.
void Nouveau(Jeton& jeton, char lettre) {
    jeton.Lettre = lettre;
    jeton.Litteral = false;
    jeton.Lisible = true;
    jeton.Slot = jeton.Fonction = -1;
}

} // namespace

void Pose_Nombre_Arrondi(Jeton& jeton, Nombre valeur) {
    Nouveau(jeton, 'N');
    jeton.Texte.clear();
    jeton.Valeur = Arrondi_15_Calcule(valeur);
    // An infinite or undefined result stays in the pattern as N, but reading it as a number then
    // fails.
    jeton.Lisible = std::isfinite(jeton.Valeur);
}

void Pose_Texte(Jeton& jeton, std::string_view texte) {
    Nouveau(jeton, 'T');
    jeton.Texte.assign(texte);
}

void Pose_Logique(Jeton& jeton, bool valeur) {
    Nouveau(jeton, 'L');
    jeton.Texte.assign(1, valeur ? 'T' : 'F');
}

// `nombre` is at least 1: the first token is reused and the others erased, so position 2 with 3
// tokens erases 3 and 4. The reference holds until Jetons next changes size.
Jeton& Remplace_Jetons(size_t position, size_t nombre, char lettre) {
    Jetons.erase(Jetons.begin() + std::ptrdiff_t(position) + 1,
                 Jetons.begin() + std::ptrdiff_t(position + nombre));
    Motif_Expression.replace(position, nombre, 1, lettre);
    Jeton& jeton = Jetons[position];
    Nouveau(jeton, lettre);
    Reduction_Faite = true;
    return jeton;
}

void Ecrit_Resultat_Nombre(size_t position, size_t nombre, Nombre valeur) {
    Pose_Nombre(Remplace_Jetons(position, nombre, 'N'), valeur);
}

// `texte` may not point into a token after `position`: those are erased or moved before it is
// copied.
void Ecrit_Resultat_Texte(size_t position, size_t nombre, std::string_view texte) {
    Pose_Texte(Remplace_Jetons(position, nombre, 'T'), texte);
}

void Ecrit_Resultat_Logique(size_t position, size_t nombre, bool valeur) {
    Pose_Logique(Remplace_Jetons(position, nombre, 'L'), valeur);
}

void Texte_Jeton(const Jeton& jeton, std::string& texte) {
    texte.clear();
    if (jeton.Lettre == 'N' && !jeton.Litteral)
        Ecrit_Nombre(jeton.Valeur, Separateur_Decimal, texte);
    else
        texte = jeton.Texte;
}

bool Lit_Nombre_Texte_Jeton(const Jeton& jeton, Nombre& valeur) {
    return Lit_Nombre(jeton.Texte, Separateur_Decimal, valeur);
}

bool Lit_Entier_Jeton(const Jeton& jeton, int32_t& valeur) {
    if (jeton.Litteral) return Lit_Nombre_Entier(jeton.Texte, valeur);
    return jeton.Lisible && Entier_32(jeton.Valeur, valeur);
}
