// The packager as a user runs it: its command line, the executables it writes
// (names, resources, media) and that they run their program.
#include "tests/programs/program_test.h"

#include <filesystem>
#include <fstream>

#include "platform/resources.h"
#include "tests/packager/picture_bytes.h"
#include "tests/packager/run_program.h"
#include "tests/support/program_files.h"

namespace fs = std::filesystem;

namespace {

// A program that leaves proof of its run in out.txt.
const std::string Programme_Trace = "FILE_OPEN_WRITE 1,\"out.txt\"\r\n"
                                    "FILE_WRITELN 1,\"ran\"\r\n"
                                    "FILE_CLOSE 1\r\n"
                                    "TERMINATE\r\n";

// Runs the packager as a separate process on sources written into the test's folder, then examines
// the boxes it showed, the resources in the executable and what that executable does when run.
// Each packager run empties the box log, so a later check sees only the boxes of its own step. The
// executables' programs write out.txt in their working folder, and its content proves that they
// ran. Refusals are checked the other way round, by the absence of an executable.
class Packager : public ProgrammeTest {
  protected:
    // Runs the packager in `dossier` (the test's folder when empty); it must end by
    // itself, with exit code 0. Returns the boxes it showed, and empties their log.
    Lignes Package(const std::vector<std::string>& arguments, const std::string& dossier = {}) {
        // The working folder matters: relative source names resolve there, and it is also where -A
        // looks for media.
        const Fin_Programme fin = Lance_Programme(
            Outil("packager"), arguments, dossier.empty() ? dossier_ : dossier, Hors_Ecran());
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and
        // cannot be used in a function that returns one.
        EXPECT_TRUE(fin.fini) << "the packager did not end";
        EXPECT_EQ(fin.code, 0);
        return Vide_Boites();
    }
    // No window on the shared test display: other tests take pictures of theirs.
    std::map<std::string, std::string> Hors_Ecran() const {
        auto environnement = Environnement();
        environnement["QT_QPA_PLATFORM"] = "offscreen";
        return environnement;
    }
    Lignes Vide_Boites() {
        // Copied before the log is removed. Removing a log that does not exist is no error, so a
        // run without boxes passes through here too.
        const Lignes boites = Boites();
        fs::remove(dossier_ + "/boxes.log");
        return boites;
    }
    std::string Chemin(const std::string& nom) const { return dossier_ + "/" + nom; }
    void Ecrit(const std::string& nom, const std::string& contenu) const {
        // Lets a test name a file in a folder that does not exist yet, such as "src/prog.bas".
        fs::create_directories(fs::path(Chemin(nom)).parent_path());
        std::ofstream(Chemin(nom), std::ios::binary) << contenu;
    }
    // Runs a built executable in `dossier` and returns what its program wrote.
    std::string Execute_Construit(const std::string& executable, const std::string& dossier) {
        // An out.txt left by an earlier run would otherwise be read as the result of this one.
        fs::remove(dossier + "/out.txt");
        const Fin_Programme fin = Lance_Programme(executable, {}, dossier, Hors_Ecran(), 30s);
        EXPECT_TRUE(fin.fini) << executable << " did not end";
        // Relies on Package having emptied the log, or boxes from the build would count against
        // the program.
        EXPECT_TRUE(Boites().empty());
        return Lit_Fichier(dossier + "/out.txt");
    }
    // The types and names of a file's resources, in order.
    static Lignes Ressources(const std::string& fichier) {
        Lignes vues;
        for (const auto& r : ressources::Lit_Ressources(fichier)) {
            // Type and name must be text, since the line below reads them as such to build "TYPE
            // NAME".
            EXPECT_FALSE(r.type.numerique || r.nom.numerique);
            EXPECT_EQ(r.langue, 0);
            vues.push_back(r.type.texte + " " + r.nom.texte);
        }
        return vues;
    }
    static std::string Source_Embarquee(const std::string& fichier) {
        for (const auto& r : ressources::Lit_Ressources(fichier))
            if (r.nom.texte == "SOURCE_6BQ7A_TXT") return r.octets;
        // Without a source resource the result is empty, which differs from the sources compared
        // here.
        return {};
    }
    // The files of the test's folder that a build may write.
    std::vector<std::string> Executables() const {
        std::vector<std::string> noms;
        // Searches subfolders too and keeps only file names, in no defined order, so the tests
        // compare it with an empty or a one-name list. A folder named *.exe would be listed as
        // well.
        for (const auto& entree : fs::recursive_directory_iterator(dossier_))
            if (entree.path().extension() == ".exe") noms.push_back(entree.path().filename());
        return noms;
    }
};

TEST_F(Packager, OptionsRefuseesEtParametresEnTrop) {
    Ecrit("a.bas", Programme_Trace);
    // The last two rows expect neither a box nor an executable: with four or five arguments the
    // packager ends silently, although "-E a.bas" alone would build.
    const std::pair<std::vector<std::string>, Lignes> cas[] = {
        {{"-X"}, {"Bad option"}},
        {{"-E"}, {"Bad option"}},
        {{"-K", "PRINT"}, {"Bad parameters"}},
        {{"-K", "2", "PRINT"}, {"Bad option"}},
        {{"-E", ".bas"}, {"Bad parameters"}},
        {{"-E", "a.bas.txt"}, {"Bad parameters"}},
        {{"-X", "a.bas"}, {"Bad parameters"}},
        {{"-E", "a.bas", "b", "c", "d"}, {}},
        {{"-E", "a.bas", "-display", ":nowhere"}, {}},
    };
    for (const auto& [arguments, boites] : cas) {
        SCOPED_TRACE(testing::PrintToString(arguments));
        EXPECT_EQ(Package(arguments), boites);
        EXPECT_TRUE(Executables().empty());
    }
}

TEST_F(Packager, LExecutableAcoteDuSourceExecuteSonProgramme) {
    Ecrit("Prog.BAS", Programme_Trace);
    // The option is accepted in lower case and with spaces around it. The source's extension may
    // be in capitals, and the executable keeps the case of "Prog".
    EXPECT_TRUE(Package({" -e ", "Prog.BAS"}).empty());
    ASSERT_EQ(Executables(), std::vector<std::string>{"Prog.exe"});
    EXPECT_EQ(Ressources(Chemin("Prog.exe")), Lignes{"RCDATA SOURCE_6BQ7A_TXT"});
    EXPECT_EQ(Source_Embarquee(Chemin("Prog.exe")), Programme_Trace);
    // The interpreter copy comes first, byte for byte.
    const std::string interpreteur = Lit_Fichier(Interpreteur());
    EXPECT_EQ(Lit_Fichier(Chemin("Prog.exe")).substr(0, interpreteur.size()), interpreteur);
    EXPECT_EQ(Execute_Construit(Chemin("Prog.exe"), dossier_), "ran\r\n");

    // A source in another folder: the executable lies beside it, not in the current one.
    Ecrit("src/Other.Bas", "REM lines end in LF\n" + Programme_Trace);
    fs::create_directories(Chemin("cwd"));
    EXPECT_TRUE(Package({"-E", Chemin("src/Other.Bas")}, Chemin("cwd")).empty());
    EXPECT_TRUE(fs::is_regular_file(Chemin("src/Other.exe")));
    EXPECT_TRUE(fs::is_empty(Chemin("cwd")));
    // The source's LF line end is embedded as CRLF.
    EXPECT_TRUE(Source_Embarquee(Chemin("src/Other.exe")).starts_with("REM lines end in LF\r\n"));
    // Has to come after the check that cwd is empty, since this run writes out.txt there.
    EXPECT_EQ(Execute_Construit(Chemin("src/Other.exe"), Chemin("cwd")), "ran\r\n");
}

TEST_F(Packager, LesInclusionsSontDansLExecutable) {
    Ecrit("lib.bas", "#INCLUDE \"inner.bas\"\r\nFILE_WRITELN 1,\"lib\"\r\n");
    Ecrit("inner.bas", "FILE_WRITELN 1,\"inner\"\r\n");
    // The directive is indented, in lower case, followed by spaces, and names lib.bas in capitals;
    // it must still be found.
    Ecrit("prog.bas", "FILE_OPEN_WRITE 1,\"out.txt\"\r\n  #include \"LIB.BAS\"  \r\n"
                      "FILE_CLOSE 1\r\nTERMINATE\r\n");
    EXPECT_TRUE(Package({"-E", "prog.bas"}).empty());
    // Each directive is replaced in place by the file's text, innermost first: lib.bas begins with
    // its own inclusion, so "inner" comes before "lib".
    EXPECT_EQ(Source_Embarquee(Chemin("prog.exe")),
              "FILE_OPEN_WRITE 1,\"out.txt\"\r\nFILE_WRITELN 1,\"inner\"\r\n"
              "FILE_WRITELN 1,\"lib\"\r\nFILE_CLOSE 1\r\nTERMINATE\r\n");
    EXPECT_EQ(Execute_Construit(Chemin("prog.exe"), dossier_), "inner\r\nlib\r\n");
}

TEST_F(Packager, UneInclusionRefuseeNeConstruitRien) {
    // cycle.bas includes back.bas, which includes cycle.bas again. The error quotes the line that
    // closes the loop, in capitals.
    Ecrit("cycle.bas", "PRINT 1\r\n#INCLUDE \"back.bas\"\r\n");
    Ecrit("back.bas", "#INCLUDE \"cycle.bas\"\r\n");
    // Text after the file name makes the directive invalid, even a comment.
    Ecrit("comment.bas", "#INCLUDE \"back.bas\" ' a comment\r\n");
    Ecrit("missing.bas", "#INCLUDE \"nowhere.bas\"\r\n");
    const std::pair<const char*, Lignes> cas[] = {
        {"cycle.bas", {"#INCLUDE : Error in line : #INCLUDE \"CYCLE.BAS\"", "#INCLUDE problem"}},
        {"comment.bas",
         {"#INCLUDE : Error in line : #INCLUDE \"BACK.BAS\" ' A COMMENT", "#INCLUDE problem"}},
        {"missing.bas", {"Cannot open file \"nowhere.bas\". No such file or directory"}},
        {"absent.bas", {"Cannot open file \"absent.bas\". No such file or directory"}},
    };
    for (const auto& [source, boites] : cas) {
        SCOPED_TRACE(source);
        EXPECT_EQ(Package({"-A", source}), boites);
        EXPECT_TRUE(Executables().empty());
    }
}

TEST_F(Packager, LesMediasDuDossierCourantPuisLeSource) {
    const std::string jpeg = Octets_Image("JPG"), bmp = Octets_Image("BMP");
    Ecrit("LOGO.BMP", bmp);
    Ecrit("photo.jpg", jpeg);
    Ecrit("notes.txt", "first\nsecond");
    // A .wav file is not among the media taken, so it has no entry in the list below.
    Ecrit("sound.wav", "RIFF....WAVE");
    Ecrit("src/prog.bas", Programme_Trace);
    Ecrit("src/ignored.txt", "the source's folder is not the current one");
    EXPECT_TRUE(Package({"-A", "src/prog.bas"}).empty());
    const std::string executable = Chemin("src/prog.exe");
    EXPECT_EQ(Ressources(executable), (Lignes{"BITMAP LOGO.BMP", "RCDATA NOTES.TXT",
                                              "JPEG PHOTO.JPG", "RCDATA SOURCE_6BQ7A_TXT"}));
    const auto ressources = ressources::Lit_Ressources(executable);
    // Stops the test here if the count differs, because the next lines index into the list.
    ASSERT_EQ(ressources.size(), 4u);
    // The bitmap is compared as a decoded picture, while the JPEG below must match byte for byte.
    EXPECT_EQ(Decode_Image(ressources[0].octets, "BMP"), Decode_Image(bmp, "BMP"));
    // Text is stored with CRLF line ends, and the unfinished last line gets one too.
    EXPECT_EQ(ressources[1].octets, "first\r\nsecond\r\n");
    EXPECT_EQ(ressources[2].octets, jpeg);
    EXPECT_EQ(Execute_Construit(executable, dossier_), "ran\r\n");

    // Built again under the same name without media: nothing of the first remains.
    for (const char* media : {"LOGO.BMP", "photo.jpg", "notes.txt", "out.txt"})
        fs::remove(Chemin(media));
    // out.txt had to be removed as well: the run above left it in the current folder, where -A
    // would have packed it as a text file.
    EXPECT_TRUE(Package({"-A", "src/prog.bas"}).empty());
    EXPECT_EQ(Ressources(executable), Lignes{"RCDATA SOURCE_6BQ7A_TXT"});
}

TEST_F(Packager, UnMediaIllisibleNeLaissePasDExecutable) {
    Ecrit("prog.bas", Programme_Trace);
    Ecrit("a.txt", "A");
    // One unreadable picture cancels the whole build, even with a valid a.txt beside it.
    Ecrit("broken.jpg", "this is no picture");
    EXPECT_EQ(Package({"-A", "prog.bas"}), Lignes{"Impossible to include external files"});
    EXPECT_TRUE(Executables().empty());
}

TEST_F(Packager, UnExecutableQuiNePeutEtreRemplace) {
    Ecrit("prog.bas", Programme_Trace);
    // Writing this file makes prog.exe a folder that is not empty, so no file can take its name.
    Ecrit("prog.exe/keep.txt", "a folder in the way");
    // The literal is split after \xE9 because the next letter, e, is a hexadecimal digit and would
    // be read as part of the escape.
    const std::string utilise = "Impossible de cr\xE9"
                                "er prog.exe : ce fichier est utilis\xE9";
    const std::string impossible = "Impossible de cr\xE9"
                                   "er prog.exe";
    // With -E both boxes appear, with -A only the first.
    EXPECT_EQ(Package({"-E", "prog.bas"}), (Lignes{utilise, impossible}));
    EXPECT_EQ(Package({"-A", "prog.bas"}), Lignes{utilise});
    EXPECT_TRUE(fs::is_regular_file(Chemin("prog.exe/keep.txt")));
}

} // namespace

namespace {

// A stand-alone application reads the text files it carries before the disk:
// the file of that name next to it is not the one loaded.
TEST_F(Packager, LesMediasEmbarquesPassentAvantLeDisque) {
    Ecrit("notes.txt", "one\r\ntwo\r\nthree\r\n");
    Ecrit("prog.bas", "LIST 1\r\nFILE_LOAD 1,\"notes.txt\"\r\nFILE_OPEN_WRITE 1,\"out.txt\"\r\n"
                      "FILE_WRITELN 1,STR$(COUNT(1))\r\nFILE_CLOSE 1\r\nTERMINATE\r\n");
    EXPECT_TRUE(Package({"-A", "prog.bas"}).empty());
    // Replaced after the build, so the two copies differ: the embedded one has three lines and the
    // one on disk a single line. A count of 3 shows which was loaded.
    Ecrit("notes.txt", "only one line\r\n");
    EXPECT_EQ(Execute_Construit(Chemin("prog.exe"), dossier_), "3\r\n");
}

} // namespace
