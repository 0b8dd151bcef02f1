// The spreadsheet layer where no spreadsheet application was found at build time:
// it never starts, so every command reports that the application cannot run.
#include "platform/spreadsheet/spreadsheet.h"

struct Tableur::Etat {};

Tableur& Tableur::Instance() {
    static Tableur tableur;
    return tableur;
}
Tableur::Tableur() = default;
Tableur::~Tableur() = default;
bool Tableur::Demarre(bool, int, std::string& raison) {
    raison = "no spreadsheet application was found when quillmark was built";
    return false;
}
void Tableur::Arrete() {}
bool Tableur::Lance() const {
    return false;
}
bool Tableur::Nouveau_Classeur(int&) {
    return false;
}
bool Tableur::Ouvre_Classeur(const std::string&, int&) {
    return false;
}
bool Tableur::Ferme_Classeur(int) {
    return false;
}
bool Tableur::Enregistre_Classeur(int, const std::string&) {
    return false;
}
bool Tableur::Choisit_Feuille(int, int) {
    return false;
}
bool Tableur::Ecrit(int, int, const Cellule&, const std::string&) {
    return false;
}
bool Tableur::Lit(int, int, const Cellule&, bool, std::string&) {
    return false;
}
