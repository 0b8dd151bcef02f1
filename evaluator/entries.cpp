// The three entry points: prepare, reduce, and judge the one token left.
#include <cmath>

#include "evaluator/compiled.h"
#include "evaluator/evaluator.h"
#include "evaluator/preparation.h"
#include "evaluator/reducers.h"
#include "evaluator/text_form.h"
#include "kernel/context.h"
#include "kernel/errors.h"
#include "platform/strings.h"

namespace {

// Holds the current result only while Resultat_Ecrit is true; Debut_Evaluation drops the flag and
// leaves the old text here.
std::string texte_resultat;

} // namespace

bool Resultat_Ecrit = false;

namespace {

// Reduction succeeded only if exactly one token remains; none or several is a failure.
bool Un_Seul_Jeton() {
    if (Jetons.size() == 1) return true;
    Echec_Sans_Detail();
    return false;
}

} // namespace

double Evalue_Expression_Numerique(std::string_view texte) {
    Debut_Evaluation();
    if (!Choisit_Expression(Sans_Blancs_Vue(texte))) return 0;
    Reduit_Compilee(false);
    // The pending error is tested first, so a failed reduction doesn't record a second failure in
    // Un_Seul_Jeton.
    if (Erreur_Expression || !Un_Seul_Jeton()) return 0;
    Nombre valeur;
    // Finiteness is tested after conversion to double, the type returned, so a value that
    // overflows there fails too.
    if (!Lit_Jeton_Nombre(0, valeur) || !std::isfinite(double(valeur))) {
        Echec_Sans_Detail();
        return 0;
    }
    return double(valeur);
}

void Evalue_Expression_Chaine(std::string_view texte, std::string& resultat) {
    Debut_Evaluation();
    // Emptied before anything can fail, so every early return leaves an empty text.
    resultat.clear();
    if (!Choisit_Expression(texte)) return;
    Reduit_Compilee(false);
    if (Erreur_Expression || !Un_Seul_Jeton()) return;
    // The value as it is: a text that begins and ends with a quote keeps them.
    Texte_Jeton(Jetons[0], resultat);
}

std::string Evalue_Expression_Chaine(std::string_view texte) {
    std::string resultat;
    Evalue_Expression_Chaine(texte, resultat);
    return resultat;
}

bool Evalue_Expression_Logique(std::string_view texte) {
    Debut_Evaluation();
    if (!Choisit_Expression(texte)) return false;
    Reduit_Compilee(true);
    if (Erreur_Expression || !Un_Seul_Jeton()) return false;
    const std::string& t = Jetons[0].Texte;
    // Only the exact texts T and F count as logical; a result such as 1 is a failure, not true.
    if (t != "T" && t != "F") {
        Echec_Sans_Detail();
        return false;
    }
    return t == "T";
}

bool Texte_Rapide(Expression_Tenue& tenue, std::string_view texte, std::string_view& valeur) {
    Choisit_Tenue(tenue, texte, false); // not trimmed, as Evalue_Expression_Chaine finds it
    if (!Calcule_Texte_Rapide(valeur)) return false;
    Debut_Evaluation();
    return true;
}

// Built from the first token on the first request, then reused until the next evaluation. The
// reference is to shared storage, so a later result overwrites it.
const std::string& Texte_Resultat() {
    if (!Resultat_Ecrit) {
        texte_resultat.clear();
        if (!Jetons.empty()) Texte_Jeton(Jetons[0], texte_resultat);
        Resultat_Ecrit = true;
    }
    return texte_resultat;
}

bool Resultat_Numerique() {
    return !Jetons.empty() && Jetons[0].Lettre == 'N';
}

void Point_Decimal_Resultat() {
    if (Separateur_Point) return;
    // Forces the text to exist with its flag set, so the edit lasts: 3,14 becomes 3.14 for later
    // readers.
    Texte_Resultat();
    if (const size_t virgule = texte_resultat.find(','); virgule != std::string::npos)
        texte_resultat[virgule] = '.';
}
