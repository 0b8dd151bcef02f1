#include "kernel/structure_tables.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/editor_link.h"
#include "kernel/error_texts.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/tables.h"
#include "kernel/variables.h"
#include "platform/message_box.h"
#include "platform/strings.h"

namespace {

// What a statement is to the structure of one pass.
enum class Role : uint8_t { Autre, Ouvre, Ferme, Milieu };

// A keyword as the passes recognise it in a statement's key (the statement
// trimmed and upper-cased): the key must be longer than `plus_long_que`, and
// begin with the text (prefix) or equal it.
struct Mot {
    std::string_view texte;
    size_t plus_long_que;
    bool prefixe;
};

constexpr Mot Mot_IF{"IF ", 3, true}, Mot_ELSE{"ELSE", 0, false}, Mot_END_IF{"END_IF", 0, false};
constexpr Mot Mot_FOR{"FOR ", 5, true}, Mot_NEXT{"NEXT ", 5, true};
constexpr Mot Mot_WHILE{"WHILE ", 3, true}, Mot_END_WHILE{"END_WHILE", 3, false};
constexpr Mot Mot_REPEAT{"REPEAT", 3, false}, Mot_UNTIL{"UNTIL ", 3, true};
constexpr Mot Mot_SELECT{"SELECT ", 3, true}, Mot_END_SELECT{"END_SELECT", 3, false};
constexpr Mot Mot_CASE{"CASE ", 0, true};

bool Est(const Mot& mot, std::string_view cle) {
    if (cle.size() <= mot.plus_long_que) return false;
    return mot.prefixe ? cle.starts_with(mot.texte) : cle == mot.texte;
}

// " THEN " outside strings: the IF is a one-line IF, no structure.
bool THEN_Hors_Chaines(std::string_view cle) {
    constexpr std::string_view then = " THEN ";
    bool dedans = false;
    for (size_t i = 0; i < cle.size(); ++i) {
        if (cle[i] == '"')
            dedans = !dedans;
        else if (!dedans && cle.compare(i, then.size(), then) == 0)
            return true;
    }
    return false;
}

bool Est_IF_Bloc(std::string_view cle) {
    return Est(Mot_IF, cle) && !THEN_Hors_Chaines(cle);
}

// The role of every statement, by a function of its key; Numero_Ligne follows
// the statement looked at.
template <typename Role_De> std::vector<Role> Roles(Role_De role_de) {
    Contexte_Interpreteur& f = Contexte;
    std::vector<Role> roles(f.Programme_Prepare.size(), Role::Autre);
    std::string cle;
    for (size_t i = 0; i < roles.size(); ++i) {
        f.Numero_Ligne = int32_t(i);
        cle = Majuscules(Sans_Blancs(f.Programme_Prepare[i]));
        if (!cle.empty()) roles[i] = role_de(cle);
    }
    return roles;
}

Role Role_Par(std::string_view cle, const Mot& ouvre, const Mot& ferme) {
    if (Est(ouvre, cle)) return Role::Ouvre;
    if (Est(ferme, cle)) return Role::Ferme;
    return Role::Autre;
}

// One structure: its opener, its closer (0 when none follows it) and the
// statements at its own depth between them (ELSEs, CASEs), in program order.
struct Appariement {
    int32_t ouvre = 0, ferme = 0;
    std::vector<int32_t> milieux;
};

// Pairs every opener, in program order, with the first closer that follows it at
// its own depth; a closer with no open structure is left out.
std::vector<Appariement> Apparie(const std::vector<Role>& roles) {
    std::vector<Appariement> structures;
    std::vector<size_t> ouvertes;
    for (size_t i = 0; i < roles.size(); ++i) {
        switch (roles[i]) {
        case Role::Ouvre:
            ouvertes.push_back(structures.size());
            structures.push_back({int32_t(i), 0, {}});
            break;
        case Role::Ferme:
            if (ouvertes.empty()) break;
            structures[ouvertes.back()].ferme = int32_t(i);
            ouvertes.pop_back();
            break;
        case Role::Milieu:
            if (!ouvertes.empty()) structures[ouvertes.back()].milieux.push_back(int32_t(i));
            break;
        case Role::Autre: break;
        }
    }
    return structures;
}

// Structure error `plus_fermants` when closers outnumber openers, `plus_ouvrants`
// for the reverse; true when they balance.
bool Equilibre(const std::vector<Role>& roles, Structure plus_fermants, Structure plus_ouvrants) {
    const auto ouvrants = std::count(roles.begin(), roles.end(), Role::Ouvre);
    const auto fermants = std::count(roles.begin(), roles.end(), Role::Ferme);
    if (fermants > ouvrants) return !Erreur_Structure(plus_fermants);
    if (ouvrants > fermants) return !Erreur_Structure(plus_ouvrants);
    return true;
}

// Entries 1 to the limit back to their first values.
template <typename T> void Vide(std::vector<T>& table, int32_t limite) {
    if (table.size() < size_t(limite) + 1) table.resize(size_t(limite) + 1);
    std::fill(table.begin(), table.end(), T{});
}

// Fills entries 1 to the number of structures, growing the table on the way.
template <typename T, typename Remplit>
void Remplit_Table(std::vector<T>& table, int32_t& nombre, int32_t& limite,
                   const std::vector<Appariement>& structures, Remplit remplit) {
    nombre = 0;
    for (const Appariement& s : structures) {
        ++nombre;
        Agrandit_Si_Plein(table, nombre, limite);
        remplit(table[size_t(nombre)], s);
    }
}

// The IF left open: its own message with the IF's line and text, and the end of
// the application; error 6 follows.
void Signale_IF_Ouvert(const std::string& ligne, const std::string& texte) {
    const std::string& message = textes::Texte_Fixe(textes::Fixe::IF_Sans_END_IF, Langue);
    if (Contexte.Mode_Autonome) {
        const char* mot_ligne = Langue == textes::Francais ? ". Ligne : " : ". Line : ";
        boites::Affiche_Message(message + mot_ligne + ligne + "\n\r" + texte);
    }
    Send_To_Editor(ligne + "/" + message);
    Demande_Fin_Application();
}

// ELSEs and END_IFs never outnumber the IFs before them (errors 210, 211 on the
// statement); an IF left open is reported, then the balance (errors 6, 8).
bool Compte_IF(const std::vector<Role>& roles) {
    Contexte_Interpreteur& f = Contexte;
    int32_t nombre_else = 0, nombre_end_if = 0;
    int32_t if_ouvert = -1;
    Nombre_IF = 0;
    for (size_t i = 0; i < roles.size(); ++i) {
        f.Numero_Ligne = int32_t(i);
        if (roles[i] == Role::Ouvre) {
            ++Nombre_IF;
            if (if_ouvert < 0) if_ouvert = int32_t(i);
        } else if (roles[i] == Role::Milieu) {
            if (++nombre_else > Nombre_IF) return !Erreur_Execution(Erreur::ELSE_Sans_IF);
        } else if (roles[i] == Role::Ferme) {
            if (++nombre_end_if > Nombre_IF) return !Erreur_Execution(Erreur::END_IF_Sans_IF);
            if (nombre_end_if == Nombre_IF) if_ouvert = -1;
        }
    }
    if (if_ouvert >= 0)
        Signale_IF_Ouvert(f.Numeros_Lignes_Source[size_t(if_ouvert)],
                          Sans_Blancs(f.Programme_Prepare[size_t(if_ouvert)]));
    if (Nombre_IF > nombre_end_if) return !Erreur_Structure(Structure::IF_Sans_END_IF);
    if (nombre_else > nombre_end_if) return !Erreur_Structure(Structure::ELSE_Sans_END_IF);
    return true;
}

// Names of hidden FNC results: letters, digits, "_", "$", "%" and "§".
bool Car_De_Nom(char c) {
    const char u = Majuscule(c);
    return (u >= 'A' && u <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' || c == '%' ||
           c == '\xA7';
}

// The hidden result variables (names holding "§" that the variable table holds)
// that a statement names as whole names outside strings.
void Noms_Caches(std::string_view instruction, std::vector<std::string>& noms) {
    bool dedans = false;
    for (size_t i = 0; i < instruction.size();) {
        const char c = instruction[i];
        if (c == '"') dedans = !dedans;
        if (dedans || !Car_De_Nom(c)) {
            ++i;
            continue;
        }
        size_t fin = i;
        while (fin < instruction.size() && Car_De_Nom(instruction[fin])) ++fin;
        const std::string_view nom = instruction.substr(i, fin - i);
        if (nom.find('\xA7') != nom.npos && Variable_Existe(nom)) noms.push_back(Majuscules(nom));
        i = fin;
    }
}

// The hidden variable that a hoisted call statement, NAME(arguments, H), fills:
// the name before its final ")"; empty for any other statement.
std::string Resultat_Appel(std::string_view instruction) {
    if (instruction.empty() || instruction.back() != ')') return {};
    size_t debut = instruction.size() - 1;
    while (debut > 0 && Car_De_Nom(instruction[debut - 1])) --debut;
    const std::string_view nom = instruction.substr(debut, instruction.size() - 1 - debut);
    if (debut == 0 || nom.find('\xA7') == nom.npos) return {};
    return Majuscules(nom);
}

// A WHILE whose condition called FNCs starts each turn at the first call
// statement hoisted for it: the calls stand just before the WHILE, each feeding
// the WHILE or a later call (a call inside another call's arguments).
int32_t Reentree_WHILE(int32_t ligne_while) {
    const auto& programme = Contexte.Programme_Prepare;
    std::vector<std::string> lus;
    Noms_Caches(programme[size_t(ligne_while)], lus);
    int32_t reentree = ligne_while;
    for (int32_t j = ligne_while - 1; j >= 0 && !lus.empty(); --j) {
        const std::string resultat = Resultat_Appel(programme[size_t(j)]);
        if (resultat.empty() || std::find(lus.begin(), lus.end(), resultat) == lus.end()) break;
        Noms_Caches(programme[size_t(j)], lus);
        reentree = j;
    }
    return reentree;
}

// Both CASE tables to `lignes` SELECT entries of `colonnes` CASE numbers.
void Dimensionne_CASE(size_t lignes, size_t colonnes) {
    for (auto* cases : {&Lignes_CASE, &Valeurs_CASE}) {
        cases->resize(lignes);
        for (auto& ligne : *cases) ligne.resize(colonnes);
    }
}

// A CASE value: decimal digits with an optional sign (leading blanks allowed),
// within 32 bits.
bool Valeur_CASE(std::string_view texte, int32_t& valeur) {
    while (texte.starts_with(' ')) texte.remove_prefix(1);
    if (texte.starts_with('+') && !texte.starts_with("+-")) texte.remove_prefix(1);
    const char* fin = texte.data() + texte.size();
    const auto lu = std::from_chars(texte.data(), fin, valeur);
    return lu.ec == std::errc() && lu.ptr == fin;
}

// The CASEs of SELECT entry `s`, numbered from 1 (errors 22 and 23).
bool Enregistre_CASE(int32_t s, const std::vector<int32_t>& lignes_case) {
    Contexte_Interpreteur& f = Contexte;
    int32_t numero = 0;
    for (const int32_t ligne : lignes_case) {
        f.Numero_Ligne = ligne;
        ++numero;
        if (numero >= f.Capacite_CASE) {
            f.Capacite_CASE = numero;
            Dimensionne_CASE(size_t(f.Capacite_SELECT) + 2, size_t(numero) + 2);
        }
        Lignes_CASE[size_t(s)][size_t(numero)] = ligne;
        const std::string cle = Majuscules(Sans_Blancs(f.Programme_Prepare[size_t(ligne)]));
        int32_t valeur = 0;
        if (!Valeur_CASE(std::string_view(cle).substr(Mot_CASE.texte.size()), valeur))
            return !Erreur_Structure(Structure::Valeur_CASE);
        auto& valeurs = Valeurs_CASE[size_t(s)];
        valeurs[size_t(numero)] = valeur;
        Table_SELECT[size_t(s)].Nombre_CASE = numero;
        if (std::find(valeurs.begin() + 1, valeurs.begin() + numero, valeur) !=
            valeurs.begin() + numero)
            return !Erreur_Structure(Structure::CASE_Double);
    }
    return true;
}

} // namespace

void Controle_Structure_IF() {
    Contexte_Interpreteur& f = Contexte;
    Vide(Table_IF, f.Capacite_IF);
    Nombre_IF = 0;
    const auto roles = Roles([](std::string_view cle) {
        if (Est_IF_Bloc(cle)) return Role::Ouvre;
        if (Est(Mot_END_IF, cle)) return Role::Ferme;
        return Est(Mot_ELSE, cle) ? Role::Milieu : Role::Autre;
    });
    if (!Compte_IF(roles)) return;
    Remplit_Table(Table_IF, Nombre_IF, f.Capacite_IF, Apparie(roles),
                  [](Tableau_IF& e, const Appariement& s) {
                      e.Ligne_IF = s.ouvre;
                      e.Ligne_ELSE = s.milieux.empty() ? 0 : s.milieux.back();
                      e.Ligne_END_IF = s.ferme;
                  });
}

void Controle_Structure_FOR() {
    Contexte_Interpreteur& f = Contexte;
    Vide(Table_FOR, f.Capacite_FOR);
    ++Ecritures_FOR;
    Nombre_FOR = 0;
    const auto roles = Roles([](std::string_view cle) { return Role_Par(cle, Mot_FOR, Mot_NEXT); });
    if (!Equilibre(roles, Structure::NEXT_Sans_FOR, Structure::FOR_Sans_NEXT)) return;
    Remplit_Table(Table_FOR, Nombre_FOR, f.Capacite_FOR, Apparie(roles),
                  [](Tableau_Boucles_For& e, const Appariement& s) {
                      e = Tableau_Boucles_For{};
                      e.Ligne_FOR = s.ouvre;
                      e.Ligne_NEXT = s.ferme;
                  });
}

void Controle_Structure_WHILE() {
    Contexte_Interpreteur& f = Contexte;
    Vide(Table_WHILE, f.Capacite_WHILE);
    Nombre_WHILE = 0;
    const auto roles =
        Roles([](std::string_view cle) { return Role_Par(cle, Mot_WHILE, Mot_END_WHILE); });
    if (!Equilibre(roles, Structure::END_WHILE_Sans_WHILE, Structure::WHILE_Sans_END_WHILE)) return;
    const bool appels = Nombre_FNC > 0;
    Remplit_Table(Table_WHILE, Nombre_WHILE, f.Capacite_WHILE, Apparie(roles),
                  [&](Tableau_WHILE& e, const Appariement& s) {
                      e.Ligne_WHILE = s.ouvre;
                      e.Ligne_END_WHILE = s.ferme;
                      const bool cache =
                          f.Programme_Prepare[size_t(s.ouvre)].find('\xA7') != std::string::npos;
                      e.Ligne_Reentree = appels && cache ? Reentree_WHILE(s.ouvre) : s.ouvre;
                  });
}

void Controle_Structure_REPEAT() {
    Contexte_Interpreteur& f = Contexte;
    Vide(Table_REPEAT, f.Capacite_REPEAT);
    Nombre_REPEAT = 0;
    const auto roles =
        Roles([](std::string_view cle) { return Role_Par(cle, Mot_REPEAT, Mot_UNTIL); });
    Remplit_Table(Table_REPEAT, Nombre_REPEAT, f.Capacite_REPEAT, Apparie(roles),
                  [](Tableau_REPEAT& e, const Appariement& s) {
                      e.Ligne_REPEAT = s.ouvre;
                      e.Ligne_UNTIL = s.ferme;
                  });
    Equilibre(roles, Structure::UNTIL_Sans_REPEAT, Structure::REPEAT_Sans_UNTIL);
}

void Controle_Structure_SELECT() {
    Contexte_Interpreteur& f = Contexte;
    Vide(Table_SELECT, f.Capacite_SELECT);
    Dimensionne_CASE(Table_SELECT.size(), size_t(f.Capacite_CASE) + 1);
    for (auto* cases : {&Lignes_CASE, &Valeurs_CASE})
        for (auto& ligne : *cases) std::fill(ligne.begin(), ligne.end(), 0);
    Nombre_SELECT = 0;
    const auto roles = Roles([](std::string_view cle) {
        if (Est(Mot_CASE, cle)) return Role::Milieu;
        return Role_Par(cle, Mot_SELECT, Mot_END_SELECT);
    });
    if (!Equilibre(roles, Structure::END_SELECT_Sans_SELECT, Structure::SELECT_Sans_END_SELECT))
        return;
    for (const Appariement& s : Apparie(roles)) {
        ++Nombre_SELECT;
        if (Nombre_SELECT >= f.Capacite_SELECT) {
            Agrandit_Si_Plein(Table_SELECT, Nombre_SELECT, f.Capacite_SELECT);
            Dimensionne_CASE(Table_SELECT.size(), Lignes_CASE[0].size());
        }
        Tableau_SELECT& e = Table_SELECT[size_t(Nombre_SELECT)];
        e.Ligne_SELECT = s.ouvre;
        e.Ligne_END_SELECT = s.ferme;
        if (!Enregistre_CASE(Nombre_SELECT, s.milieux)) return;
    }
}
