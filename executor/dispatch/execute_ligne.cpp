// The statement executor's entry: the statement is upper-cased, its keyword sought
// in the keyword table and its arguments prepared by the keyword's form, then its
// command runs. What depends only on the statement's text is worked out once.
#include <new>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "executor/dispatch/execute_ligne.h"
#include "executor/dispatch/families.h"
#include "executor/dispatch/statement.h"
#include "kernel/errors.h"
#include "kernel/executor_entry.h"
#include "kernel/host_window.h"
#include "kernel/splitting.h"
#include "kernel/trace.h"
#include "kernel/variables.h"
#include "platform/strings.h"
#include "platform/text_cache.h"

std::string Ligne_Ecrite;
std::string Variable_FOR;
Analyse_Instruction* Instruction_Courante = nullptr;

namespace {

constexpr auto npos = std::string_view::npos;

// The keyword entries by first word: alone, and with an argument text.
struct Entrees {
    const Mot_Cle* seul = nullptr;
    const Mot_Cle* avec_argument = nullptr;
    int32_t code_seul = 0, code_argument = 0;
};

const std::unordered_map<std::string_view, Entrees>& Index_Mots_Cles() {
    static const auto index = [] {
        std::unordered_map<std::string_view, Entrees> t;
        // Codes are only compared: the row's place among all the families' rows
        // serves, from 1. RMDIR is DIR_REMOVE.
        int32_t code = 0;
        for (const Famille_Commandes& famille : Familles_Commandes)
            for (const Mot_Cle& m : famille.mots) {
                Entrees& e = t[m.mot];
                ++code;
                if (m.forme == Forme::Seul) {
                    e.seul = &m;
                    e.code_seul = code;
                } else {
                    e.avec_argument = &m;
                    e.code_argument = code;
                }
            }
        return t;
    }();
    return index;
}

} // namespace

const Mot_Cle* Mot_Cle_Indexe(std::string_view premier, bool seul) {
    const auto& index = Index_Mots_Cles();
    const auto trouve = index.find(premier);
    if (trouve == index.end()) return nullptr;
    return seul ? trouve->second.seul : trouve->second.avec_argument;
}

namespace {

// " THEN " outside double quotes: every quoted character is a blank in the copy.
bool THEN_Hors_Guillemets(std::string_view s) {
    std::string copie(s);
    bool dedans = false;
    for (char& c : copie) {
        if (c == '"') dedans = !dedans;
        if (dedans) c = ' ';
    }
    return copie.find(" THEN ") != std::string::npos;
}

// The FOR parser: variable, start, end and step, from the upper-cased statement.
void Prepare_FOR(Analyse_Instruction& a) {
    const std::string& s = a.majuscules;
    const size_t egal = s.find('=');
    if (egal == npos) {
        a.erreur = Erreur::Egal_Manquant;
        return;
    }
    const size_t to = s.find(" TO ");
    if (to == npos) {
        a.erreur = Erreur::TO_Manquant;
        return;
    }
    a.variable_for = Sans_Blancs(std::string_view(s).substr(4, egal > 4 ? egal - 4 : 0));
    a.parametres[2] =
        Sans_Blancs(std::string_view(s).substr(egal + 1, to > egal ? to - egal - 1 : 0));
    const size_t step = s.find("STEP ");
    if (step != npos && step > to + 4) {
        a.parametres[3] = Sans_Blancs(std::string_view(s).substr(to + 4, step - to - 4));
        a.parametres[4] = Sans_Blancs(std::string_view(s).substr(step + 5));
    } else if (step != npos) {
        a.parametres[3].clear();
        a.parametres[4] = Sans_Blancs(std::string_view(s).substr(step + 5));
    } else {
        a.parametres[3] = Sans_Blancs(std::string_view(s).substr(to + 4));
        a.parametres[4].assign(1, '1'); // the default step
    }
}

// The arguments of the keyword by its form.
void Prepare_Arguments(Analyse_Instruction& a, std::string_view ecrite) {
    const size_t blanc = ecrite.find(' ');
    const std::string_view reste = blanc == npos ? std::string_view() : ecrite.substr(blanc + 1);
    int n = 0;
    switch (a.mot->forme) {
    case Forme::Seul:
    case Forme::Lue:
    case Forme::Ignoree: return;
    case Forme::Reste: a.parametres[1] = Sans_Blancs(reste); return;
    case Forme::Reste_Majuscules: a.parametres[1] = Majuscules(Sans_Blancs(reste)); return;
    case Forme::Boucle_FOR: Prepare_FOR(a); return;
    case Forme::Deux: n = 2; break;
    case Forme::Trois: n = 3; break;
    case Forme::Quatre: n = 4; break;
    case Forme::Cinq: n = 5; break;
    }
    Contexte_Interpreteur& f = Contexte;
    Erreur_Nombre_Parametres = false;
    Separe_Expression(n, reste);
    if (Erreur_Nombre_Parametres) a.erreur = Erreur::Nombre_Parametres;
    for (int i = 1; i <= n; ++i) a.parametres[size_t(i)] = f.Parametre[size_t(i)];
    Erreur_Nombre_Parametres = false;
}

void Analyse(std::string_view ecrite, Analyse_Instruction& a) {
    a.majuscules = Majuscules(ecrite);
    const std::string_view s = a.majuscules;
    const size_t blanc = s.find(' ');
    const std::string_view premier = s.substr(0, blanc);
    const auto& index = Index_Mots_Cles();
    if (const auto trouve = index.find(premier); trouve != index.end()) {
        const Entrees& e = trouve->second;
        if (blanc == npos && e.seul) {
            a.mot = e.seul;
            a.code = e.code_seul;
        } else if (blanc != npos && e.avec_argument && s.size() > premier.size() + 1) {
            a.mot = e.avec_argument;
            a.code = e.code_argument;
            if (premier == "IF" && THEN_Hors_Guillemets(s)) a.code = Code_IF_Une_Ligne;
        }
    }
    if (a.mot) {
        Prepare_Arguments(a, ecrite);
        return;
    }
    // No keyword: L = E, the left side upper-cased, the value as written.
    const size_t egal = s.find('=');
    a.affectation = egal != npos;
    if (!a.affectation) return;
    a.gauche = Sans_Blancs(s.substr(0, egal));
    a.valeur = std::string(ecrite.substr(egal + 1));
    a.gauche_correct = Nom_Variable_Correct(a.gauche);
}

// The analyses: by text (texts built at run time too), by statement number, and
// the program's own statements by number for the run loop's vouched lines.
struct Vue_Programme {
    Analyse_Instruction* a = nullptr;
    uint64_t programme = 0;
    Commande_Rapide rapide = nullptr; // how the run loop runs it; nullptr: by its text
};

bool Sans_Commande(Analyse_Instruction&) {
    return true;
}

// How a statement runs on its analysis alone, if it can.
Commande_Rapide Rapide_De(const Analyse_Instruction& a) {
    if (a.erreur != Erreur::Aucune) return nullptr;
    if (!a.mot) return a.affectation ? Affectation_Rapide : Appel_Rapide;
    if (a.mot->rapide) return a.mot->rapide;
    return a.mot->commande ? nullptr : Sans_Commande;
}
struct Analyses {
    Cache_Texte<Analyse_Instruction> par_texte{100000};
    std::vector<Analyse_Instruction*> par_numero;
    std::vector<Vue_Programme> par_ligne;
};
Analyses analyses;

// The analysis of a statement's text; that of a statement of the program is
// found again by its number: with the text compared (an event or a one-line IF
// runs another text under the same number), or, when the run loop vouches that
// the text is the program's own, with none.
Analyse_Instruction& Analyse_Pour(std::string_view ecrite, int32_t numero, bool du_programme) {
    auto& [par_texte, par_numero, par_ligne] = analyses;
    const bool numerote = numero >= 0 && numero < (1 << 24);
    if (numerote && du_programme && size_t(numero) < par_ligne.size())
        if (const Vue_Programme& v = par_ligne[size_t(numero)];
            v.a && v.programme == Numero_Programme)
            return *v.a;
    Analyse_Instruction* a = nullptr;
    if (numerote && size_t(numero) < par_numero.size())
        if (Analyse_Instruction* vue = par_numero[size_t(numero)]; vue && vue->ecrite == ecrite)
            a = vue;
    if (!a) {
        const size_t avant = par_texte.Taille();
        a = &par_texte.Obtient(ecrite, [ecrite](Analyse_Instruction& a) {
            a.ecrite.assign(ecrite);
            Analyse(ecrite, a);
            a.parametres_remplis = uint8_t(a.parametres.size());
            while (a.parametres_remplis > 0 && a.parametres[a.parametres_remplis - 1].empty())
                --a.parametres_remplis;
        });
        if (par_texte.Taille() < avant) { // emptied
            par_numero.assign(par_numero.size(), nullptr);
            par_ligne.assign(par_ligne.size(), Vue_Programme{});
        }
    }
    if (numerote) {
        if (size_t(numero) >= par_numero.size()) par_numero.resize(size_t(numero) + 1, nullptr);
        par_numero[size_t(numero)] = a;
        if (du_programme) {
            if (size_t(numero) >= par_ligne.size()) par_ligne.resize(size_t(numero) + 1);
            par_ligne[size_t(numero)] = {a, Numero_Programme, Rapide_De(*a)};
        }
    }
    return *a;
}

} // namespace

namespace {

void Execute_Analysee() {
    Contexte_Interpreteur& f = Contexte;
    const bool du_programme = Ligne_Du_Programme;
    Ligne_Du_Programme = false;
    Analyse_Instruction& a = Analyse_Pour(f.Ligne_Courante, f.Numero_Ligne, du_programme);
    Instruction_Courante = &a;
    // The text as written moves to Ligne_Ecrite (the buffers trade places, no
    // copy) and the upper-cased text is copied into the buffer that was freed.
    Ligne_Ecrite.swap(f.Ligne_Courante);
    f.Ligne_Courante = a.majuscules;
    f.Longueur_Ligne = int32_t(a.majuscules.size());
    // The statement's own arguments are copied; past them only those a previous
    // statement left filled are emptied.
    const size_t remplis = a.parametres_remplis;
    for (size_t i = 0; i < remplis; ++i) f.Parametre[i] = a.parametres[i];
    for (size_t i = remplis; i < f.Parametre.size(); ++i)
        if (!f.Parametre[i].empty()) f.Parametre[i].clear();
    f.Code_Commande = a.code;
    if (a.erreur != Erreur::Aucune) {
        Erreur_Execution(a.erreur);
        return;
    }
    if (!a.mot) {
        Instruction_Sans_Mot_Cle();
        return;
    }
    if (!Variable_FOR.empty() || !a.variable_for.empty()) Variable_FOR = a.variable_for;
    if (a.mot->commande) a.mot->commande();
}

} // namespace

Analyse_Instruction* Analyse_Du_Programme(int32_t numero) {
    const std::vector<Vue_Programme>& par_ligne = analyses.par_ligne;
    if (numero < 0 || size_t(numero) >= par_ligne.size()) return nullptr;
    const Vue_Programme& v = par_ligne[size_t(numero)];
    if (!v.a || v.programme != Numero_Programme || v.a->erreur != Erreur::Aucune) return nullptr;
    return v.a;
}

bool Execute_Rapides() {
    Contexte_Interpreteur& f = Contexte;
    for (; f.Numero_Ligne <= f.Derniere_Ligne; ++f.Numero_Ligne) {
        // The list is read again each time: a statement may have added to it.
        const std::vector<Vue_Programme>& par_ligne = analyses.par_ligne;
        if (size_t(f.Numero_Ligne) >= par_ligne.size() || Trace_Active) return false;
        const Vue_Programme& v = par_ligne[size_t(f.Numero_Ligne)];
        if (!v.rapide || v.programme != Numero_Programme) return false;
        Analyse_Instruction& a = *v.a;
        // What Execute_Analysee sets besides the texts; no such command is FOR.
        Erreur_Signalee = false;
        Instruction_Courante = &a;
        f.Code_Commande = a.code;
        if (!Variable_FOR.empty()) Variable_FOR.clear();
        try {
            if (!v.rapide(a)) return false;
        } catch (const std::bad_alloc&) {
            return false; // the usual way reports it
        }
        if (Programme_Arrete) return true;
    }
    return true;
}

// Memory refused to a statement (a text or a table too large for it) is its
// run-time error like any other, which ON_ERROR_GOTO may divert.
void Execute_Ligne() {
    Erreur_Signalee = false;
    Sous_Memoire(Execute_Analysee, Erreur_Memoire);
}
