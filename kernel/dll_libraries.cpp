/*
 * Turns a declaration into a function address: its library number picks a slot of Table_LIBRARY,
 * whose module is opened if needed and then searched for the entry name.
 */
#include "kernel/dll_libraries.h"

#include "kernel/errors.h"
#include "kernel/tables.h"
#include "platform/codepage.h"
#include "platform/shared_libraries.h"

void* Entree_Declaration_DLL(const Tableau_Declaration_DLL& declaration) {
    const size_t numero = size_t(declaration.Numero_Library);
    if (numero >= Table_LIBRARY.size()) {
        Erreur_Execution(Erreur::Chargement_DLL);
        return nullptr;
    }
    Tableau_LIBRARY& library = Table_LIBRARY[numero];
    if (!library.Chargee) {
        library.Module = bibliotheques::Ouvre(cp1252::Chemin(declaration.Fichier));
        if (!library.Module) {
            Erreur_Execution(Erreur::Chargement_DLL);
            return nullptr;
        }
        // Set only once Module is known to be non-null, so a failed load is tried again at the
        // next call.
        library.Chargee = true;
    }
    void* entree = bibliotheques::Entree(library.Module, declaration.Nom_Entree);
    if (!entree) Erreur_Execution(Erreur::Introuvable_Bibliotheque);
    return entree;
}
