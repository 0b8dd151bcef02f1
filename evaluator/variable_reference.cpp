// Analyse_Variable: the variable a statement stores into, with its evaluated indexes.
#include "evaluator/evaluator.h"
#include "evaluator/numbers.h"
#include "kernel/arrays.h"
#include "kernel/errors.h"
#include "kernel/splitting.h"
#include "kernel/variables.h"
#include "platform/strings.h"

namespace {

bool Refuse(Detail quel) {
    Echec(quel);
    return false;
}

} // namespace

// Indexes a variable does not use stay 0. On false, r may be partly filled, with the name or type
// already set.
bool Analyse_Variable(std::string_view texte, Reference_Variable& r) {
    Erreur_Expression = false;
    Texte_Erreur_Expression.clear();
    r.Indices[0] = r.Indices[1] = r.Indices[2] = 0;
    const std::string t = Sans_Blancs(texte);
    // Only a closing parenthesis at the end makes an indexed reference; A(1 is taken whole as a
    // name and goes to the name check.
    const bool indexee = !t.empty() && t.back() == ')';
    const size_t parenthese = t.find('(');
    if (indexee && parenthese == std::string::npos) return Refuse(Detail::Nom_Variable_Incorrect);
    r.Nom = Majuscules(indexee ? std::string_view(t).substr(0, parenthese) : std::string_view(t));
    if (!Nom_Variable_Correct(r.Nom)) return Refuse(Detail::Nom_Variable_Incorrect);
    if (!Cherche_Variable(r.Nom, r.Index)) return Refuse(Detail::Variable_Non_Declaree);
    r.Type = Table_Variables[size_t(r.Index)].Type;
    // An array named without parentheses is accepted too, with its array type and indexes of 0.
    if (!indexee) return true;

    const int n = Dimensions(r.Type);
    if (n == 0) return Refuse(Detail::Vide); // a scalar written with parentheses
    std::string_view reste = std::string_view(t).substr(parenthese + 1);
    reste = reste.substr(0, reste.find(')'));
    std::string_view parties[3];
    for (int a = 0; a < n; ++a) {
        // Only the indexes before the last look for a comma; the last one takes all that remains.
        // With two dimensions, 1,2 splits into 1 and 2, and a lone 1 is refused.
        const size_t virgule = a + 1 < n ? Virgule_Profondeur_Zero(reste) : std::string_view::npos;
        if (a + 1 < n && virgule == std::string_view::npos) return Refuse(Detail::Indice_Incorrect);
        parties[a] = reste.substr(0, virgule);
        if (virgule != std::string_view::npos) reste = reste.substr(virgule + 1);
    }
    // Evaluation starts once all parts are split, so a missing index is refused before any
    // expression runs. The views in `parties` point into t, which lives until the return.
    for (int a = 0; a < n; ++a) {
        const double valeur = Evalue_Expression_Numerique(parties[a]);
        if (Erreur_Expression) {
            Echec_Precede(Detail::Expression_Indice);
            return false;
        }
        r.Indices[a] = Arrondi_Entier(valeur);
    }
    // The bounds are checked once, when all n indexes are known.
    if (!Indices_Dans_Bornes(Table_Variables[size_t(r.Index)], n, r.Indices))
        return Refuse(Detail::Indice_Hors_Limites);
    return true;
}
