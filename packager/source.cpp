/*
 * Loads a source and replaces its #INCLUDE lines in place, giving one flat list of lines. Each
 * line carries the index of the file it came from, in a list parallel to the source, and each file
 * points to the one that included it. Following those links upward reveals a cycle. Charge_Source
 * reads the file first, then expands it, and empties the list on any failure.
 */
#include "packager/source.h"

#include "packager/files.h"
#include "packager/include_lookup.h"
#include "packager/notices.h"

namespace packager {

namespace {

constexpr std::string_view Directive = "#INCLUDE ";

// Where lines of the expanded source come from: a file, and the entry of the file
// whose directive brought it in (-1 for the source itself).
struct Origine {
    std::string identite;
    int parent;
};

// Only the chain of including files is searched, not every file seen: a file may be included twice
// side by side, but A including B including A is refused.
bool Deja_Inclus(const std::vector<Origine>& origines, int origine, const std::string& identite) {
    for (; origine >= 0; origine = origines[size_t(origine)].parent)
        if (origines[size_t(origine)].identite == identite) return true;
    return false;
}

Expansion Refuse(const std::string& ligne) {
    Signale("#INCLUDE : Error in line : " + ligne);
    return Expansion::Refusee;
}

} // namespace

Expansion Developpe_INCLUDE(Lignes& source, const std::string& chemin_source) {
    std::vector<Origine> origines{{Identite_Fichier(chemin_source), -1}};
    std::vector<int> origine_ligne(source.size(), 0);
    for (size_t i = 0; i < source.size();) {
        if (source[i].empty()) {
            ++i;
            continue;
        }
        const std::string ecrite = Sans_Blancs(source[i]);
        const std::string ligne = Majuscules(ecrite);
        // The keyword with its space takes nine characters, so ten leave at least one after it.
        if (ligne.size() < 10 || !ligne.starts_with(Directive)) {
            ++i;
            continue;
        }
        // The line ends with a quote, so the first quote after the keyword exists.
        const size_t ouvrante = ligne.find('"', Directive.size());
        // The second test refuses a line whose only quote is the last character. In #INCLUDE
        // "a.bas" the opening quote is at 9 and the length is 16, so the name is the 5 characters
        // from position 10.
        if (ligne.back() != '"' || ouvrante == ligne.size() - 1) return Refuse(ligne);
        // Upper-casing keeps positions: the name is taken with the letters as written.
        const std::string nom =
            Trouve_Inclus(ecrite.substr(ouvrante + 1, ligne.size() - ouvrante - 2));
        std::string octets, erreur;
        if (!Lit_Fichier(nom, octets, erreur)) {
            Signale(erreur);
            return Expansion::Fichier_Illisible;
        }
        const std::string identite = Identite_Fichier(nom);
        if (Deja_Inclus(origines, origine_ligne[i], identite)) return Refuse(ligne);
        origines.push_back({identite, origine_ligne[i]});

        const Lignes inclues = Decoupe_Lignes(octets);
        // The index does not advance: the first included line is examined next, which expands
        // nested directives, and an empty file simply removes the line. Both lists need the same
        // edit, or lines would be tied to the wrong files. Three lines included at index 2 of a
        // five-line source make seven, and the scan resumes at 2.
        const auto position = std::ptrdiff_t(i);
        source.erase(source.begin() + position);
        source.insert(source.begin() + position, inclues.begin(), inclues.end());
        origine_ligne.erase(origine_ligne.begin() + position);
        origine_ligne.insert(origine_ligne.begin() + position, inclues.size(),
                             int(origines.size() - 1));
    }
    return Expansion::Faite;
}

bool Charge_Source(const std::string& chemin, Lignes& source) {
    std::string octets, erreur;
    if (!Lit_Fichier(chemin, octets, erreur)) {
        Signale(erreur);
        source.clear();
        return false;
    }
    source = Decoupe_Lignes(octets);
    const Expansion resultat = Developpe_INCLUDE(source, chemin);
    if (resultat == Expansion::Faite) return true;
    // An unreadable file has already had its own message, so only a refused directive gets this
    // second one.
    if (resultat == Expansion::Refusee) Signale("#INCLUDE problem");
    source.clear();
    return false;
}

} // namespace packager
