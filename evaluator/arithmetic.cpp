// Products, quotients, sums, differences, parentheses and joined texts.
#include "evaluator/compiled.h"
#include "evaluator/reducers.h"
#include "evaluator/tokens.h"
#include "kernel/errors.h"
#include "kernel/variables.h"

namespace {

constexpr auto npos = std::string::npos;

// The first N op N whose left operand is not itself the right operand of a
// product or a quotient: chains of * and / are reduced from left to right.
size_t Place_Produit(const char* sous_motif) {
    const std::string& m = Motif_Expression;
    // In "N/N*N" the product at 2 is refused because a '/' stands before it; once the quotient is
    // reduced, "N*N" stands at 0 and is taken. The test for 0 comes first, as there is no letter
    // before it.
    for (size_t p = m.find(sous_motif); p != npos; p = m.find(sous_motif, p + 1))
        if (p == 0 || (m[p - 1] != '*' && m[p - 1] != '/')) return p;
    return npos;
}

// Where a sum (op '+') or a difference (op '-') may be reduced; `inverse` when a
// minus sign stands before the pair, so that x-a+b becomes x-(a-b).
size_t Place_Somme(char op, bool& inverse) {
    const std::string& m = Motif_Expression;
    const size_t L = m.size();
    const char paire[4] = {'N', op, 'N', 0};
    inverse = false;
    if (m == paire) return 0;
    // A '*' or '/' after the pair binds its right operand more tightly, so "N+N*N" has to wait for
    // the product.
    if (L > 3 && m.compare(0, 3, paire) == 0 && m[3] != '*' && m[3] != '/') return 0;
    if (L > 3 && m.compare(L - 3, 3, paire) == 0) {
        const char avant = m[L - 4];
        if (avant == '-') {
            inverse = true;
            return L - 3;
        }
        if (avant != '*' && avant != '/') return L - 3;
    }
    if (L < 5) return npos;
    // Inside the pattern, the pair is taken only between neighbours that bind no tighter. The
    // minus prefix is tried last, so a place needing no inversion is preferred.
    for (char prefixe : {'+', '(', ',', '-'})
        for (char suffixe : {'+', '-', ')', ','}) {
            const char contexte[6] = {prefixe, 'N', op, 'N', suffixe, 0};
            const size_t p = m.find(contexte);
            if (p == npos) continue;
            inverse = prefixe == '-';
            return p + 1;
        }
    return npos;
}

void Reduit_Somme(char op) {
    bool inverse;
    const size_t p = Place_Somme(op, inverse);
    if (p == npos) return;
    // With 10-4+3 and the pair 4+3 taken after the minus, the operation turns into 4-3 = 1, and
    // 10-1 gives 9. A '-' pair after a minus is added in the same way.
    const Genre genre = (op == '+') != inverse ? Genre::Addition : Genre::Soustraction;
    Note_Place(genre, p, 3);
    Nombre r;
    // Each letter of the pattern stands for one token at the same index, so the operands are at p
    // and p + 2, around the operator. On failure nothing is written, and the error is already
    // reported.
    if (Calcule_Arithmetique(genre, Jetons[p], Jetons[p + 2], r)) Ecrit_Resultat_Nombre(p, 3, r);
}

void Reduit_Produit(const char* sous_motif, Genre genre) {
    const size_t p = Place_Produit(sous_motif);
    if (p == npos) return;
    Note_Place(genre, p, 3);
    Nombre r;
    if (Calcule_Arithmetique(genre, Jetons[p], Jetons[p + 2], r)) Ecrit_Resultat_Nombre(p, 3, r);
}

} // namespace

bool Calcule_Arithmetique(Genre genre, const Jeton& gauche, const Jeton& droite, Nombre& r) {
    Nombre a, b;
    const bool lus = Lit_Nombre_Jeton(gauche, a) && Lit_Nombre_Jeton(droite, b);
    if (genre == Genre::Division) {
        // An unreadable operand gives the same error detail as a zero divisor. `lus` is tested
        // before `b`, which may not have been read.
        if (!lus || b == 0) {
            Echec(Detail::Division);
            return false;
        }
        r = a / b;
        return true;
    }
    if (!lus) {
        Echec_Sans_Detail();
        return false;
    }
    r = genre == Genre::Multiplication ? a * b : genre == Genre::Addition ? a + b : a - b;
    return true;
}

bool Concatenation_Permise(const Jeton& gauche, const Jeton& droite) {
    // The limit is inclusive, and is checked before the left text is changed.
    if (gauche.Texte.size() + droite.Texte.size() <= Limite_Texte) return true;
    Echec(Detail::Erreur_Fonction);
    return false;
}

void Reduit_Division() {
    Reduit_Produit("N/N", Genre::Division);
}

void Reduit_Multiplication() {
    Reduit_Produit("N*N", Genre::Multiplication);
}

void Reduit_Addition() {
    Reduit_Somme('+');
}
void Reduit_Soustraction() {
    Reduit_Somme('-');
}

void Reduit_Parentheses() {
    const std::string& m = Motif_Expression;
    size_t p = npos;
    if (m.size() > 2 && m.compare(0, 3, "(N)") == 0) {
        p = 0;
    } else if (m.size() >= 4) {
        // The letter before the parenthesis must be one of these; "V(N)" is not among them, so an
        // array's index keeps its parentheses.
        for (const char* contexte : {"((N)", "+(N)", "-(N)", "*(N)", "/(N)", ",(N)", "C(N)"})
            if (const size_t q = m.find(contexte); q != npos) {
                p = q + 1;
                break;
            }
    }
    if (p == npos) return;
    Note_Parentheses(p);
    // The number keeps its token (and an untouched literal its text).
    Jetons.erase(Jetons.begin() + std::ptrdiff_t(p) + 2);
    // The closing token was erased first, so the opening one is still at p.
    Jetons.erase(Jetons.begin() + std::ptrdiff_t(p));
    Motif_Expression.replace(p, 3, 1, 'N');
    Reduction_Faite = true;
}

void Reduit_Concatenation() {
    const size_t p = Cherche_Motif("T+T");
    if (p == npos) return;
    Note_Place(Genre::Concatenation, p, 3);
    if (!Concatenation_Permise(Jetons[p], Jetons[p + 2])) return;
    Jetons[p].Texte += Jetons[p + 2].Texte;
    // The operator and the right text go together, leaving one token for the one 'T' written
    // below.
    Jetons.erase(Jetons.begin() + std::ptrdiff_t(p) + 1, Jetons.begin() + std::ptrdiff_t(p) + 3);
    Motif_Expression.replace(p, 3, 1, 'T');
    Reduction_Faite = true;
}
