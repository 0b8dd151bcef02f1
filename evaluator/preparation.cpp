#include "evaluator/preparation.h"

#include <cmath>

#include "kernel/errors.h"
#include "kernel/reset.h"
#include "kernel/system_variables.h"
#include "kernel/tables.h"
#include "kernel/variables.h"
#include "platform/strings.h"
#include "platform/text_cache.h"

namespace {

// The kept preparations. Which names are functions changes only with a reset or
// a FUNCTION declaration: the whole store is dropped then.
struct Memoire_Expressions {
    Cache_Texte<Expression_Preparee> expressions{100000}; // texts typed at run time
    uint64_t reinitialisation = 0;
    int32_t fonctions_dll = 0;
};
Memoire_Expressions memoire;

std::string tampon_texte; // reused for string values

} // namespace

Expression_Preparee* Preparation_Courante = nullptr;
uint64_t Generation_Preparations = 0;

namespace {

// The last preparations found, by the place of their text: a statement's
// arguments stay where they are, so they are found again without hashing.
struct Vue_Recente {
    const char* debut = nullptr;
    std::string texte;
    Expression_Preparee* e = nullptr;
};
Vue_Recente recentes[64];

void Oublie_Recentes() {
    for (Vue_Recente& r : recentes) r.e = nullptr;
    ++Generation_Preparations;
}

// Which names are functions changes only with a reset or a FUNCTION declaration:
// the kept preparations are dropped then.
void Verifie_Memoire() {
    if (memoire.reinitialisation != Numero_Reinitialisation ||
        memoire.fonctions_dll != Nombre_Fonctions_DLL) {
        memoire.expressions.Vide();
        Oublie_Recentes();
        memoire.reinitialisation = Numero_Reinitialisation;
        memoire.fonctions_dll = Nombre_Fonctions_DLL;
    }
}

} // namespace

Expression_Preparee& Expression_Pour(std::string_view texte) {
    Verifie_Memoire();
    Vue_Recente& r = recentes[(reinterpret_cast<uintptr_t>(texte.data()) >> 3) % 64];
    if (r.e && r.debut == texte.data() && r.texte == texte) return *r.e;
    const size_t avant = memoire.expressions.Taille();
    Expression_Preparee& e = memoire.expressions.Obtient(
        texte, [texte](Expression_Preparee& e) { e.Erreur = !Decoupe_Expression(texte, e); });
    if (memoire.expressions.Taille() < avant) Oublie_Recentes(); // the store was emptied
    r.debut = texte.data();
    r.texte.assign(texte);
    r.e = &e;
    return e;
}

void Oublie_Expressions() {
    memoire.expressions.Vide();
    Oublie_Recentes();
}

const Nom_Prepare& Resout_Nom(int32_t slot) {
    Nom_Prepare& nom = Preparation_Courante->Noms[size_t(slot)];
    if (nom.Generation == Generation_Variables) return nom;
    nom.Generation = Generation_Variables;
    nom.Systeme = -1;
    if (!Cherche_Variable(nom.Majuscules, nom.Index)) {
        nom.Type = 0;
        return nom;
    }
    nom.Type = Table_Variables[size_t(nom.Index)].Type;
    if (nom.Type == 2) nom.Systeme = Numero_Systeme_Chaine(nom.Majuscules);
    if (nom.Type == 3) nom.Systeme = Numero_Systeme_Numerique(nom.Majuscules);
    return nom;
}

namespace {

// A name of a variable given to an address function is handed over as a text.
void Marque_Arguments_ADR() {
    for (uint32_t i : Preparation_Courante->Arguments_ADR) {
        Jeton& jeton = Jetons[i];
        if (jeton.Lettre == 'V' && Resout_Nom(jeton.Slot).Type != 0) {
            jeton.Lettre = 'T';
            Motif_Expression[i] = 'T';
        }
    }
}

// Each plain variable becomes its value: a number, or a text.
void Remplace_Variables_Simples() {
    for (size_t i = 0; i < Jetons.size(); ++i) {
        Jeton& jeton = Jetons[i];
        if (jeton.Lettre != 'V') continue;
        const Nom_Prepare& nom = Resout_Nom(jeton.Slot);
        const Tableau_Variables* v = nom.Type ? &Table_Variables[size_t(nom.Index)] : nullptr;
        switch (nom.Type) {
        case 1:
            jeton.Lettre = 'N';
            jeton.Valeur = v->Entier;
            break;
        case 2:
            jeton.Lettre = 'T';
            if (nom.Systeme >= 0) {
                Valeur_Systeme_Chaine(nom.Systeme, tampon_texte);
                jeton.Texte = tampon_texte;
            } else {
                jeton.Texte.assign(v->Chaine.data(), v->Chaine.size());
            }
            break;
        case 3:
            jeton.Lettre = 'N';
            jeton.Valeur =
                Arrondi_15(nom.Systeme >= 0 ? Valeur_Systeme_Numerique(nom.Systeme) : v->Reel);
            jeton.Lisible = std::isfinite(jeton.Valeur);
            break;
        default: continue; // arrays and unknown names stay names
        }
        if (jeton.Lettre == 'N') jeton.Texte.clear();
        Motif_Expression[i] = jeton.Lettre;
    }
}

} // namespace

bool Choisit_Expression(std::string_view texte) {
    Expression_Preparee& e = Expression_Pour(texte);
    Preparation_Courante = &e;
    if (!e.Erreur) return true;
    Motif_Expression.clear();
    Jetons.clear();
    Echec(Detail::Sequence);
    return false;
}

Expression_Preparee& Tient_Expression(Expression_Tenue& tenue, std::string_view texte, bool rogne) {
    tenue.e = &Expression_Pour(rogne ? Sans_Blancs_Vue(texte) : texte);
    tenue.generation = Generation_Preparations;
    tenue.reinitialisation = Numero_Reinitialisation;
    tenue.fonctions_dll = Nombre_Fonctions_DLL;
    Preparation_Courante = tenue.e;
    return *tenue.e;
}

void Charge_Jetons(const Expression_Preparee& e) {
    Motif_Expression = e.Motif;
    Jetons = e.Jetons;
    Marque_Arguments_ADR();
    Remplace_Variables_Simples();
}

void Prepare_Expression(std::string_view texte) {
    if (Choisit_Expression(texte)) Charge_Jetons(*Preparation_Courante);
}
