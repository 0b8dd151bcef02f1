#include "kernel/variables.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "kernel/function_names.h"
#include "kernel/host_window.h"
#include "kernel/tables.h"
#include "platform/strings.h"
#include "platform/text_cache.h"

std::vector<Tableau_Variables, memoire_basse::Allocateur<Tableau_Variables>> Table_Variables;
uint64_t Generation_Variables = 0;
uint64_t Changements_Table = 0;
uint32_t Portee_Courante = 0;
uint64_t Serie_Portees = 0;

namespace {

// The kernel's words that ADR_VARTAB shows a program, in low memory so that
// PEEK32 reads them: the reference to the variable table (the address of its
// first entry), Prochaine_Variable itself, the ten words of Adresses_Tables, and
// the references to the nine array pools, which stay 0 (nil): here each array
// keeps its own elements, so no shared pool exists.
struct Mots_VARTAB {
    uint32_t Reference_Table = 0;
    int32_t Prochaine_Variable = 1;
    uint32_t Adresses_Tables[10] = {};
    uint32_t References_Pools[9] = {};
};

Mots_VARTAB& Mots() {
    static Mots_VARTAB* mots = new (memoire_basse::Alloue(sizeof(Mots_VARTAB))) Mots_VARTAB;
    return *mots;
}

uint32_t Adresse_32(const void* p) {
    return uint32_t(reinterpret_cast<uintptr_t>(p));
}

void Reference_Table_Changee() {
    Mots().Reference_Table = Adresse_32(Table_Variables.data());
}

} // namespace

int32_t& Prochaine_Variable = Mots().Prochaine_Variable;

int32_t Adresse_VARTAB() {
    Mots_VARTAB& m = Mots();
    Reference_Table_Changee();
    m.Adresses_Tables[0] = Adresse_32(&m.Reference_Table);
    for (size_t i = 0; i < std::size(m.References_Pools); ++i)
        m.Adresses_Tables[i + 1] = Adresse_32(&m.References_Pools[i]);
    return int32_t(m.Adresses_Tables[0]);
}

// In the order of the table: their values are computed when they are read.
const char* const Noms_Variables_Systeme[Nombre_Variables_Systeme] = {
    "CLIPBOARD_STRING_PASTE$",
    "DATE$",
    "DATE_DAY",
    "DATE_MONTH",
    "DATE_YEAR",
    "DIR_CURRENT$",
    "ENVIRONMENT$",
    "ERROR_LINE",
    "ERROR_NUMBER",
    "ERROR_TYPE$",
    "FILE_FIND_FIRST$",
    "FILE_FIND_NEXT$",
    "MESSAGE_TEXT$",
    "NUMBER_TICKS",
    "NUMBER_VARIABLES",
    "PARAM_NUMBER",
    "PI",
    "SCREEN_X",
    "SCREEN_Y",
    "SYSTEM$",
    "TIME$",
    "TIME_HOUR",
    "TIME_MINUTE",
    "TIME_SECOND",
    "VERSION$",
    "HANDLE_APPLICATION",
    "USER_EVENT_LPARAM",
    "USER_EVENT_WPARAM",
    "INKEY$",
    "KEY_DOWN_CODE",
    "KEY_DOWN_SPECIAL",
    "KEY_UP_CODE",
    "KEY_UP_SPECIAL",
    "SCANCODE",
    "NUMBER_CHANGE",
    "NUMBER_EVENTS",
    "NUMBER_CLICK",
    "NUMBER_DOUBLE_CLICK",
    "NUMBER_ACTIVATE",
    "NUMBER_SHOW",
    "NUMBER_CURRENT_LINE",
    "NUMBER_KEY_DOWN",
    "NUMBER_KEY_UP",
    "NUMBER_OBJECTS",
    "NUMBER_PRINT_TARGET",
    "NUMBER_2D_TARGET",
    "NUMBER_COMMAND_TARGET",
    "NUMBER_INPUT_SOURCE",
    "NUMBER_SPRITES",
    "NUMBER_SPRITE_TARGET",
    "NUMBER_3D_OBJECTS",
    "NUMBER_3D_TARGET",
};

namespace {

// Stored name -> the first entry of that name, kept in step with the table.
Cache_Texte<int32_t> index_noms;

// The key of the current lookup, reused so that lookups do not allocate.
std::string cle;

// The scopes met, by their text, numbered from 1: a scope entered again takes the
// number it had, so that lookups cached in it hold again while the table is
// unchanged.
Cache_Texte<uint32_t> portees;
void Nouvelle_Generation() {
    Generation_Variables = (Changements_Table << Bits_Portee) | Portee_Courante;
}

// The table's states. Each content of names, kinds and indexes has a number of its
// own: a change makes a new one, except that a removal of the last entry that
// undoes the latest creations gives back the number the table had before them,
// and that the creation of the same scalar from the same state gives the number
// it gave the last time. So a procedure's locals, made at each call and removed
// at each return, leave the lookups cached inside and outside it valid.
uint64_t etats = 0; // the numbers given so far

// The states before the creations not undone yet, the last one last: the table's
// size then and its number. Any other change empties it.
struct Marque {
    int32_t prochaine;
    uint64_t etat;
};
std::vector<Marque> marques;

// The last scalar created from a state, by that state's number.
struct Creation {
    uint64_t avant = ~uint64_t(0);
    std::string nom;
    int32_t type = 0;
    uint64_t apres = 0;
};
Creation creations[64];

void Etat(uint64_t etat) {
    Changements_Table = etat;
    Nouvelle_Generation();
}

// A change that is no creation undone: a state never seen.
void Table_Changee() {
    marques.clear();
    Etat(++etats);
}

// The entry at `index`, the last one, was just created.
void Creation_Faite(int32_t index) {
    const Tableau_Variables& v = Table_Variables[size_t(index)];
    const uint64_t avant = Changements_Table;
    marques.push_back({index, avant});
    Creation& c = creations[avant % std::size(creations)];
    if (c.avant == avant && c.type == v.Type && c.nom == v.Nom) {
        Etat(c.apres);
        return;
    }
    c.avant = avant;
    c.nom = v.Nom;
    c.type = v.Type;
    c.apres = ++etats;
    Etat(c.apres);
}

// The entry at `index` was removed: when it was the last one and its creation is
// the latest one not undone, the table is as it was before that creation.
void Suppression_Faite(int32_t index) {
    if (marques.empty() || marques.back().prochaine != index || Prochaine_Variable != index) {
        Table_Changee();
        return;
    }
    const uint64_t avant = marques.back().etat;
    marques.pop_back();
    Etat(avant);
}

void Ajoute_Majuscules(std::string_view nom) {
    const size_t debut = cle.size();
    cle.resize(debut + nom.size());
    char* p = cle.data() + debut;
    for (char c : nom) *p++ = Majuscule(c);
}

int32_t Entree_De_Cle() {
    const int32_t* trouve = index_noms.Cherche(cle);
    return trouve ? *trouve : 0;
}

// PREFIXE!name, the name upper-cased or as given.
int32_t Entree_Locale(const std::string& prefixe, std::string_view nom, bool majuscules) {
    cle.assign(prefixe);
    cle.push_back('!');
    if (majuscules)
        Ajoute_Majuscules(nom);
    else
        cle.append(nom);
    return Entree_De_Cle();
}

// The scoped lookup: the running SUB's locals, the running FNC's, then globals; 0
// when the name is nowhere.
int32_t Entree(std::string_view nom) {
    const Contexte_Interpreteur& f = Contexte;
    if (f.Dans_SUB)
        if (const int32_t i = Entree_Locale(f.Nom_SUB, nom, true)) return i;
    if (f.Dans_FNC)
        if (const int32_t i = Entree_Locale(f.Nom_FNC, nom, true)) return i;
    cle.clear();
    Ajoute_Majuscules(nom);
    return Entree_De_Cle();
}

Tableau_Variables* Variable(std::string_view nom) {
    const int32_t i = Entree(nom);
    return i ? &Table_Variables[size_t(i)] : nullptr;
}

bool Existe(int32_t index) {
    return index > 0 && index < Prochaine_Variable;
}

bool Ajoute_Scalaire(std::string_view nom, int32_t type) {
    Agrandit_Table_Variables();
    const int32_t index = Prochaine_Variable++;
    Tableau_Variables& v = Table_Variables[size_t(index)];
    v = Tableau_Variables{};
    v.Nom = Majuscules(nom);
    v.Type = type;
    index_noms.Obtient(v.Nom, [index](int32_t& entree) { entree = index; });
    Creation_Faite(index);
    return true;
}

bool Est_Parametre(std::string_view nom, const std::vector<Tableau_Procedure>& table,
                   int32_t procedure) {
    if (procedure < 0 || size_t(procedure) >= table.size()) return false;
    const Tableau_Procedure& p = table[size_t(procedure)];
    const size_t nombre =
        std::min(size_t(std::max(p.Nombre_Parametres, 0)), p.Noms_Parametres.size());
    cle.clear();
    Ajoute_Majuscules(nom);
    for (size_t i = 0; i < nombre; ++i)
        if (p.Noms_Parametres[i] == cle) return true;
    return false;
}

} // namespace

void Portee_Changee() {
    // What the scoped lookup reads: the SUB's name, then the FNC's. The scopes met
    // last are remembered by those two names, so that the calls and returns of a
    // loop find their numbers without a text built or hashed.
    const Contexte_Interpreteur& f = Contexte;
    struct Portee_Recente {
        bool sub = false, fnc = false;
        std::string nom_sub, nom_fnc;
        uint32_t numero = 0;
        uint64_t serie = ~uint64_t(0);
    };
    static Portee_Recente recentes[4];
    static size_t prochaine = 0;
    const auto meme = [&f](const Portee_Recente& r) {
        return r.serie == Serie_Portees && r.sub == f.Dans_SUB && r.fnc == f.Dans_FNC &&
               (!r.sub || r.nom_sub == f.Nom_SUB) && (!r.fnc || r.nom_fnc == f.Nom_FNC);
    };
    for (const Portee_Recente& r : recentes)
        if (meme(r)) {
            Portee_Courante = r.numero;
            Nouvelle_Generation();
            return;
        }
    cle.clear();
    if (f.Dans_SUB) cle.append(f.Nom_SUB);
    cle.push_back('!');
    if (f.Dans_FNC) cle.append(f.Nom_FNC);
    if (portees.Taille() + 1 >= (size_t(1) << Bits_Portee)) {
        // Numbers run out: new ones, under a new table generation.
        portees.Vide();
        ++Serie_Portees;
        for (Creation& c : creations) c = Creation{}; // their numbers go with the old ones
        Table_Changee();
    }
    Portee_Courante =
        portees.Obtient(cle, [](uint32_t& numero) { numero = uint32_t(portees.Taille()); });
    Portee_Recente& r = recentes[prochaine++ % std::size(recentes)];
    r.sub = f.Dans_SUB;
    r.fnc = f.Dans_FNC;
    r.nom_sub.assign(r.sub ? f.Nom_SUB : std::string());
    r.nom_fnc.assign(r.fnc ? f.Nom_FNC : std::string());
    r.numero = Portee_Courante;
    r.serie = Serie_Portees;
    Nouvelle_Generation();
}

void Portee_Changee_Notee(Changement_Portee& changement, uint32_t avant) {
    const uint64_t serie = Serie_Portees;
    Portee_Changee();
    // Numbers given anew meanwhile: `avant` was one of the old ones.
    changement = serie == Serie_Portees ? Changement_Portee{serie, avant, Portee_Courante}
                                        : Changement_Portee{};
}

void Derniere_Entree_Changee() {
    const uint64_t avant = marques.empty() ? ~uint64_t(0) : marques.back().etat;
    creations[avant % std::size(creations)] = Creation{}; // not a scalar's creation
    Etat(++etats);
}

void Init_Variables() {
    Table_Variables.assign(size_t(Contexte.Capacite_Variables) + 1, Tableau_Variables{});
    Prochaine_Variable = 1;
    index_noms.Vide();
    Table_Changee();
}

bool Nom_Variable_Correct(std::string_view nom) {
    const auto lettre = [](char c) { return Majuscule(c) >= 'A' && Majuscule(c) <= 'Z'; };
    const auto chiffre = [](char c) { return c >= '0' && c <= '9'; };
    if (nom.empty()) return false;
    if (nom.size() == 1) return lettre(nom[0]);
    if (nom.size() > size_t(Contexte.Longueur_Max_Nom) || !lettre(nom[0])) return false;
    for (size_t i = 1; i + 1 < nom.size(); ++i)
        if (!lettre(nom[i]) && !chiffre(nom[i]) && nom[i] != '_') return false;
    const char fin = nom.back();
    return lettre(fin) || chiffre(fin) || fin == '_' || fin == '$' || fin == '%';
}

bool Cherche_Variable(std::string_view nom, int32_t& index) {
    const int32_t i = Entree(nom);
    if (i) index = i;
    return i != 0;
}

bool Variable_Existe(std::string_view nom) {
    return Entree(nom) != 0;
}

int32_t Type_Variable(std::string_view nom) {
    const Tableau_Variables* v = Variable(nom);
    return v ? v->Type : 0;
}

int32_t Valeur_Entiere(std::string_view nom) {
    const Tableau_Variables* v = Variable(nom);
    return v ? v->Entier : 0;
}

int32_t* Lit_Variable_Entiere(std::string_view nom) {
    Tableau_Variables* v = Variable(nom);
    return v ? &v->Entier : nullptr;
}

char* Lit_Variable_Chaine(std::string_view nom) {
    Tableau_Variables* v = Variable(nom);
    return v && !v->Chaine.empty() ? v->Chaine.data() : nullptr;
}

double* Lit_Variable_Reelle(std::string_view nom) {
    Tableau_Variables* v = Variable(nom);
    return v ? &v->Reel : nullptr;
}

bool Cherche_Variable_SUB(std::string_view nom, int32_t& index) {
    const int32_t i = Entree_Locale(Contexte.Nom_SUB, nom, false);
    if (i) index = i;
    return i != 0;
}

bool Cherche_Variable_FNC(std::string_view nom, int32_t& index) {
    const int32_t i = Entree_Locale(Contexte.Nom_FNC, nom, false);
    if (i) index = i;
    return i != 0;
}

bool Est_Parametre_SUB(std::string_view nom, int32_t index_sub) {
    return Est_Parametre(nom, Table_SUB, index_sub);
}

bool Est_Parametre_FNC(std::string_view nom, int32_t index_fnc) {
    return Est_Parametre(nom, Table_FNC, index_fnc);
}

// Once the capacity is reached the table holds the next entry and one more.
bool Agrandit_Table_Variables() {
    int32_t& capacite = Contexte.Capacite_Variables;
    if (Prochaine_Variable >= capacite || size_t(Prochaine_Variable) >= Table_Variables.size()) {
        capacite = std::max(capacite, Prochaine_Variable);
        Table_Variables.resize(size_t(Prochaine_Variable) + 2);
        Reference_Table_Changee();
    }
    return true;
}

bool Cree_Variable_Entiere(std::string_view nom) {
    return Ajoute_Scalaire(nom, 1);
}
bool Cree_Variable_Chaine(std::string_view nom) {
    return Ajoute_Scalaire(nom, 2);
}
bool Cree_Variable_Reelle(std::string_view nom) {
    return Ajoute_Scalaire(nom, 3);
}

void Ecrit_Variable_Entiere(int32_t index, int32_t valeur) {
    if (Existe(index)) Table_Variables[size_t(index)].Entier = valeur;
}

void Ecrit_Variable_Chaine(int32_t index, std::string_view valeur) {
    if (Existe(index)) Table_Variables[size_t(index)].Chaine.assign(valeur.data(), valeur.size());
}

void Ecrit_Variable_Reelle(int32_t index, double valeur) {
    if (Existe(index)) Table_Variables[size_t(index)].Reel = valeur;
}

// Only two-dimension real arrays and one-dimension integer arrays are refused.
bool Nom_Reserve_Fonction(std::string_view nom, int32_t type) {
    return (type == 4 || type == 9) && (Est_Fonction_F(nom) || Est_Fonction_W(nom));
}

void Libere_Variable(int32_t index) {
    if (!Existe(index)) return;
    const int32_t dernier = Prochaine_Variable - 1;
    const std::string& nom = Table_Variables[size_t(index)].Nom;
    if (const int32_t* entree = index_noms.Cherche(nom); entree && *entree == index)
        index_noms.Retire(nom);
    for (int32_t i = index; i < dernier; ++i) {
        Tableau_Variables& v = Table_Variables[size_t(i)];
        v = std::move(Table_Variables[size_t(i) + 1]);
        // The entry moved down; a name left without an entry is a later namesake of
        // the removed one, which becomes the first of its name.
        int32_t& entree = index_noms.Obtient(v.Nom, [i](int32_t& nouvelle) { nouvelle = i; });
        if (entree == i + 1) entree = i;
    }
    Table_Variables[size_t(dernier)] = Tableau_Variables{};
    Prochaine_Variable = dernier;
    Suppression_Faite(index);
}

void Enregistre_Variables_Systeme() {
    for (const char* nom : Noms_Variables_Systeme) {
        const std::string_view n(nom);
        if (n.back() == '$')
            Cree_Variable_Chaine(n);
        else
            Cree_Variable_Reelle(n);
    }
}
