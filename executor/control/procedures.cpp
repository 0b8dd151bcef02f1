// SUB and FNC calls, written NAME(arguments), and their ends: END_SUB and
// EXIT_SUB, END_FNC and EXIT_FNC, and RESULT, an FNC's value. A call writes its
// arguments into the procedure's parameter variables, records the caller on the
// procedure's call stack and enters its scope; the end removes the procedure's
// locals and goes back after the call.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "evaluator/lone_names.h"
#include "executor/control/control_commands.h"
#include "executor/control/control_state.h"
#include "executor/control/statement_slots.h"
#include "executor/dispatch/conventions.h"
#include "executor/dispatch/statement.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/reset.h"
#include "kernel/splitting.h"
#include "kernel/tables.h"
#include "kernel/variables.h"
#include "platform/strings.h"
#include "platform/text_cache.h"

namespace {

// The two kinds of procedure: their table, call stack and scope fields.
struct Genre {
    std::vector<Tableau_Procedure>& table;
    int32_t& nombre;
    std::vector<int32_t>& pile;
    int32_t& profondeur;
    bool Contexte_Interpreteur::*dans;
    std::string Contexte_Interpreteur::*nom;
    int32_t Contexte_Interpreteur::*index;
    std::vector<int32_t>& appels;
    const char* portee;
    Erreur erreur_arguments; // too few arguments
    Erreur erreur_fin;       // an end without a call
};

const Genre SUB{Table_SUB,
                Nombre_SUB,
                Pile_Appels_SUB,
                Profondeur_Appels_SUB,
                &Contexte_Interpreteur::Dans_SUB,
                &Contexte_Interpreteur::Nom_SUB,
                &Contexte_Interpreteur::Index_SUB,
                Controle.Appels_SUB,
                "SUB",
                Erreur::Nombre_Parametres_SUB,
                Erreur::END_SUB_Sans_Appel};
const Genre FNC{Table_FNC,
                Nombre_FNC,
                Pile_Appels_FNC,
                Profondeur_Appels_FNC,
                &Contexte_Interpreteur::Dans_FNC,
                &Contexte_Interpreteur::Nom_FNC,
                &Contexte_Interpreteur::Index_FNC,
                Controle.Appels_FNC,
                "FNC",
                Erreur::Nombre_Parametres_Fonction,
                Erreur::END_FNC_Sans_Appel};

// The entry of the procedure of that name (upper case), 0 when none.
int32_t Procedure_Nommee(const Genre& g, std::string_view nom) {
    const int32_t dernier = std::min(g.nombre, int32_t(g.table.size()) - 1);
    for (int32_t e = 1; e <= dernier; ++e)
        if (g.table[size_t(e)].Nom == nom) return e;
    return 0;
}

// A variable found by its name, found again only when the store has changed.
struct Cible_Nommee {
    uint64_t generation = ~uint64_t(0);
    bool existe = false;
    int32_t index = 0;
};

bool Cherche_Cible(const std::string& nom, Cible_Nommee& c, int32_t& index) {
    if (c.generation != Generation_Variables) {
        c.generation = Generation_Variables;
        c.existe = Cherche_Variable(nom, c.index);
    }
    index = c.index;
    return c.existe;
}

// An argument: its text and, when it is no more than the name of a variable, that
// name (upper case), whose value is read without the evaluator; the variables it
// names and the parameter it goes into, found again while the store is unchanged.
struct Argument {
    std::string texte;
    std::string nom;
    Cible_Nommee source, cible;
};

// What a call statement's text gives in one run: the procedure it calls and its
// argument texts, taken once.
struct Appel {
    std::string ecrite; // the text analysed
    uint64_t reinitialisation = ~uint64_t(0);
    int32_t fonctions_dll = 0;    // the declared functions when the names were judged
    const Genre* genre = nullptr; // null: the statement is no call
    int32_t entree = 0;
    std::vector<Argument> arguments; // those evaluated, in order
    Erreur erreur = Erreur::Aucune;  // reported after them: too few arguments
    std::string resultat;            // an FNC's result variable
};

// Cuts the argument texts for a procedure of n parameters. False when the text is
// no call of it: a SUB given more arguments than it has parameters.
bool Decoupe_Arguments(Appel& a, std::string_view liste, int32_t n, bool fnc) {
    bool virgule = false;
    for (int32_t i = 1; i <= n; ++i) {
        const size_t p = Position_Virgule_Entre_Parametres(liste);
        virgule = p != 0;
        if (i == n && virgule && !fnc) return false;
        if (i < n && !virgule) {
            a.erreur = fnc ? FNC.erreur_arguments : SUB.erreur_arguments;
            return true;
        }
        Argument& argument = a.arguments.emplace_back();
        argument.texte = virgule ? liste.substr(0, p - 1) : liste;
        argument.nom = Nom_Variable_Seule(argument.texte);
        if (virgule) liste = liste.substr(p);
    }
    // An FNC's result variable: what the arguments leave, or the last argument.
    if (fnc) a.resultat = Sans_Blancs(n == 0 || virgule ? liste : a.arguments.back().texte);
    return true;
}

// NAME(list): the procedure of that name, SUB first, then FNC.
void Analyse_Appel(Appel& a, std::string_view ecrite) {
    a = Appel{};
    a.ecrite.assign(ecrite);
    a.reinitialisation = Numero_Reinitialisation;
    a.fonctions_dll = Nombre_Fonctions_DLL;
    const size_t ouvrante = ecrite.find('(');
    if (ecrite.empty() || ecrite.back() != ')' || ouvrante == std::string_view::npos) return;
    const std::string_view nom = ecrite.substr(0, ouvrante);
    if (!Nom_Variable_Correct(nom)) return;
    const std::string_view liste = ecrite.substr(ouvrante + 1, ecrite.size() - ouvrante - 2);
    const std::string majuscules = Majuscules(nom);
    for (const Genre* g : {&SUB, &FNC}) {
        const int32_t e = Procedure_Nommee(*g, majuscules);
        if (!e) continue;
        const Tableau_Procedure& p = g->table[size_t(e)];
        if (!Decoupe_Arguments(a, liste, std::max(p.Nombre_Parametres, 0), g == &FNC)) return;
        a.genre = g;
        a.entree = e;
        return;
    }
}

// The analysis of the statement's text, made once per run (and again when a
// FUNCTION declaration turns names into functions), found by the statement's
// number while that number runs the same text.
Appel& Appel_De(std::string_view ecrite, int32_t numero) {
    static Cache_Texte<Appel> appels{100000}; // texts built at run time
    static std::vector<Appel*> par_numero;
    const bool numerote = numero >= 0 && numero < (1 << 24);
    Appel* a =
        numerote && size_t(numero) < par_numero.size() ? par_numero[size_t(numero)] : nullptr;
    if (!a || a->ecrite != ecrite) {
        const size_t avant = appels.Taille();
        a = &appels.Obtient(ecrite);
        if (appels.Taille() < avant) par_numero.assign(par_numero.size(), nullptr); // emptied
        if (numerote) {
            if (size_t(numero) >= par_numero.size()) par_numero.resize(size_t(numero) + 1, nullptr);
            par_numero[size_t(numero)] = a;
        }
    }
    if (a->reinitialisation != Numero_Reinitialisation || a->fonctions_dll != Nombre_Fonctions_DLL)
        Analyse_Appel(*a, ecrite);
    return *a;
}

// The value of an argument that is a variable's name, read from the variable as
// the evaluator reads it; false when the evaluator must read the text.
bool Valeur_Directe(int32_t type, Argument& argument, double& reel, std::string_view& texte) {
    int32_t index = 0;
    if (argument.nom.empty() || !Cherche_Cible(argument.nom, argument.source, index)) return false;
    const Tableau_Variables& v = Table_Variables[size_t(index)];
    return type == Chaine_Simple ? Texte_Variable_Seule(v, texte) : Nombre_Variable_Seule(v, reel);
}

// Evaluates the argument as a value of `type` (1 integer, rounded; 2 text; 3 real)
// and writes it into the variable `nom`, when there is one. False after the
// evaluation's error.
bool Evalue_Dans(int32_t type, Argument& argument, const std::string& nom) {
    static std::string chaine;
    int32_t entier = 0, index = 0;
    double reel = 0.0;
    std::string_view texte;
    if (Valeur_Directe(type, argument, reel, texte)) {
        entier = Arrondi_Commande(reel);
    } else {
        const bool evalue = type == Entier_Simple   ? Argument_Entier(argument.texte, entier)
                            : type == Chaine_Simple ? Argument_Texte(argument.texte, chaine)
                                                    : Argument_Nombre(argument.texte, reel);
        if (!evalue) return false;
        texte = chaine;
    }
    if (!Cherche_Cible(nom, argument.cible, index)) return true;
    if (type == Entier_Simple)
        Ecrit_Variable_Entiere(index, entier);
    else if (type == Chaine_Simple)
        Ecrit_Variable_Chaine(index, texte);
    else
        Ecrit_Variable_Reelle(index, reel);
    return true;
}

// RESULT's expression, judged once per run (as a call's arguments are) and found
// by the statement's number while that number runs the same text.
// The variable it writes into is kept with its name: calls from other places name
// others.
struct Valeur_Donnee {
    uint64_t reinitialisation = ~uint64_t(0);
    int32_t fonctions_dll = 0;
    Argument argument;
    std::string nom_cible;
};

Valeur_Donnee& Valeur_RESULT(const std::string& texte, int32_t numero) {
    static Par_Instruction<Valeur_Donnee> par_numero;
    Valeur_Donnee* v = &par_numero[numero];
    if (v->argument.texte != texte || v->reinitialisation != Numero_Reinitialisation ||
        v->fonctions_dll != Nombre_Fonctions_DLL) {
        v->reinitialisation = Numero_Reinitialisation;
        v->fonctions_dll = Nombre_Fonctions_DLL;
        v->argument = Argument{texte, Nom_Variable_Seule(texte), {}, {}};
    }
    return *v;
}

// The name in slot i of a procedure's names, empty beyond them.
const std::string& Nom_Slot(const Tableau_Procedure& p, size_t i) {
    static const std::string aucun;
    return i < p.Noms_Parametres.size() ? p.Noms_Parametres[i] : aucun;
}

// Enters the procedure: the caller on its stack, its scope innermost. A call
// beyond the stack's 1000 entries is refused with structure error 27.
void Entre(const Genre& g, int32_t e) {
    Contexte_Interpreteur& f = Contexte;
    if (g.profondeur >= std::min(Taille_Piles_Appels, int(g.pile.size()))) {
        Erreur_Structure(Structure::Trop_Imbrications);
        return;
    }
    const Tableau_Procedure& p = g.table[size_t(e)];
    f.*g.dans = true;
    f.Portees_Appels.emplace_back(g.portee);
    f.*g.index = e;
    f.*g.nom = p.Nom;
    g.pile[size_t(g.profondeur++)] = f.Numero_Ligne;
    g.appels.push_back(e);
    f.Numero_Ligne = p.Ligne_Debut;
    Portee_Changee();
}

// The parameter names of a procedure (upper case, as the table's names are).
bool Parametre_De(const Tableau_Procedure& p, const std::string& nom) {
    const size_t n = std::min(size_t(std::max(p.Nombre_Parametres, 0)), p.Noms_Parametres.size());
    for (size_t i = 0; i < n; ++i)
        if (p.Noms_Parametres[i] == nom) return true;
    return false;
}

// The running procedure's locals: every variable named after it ("NAME!...")
// that is not one of its parameters. They are found once per state of the table
// and removed from the last, so that locals made last leave the table as it was
// before them.
void Retire_Locales(const Genre& g) {
    const Contexte_Interpreteur& f = Contexte;
    const std::string& procedure = f.*g.nom;
    const int32_t index = f.*g.index;
    Tableau_Procedure* p =
        index > 0 && size_t(index) < g.table.size() ? &g.table[size_t(index)] : nullptr;
    static std::vector<int32_t> trouvees;
    std::vector<int32_t>* locales = &trouvees;
    if (p && p->Etat_Locales == Changements_Table && p->Nom == procedure) {
        locales = &p->Locales;
    } else {
        trouvees.clear();
        for (int32_t i = 1; i < Prochaine_Variable; ++i) {
            const std::string& nom = Table_Variables[size_t(i)].Nom;
            if (nom.size() > procedure.size() && nom[procedure.size()] == '!' &&
                nom.starts_with(procedure) && !(p && Parametre_De(*p, nom)))
                trouvees.push_back(i);
        }
        if (p && p->Nom == procedure) {
            p->Etat_Locales = Changements_Table;
            p->Locales = trouvees;
            locales = &p->Locales;
        }
    }
    for (size_t k = locales->size(); k-- > 0;) Libere_Variable((*locales)[k]);
}

// END_SUB, EXIT_SUB, END_FNC, EXIT_FNC: back after the call, in the caller's scope.
void Termine(const Genre& g) {
    Contexte_Interpreteur& f = Contexte;
    if (g.profondeur <= 0) {
        Erreur_Execution(g.erreur_fin);
        return;
    }
    Retire_Locales(g);
    f.Numero_Ligne = g.pile[size_t(--g.profondeur)];
    std::vector<int32_t>& appels = g.appels;
    if (!appels.empty()) appels.pop_back();
    if (!f.Portees_Appels.empty()) f.Portees_Appels.pop_back();
    if (g.profondeur == 0 || appels.empty() || size_t(appels.back()) >= g.table.size()) {
        f.*g.dans = false;
    } else {
        f.*g.index = appels.back();
        f.*g.nom = g.table[size_t(appels.back())].Nom;
    }
    Portee_Changee();
}

} // namespace

bool Appel_Procedure() {
    Appel& a = Appel_De(Ligne_Ecrite, Contexte.Numero_Ligne);
    if (!a.genre) return false;
    Tableau_Procedure& p = a.genre->table[size_t(a.entree)];
    for (size_t i = 0; i < a.arguments.size(); ++i) {
        const int32_t type = i < p.Types_Parametres.size() ? p.Types_Parametres[i] : Reel_Simple;
        if (!Evalue_Dans(type, a.arguments[i], Nom_Slot(p, i))) return true;
    }
    if (a.erreur != Erreur::Aucune) {
        Erreur_Execution(a.erreur);
        return true;
    }
    if (a.genre == &FNC) {
        const size_t place = size_t(std::max(p.Nombre_Parametres, 0));
        if (p.Noms_Parametres.size() <= place) p.Noms_Parametres.resize(place + 1);
        if (p.Noms_Parametres[place] != a.resultat) p.Noms_Parametres[place] = a.resultat;
    }
    Entre(*a.genre, a.entree);
    return true;
}

void Commande_END_SUB() {
    Termine(SUB);
}

void Commande_END_FNC() {
    Termine(FNC);
}

void Commande_RESULT() {
    Contexte_Interpreteur& f = Contexte;
    if (!f.Dans_FNC || f.Index_FNC < 1 || size_t(f.Index_FNC) >= Table_FNC.size()) {
        Erreur_Execution(Erreur::RESULT_Hors_Fonction);
        return;
    }
    const Tableau_Fnc& p = Table_FNC[size_t(f.Index_FNC)];
    Valeur_Donnee& valeur = Valeur_RESULT(f.Parametre[1], f.Numero_Ligne);
    const std::string& nom = Nom_Slot(p, size_t(std::max(p.Nombre_Parametres, 0)));
    if (nom != valeur.nom_cible) {
        valeur.nom_cible = nom;
        valeur.argument.cible = Cible_Nommee{};
    }
    Evalue_Dans(p.Type_Resultat, valeur.argument, nom);
}
