// Reading what a test's program left behind: files and the message-box log.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string Lit_Fichier(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    std::stringstream contenu;
    contenu << f.rdbuf();
    return contenu.str();
}

// The boxes logged through QUILLMARK_BOX_LOG, one text per box, escapes undone.
inline std::vector<std::string> Lit_Journal_Boites(const std::string& chemin) {
    std::vector<std::string> boites;
    std::istringstream journal(Lit_Fichier(chemin));
    for (std::string ligne; std::getline(journal, ligne);) {
        std::string texte;
        for (size_t i = 0; i < ligne.size(); ++i) {
            if (ligne[i] != '\\' || i + 1 == ligne.size()) {
                texte += ligne[i];
                continue;
            }
            const char c = ligne[++i];
            texte += c == 'r' ? '\r' : c == 'n' ? '\n' : c;
        }
        boites.push_back(texte);
    }
    return boites;
}

// The lines of a CR LF text; a last line without its end is kept.
inline std::vector<std::string> Lignes_CRLF(const std::string& texte) {
    std::vector<std::string> lignes;
    size_t debut = 0;
    for (size_t fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
        lignes.push_back(texte.substr(debut, fin - debut));
    if (debut < texte.size()) lignes.push_back(texte.substr(debut));
    return lignes;
}
