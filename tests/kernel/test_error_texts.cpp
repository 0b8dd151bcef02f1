// The message tables: every error number and every detail has its texts in both
// languages, the given texts are exact, the texts are code page 1252, and numbers
// outside the tables read as empty.
#include "kernel/error_texts.h"

#include "platform/codepage.h"

#include <climits>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using textes::Anglais;
using textes::Francais;

// Expected texts are written in UTF-8 here and compared in code page 1252.
std::string Cp(std::string_view utf8) {
    // Lets the expected texts be typed with readable accents while the comparison is made byte for
    // byte in the tables' own encoding.
    return cp1252::Depuis_Utf8(utf8);
}

// The numbers that hold no text, in both languages alike.
bool Vide_Attendu_Execution(int numero) {
    // 229 is the last number of the execution table but has no text, so the loops include it and
    // expect it to be empty.
    return numero == 229;
}
bool Vide_Attendu_Structure(int numero) {
    // These numbers lie between the last low structure error, 32, and the separate 61. Both
    // languages must leave them empty.
    return numero >= 33 && numero <= 39;
}

const std::string& Execution(int numero, int langue) {
    // Takes a plain int so that tests can also ask for numbers with no enumerator. It returns the
    // reference itself, because one test compares addresses, and a copy would have a different one
    // each time.
    return textes::Erreur_Execution(Erreur(numero), langue);
}
// The trailing underscore keeps the name apart from the Structure type, which the cast below
// needs.
const std::string& Structure_(int numero, int langue) {
    return textes::Erreur_Structure(Structure(numero), langue);
}

// A user who chose either language reads a text for every error they can meet:
// each number has both texts or neither.
TEST(ErrorTexts, EveryErrorNumberHasItsEnglishAndFrenchText) {
    // Both ends of the execution table are included; 23 and 230, just outside it, are checked with
    // the numbers that must read as empty.
    for (int n = 24; n <= 229; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Execution(n, Anglais).empty(), Vide_Attendu_Execution(n));
        EXPECT_EQ(Execution(n, Francais).empty(), Vide_Attendu_Execution(n));
    }
    for (int n = 2; n <= 61; ++n) {
        SCOPED_TRACE(n);
        // The structure numbers with a text are 2 to 32 and 61. So 32 gives false, 35 gives true
        // by the second test, 40 to 60 give true by the first, and 61 gives false again.
        const bool vide = (n > 39 && n != 61) || Vide_Attendu_Structure(n);
        EXPECT_EQ(Structure_(n, Anglais).empty(), vide);
        EXPECT_EQ(Structure_(n, Francais).empty(), vide);
    }
}

// Every detail a failed evaluation can leave has both texts; a detail closes the
// message it is appended to, but for the index one that takes the inner detail.
TEST(ErrorTexts, EveryDetailHasItsEnglishAndFrenchText) {
    // Walks the enumeration from Vide to Expression_Indice, so it relies on these being its first
    // and last values; a detail added after Expression_Indice would escape the loop unless the
    // bound moved too.
    for (int d = int(Detail::Vide); d <= int(Detail::Expression_Indice); ++d) {
        SCOPED_TRACE(d);
        const Detail detail = Detail(d);
        const bool vide = detail == Detail::Vide;
        for (int langue : {Anglais, Francais}) {
            const std::string& texte = textes::Texte_Detail(detail, langue);
            EXPECT_EQ(texte.empty(), vide) << langue;
            // This also means that no detail may contain a genuine question mark.
            EXPECT_EQ(texte.find_first_of("\xC3?"), std::string::npos) << texte;
            // A closing " : " announces that more text follows. Expression_Indice is the one
            // detail that needs it, since the inner detail comes after it.
            EXPECT_EQ(texte.ends_with(" : "), detail == Detail::Expression_Indice) << texte;
        }
    }
    EXPECT_EQ(textes::Texte_Detail(Detail::Division, Anglais), "Error when dividing");
    EXPECT_EQ(textes::Texte_Detail(Detail::Sequence, Francais),
              Cp("Erreur dans la séquence, mauvais caractère"));
    EXPECT_EQ(textes::Texte_Detail(Detail::Depassement_Indice, Francais),
              Cp("Dépassement d'indice"));
}

// A number alone doesn't identify a text, since the tables overlap: 61 is "STOP" as an execution
// error and "STOP at Line" as a structure error.
enum class Table { Execution, Structure };

// The views point at string literals, which last for the whole program, so a case never refers to
// freed text.
struct Cas {
    Table table;
    int numero;
    std::string_view anglais;
    std::string_view francais;
};

const std::string& Texte(const Cas& cas, int langue) {
    return cas.table == Table::Execution ? Execution(cas.numero, langue)
                                         : Structure_(cas.numero, langue);
}

TEST(ErrorTexts, GivenTextsAreExact) {
    // Expected texts are in UTF-8 and go through Cp before comparison. Trailing blanks count: a
    // text such as number 29 must end in " : " so that a detail can be appended directly.
    const Cas cas_donnes[] = {
        {Table::Execution, 24, "Not correct expression : error in parameter number",
         "Expression incorrecte : Erreur dans le Nombre de Paramètres"},
        {Table::Execution, 25, "\"=\" is missing", "Il manque \"=\""},
        {Table::Execution, 26, "\"TO\" is missing", "Il manque \"TO\""},
        {Table::Execution, 29,
         "Not correct arithmetic expression : ", "Expression arithmétique incorrecte : "},
        {Table::Execution, 46, "Not correct expression in OBJECT number : ",
         "Expression incorrecte dans le numéro d'OBJET : "},
        {Table::Execution, 47, "OBJECT number out of range", "Numéro d'OBJET hors limites"},
        {Table::Execution, 50, "Not successful command for this kind of OBJECT",
         "Commande non applicable pour ce type d'OBJET"},
        {Table::Execution, 51, "OBJECT does not exist (Not Created)",
         "L'OBJET n'existe pas (pas créé)"},
        {Table::Execution, 52,
         "Not correct string expression : ", "Expression string incorrecte : "},
        {Table::Execution, 53, "Not correct expression in 3D OBJECT number : ",
         "Expression incorrecte dans le numéro d'OBJET 3D : "},
        {Table::Execution, 56, "Not a legal label", "Label non valide"},
        {Table::Execution, 61, "STOP", "STOP"},
        {Table::Execution, 73, "Value must be greater than 1",
         "La valeur doit être comprise entre 1 et 30"},
        {Table::Execution, 74, "Value must be between 1 and 20",
         "La valeur doit être comprise entre 1 et 20"},
        {Table::Execution, 128, "Not correct file format : ", "Format de fichier incorrect : "},
        {Table::Execution, 169,
         "RATE allowed : 110,300,600,1200,2400,4800,9600,14400,19200,38400,56000,57600,115200",
         "RATE autorisé : 110,300,600,1200,2400,4800,9600,14400,19200,38400,56000,57600,115200"},
        {Table::Execution, 186, "Value must be between 1 and 20",
         "La valeur doit être comprise entre 1 et 100"},
        {Table::Execution, 192, "Not successful function for this kind of OBJECT",
         "Fonction non applicable pour ce type d'OBJET"},
        {Table::Execution, 218, "Not correct parameter number in function call",
         "Nombre de paramètres incorrect dans un appel de fonction"},
        {Table::Execution, 228, "Value is out of range", "Valeur hors limites"},
        {Table::Structure, 2, "More IF than allowed number", "Plus de IF que le nombre autorisé"},
        {Table::Structure, 22, "Error in Value after CASE", "Erreur dans la valeur après CASE"},
        {Table::Structure, 23, "Two CASE with the Same value", "Deux CASE avec la même valeur"},
        {Table::Structure, 27, "Too much nested GOSUB or EVENTS (more than 1000)",
         "Trop de GOSUB ou d'EVENEMENTS imbriqués (plus de 1000)"},
        {Table::Structure, 32, "END_FNC not found", "END_FNC non trouvé"},
        {Table::Structure, 61, "STOP at Line", "STOP à la Ligne"},
    };
    for (const Cas& cas : cas_donnes) {
        SCOPED_TRACE(cas.numero);
        EXPECT_EQ(Texte(cas, Anglais), Cp(cas.anglais));
        EXPECT_EQ(Texte(cas, Francais), Cp(cas.francais));
    }
}

TEST(ErrorTexts, FixedTexts) {
    using textes::Fixe;
    // Fixed texts are whole messages, not numbered rows. Trop_Objets carries its "(1) " in the
    // text itself, whereas the rows of the numbered tables hold only the words and get their
    // number when the error is reported.
    EXPECT_EQ(textes::Texte_Fixe(Fixe::Chaine_Non_Fermee, Anglais),
              "Not correct string expression. Line : ");
    EXPECT_EQ(textes::Texte_Fixe(Fixe::Chaine_Non_Fermee, Francais),
              "Expression string incorrecte. Ligne : ");
    EXPECT_EQ(textes::Texte_Fixe(Fixe::IF_Sans_END_IF, Anglais), "IF without corresponding END_IF");
    EXPECT_EQ(textes::Texte_Fixe(Fixe::IF_Sans_END_IF, Francais), "IF sans END_IF correspondant");
    EXPECT_EQ(textes::Texte_Fixe(Fixe::Trop_Objets, Anglais),
              "(1) More OBJECTS than Allowed Number");
    EXPECT_EQ(textes::Texte_Fixe(Fixe::Trop_Objets, Francais),
              "(1) Plus d' OBJETS que le Nombre Autoris\xE9");
}

// Accented letters are single 1252 bytes, not UTF-8 sequences.
TEST(ErrorTexts, TextsAreCodePage1252) {
    // These bytes are written out and not passed through Cp. If the same conversion made both
    // sides, a mistake in it would appear on both and go unnoticed.
    EXPECT_EQ(Execution(47, Francais), "Num\xE9ro d'OBJET hors limites");
    EXPECT_EQ(Execution(24, Francais),
              "Expression incorrecte : Erreur dans le Nombre de Param\xE8tres");
    EXPECT_EQ(Structure_(61, Francais), "STOP \xE0 la Ligne");

    // No row is left in UTF-8 (lead byte 0xC3) or lost a character in conversion ("?").
    for (int langue : {Anglais, Francais}) {
        for (int n = 24; n <= 229; ++n) {
            const std::string& texte = Execution(n, langue);
            EXPECT_EQ(texte.find_first_of("\xC3?"), std::string::npos) << n << ": " << texte;
        }
        for (int n = 2; n <= 61; ++n) {
            const std::string& texte = Structure_(n, langue);
            EXPECT_EQ(texte.find_first_of("\xC3?"), std::string::npos) << n << ": " << texte;
        }
    }
}

TEST(ErrorTexts, NumbersOutsideTheTablesAreEmpty) {
    // 23 and 230 are the direct neighbours of the table. INT_MIN and INT_MAX would expose an index
    // computed by subtraction before the range is checked, because that subtraction can overflow.
    for (int n : {INT_MIN, -1, 0, 1, 23, 230, 1000, INT_MAX}) {
        EXPECT_TRUE(Execution(n, Anglais).empty()) << n;
        EXPECT_TRUE(Execution(n, Francais).empty()) << n;
    }
    // 40 and 60 bound the gap before 61, and 62 is just past the end. 229 belongs to the execution
    // table, so a text here would mean that the wrong table was read.
    for (int n : {INT_MIN, -1, 0, 1, 40, 60, 62, 229, INT_MAX}) {
        EXPECT_TRUE(Structure_(n, Anglais).empty()) << n;
        EXPECT_TRUE(Structure_(n, Francais).empty()) << n;
    }
}

TEST(ErrorTexts, UnknownLanguageReadsEnglish) {
    // 0 and 3 lie on either side of 1 and 2, the values the kernel tests use for English and
    // French, so both directions out of range must fall back to English.
    EXPECT_EQ(Execution(47, 0), "OBJECT number out of range");
    EXPECT_EQ(Structure_(5, 3), "More END_IF than IF");
    EXPECT_EQ(textes::Texte_Detail(Detail::Division, 0), "Error when dividing");
}

// Callers keep the reference; every lookup must give the same stored text.
TEST(ErrorTexts, LookupsReturnTheStoredText) {
    // Compares addresses, not contents: a lookup that built its text anew could still return equal
    // words, but a reference kept by a caller would not stay good.
    EXPECT_EQ(&Execution(47, Francais), &Execution(47, Francais));
    EXPECT_EQ(&Structure_(27, Anglais), &Structure_(27, Anglais));
    EXPECT_EQ(&textes::Texte_Detail(Detail::Division, Francais),
              &textes::Texte_Detail(Detail::Division, Francais));
}

TEST(ErrorTexts, DetailTakersEndInColonInBothLanguages) {
    // These are execution numbers only; 33 here isn't the empty structure row of the same number.
    const std::set<int> avec_detail = {29, 33, 42, 44, 45, 46, 52, 53, 54, 55, 128};
    // Starts below the table and ends above it, because Prend_Detail must answer false for numbers
    // that have no row.
    for (int n = -1; n <= 300; ++n) {
        const bool attendu = avec_detail.contains(n);
        EXPECT_EQ(textes::Prend_Detail(Erreur(n)), attendu) << n;
        // The text check is only for real rows. There, the answer and the ending must agree: 29
        // takes a detail and ends in " : ", 47 does neither. If they disagreed, a detail would run
        // into the message or a colon would be left with nothing after it.
        if (n < 24 || n > 229) continue;
        for (int langue : {Anglais, Francais})
            EXPECT_EQ(Execution(n, langue).ends_with(" : "), attendu) << n << " langue " << langue;
    }
}

} // namespace
