// Statements whose first word is no keyword, tried in this order: an assignment to
// a variable or an array element, a label line, a SUB or FNC call, a call of a
// COMMAND-declared procedure; anything else is error 32.
#include <string_view>

#include "evaluator/evaluator.h"
#include "executor/dispatch/conventions.h"
#include "executor/dispatch/statement.h"
#include "executor/dll/dll_commands.h"
#include "kernel/arrays.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/labels.h"
#include "kernel/splitting.h"
#include "kernel/variables.h"
#include "platform/strings.h"

namespace {

constexpr auto npos = std::string_view::npos;

// Where a statement that is no assignment goes on.
enum class Resultat { Fait, Vers_Label, Vers_Appels };

// The array of A(i) = E and its index texts, from the text of L.
void Analyse_Element(const std::string& gauche, Analyse_Instruction::Element& e) {
    e = Analyse_Instruction::Element{};
    e.generation = Generation_Variables;
    const size_t p = gauche.find('(');
    if (p == npos) {
        e.erreur = Erreur::Nom_Variable_Illegal;
        return;
    }
    const std::string_view nom = std::string_view(gauche).substr(0, p);
    if (!Nom_Variable_Correct(nom)) {
        e.erreur = Erreur::Nom_Variable_Illegal;
        return;
    }
    if (!Cherche_Variable(nom, e.index)) {
        e.erreur = Erreur::Variable_Non_Definie;
        return;
    }
    e.dimensions = Dimensions(Table_Variables[size_t(e.index)].Type);
    e.genre = Type_Element(Table_Variables[size_t(e.index)].Type);
    e.scalaire = e.dimensions == 0;
    std::string_view reste = std::string_view(gauche).substr(p + 1, gauche.size() - p - 2);
    for (int a = 0; a < e.dimensions; ++a) {
        const size_t virgule = a + 1 < e.dimensions ? Virgule_Profondeur_Zero(reste) : npos;
        if (a + 1 < e.dimensions && virgule == npos) return;
        e.indices[a] = reste.substr(0, virgule);
        e.textes = a + 1;
        if (virgule != npos) reste = reste.substr(virgule + 1);
    }
}

// A(i) = E, A(i,j) = E, A(i,j,k) = E.
Resultat Affecte_Element(Analyse_Instruction& a) {
    Analyse_Instruction::Element& e = a.element;
    if (e.generation != Generation_Variables) Analyse_Element(a.gauche, e);
    if (e.erreur != Erreur::Aucune) {
        Erreur_Execution(e.erreur);
        return Resultat::Fait;
    }
    if (e.scalaire) return Resultat::Vers_Label; // a scalar written with parentheses
    int32_t indices[3] = {0, 0, 0};
    for (int i = 0; i < e.textes; ++i)
        if (!Argument_Entier(e.indices[i], indices[i])) return Resultat::Fait;
    if (e.textes < e.dimensions) {
        Erreur_Execution(Erreur::Expression_Indice);
        return Resultat::Fait;
    }
    if (!Indices_Dans_Bornes(Table_Variables[size_t(e.index)], e.dimensions, indices)) {
        Erreur_Execution(Erreur::Indice_Hors_Limites);
        return Resultat::Fait;
    }
    Ecrit_Expression(e.index, indices, a.valeur);
    return Resultat::Fait;
}

// V = E, the target found once while the variable store is unchanged.
Resultat Affecte_Variable(Analyse_Instruction& a) {
    if (!a.gauche_correct) return Resultat::Vers_Appels;
    if (a.generation != Generation_Variables) {
        a.generation = Generation_Variables;
        a.cible_trouvee = Cherche_Variable(a.gauche, a.index_cible);
    }
    if (!a.cible_trouvee) {
        Erreur_Execution(Erreur::Variable_Non_Definie);
        return Resultat::Fait;
    }
    if (Est_Tableau(Table_Variables[size_t(a.index_cible)].Type)) return Resultat::Vers_Label;
    Ecrit_Expression(a.index_cible, nullptr, a.valeur);
    return Resultat::Fait;
}

Resultat Affectation(Analyse_Instruction& a) {
    if (!a.gauche.empty() && a.gauche.back() == ')') return Affecte_Element(a);
    return Affecte_Variable(a);
}

// V$ = E and A$(i...) = E on the text form of E.
bool Texte_Affecte_Rapide(Analyse_Instruction& a, int32_t index, const int32_t* indices) {
    std::string_view texte;
    if (!Texte_Rapide(a.tenues[0], a.valeur, texte)) return false;
    indices ? Ecrit_Tableau_Chaine(index, indices, texte) : Ecrit_Variable_Chaine(index, texte);
    return true;
}

} // namespace

// V = E and A(i...) = E on numbers or texts, the target found by an earlier run.
bool Affectation_Rapide(Analyse_Instruction& a) {
    double x;
    if (a.gauche.empty() || a.gauche.back() != ')') {
        if (!a.gauche_correct || a.generation != Generation_Variables || !a.cible_trouvee)
            return false;
        const int32_t type = Table_Variables[size_t(a.index_cible)].Type;
        if (type == Chaine_Simple) return Texte_Affecte_Rapide(a, a.index_cible, nullptr);
        if ((type != Entier_Simple && type != Reel_Simple) ||
            !Nombre_Rapide(a.tenues[0], a.valeur, x))
            return false;
        // The entry found in this generation of the store, as Ecrit_Nombre writes it.
        Tableau_Variables& v = Table_Variables[size_t(a.index_cible)];
        if (type == Entier_Simple)
            v.Entier = Arrondi_Commande(x);
        else
            v.Reel = x;
        return true;
    }
    const Analyse_Instruction::Element& e = a.element;
    if (e.generation != Generation_Variables || e.erreur != Erreur::Aucune || e.scalaire ||
        e.textes < e.dimensions)
        return false;
    int32_t indices[3] = {0, 0, 0};
    for (int i = 0; i < e.textes; ++i) {
        if (!Nombre_Rapide(a.tenues[1 + i], e.indices[i], x)) return false;
        indices[i] = Arrondi_Commande(x);
    }
    const Tableau_Variables& t = Table_Variables[size_t(e.index)];
    if (e.genre == 1)
        return Indices_Dans_Bornes(t, e.dimensions, indices) &&
               Texte_Affecte_Rapide(a, e.index, indices);
    // The statement gives the array's own number of indexes (its analysis found
    // them in this generation of the store): the element's place is found at once.
    size_t place = 0;
    if (!Place_Element(t, e.dimensions, indices, place, e.genre) ||
        !Nombre_Rapide(a.tenues[0], a.valeur, x))
        return false;
    // The element as Ecrit_Nombre writes it.
    Tableau_Variables& v = Table_Variables[size_t(e.index)];
    if (e.generation != Generation_Variables)
        Ecrit_Nombre(e.index, indices, x);
    else if (e.genre == 0)
        v.Entiers[place] = Arrondi_Commande(x);
    else
        v.Reels[place] = x;
    return true;
}

namespace {

bool Ligne_De_Label(const std::string& s) {
    return s.size() > 1 && s.back() == ':' &&
           Controle_Label(std::string_view(s).substr(0, s.size() - 1));
}

} // namespace

void Instruction_Sans_Mot_Cle() {
    Analyse_Instruction& a = *Instruction_Courante;
    const Resultat r = a.affectation ? Affectation(a) : Resultat::Vers_Label;
    if (r == Resultat::Fait) return;
    if (r == Resultat::Vers_Label && Ligne_De_Label(a.majuscules)) return;
    if (Appel_Procedure() || Appel_COMMAND()) return;
    Erreur_Execution(Erreur::Instruction_Illegale);
}
