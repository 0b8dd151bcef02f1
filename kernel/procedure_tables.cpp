#include "kernel/procedure_tables.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/splitting.h"
#include "kernel/tables.h"
#include "kernel/variables.h"
#include "platform/strings.h"

namespace {

constexpr auto npos = std::string::npos;

// What tells a SUB from an FNC to the table pass.
struct Genre_Procedure {
    std::string_view entete; // the header's keyword and its blank
    std::string_view fin;    // the closing statement
    std::vector<Tableau_Procedure>& table;
    int32_t& nombre;
    int32_t& capacite;
    Erreur erreur_parametre, erreur_nom, erreur_nom_utilise;
    Structure erreur_fin;
    size_t max_parametres; // an FNC keeps one name more: its result variable
    bool fonction;
};

std::string Cle(const std::string& instruction) {
    return Majuscules(Sans_Blancs(instruction));
}

// 1 integer, 2 string, 3 real, by the last character of the name.
int32_t Type_Par_Nom(std::string_view nom) {
    if (nom.ends_with('%')) return Entier_Simple;
    if (nom.ends_with('$')) return Chaine_Simple;
    return Reel_Simple;
}

void Cree_Scalaire(const std::string& nom, int32_t type) {
    if (type == Entier_Simple)
        Cree_Variable_Entiere(nom);
    else if (type == Chaine_Simple)
        Cree_Variable_Chaine(nom);
    else
        Cree_Variable_Reelle(nom);
}

// The parameters of the header's list: each a correct scalar name, declared as
// the variable PROC!NAME, which must be new.
bool Lit_Parametres(const Genre_Procedure& g, Tableau_Procedure& e, std::string liste) {
    liste = Sans_Blancs(liste);
    std::string item;
    while (Extrait_Gauche_DIM(liste, item)) {
        if (e.Noms_Parametres.size() == g.max_parametres || item.ends_with(')'))
            return !Erreur_Execution(g.erreur_parametre);
        if (!Nom_Variable_Correct(item)) return !Erreur_Execution(Erreur::Nom_Variable_Illegal);
        const std::string nom = e.Nom + "!" + item;
        if (Variable_Existe(nom)) return !Erreur_Execution(Erreur::Nom_Deja_Defini);
        const int32_t type = Type_Par_Nom(item);
        e.Noms_Parametres.push_back(nom);
        e.Types_Parametres.push_back(type);
        Cree_Scalaire(nom, type);
    }
    e.Nombre_Parametres = int32_t(e.Noms_Parametres.size());
    if (g.fonction) e.Noms_Parametres.emplace_back(); // the result variable's slot
    return true;
}

// The header NAME(parameters) after the keyword, into entry `e`.
bool Lit_Entete(const Genre_Procedure& g, Tableau_Procedure& e, std::string_view cle) {
    const std::string entete = Sans_Blancs(cle.substr(g.entete.size()));
    const size_t parenthese = entete.find('(');
    if (parenthese == npos) return !Erreur_Execution(g.erreur_parametre);
    const std::string nom = entete.substr(0, parenthese);
    if (!Nom_Variable_Correct(nom)) return !Erreur_Execution(g.erreur_nom);
    for (int32_t j = 1; j < g.nombre; ++j)
        if (g.table[size_t(j)].Nom == nom) return !Erreur_Execution(g.erreur_nom_utilise);
    e.Nom = nom;
    if (g.fonction) e.Type_Resultat = Type_Par_Nom(nom);
    if (entete.back() != ')') return !Erreur_Execution(Erreur::Expression_Incorrecte);
    return Lit_Parametres(g, e, entete.substr(parenthese + 1, entete.size() - parenthese - 2));
}

// Every header of the kind, with its parameters and its closing statement.
void Controle_Structure(const Genre_Procedure& g) {
    Contexte_Interpreteur& f = Contexte;
    const auto& programme = f.Programme_Prepare;
    g.table.assign(std::max(g.table.size(), size_t(g.capacite) + 1), Tableau_Procedure{});
    g.nombre = 0;
    for (size_t i = 0; i < programme.size(); ++i) {
        f.Numero_Ligne = int32_t(i);
        const std::string cle = Cle(programme[i]);
        if (cle.size() <= g.entete.size() || !cle.starts_with(g.entete)) continue;
        ++g.nombre;
        Agrandit_Si_Plein(g.table, g.nombre, g.capacite);
        Tableau_Procedure& e = g.table[size_t(g.nombre)];
        e.Ligne_Debut = int32_t(i);
        if (!Lit_Entete(g, e, cle)) return;
        size_t j = i + 1;
        while (j < programme.size() && Cle(programme[j]) != g.fin) ++j;
        if (j == programme.size()) {
            Erreur_Structure(g.erreur_fin);
            return;
        }
        e.Ligne_Fin = int32_t(j);
    }
}

// Characters after which a function's name followed by "(" is a call.
bool Precede_Appel(char c) {
    return std::string_view(" (*+,-/=").find(c) != std::string_view::npos;
}

// The text of strings hidden: from an opening quote up to its closing quote, "#".
std::string Masque_Chaines(std::string w) {
    bool dedans = false;
    for (char& c : w) {
        if (c == '"' && dedans) {
            dedans = false;
        } else if (c == '"' || dedans) {
            dedans = true;
            c = '#';
        }
    }
    return w;
}

// The ")" that closes the call whose name starts at p; the end of the text when
// it is not closed.
size_t Fin_Appel(std::string_view w, size_t p) {
    int profondeur = 0;
    for (size_t i = p; i < w.size(); ++i) {
        if (w[i] == '(') ++profondeur;
        if (w[i] == ')' && --profondeur == 0) return i;
    }
    return w.size();
}

// The hoisting state of one run: the marks of the statements that may hold a
// call ("F") and the running number of hidden variables.
struct Hissage {
    std::vector<char> marques;
    int32_t numero = 0;
};

// The call of `fnc` at p..fin of the current statement becomes the statement
// NAME(arguments, H) before it, and the statement reads H in its place.
void Hisse_Appel(Hissage& h, const Tableau_Fnc& fnc, size_t p, size_t fin) {
    Contexte_Interpreteur& f = Contexte;
    const std::string cache = fnc.Nom + "\xA7" + std::to_string(h.numero++);
    if (!Variable_Existe(cache)) Cree_Scalaire(cache, fnc.Type_Resultat);
    std::string& ligne = f.Ligne_Courante;
    const std::string appel =
        ligne.substr(p, fin - p) + (fnc.Nombre_Parametres > 0 ? "," : "") + cache + ")";
    ligne.replace(p, std::min(fin + 1, ligne.size()) - p, cache);

    const auto i = f.Numero_Ligne;
    const std::string numero = f.Numeros_Lignes_Source[size_t(i)];
    f.Programme_Prepare.insert(f.Programme_Prepare.begin() + i, appel);
    f.Numeros_Lignes_Source.insert(f.Numeros_Lignes_Source.begin() + i, numero);
    h.marques.insert(h.marques.begin() + i, 'F');
    f.Programme_Prepare[size_t(i) + 1] = ligne;
    ++f.Derniere_Ligne;
    ++f.Numero_Ligne;
    for (int32_t n = 1; n <= Nombre_FNC; ++n) {
        Tableau_Fnc& e = Table_FNC[size_t(n)];
        if (e.Ligne_Debut >= i) ++e.Ligne_Debut;
        if (e.Ligne_Fin >= i) ++e.Ligne_Fin;
    }
}

// Hoists the calls of the current statement, function by function; true when it
// hoisted one.
bool Hisse_Appels_Instruction(Hissage& h) {
    Contexte_Interpreteur& f = Contexte;
    f.Ligne_Courante = Sans_Blancs(f.Ligne_Courante);
    if (Majuscules(f.Ligne_Courante).starts_with("FNC ")) return false;
    bool hisse = false;
    for (int32_t n = 1; n <= Nombre_FNC; ++n) {
        const Tableau_Fnc& fnc = Table_FNC[size_t(n)];
        const std::string& nom = fnc.Nom;
        if (nom.empty()) continue;
        std::string w = Masque_Chaines(Majuscules(f.Ligne_Courante));
        for (size_t p = w.find(nom); p != npos; p = w.find(nom)) {
            const size_t apres = p + nom.size();
            if (p > 0 && Precede_Appel(w[p - 1]) && apres < w.size() && w[apres] == '(') {
                Hisse_Appel(h, fnc, p, Fin_Appel(w, p));
                w = Masque_Chaines(Majuscules(f.Ligne_Courante));
                hisse = true;
                continue;
            }
            std::fill_n(w.begin() + std::ptrdiff_t(p), nom.size(), '#');
        }
    }
    return hisse;
}

// A statement may hold a call when it is no FNC header and names a function.
char Marque(const std::string& instruction) {
    const std::string u = Majuscules(instruction);
    if (u.starts_with("FNC ")) return '-';
    for (int32_t n = 1; n <= Nombre_FNC; ++n) {
        const std::string& nom = Table_FNC[size_t(n)].Nom;
        if (!nom.empty() && u.find(nom) != npos) return 'F';
    }
    return '-';
}

} // namespace

void Controle_Structure_SUB() {
    Contexte_Interpreteur& f = Contexte;
    Controle_Structure({"SUB ", "END_SUB", Table_SUB, Nombre_SUB, f.Capacite_SUB,
                        Erreur::Parametre_SUB, Erreur::Nom_SUB_Incorrect, Erreur::Nom_SUB_Utilise,
                        Structure::END_SUB_Absent, 255, false});
}

void Controle_Structure_FNC() {
    Contexte_Interpreteur& f = Contexte;
    Controle_Structure({"FNC ", "END_FNC", Table_FNC, Nombre_FNC, f.Capacite_FNC,
                        Erreur::Parametre_Fonction, Erreur::Nom_Fonction_Incorrect,
                        Erreur::Nom_Fonction_Utilise, Structure::END_FNC_Absent, 254, true});
}

void Extrait_Appels_FNC() {
    Contexte_Interpreteur& f = Contexte;
    Hissage h;
    for (const std::string& instruction : f.Programme_Prepare)
        h.marques.push_back(Marque(instruction));
    // A call inside another call's arguments is hoisted by a later pass, from the
    // call statement that holds it.
    for (bool encore = true; encore;) {
        encore = false;
        f.Derniere_Ligne = int32_t(f.Programme_Prepare.size()) - 1;
        for (f.Numero_Ligne = 0; f.Numero_Ligne <= f.Derniere_Ligne; ++f.Numero_Ligne) {
            if (h.marques[size_t(f.Numero_Ligne)] != 'F') continue;
            f.Ligne_Courante = f.Programme_Prepare[size_t(f.Numero_Ligne)];
            if (Hisse_Appels_Instruction(h)) encore = true;
        }
    }
}
