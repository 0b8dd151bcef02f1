// The SUB and FNC tables with their parameter variables, and the hoisting of FNC
// calls out of expressions into call statements with hidden result variables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/tables.h"
#include "kernel/variables.h"
#include "tests/kernel/kernel_fixture.h"
#include "tests/support/case_table.h"

namespace {

using Lignes = std::vector<std::string>;

// Runs small programs through the launch and then reads what it left in the shared tables: the SUB
// and FNC entries, the declared parameter variables and the prepared statements. Part of the tests
// covers the headers, both the accepted ones and those that stop the program with a message. The
// others cover FNC calls inside expressions, which become statements of their own placed before
// the one that used them, so that the result reaches the expression through a hidden variable.
// Since those insertions move later statements, the tests also check that table indexes and source
// line numbers still agree with the program.
class TablesProcedures : public LancementTest {};

// The entry's parameters as "NAME:kind", and the variables they declared.
Lignes Parametres(const Tableau_Procedure& e) {
    Lignes p;
    // The procedure tables are filled from entry 1, but the parameter lists inside an entry start
    // at 0.
    for (int32_t i = 0; i < e.Nombre_Parametres; ++i) {
        p.push_back(e.Noms_Parametres[size_t(i)] + ":" +
                    std::to_string(e.Types_Parametres[size_t(i)]));
        // Reading an entry also checks that each parameter exists as a variable of the same kind,
        // so every caller of this helper gets that check too.
        EXPECT_EQ(Type_Variable(e.Noms_Parametres[size_t(i)]), e.Types_Parametres[size_t(i)]);
    }
    return p;
}

TEST_F(TablesProcedures, EntreesSUBEtFNC) {
    // Statement indexes start at 0, so the leading END puts the first SUB at 1. Parameters are
    // stored in capitals behind the procedure's name and a !, which keeps equal names in two
    // procedures apart: a% of p becomes P!A%. The kind follows the suffix: 1 for %, 2 for $ and 3
    // for none.
    Lance({"END", "sub p(a%, B$ , c)", "END_SUB", "SUB Q()", "END_SUB", "FNC NAME$(X)", "END_FNC",
           "FNC K%()", "END_FNC", "FNC R( )", "END_FNC"});
    ASSERT_TRUE(Boites().empty());
    ASSERT_EQ(Nombre_SUB, 2);
    EXPECT_EQ(Table_SUB[1].Nom, "P");
    EXPECT_EQ(Table_SUB[1].Ligne_Debut, 1);
    EXPECT_EQ(Table_SUB[1].Ligne_Fin, 2);
    EXPECT_EQ(Parametres(Table_SUB[1]), (Lignes{"P!A%:1", "P!B$:2", "P!C:3"}));
    EXPECT_EQ(Table_SUB[2].Nom, "Q");
    EXPECT_EQ(Table_SUB[2].Nombre_Parametres, 0);

    ASSERT_EQ(Nombre_FNC, 3);
    const Tableau_Fnc& nom = Table_FNC[1];
    EXPECT_EQ(nom.Nom, "NAME$");
    EXPECT_EQ(nom.Type_Resultat, 2);
    EXPECT_EQ(nom.Ligne_Debut, 5);
    EXPECT_EQ(nom.Ligne_Fin, 6);
    EXPECT_EQ(Parametres(nom), Lignes{"NAME$!X:3"});
    // The result kind comes from the suffix of the function's own name: K% gives 1, and R, with no
    // suffix, gives 3.
    EXPECT_EQ(Table_FNC[2].Type_Resultat, 1);
    EXPECT_EQ(Table_FNC[3].Type_Resultat, 3);
    EXPECT_EQ(Table_FNC[3].Nombre_Parametres, 0);
    // Each FNC has the slot of its result variable after its parameters.
    for (int32_t n = 1; n <= Nombre_FNC; ++n)
        EXPECT_GT(Table_FNC[n].Noms_Parametres.size(), size_t(Table_FNC[n].Nombre_Parametres));
}

TEST_F(TablesProcedures, LaTableSUBGrandit) {
    Lignes source = {"END"};
    for (int i = 0; i < 8; ++i) {
        source.push_back("SUB P" + std::to_string(i) + "(A)");
        source.push_back("END_SUB");
    }
    Lance(source);
    ASSERT_TRUE(Boites().empty());
    ASSERT_EQ(Nombre_SUB, 8);
    EXPECT_EQ(Table_SUB[8].Nom, "P7");
    // END takes index 0 and each SUB takes two statements, so the eighth has its header at 15 and
    // its END_SUB at 16.
    EXPECT_EQ(Table_SUB[8].Ligne_Fin, 16);
}

// A header NAME(A1, ..., An).
std::string Entete(const std::string& debut, int n) {
    std::string liste;
    // The inner parentheses are needed: they build a std::string first, since two plain character
    // pointers cannot be added. With n = 3 the list is A1,A2,A3.
    for (int i = 1; i <= n; ++i) liste += (i > 1 ? "," : "") + ("A" + std::to_string(i));
    return debut + "(" + liste + ")";
}

struct Cas_Erreur {
    const char* nom;
    Lignes source;
    std::string boite;
};

// Messages about a header give its source line, counted from 1, while a missing END_SUB or END_FNC
// is reported without one. In the rows with a duplicate, the line is that of the second header, 3,
// not of the first.
const Cas_Erreur cas_erreurs[] = {
    {"SUB sans parentheses",
     {"END", "SUB P", "END_SUB"},
     "(155) Not correct SUB parameter. Line : 2"},
    {"SUB au parametre tableau",
     {"SUB P(A(1))", "END_SUB"},
     "(155) Not correct SUB parameter. Line : 1"},
    {"SUB au nom incorrect", {"SUB 1P(A)", "END_SUB"}, "(150) Not correct SUB name. Line : 1"},
    {"SUB au nom suivi d'un blanc",
     {"SUB P (A)", "END_SUB"},
     "(150) Not correct SUB name. Line : 1"},
    {"SUB deux fois",
     {"SUB P(A)", "END_SUB", "SUB P(B)", "END_SUB"},
     "(151) SUB name is already used. Line : 3"},
    {"SUB sans parenthese fermante",
     {"SUB P(A", "END_SUB"},
     "(48) Not correct expression. Line : 1"},
    {"parametre incorrect", {"SUB P(1A)", "END_SUB"}, "(27) Illegal variable name. Line : 1"},
    {"parametre vide", {"SUB P(A,,B)", "END_SUB"}, "(27) Illegal variable name. Line : 1"},
    {"parametre deux fois", {"SUB P(A, A)", "END_SUB"}, "(35) Name already defined. Line : 1"},
    {"SUB sans END_SUB", {"SUB P(A)"}, "(31) END_SUB not found"},
    {"FNC sans parentheses",
     {"FNC F", "END_FNC"},
     "(214) Not correct function parameter. Line : 1"},
    {"FNC au parametre tableau",
     {"FNC F(A(1))", "END_FNC"},
     "(214) Not correct function parameter. Line : 1"},
    {"FNC au nom incorrect", {"FNC F!(A)", "END_FNC"}, "(215) Not correct function name. Line : 1"},
    {"FNC deux fois",
     {"FNC F(A)", "END_FNC", "FNC F(B)", "END_FNC"},
     "(216) Function name is already used. Line : 3"},
    {"FNC sans END_FNC", {"FNC F(A)", "A = 1"}, "(32) END_FNC not found"},
    {"SUB de 256 parametres",
     {Entete("SUB P", 256), "END_SUB"},
     "(155) Not correct SUB parameter. Line : 1"},
    {"FNC de 255 parametres",
     {Entete("FNC F", 255), "END_FNC"},
     "(214) Not correct function parameter. Line : 1"},
};

CAS_NOMMES_PAR(Cas_Erreur, nom)
using ErreurDEntete = Table_Sur<TablesProcedures, Cas_Erreur>;

TEST_P(ErreurDEntete, ArreteLeProgramme) {
    Verifie_Arret(GetParam().source, {GetParam().boite});
}

TABLE_DE_CAS(TablesProcedures, ErreurDEntete, cas_erreurs);

// These are the largest counts that pass; one parameter more is refused in the error table above.
// The FNC limit is one lower because its result variable takes a slot too: 254 parameters and the
// result fill 255 names.
TEST_F(TablesProcedures, LesPlusGrandsEntetesAdmis) {
    Lance({"END", Entete("SUB P", 255), "END_SUB", Entete("FNC Q", 254), "END_FNC"});
    ASSERT_TRUE(Boites().empty());
    EXPECT_EQ(Table_SUB[1].Nombre_Parametres, 255);
    EXPECT_EQ(Table_SUB[1].Noms_Parametres[254], "P!A255");
    EXPECT_EQ(Table_FNC[1].Nombre_Parametres, 254);
    EXPECT_EQ(Table_FNC[1].Noms_Parametres.size(), 255u);
}

// Functions of the hoisting cases: F and G take one parameter, K none.
const Lignes fonctions = {"END",     "FNC F(X)", "END_FNC", "FNC G(X)",
                          "END_FNC", "FNC K()",  "END_FNC"};

// One row: the statements placed before the shared functions, and what they must have become after
// the calls were taken out.
struct Cas_Hissage {
    const char* nom;
    Lignes source;    // before the functions
    Lignes programme; // the prepared statements before the functions
};

// A hidden variable is the function's name, the character 0xA7 and a number counted from 0, and it
// is passed as an extra last argument of the call. In F(G(1)) the outer call gets 0 and the inner
// one 1, yet the G statement comes first because F needs its result. The literals are cut after
// \xA7 because a hex escape swallows every hex digit that follows, so the 0 or 1 would become part
// of the character.
const Cas_Hissage cas_hissage[] = {
    {"deux appels",
     {"PRINT F(2)+F(3)"},
     {"F(2,F\xA7"
      "0)",
      "F(3,F\xA7"
      "1)",
      "PRINT F\xA7"
      "0+F\xA7"
      "1"}},
    {"appel dans un appel",
     {"A = F(G(1))"},
     {"G(1,G\xA7"
      "1)",
      "F(G\xA7"
      "1,F\xA7"
      "0)",
      "A = F\xA7"
      "0"}},
    {"fonction sans parametre",
     {"X = K()"},
     {"K(K\xA7"
      "0)",
      "X = K\xA7"
      "0"}},
    {"casse du programme",
     {"print f(2)"},
     {"f(2,F\xA7"
      "0)",
      "print F\xA7"
      "0"}},
    {"instruction d'appel", {"F(5)"}, {"F(5)"}},
    {"apres un signe de comparaison",
     {"A = B>F(5)", "A = B<F(5)", "PRINT 1;F(5)"},
     {"A = B>F(5)", "A = B<F(5)", "PRINT 1;F(5)"}},
    {"dans une chaine", {"A$ = \"F(1)\" + \"x\""}, {"A$ = \"F(1)\" + \"x\""}},
    {"nom plus long", {"A = DEF(1) + FF(2)"}, {"A = DEF(1) + FF(2)"}},
    {"parentheses dans les arguments",
     {"A = 2*F((1+2)*3, \")\")"},
     {"F((1+2)*3, \")\",F\xA7"
      "0)",
      "A = 2*F\xA7"
      "0"}},
};

CAS_NOMMES_PAR(Cas_Hissage, nom)
using AppelsHisses = Table_Sur<TablesProcedures, Cas_Hissage>;

TEST_P(AppelsHisses, SortentDesExpressions) {
    const Cas_Hissage& c = GetParam();
    Lignes source = c.source;
    // The functions go after the tested statements, so the expected program can be built the same
    // way, by adding the same list to the expected statements.
    source.insert(source.end(), fonctions.begin(), fonctions.end());
    Lance(source);
    ASSERT_TRUE(Boites().empty());
    Lignes attendu = c.programme;
    attendu.insert(attendu.end(), fonctions.begin(), fonctions.end());
    EXPECT_EQ(Contexte.Programme_Prepare, attendu);
    // Every statement keeps the line of the statement it came from.
    Lignes numeros;
    for (size_t i = 0; i < attendu.size(); ++i)
        numeros.push_back(std::to_string(i < c.programme.size() ? 1 : i - c.programme.size() + 2));
    // The formula above holds for one source line only, so the row with several statements is left
    // out of this comparison.
    if (c.source.size() == 1) {
        EXPECT_EQ(Contexte.Numeros_Lignes_Source, numeros);
    }
    // The FNC entries follow their headers.
    for (int32_t n = 1; n <= Nombre_FNC; ++n) {
        // The inserted calls push the functions down, so an entry whose indexes were not moved
        // along would point at some other statement here.
        EXPECT_EQ(Contexte.Programme_Prepare[size_t(Table_FNC[n].Ligne_Debut)].substr(0, 4),
                  "FNC ");
        EXPECT_EQ(Contexte.Programme_Prepare[size_t(Table_FNC[n].Ligne_Fin)], "END_FNC");
    }
}

TABLE_DE_CAS(TablesProcedures, AppelsHisses, cas_hissage);

TEST_F(TablesProcedures, UnAppelJusteAvantUnEnteteDecaleLaTableFNC) {
    // One call stands before the header of G and another inside its body, so the two ends of that
    // entry must move by different amounts.
    Lance({"FNC F(X)", "END_FNC", "A = F(1)", "FNC G(X)", "B = F(2)", "END_FNC"});
    ASSERT_TRUE(Boites().empty());
    EXPECT_EQ(Contexte.Programme_Prepare, (Lignes{"FNC F(X)", "END_FNC",
                                                  "F(1,F\xA7"
                                                  "0)",
                                                  "A = F\xA7"
                                                  "0",
                                                  "FNC G(X)",
                                                  "F(2,F\xA7"
                                                  "1)",
                                                  "B = F\xA7"
                                                  "1",
                                                  "END_FNC"}));
    // An inserted call repeats the line of the statement it was taken from, hence 3 and 5 twice.
    EXPECT_EQ(Contexte.Numeros_Lignes_Source, (Lignes{"1", "2", "3", "3", "4", "5", "5", "6"}));
    EXPECT_EQ(Table_FNC[1].Ligne_Debut, 0);
    EXPECT_EQ(Table_FNC[1].Ligne_Fin, 1);
    // The header of G was statement 3 and moves by one to 4; its END_FNC was 5 and moves by two to
    // 7. The entry of F lies before both insertions and stays as it was.
    EXPECT_EQ(Table_FNC[2].Ligne_Debut, 4);
    EXPECT_EQ(Table_FNC[2].Ligne_Fin, 7);
}

TEST_F(TablesProcedures, LesVariablesCacheesOntLeTypeDuResultat) {
    Lance({"A$ = NAME$(1) + NAME$(2)", "B% = N%(1)", "END", "FNC NAME$(X)", "END_FNC", "FNC N%(X)",
           "END_FNC"});
    ASSERT_TRUE(Boites().empty());
    EXPECT_EQ(Type_Variable("NAME$\xA7"
                            "0"),
              Chaine_Simple);
    EXPECT_EQ(Type_Variable("NAME$\xA7"
                            "1"),
              Chaine_Simple);
    // The numbering runs on across functions: the two NAME$ calls took 0 and 1, so the first N%
    // call gets 2.
    EXPECT_EQ(Type_Variable("N%\xA7"
                            "2"),
              Entier_Simple);
}

} // namespace
