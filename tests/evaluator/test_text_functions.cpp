// Text, conversion and text-argument functions: results, failures with their
// details, the code page, paths, windows, addresses and disks.
#include <QStorageInfo>
#include <QWidget>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>

#include "evaluator/evaluator.h"
#include "evaluator/numbers.h"
#include "kernel/arrays.h"
#include "kernel/context.h"
#include "kernel/errors.h"
#include "kernel/labels.h"
#include "kernel/variables.h"
#include "platform/codepage.h"
#include "platform/low_memory.h"
#include "tests/kernel/kernel_fixture.h"
#include "tests/support/expression_cases.h"
#include "tests/support/text_limit.h"

namespace {

class Fonctions_Texte : public NoyauTest {
  protected:
    // The separator is a global that one test changes to a comma. Restoring it here rather than at
    // the end of that test also covers a test that leaves early on a fatal assertion.
    void TearDown() override {
        Separateur_Decimal = '.';
        NoyauTest::TearDown();
    }
};

using Cas = Cas_Expression;
constexpr auto Verifie = Verifie_Chaine;

// An evaluation that succeeds, as a number.
double Valeur(const std::string& expression) {
    // A failed evaluation is recorded with its expression and the test goes on with the value
    // returned. A fatal assertion cannot be used here, because it needs a function that returns
    // nothing.
    const double v = Evalue_Expression_Numerique(expression);
    EXPECT_FALSE(Erreur_Expression) << expression << ": " << Texte_Erreur_Expression;
    return v;
}

constexpr const char* Negatif = "Function call with negative value";
constexpr const char* Negatif_Ou_Nul = "Function call with negative or zero value";
constexpr const char* Entier_Attendu = "Whole number expected";
constexpr const char* Erreur = "Error in function";

TEST_F(Fonctions_Texte, InspectionsDUnTexte) {
    // HEX reads a 32-bit two's complement number: FFFFFFFF is -1, leading zeros do not count, and
    // 100000000 no longer fits. VAL accepts spaces around the number where HEX refuses them. 1E400
    // is beyond the range of a double, so VAL fails on it; NUMERIC answers 0 to what VAL refuses
    // instead of failing.
    const Cas cas[] = {
        {"LEN(\"\")", "0"},
        {"LEN(\"abc\")+1", "4"},
        {"len(\"abc\")", "3"},
        {"LEN(\"abc\")+LEFT$(\"a\",1)", nullptr}, // a number and a text
        {"ASC(\"\")", "0"},
        {"ASC(\"Ab\")", "65"},
        {"ASC(\"\xE9\")", "233"},
        {"ASC(CHR$(0))", "0"},
        {"LEN(CHR$(0))", "1"},
        {"HEX(\"FF\")", "255"},
        {"HEX(\"ff\")", "255"},
        {"HEX(\"FFFFFFFF\")", "-1"},
        {"HEX(\"80000000\")", "-2147483648"},
        {"HEX(\"00000000000a\")", "10"},
        {"HEX(\"100000000\")", nullptr, Erreur},
        {"HEX(\"\")", nullptr, Erreur},
        {"HEX(\"G1\")", nullptr, Erreur},
        {"HEX(\"-1\")", nullptr, Erreur},
        {"HEX(\" FF\")", nullptr, Erreur},
        {"VAL(\"1e3\")", "1000"},
        {"VAL(\" -2.5 \")", "-2.5"},
        {"VAL(\"0.1\")*3", "0.3"},
        {"VAL(\"abc\")", nullptr, Erreur},
        {"VAL(\"\")", nullptr, Erreur},
        {"VAL(\"1,5\")", nullptr, Erreur},
        {"VAL(\"1E400\")", nullptr, Erreur},
        {"NUMERIC(\"1.5E2\")", "1"},
        {"NUMERIC(\"1,5\")", "0"},
        {"NUMERIC(\"x\")", "0"},
        {"NUMERIC(\"\")", "0"},
        {"NUMERIC(\"1E400\")", "0"},
    };
    for (const Cas& c : cas) Verifie(c);
}

TEST_F(Fonctions_Texte, VirguleDecimale) {
    // The separator works both ways: VAL and NUMERIC now refuse the point, and STR$ writes a
    // comma.
    Separateur_Decimal = ',';
    const Cas cas[] = {
        {"VAL(\"1,5\")*2", "3"},   {"VAL(\"1.5\")", nullptr, Erreur}, {"NUMERIC(\"1.5\")", "0"},
        {"NUMERIC(\"1,5\")", "1"}, {"STR$(VAL(\"1,5\"))", "1,5"},
    };
    for (const Cas& c : cas) Verifie(c);
}

TEST_F(Fonctions_Texte, Transformations) {
    // Accented letters cannot be converted by a fixed offset: E9 and C9 are 0x20 apart, but FF
    // pairs with 9F and 9C with 8C. The TRIM$ rows show that tab, CR, LF and the zero character go
    // as well as spaces, while inner spaces stay.
    const Cas cas[] = {
        {"UPPER$(\"abc \xE9\xE0\xFF\x9C\x9A\")", "ABC \xC9\xC0\x9F\x8C\x8A"},
        {"LOWER$(\"ABC \xC9\xC0\x9F\x8C\x8A\")", "abc \xE9\xE0\xFF\x9C\x9A"},
        // Letters whose other case is no single character of the code page stay.
        {"UPPER$(\"\xDF\xB5\")", "\xDF\xB5"},
        {"UPPER$(\"1+x\")", "1+X"},
        {"UPPER$(\"a\")+LOWER$(\"B\")", "Ab"},
        {"TRIM$(CHR$(9)+\" a b\"+CHR$(13)+CHR$(10))", "a b"},
        {"TRIM$(CHR$(0)+\"a\"+CHR$(32))", "a"},
        {"TRIM$(\"   \")", ""},
        {"LTRIM$(\"  a \")", "a "},
        {"RTRIM$(\" a  \")", " a"},
        {"REVERSE$(\"abc\")", "cba"},
        {"REVERSE$(\"\")", ""},
    };
    for (const Cas& c : cas) Verifie(c);
}

TEST_F(Fonctions_Texte, PartiesDeChemins) {
    struct Chemin {
        const char* chemin;
        const char* disque;
        const char* dossier;
        const char* nom;
        const char* extension;
    };
    // In each row the folder followed by the name gives back the whole path. The folder ends at
    // the last backslash, or after the colon when there is none, and the extension starts at the
    // last dot of the name alone, so the dot in "dir\a.b\file" gives no extension. For a network
    // path, the disk is the server with its share.
    const Chemin chemins[] = {
        {"C:\\DATA\\A.TXT", "C:", "C:\\DATA\\", "A.TXT", ".TXT"},
        {"C:A.TXT", "C:", "C:", "A.TXT", ".TXT"},
        {"\\\\srv\\share\\dir\\f.tar.gz", "\\\\srv\\share", "\\\\srv\\share\\dir\\", "f.tar.gz",
         ".gz"},
        {"\\\\srv\\share", "\\\\srv\\share", "\\\\srv\\", "share", ""},
        {"\\\\srv", "\\\\srv", "\\\\", "srv", ""},
        {"dir\\a.b\\file", "", "dir\\a.b\\", "file", ""},
        {"A.TXT", "", "", "A.TXT", ".TXT"},
        {"C:\\DATA\\", "C:", "C:\\DATA\\", "", ""},
        {"/home/x.txt", "", "", "/home/x.txt", ".txt"}, // "/" separates nothing
        {"", "", "", "", ""},
    };
    for (const Chemin& c : chemins) {
        // The four functions take the same argument, so its text is built once. The expression
        // receives single backslashes; the doubled ones exist just in the C++ literals.
        const std::string argument = std::string("(\"") + c.chemin + "\")";
        Verifie({"FILE_EXTRACT_DISK$" + argument, c.disque});
        Verifie({"FILE_EXTRACT_PATH$" + argument, c.dossier});
        Verifie({"FILE_EXTRACT_NAME$" + argument, c.nom});
        Verifie({"FILE_EXTRACT_EXTENSION$" + argument, c.extension});
    }
}

TEST_F(Fonctions_Texte, DecoupesEtConstructions) {
    // Lengths and positions past the end are cut to the text, while negative ones fail. MID$ and
    // INSERT$ count positions from 1 and refuse 0, whereas RIGHT_POS$ answers 0 with an empty
    // text. 1E3 is refused as a length although its value is whole. When two arguments are wrong,
    // the detail names the one checked first.
    const Cas cas[] = {
        {"LEFT$(\"abc\",0)", ""},
        {"LEFT$(\"abc\",2)", "ab"},
        {"LEFT$(\"abc\",5)", "abc"},
        {"LEFT$(\"abc\",0-1)", nullptr, Negatif},
        {"LEFT$(\"abc\",1.5)", nullptr, Entier_Attendu},
        {"LEFT$(\"abc\",3/2)", nullptr, Entier_Attendu},
        {"LEFT$(\"abc\",1E3)", nullptr, Entier_Attendu},
        {"LEFT$(\"abc\")", nullptr},
        {"LEFT$(\"abc\")+LEN(\"a\")", nullptr}, // the blocked call stops later ones too
        {"RIGHT$(\"abc\",2)", "bc"},
        {"RIGHT$(\"abc\",5)", "abc"},
        {"RIGHT$(\"abc\",0)", ""},
        {"RIGHT$(\"abc\",0-1)", nullptr, Negatif},
        {"RIGHT_POS$(\"abcdef\",3)", "cdef"},
        {"RIGHT_POS$(\"abcdef\",6)", "f"},
        {"RIGHT_POS$(\"abcdef\",7)", ""},
        {"RIGHT_POS$(\"abcdef\",0)", ""},
        {"RIGHT_POS$(\"abcdef\",0-1)", nullptr, Negatif},
        {"MID$(\"abcdef\",2,3)", "bcd"},
        {"MID$(\"abcdef\",5,10)", "ef"},
        {"MID$(\"abcdef\",10,2)", ""},
        {"MID$(\"abcdef\",2,0)", ""},
        {"MID$(\"abcdef\",0,1)", nullptr, Negatif_Ou_Nul},
        {"MID$(\"abcdef\",1,0-1)", nullptr, Negatif},
        {"MID$(\"abcdef\",0,0-1)", nullptr, Negatif_Ou_Nul}, // the position first
        {"INSERT$(\"abc\",\"X\",2)", "aXbc"},
        {"INSERT$(\"abc\",\"X\",1)", "Xabc"},
        {"INSERT$(\"abc\",\"X\",4)", "abcX"},
        {"INSERT$(\"abc\",\"X\",10)", "abcX"},
        {"INSERT$(\"abc\",\"X\",0)", nullptr, Negatif_Ou_Nul},
        {"STRING$(3,\"x\")", "xxx"},
        {"STRING$(3,\"xy\")", nullptr, "Function call with invalid character"},
        {"STRING$(2,\"\")", nullptr, "Function call with invalid character"},
        {"STRING$(0,\"x\")", nullptr, Negatif_Ou_Nul},
        {"STRING$(0,\"xy\")", nullptr, Negatif_Ou_Nul}, // the count first
        {"MID$(LEFT$(\"abcdef\",4),2,2)+RIGHT$(\"xyz\",1)", "bcz"},
    };
    for (const Cas& c : cas) Verifie(c);
}

// A text past the longest one is refused before it is built, by the functions
// that build texts and by the concatenation alike.
TEST_F(Fonctions_Texte, TexteLePlusLong) {
    Verifie_Chaines({
        {"STRING$(2147483647,\"a\")", nullptr, Erreur},
        {"LEN(STRING$(2147483647,\"a\"))", nullptr, Erreur},
    });
    // Created after the checks above, which therefore run under the ordinary limit. It lives to
    // the end of the test, so the doubling loop below is held to 8 characters too.
    const Limite_Texte_Reduite limite(8);
    // The limit applies to results and not to the texts passed in: RIGHT_POS$ on nine characters
    // succeeds from position 2, which leaves eight, and fails from position 1, which leaves nine.
    // A length of exactly 8 is still accepted.
    Verifie_Chaines({
        {"STRING$(8,\"a\")", "aaaaaaaa"},
        {"STRING$(9,\"a\")", nullptr, Erreur},
        {"\"abcd\"+\"efgh\"", "abcdefgh"},
        {"\"abcd\"+\"efgh\"+\"i\"", nullptr, Erreur},
        {"STRING$(5,\"a\")+STRING$(4,\"b\")", nullptr, Erreur},
        {"INSERT$(\"abcd\",\"efgh\",2)", "aefghbcd"},
        {"INSERT$(\"abcd\",\"efghi\",9)", nullptr, Erreur},
        {"LEFT$(\"abcdefghi\",8)", "abcdefgh"},
        {"LEFT$(\"abcdefghi\",9)", nullptr, Erreur},
        {"RIGHT$(\"abcdefghi\",9)", nullptr, Erreur},
        {"RIGHT_POS$(\"abcdefghi\",2)", "bcdefghi"},
        {"RIGHT_POS$(\"abcdefghi\",1)", nullptr, Erreur},
        {"MID$(\"abcdefghi\",1,9)", nullptr, Erreur},
        {"UPPER$(\"abcdefghi\")", nullptr, Erreur},
    });
    // A text that doubles until it would pass the limit.
    ASSERT_TRUE(Cree_Variable_Chaine("D$"));
    // The variable just created has the last index in use, so this holds only as long as no other
    // variable is created in between.
    const int32_t d = Prochaine_Variable - 1;
    Ecrit_Variable_Chaine(d, "a");
    // The lengths are 2, 4 and 8. Each pass stores the result back in D$ and so doubles the input
    // of the next; the evaluation after the loop would need 16.
    for (size_t longueur = 2; longueur <= 8; longueur *= 2) {
        Ecrit_Variable_Chaine(d, Evalue_Expression_Chaine("D$+D$"));
        ASSERT_FALSE(Erreur_Expression) << longueur;
        EXPECT_EQ(Table_Variables[size_t(d)].Chaine.size(), longueur);
    }
    Verifie_Chaine({"D$+D$", nullptr, Erreur});
}

TEST_F(Fonctions_Texte, ConversionsDeNombres) {
    // HEX$ writes negative numbers as 32-bit two's complement, so -5 becomes FFFFFFFB, and HEX
    // reads that back as -5. The accepted range is lopsided for the same reason: 2147483648 is
    // refused while -2147483648 gives 80000000.
    const Cas cas[] = {
        {"CHR$(65)", "A"},
        {"CHR$(233)", "\xE9"},
        {"CHR$(65.5)", nullptr, Entier_Attendu},
        {"CHR$(256)", nullptr, "Function call with value greater than 255"},
        {"CHR$(0-1)", nullptr, Negatif},
        {"STR$(1.5)", "1.5"},
        {"STR$(1/3)", "0.333333333333333"},
        {"STR$(0-2)+\"!\"", "-2!"},
        {"STR$(1E20)", "1E20"},
        {"HEX$(255)", "FF"},
        {"HEX$(0)", "0"},
        {"HEX$(2147483647)", "7FFFFFFF"},
        {"HEX$(0-1)", "FFFFFFFF"},
        {"HEX$(0-2147483648)", "80000000"},
        {"HEX$(2147483648)", nullptr, Entier_Attendu},
        {"HEX$(1.5)", nullptr, Entier_Attendu},
        {"HEX(HEX$(0-5))", "-5"},
    };
    for (const Cas& c : cas) Verifie(c);
}

TEST_F(Fonctions_Texte, DetailsEnFrancais) {
    // The same failures as in the default language, with their details expected as bytes of the
    // code page. Where a letter from a to f follows an accented one, the literal is cut so that
    // the hexadecimal escape does not swallow it.
    Langue = 2;
    const Cas cas[] = {
        {"LEFT$(\"a\",0-1)", nullptr, "Appel interdit d'une fonction avec valeur n\xE9gative"},
        {"MID$(\"a\",0,1)", nullptr,
         "Appel interdit d'une fonction avec valeur n\xE9gative ou nulle"},
        {"CHR$(300)", nullptr, "Appel interdit d'une fonction avec valeur sup\xE9rieure \xE0 255"},
        {"STRING$(1,\"ab\")", nullptr, "Appel d'une fonction avec caract\xE8re invalide"},
        {"HEX(\"Z\")", nullptr, "Erreur dans une fonction"},
        {"CHR$(1.5)", nullptr, "Nombre entier attendu"},
        {"INSTR_POS(\"a\",\"a\",0)", nullptr,
         "Appel interdit d'une fonction avec valeur n\xE9gative ou nulle"},
        {"ADR(\"NOPE\")", nullptr,
         "Variable non d\xE9"
         "clar\xE9"
         "e (DIM)"},
        {"DISK_EXISTS(\"CD\")", nullptr, "Erreur dans une fonction"},
    };
    for (const Cas& c : cas) Verifie(c);
}

TEST_F(Fonctions_Texte, LabelsEtVariables) {
    ASSERT_TRUE(Insere_Label("HERE", 3));
    ASSERT_TRUE(Cree_Variable_Entiere("A%"));
    // Labels and variables are found whatever the letter case. The type sign belongs to the name:
    // A% exists here, yet VARIABLE("A") answers 0.
    const Cas cas[] = {
        {"LABEL(\"here\")", "1"}, {"LABEL(\"THERE\")", "0"}, {"VARIABLE(\"a%\")", "1"},
        {"VARIABLE(\"A\")", "0"}, {"VARIABLE(\"PI\")", "1"}, // a system variable
    };
    for (const Cas& c : cas) Verifie(c);
}

TEST_F(Fonctions_Texte, FichiersEtDossiers) {
    // A name outside ASCII reaches the file system in UTF-8.
    std::ofstream(dossier_ + "/\xC3\xA9t\xC3\xA9.txt") << "x";
    // The text opens a quote that each row closes after its own ending. The rows write the
    // accented letter as the single byte E9, while the file on disk was created with the two bytes
    // C3 A9, so the lookup has to convert the name.
    const std::string d = "\"" + dossier_;
    const Cas cas[] = {
        {"DIR_EXISTS(" + d + "\")", "1"},
        {"FILE_EXISTS(" + d + "\")", "0"},
        {"FILE_EXISTS(" + d + "/\xE9t\xE9.txt\")", "1"},
        {"DIR_EXISTS(" + d + "/\xE9t\xE9.txt\")", "0"},
        {"FILE_EXISTS(" + d + "/missing\")", "0"},
        {"DIR_EXISTS(" + d + "/missing\")", "0"},
        {"FILE_EXISTS(\"\")", "0"},
    };
    for (const Cas& c : cas) Verifie(c);
}

TEST_F(Fonctions_Texte, FenetreParSonTitre) {
    // The window is never shown, so the search must also find hidden ones. Its title is converted
    // from the code page so that it matches the bytes in the expression.
    QWidget fenetre;
    fenetre.setWindowTitle(cp1252::Vers_QString("Fen\xEAtre d'essai"));
    QWidget enfant(&fenetre); // no top-level window
    enfant.setWindowTitle(QStringLiteral("Enfant"));
    EXPECT_EQ(Valeur("HANDLE_FORM(\"Fen\xEAtre d'essai\")"), double(fenetre.winId()));
    // Zero is the answer for a title that is not found. Without this check, a window with no
    // handle would make the comparison above pass on a failed search.
    EXPECT_NE(fenetre.winId(), 0u);
    EXPECT_EQ(Valeur("HANDLE_FORM(\"Fen\xEAtre\")"), 0);         // the whole title only
    EXPECT_EQ(Valeur("HANDLE_FORM(\"fen\xEAtre d'essai\")"), 0); // in its letter case
    EXPECT_EQ(Valeur("HANDLE_FORM(\"Enfant\")"), 0);
}

TEST_F(Fonctions_Texte, Recherches) {
    // INSTR_RIGHT counts from the right end to the last character of the last match: in "abcabc"
    // the last "ab" ends at 5, and 6-5+1 = 2. INSTR_LAST accepts overlapping matches, so "aa" in
    // "aaa" is at 2. INSTR_POS includes its start position but still counts from the beginning of
    // the text. In the last row the quoted commas separate no arguments, and 2+4 = 6.
    const Cas cas[] = {
        {"INSTR(\"hello\",\"l\")", "3"},
        {"INSTR_LAST(\"hello\",\"l\")", "4"},
        {"INSTR_RIGHT(\"hello\",\"l\")", "2"},
        {"INSTR(\"hello\",\"L\")", "0"},
        {"INSTR(\"hello\",\"\")", "0"},
        {"INSTR_LAST(\"hello\",\"\")", "0"},
        {"INSTR_RIGHT(\"hello\",\"\")", "0"},
        {"INSTR(\"\",\"a\")", "0"},
        {"INSTR(\"ab\",\"abc\")", "0"},
        {"INSTR_LAST(\"aaa\",\"aa\")", "2"},
        {"INSTR_RIGHT(\"abcabc\",\"ab\")", "2"},
        {"INSTR_RIGHT(\"abcabc\",\"c\")", "1"},
        {"INSTR_RIGHT(\"abcabc\",\"abcabc\")", "1"},
        {"INSTR_LAST(\"abcabc\",\"abcabc\")", "1"},
        {"INSTR_POS(\"hello\",\"l\",4)", "4"},
        {"INSTR_POS(\"hello\",\"l\",5)", "0"},
        {"INSTR_POS(\"hello\",\"o\",5)", "5"},
        {"INSTR_POS(\"hello\",\"l\",9)", "0"},
        {"INSTR_POS(\"abcabc\",\"b\",3)", "5"},
        {"INSTR_POS(\"abc\",\"c\",3)", "3"},
        {"INSTR_POS(\"hello\",\"\",1)", "0"},
        {"INSTR_POS(\"hello\",\"l\",0)", nullptr, Negatif_Ou_Nul},
        {"INSTR_POS(\"hello\",\"l\",2.5)", nullptr, Entier_Attendu},
        {"INSTR(\"a,b\",\",\")+INSTR_POS(\"a,b,c\",\",\",3)", "6"},
    };
    for (const Cas& c : cas) Verifie(c);
}

TEST_F(Fonctions_Texte, AdressesDesVariables) {
    ASSERT_TRUE(Cree_Variable_Entiere("A%"));
    ASSERT_TRUE(Cree_Variable_Chaine("S$"));
    ASSERT_TRUE(Cree_Variable_Chaine("E$"));
    ASSERT_TRUE(Cree_Variable_Reelle("X"));
    int32_t index;
    ASSERT_TRUE(Cherche_Variable("S$", index));
    // E$ is left empty on purpose: the rows at the end of the test need a text variable without
    // characters.
    Ecrit_Variable_Chaine(index, "hi");
    ASSERT_TRUE(Cherche_Variable("X", index));
    Ecrit_Variable_Reelle(index, 2.5);

    const double a = Valeur("ADR(A%)");
    EXPECT_EQ(Valeur("ADR(a%)"), a);
    // The address is checked before the write, since a wrong one would bring down the whole test
    // program instead of failing this test. The length follows the type: 4 bytes for an integer, 3
    // for "hi" with its final zero, 8 for a real.
    ASSERT_TRUE(memoire_basse::Adresse_Valide(uint64_t(a), 4));
    // The address is the variable's own storage: a write through it is seen.
    *reinterpret_cast<int32_t*>(uintptr_t(a)) = 1234;
    EXPECT_EQ(Valeur("A%"), 1234);

    const double s = Valeur("ADR(S$)");
    ASSERT_TRUE(memoire_basse::Adresse_Valide(uint64_t(s), 3));
    EXPECT_STREQ(reinterpret_cast<const char*>(uintptr_t(s)), "hi"); // zero-ended
    const double x = Valeur("ADR(X)");
    ASSERT_TRUE(memoire_basse::Adresse_Valide(uint64_t(x), 8));
    EXPECT_EQ(*reinterpret_cast<const double*>(uintptr_t(x)), 2.5);

    const Cas cas[] = {
        {"ADR(E$)", nullptr, Erreur}, // an empty text has no character
        {"ADR(\"NOPE\")", nullptr, "Not defined variable (DIM)"},
        {"ADR(NOPE)", nullptr}, // an unknown name stays a name: no call
    };
    for (const Cas& c : cas) Verifie(c);
    EXPECT_EQ(Valeur("ADR(\"a%\")"), a); // the name written as a text
}

TEST_F(Fonctions_Texte, AdressesDesElements) {
    // The sizes given are the highest indexes, counted from 0: T% has 4 elements, M% has 3 rows of
    // 4 integers, and K ends in a dimension of 3 reals.
    ASSERT_TRUE(Cree_Tableau_Entier1("T%", 3));
    ASSERT_TRUE(Cree_Tableau_Reel1("R", 3));
    ASSERT_TRUE(Cree_Tableau_Chaine1("C$", 2));
    ASSERT_TRUE(Cree_Tableau_Entier2("M%", 2, 3));
    ASSERT_TRUE(Cree_Tableau_Reel3("K", 1, 1, 2));
    ASSERT_TRUE(Cree_Variable_Entiere("A%"));
    int32_t index;
    ASSERT_TRUE(Cherche_Variable("C$", index));
    // Indexes are passed as an array of three whatever the number of dimensions; those not needed
    // are 0.
    const int32_t un[3] = {1, 0, 0};
    Ecrit_Tableau_Chaine(index, un, "elt");

    EXPECT_EQ(Valeur("ADR1(T%,1)-ADR1(T%,0)"), 4);
    EXPECT_EQ(Valeur("ADR1(R,3)-ADR1(R,2)"), 8);
    EXPECT_EQ(Valeur("ADR2(M%,1,0)-ADR2(M%,0,0)"), 16); // rows of 4 integers
    // One step of the second index skips a full last dimension: 3 reals of 8 bytes, or 24.
    EXPECT_EQ(Valeur("ADR3(K,0,1,0)-ADR3(K,0,0,0)"), 24);
    EXPECT_STREQ(reinterpret_cast<const char*>(uintptr_t(Valeur("ADR1(C$,1)"))), "elt");
    const int32_t ij[3] = {1, 2, 0};
    // The function must agree with the kernel's own address of the element. By the layout above,
    // M%(1,2) lies 1*16 + 2*4 = 24 bytes after the first element.
    EXPECT_EQ(Valeur("ADR2(M%,1,2)"),
              double(reinterpret_cast<uintptr_t>(Adresse_Element("M%", 2, ij))));

    // Bad indexes and a wrong number of dimensions end in the general function error. A fractional
    // index is reported even before the name is looked up, as the last two rows show.
    const Cas cas[] = {
        {"ADR1(T%,4)", nullptr, Erreur}, // beyond the array: never "Index overflow"
        {"ADR1(T%,0-1)", nullptr, Erreur},
        {"ADR1(C$,0)", nullptr, Erreur}, // an empty element
        {"ADR2(T%,0,0)", nullptr, Erreur},
        {"ADR(T%)", nullptr, Erreur},
        {"ADR1(A%,0)", nullptr, Erreur}, // a scalar is no array
        {"ADR1(T%,1.5)", nullptr, Entier_Attendu},
        {"ADR3(K,0,0,0.5)", nullptr, Entier_Attendu},
        {"ADR1(\"NOPE\",0)", nullptr, "Not defined variable (DIM)"},
        {"ADR1(\"NOPE\",1.5)", nullptr, Entier_Attendu}, // the indexes first
    };
    for (const Cas& c : cas) Verifie(c);
}

TEST_F(Fonctions_Texte, Disques) {
    const QStorageInfo racine(QStringLiteral("/"));
    ASSERT_TRUE(racine.isValid());
    std::string attendu;
    // The size differs from one machine to the next, so the expected text is made here: the bytes
    // of the root file system divided by 1000, not 1024, then rounded and written like other
    // results.
    Ecrit_Nombre(Arrondi_15(Nombre(racine.bytesTotal()) / 1000), '.', attendu);
    const Cas cas[] = {
        {"DISK_EXISTS(\"C\")", "1"},
        {"DISK_EXISTS(\"c\")", "1"},
        {"DISK_EXISTS(\" C \"+CHR$(9))", "1"},
        {"DISK_KILO_SIZE(\"c\")", attendu.c_str()},
        {"DISK_EXISTS(\"CD\")", nullptr, Erreur},
        {"DISK_EXISTS(\"\")", nullptr, Erreur},
        {"DISK_EXISTS(\"1\")", nullptr, Erreur},
        {"DISK_KILO_FREE(\"\xE9\")", nullptr, Erreur},
        {"DISK_KILO_SIZE(\"C:\")", nullptr, Erreur},
    };
    for (const Cas& c : cas) Verifie(c);
    // Free space can change between two calls, so it is held between 0 and the size of the disk
    // instead of being compared with a fixed value.
    const double libre = Valeur("DISK_KILO_FREE(\"C\")");
    EXPECT_GE(libre, 0);
    EXPECT_LE(libre, Valeur("DISK_KILO_SIZE(\"C\")"));

    // A letter with no file system mounted at /mnt/x or /media/x is no drive.
    for (char lettre = 'Z'; lettre > 'C'; --lettre) {
        const QString l(QChar(lettre).toLower());
        // The root path is the mount point of the file system that holds the path. It equals the
        // path itself just when something is mounted right there.
        if (QStorageInfo("/mnt/" + l).rootPath() == "/mnt/" + l ||
            QStorageInfo("/media/" + l).rootPath() == "/media/" + l)
            continue;
        const std::string arg = std::string("(\"") + lettre + "\")";
        Verifie({"DISK_EXISTS" + arg, "0"});
        // An invalid QStorageInfo reports -1 bytes, and divided by 1000 that gives -0.001. A
        // missing drive is thus a value to test for and not an evaluation error.
        Verifie({"DISK_KILO_SIZE" + arg, "-0.001"});
        Verifie({"DISK_KILO_FREE" + arg, "-0.001"});
        break;
    }
}

} // namespace
