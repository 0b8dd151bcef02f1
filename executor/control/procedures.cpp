// SUB and FNC calls, written NAME(arguments), and their ends: END_SUB and
// EXIT_SUB, END_FNC and EXIT_FNC, and RESULT, an FNC's value. A call writes its
// arguments into the procedure's parameter variables, records the caller on the
// procedure's call stack and enters its scope; the end removes the procedure's
// locals and goes back after the call.
#include <algorithm>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "evaluator/lone_names.h"
#include "executor/control/control_commands.h"
#include "executor/control/control_state.h"
#include "executor/dispatch/conventions.h"
#include "executor/dispatch/statement.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/reset.h"
#include "kernel/splitting.h"
#include "kernel/tables.h"
#include "kernel/variables.h"
#include "platform/strings.h"

namespace {

// What the calls of one kind keep for one run, by procedure entry: the scope
// change of a return into it (entry 0: out of every procedure of the kind), and
// the call that named the FNC's result variable last (see Analyse_Procedure).
struct Suivi {
    uint64_t reinitialisation = ~uint64_t(0);
    std::vector<Changement_Portee> retours;
    std::vector<uint64_t> auteurs;
};
Suivi Suivi_SUB, Suivi_FNC;
const std::string Portee_SUB = "SUB", Portee_FNC = "FNC";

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
    const std::string& portee;
    Erreur erreur_arguments; // too few arguments
    Erreur erreur_fin;       // an end without a call
    Suivi& suivi;
};

const Genre SUB{Table_SUB,
                Nombre_SUB,
                Pile_Appels_SUB,
                Profondeur_Appels_SUB,
                &Contexte_Interpreteur::Dans_SUB,
                &Contexte_Interpreteur::Nom_SUB,
                &Contexte_Interpreteur::Index_SUB,
                Controle.Appels_SUB,
                Portee_SUB,
                Erreur::Nombre_Parametres_SUB,
                Erreur::END_SUB_Sans_Appel,
                Suivi_SUB};
const Genre FNC{Table_FNC,
                Nombre_FNC,
                Pile_Appels_FNC,
                Profondeur_Appels_FNC,
                &Contexte_Interpreteur::Dans_FNC,
                &Contexte_Interpreteur::Nom_FNC,
                &Contexte_Interpreteur::Index_FNC,
                Controle.Appels_FNC,
                Portee_FNC,
                Erreur::Nombre_Parametres_Fonction,
                Erreur::END_FNC_Sans_Appel,
                Suivi_FNC};

Suivi& Suivi_De(const Genre& g) {
    Suivi& s = g.suivi;
    if (s.reinitialisation != Numero_Reinitialisation || s.retours.size() <= g.table.size()) {
        s.reinitialisation = Numero_Reinitialisation;
        s.retours.assign(g.table.size() + 1, Changement_Portee{});
        s.auteurs.assign(g.table.size() + 1, 0);
    }
    return s;
}

// The entry of the procedure of that name (upper case), 0 when none.
int32_t Procedure_Nommee(const Genre& g, std::string_view nom) {
    const int32_t dernier = std::min(g.nombre, int32_t(g.table.size()) - 1);
    for (int32_t e = 1; e <= dernier; ++e)
        if (g.table[size_t(e)].Nom == nom) return e;
    return 0;
}

// The numeric parameters a call on its analysis alone writes, at most, and what
// they held, so that a call that must take the usual way part way leaves them as
// they were.
constexpr size_t Parametres_Rapides = 16;
struct Valeur_Tenue {
    int32_t index, entier;
    double reel;
};

// A variable found by its name, found again only when the store has changed.
struct Cible_Nommee {
    uint64_t generation = ~uint64_t(0);
    bool existe = false;
    int32_t index = 0;
};

[[gnu::always_inline]] inline bool Cherche_Cible(const std::string& nom, Cible_Nommee& c,
                                                 int32_t& index) {
    if (c.generation != Generation_Variables) {
        c.generation = Generation_Variables;
        c.existe = Cherche_Variable(nom, c.index);
    }
    index = c.index;
    return c.existe;
}

// An argument: its text and, when it is no more than the name of a variable, that
// name (upper case), whose value is read without the evaluator; the variables it
// names and the parameter it goes into, found again while the store is unchanged;
// the hold on its expression's preparation.
struct Argument {
    std::string texte;
    std::string nom;
    Cible_Nommee source, cible;
    Expression_Tenue tenue;
    int32_t type = Reel_Simple; // a call's: its parameter's kind
};

} // namespace

// What a call statement or RESULT keeps in its statement's analysis, judged once
// per run (and again when a FUNCTION declaration turns names into functions).
struct Analyse_Procedure {
    uint64_t numero = 0; // a call: its analysis's number, never given twice
    uint64_t reinitialisation = ~uint64_t(0);
    int32_t fonctions_dll = 0;       // the declared functions when the names were judged
    const Genre* genre = nullptr;    // a call: null when the statement is no call
    int32_t entree = 0;              // a call: the procedure's entry
    std::vector<Argument> arguments; // a call: those evaluated, in order; RESULT: its value
    Erreur erreur = Erreur::Aucune;  // a call: reported after them, too few arguments
    // A call: an FNC's result variable. RESULT: the name its target was sought for,
    // and the call that had named it (0: none).
    std::string resultat;
    uint64_t auteur = 0;
    Changement_Portee portee; // a call: the scope change it made the last time
    // A call that may run on its analysis alone: a procedure of at most
    // Parametres_Rapides parameters, all numeric, given as many arguments.
    bool rapide = false;
};

namespace {

Analyse_Procedure& Procedure_De(Analyse_Instruction& a) {
    if (!a.procedure) a.procedure = std::make_shared<Analyse_Procedure>();
    return *a.procedure;
}

bool A_Jour(const Analyse_Procedure& a) {
    return a.reinitialisation == Numero_Reinitialisation && a.fonctions_dll == Nombre_Fonctions_DLL;
}

// Cuts the argument texts for a procedure of n parameters. False when the text is
// no call of it: a SUB given more arguments than it has parameters.
bool Decoupe_Arguments(Analyse_Procedure& a, std::string_view liste, int32_t n, bool fnc) {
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
void Analyse_Appel(Analyse_Procedure& a, std::string_view ecrite) {
    static uint64_t analyses = 0;
    a = Analyse_Procedure{};
    a.numero = ++analyses;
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
        bool numeriques = true;
        for (size_t i = 0; i < a.arguments.size(); ++i) {
            a.arguments[i].type =
                i < p.Types_Parametres.size() ? p.Types_Parametres[i] : Reel_Simple;
            numeriques = numeriques && a.arguments[i].type != Chaine_Simple;
        }
        a.rapide =
            numeriques && a.erreur == Erreur::Aucune && a.arguments.size() <= Parametres_Rapides;
        return;
    }
}

// The value of an argument that is a variable's name, read from the variable as
// the evaluator reads it; false when the evaluator must read the text.
[[gnu::always_inline]] inline bool Valeur_Directe(int32_t type, Argument& argument, double& reel,
                                                  std::string_view& texte) {
    int32_t index = 0;
    if (argument.nom.empty() || !Cherche_Cible(argument.nom, argument.source, index)) return false;
    const Tableau_Variables& v = Table_Variables[size_t(index)];
    if (type == Chaine_Simple) return Texte_Variable_Seule(v, texte);
    if (v.Type != Entier_Simple) return Nombre_Variable_Seule(v, reel);
    reel = v.Entier;
    return true;
}

// Writes a value of `type` (1 integer, 2 text, 3 real) into the variable at
// index, which a lookup of this store's generation found.
[[gnu::always_inline]] inline void Ecrit_Valeur(int32_t type, int32_t index, double reel,
                                                std::string_view texte) {
    Tableau_Variables& v = Table_Variables[size_t(index)];
    if (type == Entier_Simple)
        v.Entier = Arrondi_Commande(reel);
    else if (type == Chaine_Simple)
        v.Chaine.assign(texte.data(), texte.size());
    else
        v.Reel = reel;
}

// Evaluates the argument as a value of `type` (1 integer, rounded; 2 text; 3 real)
// and writes it into the variable `nom`, when there is one. False after the
// evaluation's error.
bool Evalue_Dans(int32_t type, Argument& argument, const std::string& nom) {
    static std::string chaine;
    int32_t index = 0;
    double reel = 0.0;
    std::string_view texte;
    if (!Valeur_Directe(type, argument, reel, texte)) {
        const bool evalue = type == Chaine_Simple ? Argument_Texte(argument.texte, chaine)
                                                  : Argument_Nombre(argument.texte, reel);
        if (!evalue) return false;
        texte = chaine;
    }
    if (Cherche_Cible(nom, argument.cible, index)) Ecrit_Valeur(type, index, reel, texte);
    return true;
}

// The same on the analysis alone: a variable's value, or a number computed at
// once; false, with nothing evaluated by the evaluator's entries and nothing
// written, when the usual way must evaluate it.
[[gnu::always_inline]] inline bool Valeur_Rapide(int32_t type, Argument& argument, double& reel,
                                                 std::string_view& texte) {
    if (!argument.nom.empty()) return Valeur_Directe(type, argument, reel, texte);
    return type != Chaine_Simple && Nombre_Rapide(argument.tenue, argument.texte, reel);
}

// RESULT's expression, judged once per run as a call's arguments are.
Analyse_Procedure& Valeur_RESULT(Analyse_Instruction& instruction) {
    Analyse_Procedure& v = Procedure_De(instruction);
    if (!A_Jour(v) || v.arguments.size() != 1) {
        v = Analyse_Procedure{};
        v.reinitialisation = Numero_Reinitialisation;
        v.fonctions_dll = Nombre_Fonctions_DLL;
        const std::string& texte = instruction.parametres[1];
        v.arguments.push_back(Argument{texte, Nom_Variable_Seule(texte), {}, {}, {}});
    }
    return v;
}

// The variable RESULT writes into is kept with its name: calls from other places
// name others. The name is compared only when another call named it.
[[gnu::always_inline]] inline const std::string&
Cible_RESULT(Analyse_Procedure& v, const std::string& nom, uint64_t auteur) {
    if (auteur && auteur == v.auteur) return nom;
    v.auteur = auteur;
    if (nom != v.resultat) {
        v.resultat = nom;
        v.arguments[0].cible = Cible_Nommee{};
    }
    return nom;
}

// The name in slot i of a procedure's names, empty beyond them.
const std::string Aucun_Nom;
const std::string& Nom_Slot(const Tableau_Procedure& p, size_t i) {
    return i < p.Noms_Parametres.size() ? p.Noms_Parametres[i] : Aucun_Nom;
}

// Whether the call can be entered with nothing that might fail on the way: room
// on the stack, and the lists and the name it changes already large enough.
bool Entree_Sure(const Genre& g, const Tableau_Procedure& p) {
    const Contexte_Interpreteur& f = Contexte;
    return g.profondeur < std::min(Taille_Piles_Appels, int(g.pile.size())) &&
           f.Portees_Appels.size() < f.Portees_Appels.capacity() &&
           g.appels.size() < g.appels.capacity() && (f.*g.nom).capacity() >= p.Nom.size();
}

// Enters the procedure, once there is room on its stack: the caller on it, the
// fields of its scope set. The scope's number is the caller's to change.
[[gnu::always_inline]] inline void Entre_Champs(const Genre& g, int32_t e) {
    Contexte_Interpreteur& f = Contexte;
    const Tableau_Procedure& p = g.table[size_t(e)];
    f.*g.dans = true;
    f.Portees_Appels.push_back(g.portee);
    f.*g.index = e;
    // A procedure called again mostly finds its name there already.
    if (f.*g.nom != p.Nom) f.*g.nom = p.Nom;
    g.pile[size_t(g.profondeur++)] = f.Numero_Ligne;
    g.appels.push_back(e);
    f.Numero_Ligne = p.Ligne_Debut;
}

// Enters the procedure: the caller on its stack, its scope innermost. A call
// beyond the stack's 1000 entries is refused with structure error 27.
void Entre(const Genre& g, int32_t e, Changement_Portee& changement) {
    if (g.profondeur >= std::min(Taille_Piles_Appels, int(g.pile.size()))) {
        Erreur_Structure(Structure::Trop_Imbrications);
        return;
    }
    const uint32_t avant = Portee_Courante;
    Entre_Champs(g, e);
    // The other kind's scope is as it was: the one before gives the one after.
    Portee_Changee(changement, avant);
}

// An FNC call names the variable that takes its result in the slot after the
// parameters'. The call that did so last is noted: while it is the one, the name
// is there.
// 0 when none is noted.
[[gnu::always_inline]] inline uint64_t Auteur_Resultat(int32_t entree) {
    const Suivi& s = Suivi_FNC;
    return s.reinitialisation == Numero_Reinitialisation && entree >= 0 &&
                   size_t(entree) < s.auteurs.size()
               ? s.auteurs[size_t(entree)]
               : 0;
}
void Note_Resultat(const Analyse_Procedure& a) {
    if (Auteur_Resultat(a.entree) == a.numero) return;
    uint64_t& auteur = Suivi_De(FNC).auteurs[size_t(a.entree)];
    Tableau_Procedure& p = FNC.table[size_t(a.entree)];
    const size_t place = size_t(std::max(p.Nombre_Parametres, 0));
    auteur = 0;
    if (p.Noms_Parametres.size() <= place) p.Noms_Parametres.resize(place + 1);
    if (p.Noms_Parametres[place] != a.resultat) p.Noms_Parametres[place] = a.resultat;
    auteur = a.numero;
}

// The parameter names of a procedure (upper case, as the table's names are).
bool Parametre_De(const Tableau_Procedure& p, const std::string& nom) {
    const size_t n = std::min(size_t(std::max(p.Nombre_Parametres, 0)), p.Noms_Parametres.size());
    for (size_t i = 0; i < n; ++i)
        if (p.Noms_Parametres[i] == nom) return true;
    return false;
}

// The entry of the running procedure of that kind, by its index; null when there
// is none.
Tableau_Procedure* Entree_Courante(const Genre& g) {
    const int32_t index = Contexte.*g.index;
    return index > 0 && size_t(index) < g.table.size() ? &g.table[size_t(index)] : nullptr;
}

// The running procedure's locals: every variable named after it ("NAME!...")
// that is not one of its parameters. They are found once per state of the table
// and removed from the last, so that locals made last leave the table as it was
// before them.
void Retire_Locales(const Genre& g) {
    const std::string& procedure = Contexte.*g.nom;
    Tableau_Procedure* p = Entree_Courante(g);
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

// The procedure a return goes back into: the one of the call before, when there
// is one; 0 otherwise (out of every procedure of the kind).
[[gnu::always_inline]] inline int32_t Procedure_Apres_Retour(const Genre& g) {
    const std::vector<int32_t>& appels = g.appels;
    if (g.profondeur <= 1 || appels.size() <= 1) return 0;
    const int32_t vers = appels[appels.size() - 2];
    return vers > 0 && size_t(vers) < g.table.size() ? vers : 0;
}

// The scope change of a return into `vers` noted for this run, null when none
// is.
[[gnu::always_inline]] inline Changement_Portee* Retour_Note(const Genre& g, int32_t vers) {
    Suivi& s = g.suivi;
    return s.reinitialisation == Numero_Reinitialisation && size_t(vers) < s.retours.size()
               ? &s.retours[size_t(vers)]
               : nullptr;
}

// Back after the call into `vers` (see Procedure_Apres_Retour), once the locals
// are removed: the fields of the caller's scope set, its number the caller's to
// change.
[[gnu::always_inline]] inline void Retourne_Champs(const Genre& g, int32_t vers) {
    Contexte_Interpreteur& f = Contexte;
    f.Numero_Ligne = g.pile[size_t(--g.profondeur)];
    if (!g.appels.empty()) g.appels.pop_back();
    if (!f.Portees_Appels.empty()) f.Portees_Appels.pop_back();
    if (vers == 0) {
        f.*g.dans = false;
    } else {
        f.*g.index = vers;
        f.*g.nom = g.table[size_t(vers)].Nom;
    }
}

// The same in the caller's scope.
void Retourne(const Genre& g, int32_t vers, Changement_Portee& changement) {
    const uint32_t avant = Portee_Courante;
    Retourne_Champs(g, vers);
    // The other kind's scope is as it was: the one before and the procedure
    // returned into give the one after.
    Portee_Changee(changement, avant);
}

// END_SUB, EXIT_SUB, END_FNC, EXIT_FNC.
void Termine(const Genre& g) {
    if (g.profondeur <= 0) {
        Erreur_Execution(g.erreur_fin);
        return;
    }
    Retire_Locales(g);
    const int32_t vers = Procedure_Apres_Retour(g);
    Retourne(g, vers, Suivi_De(g).retours[size_t(vers)]);
}

// The same out of the running procedure p, named in its scope's fields, when it
// has no locals to remove, the scope change is the one the same return made the
// last time and the name of the procedure returned into needs no more room:
// nothing on the way can fail.
[[gnu::always_inline]] inline bool Sortie_Rapide(const Genre& g, const Tableau_Procedure& p) {
    if (p.Etat_Locales != Changements_Table || !p.Locales.empty()) return false;
    const int32_t vers = Procedure_Apres_Retour(g);
    Changement_Portee* changement = Retour_Note(g, vers);
    if ((vers && (Contexte.*g.nom).capacity() < g.table[size_t(vers)].Nom.size()) || !changement ||
        !Portee_Connue(*changement, Portee_Courante))
        return false;
    Retourne_Champs(g, vers);
    Portee_Reprise(*changement);
    return true;
}

bool Termine_Rapide(const Genre& g) {
    const Tableau_Procedure* p = Entree_Courante(g);
    return g.profondeur > 0 && p && p->Nom == Contexte.*g.nom && Sortie_Rapide(g, *p);
}

} // namespace

bool Appel_Procedure() {
    Analyse_Instruction& instruction = *Instruction_Courante;
    Analyse_Procedure& a = Procedure_De(instruction);
    if (!A_Jour(a)) Analyse_Appel(a, instruction.ecrite);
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
    if (a.genre == &FNC) Note_Resultat(a);
    Entre(*a.genre, a.entree, a.portee);
    return true;
}

namespace {

bool Est_Commande(const Analyse_Instruction* a, Commande_Rapide rapide) {
    return a && a->mot && a->mot->rapide == rapide;
}

// RESULT in the running FNC p, whose result variable the call `auteur` named.
[[gnu::always_inline]] inline bool Resultat_Rapide(Analyse_Instruction& instruction,
                                                   const Tableau_Fnc& p, uint64_t auteur) {
    Analyse_Procedure* valeur = instruction.procedure.get();
    if (!valeur || !A_Jour(*valeur) || valeur->arguments.size() != 1) return false;
    Argument& argument = valeur->arguments[0];
    double x = 0;
    std::string_view texte;
    int32_t index = 0;
    if (!Valeur_Rapide(p.Type_Resultat, argument, x, texte)) return false;
    const size_t place = size_t(std::max(p.Nombre_Parametres, 0));
    if (Cherche_Cible(Cible_RESULT(*valeur, Nom_Slot(p, place), auteur), argument.cible, index))
        Ecrit_Valeur(p.Type_Resultat, index, x, texte);
    return true;
}

// An FNC whose body begins with RESULT and its end: the run loop would run both
// next on their analysis alone, so the call `a` of p, just entered, runs them at
// once, up to the first that cannot, from which the run loop goes on. A memory
// failure there leaves that statement to the run loop too: the call itself is
// made.
[[gnu::always_inline]] inline void Corps_Rapide(const Analyse_Procedure& a, const Tableau_Fnc& p) {
    Contexte_Interpreteur& f = Contexte;
    const int32_t debut = p.Ligne_Debut;
    try {
        if (debut + 2 > f.Derniere_Ligne) return;
        Analyse_Instruction* resultat = Analyse_Du_Programme(debut + 1);
        if (!Est_Commande(resultat, Rapide_RESULT) || !Resultat_Rapide(*resultat, p, a.numero))
            return;
        f.Numero_Ligne = debut + 1;
        Analyse_Instruction* fin = Analyse_Du_Programme(debut + 2);
        if (Est_Commande(fin, Rapide_END_FNC)) Sortie_Rapide(FNC, p);
    } catch (const std::bad_alloc&) {
    }
}

} // namespace

bool Appel_Rapide(Analyse_Instruction& instruction) {
    Analyse_Procedure* a = instruction.procedure.get();
    if (!a || !a->rapide || !A_Jour(*a) || !Portee_Connue(a->portee, Portee_Courante)) return false;
    const Genre& g = *a->genre;
    Tableau_Procedure& p = g.table[size_t(a->entree)];
    if (!Entree_Sure(g, p)) return false;
    // The result's slot takes the name without growing.
    const bool fnc = &g == &FNC;
    const bool nomme = fnc && Auteur_Resultat(a->entree) == a->numero;
    if (fnc && !nomme) {
        const size_t place = size_t(std::max(p.Nombre_Parametres, 0));
        if (place >= p.Noms_Parametres.size() ||
            p.Noms_Parametres[place].capacity() < a->resultat.size())
            return false;
    }
    // What the parameters held, kept for those a later argument may undo.
    Valeur_Tenue tenues[Parametres_Rapides];
    size_t ecrits = 0;
    const size_t n = a->arguments.size();
    for (size_t i = 0; i < n; ++i) {
        Argument& argument = a->arguments[i];
        double x = 0;
        std::string_view texte;
        int32_t index = 0;
        if (!Valeur_Rapide(argument.type, argument, x, texte)) {
            for (size_t k = ecrits; k-- > 0;) {
                Tableau_Variables& v = Table_Variables[size_t(tenues[k].index)];
                v.Entier = tenues[k].entier;
                v.Reel = tenues[k].reel;
            }
            return false;
        }
        if (!Cherche_Cible(Nom_Slot(p, i), argument.cible, index)) continue;
        Tableau_Variables& v = Table_Variables[size_t(index)];
        if (i + 1 < n) tenues[ecrits++] = {index, v.Entier, v.Reel};
        if (argument.type == Entier_Simple)
            v.Entier = Arrondi_Commande(x);
        else
            v.Reel = x;
    }
    if (fnc && !nomme) Note_Resultat(*a);
    Entre_Champs(g, a->entree);
    // The scope is still the one vouched for above: the arguments change none.
    Portee_Reprise(a->portee);
    if (fnc) Corps_Rapide(*a, p);
    return true;
}

void Commande_END_SUB() {
    Termine(SUB);
}

void Commande_END_FNC() {
    Termine(FNC);
}

bool Rapide_END_SUB(Analyse_Instruction&) {
    return Termine_Rapide(SUB);
}

bool Rapide_END_FNC(Analyse_Instruction&) {
    return Termine_Rapide(FNC);
}

namespace {

// The running FNC's entry; null outside any FNC.
const Tableau_Fnc* FNC_Courante() {
    const Contexte_Interpreteur& f = Contexte;
    if (!f.Dans_FNC || f.Index_FNC < 1 || size_t(f.Index_FNC) >= Table_FNC.size()) return nullptr;
    return &Table_FNC[size_t(f.Index_FNC)];
}

// The variable RESULT writes into, as the latest call named it.
const std::string& Cible_RESULT(Analyse_Procedure& v, const Tableau_Fnc& p) {
    const size_t place = size_t(std::max(p.Nombre_Parametres, 0));
    return Cible_RESULT(v, Nom_Slot(p, place), Auteur_Resultat(Contexte.Index_FNC));
}

} // namespace

void Commande_RESULT() {
    const Tableau_Fnc* p = FNC_Courante();
    if (!p) {
        Erreur_Execution(Erreur::RESULT_Hors_Fonction);
        return;
    }
    Analyse_Procedure& valeur = Valeur_RESULT(*Instruction_Courante);
    Evalue_Dans(p->Type_Resultat, valeur.arguments[0], Cible_RESULT(valeur, *p));
}

bool Rapide_RESULT(Analyse_Instruction& instruction) {
    const Tableau_Fnc* p = FNC_Courante();
    return p && Resultat_Rapide(instruction, *p, Auteur_Resultat(Contexte.Index_FNC));
}
