/*
 * Exercises resources appended to a program file: packed through the Begin, Update and End calls,
 * read back with Lit_Ressources, and looked up by a running program with Trouve_Ressource. The
 * fixture's tests pack files in a temporary directory of their own and compare resource lists as
 * text lines made by Decrit. The layout they count on is the program image, the resource bytes, a
 * table, then a 24-byte footer holding table offset, table size and signature. The damage tests
 * write at positions counted from that layout, so a change of format must be carried into them.
 * The last test runs this very program again from a packed copy.
 */
#include "platform/resources.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>

namespace {

using namespace ressources;
namespace fs = std::filesystem;

Identifiant T(const char* texte) {
    return Identifiant::Texte(texte);
}
Identifiant N(uint32_t nombre) {
    return Identifiant::Nombre(nombre);
}

// Reads unformatted bytes, so whitespace and zero bytes survive; a file that cannot be opened
// gives an empty string.
std::string Lit_Fichier(const std::string& chemin) {
    std::ifstream f(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void Ecrit_Fichier(const std::string& chemin, const std::string& octets) {
    std::ofstream(chemin, std::ios::binary | std::ios::trunc) << octets;
}

unsigned Mode(const std::string& chemin) {
    // Zeroed first, so a file that stat cannot find reads as mode 0 rather than as stray memory.
    // The mask below drops the file type and keeps the permission bits.
    struct stat st {};
    ::stat(chemin.c_str(), &st);
    return st.st_mode & 07777;
}

// One line per resource, with its exact spelling, so lists compare readably.
std::string Decrit(const Identifiant& id) {
    // The marks keep number 10 ("#10") apart from text 10 ("'10'"). Letter case is kept too, so
    // this comparison is stricter than ==, which folds A-Z.
    return id.numerique ? "#" + std::to_string(id.nombre) : "'" + id.texte + "'";
}
std::vector<std::string> Decrit(const std::vector<Ressource>& liste) {
    std::vector<std::string> lignes;
    for (const Ressource& r : liste)
        lignes.push_back(Decrit(r.type) + " " + Decrit(r.nom) + " lang " +
                         std::to_string(r.langue) + " size " + std::to_string(r.octets.size()) +
                         " hash " + std::to_string(std::hash<std::string>{}(r.octets)));
    return lignes;
}

// Puts `liste` into the file through the update calls.
bool Emballe(const std::string& chemin, const std::vector<Ressource>& liste,
             bool supprimer_existantes = true) {
    // With supprimer_existantes the update starts from an empty list; without it, entries already
    // in the file stay unless the same key is given again. Nothing reaches the file before
    // EndUpdateResource, whose false means write rather than abandon.
    Mise_A_Jour* maj = BeginUpdateResource(chemin, supprimer_existantes);
    if (!maj) return false;
    for (const Ressource& r : liste) UpdateResource(maj, r.type, r.nom, r.langue, r.octets);
    return EndUpdateResource(maj, false);
}

// Little-endian field at `position` of `octets`.
template <typename V> void Pose(std::string& octets, size_t position, V valeur) {
    // Shifts make the byte order independent of the host: a 4-byte 0x0102 is stored as 02 01 00
    // 00. The caller must leave sizeof(V) bytes after `position`, as the string is not grown.
    for (size_t i = 0; i < sizeof(V); ++i)
        octets[position + i] = static_cast<char>((static_cast<uint64_t>(valeur) >> (8 * i)) & 0xFF);
}

class Ressources : public testing::Test {
  protected:
    std::string Chemin(const char* nom) const { return dossier.filePath(nom).toStdString(); }

    // Something that looks like the start of a program, with every byte value.
    static std::string Image() {
        // The literal is split because a hex escape takes every hex digit that follows: unsplit,
        // the E of ELF would join \x7F.
        std::string image = "\x7F"
                            "ELF";
        // 7 has no common factor with 256, so any 256 successive values of i give each byte once.
        for (int i = 0; i < 3000; ++i) image.push_back(static_cast<char>(i * 7));
        return image;
    }
    std::string Nouveau(const char* nom) const {
        const std::string chemin = Chemin(nom);
        Ecrit_Fichier(chemin, Image());
        return chemin;
    }

    QTemporaryDir dossier;
    // Covers text and numeric identifiers, a non-zero language, an empty resource and one of 70000
    // bytes, too long for a 16-bit size. The binary entry states its length of 7 because its
    // leading zero byte would otherwise end the string at once.
    const std::vector<Ressource> exemple = {
        {T("RCDATA"), T("SOURCE_6BQ7A_TXT"), 0, "PRINT \"\xE9t\xE9\"\r\n"},
        {N(RT_RCDATA), N(7), 1033, std::string("\0\xFF\x80 bin", 7)},
        {T("BITMAP"), T("pic.bmp"), 0, ""},
        {T("JPEG"), T("P7.JPG"), 0, std::string(70000, '\xD8')},
    };
};

TEST_F(Ressources, RoundTripKeepsTheImageAndEveryResource) {
    const std::string chemin = Nouveau("prog");
    ASSERT_TRUE(Emballe(chemin, exemple));
    EXPECT_EQ(Decrit(Lit_Ressources(chemin)), Decrit(exemple));
    EXPECT_EQ(Lit_Fichier(chemin).substr(0, Image().size()), Image());
}

// Starting from 0600 shows that the 0755 comes from the update itself. The directory must then
// hold one entry, the program.
TEST_F(Ressources, WrittenFileIsExecutableAndNoTemporaryIsLeft) {
    const std::string chemin = Nouveau("prog");
    ::chmod(chemin.c_str(), 0600);
    ASSERT_TRUE(Emballe(chemin, exemple));
    EXPECT_EQ(Mode(chemin), 0755u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.path().toStdString()), {}), 1);
}

TEST(Identifiants, TextsIgnoreAsciiCaseAndNeverMatchNumbers) {
    struct Cas {
        Identifiant a, b;
        bool egaux;
    };
    const Cas cas[] = {
        {T("RCDATA"), T("rcdata"), true},
        {T("Source_6bq7a_TXT"), T("SOURCE_6BQ7A_TXT"), true},
        {T("RCDATA"), N(RT_RCDATA), false},
        {T("10"), N(10), false},
        {N(10), N(10), true},
        {N(10), N(11), false},
        {T("\xC9"), T("\xE9"), false}, // only A-Z fold
        {T("PIC"), T("PIC.BMP"), false},
        {T(""), T(""), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(Decrit(c.a) + " vs " + Decrit(c.b));
        EXPECT_EQ(c.a == c.b, c.egaux);
        // Tested both ways round, so that equality cannot depend on which side holds the number or
        // the lower case.
        EXPECT_EQ(c.b == c.a, c.egaux);
    }
}

// The three starting entries share a name and differ by language or by text against numeric type,
// so they are separate keys. The replaced entry takes the spelling of the update, lower case here,
// which Decrit makes visible.
TEST_F(Ressources, UpdateReplacesTheSameKeyAndDeletes) {
    const std::string chemin = Nouveau("prog");
    ASSERT_TRUE(Emballe(chemin, {{T("RCDATA"), T("SOURCE"), 0, "old"},
                                 {T("RCDATA"), T("SOURCE"), 1, "other language"},
                                 {N(RT_RCDATA), T("SOURCE"), 0, "numeric type"}}));
    Mise_A_Jour* maj = BeginUpdateResource(chemin, false);
    ASSERT_NE(maj, nullptr);
    EXPECT_TRUE(UpdateResource(maj, T("rcdata"), T("source"), 0, "new"));
    EXPECT_TRUE(UpdateResource(maj, T("RCDATA"), T("SOURCE"), 1, "", true));
    // Deleting a key that is not there succeeds, while a deletion that also brings data is refused
    // and leaves its entry in place, as the final list shows.
    EXPECT_TRUE(UpdateResource(maj, T("RCDATA"), T("ABSENT"), 0, "", true));
    EXPECT_FALSE(UpdateResource(maj, N(RT_RCDATA), T("SOURCE"), 0, "data", true));
    ASSERT_TRUE(EndUpdateResource(maj, false));
    EXPECT_EQ(Decrit(Lit_Ressources(chemin)),
              Decrit({{T("rcdata"), T("source"), 0, "new"},
                      {N(RT_RCDATA), T("SOURCE"), 0, "numeric type"}}));
}

TEST_F(Ressources, BeginCanDropTheResourcesAlreadyThere) {
    const std::string chemin = Nouveau("prog");
    ASSERT_TRUE(Emballe(chemin, exemple));
    const std::vector<Ressource> seule = {{T("RCDATA"), T("ONLY"), 0, "x"}};
    ASSERT_TRUE(Emballe(chemin, seule, true));
    EXPECT_EQ(Decrit(Lit_Ressources(chemin)), Decrit(seule));
}

TEST_F(Ressources, RepackingReplacesTheOldBlock) {
    const std::string chemin = Nouveau("prog");
    ASSERT_TRUE(Emballe(chemin, exemple));
    const auto taille = fs::file_size(chemin);
    // Keeping the old entries or dropping them must give the same size, since the same four keys
    // are written each time. A block stacked on the previous one would make the file grow.
    for (bool garder : {true, false, true}) {
        ASSERT_TRUE(Emballe(chemin, exemple, !garder));
        EXPECT_EQ(fs::file_size(chemin), taille);
    }
    EXPECT_EQ(Decrit(Lit_Ressources(chemin)), Decrit(exemple));
    ASSERT_TRUE(Emballe(chemin, {}, true)); // nothing left: back to the bare image
    EXPECT_EQ(Lit_Fichier(chemin), Image());
}

TEST_F(Ressources, BlockWithoutEntriesIsStrippedFromItsTable) {
    // A zero count of 4 bytes, then the footer. With an image of 3004 bytes the table is at 3004,
    // its offset field at 3008, its size field at 3016 and the signature at 3024. Were this block
    // taken for image bytes, its 28 bytes would remain after the last update.
    std::string octets = Image() + std::string(4 + 24, '\0');
    Pose<uint64_t>(octets, Image().size() + 4, Image().size()); // table offset
    Pose<uint64_t>(octets, Image().size() + 12, 4);             // table size
    octets.replace(octets.size() - 8, 8, "QMRSRC01");
    const std::string chemin = Chemin("prog");
    Ecrit_Fichier(chemin, octets);
    ASSERT_TRUE(Emballe(chemin, exemple, false));
    EXPECT_EQ(Decrit(Lit_Ressources(chemin)), Decrit(exemple));
    ASSERT_TRUE(Emballe(chemin, {}, true));
    EXPECT_EQ(Lit_Fichier(chemin), Image());
}

TEST_F(Ressources, DamagedBlockIsIgnoredWholeAndKeptAsImage) {
    const std::string chemin = Nouveau("prog");
    ASSERT_TRUE(Emballe(chemin, {{T("RCDATA"), N(1), 0, "DATA"}}));
    const std::string sain = Lit_Fichier(chemin);
    // Table: count, type (kind, length, "RCDATA"), name (kind, number), language,
    // offset, size; then the footer.
    const size_t table = Image().size() + 4, fin = sain.size();
    struct Cas {
        const char* quoi;
        size_t position;
        uint64_t valeur;
        int octets;
    };
    // The image is 3004 bytes and "DATA" 4, so the table starts at 3008. It takes 38 bytes: count
    // 4, type 1 + 4 + 6, name 1 + 4, language 2, offset 8, size 8. Size 5 would reach 3009, one
    // byte into the table. The ~0 values catch sums that wrap: 3004 + ~0 gives 3003, which looks
    // in range.
    const Cas cas[] = {
        {"signature", fin - 1, '2', 1},
        {"table offset", fin - 24, table + 1, 8},
        {"table offset before the file", fin - 24, ~0ull, 8},
        {"table size", fin - 16, fin - 24 - table - 1, 8},
        {"count", table, 2, 4},
        {"huge count", table, 0xFFFFFFFFu, 4},
        {"identifier kind", table + 4, 2, 1},
        {"text length", table + 5, 0xFFFFFFF0u, 4},
        {"resource offset", table + 22, Image().size() - 1, 8},
        {"resource size", table + 30, 5, 8},
        {"resource size past the end", table + 30, ~0ull, 8},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        // Each case starts again from the sound file, because the update below rewrites the one on
        // disk.
        std::string abime = sain;
        if (c.octets == 1) Pose<uint8_t>(abime, c.position, static_cast<uint8_t>(c.valeur));
        if (c.octets == 4) Pose<uint32_t>(abime, c.position, static_cast<uint32_t>(c.valeur));
        if (c.octets == 8) Pose<uint64_t>(abime, c.position, c.valeur);
        Ecrit_Fichier(chemin, abime);
        EXPECT_TRUE(Lit_Ressources(chemin).empty());
        // Not knowing where the image ends, an update keeps every byte of it.
        ASSERT_TRUE(Emballe(chemin, {{T("RCDATA"), N(2), 0, "NEW"}}, false));
        EXPECT_EQ(Lit_Fichier(chemin).substr(0, abime.size()), abime);
        // One entry only: nothing from the damaged block is carried into the new one.
        EXPECT_EQ(Lit_Ressources(chemin).size(), 1u);
    }
}

TEST_F(Ressources, DamagedOrCutBlockIsNeverReadInPart) {
    const std::string chemin = Nouveau("prog");
    ASSERT_TRUE(Emballe(chemin, exemple));
    const std::string sain = Lit_Fichier(chemin);
    size_t debut = Image().size(); // the table: past the resource bytes
    for (const Ressource& r : exemple) debut += r.octets.size();
    // Goes through each byte of the table and footer, first changed, then used as the point where
    // the file is cut. Resource bytes are left out, since changing one would change the very
    // contents compared below.
    for (size_t i = debut; i < sain.size(); ++i) {
        std::string abime = sain;
        abime[i] = static_cast<char>(abime[i] ^ 0x41);
        Ecrit_Fichier(chemin, abime);
        // A changed name or language may still parse; the bytes read must not change.
        const auto lu = Lit_Ressources(chemin);
        // All four or none: a list cut short by a bad entry would fail here.
        ASSERT_TRUE(lu.empty() || lu.size() == exemple.size()) << "byte " << i;
        for (size_t k = 0; k < lu.size(); ++k)
            EXPECT_EQ(lu[k].octets, exemple[k].octets) << "byte " << i << ", resource " << k;
        Ecrit_Fichier(chemin, sain.substr(0, i));
        EXPECT_TRUE(Lit_Ressources(chemin).empty()) << "cut at " << i;
    }
}

// Both a missing path and a directory give a null handle. The abandoned update drops the old list
// and adds an entry, and the mode is 0640 rather than 0755, so any write would show in the bytes
// or in the mode.
TEST_F(Ressources, BeginNeedsAReadableFileAndAbandonWritesNothing) {
    EXPECT_EQ(BeginUpdateResource(Chemin("absent"), false), nullptr);
    EXPECT_EQ(BeginUpdateResource(dossier.path().toStdString(), false), nullptr);
    const std::string chemin = Nouveau("prog");
    ::chmod(chemin.c_str(), 0640);
    Mise_A_Jour* maj = BeginUpdateResource(chemin, true);
    ASSERT_NE(maj, nullptr);
    UpdateResource(maj, T("RCDATA"), T("X"), 0, "x");
    EXPECT_TRUE(EndUpdateResource(maj, true));
    EXPECT_EQ(Lit_Fichier(chemin), Image());
    EXPECT_EQ(Mode(chemin), 0640u);
}

TEST_F(Ressources, RealProgramStillRunsWithItsResources) {
    const std::string chemin = Chemin("true");
    fs::copy_file("/bin/true", chemin);
    ASSERT_TRUE(Emballe(chemin, exemple));
    // QProcess::execute gives a negative value when the program cannot start or crashes, so 0
    // means the packed copy really ran.
    EXPECT_EQ(QProcess::execute(QString::fromStdString(chemin), {}), 0);
    EXPECT_EQ(Decrit(Lit_Ressources(chemin)), Decrit(exemple));
}

// Run inside a packed copy of this test program: the lookup in the running
// executable. Outside such a copy the test makes one and runs itself there.
constexpr char Variable_Copie[] = "QM_TEST_PACKED_COPY";

TEST(Ressources_Programme, LookupInTheRunningExecutable) {
    std::string octets;
    if (qEnvironmentVariableIsSet(Variable_Copie)) {
        EXPECT_TRUE(Trouve_Ressource(T("rcdata"), T("source_6bq7a_txt"), octets));
        EXPECT_EQ(octets, "PRINT 1");
        EXPECT_TRUE(Trouve_Ressource(N(RT_RCDATA), T("OTHER"), octets));
        EXPECT_EQ(octets, "numeric");
        EXPECT_TRUE(Trouve_Ressource(T("BITMAP"), T("PIC"), octets)); // any language
        EXPECT_EQ(octets, "pic");
        // The name exists under the text type "RCDATA" only, and OTHER under the numeric type
        // only; neither type may stand for the other.
        EXPECT_FALSE(Trouve_Ressource(N(RT_RCDATA), T("SOURCE_6BQ7A_TXT"), octets));
        EXPECT_FALSE(Trouve_Ressource(T("RCDATA"), T("OTHER"), octets));
        return;
    }
    // The program as built carries no such resource, so what the child finds can only come from
    // the packing below.
    EXPECT_FALSE(Trouve_Ressource(T("RCDATA"), T("SOURCE_6BQ7A_TXT"), octets));

    QTemporaryDir dossier;
    const std::string copie = dossier.filePath("packed_tests").toStdString();
    fs::copy_file("/proc/self/exe", copie);
    ASSERT_TRUE(Emballe(copie, {{T("RCDATA"), T("SOURCE_6BQ7A_TXT"), 0, "PRINT 1"},
                                {N(RT_RCDATA), T("OTHER"), 0, "numeric"},
                                {T("BITMAP"), T("PIC"), 1033, "pic"}}));
    QProcess enfant;
    auto environnement = QProcessEnvironment::systemEnvironment();
    // Sends the child into the branch above; without it the child would make a copy and start a
    // child in its turn.
    environnement.insert(Variable_Copie, "1");
    enfant.setProcessEnvironment(environnement);
    enfant.setProcessChannelMode(QProcess::MergedChannels);
    enfant.start(QString::fromStdString(copie),
                 {"--gtest_filter=Ressources_Programme.LookupInTheRunningExecutable"});
    ASSERT_TRUE(enfant.waitForFinished(60000));
    const QString sortie = QString::fromLocal8Bit(enfant.readAll());
    EXPECT_EQ(enfant.exitCode(), 0) << sortie.toStdString();
    // GoogleTest also exits with 0 when a filter matches nothing, so the count proves that the
    // test ran. The filter spells out this test's name and must follow any renaming.
    EXPECT_TRUE(sortie.contains("[  PASSED  ] 1 test")) << sortie.toStdString();
}

} // namespace
