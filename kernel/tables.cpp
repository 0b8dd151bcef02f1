/*
 * Holds the tables and counters that the kernel shares, gives the tables their first sizes, and
 * closes the files and libraries they refer to. Sizing puts the first limits into Contexte and
 * then resizes each table from them, so that limits and tables agree again after either has grown.
 * A resize closes no stream and unloads no library, so the two release functions have to run
 * before it. The counts of entries in use and the two call stacks are left alone by the sizing.
 */
#include "kernel/tables.h"

#include <dlfcn.h>
#include <utility>

#include "kernel/event_handlers.h"
#include "kernel/host_window.h"
#include "kernel/objects.h"
#include "kernel/sprites.h"
#include "kernel/variables.h"

std::vector<Tableau_Labels> Table_Labels;
int32_t Prochain_Label = 1;

std::vector<Tableau_IF> Table_IF;
std::vector<Tableau_Boucles_For> Table_FOR;
uint64_t Ecritures_FOR = 0;
std::vector<Tableau_WHILE> Table_WHILE;
std::vector<Tableau_REPEAT> Table_REPEAT;
std::vector<Tableau_SELECT> Table_SELECT;
// Indexed by the SELECT, then by its CASE; both tables are sized alike.
std::vector<std::vector<int32_t>> Lignes_CASE, Valeurs_CASE;
int32_t Nombre_IF = 0, Nombre_FOR = 0, Nombre_WHILE = 0, Nombre_REPEAT = 0, Nombre_SELECT = 0;

std::vector<Tableau_Sub> Table_SUB;
std::vector<Tableau_Fnc> Table_FNC;
int32_t Nombre_SUB = 0, Nombre_FNC = 0;
std::vector<int32_t> Pile_Appels_SUB(Taille_Piles_Appels), Pile_Appels_FNC(Taille_Piles_Appels);
int32_t Profondeur_Appels_SUB = 0, Profondeur_Appels_FNC = 0;

std::vector<Tableau_LIBRARY> Table_LIBRARY;
std::vector<Tableau_Declaration_DLL> Table_COMMAND, Table_Fonctions_DLL;
int32_t Nombre_COMMAND = 0, COMMAND_Courante = 0, Nombre_Fonctions_DLL = 0,
        Fonction_DLL_Courante = 0;

std::vector<Tableau_Fichiers> Table_Fichiers_Texte, Table_Fichiers_Binaires, Table_Fichiers_Excel;
// Each stream has the index of its entry in the table of text or binary files; Excel files have no
// stream here.
std::vector<std::FILE*> Fichiers_Texte, Flux_Fichiers_Binaires;

namespace {

// The first value of every limit.
void Limites_Initiales(Contexte_Interpreteur& f) {
    f.Capacites_Objets.fill(35);
    f.Max_Objets = 35;
    f.Capacite_Variables = 68;
    f.Longueur_Max_Nom = 200;
    f.Capacites_Tableaux.fill(200);
    f.Capacite_Labels = f.Capacite_FOR = f.Capacite_IF = f.Capacite_WHILE = 40;
    f.Capacite_REPEAT = f.Capacite_SELECT = f.Capacite_CASE = 40;
    f.Capacite_Fichiers_Texte = 5;
    f.Capacite_Fichiers_Binaires = 5;
    f.Capacite_Fichiers_Excel = 2;
    f.Taille_Pile_Retours = 5;
    f.Capacite_SUB = 5;
    f.Capacite_FNC = 50;
    f.Max_Objets_3D = 25;
    f.Capacite_Objets_3D = 25;
    f.Capacite_SPRITE = 20;
    f.Capacite_LIBRARY = 50;
    f.Capacite_COMMAND = 50;
    f.Capacite_Fonctions_DLL = 50;
}

template <typename Table> void Taille(Table& table, int32_t limite) {
    // Entries that remain keep their contents: with a limit of 40, a table grown to 62 entries
    // comes back to 41, and entries 0 to 40 are not cleared.
    table.resize(size_t(limite) + 1);
}

} // namespace

void Dimensionne_Tableaux_Dynamiques() {
    Contexte_Interpreteur& f = Contexte;
    Limites_Initiales(f);

    Taille(Table_Labels, f.Capacite_Labels);
    Taille(Table_IF, f.Capacite_IF);
    Taille(Table_FOR, f.Capacite_FOR);
    // A table that shrank has lost loop names, so a check made under the old count must no longer
    // hold.
    ++Ecritures_FOR;
    Taille(Table_WHILE, f.Capacite_WHILE);
    Taille(Table_REPEAT, f.Capacite_REPEAT);
    Taille(Table_SELECT, f.Capacite_SELECT);
    for (auto* cases : {&Lignes_CASE, &Valeurs_CASE}) {
        Taille(*cases, f.Capacite_SELECT);
        // A row added by the outer resize is empty, so the rows are sized after it: 41 rows of 41
        // entries at the first limits.
        for (auto& ligne : *cases) Taille(ligne, f.Capacite_CASE);
    }
    Taille(Pile_Retours, f.Taille_Pile_Retours);
    Taille(Table_SUB, f.Capacite_SUB);
    Taille(Table_FNC, f.Capacite_FNC);
    Taille(Table_LIBRARY, f.Capacite_LIBRARY);
    Taille(Table_COMMAND, f.Capacite_COMMAND);
    Taille(Table_Fonctions_DLL, f.Capacite_Fonctions_DLL);
    Taille(Table_Fichiers_Texte, f.Capacite_Fichiers_Texte);
    Taille(Fichiers_Texte, f.Capacite_Fichiers_Texte);
    Taille(Table_Fichiers_Binaires, f.Capacite_Fichiers_Binaires);
    Taille(Flux_Fichiers_Binaires, f.Capacite_Fichiers_Binaires);
    Taille(Table_Fichiers_Excel, f.Capacite_Fichiers_Excel);
    Taille(Table_Variables, f.Capacite_Variables);

    // Entries 0 (FORM0) and 1 keep their contents; the others come back zeroed.
    if (Table_Objets.size() > 2) Table_Objets.resize(2);
    Taille(Table_Objets, f.Max_Objets);
    for (int type = 1; type <= Nombre_Types_Objets; ++type)
        Taille(Instances_Objets[size_t(type)], f.Capacites_Objets[size_t(type)]);
    Init_Table_SPRITE();
}

void Ferme_Fichiers_Ouverts() {
    for (auto* fichiers : {&Fichiers_Texte, &Flux_Fichiers_Binaires})
        for (std::FILE*& fichier : *fichiers) {
            if (fichier) std::fclose(fichier);
            // Null marks a closed stream, so a second call passes over it instead of closing it
            // twice.
            fichier = nullptr;
        }
}

void Vide_Fichiers_Ouverts() {
    // Pairs each table of entries with its streams by index; the loop below stops at the shorter
    // one.
    const std::pair<std::vector<Tableau_Fichiers>*, std::vector<std::FILE*>*> tables[] = {
        {&Table_Fichiers_Texte, &Fichiers_Texte},
        {&Table_Fichiers_Binaires, &Flux_Fichiers_Binaires}};
    // Files open for reading keep their read-ahead.
    for (const auto& [entrees, flux] : tables)
        for (size_t i = 0; i < flux->size() && i < entrees->size(); ++i)
            if ((*flux)[i] && (*entrees)[i].Mode == "W") std::fflush((*flux)[i]);
}

void Libere_Libraries() {
    for (Tableau_LIBRARY& library : Table_LIBRARY) {
        // dlclose ends one use of the module, so addresses taken from it must not be called
        // afterwards. Clearing Module lets the next call skip it.
        if (library.Module) dlclose(library.Module);
        library.Module = nullptr;
        library.Chargee = false;
    }
    if (Contexte.Handle_DLL) dlclose(Contexte.Handle_DLL);
    Contexte.Handle_DLL = nullptr;
    Contexte.DLL_Chargee = false;
}
