#include "evaluator/tokens.h"

#include <cmath>

#include "kernel/context.h"
#include "kernel/errors.h"

std::string Motif_Expression;
std::vector<Jeton> Jetons;
bool Reduction_Faite = false;

Jeton& Remplace_Jetons(size_t position, size_t nombre, char lettre) {
    Jetons.erase(Jetons.begin() + std::ptrdiff_t(position) + 1,
                 Jetons.begin() + std::ptrdiff_t(position + nombre));
    Motif_Expression.replace(position, nombre, 1, lettre);
    Jeton& jeton = Jetons[position];
    jeton.Lettre = lettre;
    jeton.Litteral = false;
    jeton.Lisible = true;
    jeton.Slot = jeton.Fonction = -1;
    Reduction_Faite = true;
    return jeton;
}

void Ecrit_Resultat_Nombre(size_t position, size_t nombre, Nombre valeur) {
    Jeton& jeton = Remplace_Jetons(position, nombre, 'N');
    jeton.Valeur = Arrondi_15(valeur);
    jeton.Lisible = std::isfinite(jeton.Valeur);
    jeton.Texte.clear();
}

void Ecrit_Resultat_Texte(size_t position, size_t nombre, std::string_view texte) {
    Remplace_Jetons(position, nombre, 'T').Texte.assign(texte);
}

void Ecrit_Resultat_Logique(size_t position, size_t nombre, bool valeur) {
    Remplace_Jetons(position, nombre, 'L').Texte.assign(valeur ? "T" : "F");
}

void Texte_Jeton(const Jeton& jeton, std::string& texte) {
    texte.clear();
    if (jeton.Lettre == 'N' && !jeton.Litteral)
        Ecrit_Nombre(jeton.Valeur, Separateur_Decimal, texte);
    else
        texte = jeton.Texte;
}

bool Lit_Jeton_Nombre(size_t position, Nombre& valeur) {
    const Jeton& jeton = Jetons[position];
    if (jeton.Lettre == 'N') {
        valeur = jeton.Valeur;
        return jeton.Lisible;
    }
    return Lit_Nombre(jeton.Texte, Separateur_Decimal, valeur);
}

bool Lit_Jeton_Entier(size_t position, int32_t& valeur) {
    const Jeton& jeton = Jetons[position];
    if (jeton.Litteral) return Lit_Nombre_Entier(jeton.Texte, valeur);
    const Nombre x = jeton.Valeur;
    if (!jeton.Lisible || x != std::trunc(x) || x < -2147483648.0L || x > 2147483647.0L)
        return false;
    valeur = int32_t(x);
    return true;
}
