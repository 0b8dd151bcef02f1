#include "kernel/data_reading.h"

#include <algorithm>

#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/tables.h"
#include "platform/strings.h"

namespace {

// A DATA statement: trimmed, longer than 5 characters and beginning "DATA " in
// any letter case. Its items are the rest, as written.
bool Est_DATA(const std::string& instruction, std::string& items) {
    const std::string texte = Sans_Blancs(instruction);
    if (texte.size() <= 5 || Majuscules(std::string_view(texte).substr(0, 5)) != "DATA ")
        return false;
    items = texte.substr(5);
    return true;
}

// The statement index of a declared label (exact name, the first declaration
// wins), or -1. The label table's own lookup will replace it.
int32_t Index_Label(const std::string& nom) {
    const size_t fin = std::min(size_t(std::max(Prochain_Label, 1)), Table_Labels.size());
    for (size_t i = 1; i < fin; ++i)
        if (Table_Labels[i].Nom == nom) return Table_Labels[i].Index;
    return -1;
}

// Moves the next item of the current statement into Parametre[1].
void Prend_Item() {
    std::string& reste = Contexte.DATA_Reste;
    std::string item = Extrait_Gauche_READ(reste);
    if (item.size() == reste.size())
        reste.clear();
    else
        reste.erase(0, item.size() + 1);
    Contexte.Parametre[1] = std::move(item);
}

} // namespace

void Restore_DATA(const std::string& label) {
    Contexte_Interpreteur& f = Contexte;
    f.DATA_Trouve = false;
    const int32_t debut = label.empty() ? 0 : std::max(Index_Label(label), 0);
    std::string items;
    for (size_t i = size_t(debut); i < f.Programme_Prepare.size(); ++i) {
        if (!Est_DATA(f.Programme_Prepare[i], items)) continue;
        f.DATA_Trouve = true;
        f.DATA_Index_Trouve = f.DATA_Index_Courant = int32_t(i);
        f.DATA_Reste = f.DATA_Texte_Trouve = items;
        return;
    }
}

bool Lit_DATA_Suivant() {
    Contexte_Interpreteur& f = Contexte;
    if (!f.DATA_Reste.empty()) {
        Prend_Item();
        return true;
    }
    const auto& programme = f.Programme_Prepare;
    for (size_t i = size_t(std::max<int64_t>(int64_t(f.DATA_Index_Courant) + 1, 0));
         i < programme.size(); ++i) {
        if (!Est_DATA(programme[i], f.DATA_Reste)) continue;
        f.DATA_Index_Courant = int32_t(i);
        Prend_Item();
        return true;
    }
    Erreur_Execution(Erreur::DATA_Epuisee);
    return false;
}

std::string Extrait_Gauche_READ(const std::string& liste) {
    bool entre_guillemets = false;
    for (size_t i = 0; i < liste.size(); ++i) {
        if (liste[i] == '"') entre_guillemets = !entre_guillemets;
        if (liste[i] == ',' && !entre_guillemets) return liste.substr(0, i);
    }
    return liste;
}
