/*
 * Keeps the labels of the program and finds the statement each one stands for. Entries fill slots
 * 1 to Prochain_Label - 1, and lookups scan them in order, so the earliest of two equal names
 * wins. Changements_Labels goes up with each emptying or insertion, which lets a holder of a
 * looked-up index notice that it may be stale.
 */
#include "kernel/labels.h"

#include "kernel/host_window.h"
#include "kernel/tables.h"
#include "platform/strings.h"

uint64_t Changements_Labels = 0;

void Init_Table_Labels() {
    ++Changements_Labels;
    Prochain_Label = 1;
    if (Table_Labels.size() > 1) Table_Labels[1] = Tableau_Labels{};
}

bool Is_Label(std::string_view nom, int32_t& index) {
    for (int32_t i = 1; i < Prochain_Label; ++i)
        if (Table_Labels[size_t(i)].Nom == nom) {
            index = Table_Labels[size_t(i)].Index;
            return true;
        }
    return false;
}

bool Controle_Label(std::string_view nom) {
    int32_t index;
    return Is_Label(nom, index);
}

bool Insere_Label(std::string_view nom, int32_t index) {
    // Room is made first, since the next line writes at Prochain_Label.
    Agrandit_Si_Plein(Table_Labels, Prochain_Label, Contexte.Capacite_Labels);
    Table_Labels[size_t(Prochain_Label)] = {std::string(nom), index};
    ++Changements_Labels;
    ++Prochain_Label;
    return true;
}

bool Syntaxe_Label(std::string_view nom) {
    for (size_t i = 0; i + 1 < nom.size(); ++i) {
        const char c = nom[i];
        const bool permis =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!permis) return false;
    }
    return true;
}

int32_t Cherche_Label_Dans_Source(std::string_view nom) {
    const auto& programme = Contexte.Programme_Prepare;
    int32_t resultat = -1, trouves = 0;
    for (size_t j = 0; j < programme.size(); ++j) {
        const std::string& s = programme[j];
        // The length test rules out longer names: FIN matches the four characters of "FIN:" alone.
        if (s.size() != nom.size() + 1 || s.back() != ':') continue;
        bool egal = true;
        // Folding applies to the statement only, so nom must already be upper case.
        for (size_t i = 0; i < nom.size() && egal; ++i) egal = Majuscule(s[i]) == nom[i];
        if (!egal) continue;
        ++trouves;
        resultat = int32_t(j);
    }
    return trouves >= 2 ? -2 : resultat;
}

bool Extrait_Gauche_LABEL(std::string& liste, std::string& nom) {
    if (liste.empty()) return false;
    liste = Sans_Blancs(liste);
    const size_t virgule = liste.find(',');
    // The last name empties the list, so the following call returns false: "A,B" gives A, then B,
    // then the end.
    if (virgule == std::string::npos) {
        nom = liste;
        liste.clear();
        return true;
    }
    nom = Sans_Blancs(std::string_view(liste).substr(0, virgule));
    liste = Sans_Blancs(std::string_view(liste).substr(virgule + 1));
    return true;
}
