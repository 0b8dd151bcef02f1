// Recording and replaying the steps of an expression's reduction.
#include "evaluator/compiled.h"

#include <cmath>
#include <cstring>

#include "evaluator/calls.h"
#include "evaluator/preparation.h"
#include "evaluator/reducers.h"
#include "kernel/arrays.h"
#include "kernel/errors.h"
#include "kernel/system_variables.h"
#include "kernel/tables.h"
#include "kernel/variables.h"

bool Chemin_Litteral = false;
uint64_t Replis_Compiles = 0;
bool Enregistrement_Actif = false;

namespace {

// The recording of one evaluation: the pattern's tokens as compiled tokens, and
// the reducer running.
struct Enregistreur {
    Expression_Compilee* c = nullptr;
    std::vector<int32_t> ordre;
    uint8_t phase = 0;
    uint16_t reducteur = 0;
    uint32_t passes[2] = {0, 0};
    bool note = false;        // the running reducer noted a step
    bool parentheses = false; // the running reducer removed parentheses
    bool faite_avant = false;
    uint32_t echecs_avant = 0;
    bool refus = false;
    Etape_Compilee courante{};
};
Enregistreur enr;

Jeton ecart; // a result the recording did not expect

// The reduction loop, numeric or logical.
void Reduit_Par_La_Boucle(bool logique) {
    if (logique)
        Reduit_Expression_Logique();
    else
        Reduit_Expression_Numerique();
}

// The tokens from `position` to the pattern's tokens of a step.
uint32_t Garde_Lus(size_t position, size_t nombre) {
    const uint32_t premier = uint32_t(enr.c->lus.size());
    enr.c->lus.insert(enr.c->lus.end(), enr.ordre.begin() + std::ptrdiff_t(position),
                      enr.ordre.begin() + std::ptrdiff_t(position + nombre));
    return premier;
}

// The pattern's tokens after a step that wrote: its place becomes its result, or
// the token inside for parentheses.
void Reecrit(std::vector<int32_t>& ordre, const Etape_Compilee& e) {
    const int32_t reste = e.genre == Genre::Parentheses ? ordre[e.position + 1] : e.sortie;
    ordre.erase(ordre.begin() + std::ptrdiff_t(e.position) + 1,
                ordre.begin() + std::ptrdiff_t(e.position + e.nombre));
    ordre[e.position] = reste;
}

Etape_Compilee Nouvelle_Etape(Genre genre, size_t position, size_t nombre, intptr_t aux) {
    Etape_Compilee e{};
    e.genre = genre;
    e.phase = enr.phase;
    e.reducteur = enr.reducteur;
    e.passe = enr.passes[enr.phase];
    e.position = uint32_t(position);
    e.nombre = uint32_t(nombre);
    e.aux = aux;
    e.lus = Garde_Lus(position, nombre);
    return e;
}

} // namespace

void Note_Place_Enregistree(Genre genre, size_t position, size_t nombre, intptr_t aux) {
    if (enr.note || nombre > 16) enr.refus = true;
    enr.note = true;
    enr.courante = Nouvelle_Etape(genre, position, nombre, aux);
}

void Note_Parentheses_Enregistrees(size_t position) {
    Etape_Compilee e = Nouvelle_Etape(Genre::Parentheses, position, 3, 0);
    e.lettre = Jetons[position + 1].Lettre;
    Reecrit(enr.ordre, e);
    enr.c->etapes.push_back(e);
    enr.parentheses = true;
}

void Avant_Reducteur(uint8_t phase, size_t indice) {
    if (indice == 0) ++enr.passes[phase];
    enr.phase = phase;
    enr.reducteur = uint16_t(indice);
    enr.note = enr.parentheses = false;
    enr.faite_avant = Reduction_Faite;
    Reduction_Faite = false;
    enr.echecs_avant = Nombre_Echecs;
}

void Apres_Reducteur() {
    const bool ecrit = Reduction_Faite, echoue = Nombre_Echecs != enr.echecs_avant;
    Reduction_Faite = ecrit || enr.faite_avant;
    if (!enr.note) {
        // A rewrite or a failure of a reducer that notes nothing (the declared
        // DLL functions): this expression is always reduced.
        if ((ecrit && !enr.parentheses) || echoue) enr.refus = true;
        return;
    }
    Etape_Compilee e = enr.courante;
    e.echec = echoue;
    if (ecrit) {
        if (echoue || enr.parentheses) enr.refus = true;
        e.lettre = Jetons[e.position].Lettre;
        e.sortie = int32_t(enr.c->jetons.size());
        enr.c->jetons.emplace_back();
        Reecrit(enr.ordre, e);
    }
    enr.c->etapes.push_back(e);
}

namespace {

// The prepared tokens of the current evaluation and its variables into `c`.
void Enregistre_Forme(Expression_Compilee& c, const Expression_Preparee& e) {
    c = Expression_Compilee{};
    // The prepared tokens as written, with the letters preparation gave them; the
    // variables' values are loaded at each replay, not kept.
    c.jetons = e.Jetons;
    for (size_t i = 0; i < c.jetons.size(); ++i) c.jetons[i].Lettre = Jetons[i].Lettre;
    c.prepares = uint32_t(Jetons.size());
    for (size_t s = 0; s < e.Noms.size(); ++s) {
        const Nom_Prepare& nom = Resout_Nom(int32_t(s));
        c.types.push_back(nom.Type);
        c.types.push_back(nom.Systeme);
    }
    // The plain variables: the names that preparation replaced by their values
    // (not those handed over to an address function as texts).
    std::vector<bool> adresses(e.Jetons.size());
    for (uint32_t i : e.Arguments_ADR) adresses[i] = true;
    for (size_t i = 0; i < e.Jetons.size(); ++i) {
        const Jeton& ecrit = e.Jetons[i];
        if (ecrit.Lettre != 'V') continue;
        const int32_t type = Resout_Nom(ecrit.Slot).Type;
        if (type < 1 || type > 3 || (adresses[i] && type != 0)) continue;
        c.chargements.push_back(int32_t(i));
        c.chargements.push_back(ecrit.Slot);
        c.jetons[i].Texte.clear();
    }
}

void Note_Textes(Expression_Compilee& c);

// The recording of the current evaluation (tokens prepared) into `c`.
void Enregistre(Expression_Compilee& c, const Expression_Preparee& e, bool logique) {
    Enregistre_Forme(c, e);
    enr = Enregistreur{};
    enr.c = &c;
    enr.ordre.resize(Jetons.size());
    for (size_t i = 0; i < Jetons.size(); ++i) enr.ordre[i] = int32_t(i);
    struct Fin {
        ~Fin() { Enregistrement_Actif = false; }
    } fin;
    Enregistrement_Actif = true;
    Reduit_Par_La_Boucle(logique);
    Enregistrement_Actif = false;
    c.restent = std::move(enr.ordre);
    Note_Textes(c);
    c.etat = enr.refus ? Expression_Compilee::Etat::Refusee : Expression_Compilee::Etat::Prete;
    if (enr.refus) {
        c = Expression_Compilee{};
        c.etat = Expression_Compilee::Etat::Refusee;
    }
}

} // namespace

std::string_view Texte_Variable(const Tableau_Variables& v, int systeme, std::string& tampon) {
    if (systeme < 0) return {v.Chaine.data(), v.Chaine.size()};
    Valeur_Systeme_Chaine(systeme, tampon);
    return tampon;
}

Nombre Reel_Variable(const Tableau_Variables& v, int systeme) {
    return Arrondi_15(systeme >= 0 ? Valeur_Systeme_Numerique(systeme) : v.Reel);
}

bool Memes_Types(Expression_Compilee& c) {
    // The kinds change only with the store's generation.
    if (c.generation == Generation_Variables) return true;
    for (size_t s = 0; 2 * s < c.types.size(); ++s) {
        const Nom_Prepare& nom = Resout_Nom(int32_t(s));
        if (nom.Type != c.types[2 * s] || nom.Systeme != c.types[2 * s + 1]) return false;
    }
    c.generation = Generation_Variables;
    return true;
}

namespace {

std::string tampon_systeme;

// The plain variables' values into their tokens.
void Charge_Variables(Expression_Compilee& c) {
    for (size_t k = 0; k < c.chargements.size(); k += 2) {
        Jeton& jeton = c.jetons[size_t(c.chargements[k])];
        const Nom_Prepare& nom = Resout_Nom(c.chargements[k + 1]);
        const Tableau_Variables& v = Table_Variables[size_t(nom.Index)];
        switch (nom.Type) {
        case 1: jeton.Valeur = v.Entier; break;
        case 2: jeton.Texte.assign(Texte_Variable(v, nom.Systeme, tampon_systeme)); break;
        default:
            jeton.Valeur = Reel_Variable(v, nom.Systeme);
            jeton.Lisible = std::isfinite(jeton.Valeur);
            break;
        }
    }
}

struct Issue {
    bool echec;
    char lettre;
};

// One step computed on the compiled tokens; its result in `r`.
Issue Calcule(Expression_Compilee& c, const Etape_Compilee& e, Jeton& r) {
    if (e.genre <= Genre::Soustraction) {
        // Two readable numbers (and no division by zero): computed here at once.
        const Jeton& a = c.jetons[size_t(c.lus[e.lus])];
        const Jeton& b = c.jetons[size_t(c.lus[e.lus + 2])];
        if (a.Lettre == 'N' && b.Lettre == 'N' && a.Lisible && b.Lisible) {
            const Nombre x = a.Valeur, y = b.Valeur;
            switch (e.genre) {
            case Genre::Division:
                if (y == 0) break;
                Pose_Nombre(r, x / y);
                return {false, 'N'};
            case Genre::Multiplication: Pose_Nombre(r, x * y); return {false, 'N'};
            case Genre::Addition: Pose_Nombre(r, x + y); return {false, 'N'};
            default: Pose_Nombre(r, x - y); return {false, 'N'};
            }
        }
    }
    const Jeton* lus[16];
    for (uint32_t i = 0; i < e.nombre; ++i) lus[i] = &c.jetons[size_t(c.lus[e.lus + i])];
    const uint32_t echecs = Nombre_Echecs;
    r.Lettre = 0;
    switch (e.genre) {
    case Genre::Division:
    case Genre::Multiplication:
    case Genre::Addition:
    case Genre::Soustraction: {
        Nombre valeur;
        if (Calcule_Arithmetique(e.genre, *lus[0], *lus[2], valeur)) Pose_Nombre(r, valeur);
        break;
    }
    case Genre::Parentheses: return {false, e.lettre};
    case Genre::Concatenation:
        if (Concatenation_Permise(*lus[0], *lus[2])) {
            Pose_Texte(r, lus[0]->Texte);
            r.Texte += lus[2]->Texte;
        }
        break;
    case Genre::Element: Lit_Element_Jetons(lus, int(e.aux), r); break;
    case Genre::Appel:
        reinterpret_cast<const Fonction_Integree*>(e.aux)->calcule(Appel(lus, r));
        break;
    case Genre::Comparaison_Nombres:
        if (bool vrai; Compare_Nombres(int(e.aux), *lus[0], *lus[2], vrai)) Pose_Logique(r, vrai);
        break;
    case Genre::Comparaison_Textes: {
        const bool egaux = lus[0]->Texte == lus[2]->Texte;
        Pose_Logique(r, e.aux == 0 ? egaux : !egaux);
        break;
    }
    case Genre::Et: Pose_Logique(r, Vrai(*lus[0]) && Vrai(*lus[2])); break;
    case Genre::Ou: Pose_Logique(r, Vrai(*lus[0]) || Vrai(*lus[2])); break;
    case Genre::Non: Pose_Logique(r, !Vrai(*lus[2])); break;
    }
    return {Nombre_Echecs != echecs, r.Lettre};
}

// The tokens `ordre` of the compiled ones into the evaluator's tokens and pattern.
void Etale(const Expression_Compilee& c, const std::vector<int32_t>& ordre) {
    Jetons.resize(ordre.size());
    Motif_Expression.resize(ordre.size());
    for (size_t i = 0; i < ordre.size(); ++i) {
        const Jeton& source = c.jetons[size_t(ordre[i])];
        Jeton& jeton = Jetons[i];
        jeton.Lettre = source.Lettre;
        jeton.Litteral = source.Litteral;
        jeton.Lisible = source.Lisible;
        jeton.Valeur = source.Valeur;
        jeton.Slot = source.Slot;
        jeton.Fonction = source.Fonction;
        if (!source.Texte.empty() || !jeton.Texte.empty()) jeton.Texte = source.Texte;
        Motif_Expression[i] = jeton.Lettre;
    }
}

// A long text kept between evaluations would hold its memory for nothing.
void Rend_Grands_Textes(Expression_Compilee& c) {
    for (const int32_t i : c.textes)
        if (std::string& t = c.jetons[size_t(i)].Texte; t.capacity() > 4096) std::string().swap(t);
}

// The tokens whose texts change from one evaluation to the next.
void Note_Textes(Expression_Compilee& c) {
    for (size_t k = 0; k < c.chargements.size(); k += 2)
        if (c.jetons[size_t(c.chargements[k])].Lettre == 'T') c.textes.push_back(c.chargements[k]);
    for (const Etape_Compilee& e : c.etapes)
        if (e.sortie >= 0 && e.genre != Genre::Comparaison_Nombres &&
            e.genre != Genre::Comparaison_Textes && e.genre != Genre::Et && e.genre != Genre::Ou &&
            e.genre != Genre::Non)
            c.textes.push_back(e.sortie);
}

// Step `k` had another outcome than recorded: the pattern as it stands after it,
// and the reduction loop goes on from the next reducer.
void Reprend(Expression_Compilee& c, size_t k, Issue issue, const Jeton& r, bool logique) {
    ++Replis_Compiles;
    const Etape_Compilee& e = c.etapes[k];
    std::vector<int32_t> ordre(c.prepares);
    for (uint32_t i = 0; i < c.prepares; ++i) ordre[i] = int32_t(i);
    bool faite = false;
    for (size_t j = 0; j < k; ++j) {
        const Etape_Compilee& avant = c.etapes[j];
        if (avant.lettre == 0) continue;
        Reecrit(ordre, avant);
        faite = faite || (avant.phase == e.phase && avant.passe == e.passe);
    }
    Etale(c, ordre);
    if (issue.lettre != 0) {
        Jeton& jeton = Remplace_Jetons(e.position, e.nombre, issue.lettre);
        jeton = r;
        faite = true;
    }
    Reduction_Faite = faite;
    Rend_Grands_Textes(c);
    Reduit_Depuis(e.phase, size_t(e.reducteur) + 1, logique);
}

// The replay; false when the names changed kinds (nothing done then).
bool Rejoue(Expression_Compilee& c, bool logique) {
    if (!Memes_Types(c)) return false;
    Charge_Variables(c);
    Erreur_Expression = false;
    uint8_t phase = 0;
    for (size_t k = 0; k < c.etapes.size(); ++k) {
        const Etape_Compilee& e = c.etapes[k];
        if (e.phase != phase) {
            phase = e.phase;
            Erreur_Expression = false; // the logical phase forgets the first one's failure
        }
        Jeton& r = e.sortie >= 0 ? c.jetons[size_t(e.sortie)] : ecart;
        const Issue issue = Calcule(c, e, r);
        if (issue.echec != e.echec || issue.lettre != e.lettre) {
            Reprend(c, k, issue, r, logique);
            return true;
        }
    }
    if (logique && phase == 0) Erreur_Expression = false;
    Etale(c, c.restent);
    Rend_Grands_Textes(c);
    return true;
}

// The numbers' form of recorded steps, when every step allows it (see Pas_Nombres).
std::unique_ptr<Calcul_Nombres> Compile_Nombres(const Expression_Compilee& c, bool logique) {
    enum Sorte : uint8_t { Rien, Valeur_Nombre, Valeur_Logique };
    using Code = Pas_Nombres::Code;
    auto n = std::make_unique<Calcul_Nombres>();
    std::vector<uint8_t> sorte(c.jetons.size(), Rien);
    n->valeurs.assign(c.jetons.size(), 0);
    std::vector<bool> charge(c.jetons.size());
    for (size_t k = 0; k < c.chargements.size(); k += 2) {
        const int32_t slot = c.chargements[k + 1];
        const int32_t type = c.types[2 * size_t(slot)], systeme = c.types[2 * size_t(slot) + 1];
        if (type == Chaine_Simple && systeme < 0) continue; // read in place by its calls
        // System variables are read through their own functions: left to the replay.
        if ((type != Entier_Simple && type != Reel_Simple) || systeme >= 0) return nullptr;
        sorte[size_t(c.chargements[k])] = Valeur_Nombre;
        charge[size_t(c.chargements[k])] = true;
        n->chargements.push_back({c.chargements[k], slot, type == Entier_Simple});
    }
    for (uint32_t i = 0; i < c.prepares; ++i)
        if (const Jeton& j = c.jetons[i]; !charge[i] && j.Lettre == 'N' && j.Lisible) {
            sorte[i] = Valeur_Nombre;
            n->valeurs[i] = j.Valeur;
        }
    const auto nombres = [&](int32_t a, int32_t b) {
        return sorte[size_t(a)] == Valeur_Nombre && sorte[size_t(b)] == Valeur_Nombre;
    };
    for (const Etape_Compilee& e : c.etapes) {
        if (e.echec) return nullptr;
        if (e.genre == Genre::Parentheses) continue;
        const int32_t* lus = &c.lus[e.lus];
        Pas_Nombres p{};
        p.a = lus[0];
        p.b = e.nombre > 2 ? lus[2] : 0;
        char lettre = 'L';
        switch (e.genre) {
        case Genre::Division:
        case Genre::Multiplication:
        case Genre::Addition:
        case Genre::Soustraction:
            if (!nombres(p.a, p.b)) return nullptr;
            p.code = Code(uint8_t(Code::Division) + uint8_t(e.genre) - uint8_t(Genre::Division));
            lettre = 'N';
            break;
        case Genre::Comparaison_Nombres:
            if (!nombres(p.a, p.b)) return nullptr;
            p.code = Code::Comparaison;
            p.aux = uint8_t(e.aux);
            break;
        case Genre::Et:
        case Genre::Ou:
            if (sorte[size_t(p.a)] != Valeur_Logique || sorte[size_t(p.b)] != Valeur_Logique)
                return nullptr;
            p.code = e.genre == Genre::Et ? Code::Et : Code::Ou;
            break;
        case Genre::Non:
            if (sorte[size_t(p.b)] != Valeur_Logique) return nullptr;
            p.code = Code::Non;
            break;
        case Genre::Element: {
            const int dimensions = int(e.aux);
            const int32_t slot = c.jetons[size_t(p.a)].Slot;
            if (slot < 0 || dimensions < 1 || dimensions > 3) return nullptr;
            const int32_t type = c.types[2 * size_t(slot)];
            if (!Est_Tableau(type) || Type_Element(type) == 1 || Dimensions(type) != dimensions)
                return nullptr;
            for (int k = 0; k < dimensions; ++k) {
                const int32_t i = lus[2 + 2 * k];
                if (sorte[size_t(i)] != Valeur_Nombre) return nullptr;
                // A literal index is read from its characters, once.
                if (uint32_t(i) < c.prepares && !charge[size_t(i)] &&
                    c.jetons[size_t(i)].Litteral) {
                    int32_t entier;
                    if (!Lit_Entier_Jeton(c.jetons[size_t(i)], entier)) return nullptr;
                    n->valeurs[size_t(i)] = entier;
                }
                p.indices[k] = i;
            }
            p.genre = uint8_t(Type_Element(type));
            p.code = Code::Element;
            p.a = slot;
            p.aux = uint8_t(dimensions);
            lettre = 'N';
            break;
        }
        case Genre::Appel:
            if (!Compile_Appel_Nombres(c, e, sorte, Valeur_Nombre, *n, p)) return nullptr;
            lettre = 'N';
            break;
        default: return nullptr;
        }
        if (e.sortie < 0 || e.lettre != lettre) return nullptr;
        p.sortie = e.sortie;
        sorte[size_t(e.sortie)] = lettre == 'N' ? Valeur_Nombre : Valeur_Logique;
        n->pas.push_back(p);
    }
    if (c.restent.size() != 1) return nullptr;
    n->resultat = c.restent[0];
    if (sorte[size_t(n->resultat)] != (logique ? Valeur_Logique : Valeur_Nombre)) return nullptr;
    n->entiers.assign(n->valeurs.size(), 0);
    for (size_t i = 0; i < n->valeurs.size(); ++i) {
        const double d = double(n->valeurs[i]);
        if (Nombre(d) != n->valeurs[i] || !Entier_Sous_1E15(d)) n->en_entiers = false;
        n->entiers[i] = d == 0 ? 0.0 : d;
    }
    for (const Calcul_Nombres::Chargement& k : n->chargements) {
        Pas_Nombres charge{};
        charge.code = k.entier ? Code::Charge_Entier : Code::Charge_Reel;
        charge.b = k.slot;
        charge.sortie = k.jeton;
        n->programme_entiers.push_back(charge);
    }
    n->programme_entiers.insert(n->programme_entiers.end(), n->pas.begin(), n->pas.end());
    return n;
}

// A computed number as a token would hold it: false when it would not be readable.
inline bool Pose(Nombre& place, Nombre x) {
    place = Arrondi_15(x);
    return std::isfinite(place);
}

// A variable's real value as a token would hold it: a whole number below 1E15
// is its own value, tested in double precision.
inline bool Pose_Reel(Nombre& place, double x) {
    if (Entier_Sous_1E15(x)) {
        place = x == 0 ? 0.0L : Nombre(x);
        return true;
    }
    return Pose(place, x);
}

bool Calcule_Pas(const Pas_Nombres& p, Nombre* v) {
    using Code = Pas_Nombres::Code;
    Nombre& r = v[p.sortie];
    switch (p.code) {
    case Code::Division:
        if (v[p.b] == 0) return false;
        return Pose(r, v[p.a] / v[p.b]);
    case Code::Multiplication: return Pose(r, v[p.a] * v[p.b]);
    case Code::Addition: return Pose(r, v[p.a] + v[p.b]);
    case Code::Soustraction: return Pose(r, v[p.a] - v[p.b]);
    case Code::Comparaison: r = Compare_Doubles(p.aux, double(v[p.a]), double(v[p.b])); return true;
    case Code::Et: r = v[p.a] != 0 && v[p.b] != 0; return true;
    case Code::Ou: r = v[p.a] != 0 || v[p.b] != 0; return true;
    case Code::Non: r = v[p.b] == 0; return true;
    case Code::Charge_Entier:
    case Code::Charge_Reel: return false; // the whole-number row's only
    case Code::Element: {
        int32_t indices[3] = {0, 0, 0};
        for (int k = 0; k < p.aux; ++k)
            if (!Entier_32(v[p.indices[k]], indices[k])) return false;
        const Tableau_Variables& t = Table_Variables[size_t(p.b)];
        size_t place;
        if (!Place_Element(t, p.aux, indices, place, p.genre)) return false;
        if (p.genre == 0) {
            r = t.Entiers[place];
            return true;
        }
        return Pose_Reel(r, t.Reels[place]);
    }
    case Code::Appel: return Calcule_Appel(*p.appel, v, r);
    }
    return false;
}

// The steps in double precision while every value is a whole number below 1E15:
// such numbers are exact there, and so is a sum, difference, product or quotient
// of two of them that is again one, which is then also the value the steps give
// in extended precision, with nothing to round. False as soon as a value is not
// such a number (the extended row then computes it all again).
[[gnu::always_inline]] inline bool Calcule_Entiers(Calcul_Nombres& n, double& valeur) {
    using Code = Pas_Nombres::Code;
    double* w = n.entiers.data();
    const Tableau_Variables* variables = Table_Variables.data();
    // A sum, difference or product of two such numbers is exact while it stays
    // below 1E15, so only its size is tested; x + 0.0 turns -0 into 0, as
    // Arrondi_15 gives no negative zero.
    const auto petit = [](double x) { return x > -1e15 && x < 1e15; };
    for (const Pas_Nombres& p : n.programme_entiers) {
        double& r = w[p.sortie];
        switch (p.code) {
        case Code::Charge_Entier: r = variables[p.a].Entier; break;
        case Code::Charge_Reel: {
            const double x = variables[p.a].Reel;
            if (!Entier_Sous_1E15(x)) return false;
            r = x + 0.0;
            break;
        }
        case Code::Addition:
            r = w[p.a] + w[p.b];
            if (!petit(r)) return false;
            break;
        case Code::Soustraction:
            r = w[p.a] - w[p.b];
            if (!petit(r)) return false;
            break;
        case Code::Multiplication:
            r = w[p.a] * w[p.b] + 0.0;
            if (!petit(r)) return false;
            break;
        case Code::Division:
            if (w[p.b] == 0) return false;
            r = w[p.a] / w[p.b] + 0.0;
            if (!Entier_Sous_1E15(r)) return false;
            break;
        case Code::Comparaison: r = Compare_Doubles(p.aux, w[p.a], w[p.b]); break;
        case Code::Et: r = w[p.a] != 0 && w[p.b] != 0; break;
        case Code::Ou: r = w[p.a] != 0 || w[p.b] != 0; break;
        case Code::Non: r = w[p.b] == 0; break;
        case Code::Element: {
            const Tableau_Variables& t = variables[p.b];
            if (p.aux == 1) {
                // One index, a whole number as every value of this row.
                const double x = w[p.indices[0]];
                if (!(x >= 0 && x < t.Taille[0][p.genre])) return false;
                if (p.genre == 0) {
                    r = t.Entiers[size_t(x)];
                    break;
                }
                const double y = t.Reels[size_t(x)];
                if (!Entier_Sous_1E15(y)) return false;
                r = y + 0.0;
                break;
            }
            // Every value of this row is a whole number below 1E15: an index
            // outside the 32-bit range is out of bounds.
            int32_t indices[3] = {0, 0, 0};
            for (int k = 0; k < p.aux; ++k) {
                const double x = w[p.indices[k]];
                if (!(x >= 0 && x <= 2147483647.0)) return false;
                indices[k] = int32_t(x);
            }
            size_t place;
            if (!Place_Element(t, p.aux, indices, place, p.genre)) return false;
            if (p.genre == 0) {
                r = t.Entiers[place];
                break;
            }
            const double x = t.Reels[place];
            if (!Entier_Sous_1E15(x)) return false;
            r = x + 0.0;
            break;
        }
        case Code::Appel:
            if (!Calcule_Appel(*p.appel, w, r) || !Entier_Sous_1E15(r)) return false;
            r += 0.0;
            break;
        }
    }
    valeur = w[n.resultat];
    return true;
}

// The names' entries found again once per generation of the store; false when a
// kind is not the recorded one.
[[gnu::noinline]] bool Rafraichit(Expression_Compilee& c) {
    Calcul_Nombres& n = *c.nombres;
    if (!Memes_Types(c)) return false;
    for (Calcul_Nombres::Chargement& k : n.chargements) k.index = Resout_Nom(k.slot).Index;
    for (auto* liste : {&n.pas, &n.programme_entiers})
        for (Pas_Nombres& p : *liste)
            if (p.code == Pas_Nombres::Code::Element)
                p.b = Resout_Nom(p.a).Index;
            else if (p.code >= Pas_Nombres::Code::Charge_Entier)
                p.a = Resout_Nom(p.b).Index;
    n.generation = Generation_Variables;
    return true;
}
inline bool A_Jour(Expression_Compilee& c) {
    return c.nombres->generation == Generation_Variables || Rafraichit(c);
}

// The whole-number row; false when a value is not such a number (an expression
// whose values keep not being so stops trying).
[[gnu::always_inline]] inline bool Calcule_En_Entiers(Calcul_Nombres& n, double& valeur) {
    if (!n.en_entiers) return false;
    if (Calcule_Entiers(n, valeur)) return true;
    if (++n.hors_entiers > 16) n.en_entiers = false;
    return false;
}

// The extended-precision row.
bool Calcule_Etendu(Expression_Compilee& c, Nombre& valeur) {
    Calcul_Nombres& n = *c.nombres;
    Nombre* v = n.valeurs.data();
    bool lus = true;
    for (const Calcul_Nombres::Chargement& k : n.chargements) {
        const Tableau_Variables& t = Table_Variables[size_t(k.index)];
        if (k.entier)
            v[k.jeton] = t.Entier;
        else
            lus = Pose_Reel(v[k.jeton], t.Reel) && lus;
    }
    for (const Pas_Nombres& p : n.pas) lus = lus && Calcule_Pas(p, v);
    if (!lus) {
        // Left to the replay; an expression that keeps failing here stops trying.
        if (++n.replis > 64) c.nombres.reset();
        return false;
    }
    valeur = v[n.resultat];
    return true;
}

// The value on numbers; false (nothing changed but the row) when a step has
// another outcome than recorded.
bool Calcule_Valeur(Expression_Compilee& c, Nombre& valeur) {
    if (!A_Jour(c)) return false;
    if (double entier; Calcule_En_Entiers(*c.nombres, entier)) {
        valeur = entier;
        return true;
    }
    return Calcule_Etendu(c, valeur);
}

// The evaluation on numbers, its result as the one token left.
bool Calcule_Nombres(Expression_Compilee& c, bool logique) {
    Nombre valeur;
    if (!Calcule_Valeur(c, valeur)) return false;
    Jetons.resize(1);
    Jeton& jeton = Jetons[0];
    const int32_t r = c.restent[0];
    if (logique) {
        Pose_Logique(jeton, valeur != 0);
    } else if (uint32_t(r) < c.prepares && c.jetons[size_t(r)].Litteral) {
        jeton = c.jetons[size_t(r)]; // a literal alone keeps its characters
    } else {
        jeton.Lettre = 'N';
        jeton.Litteral = false;
        jeton.Lisible = true;
        jeton.Slot = jeton.Fonction = -1;
        jeton.Texte.clear();
        jeton.Valeur = valeur;
    }
    Motif_Expression.assign(1, jeton.Lettre);
    return true;
}

// Deep nesting: a value inside parentheses and calls of one argument, many levels
// deep, such as ((((1)))) or ABS(ABS(0-1)). The reduction loop would take one
// pass over the whole pattern per level; the steps are plain, innermost level
// first, each in the pass and at the reducer where the loop would take it, so
// they are worked out here in one walk, computed as they are found.
constexpr size_t Niveaux_Emboites = 32; // below, the loop records them

struct Niveau {
    size_t debut; // the level's first token: "(" or the function's name
    bool appel;
};

bool Compile_Emboitement(std::unique_ptr<Expression_Compilee>& forme,
                         const Expression_Preparee& e) {
    const std::string& m = Motif_Expression;
    std::vector<Niveau> niveaux;
    size_t i = 0;
    while (i < m.size() &&
           (m[i] == '(' || ((m[i] == 'F' || m[i] == 'W') && i + 1 < m.size() && m[i + 1] == '('))) {
        niveaux.push_back({i, m[i] != '('});
        i += m[i] == '(' ? 1 : 2;
    }
    const size_t k = niveaux.size();
    if (k < Niveaux_Emboites || Nombre_Fonctions_DLL > 0 || i + 1 + k != m.size() ||
        (m[i] != 'N' && m[i] != 'T') || m.find_first_not_of(')', i + 1) != std::string::npos)
        return false;
    forme = std::make_unique<Expression_Compilee>();
    Expression_Compilee& c = *forme;
    Enregistre_Forme(c, e);
    int32_t dedans = int32_t(i);
    char lettre = m[i];
    size_t place = 0; // the next reducer of the pass
    uint32_t passe = 1;
    const size_t total = Nombre_Reducteurs_Numeriques();
    for (size_t n = k; n-- > 0;) {
        const Niveau& niveau = niveaux[n];
        const size_t fin = i + (k - n); // its ")"
        Etape_Compilee etape{};
        etape.passe = passe;
        etape.position = uint32_t(niveau.debut);
        // From the place reached, the first reducer of the pass that takes the level.
        size_t trouve = total;
        for (size_t essai = 0; essai < 2 * total && trouve == total; ++essai) {
            const size_t r = (place + essai) % total;
            if (place + essai == total) ++etape.passe;
            if (!niveau.appel) {
                if (r == Place_Parentheses() && lettre == 'N') trouve = r;
                continue;
            }
            if (r < Place_Premiere_Fonction() ||
                r >= Place_Premiere_Fonction() + Nombre_Reducteurs_Fonctions)
                continue;
            const Appel_Fonction& a = Reducteurs_Fonctions[r - Place_Premiere_Fonction()];
            const char motif[] = {m[niveau.debut], '(', lettre, ')', 0};
            if (!a.familles[0] || std::strcmp(a.motif, motif) != 0) continue;
            if (const Fonction_Integree* f = Cherche_Fonction(a, Jetons[niveau.debut].Texte)) {
                etape.aux = reinterpret_cast<intptr_t>(f);
                trouve = r;
            }
        }
        if (trouve == total) {
            forme.reset();
            return false;
        }
        passe = etape.passe;
        etape.reducteur = uint16_t(trouve);
        etape.genre = niveau.appel ? Genre::Appel : Genre::Parentheses;
        etape.nombre = niveau.appel ? 4 : 3;
        etape.lus = uint32_t(c.lus.size());
        c.lus.push_back(int32_t(niveau.debut));
        if (niveau.appel) c.lus.push_back(int32_t(niveau.debut + 1));
        c.lus.push_back(dedans);
        c.lus.push_back(int32_t(fin));
        if (niveau.appel) {
            etape.sortie = int32_t(c.jetons.size());
            c.jetons.emplace_back();
            const Issue issue = Calcule(c, etape, c.jetons.back());
            if (issue.echec || issue.lettre == 0) {
                forme.reset();
                return false;
            }
            etape.lettre = lettre = issue.lettre;
            dedans = etape.sortie;
        } else {
            etape.lettre = 'N';
        }
        c.etapes.push_back(etape);
        place = trouve + 1;
        if (place == total) {
            place = 0;
            ++passe;
        }
    }
    c.restent.assign(1, dedans);
    Note_Textes(c);
    c.etat = Expression_Compilee::Etat::Prete;
    Etale(c, c.restent);
    return true;
}

} // namespace

void Reduit_Compilee(bool logique) {
    Expression_Preparee& e = Expression_Courante();
    if (Chemin_Litteral) {
        Charge_Jetons(e);
        Reduit_Par_La_Boucle(logique);
        return;
    }
    std::unique_ptr<Expression_Compilee>& place = e.Compilees[logique];
    if (!place) {
        if (!e.Vue[logique]) {
            // The first evaluation: deep nesting is compiled at once, anything else
            // reduced by the loop.
            e.Vue[logique] = true;
            Charge_Jetons(e);
            if (!logique && Compile_Emboitement(place, e)) return;
            Reduit_Par_La_Boucle(logique);
            return;
        }
        place = std::make_unique<Expression_Compilee>();
    }
    Expression_Compilee& c = *place;
    using Etat = Expression_Compilee::Etat;
    if (c.etat == Etat::Prete) {
        if (c.nombres && Calcule_Nombres(c, logique)) return;
        if (c.texte && Calcule_Texte_Jetons(c)) return;
        if (Rejoue(c, logique)) return;
    }
    if (c.etat != Etat::A_Faire) ++Replis_Compiles;
    Charge_Jetons(e);
    if (c.etat == Etat::Refusee) {
        Reduit_Par_La_Boucle(logique);
        return;
    }
    Enregistre(c, e, logique);
    if (c.etat == Etat::Prete && !Erreur_Expression) {
        c.nombres = Compile_Nombres(c, logique);
        if (!c.nombres && !logique) c.texte = Compile_Texte(c);
    }
}

bool Calcule_Rapide(bool logique, Nombre& valeur) {
    const Expression_Preparee& e = Expression_Courante();
    Expression_Compilee* c = e.Compilees[logique].get();
    return !Chemin_Litteral && !e.Erreur && c && c->etat == Expression_Compilee::Etat::Prete &&
           c->nombres && Calcule_Valeur(*c, valeur);
}

namespace {

// Notes in the hold a value it can read at once (see Expression_Tenue), from the
// whole-number row that computes it.
void Note_Forme_Simple(Expression_Tenue& tenue, const Calcul_Nombres& n) {
    using Code = Pas_Nombres::Code;
    const std::vector<Pas_Nombres>& p = n.programme_entiers;
    if (p.empty() || p.size() > 3 || p[0].code < Code::Charge_Entier ||
        p.back().sortie != n.resultat)
        return;
    const int32_t variable = p[0].sortie;
    int32_t lu = variable; // the token the next step reads
    double decalage = 0;
    size_t k = 1;
    if (k < p.size() && (p[k].code == Code::Addition || p[k].code == Code::Soustraction)) {
        // V + K, K + V or V - K: the other token is a constant, no step writing it.
        const bool premier = p[k].a == variable;
        const int32_t constante = premier ? p[k].b : p[k].a;
        if (constante == variable ||
            (!premier && (p[k].code == Code::Soustraction || p[k].b != variable)))
            return;
        const double x = n.entiers[size_t(constante)];
        if (!Entier_Sous_1E15(x)) return;
        decalage = p[k].code == Code::Soustraction ? -x : x;
        lu = p[k].sortie;
        ++k;
    }
    int32_t tableau = -1;
    uint8_t genre = 0;
    if (k < p.size()) {
        if (p[k].code != Code::Element || p[k].aux != 1 || p[k].indices[0] != lu) return;
        tableau = p[k].b;
        genre = p[k].genre;
        ++k;
    }
    if (k != p.size()) return;
    tenue.seule_generation = Generation_Variables;
    tenue.seule = p[0].a;
    tenue.seule_entiere = p[0].code == Code::Charge_Entier;
    tenue.decalage = decalage;
    tenue.tableau = tableau;
    tenue.genre = genre;
}

[[gnu::noinline]] bool Calcule_Forme(Expression_Tenue& tenue, std::string_view texte, bool logique,
                                     double& valeur) {
    // A numeric value's text is trimmed, as Evalue_Expression_Numerique finds it.
    const Expression_Preparee& e = Choisit_Tenue(tenue, texte, !logique);
    Expression_Compilee* c = e.Compilees[logique].get();
    if (Chemin_Litteral || e.Erreur || !c || c->etat != Expression_Compilee::Etat::Prete ||
        !c->nombres || !A_Jour(*c))
        return false;
    if (!logique) Note_Forme_Simple(tenue, *c->nombres);
    if (!Calcule_En_Entiers(*c->nombres, valeur)) {
        Nombre x;
        if (!Calcule_Etendu(*c, x) || !std::isfinite(double(x))) return false;
        valeur = double(x);
    }
    Debut_Evaluation();
    return true;
}

} // namespace

bool Calcule_Tenue(Expression_Tenue& tenue, std::string_view texte, bool logique, double& valeur) {
    if (tenue.seule_generation == Generation_Variables && !logique &&
        tenue.generation == Generation_Preparations &&
        tenue.reinitialisation == Numero_Reinitialisation &&
        tenue.fonctions_dll == Nombre_Fonctions_DLL && !Chemin_Litteral) {
        // The steps of the whole-number row, with its tests; any other outcome
        // takes the usual way.
        const Tableau_Variables& v = Table_Variables[size_t(tenue.seule)];
        double x = tenue.seule_entiere ? v.Entier : v.Reel;
        if (tenue.seule_entiere || Entier_Sous_1E15(x)) {
            x = x + tenue.decalage + 0.0;
            bool lu = x > -1e15 && x < 1e15;
            if (lu && tenue.tableau >= 0) {
                const Tableau_Variables& t = Table_Variables[size_t(tenue.tableau)];
                lu = x >= 0 && x < t.Taille[0][tenue.genre];
                if (lu && tenue.genre == 0) {
                    x = t.Entiers[size_t(x)];
                } else if (lu) {
                    x = t.Reels[size_t(x)];
                    lu = Entier_Sous_1E15(x);
                    x += 0.0;
                }
            }
            if (lu) {
                valeur = x;
                Preparation_Courante = tenue.e;
                Debut_Evaluation();
                return true;
            }
        }
    }
    return Calcule_Forme(tenue, texte, logique, valeur);
}
