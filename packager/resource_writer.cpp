/*
 * Wraps the resource update calls in three steps, open, write and close, which Ajoute_Ressource
 * chains for a single resource. A handle once opened must reach Ferme_Ressources.
 */
#include "packager/resource_writer.h"

#include "platform/codepage.h"

namespace packager {

using ressources::Identifiant;

Poignee_Ressources Ouvre_Ressources(const std::string& fichier) {
    return ressources::BeginUpdateResource(cp1252::Chemin(fichier), false);
}

bool Ecrit_Ressource_Flux(Poignee_Ressources maj, const std::string& nom, const std::string& octets,
                          const std::string& type) {
    return ressources::UpdateResource(maj, Identifiant::Texte(type), Identifiant::Texte(nom), 0,
                                      octets);
}

bool Ferme_Ressources(Poignee_Ressources maj, bool abandon) {
    return ressources::EndUpdateResource(maj, abandon);
}

bool Ajoute_Ressource(const std::string& fichier, const std::string& nom, const std::string& octets,
                      const std::string& type) {
    Poignee_Ressources maj = Ouvre_Ressources(fichier);
    if (!maj) return false;
    if (!Ecrit_Ressource_Flux(maj, nom, octets, type)) {
        // A failed write must still close the update, since closing frees the handle; passing true
        // drops the change instead of committing it.
        Ferme_Ressources(maj, true);
        return false;
    }
    return Ferme_Ressources(maj, false);
}

} // namespace packager
