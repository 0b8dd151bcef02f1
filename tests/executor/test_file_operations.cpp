// Whole files and folders by name: copies, moves and renames that never replace a
// file, deletions, the four attributes, and folders made, entered and removed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "kernel/errors.h"
#include "kernel/system_variables.h"
#include "tests/executor/one_statement.h"
#include "tests/kernel/kernel_fixture.h"

namespace {

namespace fs = std::filesystem;

// Runs the file and folder statements on real files and checks both the error number and what is
// left on disk. SetUp makes dossier_ the current folder, so the relative names in the statements
// and in the helpers mean the same files. Within a table the rows run in order on the state left
// by the rows before, so moving a row can change the result expected of later ones. Permissions
// are read through stat and the other attributes through an extended attribute of the file.
class OperationsFichiers : public NoyauTest {
  protected:
    void SetUp() override {
        NoyauTest::SetUp();
        dossier_initial_ = fs::current_path();
        fs::current_path(dossier_);
    }
    void TearDown() override {
        // The current folder belongs to the whole process, so it is put back here; otherwise the
        // next test would take dossier_ as its starting folder.
        fs::current_path(dossier_initial_);
        for (const auto& entree : fs::recursive_directory_iterator(dossier_))
            ::chmod(entree.path().c_str(), 0755); // removable again
        NoyauTest::TearDown();
    }

    static void Ecrit(const std::string& nom, const std::string& contenu) {
        std::ofstream(nom, std::ios::binary) << contenu;
    }
    // The kept attribute bits as their text; "" when none is kept.
    static std::string Attributs(const std::string& nom) {
        char texte[16];
        const ssize_t n = ::getxattr(nom.c_str(), "user.quillmark.attributes", texte, sizeof texte);
        // getxattr adds no terminating zero, so the text is built from the returned length. A
        // failure returns -1 and reads as no attributes.
        return n > 0 ? std::string(texte, size_t(n)) : std::string();
    }
    static mode_t Mode(const std::string& nom) {
        struct stat etat {};
        EXPECT_EQ(::stat(nom.c_str(), &etat), 0) << nom;
        // The mask drops the file type and keeps the permission bits, so results compare directly
        // with values such as 0640.
        return etat.st_mode & 07777;
    }

    fs::path dossier_initial_;
};

TEST_F(OperationsFichiers, LaCopieNeRemplaceJamais) {
    Ecrit("a.txt", "alpha");
    Ecrit("b.txt", "beta");
    fs::create_directory("folder");
    ::chmod("a.txt", 0640);
    ::setxattr("a.txt", "user.quillmark.attributes", "2", 1, 0);
    // The first row creates c.txt, which is why the same copy fails two rows later. A folder given
    // as the target counts as an existing name (113) and is not copied into; the last row has to
    // name the file inside it. A folder given as the source is treated like a missing file (93).
    Execute_Etapes({
        {"FILE_COPY \"a.txt\",\"c.txt\"", 0},
        {"FILE_COPY \"a.txt\",\"b.txt\"", 113},
        {"FILE_COPY \"a.txt\",\"c.txt\"", 113},
        {"FILE_COPY \"a.txt\",\"folder\"", 113},
        {"FILE_COPY \"missing.txt\",\"d.txt\"", 93},
        {"FILE_COPY \"missing.txt\",\"b.txt\"", 93}, // the source is looked at first
        {"FILE_COPY \"folder\",\"d.txt\"", 93},
        {"FILE_COPY \"a.txt\",\"no/such/d.txt\"", 63},
        {"FILE_COPY \"a\"+,\"d.txt\"", 52},
        {"FILE_COPY \"a.txt\",\"d\"+", 52},
        {"FILE_COPY \"a.txt\"", 24},
        {"FILE_COPY \"a.txt\",\"folder/a.txt\"", 0},
    });
    EXPECT_EQ(Lit_Fichier("c.txt"), "alpha");
    EXPECT_EQ(Lit_Fichier("b.txt"), "beta");
    EXPECT_EQ(Lit_Fichier("folder/a.txt"), "alpha");
    // A copy takes along the permissions, the attribute bits and the modification time. A new file
    // under the usual umask of 022 would get 0644, so 0640 shows that the mode was really carried
    // over.
    EXPECT_EQ(Mode("c.txt"), 0640u);
    EXPECT_EQ(Attributs("c.txt"), "2");
    EXPECT_EQ(fs::last_write_time("c.txt"), fs::last_write_time("a.txt"));
    // A refused copy leaves nothing behind, neither an empty target nor the folders missing from
    // its path.
    EXPECT_FALSE(fs::exists("d.txt"));
    EXPECT_FALSE(fs::exists("no"));
}

TEST_F(OperationsFichiers, RenommerEtDeplacerSansRemplacer) {
    Ecrit("a.txt", "alpha");
    Ecrit("b.txt", "beta");
    fs::create_directories("folder/inner");
    // Each row here must fail, and the checks after the table show that nothing was changed by it.
    // A missing folder in the target path gives 63, while a folder used as the source gives 93
    // although it exists.
    Execute_Etapes({
        {"FILE_RENAME \"a.txt\",\"b.txt\"", 113},
        {"FILE_RENAME \"missing.txt\",\"b.txt\"", 113}, // D is tested first
        {"FILE_RENAME \"missing.txt\",\"c.txt\"", 93},
        {"FILE_RENAME \"folder\",\"c.txt\"", 93},
        {"FILE_RENAME \"a.txt\",\"folder\"", 113}, // a folder is there: never replaced
        {"FILE_RENAME \"a.txt\",\"no/such/c.txt\"", 63},
        {"FILE_MOVE \"a.txt\",\"b.txt\"", 113},
        {"FILE_MOVE \"missing.txt\",\"c.txt\"", 93},
        {"FILE_MOVE \"folder\",\"moved\"", 93},
        {"FILE_MOVE \"a.txt\",\"no/such/c.txt\"", 63},
        {"FILE_MOVE \"a\"+,\"c.txt\"", 52},
        {"FILE_RENAME \"a.txt\",\"d\"+", 52},
    });
    EXPECT_EQ(Lit_Fichier("a.txt"), "alpha");
    EXPECT_EQ(Lit_Fichier("b.txt"), "beta");
    EXPECT_TRUE(fs::is_directory("folder/inner"));
    // One file travels from a.txt to c.txt, then folder/inner/d.txt, then e.txt. The last step
    // shows that FILE_RENAME may also change the folder, as long as it stays on the same file
    // system.
    Execute_Etapes({
        {"FILE_RENAME \"a.txt\",\"c.txt\"", 0},
        {"FILE_MOVE \"c.txt\",\"folder/inner/d.txt\"", 0},
        {"FILE_RENAME \"folder/inner/d.txt\",\"e.txt\"", 0},
    });
    EXPECT_FALSE(fs::exists("a.txt"));
    EXPECT_FALSE(fs::exists("c.txt"));
    EXPECT_FALSE(fs::exists("folder/inner/d.txt"));
    EXPECT_EQ(Lit_Fichier("e.txt"), "alpha");
}

// Onto another file system a move is a copy and a deletion; a rename is refused.
TEST_F(OperationsFichiers, DeplacementVersUnAutreSystemeDeFichiers) {
    // The process id in the name keeps two test runs at the same time from sharing the file.
    const fs::path ailleurs = fs::path("/dev/shm") / ("qm-move-" + std::to_string(::getpid()));
    struct stat ici {
    }, la{};
    ::stat(".", &ici);
    // Equal device numbers mean one file system, where a move would not need the copy and deletion
    // tested here.
    if (::stat("/dev/shm", &la) != 0 || la.st_dev == ici.st_dev)
        GTEST_SKIP() << "no second file system";
    fs::remove(ailleurs);
    Ecrit("a.txt", "alpha");
    Ecrit("b.txt", "beta");
    Ecrit(ailleurs.string(), "taken");
    const std::string vers = "\"" + ailleurs.string() + "\"";
    // The strings behind c_str() are temporaries that live until the end of this call, so the rows
    // may not be stored for later use. The target must be deleted before the rename, otherwise 113
    // would hide the 63 for crossing file systems.
    Execute_Etapes({
        {("FILE_MOVE \"b.txt\"," + vers).c_str(), 113},
        {("FILE_DELETE " + vers).c_str(), 0},
        {("FILE_RENAME \"a.txt\"," + vers).c_str(), 63},
        {("FILE_MOVE \"a.txt\"," + vers).c_str(), 0},
    });
    EXPECT_FALSE(fs::exists("a.txt"));
    EXPECT_EQ(Lit_Fichier(ailleurs.string()), "alpha");
    EXPECT_EQ(Lit_Fichier("b.txt"), "beta");
    // The way back crosses the file systems again, and the source there must disappear too.
    EXPECT_EQ(Execute_Instruction("FILE_MOVE " + vers + ",\"c.txt\""), 0);
    EXPECT_FALSE(fs::exists(ailleurs));
    EXPECT_EQ(Lit_Fichier("c.txt"), "alpha");
}

TEST_F(OperationsFichiers, Suppression) {
    Ecrit("a.txt", "alpha");
    Ecrit("kept.txt", "kept");
    fs::create_directory("folder");
    // POSIX lets a file be unlinked whatever its own mode when its folder is writable, so the 63
    // for kept.txt has to come from a check made by FILE_DELETE itself.
    Execute_Etapes({
        {"FILE_DELETE \"a.txt\"", 0},
        {"FILE_DELETE \"a.txt\"", 93},
        {"FILE_DELETE \"folder\"", 93},
        {"FILE_DELETE \"\"", 93},
        {"FILE_DELETE \"a\"+", 52},
        {"FILE_READ_ONLY \"kept.txt\"", 0},
        {"FILE_DELETE \"kept.txt\"", 63}, // read-only protects it
    });
    EXPECT_FALSE(fs::exists("a.txt"));
    EXPECT_TRUE(fs::is_directory("folder"));
    EXPECT_EQ(Lit_Fichier("kept.txt"), "kept");
    Execute_Etapes({{"FILE_READ_ONLY_OFF \"kept.txt\"", 0}, {"FILE_DELETE \"kept.txt\"", 0}});
    EXPECT_FALSE(fs::exists("kept.txt"));
}

TEST_F(OperationsFichiers, LesAttributsCacheSystemeEtArchive) {
    Ecrit("a.txt", "alpha");
    fs::create_directory("folder");
    // The rows act on one kept number: hiding gives 2, system adds 4 for 6, archive adds 32 for
    // 38. The OFF statements take the same bits away, 36 then 32, and at 0 the attribute is
    // removed. Repeating a statement changes nothing, so bits are set and cleared, not added and
    // subtracted.
    const struct {
        const char* instruction;
        const char* nom;
        const char* attributs; // after the statement
    } cas[] = {
        {"FILE_HIDE \"a.txt\"", "a.txt", "2"},
        {"FILE_HIDE \"a.txt\"", "a.txt", "2"},
        {"FILE_SYSTEM \"a.txt\"", "a.txt", "6"},
        {"file_archive \"a.txt\"", "a.txt", "38"},
        {"FILE_HIDE_OFF \"a.txt\"", "a.txt", "36"},
        {"FILE_HIDE_OFF \"a.txt\"", "a.txt", "36"},
        {"FILE_SYSTEM_OFF \"a.txt\"", "a.txt", "32"},
        {"FILE_ARCHIVE_OFF \"a.txt\"", "a.txt", ""}, // nothing kept any more
        {"FILE_ARCHIVE \"folder\"", "folder", "32"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(Execute_Instruction(c.instruction), 0) << c.instruction;
        EXPECT_EQ(Attributs(c.nom), c.attributs) << c.instruction;
    }
    EXPECT_EQ(Lit_Fichier("a.txt"), "alpha");
    EXPECT_TRUE(fs::exists("a.txt")); // never renamed
}

TEST_F(OperationsFichiers, LectureSeuleEstLaPermissionDEcriture) {
    Ecrit("a.txt", "alpha");
    ::chmod("a.txt", 0664);
    EXPECT_EQ(Execute_Instruction("FILE_READ_ONLY \"a.txt\""), 0);
    // The write bits of owner, group and others all go, 0664 becoming 0444.
    EXPECT_EQ(Mode("a.txt"), 0444u);
    EXPECT_EQ(Execute_Instruction("FILE_READ_ONLY \"a.txt\""), 0);
    EXPECT_EQ(Mode("a.txt"), 0444u);
    // The bits of a read-only file are written, and it stays read-only.
    EXPECT_EQ(Execute_Instruction("FILE_HIDE \"a.txt\""), 0);
    EXPECT_EQ(Attributs("a.txt"), "2");
    // Linux wants write permission on a file before it sets a user attribute, so the mode is read
    // again to make sure that none was left behind.
    EXPECT_EQ(Mode("a.txt"), 0444u);
    EXPECT_EQ(Execute_Instruction("FILE_READ_ONLY_OFF \"a.txt\""), 0);
    // Only the owner gets the write bit back: the group had it in 0664, but this is not
    // remembered.
    EXPECT_EQ(Mode("a.txt"), 0644u);
    ::chmod("a.txt", 0600);
    EXPECT_EQ(Execute_Instruction("FILE_READ_ONLY_OFF \"a.txt\""), 0);
    EXPECT_EQ(Mode("a.txt"), 0600u); // not read-only: unchanged
}

TEST_F(OperationsFichiers, AttributsDUnNomAbsentOuRefuses) {
    // A missing file is silently accepted, whether an attribute is set or cleared and even if its
    // folder is missing, but a malformed name expression still gives 52.
    Execute_Etapes({
        {"FILE_ARCHIVE \"missing.txt\"", 0},
        {"FILE_READ_ONLY \"no/such/file\"", 0},
        {"FILE_HIDE_OFF \"missing.txt\"", 0},
        {"FILE_SYSTEM \"a\"+", 52},
        // A file system that keeps no extended attributes: none is set, none can be.
        {"FILE_HIDE_OFF \"/proc/version\"", 0},
        {"FILE_HIDE \"/proc/version\"", 63},
    });
    EXPECT_FALSE(fs::exists("missing.txt"));
}

TEST_F(OperationsFichiers, FinDuListageDuDossier) {
    std::string nom;
    // Reads the next name and tells whether that worked. The error flag is cleared first, so that
    // an earlier failure is not taken for this one.
    const auto suivant = [&nom] {
        Erreur_Expression = false;
        Variable_Systeme_Chaine("FILE_FIND_NEXT$", nom);
        return !Erreur_Expression;
    };
    Execute_Etapes({{"FILE_FIND_CLOSE", 0}, {"FILE_FIND_CLOSE", 0}}); // none open: nothing
    // Reading FILE_FIND_FIRST$ opens the listing that FILE_FIND_CLOSE ends; after the close, the
    // next name is an error.
    Variable_Systeme_Chaine("FILE_FIND_FIRST$", nom);
    EXPECT_EQ(nom, ".");
    EXPECT_TRUE(suivant());
    Execute_Etapes({{"FILE_FIND_CLOSE", 0}, {"FILE_FIND_CLOSE", 0}});
    EXPECT_FALSE(suivant());
    Erreur_Expression = false;
}

TEST_F(OperationsFichiers, Dossiers) {
    Ecrit("file.txt", "x");
    // DIR_MAKE creates one level only, so a/b/c fails while a is missing, and a name already used
    // by a file or a folder gives the same 102.
    Execute_Etapes({
        {"DIR_MAKE \"sub\"", 0},
        {"DIR_MAKE \"sub\"", 102},
        {"DIR_MAKE \"file.txt\"", 102},
        {"DIR_MAKE \"a/b/c\"", 102},
        {"DIR_MAKE \"\"", 102},
        {"DIR_MAKE \"a\"+", 52},
        {"DIR_CHANGE \"missing\"", 161},
        {"DIR_CHANGE \"file.txt\"", 161},
        {"DIR_CHANGE \"sub\"", 0},
        {"DIR_MAKE \"inner\"", 0}, // relative names count from the new folder
        {"DIR_CHANGE \"..\"", 0},
    });
    EXPECT_TRUE(fs::is_directory("sub/inner"));
    EXPECT_FALSE(fs::exists("a"));
    // The two failed changes did not move the current folder, and \"..\" undid the one that
    // worked.
    EXPECT_EQ(fs::current_path(), fs::path(dossier_));
    // sub can go only once inner has been removed, so the order of these rows matters.
    Execute_Etapes({
        {"DIR_REMOVE \"sub\"", 139}, // not empty
        {"RMDIR \"missing\"", 139},
        {"RMDIR \"file.txt\"", 139},
        {"RMDIR \"sub/inner\"", 0},
        {"dir_remove \"sub\"", 0},
    });
    EXPECT_FALSE(fs::exists("sub"));
    EXPECT_TRUE(fs::exists("file.txt"));
}

TEST_F(OperationsFichiers, LesNomsSontEnPageDeCode1252) {
    Ecrit("a.txt", "alpha");
    // Statements hold one byte per character, \xe9 for é and \x80 for the euro sign, while the
    // names on disk are UTF-8, as the check below reads them. A \x escape swallows each
    // hexadecimal digit after it, so a letter from a to f may not directly follow one in these
    // strings.
    Execute_Etapes({
        {"DIR_MAKE \"d\xe9j\xe0\"", 0},
        {"FILE_COPY \"a.txt\",\"d\xe9j\xe0/caf\xe9.txt\"", 0},
        {"FILE_RENAME \"d\xe9j\xe0/caf\xe9.txt\",\"d\xe9j\xe0/\x80.txt\"", 0},
    });
    EXPECT_EQ(Lit_Fichier("d\u00e9j\u00e0/\u20ac.txt"), "alpha");
}

TEST_F(OperationsFichiers, TextesDesErreursEnDeuxLangues) {
    Ecrit("a.txt", "alpha");
    // The French texts are expected in code page 1252 bytes, like the program text, not in UTF-8.
    const struct {
        const char* instruction;
        const char* anglais;
        const char* francais;
    } cas[] = {
        {"FILE_COPY \"a.txt\",\"a.txt\"", "FILE already exists", "Le FICHIER existe d\xe9j\xe0"},
        {"FILE_DELETE \"b.txt\"", "FILE does not exist (not created)",
         "Le FICHIER n'existe pas (pas cr\xe9\xe9)"},
        {"FILE_MOVE \"a.txt\",\"no/b.txt\"", "File error", "Erreur de fichier"},
        {"DIR_CHANGE \"none\"", "Unknown directory", "R\xe9pertoire inconnu"},
    };
    // Each statement fails without changing a file, so it can run once per language with the same
    // outcome.
    for (const auto& c : cas) {
        for (int langue : {1, 2}) {
            Langue = langue;
            Execute_Instruction(c.instruction);
            EXPECT_EQ(Type_Erreur, langue == 1 ? c.anglais : c.francais) << c.instruction;
        }
    }
    // Langue is global, so English is restored for the tests that follow.
    Langue = 1;
}

} // namespace
