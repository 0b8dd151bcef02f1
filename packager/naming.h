// The names of one build, from the source path as it was given.
#pragma once

#include <string>

namespace packager {

struct Noms {
    std::string source;     // Nom_Source: the file-name part
    std::string dossier;    // Dossier_Source: the folder part with its "/", or empty
    std::string executable; // Nom_Executable: the source name with ".exe" for ".bas"

    // The executable lies beside the source.
    std::string Chemin_Executable() const { return dossier + executable; }
};

// A source name as the command line accepts it: at least five characters, ending
// in ".bas" in any letter case.
bool Est_Nom_Source(const std::string& chemin);

// Nom_Executable stays empty when the file name does not end in ".bas".
Noms Nomme(const std::string& chemin);

} // namespace packager
