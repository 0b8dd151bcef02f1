// System variables: every name answers from its own source, the defaults after a
// reset, the values that need care (ERROR_LINE, NUMBER_VARIABLES, the user event,
// INKEY$, the file search) and the fallback to the program's variables.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "kernel/errors.h"
#include "kernel/event_handlers.h"
#include "kernel/objects.h"
#include "kernel/reset.h"
#include "kernel/system_variables.h"
#include "kernel/trace.h"
#include "kernel/variables.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

namespace fs = std::filesystem;

// The text starts as "reste" so that a reader which leaves its output untouched cannot pass for
// one that returns an empty text: the tests that expect "" would then see "reste".
std::string Chaine(const char* nom) {
    std::string texte = "reste";
    Variable_Systeme_Chaine(nom, texte);
    return texte;
}

double Nombre(const char* nom) {
    return Variable_Systeme_Numerique(nom);
}

class VariablesSysteme : public NoyauTest {
  protected:
    // The error flag and its text are globals that the readers set and the tests assert on, so
    // both are cleared here; otherwise an error raised earlier could satisfy or break a later
    // check.
    void SetUp() override {
        NoyauTest::SetUp();
        Erreur_Expression = false;
        Texte_Erreur_Expression.clear();
    }
};

// Runs the test's body with the current folder set to `dossier`.
class DossierCourant {
  public:
    // The old folder is saved in the initializer list, before the body changes it. The current
    // folder belongs to the whole process, not to this object.
    explicit DossierCourant(const fs::path& dossier) : avant_(fs::current_path()) {
        fs::current_path(dossier);
    }
    // Runs however the test body ends, and before the fixture's TearDown, so the process has
    // already left the test's folder by then.
    ~DossierCourant() { fs::current_path(avant_); }

  private:
    fs::path avant_;
};

TEST_F(VariablesSysteme, ChaqueNomEnregistreALeLecteurDeSonType) {
    for (const char* nom : Noms_Variables_Systeme) {
        // The trailing '$' decides which lookup must know the name: TIME$ needs a number of 0 or
        // more from the text lookup and a negative one from the numeric lookup. back() requires
        // that no registered name is empty.
        const bool texte = std::string(nom).back() == '$';
        EXPECT_EQ(Numero_Systeme_Chaine(nom) >= 0, texte) << nom;
        EXPECT_EQ(Numero_Systeme_Numerique(nom) >= 0, !texte) << nom;
    }
    // Answered without being registered.
    for (const char* nom :
         {"NUMBER_MOUSE_DOWN", "NUMBER_MOUSE_MOVE", "NUMBER_MOUSE_UP", "ADR_VARTAB"})
        EXPECT_GE(Numero_Systeme_Numerique(nom), 0) << nom;
    // The whole name must match: PI2 is not taken for PI, and TIME without its '$' is unknown to
    // the text lookup. Both give -1, while letter case makes no difference.
    EXPECT_EQ(Numero_Systeme_Numerique("PI2"), -1);
    EXPECT_EQ(Numero_Systeme_Chaine("TIME"), -1);
    EXPECT_EQ(Numero_Systeme_Numerique("time_hour"), Numero_Systeme_Numerique("TIME_HOUR"));
}

TEST_F(VariablesSysteme, ValeursApresLeReset) {
    struct Cas {
        const char* nom;
        double valeur;
    };
    // The "last object" numbers rest at -1, whereas codes, targets and counts rest at 0. Code that
    // tests for "no event yet" must keep the two apart.
    const Cas cas[] = {
        {"NUMBER_CLICK", -1},         {"NUMBER_DOUBLE_CLICK", -1}, {"NUMBER_CHANGE", -1},
        {"NUMBER_ACTIVATE", -1},      {"NUMBER_SHOW", -1},         {"NUMBER_KEY_UP", -1},
        {"NUMBER_KEY_DOWN", -1},      {"KEY_UP_CODE", 0},          {"KEY_UP_SPECIAL", 0},
        {"KEY_DOWN_CODE", 0},         {"KEY_DOWN_SPECIAL", 0},     {"NUMBER_EVENTS", 0},
        {"ERROR_NUMBER", 0},          {"ERROR_LINE", 0},           {"NUMBER_OBJECTS", 0},
        {"NUMBER_COMMAND_TARGET", 0}, {"NUMBER_2D_TARGET", 0},     {"NUMBER_3D_TARGET", 0},
        {"NUMBER_PRINT_TARGET", 0},   {"NUMBER_INPUT_SOURCE", 0},  {"NUMBER_SPRITES", 0},
        {"NUMBER_3D_OBJECTS", 0},     {"NUMBER_VARIABLES", 0},     {"SCANCODE", 0},
        {"PI", 3.141592653589793},    {"pi", 3.141592653589793},
    };
    // The comparison is exact, with no tolerance, so PI has to be the very double written in the
    // table, in either letter case.
    for (const Cas& c : cas) EXPECT_EQ(Nombre(c.nom), c.valeur) << c.nom;
    EXPECT_EQ(Chaine("VERSION$"), "1B1");
    EXPECT_EQ(Chaine("environment$"), "CLASSIC");
    EXPECT_EQ(Chaine("SYSTEM$"), "WINDOWS");
    EXPECT_EQ(Chaine("ERROR_TYPE$"), "");
    EXPECT_EQ(Chaine("MESSAGE_TEXT$"), "");
    EXPECT_FALSE(Erreur_Expression);
}

TEST_F(VariablesSysteme, ChaqueNomLitSaPropreSource) {
    struct Cas {
        const char* nom;
        // A plain function pointer suffices because the lambdas capture nothing; they can only
        // write globals.
        void (*pose)();
        double valeur;
    };
    // Nearly every source gets a number of its own, so a name wired to its neighbour shows up:
    // NUMBER_CHANGE reading Dernier_Click would give 11 instead of 13. The key codes 65535 and
    // 40000 exceed 32767 and would come back negative if they passed through a signed 16-bit
    // value.
    const Cas cas[] = {
        {"NUMBER_CLICK", [] { Dernier_Click = 11; }, 11},
        {"NUMBER_DOUBLE_CLICK", [] { Dernier_Double_Click = 12; }, 12},
        {"NUMBER_CHANGE", [] { Dernier_Change = 13; }, 13},
        {"NUMBER_ACTIVATE", [] { Dernier_Activate = 14; }, 14},
        {"NUMBER_SHOW", [] { Dernier_Show = 15; }, 15},
        {"NUMBER_KEY_UP", [] { Dernier_Key_Up = 16; }, 16},
        {"NUMBER_KEY_DOWN", [] { Dernier_Key_Down = 17; }, 17},
        {"NUMBER_MOUSE_DOWN", [] { Dernier_Mouse_Down = 18; }, 18},
        {"NUMBER_MOUSE_MOVE", [] { Dernier_Mouse_Move = 19; }, 19},
        {"NUMBER_MOUSE_UP", [] { Dernier_Mouse_Up = 20; }, 20},
        {"NUMBER_EVENTS", [] { Nombre_Evenements = 21; }, 21},
        {"NUMBER_OBJECTS", [] { Nombre_Objets = 22; }, 22},
        {"KEY_UP_CODE", [] { Contexte.Code_KEY_UP = 65535; }, 65535},
        {"KEY_DOWN_CODE", [] { Contexte.Code_KEY_DOWN = 40000; }, 40000},
        {"KEY_UP_SPECIAL", [] { Contexte.Special_KEY_UP = 23; }, 23},
        {"KEY_DOWN_SPECIAL", [] { Contexte.Special_KEY_DOWN = 24; }, 24},
        {"NUMBER_COMMAND_TARGET", [] { Contexte.Cible_COMMAND = 25; }, 25},
        {"NUMBER_2D_TARGET", [] { Contexte.Cible_2D = 26; }, 26},
        {"NUMBER_3D_TARGET", [] { Contexte.Cible_3D = 27; }, 27},
        {"NUMBER_SPRITE_TARGET", [] { Contexte.Cible_SPRITE = 28; }, 28},
        {"NUMBER_PRINT_TARGET", [] { Contexte.Cible_PRINT = 29; }, 29},
        {"NUMBER_INPUT_SOURCE", [] { Contexte.Source_INPUT = 30; }, 30},
        {"ERROR_NUMBER", [] { Numero_Erreur = 31; }, 31},
        {"ERROR_LINE", [] { Ligne_Erreur = "32"; }, 32},
        {"ERROR_LINE", [] { Ligne_Erreur = "-1"; }, -1},
        {"ERROR_LINE", [] { Ligne_Erreur.clear(); }, 0},
        {"NUMBER_CURRENT_LINE",
         [] {
             // Numero_Ligne counts from 0 in this list, so 2 selects "33". The next case keeps the
             // same three entries and moves to 3, one past the end, which must give 0 rather than
             // read outside the list.
             Contexte.Numeros_Lignes_Source = {"1", "4", "33"};
             Contexte.Numero_Ligne = 2;
         },
         33},
        {"NUMBER_CURRENT_LINE", [] { Contexte.Numero_Ligne = 3; }, 0},
    };
    // The cases run in table order and nothing is reset between them, so a case may build on the
    // state left by the one before.
    for (const Cas& c : cas) {
        c.pose();
        EXPECT_EQ(Nombre(c.nom), c.valeur) << c.nom;
    }
    Type_Erreur = "(29) x";
    Contexte.Texte_MESSAGE = "r\xE9ponse";
    EXPECT_EQ(Chaine("ERROR_TYPE$"), "(29) x");
    EXPECT_EQ(Chaine("MESSAGE_TEXT$"), "r\xE9ponse");
}

TEST_F(VariablesSysteme, NumberVariablesCompteLesVariablesDuProgramme) {
    // The count starts at 0 although the store already holds predefined names such as PI; only
    // what the program creates is counted.
    EXPECT_EQ(Nombre("NUMBER_VARIABLES"), 0);
    ASSERT_TRUE(Cree_Variable_Entiere("A%"));
    EXPECT_EQ(Nombre("NUMBER_VARIABLES"), 1);
}

TEST_F(VariablesSysteme, UserEventSansTraitementEstUneErreur) {
    // Both values are set before any treatment exists, so the 0 read below comes from the refusal
    // and not from an unset source.
    User_Event_LParam = 5;
    User_Event_WParam = 6;
    for (const char* nom : {"USER_EVENT_LPARAM", "USER_EVENT_WPARAM"}) {
        // Cleared for each name, so that USER_EVENT_WPARAM has to raise the error itself instead
        // of inheriting it from the first pass.
        Erreur_Expression = false;
        Langue = 1;
        EXPECT_EQ(Nombre(nom), 0);
        EXPECT_TRUE(Erreur_Expression);
        EXPECT_EQ(Texte_Erreur_Expression, "No active user event treatment");
        Langue = 2;
        // The message is composed in the current language at the moment of the read, so changing
        // Langue shows only after reading again.
        Nombre(nom);
        EXPECT_EQ(Texte_Erreur_Expression, "Pas de traitement utilisateur actif");
    }
    Erreur_Expression = false;
    // With a label set, the same two reads return the stored 5 and 6 and raise nothing.
    Label_User_Event = 3;
    EXPECT_EQ(Nombre("USER_EVENT_LPARAM"), 5);
    EXPECT_EQ(Nombre("USER_EVENT_WPARAM"), 6);
    EXPECT_FALSE(Erreur_Expression);
}

TEST_F(VariablesSysteme, InkeyPrendUnCaractereEtVideLeTampon) {
    EXPECT_EQ(Chaine("INKEY$"), "");
    // One read returns the first character and discards the rest: after "ab" come "a" and then "",
    // not "b".
    Contexte.Tampon_INKEY = "ab";
    EXPECT_EQ(Chaine("INKEY$"), "a");
    EXPECT_EQ(Chaine("INKEY$"), "");
}

TEST_F(VariablesSysteme, RechercheDeFichiers) {
    const fs::path dossier = fs::path(dossier_) / "recherche";
    fs::create_directories(dossier / "sous");
    for (const char* nom : {"b.txt", "a.txt", "\xC3\xA9t\xC3\xA9.bas"}) // "été.bas" in UTF-8
        std::ofstream(dossier / nom) << "x";
    DossierCourant ici(dossier);

    // No search yet in this run.
    EXPECT_EQ(Chaine("FILE_FIND_NEXT$"), "_");
    // "_" is also the normal end of a search, so only the error flag tells a missing
    // FILE_FIND_FIRST$ from an exhausted list.
    EXPECT_TRUE(Erreur_Expression);
    EXPECT_EQ(Texte_Erreur_Expression, "Use FILE_FIND_FIRST$ before FILE_FIND_NEXT$");
    Erreur_Expression = false;

    // One first read and six next reads make seven values: six entries, then the "_" that ends
    // them. The files were created with b.txt before a.txt, so the expected list also checks the
    // sorting, in which the byte E9 comes after 's'. Names arrive with one byte per accented
    // letter, though the disk holds two.
    std::vector<std::string> noms{Chaine("FILE_FIND_FIRST$")};
    for (int i = 0; i < 6; ++i) noms.push_back(Chaine("FILE_FIND_NEXT$"));
    EXPECT_EQ(noms, (std::vector<std::string>{".", "..", "a.txt", "b.txt", "sous", "\xE9t\xE9.bas",
                                              "_"}));
    // Reading on past the end keeps giving "_" and is not an error.
    EXPECT_EQ(Chaine("FILE_FIND_NEXT$"), "_");
    EXPECT_FALSE(Erreur_Expression);
    EXPECT_EQ(Chaine("FILE_FIND_FIRST$"), "."); // a new search starts over

    // The search of the previous run is not continued.
    Init_Analyseur_De_Ligne();
    Langue = 2;
    // The read above left a search open at ".", with ".." due next. Getting "_" and the error
    // instead shows that the reset dropped it.
    EXPECT_EQ(Chaine("FILE_FIND_NEXT$"), "_");
    EXPECT_TRUE(Erreur_Expression);
    EXPECT_EQ(Texte_Erreur_Expression, "Utiliser FILE_FIND_FIRST$ avant FILE_FIND_NEXT$");
}

TEST_F(VariablesSysteme, TextesDuSystemeEnPage1252) {
    const fs::path dossier = fs::path(dossier_) / "caf\xC3\xA9";
    fs::create_directories(dossier);
    DossierCourant ici(dossier);
    // canonical() resolves symbolic links in the temporary path, as the system does when it
    // reports the current folder. The accented letter is two bytes on disk and must come back as
    // the single byte E9.
    EXPECT_EQ(Chaine("DIR_CURRENT$"), fs::canonical(dossier_).string() + "/caf\xE9");

    QGuiApplication::clipboard()->setText(QString::fromUtf8("d\xC3\xA9j\xC3\xA0"));
    EXPECT_EQ(Chaine("CLIPBOARD_STRING_PASTE$"), "d\xE9j\xE0");
    QGuiApplication::clipboard()->clear();
    // An empty clipboard has to overwrite the caller's text, not leave it as it was.
    EXPECT_EQ(Chaine("CLIPBOARD_STRING_PASTE$"), "");
}

TEST_F(VariablesSysteme, HeureDateEtTicks) {
    // A read falls between two reads of the clock that it uses.
    struct Cas {
        const char* nom;
        std::string (*horloge)();
    };
    for (const Cas& c : {Cas{"TIME$", Heure_Longue}, Cas{"DATE$", Date_Courte}}) {
        const std::string avant = c.horloge();
        const std::string lu = Chaine(c.nom);
        // If the clock ticks after the first read, the value must match a later one: 10:59:59
        // before, 11:00:00 read, 11:00:00 after. The second clock read happens only when the first
        // comparison fails.
        EXPECT_TRUE(lu == avant || lu == c.horloge()) << c.nom << ": " << lu;
    }
    const double t1 = Nombre("NUMBER_TICKS");
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const double t2 = Nombre("NUMBER_TICKS");
    // The round trip through uint32_t holds only for a whole number from 0 to 4294967295.
    EXPECT_EQ(t1, double(uint32_t(t1)));
    // The ticks are milliseconds: a 30 ms sleep must show at least 25, which leaves room for a
    // coarse clock, and the wide upper bound tolerates a busy machine.
    EXPECT_GE(t2 - t1, 25);
    EXPECT_LT(t2 - t1, 5000);
}

TEST_F(VariablesSysteme, UnAutreNomLitLaVariableDuProgramme) {
    int32_t index = 0;
    ASSERT_TRUE(Cree_Variable_Reelle("X"));
    // The assertion guards the write that follows: if the lookup failed, index would still be 0
    // and the value would land in the first entry of the table.
    ASSERT_TRUE(Cherche_Variable("X", index));
    Ecrit_Variable_Reelle(index, 2.5);
    ASSERT_TRUE(Cree_Variable_Chaine("T$"));
    ASSERT_TRUE(Cherche_Variable("T$", index));
    Ecrit_Variable_Chaine(index, "abc");
    EXPECT_EQ(Nombre("x"), 2.5);
    EXPECT_EQ(Chaine("t$"), "abc");
    // An unknown name reads as 0 or "" and raises no error, as the flag checked further down
    // confirms.
    EXPECT_EQ(Nombre("INCONNUE"), 0.0);
    EXPECT_EQ(Chaine("INCONNUE$"), "");

    // A program's real named like an unregistered system name reads the system value.
    ASSERT_TRUE(Cree_Variable_Reelle("NUMBER_MOUSE_DOWN"));
    ASSERT_TRUE(Cherche_Variable("NUMBER_MOUSE_DOWN", index));
    Ecrit_Variable_Reelle(index, 99);
    Dernier_Mouse_Down = 4;
    // The program's variable holds 99, yet the read gives 4: system names are tried before the
    // program's variables.
    EXPECT_EQ(Nombre("NUMBER_MOUSE_DOWN"), 4);
    EXPECT_FALSE(Erreur_Expression);

    std::string texte = "reste";
    // -1 is what the lookups return for an unknown name, so it must be accepted here and must
    // still clear the text. A number far beyond the table, such as 1000, likewise reads as 0.
    Valeur_Systeme_Chaine(-1, texte);
    EXPECT_EQ(texte, "");
    EXPECT_EQ(Valeur_Systeme_Numerique(1000), 0.0);
}

} // namespace
