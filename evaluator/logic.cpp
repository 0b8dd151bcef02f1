// The logical phase: comparisons become logical values, which AND, OR and NOT
// combine from left to right.
#include "evaluator/reducers.h"
#include "kernel/errors.h"
#include "platform/strings.h"

#include <cstring>

namespace {

constexpr auto npos = std::string::npos;

bool Mot(size_t position, const char* mot) {
    const std::string& t = Jetons[position].Texte;
    if (t.size() != std::strlen(mot)) return false;
    for (size_t i = 0; i < t.size(); ++i)
        if (Majuscule(t[i]) != mot[i]) return false;
    return true;
}

// The comparison sign: 0 "=", 1 "<", 2 ">", 3 "<=", 4 ">=", 5 "<>"; -1 other runs.
int Comparateur(const std::string& c) {
    if (c == "=") return 0;
    if (c == "<") return 1;
    if (c == ">") return 2;
    if (c == "<=" || c == "=<") return 3;
    if (c == ">=" || c == "=>") return 4;
    if (c == "<>" || c == "><") return 5;
    return -1;
}

// The first L V L whose word is `mot`; the first L V L with another word blocks.
size_t Place_Mot_Logique(const char* mot) {
    const size_t p = Cherche_Motif("LVL");
    return (p != npos && Mot(p + 1, mot)) ? p : npos;
}

bool Vrai(size_t position) {
    return Jetons[position].Texte == "T";
}

// Removes the parentheses around the L at `position`.
void Enleve_Parentheses(size_t position) {
    Jetons.erase(Jetons.begin() + std::ptrdiff_t(position) + 1);
    Jetons.erase(Jetons.begin() + std::ptrdiff_t(position) - 1);
    Motif_Expression.replace(position - 1, 3, 1, 'L');
    Reduction_Faite = true;
}

} // namespace

void Reduit_Comparaison_Nombres() {
    const size_t p = Cherche_Motif("NCN");
    if (p == npos) return;
    const int c = Comparateur(Jetons[p + 1].Texte);
    Nombre ga, dr;
    if (c < 0) return;
    if (!Lit_Jeton_Nombre(p, ga) || !Lit_Jeton_Nombre(p + 2, dr)) {
        Echec_Sans_Detail();
        return;
    }
    const double a = double(ga), b = double(dr);
    const bool vrai[] = {a == b, a<b, a> b, !(a > b), !(a < b), a != b};
    Ecrit_Resultat_Logique(p, 3, vrai[c]);
}

void Reduit_Comparaison_Textes() {
    const size_t p = Cherche_Motif("TCT");
    if (p == npos) return;
    const int c = Comparateur(Jetons[p + 1].Texte);
    if (c != 0 && c != 5) return; // texts have no order
    const bool egaux = Jetons[p].Texte == Jetons[p + 2].Texte;
    Ecrit_Resultat_Logique(p, 3, c == 0 ? egaux : !egaux);
}

void Reduit_AND() {
    const size_t p = Place_Mot_Logique("AND");
    if (p != npos) Ecrit_Resultat_Logique(p, 3, Vrai(p) && Vrai(p + 2));
}

void Reduit_OR() {
    const size_t p = Place_Mot_Logique("OR");
    if (p != npos) Ecrit_Resultat_Logique(p, 3, Vrai(p) || Vrai(p + 2));
}

void Reduit_NOT() {
    const size_t p = Cherche_Motif("V(L)");
    if (p != npos && Mot(p, "NOT")) Ecrit_Resultat_Logique(p, 4, !Vrai(p + 2));
}

void Reduit_Parentheses_Logiques() {
    const std::string& m = Motif_Expression;
    if (m.size() > 2 && m.compare(0, 3, "(L)") == 0) {
        Enleve_Parentheses(1);
        return;
    }
    if (m.size() < 4) return;
    if (const size_t p = Cherche_Motif("V(L)"); p != npos && !Mot(p, "NOT"))
        Enleve_Parentheses(p + 2); // AND or OR before a value in parentheses
    if (const size_t p = Cherche_Motif("((L)"); p != npos) {
        Enleve_Parentheses(p + 2);
        return;
    }
    if (const size_t p = Cherche_Motif("(L))"); p != npos) Enleve_Parentheses(p + 1);
}
