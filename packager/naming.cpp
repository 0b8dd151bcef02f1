/*
 * Derives a build's names from the path's text alone, without consulting the disk.
 */
#include "packager/naming.h"

#include "packager/texts.h"

namespace packager {

namespace {
constexpr std::string_view Extension_Source = ".BAS";
}

bool Est_Nom_Source(const std::string& chemin) {
    // The minimum of five refuses a bare ".bas" and admits "a.bas".
    return chemin.size() >= 5 && Finit_Par_Majuscules(chemin, Extension_Source);
}

Noms Nomme(const std::string& chemin) {
    Noms noms;
    // "jeux/demo.Bas" gives the folder "jeux/", the source "demo.Bas" and the executable
    // "demo.exe"; without a slash the folder is empty.
    const size_t barre = chemin.rfind('/');
    noms.dossier = barre == std::string::npos ? "" : chemin.substr(0, barre + 1);
    noms.source = chemin.substr(noms.dossier.size());
    if (Finit_Par_Majuscules(noms.source, Extension_Source))
        noms.executable =
            noms.source.substr(0, noms.source.size() - Extension_Source.size()) + ".exe";
    return noms;
}

} // namespace packager
