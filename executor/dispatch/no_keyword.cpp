// Statements whose first word is no keyword, tried in this order: an assignment to
// a variable or an array element, a label line, a SUB or FNC call, a call of a
// COMMAND-declared procedure; anything else is error 32.
#include <string_view>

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

// A(i) = E, A(i,j) = E, A(i,j,k) = E.
Resultat Affecte_Element(const std::string& gauche, std::string_view valeur) {
    const size_t p = gauche.find('(');
    if (p == npos) {
        Erreur_Execution(Erreur::Nom_Variable_Illegal);
        return Resultat::Fait;
    }
    const std::string_view nom = std::string_view(gauche).substr(0, p);
    int32_t index = 0;
    if (!Nom_Variable_Correct(nom)) {
        Erreur_Execution(Erreur::Nom_Variable_Illegal);
        return Resultat::Fait;
    }
    if (!Cherche_Variable(nom, index)) {
        Erreur_Execution(Erreur::Variable_Non_Definie);
        return Resultat::Fait;
    }
    const Tableau_Variables& v = Table_Variables[size_t(index)];
    const int n = Dimensions(v.Type);
    if (n == 0) return Resultat::Vers_Label; // a scalar written with parentheses
    std::string_view reste = std::string_view(gauche).substr(p + 1, gauche.size() - p - 2);
    int32_t indices[3] = {0, 0, 0};
    for (int a = 0; a < n; ++a) {
        const size_t virgule = a + 1 < n ? Virgule_Profondeur_Zero(reste) : npos;
        if (a + 1 < n && virgule == npos) {
            Erreur_Execution(Erreur::Expression_Indice);
            return Resultat::Fait;
        }
        if (!Argument_Entier(reste.substr(0, virgule), indices[a])) return Resultat::Fait;
        if (virgule != npos) reste = reste.substr(virgule + 1);
    }
    if (!Indices_Dans_Bornes(Table_Variables[size_t(index)], n, indices)) {
        Erreur_Execution(Erreur::Indice_Hors_Limites);
        return Resultat::Fait;
    }
    Ecrit_Expression(index, indices, valeur);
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
    if (!a.gauche.empty() && a.gauche.back() == ')') return Affecte_Element(a.gauche, a.valeur);
    return Affecte_Variable(a);
}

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
