/*
 * Runs a built-in function found in the token pattern of an expression. Reduit_Appel finds the
 * call, looks its name up in the families allowed for that pattern, and hands the function an
 * Appel. Through it the function reads its arguments, from the shared tokens or from places
 * supplied by the caller, and delivers its result to the matching destination. A reader that
 * returns false has already reported the error.
 */
#include "evaluator/calls.h"

#include <cmath>
#include <cstring>

#include "evaluator/compiled.h"
#include "evaluator/reducers.h"
#include "evaluator/tokens.h"
#include "kernel/context.h"
#include "kernel/errors.h"
#include "kernel/variables.h"
#include "platform/strings.h"

namespace {

// An argument the function cannot take has a detail of its own, never an earlier one.
void Argument_Illisible() {
    Echec(Detail::Erreur_Fonction);
}

// A computed value read as Lit_Nombre_Jeton reads a token.
bool Lit_Nombre_Valeur(const Valeur_Calculee& v, Nombre& x) {
    if (v.lettre != 'N') return Lit_Nombre(v.texte, Separateur_Decimal, x);
    x = v.nombre;
    return v.lisible;
}

} // namespace

void Pose_Nombre_Arrondi(Valeur_Calculee& valeur, Nombre x) {
    valeur.lettre = 'N';
    valeur.litteral = false;
    // Readability is judged after rounding, on the value that is kept.
    valeur.nombre = Arrondi_15_Calcule(x);
    valeur.lisible = std::isfinite(valeur.nombre);
    valeur.texte = {};
}

const Jeton& Appel::Argument(int k) const {
    // Tokens alternate with separators: the name is at 0, argument 1 at 2, argument 2 at 4, past
    // the parenthesis and the comma.
    return lus_ ? *lus_[2 * k] : Jetons[position_ + 2 * size_t(k)];
}

std::string_view Appel::Texte_Jeton(int k) const {
    return Argument(k).Texte;
}

bool Appel::Lit_Nombre(int k, double& valeur) const {
    ::Nombre x;
    // Computed values have no entry for the name, so argument 1 is at index 0.
    const bool lu =
        valeurs_ ? Lit_Nombre_Valeur(*valeurs_[k - 1], x) : Lit_Nombre_Jeton(Argument(k), x);
    if (!lu || !std::isfinite(double(x))) {
        Argument_Illisible();
        return false;
    }
    valeur = double(x);
    return true;
}

bool Appel::Lit_Arrondi(int k, int32_t& valeur) const {
    double x;
    if (!Lit_Nombre(k, x)) return false;
    const double r = std::nearbyint(x);
    // The range is checked before the cast, which is undefined for a double outside int32_t. In
    // the default rounding mode halves go to the even number: 2.5 gives 2, 3.5 gives 4.
    if (r < -2147483648.0 || r > 2147483647.0) {
        Argument_Illisible();
        return false;
    }
    valeur = int32_t(r);
    return true;
}

bool Appel::Lit_Entier_Jeton(int k, int32_t& valeur, Detail detail) const {
    if (::Lit_Entier_Jeton(Argument(k), valeur)) return true;
    ::Echec(detail);
    return false;
}

void Appel::Resultat_Jeton(::Nombre valeur) const {
    if (resultat_)
        Pose_Nombre(*resultat_, valeur);
    else
        Ecrit_Resultat_Nombre(position_, lettres_, valeur);
}
void Appel::Resultat_Jeton(std::string_view texte) const {
    if (texte.size() > Limite_Texte)
        Argument_Illisible();
    else if (resultat_)
        Pose_Texte(*resultat_, texte);
    else
        Ecrit_Resultat_Texte(position_, lettres_, texte);
}
void Appel::Resultat_Deplace(std::string&& texte) const {
    if (texte.size() > Limite_Texte) {
        Argument_Illisible();
        return;
    }
    if (valeur_) {
        *tampon_ = std::move(texte);
        Pose_Texte(*valeur_, *tampon_);
        return;
    }
    Jeton& jeton = resultat_ ? *resultat_ : Remplace_Jetons(position_, lettres_, 'T');
    // The token is made a text before the string is moved in; the other order would lose the
    // result.
    Pose_Texte(jeton, {});
    jeton.Texte = std::move(texte);
}
void Appel::Echec(Detail detail) const {
    ::Echec(detail);
}

const Fonction_Integree* Cherche_Fonction(const Appel_Fonction& appel, const std::string& nom) {
    for (const Fonctions* famille : appel.familles) {
        // A null family ends the list, and the first match wins.
        if (!famille) break;
        for (const Fonction_Integree& f : *famille) {
            if (std::strlen(f.nom) != nom.size()) continue;
            bool egal = true;
            // Only the sought name is raised to capitals, so the table's names must already be in
            // capitals to match.
            for (size_t i = 0; i < nom.size() && egal; ++i) egal = Majuscule(nom[i]) == f.nom[i];
            if (egal) return &f;
        }
    }
    return nullptr;
}

void Reduit_Appel(const Appel_Fonction& appel) {
    if (!appel.familles[0]) return;
    const size_t p = Cherche_Motif(appel.motif);
    if (p == std::string::npos) return;
    const Fonction_Integree* f = Cherche_Fonction(appel, Jetons[p].Texte);
    // An unknown name leaves the tokens and the pattern as they were.
    if (!f) return;
    const size_t lettres = std::strlen(appel.motif);
    Note_Place(Genre::Appel, p, lettres, reinterpret_cast<intptr_t>(f));
    f->calcule(Appel(p, lettres));
}
