// Functions that read open text and binary files, memory, the library table and
// the command line: their results and their failures with their details.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <fstream>

#include "evaluator/evaluator.h"
#include "kernel/arrays.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/tables.h"
#include "kernel/variables.h"
#include "platform/codepage.h"
#include "tests/kernel/kernel_fixture.h"
#include "tests/support/expression_cases.h"

namespace {

class FonctionsFichiers : public NoyauTest {
  protected:
    Un_Seul_Chemin lectures_; // reading moves on: each case runs once
    // Slot n of a table, open on a file of that content as the commands leave it.
    void Ouvre(std::vector<Tableau_Fichiers>& table, std::vector<std::FILE*>& flux, size_t n,
               const std::string& contenu, const char* mode) {
        // The counter is raised before use, so the first file of a test is "1", the next "2", and
        // no two slots of a test share a file on disk.
        const std::string nom = dossier_ + "/" + std::to_string(++fichiers_);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is reopened below. Binary mode keeps CR LF and the byte 0x1A exactly
        // as the test wrote them.
        std::ofstream(nom, std::ios::binary) << contenu;
        // Just the first letter of the mode is looked at. "r+b" opens for writing without
        // truncating, so a slot in mode "W" still holds its initial content and starts at position
        // 0; "wb" would empty it.
        flux[n] = std::fopen(nom.c_str(), *mode == 'R' ? "rb" : "r+b");
        // A fatal assertion in a helper leaves the helper, not the test: on failure the slot keeps
        // a null stream and no table entry, and the rows that follow still run.
        ASSERT_NE(flux[n], nullptr);
        table[n] = {mode, nom};
    }
    // Slot n must already exist in both vectors, as they are indexed without a bounds check. A
    // test that wants a higher number resizes them first.
    void Texte(size_t n, const std::string& contenu, const char* mode = "R") {
        Ouvre(Table_Fichiers_Texte, Fichiers_Texte, n, contenu, mode);
    }
    void Binaire(size_t n, const std::string& contenu, const char* mode = "R") {
        Ouvre(Table_Fichiers_Binaires, Flux_Fichiers_Binaires, n, contenu, mode);
    }

    int fichiers_ = 0;
};

constexpr const char* Hors_Limites = "FILE number out of range";
constexpr const char* Non_Defini = "FILE number not defined";
constexpr const char* Non_Lecture = "FILE number not used for reading";

// Slots 1 to 4 cover an empty file, one that starts with the byte 0x1A, one with a character left
// to read and one open for writing. Slot 5 stays closed, which sets "not defined" apart from "out
// of range" at 0 and 6.
TEST_F(FonctionsFichiers, FinDeFichierTexte) {
    Texte(1, "");
    // The literal is cut in two because a hexadecimal escape takes every hex digit that follows:
    // "\x1aafter" would read the "a" of "after" into the escape. The byte 0x1A counts as the end
    // although text comes after it.
    Texte(2, "\x1a"
             "after");
    Texte(3, "x");
    Texte(4, "", "W");
    // The rows depend on their order: FILE_READ$(3) consumes the "x", so FILE_EOF(3) turns from 0
    // to 1. The 2.5 row tells the rounding apart, since slot 3 would answer 0 where slot 2 answers
    // 1.
    Verifie_Chaines({
        {"FILE_EOF(0)", nullptr, Hors_Limites},
        {"FILE_EOF(6)", nullptr, Hors_Limites},
        {"FILE_EOF(1E10)", nullptr, Hors_Limites}, // never the slot of its low bits
        {"FILE_EOF(5)", nullptr, Non_Defini},
        {"FILE_EOF(4)", nullptr, Non_Lecture},
        {"FILE_EOF(1)", "1"},
        {"FILE_EOF(2)", "1"},
        {"FILE_EOF(2.5)", "1"}, // ties to even
        {"FILE_EOF(3)", "0"},
        {"FILE_EOF(3)", "0"}, // nothing was read away
        {"FILE_READ$(3)", "x"},
        {"FILE_EOF(3)", "1"},
    });
    // A larger number once an open command raised the capacity.
    Contexte.Capacite_Fichiers_Texte = 7;
    // Nine entries give indexes 0 to 8, more than the capacity of 7. The refusal of 8 therefore
    // comes from the capacity in the context and not from the size of the vectors.
    Table_Fichiers_Texte.resize(9);
    Fichiers_Texte.resize(9);
    Texte(7, "y");
    Verifie_Chaines({{"FILE_EOF(7)", "0"}, {"FILE_EOF(8)", nullptr, Hors_Limites}});
}

TEST_F(FonctionsFichiers, LignesDeFichierTexte) {
    // The content mixes a CR LF ending, a bare LF, an empty line and a last line with no LF.
    // FILE_READ$ stops before the line end, so a second one gives an empty text until FILE_READLN$
    // moves past it.
    Texte(1, "ab\r\ncd\n\r\nlast\r");
    Texte(2, "", "W");
    Verifie_Chaines({
        {"FILE_READ$(1)", "ab"},
        {"FILE_READ$(1)", ""}, // the position stays at the line end
        {"FILE_READLN$(1)", ""},
        {"FILE_READLN$(1)+\"!\"", "cd!"},
        {"FILE_READLN$(1)", ""},
        {"FILE_READ$(1)", "last\r"}, // a CR alone ends no line
        {"FILE_READLN$(1)", ""},
        {"FILE_EOF(1)", "1"},
        {"FILE_READ$(0)", nullptr, Hors_Limites},
        {"FILE_READ$(2)", nullptr, Non_Lecture},
        {"FILE_READLN$(3)", nullptr, Non_Lecture}, // a closed slot, not "not defined"
        {"FILE_READ$(1.5)", nullptr, "Whole number expected"},
    });
}

TEST_F(FonctionsFichiers, OctetsEtPositionDeFichierBinaire) {
    Binaire(1, "\x0a\x14\x1e");
    Binaire(2, "abcd", "W");
    // The byte overwrites the "a" at position 0, so the size stays 4 while the position becomes 1.
    // The rows on slot 2 thus need a position that counts bytes not yet written to disk.
    std::fputc('e', Flux_Fichiers_Binaires[2]); // still in the stream's buffer
    Verifie_Chaines({
        {"FILEBIN_SIZE(1)", "3"},
        {"FILEBIN_POS(1)", "0"},
        {"FILEBIN_READ(1)", "10"},
        {"FILEBIN_READ(1)+FILEBIN_READ(1)", "50"},
        {"FILEBIN_POS(1)", "3"},
        {"FILEBIN_READ(1)", "0"}, // past the end: 0, the position stays
        {"FILEBIN_POS(1)", "3"},
        {"FILEBIN_SIZE(2)", "4"},
        {"FILEBIN_POS(1.5)", "1"}, // slot 2
        {"FILEBIN_POS(2.5)", "1"},
        {"FILEBIN_READ(2)", nullptr, Non_Lecture},
        {"FILEBIN_READ(3)", nullptr, Non_Lecture}, // never opened
        {"FILEBIN_POS(3)", nullptr, Non_Defini},
        {"FILEBIN_SIZE(3)", nullptr, Non_Defini},
        {"FILEBIN_SIZE(6)", nullptr, Hors_Limites},
        {"FILEBIN_READ(0)", nullptr, Hors_Limites},
    });
}

TEST_F(FonctionsFichiers, OctetsEnHexadecimal) {
    // The length is given because the content starts with a zero byte: built from the bare
    // literal, the string would end there and be empty.
    Binaire(1, std::string("\x00\xab\xff", 3));
    Binaire(2, "", "W");
    Verifie_Chaines({
        {"FILEBIN_HEXA_READ$(1,3)", "00ABFF"},
        {"FILEBIN_HEXA_READ$(1,2)", "0000"}, // past the end
        {"FILEBIN_HEXA_READ$(1,2001)", nullptr, "Value must be between 1 and 2000"},
        {"FILEBIN_HEXA_READ$(1,0)", nullptr, "Value must be between 1 and 2000"},
        {"FILEBIN_HEXA_READ$(2,1)", nullptr, Non_Lecture},
        {"FILEBIN_HEXA_READ$(9,1)", nullptr, Hors_Limites},
    });
    // The rows above left the stream at its end. Going back to the start also clears its
    // end-of-file mark, so the next call reads the three real bytes again.
    std::rewind(Flux_Fichiers_Binaires[1]);
    std::string texte;
    Evalue_Expression_Chaine("FILEBIN_HEXA_READ$(1,2000)", texte);
    ASSERT_FALSE(Erreur_Expression);
    // 2000 bytes make 4000 digits: 6 come from the file and the other 3994 are the zeros that
    // stand for bytes past its end.
    EXPECT_EQ(texte, "00ABFF" + std::string(3994, '0'));
}

TEST_F(FonctionsFichiers, MemoireDesVariables) {
    ASSERT_TRUE(Cree_Variable_Entiere("A%"));
    // The upper bound 0 gives a single element of 4 bytes, so an offset of 3 or 4 is enough to
    // reach the edge of the block.
    ASSERT_TRUE(Cree_Tableau_Entier1("B%", 0));
    *Lit_Variable_Entiere("A%") = 0x01020304; // bytes 04 03 02 01 from its address
    int32_t b = 0;
    ASSERT_TRUE(Cherche_Variable("B%", b));
    // With all four bytes at 0xFF, the 32-bit read gives -1 in both byte orders.
    Table_Variables[size_t(b)].Entiers[0] = -1;
    const std::string a = std::to_string(reinterpret_cast<uintptr_t>(Lit_Variable_Entiere("A%")));
    const std::string e =
        std::to_string(reinterpret_cast<uintptr_t>(Table_Variables[size_t(b)].Entiers.data()));
    // FUNCTION(address + offset), the address of A% or of B%(0); null: "Error in function".
    struct Lecture {
        const char* fonction;
        const std::string& adresse;
        const char* decalage;
        const char* normal;
        const char* inverse;
    };
    // Normal order takes the first byte as the highest. From bytes 04 03, PEEK16 gives 0x0403 =
    // 1027, and 0x0304 = 772 when inverted; at offset 2, bytes 02 01 give 513 and 258.
    const Lecture lectures[] = {
        {"PEEK", a, "0", "4", "4"},
        {"PEEK16", a, "0", "1027", "772"},
        {"PEEK32", a, "0", "67305985", "16909060"},
        {"PEEK16", a, "2", "513", "258"},
        {"PEEK32", e, "0", "-1", "-1"},
        {"PEEK16", e, "3", nullptr, nullptr}, // its second byte is past the element
        {"PEEK", e, "4", nullptr, nullptr},
        {"PEEK", a, "0.5", nullptr, nullptr},
    };
    for (bool normal : {true, false}) {
        Contexte.Ordre_PEEK_Normal = normal;
        for (const Lecture& l : lectures) {
            // The expression needs a named string, because the case holds just a pointer to its
            // characters.
            const std::string x =
                std::string(l.fonction) + "(" + l.adresse + "+" + l.decalage + ")";
            Verifie_Chaine({x.c_str(), normal ? l.normal : l.inverse, "Error in function"});
        }
    }
    Verifie_Chaines({
        {"PEEK(0)", nullptr, "Error in function"},
        {"PEEK(-4)", nullptr, "Error in function"},
        {"PEEK(1.5)", nullptr, "Error in function"},
    });
    // A freed block is not read.
    Libere_Variable(b);
    // The text still holds the address taken before the variable was freed; the call must fail
    // rather than return what the old block contains.
    const std::string libere = "PEEK(" + e + ")";
    Verifie_Chaine({libere.c_str(), nullptr, "Error in function"});
}

TEST_F(FonctionsFichiers, LibrairiesEtLigneDeCommande) {
    Table_LIBRARY[3].Fichier = "libm.so.6";
    Verifie_Chaines({
        {"LIBRARY$(3)", "libm.so.6"},
        {"LIBRARY$(4)", "_"},
        {"LIBRARY$(10000)", "_"}, // beyond the table's size
        {"LIBRARY$(10001)", nullptr, "Function call with value greater than 10000"},
        {"LIBRARY$(-1)", nullptr, "Function call with negative value"},
        {"LIBRARY$(2.5)", nullptr, "Whole number expected"},
    });
    const QStringList arguments = QCoreApplication::arguments();
    const std::string moi = cp1252::Depuis_QString(QCoreApplication::applicationFilePath());
    // The expected text depends on how the test program was launched: parameter 2 is empty unless
    // at least two arguments follow the program name.
    const std::string apres = arguments.size() > 2 ? cp1252::Depuis_QString(arguments[2]) : "";
    Verifie_Chaines({
        {"PARAM_VALUE$(0)", moi.c_str()},
        {"PARAM_VALUE$(-0.4)", moi.c_str()},
        {"PARAM_VALUE$(1.5)", apres.c_str()}, // ties to even: parameter 2
        {"PARAM_VALUE$(1000)", ""},
        {"PARAM_VALUE$(-1)", ""},
        {"PARAM_VALUE$(1E300)", ""},
    });
}

TEST_F(FonctionsFichiers, DetailsEnFrancais) {
    Langue = 2;
    // Number 1 is opened in the binary table alone. FILE_EOF(1) looks in the text table and so
    // reports "not defined", while FILEBIN_READ(1) finds the slot and refuses its mode.
    Binaire(1, "", "W");
    Binaire(2, "");
    Verifie_Chaines({
        {"FILE_EOF(0)", nullptr, "Num\xE9ro de FICHIER hors limites"},
        {"FILE_EOF(1)", nullptr,
         "Num\xE9ro de FICHIER non d\xE9"
         "fini"},
        {"FILEBIN_READ(1)", nullptr, "Num\xE9ro de FICHIER non utilis\xE9 en lecture"},
        {"LIBRARY$(-1)", nullptr, "Appel interdit d'une fonction avec valeur n\xE9gative"},
        {"LIBRARY$(10001)", nullptr,
         "Appel interdit d'une fonction avec valeur sup\xE9rieure \xE0 10000"},
        {"FILEBIN_HEXA_READ$(2,0)", nullptr, "La valeur doit \xEAtre comprise entre 1 et 2000"},
        {"PEEK(0)", nullptr, "Erreur dans une fonction"},
    });
}

} // namespace
