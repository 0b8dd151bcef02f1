#include "packager/reference.h"

#include "platform/resources.h"

namespace packager {

namespace {

constexpr std::string_view Fin_Reference = "F";
constexpr std::string_view Debut_Fiche = "0";

// Whether `ligne` closes the field `champ`: the next field's marker, or for the
// last field the next record or the end of the reference.
bool Ferme(size_t champ, const std::string& ligne) {
    if (champ + 1 < Nombre_Champs) return ligne.size() == 1 && ligne[0] == Marqueurs[champ + 1];
    return ligne == Debut_Fiche || ligne == Fin_Reference;
}

} // namespace

std::vector<size_t> Debuts_Fiches(const Lignes& reference) {
    std::vector<size_t> debuts;
    // The line after a "0" is its keyword, never taken for a marker.
    for (size_t i = 0; i < reference.size() && reference[i] != Fin_Reference; ++i) {
        if (reference[i] != Debut_Fiche || i + 1 == reference.size()) continue;
        debuts.push_back(i);
        ++i;
    }
    return debuts;
}

Lignes Mots_Cles(const Lignes& reference) {
    Lignes mots;
    for (size_t debut : Debuts_Fiches(reference)) mots.push_back(reference[debut + 1]);
    return mots;
}

int Cherche_Mot_Cle(const Lignes& reference, const std::string& mot) {
    const Lignes mots = Mots_Cles(reference);
    for (size_t i = 0; i < mots.size(); ++i)
        if (mots[i] == mot) return int(i + 1);
    return 0;
}

Fiche Lit_Fiche(const Lignes& reference, int ordinal) {
    Fiche fiche;
    size_t i = Debuts_Fiches(reference).at(size_t(ordinal - 1)) + 1;
    for (size_t champ = 0; champ < Nombre_Champs; ++champ, ++i) {
        for (; i < reference.size() && !Ferme(champ, reference[i]); ++i)
            fiche[champ].push_back(reference[i]);
    }
    return fiche;
}

bool Charge_Reference(Lignes& reference) {
    std::string texte;
    if (!ressources::Trouve_Ressource(ressources::Identifiant::Nombre(ressources::RT_RCDATA),
                                      ressources::Identifiant::Texte("KEYWORDS"), texte))
        return false;
    reference = Decoupe_Lignes(texte);
    return true;
}

} // namespace packager
