/*
 * Cuts a text into lines in one pass, copying each without its line end; empty lines are kept.
 */
#include "platform/strings.h"

std::vector<std::string> Decoupe_Lignes(std::string_view texte) {
    std::vector<std::string> lignes;
    const size_t zero = texte.find('\0');
    if (zero != std::string_view::npos) texte = texte.substr(0, zero);
    size_t debut = 0;
    for (size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] != '\r' && texte[i] != '\n') continue;
        lignes.emplace_back(texte.substr(debut, i - debut));
        if (texte[i] == '\r' && i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
        debut = i + 1;
    }
    // False after a closing line end, so "A\n" gives one line, not two.
    if (debut < texte.size()) lignes.emplace_back(texte.substr(debut));
    return lignes;
}
