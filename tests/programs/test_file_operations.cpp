// Files and folders by name as programs use them: a program that copies, renames,
// moves and deletes in folders it makes and enters, and the errors of refused
// operations as the editor receives them.
#include "tests/programs/program_test.h"

#include <filesystem>
#include <fstream>
#include <sys/xattr.h>

#include "tests/support/program_files.h"

namespace {

namespace fs = std::filesystem;

// Runs programs that handle files and folders by name, then checks the outcome from outside with
// the C++ filesystem library. Both tests write their input files first, in the folder where the
// program's relative names resolve. One follows a chain of successful operations and looks at what
// is left at the end. The other runs one refused statement per table row and compares the
// notification as well as the files, which must not have changed.
class OperationsFichiers : public ProgrammeTest {
  protected:
    // Binary mode keeps "\r\n" as written. The temporary stream closes at the end of the
    // statement, so the content is on disk before a program starts. Parent folders are not created
    // here.
    void Ecrit(const std::string& nom, const std::string& contenu) {
        std::ofstream(dossier_ + "/" + nom, std::ios::binary) << contenu;
    }
    std::string Chemin(const std::string& nom) const { return dossier_ + "/" + nom; }
};

TEST_F(OperationsFichiers, UnProgrammeRangeSesFichiers) {
    Ecrit("a.txt", "alpha\r\n");
    // b.txt becomes c.txt, then sub/c.txt. After DIR_CHANGE, names resolve inside sub, hence the
    // "../" that puts out.txt and copy.txt back in the test's folder. c.txt is deleted before
    // RMDIR because a folder that still holds files is refused.
    const Lignes programme = {
        "FILE_COPY \"a.txt\",\"b.txt\"",
        "FILE_RENAME \"b.txt\",\"c.txt\"",
        "DIR_MAKE \"sub\"",
        "FILE_MOVE \"c.txt\",\"sub/c.txt\"",
        "DIR_CHANGE \"sub\"",
        "FILE_OPEN_WRITE 1,\"../out.txt\"",
        "FILE_WRITELN 1,DIR_CURRENT$",
        "FILE_COPY \"c.txt\",\"../copy.txt\"",
        "FILE_DELETE \"c.txt\"",
        "DIR_CHANGE \"..\"",
        "RMDIR \"sub\"",
        "FILE_HIDE \"a.txt\"",
        "FILE_READ_ONLY \"a.txt\"",
        "FILE_CLOSE 1",
        "TERMINATE",
    };
    EXPECT_EQ(Execute(Joint(programme)), Lignes{});
    EXPECT_EQ(Lignes_CRLF(Lit_Fichier(Chemin("out.txt"))), Lignes{Chemin("sub")});
    EXPECT_EQ(Lit_Fichier(Chemin("a.txt")), "alpha\r\n");
    EXPECT_EQ(Lit_Fichier(Chemin("copy.txt")), "alpha\r\n");
    for (const char* parti : {"b.txt", "c.txt", "sub"}) EXPECT_FALSE(fs::exists(Chemin(parti)));
    char bits[8] = {};
    // getxattr returns the length of the value, so 1 means a single character. Offering 7 of the 8
    // zeroed bytes keeps a terminator for the string comparison that follows.
    EXPECT_EQ(::getxattr(Chemin("a.txt").c_str(), "user.quillmark.attributes", bits, 7), 1);
    EXPECT_STREQ(bits, "2");
    EXPECT_EQ(fs::status(Chemin("a.txt")).permissions() & fs::perms::owner_write, fs::perms::none);
}

struct Cas {
    const char* nom;
    const char* instruction;
    const char* notification;
};
CAS_NOMMES_PAR(Cas, nom)

// Each refused statement ends the run with its error; the files stay as they were.
const Cas cas_erreurs[] = {
    {"copie sur un fichier existant", "FILE_COPY \"a.txt\",\"b.txt\"",
     "1/(113) FILE already exists"},
    {"copie d'un fichier absent", "FILE_COPY \"none.txt\",\"c.txt\"",
     "1/(93) FILE does not exist (not created)"},
    {"renommage sur un fichier existant", "FILE_RENAME \"a.txt\",\"b.txt\"",
     "1/(113) FILE already exists"},
    {"renommage d'un fichier absent", "FILE_RENAME \"none.txt\",\"c.txt\"",
     "1/(93) FILE does not exist (not created)"},
    {"deplacement sur un fichier existant", "FILE_MOVE \"a.txt\",\"b.txt\"",
     "1/(113) FILE already exists"},
    {"deplacement refuse", "FILE_MOVE \"a.txt\",\"none/a.txt\"", "1/(63) File error"},
    {"suppression d'un dossier", "FILE_DELETE \"full\"",
     "1/(93) FILE does not exist (not created)"},
    {"dossier existant", "DIR_MAKE \"full\"", "1/(102) Impossible to create directory"},
    {"dossier sous un dossier absent", "DIR_MAKE \"none/sub\"",
     "1/(102) Impossible to create directory"},
    {"dossier non vide", "DIR_REMOVE \"full\"",
     "1/(139) Impossible to remove directory (not empty or protected)"},
    {"dossier absent", "RMDIR \"none\"",
     "1/(139) Impossible to remove directory (not empty or protected)"},
    {"dossier inconnu", "DIR_CHANGE \"none\"", "1/(161) Unknown directory"},
};

using OperationRefusee = Table_Sur<OperationsFichiers, Cas>;

TEST_P(OperationRefusee, ErreurRecueParLEditeur) {
    const Cas& c = GetParam();
    Ecrit("a.txt", "alpha");
    Ecrit("b.txt", "beta");
    fs::create_directories(Chemin("full"));
    Ecrit("full/kept.txt", "kept");
    // Had the statement been accepted, TERMINATE would end the run without a notification and the
    // comparison would fail.
    EXPECT_EQ(Execute(Joint({c.instruction, "TERMINATE"})), Lignes{c.notification});
    EXPECT_EQ(Lit_Fichier(Chemin("a.txt")), "alpha");
    EXPECT_EQ(Lit_Fichier(Chemin("b.txt")), "beta");
    EXPECT_EQ(Lit_Fichier(Chemin("full/kept.txt")), "kept");
    // A refused copy or rename must not leave its target behind, and DIR_MAKE "none/sub" must not
    // create the missing parent.
    EXPECT_FALSE(fs::exists(Chemin("c.txt")));
    EXPECT_FALSE(fs::exists(Chemin("none")));
}

TABLE_DE_CAS(OperationsFichiers, OperationRefusee, cas_erreurs);

} // namespace
