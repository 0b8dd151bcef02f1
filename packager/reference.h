// The language reference: one record per keyword, 19 fields each opened by a
// marker line (0 1 2 B a C 3 D 4 E 5 G 6 H 7 I 8 J 9), the records ended by a
// line "F". Readers stop at the first "F" line.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "packager/texts.h"

namespace packager {

// The fields in the order of their markers.
enum Champ : size_t {
    Mot,
    Syntaxe,
    Resume_Francais,
    Resume_Anglais,
    Resume_Minuscules_Francais,
    Resume_Minuscules_Anglais,
    Genre_Francais,
    Genre_Anglais,
    Action_Francais,
    Action_Anglais,
    Syntaxe_Francais,
    Syntaxe_Anglais,
    Usage_Francais,
    Usage_Anglais,
    Erreur_Francais,
    Erreur_Anglais,
    Exemple_Francais,
    Exemple_Anglais,
    En_Rapport,
    Nombre_Champs
};
constexpr std::string_view Marqueurs = "012BaC3D4E5G6H7I8J9";

using Fiche = std::array<Lignes, Nombre_Champs>;

// The index of each record's "0" line, in order.
std::vector<size_t> Debuts_Fiches(const Lignes& reference);
// The keyword of each record, in the reference's order.
Lignes Mots_Cles(const Lignes& reference);
// The ordinal (from 1) of the first record whose keyword is `mot`, compared with
// its letter case; 0 when none is.
int Cherche_Mot_Cle(const Lignes& reference, const std::string& mot);
// The fields of the record of that ordinal (from 1; it must exist). A field runs
// up to the next marker; the last one up to the next record or the "F" line.
Fiche Lit_Fiche(const Lignes& reference, int ordinal);

// The reference that the packager carries (resource "KEYWORDS"); false when it
// carries none.
bool Charge_Reference(Lignes& reference);

} // namespace packager
