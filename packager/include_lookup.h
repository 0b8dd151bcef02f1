// The file that an #INCLUDE directive names.
#pragma once

#include <string>

namespace packager {

// The name to open for `nom` (code page 1252): a name with a folder as written; a
// bare name in the current folder as written, else the file of the current folder
// whose name differs from it only in letter case (a to z). When none exists the
// name as written, whose opening then fails.
std::string Trouve_Inclus(const std::string& nom);

// What identifies a file whatever the path that names it (links and "." resolved),
// so that an include cycle is recognised.
std::string Identite_Fichier(const std::string& nom);

} // namespace packager
