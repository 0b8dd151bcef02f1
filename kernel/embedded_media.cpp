/*
 * Turns a file name into a resource name and a resource type, then looks for a resource under that
 * pair, so that an unlisted extension ends the search before any resource is read.
 */
#include "kernel/embedded_media.h"

#include <algorithm>

#include "platform/strings.h"
#include "platform/resources.h"

namespace medias {

namespace {

struct Extension_Media {
    const char* extension;
    const char* type;
};

constexpr Extension_Media Extensions[] = {
    {".BMP", "BITMAP"},
    {".JPG", "JPEG"},
    {".TXT", "RCDATA"},
};

} // namespace

std::string Nom_Ressource(const std::string& nom_fichier) {
    return Majuscules(nom_fichier);
}

std::string Type_Par_Extension(const std::string& nom_fichier) {
    // std::min keeps the subtraction from going below zero: "A.C" has 3 characters and is taken
    // whole from 0, while "PHOTO.BMP" is cut from 9 - 4 = 5.
    const std::string fin = Majuscules(
        nom_fichier.substr(nom_fichier.size() - std::min<size_t>(4, nom_fichier.size())));
    for (const Extension_Media& e : Extensions)
        if (fin == e.extension) return e.type;
    return {};
}

std::optional<std::string> Media_Embarque(const std::string& nom_fichier, const std::string& type) {
    std::string octets;
    if (type.empty() || !ressources::Trouve_Ressource(
                            ressources::Identifiant::Texte(type),
                            ressources::Identifiant::Texte(Nom_Ressource(nom_fichier)), octets))
        return std::nullopt;
    return octets;
}

std::optional<std::string> Media_Embarque(const std::string& nom_fichier) {
    return Media_Embarque(nom_fichier, Type_Par_Extension(nom_fichier));
}

} // namespace medias
