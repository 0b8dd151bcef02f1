/*
 * Decides whether a text is just one variable's name, then reads that variable's number or text
 * without running the evaluator. The two readers take the variable itself and answer false for the
 * kinds they leave to the evaluator.
 */
#include "evaluator/lone_names.h"

#include <cmath>

#include "evaluator/numbers.h"
#include "kernel/function_names.h"
#include "kernel/system_variables.h"
#include "kernel/variables.h"
#include "platform/strings.h"

namespace {

// The characters that open a name token (the tokeniser's).
bool Lettre_Nom(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '$' || c == '%' || c == '_' ||
           c == '\xA7';
}

} // namespace

std::string Nom_Variable_Seule(std::string_view texte) {
    while (!texte.empty() && texte.front() == ' ') texte.remove_prefix(1);
    while (!texte.empty() && texte.back() == ' ') texte.remove_suffix(1);
    // Digits and "." may follow but not open a name: "E5" goes on, "1E5" is refused.
    if (texte.empty() || !Lettre_Nom(texte.front())) return {};
    for (const char c : texte)
        if (!Lettre_Nom(c) && !(c >= '0' && c <= '9') && c != '.') return {};
    if (Est_Fonction_F(texte) || Est_Fonction_W(texte)) return {};
    std::string nom = Majuscules(texte);
    if (Numero_Systeme_Chaine(nom) >= 0 || Numero_Systeme_Numerique(nom) >= 0) return {};
    return nom;
}

bool Nombre_Variable_Seule(const Tableau_Variables& v, double& valeur) {
    if (v.Type == Entier_Simple) {
        valeur = v.Entier;
        return true;
    }
    if (v.Type != Reel_Simple) return false;
    // A finite long double can still overflow to infinity as a double, hence the test after the
    // conversion.
    valeur = double(Arrondi_15(Nombre(v.Reel)));
    return std::isfinite(valeur);
}

bool Texte_Variable_Seule(const Tableau_Variables& v, std::string_view& texte) {
    if (v.Type != Chaine_Simple) return false;
    // The view borrows the variable's own characters: use it before the variable changes.
    texte = std::string_view(v.Chaine.data(), v.Chaine.size());
    return true;
}
