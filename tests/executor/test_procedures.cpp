// SUB and FNC calls and their ends, RESULT, and the jumps and ends of a run:
// GOTO, GOSUB and RETURN, LABEL, RESTORE_LABEL, ON_ERROR_GOTO, END, STOP,
// TERMINATE and CHAIN, on prepared programs whose tables the tests fill.
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <gtest/gtest.h>

#include "executor/control/control_state.h"
#include "kernel/errors.h"
#include "kernel/event_handlers.h"
#include "kernel/labels.h"
#include "kernel/reset.h"
#include "kernel/run.h"
#include "kernel/tables.h"
#include "kernel/variables.h"
#include "tests/executor/one_statement.h"
#include "tests/kernel/kernel_fixture.h"

extern bool (*Question_STOP)(const std::string& texte);

namespace {

using Lignes = std::vector<std::string>;

class Procedures : public NoyauTest {
  protected:
    void SetUp() override {
        NoyauTest::SetUp();
        Nouveau_Cas();
    }
    void TearDown() override {
        Question_STOP = question_;
        NoyauTest::TearDown();
    }

    // A fresh run for each case of a table: reset, no procedure, no box.
    void Nouveau_Cas() {
        Init_Analyseur_De_Ligne();
        std::remove(journal_boites_.c_str());
        Nombre_SUB = Nombre_FNC = Nombre_IF = 0;
        for (const char* nom : {"I%", "N%", "R%", "T%"}) Cree_Variable_Entiere(nom);
        Cree_Variable_Chaine("S$");
        Cree_Variable_Reelle("X");
    }

    // Runs the prepared statements from the first, as the run loop does; statement
    // i is source line i + 1.
    void Lance(const Lignes& programme) { Execute_Instructions(programme); }

    // A SUB or an FNC as the preparation declares it: its entry and its parameter
    // variables NAME!PARAMETER.
    static void Declare(std::vector<Tableau_Procedure>& table, int32_t& nombre,
                        const std::string& nom, int32_t debut, int32_t fin,
                        const Lignes& parametres) {
        Tableau_Procedure& p = table[size_t(++nombre)];
        p = Tableau_Procedure{};
        p.Ligne_Debut = debut;
        p.Ligne_Fin = fin;
        p.Nom = nom;
        p.Type_Resultat = Type_De(nom);
        p.Nombre_Parametres = int32_t(parametres.size());
        for (const std::string& parametre : parametres) {
            p.Noms_Parametres.push_back(nom + "!" + parametre);
            p.Types_Parametres.push_back(Type_De(parametre));
            Cree(p.Noms_Parametres.back());
        }
    }
    static void SUB(const std::string& nom, int32_t debut, int32_t fin,
                    const Lignes& parametres = {}) {
        Declare(Table_SUB, Nombre_SUB, nom, debut, fin, parametres);
    }
    // With its hidden result variables NAME§0 and NAME§1.
    static void FNC(const std::string& nom, int32_t debut, int32_t fin,
                    const Lignes& parametres = {}) {
        Declare(Table_FNC, Nombre_FNC, nom, debut, fin, parametres);
        for (const char* k : {"0", "1"}) Cree(nom + "\xA7" + k, Type_De(nom));
    }
    static int32_t Type_De(const std::string& nom) {
        return nom.back() == '%' ? Entier_Simple : nom.back() == '$' ? Chaine_Simple : Reel_Simple;
    }
    static void Cree(const std::string& nom, int32_t type = 0) {
        if (!type) type = Type_De(nom);
        type == Entier_Simple   ? Cree_Variable_Entiere(nom)
        : type == Chaine_Simple ? Cree_Variable_Chaine(nom)
                                : Cree_Variable_Reelle(nom);
    }

    static const Tableau_Variables& V(const std::string& nom) {
        int32_t i = 0;
        EXPECT_TRUE(Cherche_Variable(nom, i)) << nom;
        return Table_Variables[size_t(i)];
    }
    static int32_t Entier(const std::string& nom) { return V(nom).Entier; }
    static double Reel(const std::string& nom) { return V(nom).Reel; }
    static std::string Chaine(const std::string& nom) { return std::string(V(nom).Chaine); }

    // The one box the case showed must begin with `debut`.
    void Boite_Unique(const std::string& debut, const std::string& contexte) {
        const Lignes boites = Boites();
        ASSERT_EQ(boites.size(), 1u) << contexte;
        EXPECT_EQ(boites[0].rfind(debut, 0), 0u) << boites[0];
    }

    bool (*question_)(const std::string&) = Question_STOP;
};

TEST_F(Procedures, AppelDeSUB) {
    SUB("P", 3, 6, {"A%", "B$"});
    Lance({"P(1 + 1, \"x\")", "R% = 10", "END", "SUB P(A%, B$)", "S$ = B$ + \"y\"", "T% = A% * 3",
           "END_SUB"});
    EXPECT_EQ(Chaine("S$"), "xy");
    EXPECT_EQ(Entier("T%"), 6);
    EXPECT_EQ(Entier("R%"), 10);
    EXPECT_EQ(Entier("P!A%"), 2); // parameters keep the latest call's values
    EXPECT_FALSE(Contexte.Dans_SUB);
    EXPECT_TRUE(Contexte.Portees_Appels.empty());
    EXPECT_EQ(Profondeur_Appels_SUB, 0);
    EXPECT_TRUE(Boites().empty());
}

// The arguments are read in the caller's scope, before the call changes it.
TEST_F(Procedures, ArgumentsLusDansLaPorteeDeLAppelant) {
    SUB("Q", 2, 5, {"A%"});
    SUB("P", 6, 8, {"A%"});
    Lance({"Q(5)", "END", "SUB Q(A%)", "P(A% + 1)", "T% = A%", "END_SUB", "SUB P(A%)", "R% = A%",
           "END_SUB"});
    EXPECT_EQ(Entier("R%"), 6);
    EXPECT_EQ(Entier("T%"), 5);
    EXPECT_TRUE(Boites().empty());
}

// An argument that is one variable's name gives what the evaluator reads: the
// integer, the real rounded to 15 digits, the text, a number's text for a string
// parameter, and the evaluator's errors for what it cannot read.
TEST_F(Procedures, ArgumentsQuiNommentUneVariable) {
    const double inexact = 0.1 + 0.2; // 0.30000000000000004 as only a library could leave it
    const struct {
        const char* parametre;
        double x; // X's value
        const char* appel;
        const char* attendu;
        const char* boite = nullptr;
    } cas[] = {
        {"A%", 0, "P(I%)", "7"},
        {"A%", 0, "P( i% )", "7"},
        {"B", 0, "P(I%)", "7"},
        {"A%", 2.5, "P(X)", "2"},
        {"A%", 3.5, "P(X)", "4"},
        {"B", inexact, "P(X)", "0.3"},
        {"B", 0, "P(PI)", "3.14159265358979"},
        {"C$", 0, "P(S$)", "ab"},
        {"C$", 0, "P(I%)", "7"},
        {"C$", inexact, "P(X)", "0.3"},
        {"A%", 0, "P(S$)", "0", "(29) Not correct arithmetic expression"},
        {"A%", 0, "P(Z%)", "0", "(29) Not correct arithmetic expression"},
        {"C$", 0, "P(Z$)", "Z$"}, // an unknown name reads as its text
    };
    for (const auto& c : cas) {
        Nouveau_Cas();
        const std::string parametre = c.parametre;
        SUB("P", 4, 5, {parametre});
        int32_t x = 0;
        ASSERT_TRUE(Cherche_Variable("X", x));
        Table_Variables[size_t(x)].Reel = c.x;
        Lance({"I% = 7", "S$ = \"ab\"", c.appel, "END", "SUB P(" + parametre + ")", "END_SUB"});
        const std::string nom = "P!" + parametre, contexte = std::string(c.appel) + " " + c.attendu;
        if (parametre == "B") {
            EXPECT_EQ(Reel(nom), std::strtod(c.attendu, nullptr)) << contexte;
        } else {
            const std::string lu = parametre == "A%" ? std::to_string(Entier(nom)) : Chaine(nom);
            EXPECT_EQ(lu, c.attendu) << contexte;
        }
        if (c.boite)
            Boite_Unique(c.boite, contexte);
        else
            EXPECT_TRUE(Boites().empty()) << contexte << " " << Boites()[0];
    }
}

TEST_F(Procedures, NombreDArguments) {
    const struct {
        const char* appel;
        const char* boite; // null: the call runs
    } cas[] = {
        {"P(1, 2)", nullptr},
        {"P(1)", "(156) Not correct parameter number in SUB call. Line : 1"},
        {"P(1, 2, 3)", "(32) Illegal statement. Line : 1"},
        {"P (1, 2)", "(32) Illegal statement. Line : 1"}, // the name holds a blank
        {"P(\"a,b\", 2)", "(29) Not correct arithmetic expression : "},
        {"K(whatever, 1)", nullptr}, // no parameter: the list is ignored
        {"K()", nullptr},
        {"F(1)", "(218) Not correct parameter number in function call. Line : 1"},
        {"F(1, 2)", nullptr},
        {"F(1, 2, F\xA7"
         "0)",
         nullptr},
        {"P(1/0, 2)", "(29) Not correct arithmetic expression : Error when dividing. Line : 1"},
    };
    for (const auto& c : cas) {
        Nouveau_Cas();
        SUB("P", 2, 3, {"A%", "B%"});
        SUB("K", 4, 5);
        FNC("F", 6, 7, {"A%", "B%"});
        Lance({c.appel, "END", "SUB P(A%, B%)", "END_SUB", "SUB K()", "END_SUB", "FNC F(A%, B%)",
               "END_FNC"});
        if (c.boite)
            Boite_Unique(c.boite, c.appel);
        else
            EXPECT_TRUE(Boites().empty())
                << c.appel << " " << (Boites().empty() ? "" : Boites()[0]);
    }
}

TEST_F(Procedures, LesLocalesDisparaissentALaFin) {
    SUB("P", 2, 4, {"A%"});
    Cree_Variable_Entiere("P!L%"); // as DIM_LOCAL makes them
    Cree_Variable_Entiere("P!M$");
    Cree_Variable_Entiere("PX!L%");
    Cree_Variable_Entiere("Q!L%");
    Lance({"P(4)", "END", "SUB P(A%)", "R% = L%", "END_SUB"});
    EXPECT_FALSE(Variable_Existe("P!L%"));
    EXPECT_FALSE(Variable_Existe("P!M$"));
    EXPECT_TRUE(Variable_Existe("P!A%"));
    EXPECT_TRUE(Variable_Existe("PX!L%"));
    EXPECT_TRUE(Variable_Existe("Q!L%"));
    EXPECT_EQ(Entier("P!A%"), 4);
    EXPECT_TRUE(Boites().empty());
}

// A SUB that calls itself overwrites its own parameters: the outer call reads the
// inner call's value after it returns.
TEST_F(Procedures, LaRecursionEcraseLesParametres) {
    SUB("R", 2, 8, {"N%"});
    Table_IF[1] = {3, 0, 5};
    Nombre_IF = 1;
    Lance({"R(2)", "END", "SUB R(N%)", "IF N% > 0", "R(N% - 1)", "END_IF", "T% = T% * 10 + N% + 1",
           "END_SUB"});
    EXPECT_EQ(Entier("T%"), 111);
    EXPECT_TRUE(Boites().empty());
}

// The call stacks hold 1000 calls: the next one is refused and the stacks stay
// as they were.
TEST_F(Procedures, MilleAppelsImbriquesAuPlus) {
    for (bool fnc : {false, true}) {
        Nouveau_Cas();
        if (fnc)
            FNC("P", 2, 5);
        else
            SUB("P", 2, 5);
        Lance({"P()", "END", fnc ? "FNC P()" : "SUB P()", "N% = N% + 1", "P()",
               fnc ? "END_FNC" : "END_SUB"});
        EXPECT_EQ(Entier("N%"), 1000) << fnc;
        EXPECT_EQ(fnc ? Profondeur_Appels_FNC : Profondeur_Appels_SUB, 1000) << fnc;
        EXPECT_EQ((fnc ? Controle.Appels_FNC : Controle.Appels_SUB).size(), 1000u) << fnc;
        EXPECT_EQ(Boites(), Lignes{"(27) Too much nested GOSUB or EVENTS (more than 1000)"}) << fnc;
    }
}

TEST_F(Procedures, FNCEtRESULT) {
    const struct {
        const char* fonction;
        const char* resultat;
        double attendu;
    } cas[] = {
        {"F%", "X% * 2.5", 8},                                 // 7.5, ties to even
        {"F%", "2.5", 2},        {"F%", "16777217", 16777217}, // not through single precision
        {"F%", "4294967301", 5}, // the low 32 bits, as every integer argument
        {"F", "1/4", 0.25},      {"F$", "\"Ab\" + \"c\"", 0},
    };
    for (const auto& c : cas) {
        Nouveau_Cas();
        const std::string f = c.fonction, h = f + "\xA7"
                                                  "0";
        FNC(f, 2, 4, {"X%"});
        Lance({f + "(3, " + h + ")", "END", "FNC " + f + "(X%)",
               "RESULT " + std::string(c.resultat), "END_FNC"});
        if (f == "F$")
            EXPECT_EQ(Chaine(h), "Abc");
        else if (f == "F%")
            EXPECT_EQ(Entier(h), c.attendu) << c.resultat;
        else
            EXPECT_EQ(Reel(h), c.attendu) << c.resultat;
        EXPECT_EQ(Contexte.Dans_FNC, false);
    }
}

// The result goes to the variable named by the latest call: an inner call of the
// same FNC replaces it, so the outer RESULT stores into the inner call's variable.
TEST_F(Procedures, FNCRecursive) {
    FNC("F%", 2, 7, {"N%"});
    Table_IF[1] = {3, 0, 5};
    Nombre_IF = 1;
    Lance({"F%(1, F%\xA7"
           "0)",
           "END", "FNC F%(N%)", "IF N% > 0",
           "F%(N% - 1, F%\xA7"
           "1)",
           "END_IF", "RESULT N% + 10", "END_FNC"});
    EXPECT_EQ(Entier("F%\xA7"
                     "0"),
              0);
    EXPECT_EQ(Entier("F%\xA7"
                     "1"),
              10);
    EXPECT_TRUE(Boites().empty());
}

TEST_F(Procedures, RESULTSansVariableEtDeuxRESULT) {
    FNC("F%", 3, 5, {"A%"});
    FNC("K%", 6, 9);
    // F%(5) names the variable "5": nothing is written. K%'s list is its variable.
    Lance({"F%(5)", "K%(R%)", "END", "FNC F%(A%)", "RESULT 1", "END_FNC", "FNC K%()", "RESULT 3",
           "RESULT 4", "END_FNC"});
    EXPECT_EQ(Entier("R%"), 4);
    EXPECT_TRUE(Boites().empty());
}

TEST_F(Procedures, PorteesImbriquees) {
    SUB("P", 3, 6);
    FNC("F", 7, 10);
    // F calls P, which leaves by EXIT_SUB: the FNC's scope is the innermost again.
    Lance({"F()", "END", "END", "SUB P()", "T% = 1", "EXIT_SUB", "END_SUB", "FNC F()", "P()",
           "R% = 1", "END_FNC"});
    EXPECT_EQ(Entier("T%"), 1);
    EXPECT_EQ(Entier("R%"), 1);
    EXPECT_TRUE(Boites().empty());

    // Stopped inside F after P's end: F is the innermost scope.
    Nouveau_Cas();
    SUB("P", 3, 5);
    FNC("F", 6, 9);
    Lance({"F()", "END", "END", "SUB P()", "EXIT_SUB", "END_SUB", "FNC F()", "P()", "END",
           "END_FNC"});
    EXPECT_TRUE(Contexte.Dans_FNC);
    EXPECT_FALSE(Contexte.Dans_SUB);
    EXPECT_EQ(Contexte.Portees_Appels, Lignes{"FNC"});
    EXPECT_EQ(Contexte.Nom_FNC, "F");

    // A SUB called from a SUB: back in the outer one, its name and entry return.
    Nouveau_Cas();
    SUB("P", 2, 5);
    SUB("Q", 6, 7);
    Lance({"P()", "END", "SUB P()", "Q()", "END", "END_SUB", "SUB Q()", "END_SUB"});
    EXPECT_TRUE(Contexte.Dans_SUB);
    EXPECT_EQ(Contexte.Nom_SUB, "P");
    EXPECT_EQ(Contexte.Index_SUB, 1);
    EXPECT_EQ(Controle.Appels_SUB, std::vector<int32_t>{1}); // P's entry
}

TEST_F(Procedures, FinsSansAppel) {
    const struct {
        const char* instruction;
        const char* boite;
    } cas[] = {
        {"END_SUB", "(152) END_SUB without call. Line : 1"},
        {"EXIT_SUB", "(152) END_SUB without call. Line : 1"},
        {"END_FNC", "(217) END_FNC found without function call. Line : 1"},
        {"EXIT_FNC", "(217) END_FNC found without function call. Line : 1"},
        {"RESULT 1", "(219) RESULT found outside a function. Line : 1"},
    };
    for (const auto& c : cas) {
        Nouveau_Cas();
        Lance({c.instruction});
        Boite_Unique(c.boite, c.instruction);
    }
}

// What a call's text gives is kept per run: the same text calls what the next
// run's tables say.
TEST_F(Procedures, LAnalyseDUnAppelSuitLesTables) {
    SUB("P", 2, 3, {"A%"});
    Lance({"P(1, 2)", "END", "SUB P(A%)", "END_SUB"});
    Boite_Unique("(32) Illegal statement", "first run");
    Nouveau_Cas();
    SUB("P", 2, 3, {"A%", "B%"});
    Lance({"P(1, 2)", "END", "SUB P(A%, B%)", "END_SUB"});
    EXPECT_TRUE(Boites().empty());
    EXPECT_EQ(Entier("P!B%"), 2);
}

// --- Jumps and labels ---------------------------------------------------------

TEST_F(Procedures, GOTOEtLABEL) {
    Lance({"LABEL A, B", "GOTO B", "A:", "N% = 1", "END", "B:", "R% = 1", "GOTO A"});
    EXPECT_EQ(Entier("N%"), 1);
    EXPECT_EQ(Entier("R%"), 1);
    EXPECT_TRUE(Boites().empty());
}

TEST_F(Procedures, ErreursDeLabels) {
    const struct {
        Lignes programme;
        const char* boite;
    } cas[] = {
        {{"GOTO A", "A:"}, "(56) Not a legal label. Line : 1"}, // not declared
        {{"LABEL A", "GOTO  A", "A:"}, "(56) Not a legal label. Line : 2"},
        {{"LABEL A", "GOSUB B", "A:"}, "(56) Not a legal label. Line : 2"},
        {{"ON_ERROR_GOTO B"}, "(56) Not a legal label. Line : 1"},
        {{"RESTORE_LABEL B"}, "(56) Not a legal label. Line : 1"},
        {{"LABEL A", "LABEL A", "A:"}, "(68) Label defined twice. Line : 2"},
        {{"LABEL A", "B:"}, "(70) Label not defined (LABEL). Line : 1"},
        {{"LABEL A-B", "A-B:"}, "(70) Label not defined (LABEL). Line : 1"},
        {{"LABEL A", "A:", "a:"}, "(149) LABEL found several times. Line : 1"},
        {{"RETURN"}, "(83) RETURN without GOSUB. Line : 1"},
    };
    for (const auto& c : cas) {
        Nouveau_Cas();
        Lance(c.programme);
        Boite_Unique(c.boite, c.boite);
    }
    // The names before a failing one stay declared.
    Nouveau_Cas();
    Lance({"LABEL A, C, B", "A:", "B:"});
    EXPECT_TRUE(Controle_Label("A"));
    EXPECT_FALSE(Controle_Label("B"));
}

// A jump refused because its label was not declared yet goes once the label is.
TEST_F(Procedures, UnLabelDeclareApresUnSautRefuse) {
    Lance({"LABEL E, R", "ON_ERROR_GOTO E", "R:", "GOTO B", "END", "E:", "N% = N% + 1",
           "OFF_ERROR_GOTO", "LABEL B", "GOTO R", "B:", "T% = 1"});
    EXPECT_EQ(Entier("N%"), 1);
    EXPECT_EQ(Entier("T%"), 1);
    EXPECT_TRUE(Boites().empty());
}

TEST_F(Procedures, GOSUBEtRETURN) {
    Lance({"LABEL S", "GOSUB S", "GOSUB S", "END", "S:", "N% = N% + 1", "RETURN"});
    EXPECT_EQ(Entier("N%"), 2);
    EXPECT_EQ(Profondeur_Retours, 0);
    EXPECT_TRUE(Boites().empty());
}

// 999 nested GOSUBs run; the next one stops the program with structure error 27
// and leaves the return stack as it was.
TEST_F(Procedures, ProfondeurDesGOSUB) {
    Lance({"LABEL S", "S:", "N% = N% + 1", "GOSUB S"});
    EXPECT_EQ(Entier("N%"), 1000);
    EXPECT_EQ(Profondeur_Retours, 999);
    EXPECT_EQ(Pile_Retours[999], 3);
    EXPECT_EQ(Boites(), Lignes{"(27) Too much nested GOSUB or EVENTS (more than 1000)"});
}

// A queued event's handler ends at its RETURN, and the queue goes on.
TEST_F(Procedures, RETURNDUnEvenementEnFile) {
    Lance({"LABEL H", "END", "H:", "N% = N% + 1", "RETURN", "N% = 100"});
    ASSERT_TRUE(Programme_Arrete);
    Prend_Label_Evenement(2);
    Prend_Label_Evenement(2);
    EXPECT_EQ(Entier("N%"), 2);
    EXPECT_FALSE(Contexte.Evenement_En_Cours);
    EXPECT_TRUE(Programme_Arrete);
    EXPECT_TRUE(Boites().empty());
}

TEST_F(Procedures, ON_ERROR_GOTOEtOFF_ERROR_GOTO) {
    Lance({"LABEL E", "ON_ERROR_GOTO E", "X = 1/0", "END", "E:", "N% = ERROR_NUMBER",
           "R% = ERROR_LINE", "S$ = ERROR_TYPE$", "OFF_ERROR_GOTO", "X = 1/0", "T% = 1"});
    EXPECT_EQ(Entier("N%"), 29);
    EXPECT_EQ(Entier("R%"), 3);
    EXPECT_EQ(Chaine("S$"), "Not correct arithmetic expression : Error when dividing");
    EXPECT_FALSE(On_Error_Actif);
    EXPECT_EQ(Entier("T%"), 0);
    Boite_Unique("(29) Not correct arithmetic expression : Error when dividing. Line : 10", "off");
}

TEST_F(Procedures, RESTORE_LABEL) {
    Lance({"LABEL L, M", "RESTORE_LABEL L", "END", "DATA 1, 2", "L:", "DATA \"Ab\", 3", "M:"});
    EXPECT_TRUE(Contexte.DATA_Trouve);
    EXPECT_EQ(Contexte.DATA_Index_Courant, 5);
    EXPECT_EQ(Contexte.DATA_Reste, "\"Ab\", 3");
    // No DATA after the label: READ and RESTORE will find none.
    Nouveau_Cas();
    Lance({"LABEL L, M", "RESTORE_LABEL M", "END", "DATA 1, 2", "L:", "DATA \"Ab\", 3", "M:"});
    EXPECT_FALSE(Contexte.DATA_Trouve);
}

TEST_F(Procedures, ENDEtTERMINATE) {
    Lance({"N% = 1", "END", "N% = 2"});
    EXPECT_EQ(Entier("N%"), 1);
    EXPECT_TRUE(Programme_Arrete);

    Nouveau_Cas();
    Contexte.Mode_Autonome = false;
    Contexte.Demande_Execution = true;
    Lance({"N% = 1", "TERMINATE", "N% = 2"});
    EXPECT_EQ(Entier("N%"), 1);
    EXPECT_TRUE(Contexte.Programme_Termine);
    EXPECT_TRUE(Contexte.Mode_Autonome);
    EXPECT_FALSE(Contexte.Demande_Execution); // a waiting run is dropped
    EXPECT_EQ(Contexte.Derniere_Ligne, 0);
    Contexte.Programme_Termine = false;
}

TEST_F(Procedures, STOP) {
    Lance({"N% = 1", "STOP", "N% = 2"});
    // Logged boxes answer Yes: the program goes on.
    EXPECT_EQ(Entier("N%"), 2);
    Langue = 2;
    Lance({"N% = 1", "STOP"});
    Langue = 1;
    EXPECT_EQ(Boites(),
              (Lignes{"STOP at line 2. Continue or Not ?", "STOP en ligne 2. Continue ou Non ?"}));

    // No: run-time error 61, which ON_ERROR_GOTO diverts.
    Nouveau_Cas();
    Question_STOP = [](const std::string&) { return false; };
    Lance({"LABEL E", "ON_ERROR_GOTO E", "STOP", "N% = 5", "E:", "R% = ERROR_NUMBER"});
    EXPECT_EQ(Entier("N%"), 0);
    EXPECT_EQ(Entier("R%"), 61);
    Nouveau_Cas();
    Lance({"STOP", "N% = 5"});
    EXPECT_EQ(Boites(), Lignes{"(61) STOP. Line : 1"});
    EXPECT_EQ(Entier("N%"), 0);
}

TEST_F(Procedures, CHAIN) {
    std::ofstream(dossier_ + "/suite.bas", std::ios::binary)
        << "N% = 1\r\nPRINT \"\xE9t\xE9\"\r\nEND";
    std::ofstream(dossier_ + "/autre.BAS", std::ios::binary) << "A";
    const struct {
        std::string nom;
        Lignes lignes; // empty: error 99
    } cas[] = {
        {dossier_ + "/suite", {"N% = 1", "PRINT \"\xE9t\xE9\"", "END"}},
        {dossier_ + "/suite.bas", {"N% = 1", "PRINT \"\xE9t\xE9\"", "END"}},
        {dossier_ + "/autre.BAS", {"A"}},
        {dossier_ + "/absent", {}},
        {dossier_ + "/suite.bas.bas", {}},
    };
    for (const auto& c : cas) {
        Nouveau_Cas();
        Contexte.Mode_Autonome = c.lignes.empty(); // so that the error shows in a box
        Contexte.Lignes_Source = {"old"};
        Lance({"S$ = \"" + c.nom + "\"", "CHAIN S$", "N% = 2"});
        EXPECT_EQ(Entier("N%"), 0) << c.nom;
        if (c.lignes.empty()) {
            Boite_Unique("(99) Impossible to load the FILE. Line : 2", c.nom);
            EXPECT_EQ(Contexte.Lignes_Source, Lignes{"old"});
            continue;
        }
        EXPECT_TRUE(Boites().empty()) << c.nom;
        EXPECT_EQ(Contexte.Lignes_Source, c.lignes) << c.nom;
        EXPECT_TRUE(Contexte.Demande_Execution);
        EXPECT_TRUE(Contexte.Mode_Autonome);
        EXPECT_FALSE(Programme_Arrete);
    }
    Contexte.Demande_Execution = false;
}

// CHAIN writes out and closes the open files and frees every library: nothing the
// program wrote is lost, and no slot keeps a closed file.
TEST_F(Procedures, CHAINFermeLesFichiersEtLibereLesLibraries) {
    std::ofstream(dossier_ + "/suite.bas", std::ios::binary) << "END";
    const std::string ecrit = dossier_ + "/ecrit.txt";
    Fichiers_Texte[1] = std::fopen(ecrit.c_str(), "wb");
    ASSERT_NE(Fichiers_Texte[1], nullptr);
    std::fputs("kept\r\n", Fichiers_Texte[1]); // still in the buffer
    Table_Fichiers_Texte[1] = {"W", ecrit};
    const int32_t dernier = int32_t(Table_LIBRARY.size()) - 1;
    for (int32_t n : {1, dernier}) {
        Table_LIBRARY[size_t(n)].Module = dlopen("libm.so.6", RTLD_NOW);
        ASSERT_NE(Table_LIBRARY[size_t(n)].Module, nullptr);
        Table_LIBRARY[size_t(n)].Chargee = true;
    }
    // A missing file frees the LIBRARY slots (they load again when called) but
    // leaves the files open for the program that goes on.
    Lance({"LABEL E", "ON_ERROR_GOTO E", "CHAIN \"" + dossier_ + "/absent\"", "E:"});
    EXPECT_EQ(Numero_Erreur, 99);
    EXPECT_NE(Fichiers_Texte[1], nullptr);
    EXPECT_FALSE(Table_LIBRARY[1].Chargee);
    Lance({"CHAIN \"" + dossier_ + "/suite\""});
    EXPECT_TRUE(Boites().empty());
    EXPECT_EQ(Lit_Fichier(ecrit), "kept\r\n");
    EXPECT_EQ(Fichiers_Texte[1], nullptr);
    EXPECT_TRUE(Table_Fichiers_Texte[1].Mode.empty());
    for (int32_t n : {1, dernier}) {
        EXPECT_FALSE(Table_LIBRARY[size_t(n)].Chargee) << n;
        EXPECT_EQ(Table_LIBRARY[size_t(n)].Module, nullptr) << n;
    }
    Contexte.Demande_Execution = false;
}

} // namespace
