// Control structures: IF and ELSE, FOR and NEXT, WHILE, REPEAT ... UNTIL, SELECT
// and CASE, and their EXIT_ commands. The passes before the run paired every
// opener with its closer in the structure tables; a command finds its entry by its
// own statement index and moves the program counter (the run loop then adds 1).
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "executor/control/control_commands.h"
#include "executor/dispatch/conventions.h"
#include "executor/dispatch/statement.h"
#include "kernel/errors.h"
#include "kernel/event_handlers.h"
#include "kernel/host_window.h"
#include "kernel/reset.h"
#include "kernel/tables.h"
#include "kernel/variables.h"

namespace {

// Statement index -> entry of one structure table, for one run: the tables do not
// change while a program runs, so each lookup is built on its first use after a
// reset and then costs one array read. 0: no entry.
class Index_Par_Ligne {
  public:
    using Remplissage = void (*)(std::vector<int32_t>&);
    explicit Index_Par_Ligne(Remplissage remplit) : remplit_(remplit) {}

    int32_t operator()(int32_t ligne) {
        if (reinitialisation_ != Numero_Reinitialisation) {
            reinitialisation_ = Numero_Reinitialisation;
            entrees_.assign(Contexte.Programme_Prepare.size(), 0);
            remplit_(entrees_);
        }
        return ligne >= 0 && size_t(ligne) < entrees_.size() ? entrees_[size_t(ligne)] : 0;
    }

  private:
    Remplissage remplit_;
    uint64_t reinitialisation_ = ~uint64_t(0);
    std::vector<int32_t> entrees_;
};

// The entries 1 to `nombre` that the table really holds.
template <typename T> int32_t Dernier(const std::vector<T>& table, int32_t nombre) {
    return std::min(nombre, int32_t(table.size()) - 1);
}

// Each statement gets the first entry, in table order, whose `champ` names it. A
// closing index of 0 is a closer the pass did not find (no closer can be the first
// statement), so it names nothing; an opener may be statement 0.
template <typename T>
void Indexe(std::vector<int32_t>& entrees, const std::vector<T>& table, int32_t nombre,
            int32_t T::*champ, bool ouvrant) {
    for (int32_t e = Dernier(table, nombre); e >= 1; --e) {
        const int32_t ligne = table[size_t(e)].*champ;
        if ((ligne > 0 || (ouvrant && ligne == 0)) && size_t(ligne) < entrees.size())
            entrees[size_t(ligne)] = e;
    }
}

template <typename T, std::vector<T>& table, int32_t& nombre, int32_t T::*champ, bool ouvrant>
void Remplit(std::vector<int32_t>& entrees) {
    Indexe(entrees, table, nombre, champ, ouvrant);
}

Index_Par_Ligne IF_Par_IF{Remplit<Tableau_IF, Table_IF, Nombre_IF, &Tableau_IF::Ligne_IF, true>};
Index_Par_Ligne IF_Par_ELSE{
    Remplit<Tableau_IF, Table_IF, Nombre_IF, &Tableau_IF::Ligne_ELSE, false>};
Index_Par_Ligne FOR_Par_FOR{
    Remplit<Tableau_Boucles_For, Table_FOR, Nombre_FOR, &Tableau_Boucles_For::Ligne_FOR, true>};
Index_Par_Ligne FOR_Par_NEXT{
    Remplit<Tableau_Boucles_For, Table_FOR, Nombre_FOR, &Tableau_Boucles_For::Ligne_NEXT, false>};
Index_Par_Ligne WHILE_Par_WHILE{
    Remplit<Tableau_WHILE, Table_WHILE, Nombre_WHILE, &Tableau_WHILE::Ligne_WHILE, true>};
Index_Par_Ligne WHILE_Par_END_WHILE{
    Remplit<Tableau_WHILE, Table_WHILE, Nombre_WHILE, &Tableau_WHILE::Ligne_END_WHILE, false>};
Index_Par_Ligne REPEAT_Par_UNTIL{
    Remplit<Tableau_REPEAT, Table_REPEAT, Nombre_REPEAT, &Tableau_REPEAT::Ligne_UNTIL, false>};
Index_Par_Ligne SELECT_Par_SELECT{
    Remplit<Tableau_SELECT, Table_SELECT, Nombre_SELECT, &Tableau_SELECT::Ligne_SELECT, true>};

int32_t Nombre_CASE(int32_t e) {
    const size_t n = std::min(Lignes_CASE[size_t(e)].size(), Valeurs_CASE[size_t(e)].size());
    return std::min(Table_SELECT[size_t(e)].Nombre_CASE, int32_t(n) - 1);
}

// A CASE statement -> the first SELECT entry, in table order, that holds it.
Index_Par_Ligne SELECT_Par_CASE{[](std::vector<int32_t>& entrees) {
    const int32_t dernier =
        std::min(Dernier(Table_SELECT, Nombre_SELECT),
                 int32_t(std::min(Lignes_CASE.size(), Valeurs_CASE.size())) - 1);
    for (int32_t e = dernier; e >= 1; --e)
        for (int32_t k = Nombre_CASE(e); k >= 1; --k) {
            const int32_t ligne = Lignes_CASE[size_t(e)][size_t(k)];
            if (ligne > 0 && size_t(ligne) < entrees.size()) entrees[size_t(ligne)] = e;
        }
}};

// The innermost loop around each statement: among the entries whose opener stands
// before it and whose closer after it, the one with the fewest statements between
// them (the first in table order on a tie).
template <typename T, std::vector<T>& table, int32_t& nombre, int32_t T::*debut, int32_t T::*fin>
void Remplit_Englobante(std::vector<int32_t>& entrees) {
    for (int32_t e = Dernier(table, nombre); e >= 1; --e) {
        const T& entree = table[size_t(e)];
        const int32_t d = entree.*debut, f = entree.*fin;
        for (int32_t ligne = std::max(d + 1, 0); ligne < f && size_t(ligne) < entrees.size();
             ++ligne) {
            const int32_t actuelle = entrees[size_t(ligne)];
            if (actuelle && table[size_t(actuelle)].*fin - table[size_t(actuelle)].*debut < f - d)
                continue;
            entrees[size_t(ligne)] = e;
        }
    }
}

Index_Par_Ligne FOR_Englobant{
    Remplit_Englobante<Tableau_Boucles_For, Table_FOR, Nombre_FOR, &Tableau_Boucles_For::Ligne_FOR,
                       &Tableau_Boucles_For::Ligne_NEXT>};
Index_Par_Ligne WHILE_Englobant{
    Remplit_Englobante<Tableau_WHILE, Table_WHILE, Nombre_WHILE, &Tableau_WHILE::Ligne_WHILE,
                       &Tableau_WHILE::Ligne_END_WHILE>};
Index_Par_Ligne REPEAT_Englobant{
    Remplit_Englobante<Tableau_REPEAT, Table_REPEAT, Nombre_REPEAT, &Tableau_REPEAT::Ligne_REPEAT,
                       &Tableau_REPEAT::Ligne_UNTIL>};

// Goes on after `ligne`: false when it is 0 (no such statement).
bool Saute_Si(int32_t ligne) {
    if (ligne <= 0) return false;
    Contexte.Numero_Ligne = ligne;
    return true;
}

// The same, reporting `erreur` when there is no such statement.
void Saute_Ou_Erreur(int32_t ligne, Erreur erreur) {
    if (!Saute_Si(ligne)) Erreur_Execution(erreur);
}

// The condition of IF, WHILE and UNTIL: the written statement from `debut` on.
bool Condition(size_t debut, size_t longueur, bool& valeur) {
    return Argument_Condition(std::string_view(Ligne_Ecrite).substr(debut, longueur), valeur);
}

// " THEN " outside double quotes, in a copy where every quoted character (the
// opening quote included) is a blank, as the statement was recognised.
size_t Position_THEN(const std::string& s) {
    static std::string copie;
    copie = s;
    bool dedans = false;
    for (char& c : copie) {
        if (c == '"') dedans = !dedans;
        if (dedans) c = ' ';
    }
    return copie.find(" THEN ");
}

void IF_Une_Ligne() {
    Contexte_Interpreteur& f = Contexte;
    const size_t then = Position_THEN(f.Ligne_Courante); // found: the statement's code says so
    if (then == std::string::npos) return;
    bool vrai;
    if (!Condition(3, then > 3 ? then - 3 : 0, vrai) || !vrai) return;
    f.Reexecute_Ligne = true;
    f.Ligne_Courante.assign(Ligne_Ecrite, then + 6);
}

// The variable named after the NEXT of FOR entry e, looked up again only when the
// variable store has changed since the last time.
bool Variable_De_NEXT(int32_t e, const std::string& nom, int32_t& index) {
    struct Trouvee {
        uint64_t generation = ~uint64_t(0);
        bool existe = false;
        int32_t index = 0;
    };
    static uint64_t reinitialisation = ~uint64_t(0);
    static std::vector<Trouvee> trouvees; // by FOR entry
    if (reinitialisation != Numero_Reinitialisation) {
        reinitialisation = Numero_Reinitialisation;
        trouvees.assign(Table_FOR.size(), Trouvee{});
    }
    if (e <= 0 || size_t(e) >= trouvees.size()) return Cherche_Variable(nom, index);
    Trouvee& t = trouvees[size_t(e)];
    if (t.generation != Generation_Variables) {
        t.generation = Generation_Variables;
        t.existe = Cherche_Variable(nom, t.index);
    }
    index = t.index;
    return t.existe;
}

// WHILE and UNTIL: pending messages are served once, then the condition after the
// keyword (`condition`, on its compiled form when `tenue` holds one) is read; when
// it is false, execution goes on after the statement that `cible` names in the
// entry of this statement (none: error `erreur`). An opener (the REPEAT of an
// UNTIL) may be statement 0; a closer of 0 was not found.
//
// An event taken during the pump has pushed this statement's index and jumped to
// its label: the loop's own jump then goes into that return entry, so that the
// handler runs first and returns where the loop goes on.
template <typename T>
void Boucle_Conditionnelle(Index_Par_Ligne& index, const std::vector<T>& table, int32_t T::*cible,
                           bool ouvrant, Erreur erreur, std::string_view condition,
                           Expression_Tenue* tenue = nullptr) {
    const int32_t ici = Contexte.Numero_Ligne, profondeur = Profondeur_Retours;
    Pompe_Messages();
    bool vrai;
    if (!(tenue && Condition_Rapide(*tenue, condition, vrai)) &&
        !Argument_Condition(condition, vrai))
        return;
    if (vrai) return;
    const int32_t e = index(ici);
    const int32_t ligne = e ? table[size_t(e)].*cible : 0;
    if (!e || (ligne <= 0 && !ouvrant)) {
        Erreur_Execution(erreur);
        return;
    }
    const bool detourne = Profondeur_Retours > profondeur;
    (detourne ? Pile_Retours[size_t(profondeur) + 1] : Contexte.Numero_Ligne) = ligne;
}

// EXIT_FOR, EXIT_WHILE, EXIT_REPEAT: after the closer of the innermost loop.
template <typename T>
void Sort_De_Boucle(Index_Par_Ligne& englobant, const std::vector<T>& table, int32_t T::*fin,
                    Erreur erreur) {
    const int32_t e = englobant(Contexte.Numero_Ligne);
    Saute_Ou_Erreur(e ? table[size_t(e)].*fin : 0, erreur);
}

// Where a false IF goes on: its ELSE, else its END_IF; 0 when it has neither.
int32_t Suite_IF_Faux() {
    const int32_t e = IF_Par_IF(Contexte.Numero_Ligne);
    if (!e) return 0;
    const Tableau_IF& entree = Table_IF[size_t(e)];
    return entree.Ligne_ELSE ? entree.Ligne_ELSE : entree.Ligne_END_IF;
}

// Where an ELSE goes on: after its END_IF; 0 when it has none.
int32_t Suite_ELSE() {
    const int32_t e = IF_Par_ELSE(Contexte.Numero_Ligne);
    return e ? Table_IF[size_t(e)].Ligne_END_IF : 0;
}

} // namespace

void Commande_IF() {
    if (Contexte.Code_Commande == Code_IF_Une_Ligne) {
        IF_Une_Ligne();
        return;
    }
    bool vrai;
    if (!Condition(3, std::string::npos, vrai) || vrai) return;
    Saute_Ou_Erreur(Suite_IF_Faux(), Erreur::END_IF_Manquant);
}

bool Rapide_IF(Analyse_Instruction& a) {
    bool vrai;
    if (a.code == Code_IF_Une_Ligne ||
        !Condition_Rapide(a.tenues[0], std::string_view(a.ecrite).substr(3), vrai))
        return false;
    return vrai || Saute_Si(Suite_IF_Faux());
}

void Commande_ELSE() {
    Saute_Ou_Erreur(Suite_ELSE(), Erreur::END_IF_Absent);
}

bool Rapide_ELSE(Analyse_Instruction&) {
    return Saute_Si(Suite_ELSE());
}

void Commande_FOR() {
    Contexte_Interpreteur& f = Contexte;
    int32_t index = 0;
    if (!Cherche_Variable(Variable_FOR, index)) {
        Erreur_Execution(Erreur::Variable_Non_Definie);
        return;
    }
    const int32_t type = Table_Variables[size_t(index)].Type;
    if (type != Entier_Simple && type != Reel_Simple) {
        Erreur_Execution(Erreur::FOR_Variable);
        return;
    }
    double debut, fin, pas;
    if (!Argument_Nombre(f.Parametre[2], debut, Erreur::FOR_Debut)) return;
    if (type == Entier_Simple)
        Ecrit_Variable_Entiere(index, Arrondi_Commande(debut));
    else
        Ecrit_Variable_Reelle(index, debut);
    const int32_t e = FOR_Par_FOR(f.Numero_Ligne);
    if (!e) {
        Erreur_Execution(Erreur::FOR_Debut);
        return;
    }
    Tableau_Boucles_For& boucle = Table_FOR[size_t(e)];
    boucle.Nom_Variable = Variable_FOR;
    ++Ecritures_FOR;
    boucle.Type_Variable = type;
    if (!Argument_Nombre(f.Parametre[3], fin, Erreur::FOR_Fin)) return;
    boucle.Valeur_Fin = fin;
    if (!Argument_Nombre(f.Parametre[4], pas, Erreur::FOR_Pas)) return;
    boucle.Pas = pas;
}

namespace {

// Steps the variable (entry `index`) of loop `e` and goes back after its FOR
// unless the loop is over.
void Pas_NEXT(int32_t e, int32_t index) {
    Contexte_Interpreteur& f = Contexte;
    const Tableau_Boucles_For& boucle = Table_FOR[size_t(e)];
    Tableau_Variables& v = Table_Variables[size_t(index)]; // an entry found just now
    double valeur;
    if (boucle.Type_Variable == Entier_Simple) {
        // Integer stores wrap at 32 bits; the step is rounded, its sign is not.
        const int32_t n = int32_t(uint32_t(v.Entier) + uint32_t(Arrondi_Commande(boucle.Pas)));
        v.Entier = n;
        valeur = n;
    } else {
        valeur = v.Reel + boucle.Pas;
        v.Reel = valeur;
    }
    const bool finie = boucle.Pas > 0 ? valeur > boucle.Valeur_Fin : valeur < boucle.Valeur_Fin;
    if (!finie) f.Numero_Ligne = boucle.Ligne_FOR;
}

// The loop of the NEXT at the program counter, of variable `nom`, and the
// variable's entry; an error, with nothing done, when there is none.
Erreur Boucle_De_NEXT(const std::string& nom, int32_t& e, int32_t& index) {
    e = FOR_Par_NEXT(Contexte.Numero_Ligne);
    if (!Variable_De_NEXT(e, nom, index)) return Erreur::Variable_Non_Definie;
    if (!e || Table_FOR[size_t(e)].Nom_Variable != nom) return Erreur::FOR_Structure;
    return Erreur::Aucune;
}

} // namespace

void Commande_NEXT() {
    int32_t e = 0, index = 0;
    if (const Erreur erreur = Boucle_De_NEXT(Contexte.Parametre[1], e, index);
        erreur != Erreur::Aucune) {
        Erreur_Execution(erreur);
        return;
    }
    Pas_NEXT(e, index);
}

// The loop and the variable are found again only when the statement, the reset
// or the store changed since the last time (one text may be the NEXT of several
// loops).
bool Rapide_NEXT(Analyse_Instruction& a) {
    Analyse_Instruction::Memoire& m = a.memoire;
    const Contexte_Interpreteur& f = Contexte;
    if (m.ligne != f.Numero_Ligne || m.reinitialisation != Numero_Reinitialisation ||
        m.generation != Generation_Variables) {
        int32_t e = 0, index = 0;
        if (Boucle_De_NEXT(a.parametres[1], e, index) != Erreur::Aucune) return false;
        m = {f.Numero_Ligne, Numero_Reinitialisation, Generation_Variables, e, index,
             Ecritures_FOR};
    } else if (m.ecritures_for != Ecritures_FOR) {
        if (Table_FOR[size_t(m.entree)].Nom_Variable != a.parametres[1]) return false;
        m.ecritures_for = Ecritures_FOR;
    }
    Pas_NEXT(m.entree, m.index);
    return true;
}

void Commande_EXIT_FOR() {
    Sort_De_Boucle(FOR_Englobant, Table_FOR, &Tableau_Boucles_For::Ligne_NEXT,
                   Erreur::Sans_Boucle_FOR);
}

namespace {

// WHILE's condition is the written statement after "WHILE ".
void Boucle_WHILE(std::string_view ecrite, Expression_Tenue* tenue) {
    Boucle_Conditionnelle(WHILE_Par_WHILE, Table_WHILE, &Tableau_WHILE::Ligne_END_WHILE, false,
                          Erreur::END_WHILE_Absent, ecrite.substr(6), tenue);
}

// UNTIL's condition is the written statement after "UNTIL ".
void Boucle_UNTIL(std::string_view ecrite, Expression_Tenue* tenue) {
    Boucle_Conditionnelle(REPEAT_Par_UNTIL, Table_REPEAT, &Tableau_REPEAT::Ligne_REPEAT, true,
                          Erreur::REPEAT_Absent, ecrite.substr(6), tenue);
}

// A conditional loop on the statement's analysis. Its errors, memory refused
// included, are reported here as Execute_Ligne would: messages are never pumped
// twice a turn.
template <void (*Boucle)(std::string_view, Expression_Tenue*)>
bool Boucle_Rapide(Analyse_Instruction& a) {
    Sous_Memoire([&a] { Boucle(a.ecrite, &a.tenues[0]); }, Erreur_Memoire);
    return true;
}

} // namespace

void Commande_WHILE() {
    Boucle_WHILE(Ligne_Ecrite, nullptr);
}

bool Rapide_WHILE(Analyse_Instruction& a) {
    return Boucle_Rapide<Boucle_WHILE>(a);
}

namespace {

// END_WHILE: back to its WHILE; false when it has none.
bool Retour_Au_WHILE() {
    const int32_t e = WHILE_Par_END_WHILE(Contexte.Numero_Ligne);
    if (!e) return false;
    Contexte.Numero_Ligne = Table_WHILE[size_t(e)].Ligne_Reentree - 1;
    return true;
}

} // namespace

void Commande_END_WHILE() {
    if (!Retour_Au_WHILE()) Erreur_Execution(Erreur::WHILE_Absent);
}

bool Rapide_END_WHILE(Analyse_Instruction&) {
    return Retour_Au_WHILE();
}

void Commande_EXIT_WHILE() {
    Sort_De_Boucle(WHILE_Englobant, Table_WHILE, &Tableau_WHILE::Ligne_END_WHILE,
                   Erreur::Sans_Boucle_WHILE);
}

void Commande_UNTIL() {
    Boucle_UNTIL(Ligne_Ecrite, nullptr);
}

bool Rapide_UNTIL(Analyse_Instruction& a) {
    return Boucle_Rapide<Boucle_UNTIL>(a);
}

void Commande_EXIT_REPEAT() {
    Sort_De_Boucle(REPEAT_Englobant, Table_REPEAT, &Tableau_REPEAT::Ligne_UNTIL,
                   Erreur::Sans_Boucle_REPEAT);
}

void Commande_SELECT() {
    Contexte_Interpreteur& f = Contexte;
    int32_t v;
    if (!Argument_Entier(f.Parametre[1], v)) return;
    const int32_t e = SELECT_Par_SELECT(f.Numero_Ligne);
    if (!e || size_t(e) >= Lignes_CASE.size() || size_t(e) >= Valeurs_CASE.size()) {
        Erreur_Execution(Erreur::Structure_SELECT);
        return;
    }
    const int32_t n = Nombre_CASE(e);
    for (int32_t k = 1; k <= n; ++k)
        if (Valeurs_CASE[size_t(e)][size_t(k)] == v) {
            f.Numero_Ligne = Lignes_CASE[size_t(e)][size_t(k)];
            return;
        }
    Saute_Ou_Erreur(Table_SELECT[size_t(e)].Ligne_END_SELECT, Erreur::Structure_SELECT);
}

void Commande_CASE() {
    const int32_t e = SELECT_Par_CASE(Contexte.Numero_Ligne);
    Saute_Ou_Erreur(e ? Table_SELECT[size_t(e)].Ligne_END_SELECT : 0, Erreur::Structure_SELECT);
}
