// make-standalone INTERPRETER SOURCE.bas OUTPUT [--numeric-type]
// Writes OUTPUT: a copy of INTERPRETER carrying the bytes of SOURCE.bas as its only
// resource, type "RCDATA" (string), name "SOURCE_6BQ7A_TXT", language 0. With
// --numeric-type the type is the numeric RT_RCDATA instead, which the interpreter
// must not take for its program. OUTPUT is replaced only once it is complete.
#include "platform/resources.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace ressources;

namespace {

int Echec(const std::string& message) {
    std::fprintf(stderr, "make-standalone: %s\n", message.c_str());
    return 1;
}

bool Lit_Fichier(const std::string& chemin, std::string& octets) {
    std::ifstream entree(chemin, std::ios::binary);
    octets.assign(std::istreambuf_iterator<char>(entree), {});
    return entree.good() || entree.eof();
}

} // namespace

int main(int argc, char** argv) {
    const bool numerique = argc == 5 && std::string(argv[4]) == "--numeric-type";
    if (argc != 4 && !numerique)
        return Echec("usage: make-standalone INTERPRETER SOURCE.bas OUTPUT [--numeric-type]");
    const std::string interpreteur = argv[1], source = argv[2], sortie = argv[3];

    std::string programme;
    if (!fs::is_regular_file(source) || !Lit_Fichier(source, programme))
        return Echec("cannot read " + source);

    // Built beside OUTPUT under another name, then renamed over it.
    const std::string temporaire = sortie + ".part-" + std::to_string(::getpid());
    std::error_code erreur;
    if (!fs::copy_file(interpreteur, temporaire, fs::copy_options::overwrite_existing, erreur))
        return Echec("cannot copy " + interpreteur + " to " + temporaire + ": " + erreur.message());

    const Identifiant type =
        numerique ? Identifiant::Nombre(RT_RCDATA) : Identifiant::Texte("RCDATA");
    Mise_A_Jour* maj = BeginUpdateResource(temporaire, true);
    bool ok = maj != nullptr;
    if (ok) {
        ok = UpdateResource(maj, type, Identifiant::Texte("SOURCE_6BQ7A_TXT"), 0, programme);
        ok = EndUpdateResource(maj, !ok) && ok; // abandoned when the update failed
    }
    if (!ok || ::rename(temporaire.c_str(), sortie.c_str()) != 0) {
        fs::remove(temporaire, erreur);
        return Echec("cannot write " + sortie);
    }
    return 0;
}
