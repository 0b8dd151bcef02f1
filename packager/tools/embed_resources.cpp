// embed-resources PACKAGER INTERPRETER KEYWORDS.txt
// Gives the packager executable its own resources, both of the numeric type
// RT_RCDATA: "QUILLMARK", the interpreter byte for byte, and "KEYWORDS", the
// language reference converted from UTF-8 to code page 1252. Any resources the
// packager had before are dropped.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/codepage.h"
#include "platform/resources.h"

using namespace ressources;

namespace {

constexpr uint16_t Langue = 1036;

bool Lit(const char* chemin, std::string& octets) {
    std::ifstream entree(chemin, std::ios::binary);
    octets.assign(std::istreambuf_iterator<char>(entree), {});
    return entree.is_open() && !entree.bad();
}

int Echec(const std::string& message) {
    std::fprintf(stderr, "embed-resources: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Echec("usage: embed-resources PACKAGER INTERPRETER KEYWORDS.txt");
    std::string interpreteur, reference;
    if (!Lit(argv[2], interpreteur)) return Echec(std::string("cannot read ") + argv[2]);
    if (!Lit(argv[3], reference)) return Echec(std::string("cannot read ") + argv[3]);
    if (reference.starts_with("\xEF\xBB\xBF")) reference.erase(0, 3);

    Mise_A_Jour* maj = BeginUpdateResource(argv[1], true);
    if (!maj) return Echec(std::string("cannot read ") + argv[1]);
    const bool ok =
        UpdateResource(maj, Identifiant::Nombre(RT_RCDATA), Identifiant::Texte("QUILLMARK"), Langue,
                       interpreteur) &&
        UpdateResource(maj, Identifiant::Nombre(RT_RCDATA), Identifiant::Texte("KEYWORDS"), Langue,
                       cp1252::Depuis_Utf8(reference));
    if (!EndUpdateResource(maj, !ok) || !ok) return Echec(std::string("cannot write ") + argv[1]);
    return 0;
}
