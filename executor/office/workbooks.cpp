// The workbook commands. The program numbers its workbooks; each number names one
// document of the application (Excel_Classeurs), so closing or reopening one never
// moves another. A call the application refuses (a bad reference, a missing sheet,
// a file it cannot write) is error 111 and changes nothing; a file it cannot open
// is error 93.
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

#include "executor/dispatch/conventions.h"
#include "executor/office/office_commands.h"
#include "kernel/context.h"
#include "kernel/errors.h"
#include "kernel/spreadsheet_state.h"
#include "kernel/tables.h"
#include "platform/codepage.h"
#include "platform/spreadsheet/spreadsheet.h"

namespace {

// How long EXCEL_START waits for the application to answer.
constexpr int Delai_Demarrage_ms = 60000;

Tableur& Application() {
    return Tableur::Instance();
}

bool Refuse(Erreur erreur) {
    Erreur_Execution(erreur);
    return false;
}

bool Application_Lancee() {
    return Excel_Actif || Refuse(Erreur::Tableur_Absent);
}

bool Numero_Utilise(int32_t n) {
    return n >= 0 && size_t(n) < Table_Fichiers_Excel.size() &&
           !Table_Fichiers_Excel[size_t(n)].Mode.empty();
}

// Workbook number N (argument 1): the application running (107), N evaluated (55),
// rounded, from 1 (78) to the capacity, or to the largest table for the commands
// that open a workbook (78).
bool Numero_Classeur(bool ouvre, int32_t& n) {
    return Application_Lancee() &&
           Argument_Fichier(Contexte.Parametre[1],
                            ouvre ? Numero_Maximal_Table : Contexte.Capacite_Fichiers_Excel, n);
}

// A workbook number in use (argument 1), for the commands that take one: as
// Numero_Classeur, then a free number is error `libre`.
bool Numero_En_Usage(Erreur libre, int32_t& n) {
    return Numero_Classeur(false, n) && (Numero_Utilise(n) || Refuse(libre));
}

// Workbook N holds `document`: the table grown to hold N, N the current workbook
// on its first sheet.
void Garde(int32_t n, int document) {
    Contexte_Interpreteur& f = Contexte;
    if (n > f.Capacite_Fichiers_Excel) {
        f.Capacite_Fichiers_Excel = n;
        Table_Fichiers_Excel.resize(std::max(Table_Fichiers_Excel.size(), size_t(n) + 2));
    }
    Table_Fichiers_Excel[size_t(n)] = Tableau_Fichiers{"I", {}};
    Excel_Classeurs[n] = document;
    Excel_Classeur_Ouvert = true;
    Excel_Numero_Classeur = n;
    Excel_Numero_Feuille = 1;
}

// Frees every workbook number; the documents themselves stay with the application.
void Libere_Numeros() {
    for (auto& entree : Table_Fichiers_Excel) entree = Tableau_Fichiers{};
    Excel_Classeurs.clear();
    Excel_Classeur_Ouvert = false;
}

// The cell of a write and its text, written through the layer.
void Ecrit_Cellule(const Cellule& cellule, const std::string& texte) {
    if (!Application().Ecrit(Classeur_Courant(), Excel_Numero_Feuille, cellule,
                             cp1252::Vers_Utf8(texte)))
        Erreur_Execution(Erreur::Tableur_Impossible);
}

} // namespace

void Commande_EXCEL_START() {
    if (Excel_Actif) {
        Erreur_Execution(Erreur::Tableur_Deja_Lance);
        return;
    }
    std::string raison;
    if (!Application().Demarre(true, Delai_Demarrage_ms, raison)) {
        // Why, for the user: the error number alone cannot say it.
        std::fprintf(stderr, "quillmark: EXCEL_START: %s\n", raison.c_str());
        Erreur_Execution(Erreur::Tableur_Impossible);
        return;
    }
    // The application ends with the interpreter, whatever the program did.
    static const bool arret_prevu = [] {
        qAddPostRoutine([] { Tableur::Instance().Arrete(); });
        return true;
    }();
    (void)arret_prevu;
    Excel_Actif = true;
}

void Commande_EXCEL_STOP() {
    if (!Application_Lancee()) return;
    Application().Arrete();
    Excel_Actif = false;
    Libere_Numeros();
}

namespace {

// EXCEL_FILE_NEW and EXCEL_FILE_OPEN: the number (107, 55, 78), a number in use
// (122), then `ouvre` gives the document or reports its error.
template <typename Ouvre> void Ouvre_Numero(Ouvre&& ouvre) {
    int32_t n;
    if (!Numero_Classeur(true, n)) return;
    if (Numero_Utilise(n)) {
        Erreur_Execution(Erreur::Fichier_Utilise);
        return;
    }
    int document;
    if (ouvre(document)) Garde(n, document);
}

} // namespace

void Commande_EXCEL_FILE_NEW() {
    Ouvre_Numero([](int& document) {
        return Application().Nouveau_Classeur(document) || Refuse(Erreur::Tableur_Impossible);
    });
}

void Commande_EXCEL_FILE_OPEN() {
    Ouvre_Numero([](int& document) {
        std::string nom;
        return Argument_Texte(Contexte.Parametre[2], nom) &&
               (Application().Ouvre_Classeur(cp1252::Chemin(nom), document) ||
                Refuse(Erreur::Fichier_Inexistant));
    });
}

// Closes workbook N only; the flag stays up while another workbook is open.
void Commande_EXCEL_FILE_CLOSE() {
    int32_t n;
    if (!Numero_En_Usage(Erreur::Fichier_Inexistant, n)) return;
    Application().Ferme_Classeur(Excel_Classeurs[n]);
    Excel_Classeurs.erase(n);
    Table_Fichiers_Excel[size_t(n)] = Tableau_Fichiers{};
    Excel_Classeur_Ouvert = !Excel_Classeurs.empty();
}

void Commande_EXCEL_FILE_SAVE() {
    int32_t n;
    if (!Numero_En_Usage(Erreur::Aucun_Fichier_Ouvert, n)) return;
    std::string nom;
    if (!Argument_Texte(Contexte.Parametre[2], nom)) return;
    if (!Application().Enregistre_Classeur(Excel_Classeurs[n], cp1252::Chemin(nom)))
        Erreur_Execution(Erreur::Tableur_Impossible);
}

void Commande_EXCEL_FILE_TARGET_IS() {
    int32_t n;
    if (!Numero_En_Usage(Erreur::Fichier_Non_Defini, n)) return;
    Excel_Numero_Classeur = n;
}

// The sheet becomes the current one only once the application has selected it.
void Commande_EXCEL_SHEET_TARGET_IS() {
    if (!Application_Lancee()) return;
    int32_t feuille;
    if (!Argument_Entier(Contexte.Parametre[1], feuille, Erreur::Expression_Fichier)) return;
    if (!Application().Choisit_Feuille(Classeur_Courant(), feuille)) {
        Erreur_Execution(Erreur::Tableur_Impossible);
        return;
    }
    Excel_Numero_Feuille = feuille;
}

// EXCEL_WRITE C,V and EXCEL_WRITE_FORMULA C,F: the application takes a value and
// a formula alike, as typed ("=..." is computed, anything else a number or a text).
void Commande_EXCEL_WRITE() {
    if (!Application_Lancee()) return;
    if (!Excel_Classeur_Ouvert) {
        Erreur_Execution(Erreur::Aucun_Fichier_Ouvert);
        return;
    }
    Cellule cellule;
    std::string texte;
    if (!Argument_Texte(Contexte.Parametre[1], cellule.reference) ||
        !Argument_Texte(Contexte.Parametre[2], texte))
        return;
    cellule.reference = cp1252::Vers_Utf8(cellule.reference);
    if (cellule.reference.empty()) {
        Erreur_Execution(Erreur::Tableur_Impossible);
        return;
    }
    Ecrit_Cellule(cellule, texte);
}

void Commande_EXCEL_WRITE_MATRIX() {
    if (!Application_Lancee()) return;
    if (!Excel_Classeur_Ouvert) {
        Erreur_Execution(Erreur::Aucun_Fichier_Ouvert);
        return;
    }
    double ligne, colonne;
    std::string texte;
    if (!Argument_Nombre(Contexte.Parametre[1], ligne) ||
        !Argument_Nombre(Contexte.Parametre[2], colonne) ||
        !Argument_Texte(Contexte.Parametre[3], texte))
        return;
    Ecrit_Cellule({{}, Arrondi_Commande(ligne), Arrondi_Commande(colonne)}, texte);
}

void Reinitialise_Office() {
    Excel_Actif = false;
    Libere_Numeros();
    Excel_Numero_Classeur = Excel_Numero_Feuille = 0;
}
