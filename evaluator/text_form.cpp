// The text form of recorded steps, and the calls of the numbers' form.
#include "evaluator/text_form.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "evaluator/compiled.h"
#include "evaluator/preparation.h"
#include "kernel/arrays.h"
#include "kernel/context.h"
#include "kernel/errors.h"
#include "kernel/system_variables.h"
#include "kernel/variables.h"

// The families whose functions change nothing and read nothing that a call
// changes: calling one again gives the same (functions.cpp lists them all).
extern const Fonctions Fonctions_Mathematiques, Fonctions_Plusieurs_Nombres,
    Fonctions_Trois_Nombres, Fonctions_Textes_Nombres, Fonctions_Textes_Transformes,
    Fonctions_Conversions_Texte, Fonctions_Texte_Entier, Fonctions_Deux_Textes_Entier,
    Fonctions_Entier_Texte, Fonctions_Texte_Deux_Entiers, Fonctions_Recherches_Texte,
    Fonctions_Recherche_Position;

namespace {

const Fonctions* const Familles_Sans_Effet[] = {
    &Fonctions_Mathematiques,      &Fonctions_Plusieurs_Nombres,  &Fonctions_Trois_Nombres,
    &Fonctions_Textes_Nombres,     &Fonctions_Textes_Transformes, &Fonctions_Conversions_Texte,
    &Fonctions_Texte_Entier,       &Fonctions_Deux_Textes_Entier, &Fonctions_Entier_Texte,
    &Fonctions_Texte_Deux_Entiers, &Fonctions_Recherches_Texte,   &Fonctions_Recherche_Position,
};
// Their functions that do change something: RND draws the next number.
const char* const Avec_Effet[] = {"RND"};

// Membership goes by address: `f` must point into a family's own table, so a copied entry would be
// refused. The names in Avec_Effet are tested first, because the range test alone would accept
// them with the rest of their family.
bool Sans_Effet(const Fonction_Integree* f) {
    for (const char* nom : Avec_Effet)
        if (std::strcmp(f->nom, nom) == 0) return false;
    for (const Fonctions* famille : Familles_Sans_Effet)
        if (f >= famille->data() && f < famille->data() + famille->size()) return true;
    return false;
}

constexpr size_t Tampon_Garde = 4096; // a longer buffer is not kept for nothing

// The form whose buffers may have grown beyond Tampon_Garde: they are given back
// when the next evaluation on a text form starts (the text it gave is good until
// then).
Forme_Texte* forme_tenante = nullptr;

// Swapping with an empty string gives the memory back, where clear() would keep the capacity. Any
// view into such a buffer dies here, so the caller must be done with the text or hold its own
// copy.
void Rend_Grands_Tampons(Forme_Texte& t) {
    for (const int32_t i : t.ecrites)
        if (std::string& s = t.places[size_t(i)].tampon; s.capacity() > Tampon_Garde)
            std::string().swap(s);
    t.grands = false;
}

// A literal token as a value: a number keeps its characters, read as a whole
// number once.
void Valeur_Litterale(const Jeton& jeton, Forme_Texte::Place& place) {
    // The value's text is a view of the place's own buffer, hence the buffer is filled first and
    // the place must never move afterwards. `constante` marks a buffer that no step refills.
    Valeur_Calculee& v = place.valeur;
    v.lettre = jeton.Lettre;
    v.litteral = jeton.Litteral;
    v.lisible = jeton.Lisible;
    v.nombre = jeton.Valeur;
    place.tampon = jeton.Texte;
    place.constante = true;
    v.texte = place.tampon;
    if (v.litteral) v.entier_lu = Lit_Nombre_Entier(jeton.Texte, v.entier);
}

// The token `i` of `c` is a plain variable's value: its entry in c.chargements.
const int32_t* Chargement_De(const Expression_Compilee& c, int32_t i) {
    // `chargements` is a flat list of pairs, token then slot: the pointer returned is to the
    // token, and the slot is the int32_t after it.
    for (size_t k = 0; k < c.chargements.size(); k += 2)
        if (c.chargements[k] == i) return &c.chargements[k];
    return nullptr;
}

} // namespace

// Without this, the next Calcule_Forme would give back the buffers of a destroyed form.
Forme_Texte::~Forme_Texte() {
    if (forme_tenante == this) forme_tenante = nullptr;
}

// Turns a recorded expression into steps that point straight at their operands' places. Null means
// that some step has no equivalent here and the expression stays with the other ways of computing
// it. Calcule_Forme later runs the steps without checking letters or dimensions again, so whatever
// it relies on has to be refused here.
std::unique_ptr<Forme_Texte> Compile_Texte(const Expression_Compilee& c) {
    if (c.restent.size() != 1) return nullptr;
    auto t = std::make_unique<Forme_Texte>();
    // Sized once, before any address is taken: loads and steps keep raw pointers into `places`,
    // and a later resize would leave them dangling.
    t->places.resize(c.jetons.size());
    Forme_Texte::Place* places = t->places.data();
    std::vector<bool> charge(c.jetons.size());
    for (size_t k = 0; k < c.chargements.size(); k += 2) {
        const int32_t place = c.chargements[k], slot = c.chargements[k + 1];
        // Two entries per slot, the type then the system number: slot 3 reads types[6] and
        // types[7].
        const int32_t type = c.types[2 * size_t(slot)], systeme = c.types[2 * size_t(slot) + 1];
        // A range test, which relies on the three simple types being consecutive; an array cannot
        // be loaded as a plain value.
        if (type < Entier_Simple || type > Reel_Simple) return nullptr;
        t->chargements.push_back({&places[place], slot, type, systeme});
        places[place].valeur.lettre = type == Chaine_Simple ? 'T' : 'N';
        // Texte_Variable may build such a text in the place's buffer, so the place joins those
        // that Rend_Grands_Tampons visits.
        if (type == Chaine_Simple && systeme >= 0) t->ecrites.push_back(place);
        charge[size_t(place)] = true;
    }
    // The first `prepares` tokens exist before any step runs; those that are not loaded from a
    // variable are taken as literals and set once, here.
    for (uint32_t i = 0; i < c.prepares; ++i)
        if (!charge[i]) Valeur_Litterale(c.jetons[i], places[i]);
    const auto lettre = [places](int32_t i) { return places[i].valeur.lettre; };
    // The steps are taken in recorded order, since each one sets the letter of its output place
    // and the following ones check their operands against it.
    for (const Etape_Compilee& e : c.etapes) {
        if (e.echec) return nullptr;
        if (e.genre == Genre::Parentheses) continue;
        // Indexes of the tokens the step consumed, punctuation included: for N+N, lus[0] and
        // lus[2] are the operands and lus[1] the operator.
        const int32_t* lus = &c.lus[e.lus];
        using Code = Forme_Texte::Pas::Code;
        Forme_Texte::Pas p{};
        p.lettre = e.lettre;
        switch (e.genre) {
        case Genre::Division:
        case Genre::Multiplication:
        case Genre::Addition:
        case Genre::Soustraction:
            if (lettre(lus[0]) != 'N' || lettre(lus[2]) != 'N' || e.lettre != 'N') return nullptr;
            // Keeps the offset from Division, so Code and Genre must list the four operations in
            // the same order: Genre::Multiplication, one after Division, gives
            // Code::Multiplication.
            p.code = Code(uint8_t(Code::Division) + uint8_t(e.genre) - uint8_t(Genre::Division));
            p.lus[0] = &places[lus[0]].valeur;
            p.lus[1] = &places[lus[2]].valeur;
            break;
        case Genre::Concatenation:
            if (lettre(lus[0]) != 'T' || lettre(lus[2]) != 'T' || e.lettre != 'T') return nullptr;
            p.code = Code::Concatenation;
            p.lus[0] = &places[lus[0]].valeur;
            p.lus[1] = &places[lus[2]].valeur;
            break;
        case Genre::Appel: {
            p.fonction = reinterpret_cast<const Fonction_Integree*>(e.aux);
            // The function and its opening parenthesis, then each argument with the separator or
            // parenthesis after it. F(N,N) is 6 tokens, so (6 - 2) / 2 = 2 arguments, at lus[2]
            // and lus[4].
            const uint32_t arguments = (e.nombre - 2) / 2;
            if (!Sans_Effet(p.fonction) || arguments > 4 || (e.lettre != 'N' && e.lettre != 'T'))
                return nullptr;
            p.code = Code::Appel;
            p.arguments = uint8_t(arguments);
            for (uint32_t k = 0; k < arguments; ++k) {
                const int32_t i = lus[2 + 2 * k];
                if (lettre(i) == 0) return nullptr;
                p.lus[k] = &places[i].valeur;
            }
            break;
        }
        case Genre::Element: {
            // For an element `aux` holds the number of dimensions, where for a call it holds the
            // function's address. The indexes sit at lus[2], lus[4] and lus[6], as a call's
            // arguments do.
            const int dimensions = int(e.aux);
            p.slot = c.jetons[size_t(lus[0])].Slot;
            if (p.slot < 0 || dimensions < 1 || dimensions > 3) return nullptr;
            const int32_t type = c.types[2 * size_t(p.slot)];
            // The array's present type must agree with the recorded step in dimensions and in
            // letter, because Lit_Element chooses the storage from the type alone.
            if (!Est_Tableau(type) || Dimensions(type) != dimensions ||
                e.lettre != (Type_Element(type) == 1 ? 'T' : 'N'))
                return nullptr;
            p.code = Code::Element;
            p.arguments = uint8_t(dimensions);
            for (int k = 0; k < dimensions; ++k) {
                const int32_t i = lus[2 + 2 * k];
                if (lettre(i) != 'N') return nullptr;
                p.lus[k] = &places[i].valeur;
            }
            break;
        }
        default: return nullptr;
        }
        if (e.sortie < 0) return nullptr;
        p.sortie = &places[e.sortie];
        // Gives the output its letter at compile time, so that a later step reading this place
        // passes its own check.
        p.sortie->valeur.lettre = e.lettre;
        t->ecrites.push_back(e.sortie);
        t->pas.push_back(p);
    }
    t->resultat = c.restent[0];
    const char fin = lettre(t->resultat);
    if (fin != 'N' && fin != 'T') return nullptr;
    return t;
}

namespace {

// The element of step `p`, a text read in place; false for an index that is no
// whole number or is out of the array's bounds.
bool Lit_Element(const Forme_Texte::Pas& p, Valeur_Calculee& r) {
    // The text of an element is not copied: the result views the array's storage and holds only
    // while that element is unchanged. A real that does not read as a number also gives false,
    // through `lisible`.
    int32_t indices[3] = {0, 0, 0};
    for (uint8_t k = 0; k < p.arguments; ++k)
        if (!Lit_Entier_Valeur(*p.lus[k], indices[k])) return false;
    const Tableau_Variables& v = Table_Variables[size_t(p.tableau)];
    if (!Indices_Dans_Bornes(v, p.arguments, indices)) return false;
    const size_t place = Position_Element(v, indices);
    switch (Type_Element(v.Type)) {
    case 0: Pose_Nombre(r, v.Entiers[place]); return true;
    case 1: Pose_Texte(r, {v.Chaines[place].data(), v.Chaines[place].size()}); return true;
    default: Pose_Nombre(r, v.Reels[place]); return r.lisible;
    }
}

// The steps on the kept places; false as soon as one turns out otherwise than
// recorded (a failure, another letter, a value the replay would treat otherwise).
bool Calcule_Forme(Expression_Compilee& c, Forme_Texte& t) {
    // Entries of Table_Variables may move when the generation changes, so the kept indexes are
    // resolved again. The types are compared first; if they differ, the generation stays old and
    // the next call tests again.
    if (t.generation != Generation_Variables) {
        // The names' entries, found again once per generation of the store.
        if (!Memes_Types(c)) return false;
        for (Forme_Texte::Chargement& k : t.chargements) k.index = Resout_Nom(k.slot).Index;
        for (Forme_Texte::Pas& p : t.pas)
            if (p.code == Forme_Texte::Pas::Code::Element) p.tableau = Resout_Nom(p.slot).Index;
        t.generation = Generation_Variables;
    }
    // Has to come before the loads: the form holding large buffers may be this very one, and
    // releasing them later would destroy texts just loaded. The view given by the previous
    // Calcule_Texte_Rapide ends here.
    if (forme_tenante) {
        Rend_Grands_Tampons(*forme_tenante);
        forme_tenante = nullptr;
    }
    // Variables are read afresh at each evaluation; only their place in the table is remembered.
    for (const Forme_Texte::Chargement& k : t.chargements) {
        Valeur_Calculee& v = k.place->valeur;
        const Tableau_Variables& variable = Table_Variables[size_t(k.index)];
        switch (k.type) {
        case Entier_Simple: v.nombre = variable.Entier; break;
        case Chaine_Simple: v.texte = Texte_Variable(variable, k.systeme, k.place->tampon); break;
        default:
            v.nombre = Reel_Variable(variable, k.systeme);
            // An infinite or NaN value is only marked here; an arithmetic step that reads it then
            // gives up.
            v.lisible = std::isfinite(v.nombre);
            break;
        }
    }
    using Code = Forme_Texte::Pas::Code;
    for (const Forme_Texte::Pas& p : t.pas) {
        Forme_Texte::Place& r = *p.sortie;
        const Valeur_Calculee& a = *p.lus[0];
        switch (p.code) {
        case Code::Division:
        case Code::Multiplication:
        case Code::Addition:
        case Code::Soustraction: {
            const Valeur_Calculee& b = *p.lus[1];
            if (!a.lisible || !b.lisible) return false;
            const Nombre x = a.nombre, y = b.nombre;
            switch (p.code) {
            case Code::Division:
                // A zero divisor is not reported from here: the form gives up and the replay deals
                // with it.
                if (y == 0) return false;
                Pose_Nombre(r.valeur, x / y);
                break;
            case Code::Multiplication: Pose_Nombre(r.valeur, x * y); break;
            case Code::Addition: Pose_Nombre(r.valeur, x + y); break;
            default: Pose_Nombre(r.valeur, x - y); break;
            }
            // A number that does not read as one: the replay's steps know what follows.
            if (!r.valeur.lisible) return false;
            // Arithmetic never touches the text buffer, so the size test at the end of the loop is
            // skipped.
            continue;
        }
        case Code::Concatenation: {
            const Valeur_Calculee& b = *p.lus[1];
            // A text of exactly Limite_Texte still passes; one character more is left to the
            // replay.
            if (a.texte.size() + b.texte.size() > Limite_Texte) return false;
            Ecrit_Tampon(r.tampon, a.texte, b.texte);
            // The view is taken after the writing, which may have reallocated the buffer.
            Pose_Texte(r.valeur, r.tampon);
            break;
        }
        case Code::Appel: {
            // A failure shows only as a change in the global count, so it is noted before the
            // call. Clearing the letter keeps the previous evaluation's result from passing for a
            // new one when the function gives none.
            const uint32_t echecs = Nombre_Echecs;
            r.valeur.lettre = 0;
            p.fonction->calcule(Appel(p.lus, r.valeur, r.tampon));
            if (Nombre_Echecs != echecs || r.valeur.lettre != p.lettre) return false;
            if (p.lettre == 'N' && !r.valeur.lisible) return false;
            break;
        }
        case Code::Element:
            if (!Lit_Element(p, r.valeur)) return false;
            continue;
        }
        t.grands = t.grands || r.tampon.capacity() > Tampon_Garde;
    }
    return true;
}

// The form computed, or counted as left to the replay (dropped when that keeps
// happening).
bool Calcule_Ou_Renonce(Expression_Compilee& c) {
    if (Calcule_Forme(c, *c.texte)) return true;
    // The 65th fallback drops the form, and successes in between do not reset the count. After
    // false `c.texte` may therefore be null, and callers must not use it.
    if (++c.texte->replis > 64) c.texte.reset();
    return false;
}

std::string texte_nombre; // the text of a number result

} // namespace

// Leaves the result as the single token of Jetons, with the pattern reduced to its letter.
// `c.texte` must exist on entry; Jetons is resized only once the form has succeeded.
bool Calcule_Texte_Jetons(Expression_Compilee& c) {
    if (!Calcule_Ou_Renonce(c)) return false;
    Forme_Texte& t = *c.texte;
    Forme_Texte::Place& r = t.places[size_t(t.resultat)];
    Jetons.resize(1);
    Jeton& jeton = Jetons[0];
    if (r.valeur.litteral) {
        jeton = c.jetons[size_t(t.resultat)]; // a literal alone keeps its characters
    } else {
        jeton.Lettre = r.valeur.lettre;
        jeton.Litteral = false;
        jeton.Lisible = true;
        jeton.Slot = jeton.Fonction = -1;
        jeton.Valeur = r.valeur.nombre;
        // A number carries its value and no characters. A text is swapped out only when it lies in
        // the place's own refillable buffer; a constant's buffer must survive for the next
        // evaluation, and a text viewed in a variable or an array belongs to that variable, so
        // both are copied.
        if (jeton.Lettre == 'N')
            jeton.Texte.clear();
        else if (!r.constante && r.valeur.texte.data() == r.tampon.data())
            jeton.Texte.swap(r.tampon); // the result's own buffer: no copy
        else
            jeton.Texte.assign(r.valeur.texte);
    }
    Motif_Expression.assign(1, jeton.Lettre);
    // The token owns its text by now, so large buffers can go at once, unlike in
    // Calcule_Texte_Rapide.
    if (t.grands) Rend_Grands_Tampons(t);
    return true;
}

// Gives the result as a view, without building tokens. It may point into a form's buffer, a
// variable or `texte_nombre`, so the caller must use or copy it before evaluating again or
// changing a variable.
bool Calcule_Texte_Rapide(std::string_view& valeur) {
    const Expression_Preparee& e = Expression_Courante();
    Expression_Compilee* c = e.Compilees[0].get();
    if (Chemin_Litteral || e.Erreur || !c || c->etat != Expression_Compilee::Etat::Prete)
        return false;
    if (c->texte) {
        if (!Calcule_Ou_Renonce(*c)) return false;
        Forme_Texte& t = *c->texte;
        const Valeur_Calculee& r = t.places[size_t(t.resultat)].valeur;
        // A literal number also takes this way, so 1.50 comes back with its final zero instead of
        // being written anew from its value.
        if (r.lettre == 'T' || r.litteral) {
            valeur = r.texte;
        } else {
            texte_nombre.clear();
            Ecrit_Nombre(r.nombre, Separateur_Decimal, texte_nombre);
            valeur = texte_nombre;
        }
        // `valeur` may lie in one of these buffers, so their release waits for the next
        // evaluation.
        if (t.grands) forme_tenante = &t;
        return true;
    }
    Nombre x;
    // No text form, or one just dropped in an earlier call: the numbers' form computes the value
    // and only the writing is done here.
    if (!c->nombres || !Calcule_Rapide(false, x)) return false;
    const int32_t r = c->restent[0];
    if (uint32_t(r) < c->prepares && c->jetons[size_t(r)].Litteral) {
        valeur = c->jetons[size_t(r)].Texte; // a literal alone keeps its characters
        return true;
    }
    texte_nombre.clear();
    Ecrit_Nombre(x, Separateur_Decimal, texte_nombre);
    valeur = texte_nombre;
    return true;
}

// ---- Calls in the numbers' form.

bool Compile_Appel_Nombres(const Expression_Compilee& c, const Etape_Compilee& e,
                           const std::vector<uint8_t>& sorte, uint8_t nombre, Calcul_Nombres& n,
                           Pas_Nombres& p) {
    // Prepares a call whose result is a number and whose arguments are numbers of the form or
    // texts that can be read directly. `n` and `p` are changed only at the very end, so false
    // leaves them as they were.
    const auto* f = reinterpret_cast<const Fonction_Integree*>(e.aux);
    const uint32_t arguments = (e.nombre - 2) / 2;
    if (e.lettre != 'N' || !Sans_Effet(f) || arguments > 4) return false;
    auto appel = std::make_unique<Appel_Nombres>();
    appel->fonction = f;
    appel->arguments = uint8_t(arguments);
    const int32_t* lus = &c.lus[e.lus];
    for (uint32_t k = 0; k < arguments; ++k) {
        const int32_t i = lus[2 + 2 * k];
        Appel_Nombres::Source& source = appel->sources[k];
        Valeur_Calculee& v = appel->valeurs[k];
        // Points inside the Appel_Nombres itself, which must therefore stay at its heap address.
        appel->lus[k] = &v;
        if (sorte[size_t(i)] == nombre) {
            source.place = i;
            v.lettre = 'N';
            // The whole-number reading of a literal is done once, here; its value still comes from
            // the row of numbers at each call.
            if (const Jeton& j = c.jetons[size_t(i)]; uint32_t(i) < c.prepares && j.Litteral) {
                v.litteral = true;
                v.entier_lu = Lit_Nombre_Entier(j.Texte, v.entier);
            }
            continue;
        }
        // A text: a plain string variable's, or a literal's.
        if (uint32_t(i) >= c.prepares || c.jetons[size_t(i)].Lettre != 'T') return false;
        v.lettre = 'T';
        if (const int32_t* charge = Chargement_De(c, i)) {
            const size_t slot = size_t(charge[1]);
            // Only an ordinary string variable is accepted, because Appelle reads its Chaine field
            // directly and would bypass the handling of a system variable.
            if (c.types[2 * slot] != Chaine_Simple || c.types[2 * slot + 1] >= 0) return false;
            source.slot = charge[1];
        } else {
            source.texte = c.jetons[size_t(i)].Texte;
            v.texte = source.texte;
        }
    }
    p.code = Pas_Nombres::Code::Appel;
    // The raw pointer is taken before the move; moving the unique_ptr into `appels` leaves the
    // object where it is.
    p.appel = appel.get();
    n.appels.push_back(std::move(appel));
    return true;
}

namespace {

std::string tampon_appel; // a text result, which the recording did not give

// The call on the numbers `ligne`; its result as a token would hold it.
template <typename Ligne> bool Appelle(Appel_Nombres& a, const Ligne* ligne, Nombre& r) {
    if (a.generation != Generation_Variables) {
        // The kinds were checked by the numbers' form: only the entries move.
        for (uint8_t k = 0; k < a.arguments; ++k)
            if (a.sources[k].slot >= 0) a.sources[k].index = Resout_Nom(a.sources[k].slot).Index;
        a.generation = Generation_Variables;
    }
    // Numbers are copied from the row and variable texts viewed in place. A source with neither
    // place nor slot is a literal text, whose view was set when the call was compiled.
    for (uint8_t k = 0; k < a.arguments; ++k) {
        const Appel_Nombres::Source& source = a.sources[k];
        if (source.place >= 0) {
            a.valeurs[k].nombre = ligne[source.place];
        } else if (source.slot >= 0) {
            const Texte_Bas& chaine = Table_Variables[size_t(source.index)].Chaine;
            a.valeurs[k].texte = std::string_view(chaine.data(), chaine.size());
        }
    }
    const uint32_t echecs = Nombre_Echecs;
    // As in Calcule_Forme, the cleared letter and the failure count tell a fresh result from a
    // stale or failed one.
    a.resultat.lettre = 0;
    a.fonction->calcule(Appel(a.lus, a.resultat, tampon_appel));
    if (Nombre_Echecs != echecs || a.resultat.lettre != 'N' || !a.resultat.lisible) return false;
    r = a.resultat.nombre;
    return true;
}

} // namespace

bool Calcule_Appel(Appel_Nombres& a, const Nombre* v, Nombre& r) {
    return Appelle(a, v, r);
}

// For rows of doubles: the result must also pass Entier_Sous_1E15, since whole numbers of that
// size convert exactly, a double holding all of them up to 2^53, about 9E15. Otherwise `r` is left
// unchanged.
bool Calcule_Appel(Appel_Nombres& a, const double* w, double& r) {
    Nombre x;
    if (!Appelle(a, w, x) || !Entier_Sous_1E15(x)) return false;
    r = double(x);
    return true;
}
