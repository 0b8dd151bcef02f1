/*
 * Chooses a parser by the number of parameters alone, and lets that parser check its option and
 * fill a Commande or refuse. Nothing is carried out here: the caller acts on the genre it gets
 * back.
 */
#include "packager/command_line.h"

#include "packager/naming.h"
#include "packager/texts.h"

namespace packager {

namespace {

Commande De_Genre(Commande::Genre genre) {
    Commande c;
    c.genre = genre;
    return c;
}

Commande Refus(const char* message) {
    Commande c = De_Genre(Commande::Refus);
    c.message = message;
    return c;
}

Commande Liste(const std::string& option) {
    if (option != "-L") return Refus("Bad option");
    return De_Genre(Commande::Liste);
}

Commande Construction(const std::string& option, const std::string& fichier) {
    // The option arrives upper-cased but the file name as typed: "-e prog.bas" gives Executable
    // with fichier "prog.bas".
    if ((option != "-E" && option != "-A") || !Est_Nom_Source(fichier))
        return Refus("Bad parameters");
    Commande c = De_Genre(option == "-E" ? Commande::Executable : Commande::Application);
    c.fichier = fichier;
    return c;
}

Commande Page(const std::string& option, const std::string& langue, const std::string& mot) {
    // "-k 1 Print" gives a Page with anglais false and mot_cle "Print"; a language of "2" is
    // refused.
    if ((langue != "0" && langue != "1") || option != "-K") return Refus("Bad option");
    Commande c = De_Genre(Commande::Page);
    c.anglais = langue == "0";
    c.mot_cle = mot;
    return c;
}

} // namespace

Commande Analyse_Parametres(const std::vector<std::string>& parametres) {
    std::vector<std::string> p;
    // A parameter left empty by the trimming still counts: "-L" followed by a blank one makes two,
    // and is refused by Construction.
    for (const std::string& parametre : parametres) p.push_back(Sans_Blancs(parametre));
    switch (p.size()) {
    case 0: return De_Genre(Commande::Menu);
    case 1: return Liste(Majuscules(p[0]));
    case 2: return Construction(Majuscules(p[0]), p[1]);
    case 3: return Page(Majuscules(p[0]), p[1], p[2]);
    default: return De_Genre(Commande::Rien);
    }
}

} // namespace packager
