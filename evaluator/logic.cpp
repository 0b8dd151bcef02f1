// The logical phase: comparisons become logical values, which AND, OR and NOT
// combine from left to right.
#include "evaluator/compiled.h"
#include "evaluator/reducers.h"
#include "kernel/errors.h"
#include "platform/strings.h"

#include <cstring>

namespace {

constexpr auto npos = std::string::npos;

// Only the program's letters are folded to upper case, so `mot` must be given in upper case. The
// length test comes first, which keeps `mot[i]` within the word.
bool Mot(size_t position, const char* mot) {
    const std::string& t = Jetons[position].Texte;
    if (t.size() != std::strlen(mot)) return false;
    for (size_t i = 0; i < t.size(); ++i)
        if (Majuscule(t[i]) != mot[i]) return false;
    return true;
}

} // namespace

// The comparison sign: 0 "=", 1 "<", 2 ">", 3 "<=", 4 ">=", 5 "<>"; -1 other runs.
int Comparateur(const std::string& c) {
    // Both orders of a two-character sign give the same code: "=<" and "<=" are 3.
    if (c == "=") return 0;
    if (c == "<") return 1;
    if (c == ">") return 2;
    if (c == "<=" || c == "=<") return 3;
    if (c == ">=" || c == "=>") return 4;
    if (c == "<>" || c == "><") return 5;
    return -1;
}

// When either token cannot be read as a number, a failure is left pending and `vrai` is not
// written, so the caller must test the return value first.
bool Compare_Nombres(int c, const Jeton& gauche, const Jeton& droite, bool& vrai) {
    Nombre ga, dr;
    if (!Lit_Nombre_Jeton(gauche, ga) || !Lit_Nombre_Jeton(droite, dr)) {
        Echec_Sans_Detail();
        return false;
    }
    vrai = Compare_Doubles(c, double(ga), double(dr));
    return true;
}

bool Vrai(const Jeton& jeton) {
    return jeton.Texte == "T";
}

namespace {

// The first L V L whose word is `mot`; the first L V L with another word blocks.
size_t Place_Mot_Logique(const char* mot) {
    // This blocking gives AND and OR equal rank. In T OR T AND F, AND finds OR in the first place
    // and waits; OR gives T, then T AND F gives F.
    const size_t p = Cherche_Motif("LVL");
    return (p != npos && Mot(p + 1, mot)) ? p : npos;
}

bool Vrai(size_t position) {
    // The `::` is needed: this overload hides the one that takes a token.
    return ::Vrai(Jetons[position]);
}

// Removes the parentheses around the L at `position`.
void Enleve_Parentheses(size_t position) {
    Note_Parentheses(position - 1);
    // The closing parenthesis goes first, so that the index of the opening one still holds.
    Jetons.erase(Jetons.begin() + std::ptrdiff_t(position) + 1);
    Jetons.erase(Jetons.begin() + std::ptrdiff_t(position) - 1);
    // The pattern keeps one letter per token, so a position found in it also indexes `Jetons`.
    Motif_Expression.replace(position - 1, 3, 1, 'L');
    Reduction_Faite = true;
}

} // namespace

void Reduit_Comparaison_Nombres() {
    const size_t p = Cherche_Motif("NCN");
    if (p == npos) return;
    const int c = Comparateur(Jetons[p + 1].Texte);
    if (c < 0) return;
    Note_Place(Genre::Comparaison_Nombres, p, 3, c);
    if (bool vrai; Compare_Nombres(c, Jetons[p], Jetons[p + 2], vrai))
        Ecrit_Resultat_Logique(p, 3, vrai);
}

void Reduit_Comparaison_Textes() {
    const size_t p = Cherche_Motif("TCT");
    if (p == npos) return;
    const int c = Comparateur(Jetons[p + 1].Texte);
    if (c != 0 && c != 5) return; // texts have no order
    Note_Place(Genre::Comparaison_Textes, p, 3, c);
    // The comparison is exact: upper and lower case differ.
    const bool egaux = Jetons[p].Texte == Jetons[p + 2].Texte;
    Ecrit_Resultat_Logique(p, 3, c == 0 ? egaux : !egaux);
}

void Reduit_AND() {
    const size_t p = Place_Mot_Logique("AND");
    if (p == npos) return;
    Note_Place(Genre::Et, p, 3);
    Ecrit_Resultat_Logique(p, 3, Vrai(p) && Vrai(p + 2));
}

void Reduit_OR() {
    const size_t p = Place_Mot_Logique("OR");
    if (p == npos) return;
    Note_Place(Genre::Ou, p, 3);
    Ecrit_Resultat_Logique(p, 3, Vrai(p) || Vrai(p + 2));
}

void Reduit_NOT() {
    const size_t p = Cherche_Motif("V(L)");
    if (p == npos || !Mot(p, "NOT")) return;
    Note_Place(Genre::Non, p, 4);
    Ecrit_Resultat_Logique(p, 4, !Vrai(p + 2));
}

void Reduit_Parentheses_Logiques() {
    const std::string& m = Motif_Expression;
    if (m.size() > 2 && m.compare(0, 3, "(L)") == 0) {
        Enleve_Parentheses(1);
        return;
    }
    if (m.size() < 4) return;
    // There is no return here: the searches below run on the shortened pattern, as when LV(L) has
    // become LVL. This test passes over NOT because Reduit_NOT needs the parentheses to match.
    if (const size_t p = Cherche_Motif("V(L)"); p != npos && !Mot(p, "NOT"))
        Enleve_Parentheses(p + 2); // AND or OR before a value in parentheses
    // Of two nested pairs the inner one goes: V((L)) becomes V(L).
    if (const size_t p = Cherche_Motif("((L)"); p != npos) {
        Enleve_Parentheses(p + 2);
        return;
    }
    if (const size_t p = Cherche_Motif("(L))"); p != npos) Enleve_Parentheses(p + 1);
}
