// Binary files: slot numbers, modes and locks, failed opens, bytes read and
// written one at a time, as hexadecimal text and through integer arrays, the
// position, and the reads past the end of the file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <unistd.h>

#include "kernel/arrays.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/reset.h"
#include "kernel/tables.h"
#include "kernel/variables.h"
#include "tests/executor/command_test.h"

namespace {

// Opens, reads, writes and closes binary files by statements, then compares the variables, the
// slot tables and the bytes on disk. A numbered slot carries the file's name, mode and position
// from one statement to the next, so the steps of a list depend on each other. Refused steps are
// mixed in with good ones to show what they leave unchanged. Files are made in the test's own
// folder, and an output file is read back only after its slot is closed, since written bytes may
// still be in a buffer.
class FichiersBinaires : public CommandeTest {
  protected:
    // The base step comes first because it makes the test's folder current. The three variables
    // give the reads an integer, a real and a text to fill.
    void SetUp() override {
        CommandeTest::SetUp();
        Cree_Variable_Entiere("A%");
        Cree_Variable_Reelle("X");
        Cree_Variable_Chaine("H$");
    }

    // The temporary stream closes at the end of the statement, so the whole content is on disk
    // before a command opens the file.
    static void Ecrit_Fichier(const char* nom, const std::string& contenu) {
        std::ofstream(nom, std::ios::binary) << contenu;
    }
    // Appending one char at a time keeps zero bytes, which a C string literal would end at.
    static std::string Octets(std::initializer_list<int> octets) {
        std::string texte;
        for (int o : octets) texte += char(o);
        return texte;
    }
    static std::string Chaine(const char* nom) {
        int32_t i = 0;
        EXPECT_TRUE(Cherche_Variable(nom, i)) << nom;
        return std::string(Table_Variables[size_t(i)].Chaine);
    }
    // Copies the whole array, index 0 included: a T% made with 10 gives 11 values.
    static std::vector<int32_t> Elements(const char* nom) {
        int32_t i = 0;
        EXPECT_TRUE(Cherche_Variable(nom, i)) << nom;
        const auto& e = Table_Variables[size_t(i)].Entiers;
        return {e.begin(), e.end()};
    }
};

TEST_F(FichiersBinaires, OuverturesEtNumeros) {
    std::filesystem::create_directory("folder");
    Ecrit_Fichier("in.bin", "x");
    // The number is rounded before it is used, so 0.6 opens slot 1. From there on slot 1 holds
    // in.bin, and the 122 answers show both a slot in use and a file already open.
    Execute({
        {"FILEBIN_OPEN_READ 0,\"in.bin\"", 78},
        {"FILEBIN_OPEN_READ -1,\"in.bin\"", 78},
        {"FILEBIN_OPEN_READ 100001,\"in.bin\"", 78}, // no table of any size a program names
        {"FILEBIN_OPEN_READ \"x\",\"in.bin\"", 55},
        {"FILEBIN_OPEN_READ 1,\"in\"+", 52},
        {"FILEBIN_OPEN_READ 1,\"missing.bin\"", 93},
        {"FILEBIN_OPEN_READ 1,\"folder\"", 93},
        {"FILEBIN_OPEN_WRITE 1,\"folder\"", 105},
        {"FILEBIN_OPEN_WRITE 1,\"no/such/folder.bin\"", 105},
        {"FILEBIN_CLOSE 1", 108}, // every refusal left the slot free
        {"FILEBIN_OPEN_READ 0.6,\"in.bin\"", 0},
        {"FILEBIN_OPEN_READ 1,\"other.bin\"", 122},
        {"FILEBIN_OPEN_WRITE 2,\"in.bin\"", 122},   // the same name
        {"FILEBIN_OPEN_WRITE 2,\"./in.bin\"", 122}, // the same file, locked
        {"FILEBIN_OPEN_WRITE 2,\"\"", 122},         // closed slots hold the empty name
        {"FILEBIN_OPEN_WRITE 8,\"eight.bin\"", 0},
        {"FILEBIN_WRITE 8,65", 0},
        {"FILEBIN_WRITE 9,65", 78},
        {"FILEBIN_CLOSE 8", 0},
        {"FILEBIN_CLOSE 8", 108},
    });
    // Opening number 8 raised the capacity to 8 and both tables to 10 entries, yet number 9 is
    // still refused with 78.
    EXPECT_EQ(Contexte.Capacite_Fichiers_Binaires, 8);
    EXPECT_EQ(Table_Fichiers_Binaires.size(), 10u);
    EXPECT_EQ(Flux_Fichiers_Binaires.size(), 10u);
    EXPECT_EQ(Table_Fichiers_Binaires[1].Mode, "R");
    EXPECT_EQ(Table_Fichiers_Binaires[1].Nom, "in.bin");
    EXPECT_EQ(Lit_Fichier("eight.bin"), "A");
    // A failed open for reading must not create the file.
    EXPECT_FALSE(std::filesystem::exists("missing.bin"));
}

TEST_F(FichiersBinaires, UnFichierVerrouilleAilleursEstRefuse) {
    Ecrit_Fichier("held.bin", "x");
    // flock belongs to the open file, not to the process, so a lock taken through this separate
    // descriptor acts as one held by another program.
    const int fd = ::open("held.bin", O_RDONLY);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    Execute(
        {{"FILEBIN_OPEN_READ 1,\"held.bin\"", 122}, {"FILEBIN_OPEN_WRITE 1,\"held.bin\"", 122}});
    ::close(fd);
    Execute({{"FILEBIN_OPEN_READ 1,\"held.bin\"", 0}});
    // The reset closes the file and frees its lock.
    Init_Analyseur_De_Ligne();
    EXPECT_EQ(Table_Fichiers_Binaires[1].Mode, "");
    // LOCK_NB makes a lock left behind fail the check at once instead of blocking the test.
    const int autre = ::open("held.bin", O_RDONLY);
    EXPECT_EQ(::flock(autre, LOCK_EX | LOCK_NB), 0);
    ::close(autre);
}

TEST_F(FichiersBinaires, ChaqueCommandeVeutSonMode) {
    Ecrit_Fichier("in.bin", "abc");
    Cree_Tableau_Entier1("T%", 3);
    // Reads answer 103 and writes 109 both on a closed slot and on one open in the other mode.
    // FILEBIN_POSITION works in both modes and needs only an open slot.
    Execute({
        {"FILEBIN_CLOSE 1", 108},
        {"FILEBIN_POSITION 1,0", 108},
        {"FILEBIN_READ 1,A%", 103},
        {"FILEBIN_HEXA_READ 1,1,H$", 103},
        {"FILEBIN_BLOCK_READ 1,1,T%(0)", 103},
        {"FILEBIN_WRITE 1,0", 109},
        {"FILEBIN_HEXA_WRITE 1,1,\"00\"", 109},
        {"FILEBIN_BLOCK_WRITE 1,1,T%(0)", 109},
        {"FILEBIN_CLOSE 0", 78},
        {"FILEBIN_CLOSE 6", 78},
        {"FILEBIN_CLOSE \"1\"+", 55},
        {"FILEBIN_OPEN_READ 1,\"in.bin\"", 0},
        {"FILEBIN_OPEN_WRITE 2,\"out.bin\"", 0},
        {"FILEBIN_WRITE 1,0", 109},
        {"FILEBIN_HEXA_WRITE 1,1,\"00\"", 109},
        {"FILEBIN_BLOCK_WRITE 1,1,T%(0)", 109},
        {"FILEBIN_READ 2,A%", 103},
        {"FILEBIN_HEXA_READ 2,1,H$", 103},
        {"FILEBIN_BLOCK_READ 2,1,T%(0)", 103},
        {"FILEBIN_POSITION 2,1", 0},
        {"FILEBIN_POSITION 1,1", 0},
        {"FILEBIN_READ 1,A%", 0},
    });
    // Positions count from 0, so position 1 of "abc" is the second byte.
    EXPECT_EQ(Valeur_Entiere("A%"), 'b');
}

TEST_F(FichiersBinaires, UneEcritureGardeLesOctetsSuivants) {
    Ecrit_Fichier("ten.bin", "0123456789");
    // Here rounding comes before the range check: 255.4 is written as 255 and -0.4 as 0, while
    // 255.6 becomes 256 and is refused.
    Execute({
        {"FILEBIN_OPEN_WRITE 1,\"ten.bin\"", 0},
        {"FILEBIN_WRITE 1,255.4", 0},
        {"FILEBIN_WRITE 1,255.6", 75},
        {"FILEBIN_WRITE 1,-0.4", 0},
        {"FILEBIN_WRITE 1,-1", 75},
        {"FILEBIN_WRITE 1,4294967296", 75}, // not the byte of its low bits
        {"FILEBIN_WRITE 1,\"x\"", 29},
        {"FILEBIN_WRITE 1,65", 0},
        {"FILEBIN_CLOSE 1", 0},
    });
    // Opening for writing does not empty the file. The three accepted values replace "012", and
    // the refused ones neither write a byte nor move the position.
    EXPECT_EQ(Lit_Fichier("ten.bin"), Octets({255, 0, 65}) + "3456789");
}

TEST_F(FichiersBinaires, Position) {
    Ecrit_Fichier("in.bin", "ab");
    Execute({
        {"FILEBIN_OPEN_READ 1,\"in.bin\"", 0},
        {"FILEBIN_READ 1,A%", 0},
        {"FILEBIN_POSITION 1,0", 0},
        {"FILEBIN_READ 1,X", 0}, // the first byte again
        {"FILEBIN_POSITION 1,-1", 125},
        {"FILEBIN_POSITION 1,-0.4", 0},
        {"FILEBIN_POSITION 1,\"p\"", 29},
        {"FILEBIN_OPEN_WRITE 2,\"out.bin\"", 0},
        {"FILEBIN_POSITION 2,3", 0}, // past the end
        {"FILEBIN_WRITE 2,7", 0},
        {"FILEBIN_CLOSE 2", 0},
    });
    EXPECT_EQ(Valeur_Entiere("A%"), 'a');
    EXPECT_EQ(*Lit_Variable_Reelle("X"), 'a');
    // Writing at position 3 of an empty file fills the gap before it with three zero bytes.
    EXPECT_EQ(Lit_Fichier("out.bin"), Octets({0, 0, 0, 7}));
}

TEST_F(FichiersBinaires, UnOctetDansChaqueSorteDeVariable) {
    Cree_Tableau_Entier1("T%", 2);
    Cree_Tableau_Reel2("R", 1, 1);
    Cree_Tableau_Chaine1("S$", 1);
    Ecrit_Fichier("in.bin", Octets({200, 10, 20, 30}));
    // The four bytes go in turn to A%, X, T%(2) and R(1,0). The last read finds none left, so it
    // replaces the 200 in A% with 0 and reports no error.
    Execute({
        {"FILEBIN_OPEN_READ 1,\"in.bin\"", 0},
        {"FILEBIN_READ 1,A%", 0},
        {"FILEBIN_READ 1,X", 0},
        {"FILEBIN_READ 1,T%(2)", 0},
        {"FILEBIN_READ 1,R(1,0)", 0},
        {"FILEBIN_READ 1,H$", 117}, // a text has no byte to hold; nothing is read
        {"FILEBIN_READ 1,S$(1)", 117},
        {"FILEBIN_READ 1,NOPE%", 28},
        {"FILEBIN_READ 1,T%", 28}, // an array needs its index
        {"FILEBIN_READ 1,T%(3)", 28},
        {"FILEBIN_READ 1,A%", 0}, // past the end: 0
    });
    EXPECT_EQ(Valeur_Entiere("A%"), 0);
    EXPECT_EQ(*Lit_Variable_Reelle("X"), 10);
    EXPECT_EQ(Lit_Tableau_Entier1("T%", 2), 20);
    EXPECT_EQ(Lit_Tableau_Reel2("R", 1, 0), 30);
}

TEST_F(FichiersBinaires, LectureEnHexadecimal) {
    Cree_Tableau_Chaine1("S$", 2);
    Ecrit_Fichier("in.bin", Octets({0, 10, 255, 5}));
    // The count is rounded and then checked: 0.4 becomes 0 and is refused, like 2001. 4294967297
    // is 2^32 + 1 and would pass as 1 if cut to 32 bits. None of the refusals moves the position,
    // so the good read starts at the first byte.
    Execute({
        {"FILEBIN_OPEN_READ 1,\"in.bin\"", 0},
        {"FILEBIN_HEXA_READ 1,2001,H$", 72},
        {"FILEBIN_HEXA_READ 1,0.4,H$", 72},
        {"FILEBIN_HEXA_READ 1,4294967297,H$", 72},
        {"FILEBIN_HEXA_READ 1,\"c\",H$", 29},
        {"FILEBIN_HEXA_READ 1,3,S$(1)", 117},
        {"FILEBIN_HEXA_READ 1,3,A%", 117},
        {"FILEBIN_HEXA_READ 1,3,NOPE$", 28},
        {"FILEBIN_HEXA_READ 9,1,H$", 78},
        {"FILEBIN_HEXA_READ 1,3,H$", 0},
    });
    EXPECT_EQ(Chaine("H$"), "000AFF");
    // One byte is left for a count of 3, and the text still has two digits for each byte asked
    // for.
    Execute({{"FILEBIN_HEXA_READ 1,3,H$", 0}});
    EXPECT_EQ(Chaine("H$"), "050000"); // the bytes past the end are 0
}

TEST_F(FichiersBinaires, EcritureEnHexadecimal) {
    // Each byte takes two digits in either case, and text beyond the count is ignored. Too few
    // digits, as in "0aF" for 2 bytes, are refused before anything is written, but a bad digit is
    // found only when its byte is reached.
    Execute({
        {"FILEBIN_OPEN_WRITE 1,\"out.bin\"", 0},
        {"FILEBIN_HEXA_WRITE 1,2,\"0aFF\"", 0},
        {"FILEBIN_HEXA_WRITE 1,1,\"41 and more\"", 0},
        {"FILEBIN_HEXA_WRITE 1,2,\"0aF\"", 38},
        {"FILEBIN_HEXA_WRITE 1,2001,\"00\"", 72},
        {"FILEBIN_HEXA_WRITE 1,0,\"00\"", 72},
        {"FILEBIN_HEXA_WRITE 1,1,\"0\"+", 52},
        {"FILEBIN_HEXA_WRITE 9,0,\"\"", 78},       // the number before the count
        {"FILEBIN_HEXA_WRITE 1,3,\"42zz43\"", 48}, // the first byte is written
        {"FILEBIN_CLOSE 1", 0},
    });
    EXPECT_EQ(Lit_Fichier("out.bin"), Octets({10, 255, 0x41, 0x42}));
}

TEST_F(FichiersBinaires, LectureDansUnTableau) {
    Cree_Tableau_Entier1("T%", 10);
    Cree_Tableau_Entier2("M%", 2, 2);
    Cree_Tableau_Chaine1("S$", 2);
    std::string contenu;
    // The bytes run from 20 to 240; those above 127 must come back positive, not as negative
    // chars.
    for (int i = 1; i <= 12; ++i) contenu += char(i * 20);
    Ecrit_Fichier("in.bin", contenu);
    // T% has 11 elements, 0 to 10, so 12 from index 0 or 2 from index 10 do not fit and give 30.
    // Only an indexed element of a one-dimensional integer array is accepted; the other targets
    // give 145.
    Execute({
        {"FILEBIN_OPEN_READ 1,\"in.bin\"", 0},
        {"FILEBIN_BLOCK_READ 1,12,T%(0)", 30},
        {"FILEBIN_BLOCK_READ 1,2,T%(10)", 30},
        {"FILEBIN_BLOCK_READ 1,0,T%(0)", 79},
        {"FILEBIN_BLOCK_READ 1,0.4,T%(0)", 79},
        {"FILEBIN_BLOCK_READ 1,1,T%(11)", 28},
        {"FILEBIN_BLOCK_READ 1,1,T%", 145},
        {"FILEBIN_BLOCK_READ 1,1,M%(0,0)", 145},
        {"FILEBIN_BLOCK_READ 1,1,S$(0)", 145},
        {"FILEBIN_BLOCK_READ 1,1,A%", 145},
        {"FILEBIN_BLOCK_READ 1,11,T%(0)", 0},
    });
    std::vector<int32_t> attendus;
    for (int i = 1; i <= 11; ++i) attendus.push_back(i * 20);
    EXPECT_EQ(Elements("T%"), attendus);
    // One byte is left: the rest reads as 0.
    Execute({{"FILEBIN_BLOCK_READ 1,4,T%(7)", 0}});
    // The twelfth byte, 12 * 20 = 240, goes to element 7. Elements 8 to 10 lose their 180, 200 and
    // 220.
    attendus[7] = 240;
    attendus[8] = attendus[9] = attendus[10] = 0;
    EXPECT_EQ(Elements("T%"), attendus);
}

TEST_F(FichiersBinaires, EcritureDepuisUnTableau) {
    // Indexes run to 5000, so 5001 elements from index 1 are one too many.
    Cree_Tableau_Entier1("T%", 5000);
    Execute({
        {"T%(1) = 1", 0},
        {"T%(2) = 255", 0},
        {"T%(3) = 256", 0},
        {"T%(4999) = 9", 0},
        {"FILEBIN_OPEN_WRITE 1,\"out.bin\"", 0},
        {"FILEBIN_BLOCK_WRITE 1,5001,T%(1)", 30},
        {"FILEBIN_BLOCK_WRITE 1,2,T%(1)", 0},
        {"FILEBIN_BLOCK_WRITE 1,3,T%(1)", 75}, // the elements before it are written
        {"FILEBIN_BLOCK_WRITE 1,4996,T%(4)", 0},
        {"FILEBIN_CLOSE 1", 0},
    });
    const std::string ecrit = Lit_Fichier("out.bin");
    // Two bytes from the first write, two from the one stopped at 256, then 4996 for indexes 4 to
    // 4999.
    ASSERT_EQ(ecrit.size(), 4u + 4996u);
    EXPECT_EQ(ecrit.substr(0, 4), Octets({1, 255, 1, 255}));
    EXPECT_EQ(ecrit.substr(4, 4995), std::string(4995, '\0'));
    // The last byte comes from T%(4999), which shows that the long write reached its end.
    EXPECT_EQ(ecrit.back(), 9);
}

TEST_F(FichiersBinaires, LesRefusDuSystemeSontSignales) {
    // On Linux /dev/full accepts an open and fails writes for lack of space, so the error appears
    // when the buffer is flushed at the close. Reading /proc/self/mem at address 0 fails too,
    // which must give 63 and not the zeros of an end of file.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    Execute({
        {"FILEBIN_OPEN_WRITE 1,\"/dev/full\"", 0},
        {"FILEBIN_HEXA_WRITE 1,1,\"00\"", 0}, // kept in the buffer
        {"FILEBIN_CLOSE 1", 105},
        {"FILEBIN_CLOSE 1", 108}, // the number is free all the same
        {"FILEBIN_OPEN_READ 1,\"/proc/self/mem\"", 0},
        {"FILEBIN_READ 1,A%", 63},
        {"FILEBIN_HEXA_READ 1,4,H$", 63},
        {"FILEBIN_CLOSE 1", 0},
    });
}

} // namespace
