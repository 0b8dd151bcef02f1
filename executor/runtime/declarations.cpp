// DIM, DIM_LOCAL and FREE. A declaration list is parsed once per text into its
// items; each execution then checks, evaluates the bounds and creates the items in
// the order written, stopping at the first that fails.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "evaluator/evaluator.h"
#include "executor/dispatch/conventions.h"
#include "executor/runtime/runtime_commands.h"
#include "kernel/arrays.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/splitting.h"
#include "kernel/variables.h"
#include "platform/strings.h"
#include "platform/text_cache.h"

namespace {

// Reports the error; false, so that the caller returns at once.
bool Refuse(Erreur erreur) {
    Erreur_Execution(erreur);
    return false;
}

// One item of a list, as far as its text decides it.
struct Declaration {
    Erreur erreur_nom = Erreur::Aucune; // 27: empty item, no "(", illegal name
    bool trop_de_dimensions = false;    // 36, reported after the existence test
    std::string nom;                    // upper case
    int32_t type = 0;                   // 1 to 3 scalars, 4 to 12 arrays
    std::array<std::string, 3> bornes;
    // DIM_LOCAL: the stored name for the prefix it was last built with.
    std::string prefixe, nom_local;
};

// Kind from the name's last character and the dimension count (0 for a scalar).
int32_t Type_Declare(std::string_view nom, int dimensions) {
    const int32_t element = nom.back() == '%' ? 1 : nom.back() == '$' ? 2 : 3;
    return dimensions == 0 ? element : element + 3 * dimensions;
}

// The bounds of A(b1[,b2[,b3]]): the text between the first "(" and the first
// ")", cut at its commas, every comma counting. Views into the item, each bound
// trimmed as it is copied.
void Analyse_Bornes(std::string_view item, size_t parenthese, Declaration& d) {
    const size_t fermante = item.find(')');
    std::string_view t = item.substr(parenthese + 1, fermante - parenthese - 1);
    int dimensions = 1;
    for (char c : t) dimensions += c == ',';
    if (dimensions > 3) {
        d.trop_de_dimensions = true;
        return;
    }
    d.type = Type_Declare(d.nom, dimensions);
    for (int a = 0; a < dimensions; ++a) {
        const size_t virgule = a + 1 < dimensions ? t.find(',') : std::string_view::npos;
        d.bornes[size_t(a)] = Sans_Blancs(t.substr(0, virgule));
        if (virgule != std::string_view::npos) t = t.substr(virgule + 1);
    }
}

Declaration Analyse_Item(const std::string& item) {
    Declaration d;
    const bool tableau = !item.empty() && item.back() == ')';
    const size_t parenthese = item.find('(');
    if (item.empty() || (tableau && parenthese == std::string::npos)) {
        d.erreur_nom = Erreur::Nom_Variable_Illegal;
        return d;
    }
    d.nom = tableau ? item.substr(0, parenthese) : item;
    if (!Nom_Variable_Correct(d.nom)) {
        d.erreur_nom = Erreur::Nom_Variable_Illegal;
        return d;
    }
    if (tableau)
        Analyse_Bornes(item, parenthese, d);
    else
        d.type = Type_Declare(d.nom, 0);
    return d;
}

// The items of a list text, up to the first that its text alone refuses (27): the
// items after it are never reached.
std::vector<Declaration>& Items(const std::string& liste) {
    static Cache_Texte<std::vector<Declaration>> listes{10000}; // texts built at run time
    return listes.Obtient(liste, [&liste](std::vector<Declaration>& items) {
        std::string reste = liste, item;
        while (Extrait_Gauche_DIM(reste, item)) {
            items.push_back(Analyse_Item(item));
            if (items.back().erreur_nom != Erreur::Aucune) break;
        }
    });
}

// The bounds of an array item, evaluated and rounded (38 on failure, and for a
// bound below -1: an axis cannot have fewer than no elements).
bool Evalue_Bornes(const Declaration& d, int32_t* bornes) {
    for (int a = 0; a < Dimensions(d.type); ++a) {
        if (!Argument_Entier(d.bornes[size_t(a)], bornes[a], Erreur::Taille_Tableau)) return false;
        if (bornes[a] < -1) return Refuse(Erreur::Taille_Tableau);
    }
    return true;
}

bool Cree(const std::string& nom, const Declaration& d) {
    if (Est_Tableau(d.type)) {
        int32_t bornes[3] = {0, 0, 0};
        if (!Evalue_Bornes(d, bornes)) return false;
        return Cree_Tableau(nom, d.type, bornes[0], bornes[1], bornes[2]) ||
               Refuse(Erreur::Capacite_Tableau);
    }
    const bool cree = d.type == 1   ? Cree_Variable_Entiere(nom)
                      : d.type == 2 ? Cree_Variable_Chaine(nom)
                                    : Cree_Variable_Reelle(nom);
    return cree || Refuse(Erreur::Trop_Variables);
}

// Where DIM_LOCAL declares: the innermost running procedure.
struct Portee_Locale {
    bool sub;
    const std::string& prefixe;
};

Portee_Locale Portee() {
    const Contexte_Interpreteur& f = Contexte;
    const bool sub = f.Portees_Appels.empty() ? f.Dans_SUB : f.Portees_Appels.back() == "SUB";
    return {sub, sub ? f.Nom_SUB : f.Nom_FNC};
}

// One item of DIM (global) or of DIM_LOCAL (local to the running procedure),
// checked in the order 27, 35, 36, 37, 38, 39 for arrays and 27, 35, 154, 40 for
// scalars. False after its error.
bool Declare(Declaration& d, bool locale) {
    if (d.erreur_nom != Erreur::Aucune) return Refuse(d.erreur_nom);
    const Contexte_Interpreteur& f = Contexte;
    const Portee_Locale p = Portee();
    int32_t index = 0;
    const bool existe = !locale ? Cherche_Variable(d.nom, index)
                        : p.sub ? Cherche_Variable_SUB(d.nom, index)
                                : Cherche_Variable_FNC(d.nom, index);
    if (existe) return Refuse(Erreur::Nom_Deja_Defini);
    if (d.trop_de_dimensions) return Refuse(Erreur::Trop_Dimensions);
    if (!locale)
        return Nom_Reserve_Fonction(d.nom, d.type) ? Refuse(Erreur::Nom_De_Fonction)
                                                   : Cree(d.nom, d);
    if (d.nom_local.empty() || d.prefixe != p.prefixe) {
        d.prefixe = p.prefixe;
        d.nom_local = p.prefixe + "!" + d.nom;
    }
    if (!Est_Tableau(d.type) && (p.sub ? Est_Parametre_SUB(d.nom_local, f.Index_SUB)
                                       : Est_Parametre_FNC(d.nom_local, f.Index_FNC)))
        return Refuse(Erreur::Deja_Parametre);
    return Cree(d.nom_local, d);
}

void Declare_Liste(bool locale) {
    for (Declaration& d : Items(Contexte.Parametre[1]))
        if (!Declare(d, locale)) return;
}

} // namespace

void Commande_DIM() {
    Declare_Liste(false);
}

void Commande_DIM_LOCAL() {
    const Contexte_Interpreteur& f = Contexte;
    if (!f.Dans_SUB && !f.Dans_FNC) {
        Erreur_Execution(Erreur::DIM_LOCAL_Hors_Procedure);
        return;
    }
    Declare_Liste(true);
}

// FREE V: the scalar or the whole array, whatever indexes are written. The system
// variables are no program's to remove (their places are fixed).
void Commande_FREE() {
    Reference_Variable v;
    if (!Analyse_Variable(Contexte.Parametre[1], v) || v.Index <= Nombre_Variables_Systeme) {
        Erreur_Execution(Erreur::Variable_Non_Definie);
        return;
    }
    Libere_Variable(v.Index);
}
