// Media embedded in a stand-alone executable: the pictures and text files that the
// packager added as resources, looked up before the file of that name on disk.
#pragma once

#include <optional>
#include <string>

namespace medias {

// The resource name of a file name: upper-cased (a to z only), folder included, so
// that a name written with a folder never matches an embedded medium.
std::string Nom_Ressource(const std::string& nom_fichier);

// The resource type by the last four characters of the name (the whole name when
// it is shorter), upper-cased: "BITMAP" for ".BMP", "JPEG" for ".JPG", "RCDATA"
// for ".TXT"; empty for any other ending.
std::string Type_Par_Extension(const std::string& nom_fichier);

// The bytes of the resource of that string type and the file's resource name in
// the running executable; nothing when it carries none.
std::optional<std::string> Media_Embarque(const std::string& nom_fichier, const std::string& type);
// The same with the type that the name's extension gives.
std::optional<std::string> Media_Embarque(const std::string& nom_fichier);

} // namespace medias
