// Whole-file reads and writes of the packager; file names are code page 1252.
#pragma once

#include <string>

namespace packager {

// Reads the whole file. On failure `erreur` holds the message of a file that
// cannot be opened: Cannot open file "NAME". REASON
bool Lit_Fichier(const std::string& nom, std::string& octets, std::string& erreur);

// Writes the file with mode 0755 through a temporary file beside it that is then
// renamed over it: on failure nothing of it is left behind.
bool Ecrit_Executable(const std::string& nom, const std::string& octets);

} // namespace packager
