/*
 * Joins lines into one CR LF text and tests a text's upper-cased tail against an ending, which
 * must be given in capitals.
 */
#include "packager/texts.h"

namespace packager {

bool Finit_Par_Majuscules(std::string_view texte, std::string_view fin) {
    return texte.size() >= fin.size() && Majuscules(texte.substr(texte.size() - fin.size())) == fin;
}

std::string Texte_CRLF(const Lignes& lignes) {
    std::string texte;
    for (const std::string& ligne : lignes) texte += ligne + "\r\n";
    return texte;
}

} // namespace packager
