// Adding resources to a written executable: one update cycle per resource, with a
// string type, a string name and the neutral language.
#pragma once

#include <string>

#include "platform/resources.h"

namespace packager {

using Poignee_Ressources = ressources::Mise_A_Jour*;

// Opens an update of the file that keeps the resources it already has; null when
// the file cannot be read.
Poignee_Ressources Ouvre_Ressources(const std::string& fichier);
bool Ecrit_Ressource_Flux(Poignee_Ressources maj, const std::string& nom, const std::string& octets,
                          const std::string& type);
// Commits the update, or drops it when `abandon` is set; the handle is freed.
bool Ferme_Ressources(Poignee_Ressources maj, bool abandon);

// The three steps above; false when any of them failed (the file is then left as
// it was before this resource).
bool Ajoute_Ressource(const std::string& fichier, const std::string& nom, const std::string& octets,
                      const std::string& type);

} // namespace packager
