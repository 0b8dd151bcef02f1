/*
 * Opens a file into a numbered slot of tables that the caller supplies. The bundle of tables holds
 * references, so these functions change the caller's own vectors and capacity through a const
 * argument. The number and name are checked first, then the caller's opener runs, and a refusal at
 * any point leaves the tables as they were.
 */
#include "executor/files/file_slots.h"

#include <algorithm>

#include "executor/dispatch/conventions.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"

namespace {

// Both tables hold numbers 0 to n + 1 once n is above the capacity; open files
// keep their fichiers.
void Agrandit(const Slots_Fichiers& fichiers, int32_t n) {
    if (n <= fichiers.capacite) return;
    fichiers.capacite = n;
    // The tables never shrink: 10 entries stay 10 for n = 3, while n = 20 gives 22.
    const size_t taille = std::max(fichiers.entrees.size(), size_t(n) + 2);
    fichiers.entrees.resize(taille);
    fichiers.flux.resize(taille, nullptr);
}

} // namespace

bool Slot_Ouvert(const Slots_Fichiers& fichiers, int32_t n) {
    return n >= 0 && size_t(n) < fichiers.entrees.size() &&
           !fichiers.entrees[size_t(n)].Mode.empty();
}

void Ouvre_Slot(const Slots_Fichiers& fichiers, const char* mode, const Ouvreur& ouvre) {
    Contexte_Interpreteur& f = Contexte;
    int32_t n;
    if (!Argument_Entier(f.Parametre[1], n, Erreur::Expression_Fichier)) return;
    if (n < 1 || n > Numero_Maximal_Table) {
        Erreur_Execution(Erreur::Fichier_Hors_Limites);
        return;
    }
    if (Slot_Ouvert(fichiers, n)) {
        Erreur_Execution(Erreur::Fichier_Utilise);
        return;
    }
    std::string nom;
    if (!Argument_Texte(f.Parametre[2], nom)) return;
    for (int32_t i = 1; i <= fichiers.capacite && size_t(i) < fichiers.entrees.size(); ++i)
        if (fichiers.entrees[size_t(i)].Nom == nom) {
            Erreur_Execution(Erreur::Fichier_Utilise);
            return;
        }
    Erreur erreur = Erreur::Aucune;
    std::FILE* flux = ouvre(nom, erreur);
    if (!flux) {
        Erreur_Execution(erreur);
        return;
    }
    // Growth comes first, since n may lie past the end of both vectors.
    Agrandit(fichiers, n);
    fichiers.flux[size_t(n)] = flux;
    fichiers.entrees[size_t(n)] = {mode, std::move(nom)};
}
