/*
 * Answers the system names from two constant tables, one for strings and one for numbers, that
 * pair a name with the function giving its value. A name is first resolved to its position in a
 * table, then the value is asked for by that position; the readers by name do both and turn to the
 * program's variables when no table has the name. A read can have effects: a file search starts or
 * moves on, INKEY$ empties its buffer, and an error can be reported through Echec. The file search
 * is the one state kept here between reads.
 */
#include "kernel/system_variables.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QScreen>
#include <QTime>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <numbers>
#include <vector>

#include "kernel/error_texts.h"
#include "kernel/errors.h"
#include "kernel/event_handlers.h"
#include "kernel/host_window.h"
#include "kernel/objects.h"
#include "kernel/objects3d.h"
#include "kernel/reset.h"
#include "kernel/sprites.h"
#include "kernel/trace.h"
#include "kernel/variables.h"
#include "platform/codepage.h"
#include "platform/key_state.h"
#include "platform/strings.h"

namespace {

// A whole number written as text (a source line number); 0 when it is none.
double Entier_Texte(std::string_view texte) {
    int32_t valeur = 0;
    // The conversion has to use up the whole text: "120" gives 120, while "12A", " 12" and a
    // number too large for 32 bits give 0.
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    return (erreur == std::errc() && fin == texte.data() + texte.size()) ? valeur : 0;
}

// The search of FILE_FIND_FIRST$ and FILE_FIND_NEXT$: the names of the current
// folder taken when the search starts. It belongs to the run that started it.
struct Recherche_Fichiers {
    bool ouverte = false;
    // Numero_Reinitialisation as it was when the search started; once the two differ, the listing
    // no longer counts as open.
    uint64_t reinitialisation = 0;
    std::vector<std::string> noms;
    size_t suivant = 0;
};
Recherche_Fichiers recherche;

// Every entry of the current folder, "." and ".." first as a folder listing
// gives them (the root has neither); an unreadable folder lists nothing.
std::vector<std::string> Entrees_Dossier_Courant() {
    namespace fs = std::filesystem;
    std::error_code erreur;
    const fs::path dossier = fs::current_path(erreur);
    if (erreur) return {};
    fs::directory_iterator entree(dossier, erreur);
    if (erreur) return {};
    std::vector<std::string> noms;
    for (; !erreur && entree != fs::directory_iterator(); entree.increment(erreur))
        noms.push_back(cp1252::Depuis_Utf8(entree->path().filename().string()));
    // The folder is read in no set order, so the names are sorted by byte value: "B" comes before
    // "a". The dots go in afterwards, as a name starting with "!" would otherwise sort ahead of
    // them.
    std::sort(noms.begin(), noms.end());
    if (dossier != dossier.root_path()) noms.insert(noms.begin(), {".", ".."});
    return noms;
}

void Nom_Suivant(std::string& texte) {
    // At the end of the list suivant stays put, so each further read gives "_" again.
    texte = recherche.suivant < recherche.noms.size() ? recherche.noms[recherche.suivant++] : "_";
}

void Premier_Fichier(std::string& texte) {
    // Replaces any listing still under way; files created after this point are not seen by the
    // reads that follow.
    recherche = {true, Numero_Reinitialisation, Entrees_Dossier_Courant(), 0};
    Nom_Suivant(texte);
}

void Fichier_Suivant(std::string& texte) {
    // A listing read to its end still counts as open and gives "_" without an error; the error is
    // for one closed, never started, or started before Numero_Reinitialisation changed.
    if (!recherche.ouverte || recherche.reinitialisation != Numero_Reinitialisation) {
        Echec(Detail::FILE_FIND_FIRST_Avant);
        texte = "_";
        return;
    }
    Nom_Suivant(texte);
}

void Touche(std::string& texte) {
    // Pending key presses reach the key handler, which fills the buffer.
    QCoreApplication::processEvents();
    // Keeps the first character and drops the others along with it; an empty buffer gives an empty
    // text, so the read does not wait for a key.
    texte = Contexte.Tampon_INKEY.substr(0, 1);
    Contexte.Tampon_INKEY.clear();
}

void Presse_Papiers(std::string& texte) {
    const QClipboard* presse_papiers = QGuiApplication::clipboard();
    if (presse_papiers) texte = cp1252::Depuis_QString(presse_papiers->text());
}

void Dossier_Courant(std::string& texte) {
    std::error_code erreur;
    const auto dossier = std::filesystem::current_path(erreur);
    if (!erreur) texte = cp1252::Depuis_Utf8(dossier.string());
}

double Evenement_Utilisateur(int32_t valeur) {
    // A label of -1 stands for no user event handler; an error is then reported and 0 returned in
    // place of the parameter.
    if (Label_User_Event != -1) return valeur;
    Echec(Detail::Sans_Evenement_Utilisateur);
    return 0.0;
}

double Ecran(int (QSize::*cote)() const) {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? (ecran->size().*cote)() : 0.0;
}

double Ligne_Courante() {
    const auto& numeros = Contexte.Numeros_Lignes_Source;
    const int32_t ligne = Contexte.Numero_Ligne;
    // Numero_Ligne is a position in the table of source line numbers, not the number itself: at
    // position 2 of "10", "20", "30" the result is 30. A position outside the table gives 0.
    return (ligne >= 0 && size_t(ligne) < numeros.size()) ? Entier_Texte(numeros[size_t(ligne)])
                                                          : 0.0;
}

double Ticks() {
    using namespace std::chrono;
    // Milliseconds of a monotonic clock, wrapping at 32 bits as a tick counter does.
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    // The cast keeps the low 32 bits: 4294967297 ms gives 1. Held in a double, counts above
    // 2147483647 stay positive.
    return double(uint32_t(ms));
}

struct Systeme_Chaine {
    std::string_view nom;
    void (*valeur)(std::string&);
};

struct Systeme_Nombre {
    std::string_view nom;
    double (*valeur)();
};

// The position of an entry is the number that callers hold, and the names have to be in upper case
// because the search folds only the name it is given.
const Systeme_Chaine chaines[] = {
    {"TIME$", [](std::string& t) { t = Heure_Longue(); }},
    {"DATE$", [](std::string& t) { t = Date_Courte(); }},
    {"DIR_CURRENT$", Dossier_Courant},
    {"FILE_FIND_FIRST$", Premier_Fichier},
    {"FILE_FIND_NEXT$", Fichier_Suivant},
    {"INKEY$", Touche},
    {"ERROR_TYPE$", [](std::string& t) { t = Type_Erreur; }},
    {"MESSAGE_TEXT$", [](std::string& t) { t = Contexte.Texte_MESSAGE; }},
    {"CLIPBOARD_STRING_PASTE$", Presse_Papiers},
    {"VERSION$", [](std::string& t) { t = "1B1"; }},
    {"ENVIRONMENT$", [](std::string& t) { t = "CLASSIC"; }},
    {"SYSTEM$", [](std::string& t) { t = "WINDOWS"; }},
};

// NUMBER_MOUSE_* and ADR_VARTAB are answered here but not registered: a program
// reaches them only after declaring a real of that name.
const Systeme_Nombre nombres[] = {
    {"SCANCODE", [] { return double(Etat_Touches::Instance().Code_Le_Plus_Haut()); }},
    {"DATE_DAY", [] { return double(QDate::currentDate().day()); }},
    {"DATE_MONTH", [] { return double(QDate::currentDate().month()); }},
    {"DATE_YEAR", [] { return double(QDate::currentDate().year()); }},
    {"ERROR_NUMBER", [] { return double(Numero_Erreur); }},
    {"ERROR_LINE", [] { return Entier_Texte(Ligne_Erreur); }},
    {"HANDLE_APPLICATION", [] { return double(Form1->winId()); }},
    {"KEY_UP_CODE", [] { return double(Contexte.Code_KEY_UP); }},
    {"KEY_UP_SPECIAL", [] { return double(Contexte.Special_KEY_UP); }},
    {"KEY_DOWN_CODE", [] { return double(Contexte.Code_KEY_DOWN); }},
    {"KEY_DOWN_SPECIAL", [] { return double(Contexte.Special_KEY_DOWN); }},
    {"NUMBER_TICKS", Ticks},
    // The entries after the registered system variables.
    {"NUMBER_VARIABLES",
     [] { return double(std::max(Prochaine_Variable - 1 - Nombre_Variables_Systeme, 0)); }},
    {"PARAM_NUMBER",
     [] {
         // The first argument is the program itself, so a list of three gives 2; the list needs an
         // application object, without which the answer is 0.
         return QCoreApplication::instance() ? QCoreApplication::arguments().size() - 1.0 : 0.0;
     }},
    {"PI", [] { return std::numbers::pi; }},
    {"SCREEN_X", [] { return Ecran(&QSize::width); }},
    {"SCREEN_Y", [] { return Ecran(&QSize::height); }},
    {"TIME_HOUR", [] { return double(QTime::currentTime().hour()); }},
    {"TIME_MINUTE", [] { return double(QTime::currentTime().minute()); }},
    {"TIME_SECOND", [] { return double(QTime::currentTime().second()); }},
    {"ADR_VARTAB", [] { return double(Adresse_VARTAB()); }},
    {"USER_EVENT_LPARAM", [] { return Evenement_Utilisateur(User_Event_LParam); }},
    {"USER_EVENT_WPARAM", [] { return Evenement_Utilisateur(User_Event_WParam); }},
    {"NUMBER_2D_TARGET", [] { return double(Contexte.Cible_2D); }},
    {"NUMBER_ACTIVATE", [] { return double(Dernier_Activate); }},
    {"NUMBER_CHANGE", [] { return double(Dernier_Change); }},
    {"NUMBER_CLICK", [] { return double(Dernier_Click); }},
    {"NUMBER_COMMAND_TARGET", [] { return double(Contexte.Cible_COMMAND); }},
    {"NUMBER_CURRENT_LINE", Ligne_Courante},
    {"NUMBER_DOUBLE_CLICK", [] { return double(Dernier_Double_Click); }},
    {"NUMBER_EVENTS", [] { return double(Nombre_Evenements); }},
    {"NUMBER_INPUT_SOURCE", [] { return double(Contexte.Source_INPUT); }},
    {"NUMBER_KEY_DOWN", [] { return double(Dernier_Key_Down); }},
    {"NUMBER_KEY_UP", [] { return double(Dernier_Key_Up); }},
    {"NUMBER_MOUSE_DOWN", [] { return double(Dernier_Mouse_Down); }},
    {"NUMBER_MOUSE_MOVE", [] { return double(Dernier_Mouse_Move); }},
    {"NUMBER_MOUSE_UP", [] { return double(Dernier_Mouse_Up); }},
    {"NUMBER_OBJECTS", [] { return double(Nombre_Objets); }},
    {"NUMBER_PRINT_TARGET", [] { return double(Contexte.Cible_PRINT); }},
    {"NUMBER_SHOW", [] { return double(Dernier_Show); }},
    {"NUMBER_SPRITES", [] { return double(Nombre_Sprites); }},
    {"NUMBER_SPRITE_TARGET", [] { return double(Contexte.Cible_SPRITE); }},
    {"NUMBER_3D_OBJECTS", [] { return double(Nombre_Objets_3D); }},
    {"NUMBER_3D_TARGET", [] { return double(Contexte.Cible_3D); }},
};

// The entry whose name equals `nom` with a to z folded, or -1.
template <typename Entree, size_t N>
int Numero_Dans(const Entree (&table)[N], std::string_view nom) {
    for (size_t i = 0; i < N; ++i) {
        const std::string_view systeme = table[i].nom;
        // The sizes are compared first because std::equal takes its length from the table's name
        // alone and would read past a shorter nom.
        if (systeme.size() == nom.size() &&
            std::equal(systeme.begin(), systeme.end(), nom.begin(),
                       [](char s, char c) { return s == Majuscule(c); }))
            return int(i);
    }
    return -1;
}

const Tableau_Variables* Variable_Du_Programme(std::string_view nom) {
    int32_t index = 0;
    // Points into Table_Variables, so the result holds only until that table grows or an entry is
    // removed; use it at once.
    return Cherche_Variable(nom, index) ? &Table_Variables[size_t(index)] : nullptr;
}

} // namespace

void Ferme_Recherche_Fichiers() {
    recherche = {};
}

int Numero_Systeme_Chaine(std::string_view nom) {
    return Numero_Dans(chaines, nom);
}
int Numero_Systeme_Numerique(std::string_view nom) {
    return Numero_Dans(nombres, nom);
}

void Valeur_Systeme_Chaine(int numero, std::string& texte) {
    // Emptied before the call because some functions leave texte as it is when they fail; a number
    // outside the table, such as -1, gives an empty text too.
    texte.clear();
    if (numero >= 0 && size_t(numero) < std::size(chaines)) chaines[numero].valeur(texte);
}

double Valeur_Systeme_Numerique(int numero) {
    return (numero >= 0 && size_t(numero) < std::size(nombres)) ? nombres[numero].valeur() : 0.0;
}

void Variable_Systeme_Chaine(std::string_view nom, std::string& texte) {
    const int numero = Numero_Systeme_Chaine(nom);
    // System names come first, so a program's variable of the same name is not reached here.
    if (numero >= 0) return Valeur_Systeme_Chaine(numero, texte);
    texte.clear();
    if (const Tableau_Variables* v = Variable_Du_Programme(nom))
        texte.assign(v->Chaine.data(), v->Chaine.size());
}

double Variable_Systeme_Numerique(std::string_view nom) {
    const int numero = Numero_Systeme_Numerique(nom);
    if (numero >= 0) return Valeur_Systeme_Numerique(numero);
    const Tableau_Variables* v = Variable_Du_Programme(nom);
    return v ? v->Reel : 0.0;
}
