/*
 * Cuts a statement's argument text at its separating commas, with one scan from the left for each
 * cut. Parentheses hide a comma from every scanner, quotes only from some. The functions taking a
 * view leave the text alone, while the DIM and PRINT ones take an item off the front of the
 * caller's list and are called again for the next.
 */
#include "kernel/splitting.h"

#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "platform/strings.h"

namespace {
constexpr auto npos = std::string_view::npos;
} // namespace

size_t Virgule_Profondeur_Zero(std::string_view t) {
    int profondeur = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '(') ++profondeur;
        if (t[i] == ')') --profondeur;
        if (t[i] == ',' && profondeur == 0) return i;
    }
    return npos;
}

// With n = 3, "A,F(1,2),B" is cut at 1, then "F(1,2),B" at 6, and slot 3 gets "B". On failure the
// slots already filled keep their new text. The text must not be a view of a Parametre slot, since
// slots are overwritten while it is still being read.
void Separe_Expression(int n, std::string_view texte) {
    auto& p = Contexte.Parametre;
    for (int i = 1; i < n; ++i) {
        const size_t virgule = Virgule_Profondeur_Zero(texte);
        if (virgule == npos) {
            Erreur_Nombre_Parametres = true;
            return;
        }
        p[size_t(i)].assign(texte.substr(0, virgule));
        texte = texte.substr(virgule + 1);
    }
    p[size_t(n)].assign(texte);
}

size_t Position_Virgule_Entre_Parametres(std::string_view t) {
    bool dedans = false;
    int profondeur = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == ',' && profondeur == 0 && !dedans) return i + 1;
        if (c == '"') dedans = !dedans;
        if (c == '(') ++profondeur;
        if (c == ')') --profondeur;
    }
    return 0;
}

bool Extrait_Gauche_DIM(std::string& liste, std::string& premier) {
    if (liste.empty()) return false;
    liste = Sans_Blancs(liste);
    // A flag, not a count: the first ")" ends the protection, whatever was opened inside.
    bool dans_parentheses = false;
    for (size_t i = 0; i < liste.size(); ++i) {
        const char c = liste[i];
        if (c == '(' && !dans_parentheses)
            dans_parentheses = true;
        else if (c == ')' && dans_parentheses)
            dans_parentheses = false;
        else if (c == ',' && !dans_parentheses) {
            // Copied out before the list is replaced, since the view looks into the list's own
            // buffer.
            premier = Sans_Blancs(std::string_view(liste).substr(0, i));
            liste = Sans_Blancs(std::string_view(liste).substr(i + 1));
            return true;
        }
    }
    premier = liste;
    liste.clear();
    return true;
}

int Extrait_Gauche_PRINT(std::string& liste, std::string& element) {
    bool dedans = false;
    int profondeur = 0;
    for (size_t i = 0; i < liste.size(); ++i) {
        const char c = liste[i];
        if (c == '"') {
            dedans = !dedans;
            continue;
        }
        if (dedans) continue;
        if (c == '(') ++profondeur;
        if (c == ')') --profondeur;
        if ((c == ',' || c == ';') && profondeur == 0) {
            element = liste.substr(0, i);
            liste.erase(0, i + 1);
            return c == ',' ? 1 : 2;
        }
    }
    // The list is not emptied here, so a caller must stop on 0 or it would get the same item
    // again.
    element = liste;
    return 0;
}

std::string Extract_Right_From(std::string_view texte, size_t debut) {
    // The bounds are tested first because substr throws beyond the end and a start of 0 would wrap
    // around.
    return debut >= 1 && debut <= texte.size() ? std::string(texte.substr(debut - 1))
                                               : std::string();
}
