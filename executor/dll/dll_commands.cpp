// DLL_ON and DLL_OFF, LIBRARY, the COMMAND and FUNCTION declarations, and the
// statements that call a declared command.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "executor/dispatch/conventions.h"
#include "executor/dispatch/statement.h"
#include "executor/dll/dll_commands.h"
#include "kernel/dll_libraries.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/splitting.h"
#include "kernel/tables.h"
#include "platform/codepage.h"
#include "platform/shared_libraries.h"
#include "platform/strings.h"

namespace {

// One kind of declaration: its table, its count and capacity, and its error for
// a library number out of range.
struct Genre_Declaration {
    std::vector<Tableau_Declaration_DLL>& table;
    int32_t& nombre;
    int32_t& capacite;
    Erreur hors_limites;
};

// COMMAND and FUNCTION: name, entry, library number, letters, convention, each
// checked in this order. The count goes up before the letters are read, so a
// declaration refused after that leaves an empty entry, which no call matches.
void Declare(const Genre_Declaration& genre) {
    const auto& p = Contexte.Parametre;
    std::string nom, entree, lettres, convention;
    if (!Argument_Texte(p[1], nom) || !Argument_Texte(p[2], entree)) return;
    int32_t numero = 0;
    if (!Argument_Entier(p[3], numero, Erreur::Expression_Incorrecte)) return;
    if (numero < 0 || numero > Numero_Maximal_LIBRARY) {
        Erreur_Execution(genre.hors_limites);
        return;
    }
    const int32_t n = ++genre.nombre;
    if (n > genre.capacite) genre.capacite = n;
    if (genre.table.size() < size_t(genre.capacite) + 1)
        genre.table.resize(size_t(genre.capacite) + 1);
    genre.table[size_t(n)] = Tableau_Declaration_DLL{};
    if (!Argument_Texte(p[4], lettres)) return;
    if (lettres.size() > bibliotheques::Arguments_Maximum) {
        Erreur_Execution(Erreur::Trop_Parametres);
        return;
    }
    if (!Argument_Texte(p[5], convention)) return;
    convention = Majuscules(convention);
    if (convention != "STDCALL" && convention != "CDECL") {
        Erreur_Execution(Erreur::Convention_Appel);
        return;
    }
    if (size_t(numero) >= Table_LIBRARY.size() || Table_LIBRARY[size_t(numero)].Fichier.empty()) {
        Erreur_Execution(Erreur::LIBRARY_Inconnue);
        return;
    }
    nom = Majuscules(nom);
    for (int32_t i = 1; i < n; ++i)
        if (genre.table[size_t(i)].Nom == nom) {
            Erreur_Execution(Erreur::COMMAND_Deja_Declaree);
            return;
        }
    const int32_t compte = int32_t(lettres.size());
    genre.table[size_t(n)] = {Table_LIBRARY[size_t(numero)].Fichier,
                              numero,
                              std::move(nom),
                              std::move(entree),
                              std::move(lettres),
                              compte,
                              std::move(convention)};
}

// The declared command named by the statement's first word, 0 when none.
int32_t Commande_Declaree(std::string_view premier) {
    const int32_t dernier = std::min(Nombre_COMMAND, int32_t(Table_COMMAND.size()) - 1);
    for (int32_t i = 1; i <= dernier; ++i)
        if (!Table_COMMAND[size_t(i)].Nom.empty() && Table_COMMAND[size_t(i)].Nom == premier)
            return i;
    return 0;
}

} // namespace

void Commande_DLL_ON() {
    Contexte_Interpreteur& f = Contexte;
    std::string fichier;
    if (!Argument_Texte(f.Parametre[1], fichier)) return;
    if (f.DLL_Chargee) {
        Erreur_Execution(Erreur::DLL_Deja_Utilisee);
        return;
    }
    void* module = bibliotheques::Ouvre(cp1252::Chemin(fichier));
    if (!module) {
        Erreur_Execution(Erreur::Chargement_DLL);
        return;
    }
    f.Handle_DLL = module;
    f.DLL_Chargee = true;
}

void Commande_DLL_OFF() {
    Contexte_Interpreteur& f = Contexte;
    if (!f.DLL_Chargee) {
        Erreur_Execution(Erreur::Aucune_DLL);
        return;
    }
    f.DLL_Chargee = false;
    bibliotheques::Ferme(f.Handle_DLL);
    f.Handle_DLL = nullptr;
}

// LIBRARY n, file: the file is recorded for number n; it loads at the first call
// of one of its declarations.
void Commande_LIBRARY() {
    Contexte_Interpreteur& f = Contexte;
    int32_t numero = 0;
    if (!Argument_Entier(f.Parametre[1], numero)) return;
    if (numero < 0 || numero > Numero_Maximal_LIBRARY) {
        Erreur_Execution(Erreur::LIBRARY_Hors_Limites);
        return;
    }
    if (numero > f.Capacite_LIBRARY) f.Capacite_LIBRARY = numero;
    if (Table_LIBRARY.size() < size_t(f.Capacite_LIBRARY) + 1)
        Table_LIBRARY.resize(size_t(f.Capacite_LIBRARY) + 1);
    std::string fichier;
    if (!Argument_Texte(f.Parametre[2], fichier)) return;
    Tableau_LIBRARY& library = Table_LIBRARY[size_t(numero)];
    if (!library.Fichier.empty()) {
        Erreur_Execution(Erreur::LIBRARY_Deja_Definie);
        return;
    }
    library.Fichier = std::move(fichier);
}

void Commande_COMMAND() {
    Declare(
        {Table_COMMAND, Nombre_COMMAND, Contexte.Capacite_COMMAND, Erreur::COMMAND_Hors_Limites});
}

void Commande_FUNCTION() {
    Declare({Table_Fonctions_DLL, Nombre_Fonctions_DLL, Contexte.Capacite_Fonctions_DLL,
             Erreur::FUNCTION_Hors_Limites});
}

// Accepted and ignored, whatever follows it.
void Commande_DLL_PROCEDURE() {}

bool Appel_COMMAND() {
    Contexte_Interpreteur& f = Contexte;
    if (Nombre_COMMAND <= 0) return false;
    const std::string_view s = f.Ligne_Courante;
    const size_t blanc = s.find(' ');
    const int32_t numero = Commande_Declaree(s.substr(0, blanc));
    if (numero == 0) return false;
    COMMAND_Courante = numero;
    f.Code_Commande = Code_Appel_COMMAND;
    const Tableau_Declaration_DLL declaration = Table_COMMAND[size_t(numero)];
    const int n = declaration.Nombre_Parametres;

    // The arguments, cut by the declared count.
    const std::string_view reste = blanc == std::string_view::npos
                                       ? std::string_view()
                                       : std::string_view(Ligne_Ecrite).substr(blanc + 1);
    if (n == 1) f.Parametre[1] = Sans_Blancs(reste);
    if (n >= 2) {
        Erreur_Nombre_Parametres = false;
        Separe_Expression(n, reste);
        const bool trop_peu = Erreur_Nombre_Parametres;
        Erreur_Nombre_Parametres = false;
        if (trop_peu) {
            Erreur_Execution(Erreur::Nombre_Parametres);
            return true;
        }
    }

    // Every argument by its letter before the library is touched; a text is
    // handed over as a copy that lives for the call.
    std::array<bibliotheques::Argument, bibliotheques::Arguments_Maximum> arguments{};
    std::array<std::string, bibliotheques::Arguments_Maximum> textes;
    for (int k = 0; k < n; ++k) {
        bibliotheques::Argument& a = arguments[size_t(k)];
        const std::string& texte = f.Parametre[size_t(k + 1)];
        switch (declaration.Lettres[size_t(k)]) {
        case 'I':
            if (!Argument_Entier(texte, a.entier)) return true;
            break;
        case 'R':
            a.genre = bibliotheques::Argument::Genre::Reel;
            if (!Argument_Nombre(texte, a.reel)) return true;
            break;
        case 'S':
            a.genre = bibliotheques::Argument::Genre::Texte;
            if (!Argument_Texte(texte, textes[size_t(k)])) return true;
            break;
        default: Erreur_Execution(Erreur::COMMAND_Hors_Limites); return true;
        }
    }
    for (int k = 0; k < n; ++k) arguments[size_t(k)].texte = textes[size_t(k)].c_str();

    void* entree = Entree_Declaration_DLL(declaration);
    if (!entree) return true;
    int32_t resultat = 0; // a procedure's result is not used
    bibliotheques::Appelle(entree, {arguments.data(), size_t(n)}, resultat);
    return true;
}
