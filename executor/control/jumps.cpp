// Jumps by label (GOTO, GOSUB and RETURN, ON_ERROR_GOTO), label declarations,
// the DATA position by label, and the ends of a run: END, STOP, TERMINATE and
// CHAIN, which replaces the running program by the one of a source file.
#include <cstdio>
#include <dlfcn.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/stat.h>

#include "executor/control/control_commands.h"
#include "executor/dispatch/conventions.h"
#include "executor/dispatch/statement.h"
#include "kernel/data_reading.h"
#include "kernel/errors.h"
#include "kernel/event_handlers.h"
#include "kernel/host_window.h"
#include "kernel/labels.h"
#include "kernel/tables.h"
#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/strings.h"

// The STOP question; tests answer it themselves.
bool (*Question_STOP)(const std::string& texte) = boites::Question_Oui_Non;

namespace {

// The label of GOTO, GOSUB, ON_ERROR_GOTO and RESTORE_LABEL: the upper-cased text
// after the keyword and its one blank, not trimmed.
std::string_view Label_Ecrit() {
    const std::string& s = Contexte.Ligne_Courante;
    const size_t blanc = s.find(' ');
    return blanc == std::string::npos ? std::string_view() : std::string_view(s).substr(blanc + 1);
}

// The statement index of the label statement `a` names, looked up again only
// when the label table changed; false when no such label is declared.
bool Label_De(Analyse_Instruction& a, int32_t& index) {
    Analyse_Instruction::Label_Nomme& l = a.label;
    if (l.labels != Changements_Labels || l.prochain != Prochain_Label) {
        const size_t blanc = a.majuscules.find(' ');
        l.labels = Changements_Labels;
        l.prochain = Prochain_Label;
        l.declare = blanc != std::string::npos &&
                    Is_Label(std::string_view(a.majuscules).substr(blanc + 1), l.index);
    }
    index = l.index;
    return l.declare;
}

// The same for the statement being run, or error 56.
bool Label_Declare(int32_t& index) {
    if (Label_De(*Instruction_Courante, index)) return true;
    Erreur_Execution(Erreur::Label_Illegal);
    return false;
}

// The run loop finds its counter past the last statement and ends.
void Fin_Du_Programme() {
    Contexte_Interpreteur& f = Contexte;
    f.Mode_Autonome = true;
    f.Derniere_Ligne = 0;
    f.Numero_Ligne = 9999999;
}

// "NAME.bas" unless the name already ends with ".bas" in any letter case.
std::string Nom_Source(std::string nom) {
    const bool bas = nom.size() >= 4 && nom[nom.size() - 4] == '.' &&
                     Majuscules(std::string_view(nom).substr(nom.size() - 3)) == "BAS";
    if (!bas) nom += ".bas";
    return nom;
}

// The whole file; a file that exists but cannot be read is a failure of the
// platform, which the run's caller reports.
std::string Lit_Source(const std::string& nom) {
    const std::string chemin = cp1252::Chemin(nom);
    std::FILE* fichier = std::fopen(chemin.c_str(), "rb");
    std::string texte;
    bool erreur = !fichier;
    if (fichier) {
        char tampon[65536];
        for (size_t lus; (lus = std::fread(tampon, 1, sizeof tampon, fichier)) > 0;)
            texte.append(tampon, lus);
        erreur = std::ferror(fichier);
        std::fclose(fichier);
    }
    if (erreur) throw std::runtime_error("Cannot read the file " + chemin);
    return texte;
}

// Every open text and binary file is written out and closed and its slot freed,
// so that nothing the program wrote is lost and no slot keeps a closed file.
void Ferme_Fichiers_Du_Programme() {
    Ferme_Fichiers_Ouverts();
    for (auto* table : {&Table_Fichiers_Texte, &Table_Fichiers_Binaires})
        for (Tableau_Fichiers& fichier : *table) fichier = Tableau_Fichiers{};
}

} // namespace

void Commande_GOTO() {
    int32_t index;
    if (Label_Declare(index)) Contexte.Numero_Ligne = index;
}

void Commande_GOSUB() {
    Contexte_Interpreteur& f = Contexte;
    int32_t index;
    if (!Label_Declare(index) || !Empile_Retour(f.Numero_Ligne)) return;
    f.Instruction_Coupee = false;
    f.Numero_Ligne = index;
}

void Commande_RETURN() {
    Contexte_Interpreteur& f = Contexte;
    if (Profondeur_Retours > 0) {
        f.Numero_Ligne = Pile_Retours[size_t(Profondeur_Retours)];
        --Profondeur_Retours;
        return;
    }
    if (!f.Evenement_En_Cours) {
        Erreur_Execution(Erreur::RETURN_Sans_GOSUB);
        return;
    }
    // The end of a queued event's handler: the queue goes on with the next one.
    Execute_Evenements();
    Programme_Arrete = true;
    f.Evenement_En_Cours = false;
}

// GOSUB where the return stack has room without growing.
bool Rapide_GOSUB(Analyse_Instruction& a) {
    Contexte_Interpreteur& f = Contexte;
    int32_t index;
    if (!Label_De(a, index) || Profondeur_Retours + 1 > Profondeur_Maximale ||
        Profondeur_Retours + 1 >= f.Taille_Pile_Retours || !Empile_Retour(f.Numero_Ligne))
        return false;
    f.Instruction_Coupee = false;
    f.Numero_Ligne = index;
    return true;
}

bool Rapide_RETURN(Analyse_Instruction&) {
    if (Profondeur_Retours <= 0) return false;
    Contexte.Numero_Ligne = Pile_Retours[size_t(Profondeur_Retours)];
    --Profondeur_Retours;
    return true;
}

void Commande_LABEL() {
    std::string liste = Contexte.Parametre[1], nom;
    while (Extrait_Gauche_LABEL(liste, nom)) {
        int32_t index;
        if (Is_Label(nom, index)) {
            Erreur_Execution(Erreur::Label_Double);
            return;
        }
        if (!Syntaxe_Label(nom)) {
            Erreur_Execution(Erreur::Label_Non_Defini);
            return;
        }
        index = Cherche_Label_Dans_Source(nom);
        if (index < 0) {
            Erreur_Execution(index == -2 ? Erreur::Label_Multiple : Erreur::Label_Non_Defini);
            return;
        }
        Insere_Label(nom, index);
    }
}

void Commande_RESTORE_LABEL() {
    Contexte_Interpreteur& f = Contexte;
    int32_t index;
    if (!Label_Declare(index)) return;
    Restore_DATA(std::string(Label_Ecrit()));
    f.DATA_Index_Courant = f.DATA_Index_Trouve;
    f.DATA_Reste = f.DATA_Texte_Trouve;
}

void Commande_ON_ERROR_GOTO() {
    int32_t index;
    if (!Label_Declare(index)) return;
    On_Error_Actif = true;
    Ligne_On_Error = index;
}

void Commande_OFF_ERROR_GOTO() {
    On_Error_Actif = false;
    Numero_Erreur = 0;
    Ligne_On_Error = 0;
    Type_Erreur.clear();
    Ligne_Erreur.clear();
}

void Commande_END() {
    Programme_Arrete = true;
}

void Commande_STOP() {
    Contexte_Interpreteur& f = Contexte;
    const auto& numeros = f.Numeros_Lignes_Source;
    const std::string ligne = f.Numero_Ligne >= 0 && size_t(f.Numero_Ligne) < numeros.size()
                                  ? numeros[size_t(f.Numero_Ligne)]
                                  : std::string();
    const std::string texte = Langue == 2 ? "STOP en ligne " + ligne + ". Continue ou Non ?"
                                          : "STOP at line " + ligne + ". Continue or Not ?";
    if (!Question_STOP(texte)) Erreur_Execution(Erreur::STOP);
}

void Commande_TERMINATE() {
    Contexte_Interpreteur& f = Contexte;
    Fin_Du_Programme();
    f.Demande_Execution = false;
    f.Programme_Termine = true;
}

void Commande_CHAIN() {
    Contexte_Interpreteur& f = Contexte;
    std::string nom;
    if (!Argument_Texte(f.Parametre[1], nom)) return;
    nom = Nom_Source(std::move(nom));
    // The LIBRARY slots are freed even when the file is missing: they load again
    // at their next call.
    for (Tableau_LIBRARY& library : Table_LIBRARY) {
        if (library.Module) dlclose(library.Module);
        library = {library.Fichier, false, nullptr};
    }
    struct stat etat {};
    if (::stat(cp1252::Chemin(nom).c_str(), &etat) != 0) {
        Erreur_Execution(Erreur::Chargement_Impossible);
        return;
    }
    // The parallel port is not built yet: nothing of it to free here.
    const std::string texte = Lit_Source(nom);
    Ferme_Fichiers_Du_Programme();
    Libere_Libraries(); // and the library of DLL_ON
    f.Lignes_Source = Decoupe_Lignes(texte);
    Form1->show();
    Fin_Du_Programme();
    f.Demande_Execution = true;
}
