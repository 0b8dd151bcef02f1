/*
 * Settles which file an include name opens and gives files a comparable identity. Names come in as
 * code page 1252 and are converted before each file system query.
 */
#include "packager/include_lookup.h"

#include <filesystem>
#include <system_error>

#include "packager/texts.h"
#include "platform/codepage.h"

namespace fs = std::filesystem;

namespace packager {

std::string Trouve_Inclus(const std::string& nom) {
    std::error_code erreur;
    if (nom.find('/') != std::string::npos || fs::exists(cp1252::Chemin(nom), erreur)) return nom;
    std::string trouve;
    const std::string cherche = Majuscules(nom);
    // If "Part.bas" and "PART.BAS" both match "part.bas", "PART.BAS" is chosen, as "A" comes
    // before "a" in byte order. A listing error ends the search with the best name found so far.
    for (fs::directory_iterator it(".", erreur), fin; !erreur && it != fin; it.increment(erreur)) {
        const std::string candidat = cp1252::Depuis_Utf8(it->path().filename().string());
        if (Majuscules(candidat) != cherche || !it->is_regular_file(erreur)) continue;
        // Several spellings of one name: the first in byte order, whatever the listing's order.
        if (trouve.empty() || candidat < trouve) trouve = candidat;
    }
    return trouve.empty() ? nom : trouve;
}

std::string Identite_Fichier(const std::string& nom) {
    std::error_code erreur;
    const fs::path chemin = cp1252::Chemin(nom);
    fs::path identite = fs::canonical(chemin, erreur);
    // A canonical path needs an existing file; otherwise the absolute path is tidied as text,
    // without resolving links.
    if (erreur) identite = fs::absolute(chemin, erreur).lexically_normal();
    return identite.string();
}

} // namespace packager
