// PRINT and its cursor: the values of a list joined into one line for Imprime.
#include <string_view>

#include "evaluator/evaluator.h"
#include "executor/dispatch/conventions.h"
#include "executor/dispatch/statement.h"
#include "executor/objects/object_checks.h"
#include "executor/runtime/runtime_commands.h"
#include "kernel/errors.h"
#include "kernel/objects.h"
#include "kernel/print_output.h"
#include "kernel/splitting.h"
#include "platform/strings.h"

namespace {

// An item is a text when it begins with a quote, or when its name reaches a "$"
// before anything but letters, digits and "_"; otherwise a number.
bool Est_Texte(std::string_view e) {
    if (e.size() <= 1) return false;
    if (e[0] == '"') return true;
    if (e[0] >= '0' && e[0] <= '9') return false;
    for (size_t i = 1; i < e.size(); ++i) {
        const char c = Majuscule(e[i]);
        if (c == '$') return true;
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    }
    return false;
}

std::string ligne, liste, element, valeur; // reused from one PRINT to the next
constexpr size_t Tampon_Garde = 1 << 16;   // a longer text's buffers are given back

// The value joins the line; the first one is taken over, not copied.
void Ajoute(std::string& texte) {
    if (ligne.empty())
        ligne.swap(texte);
    else
        ligne += texte;
}

void Libere_Longs() {
    for (std::string* t : {&ligne, &liste, &element, &valeur})
        if (t->capacity() > Tampon_Garde) std::string().swap(*t);
}

} // namespace

void Commande_PRINT() {
    liste.assign(std::string_view(Ligne_Ecrite).substr(6));
    ligne.clear();
    int separateur = 0;
    for (;;) {
        liste = Sans_Blancs_Gauche(liste);
        separateur = Extrait_Gauche_PRINT(liste, element);
        if (!Sans_Blancs(element).empty()) {
            if (Est_Texte(element)) {
                if (!Argument_Texte(element, valeur)) return Libere_Longs();
                Ajoute(valeur);
            } else {
                double x;
                if (!Argument_Nombre(element, x)) return Libere_Longs();
                Point_Decimal_Resultat();
                ligne += Texte_Resultat();
            }
        }
        if (separateur == 0 || liste.empty()) break;
    }
    Imprime(ligne, separateur == 2 && liste.empty());
    Libere_Longs();
}

void Commande_PRINT_SEUL() {
    Imprime({}, false);
}

void Commande_PRINT_CLEAR() {
    ClearPrint();
}

void Commande_PRINT_LOCATE() {
    double x, y;
    if (!Argument_Nombre(Contexte.Parametre[1], x) || !Argument_Nombre(Contexte.Parametre[2], y))
        return;
    Contexte.Curseur_PRINT_X = x;
    Contexte.Curseur_PRINT_Y = y;
}

void Commande_PRINT_X_LOCATE() {
    if (double x; Argument_Nombre(Contexte.Parametre[1], x)) Contexte.Curseur_PRINT_X = x;
}
void Commande_PRINT_Y_LOCATE() {
    if (double y; Argument_Nombre(Contexte.Parametre[1], y)) Contexte.Curseur_PRINT_Y = y;
}

void Commande_PRINT_TARGET_IS() {
    Contexte_Interpreteur& f = Contexte;
    int32_t n;
    if (!Objet_Seul(n, Operation::Cible_PRINT)) return;
    f.Cible_PRINT = n;
    // FORM0 prints like a form; choosing it keeps the cursor.
    f.Type_Cible_PRINT = n == 0 ? FORM : Type_De(n);
    if (n != 0) f.Curseur_PRINT_X = f.Curseur_PRINT_Y = 0;
}
