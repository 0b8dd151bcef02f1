// The media of an application: which files are embedded, under which type and
// name, with which content, and what a file that cannot be embedded does.
#include "tests/packager/folder_fixture.h"
#include "tests/packager/picture_bytes.h"

#include <filesystem>
#include <fstream>

#include "packager/media.h"
#include "packager/resource_writer.h"
#include "platform/resources.h"

namespace {

TEST(Medias, TypeParExtension) {
    // Only the last extension counts: "a.tar.txt" is text, and "txt.bas" is no medium.
    const std::pair<const char*, const char*> cas[] = {
        {"LOGO.BMP", "BITMAP"},  {"photo.jpg", "JPEG"}, {"notes.Txt", "RCDATA"},
        {"a.tar.txt", "RCDATA"}, {".txt", "RCDATA"},    {"sound.wav", ""},
        {"x.jpeg", ""},          {"bmp", ""},           {"txt.bas", ""},
    };
    for (const auto& [nom, type] : cas) EXPECT_EQ(packager::Type_Media(nom), type) << nom;
}

TEST(Medias, Contenus) {
    std::string contenu;
    const std::string bmp = Octets_Image("BMP");
    ASSERT_TRUE(packager::Contenu_Media("BITMAP", bmp, contenu));
    // "BM" opens the header of a bitmap file, which must stay in the content. The pixels are
    // compared rather than the bytes, so the bitmap may be encoded differently from the file.
    EXPECT_TRUE(contenu.starts_with("BM"));
    EXPECT_EQ(Decode_Image(contenu, "BMP"), Decode_Image(bmp, "BMP"));

    const std::string jpeg = Octets_Image("JPG");
    ASSERT_TRUE(packager::Contenu_Media("JPEG", jpeg, contenu));
    EXPECT_EQ(contenu, jpeg); // the file's own bytes: never encoded again

    // Lone LF, lone CR and CR LF all become CR LF, the empty line is kept, and the last line gains
    // the end it lacked.
    ASSERT_TRUE(packager::Contenu_Media("RCDATA", "a\nb\rc\r\n\r\nd", contenu));
    EXPECT_EQ(contenu, "a\r\nb\r\nc\r\n\r\nd\r\n");

    // JPEG bytes are copied unchanged but must still decode, so a picture cut at 20 bytes is
    // refused. A valid JPEG is also refused under the type BITMAP.
    EXPECT_FALSE(packager::Contenu_Media("JPEG", "not a picture", contenu));
    EXPECT_FALSE(packager::Contenu_Media("JPEG", jpeg.substr(0, 20), contenu));
    EXPECT_FALSE(packager::Contenu_Media("BITMAP", jpeg, contenu));
}

class Ajout_Medias : public Dossier_Test {
  protected:
    void SetUp() override {
        Dossier_Test::SetUp();
        // Five plain bytes stand for the executable: adding resources needs no real program format
        // here.
        Ecrit("prog.exe", "IMAGE");
    }
};

TEST_F(Ajout_Medias, ChaqueFichierDuDossierCourant) {
    const std::string jpeg = Octets_Image("JPG");
    Ecrit("LOGO.BMP", Octets_Image("BMP"));
    Ecrit("photo.jpg", jpeg);
    Ecrit("notes.txt", "one\ntwo");
    // The file name is UTF-8 on disk, but the resource name is expected in code page 1252, where
    // the accented letter is the one byte E9.
    Ecrit("caf\xC3\xA9.txt", "x");
    Ecrit("sound.wav", "RIFF");
    Ecrit("readme", "r");
    // This makes a folder whose own name ends in .bmp, so the extension alone must not select an
    // entry.
    Ecrit("pictures.bmp/inner.txt", "folders are skipped");

    ASSERT_TRUE(packager::Ajoute_Medias("prog.exe"));
    EXPECT_TRUE(Boites().empty());
    const auto ressources = ressources::Lit_Ressources("prog.exe");
    std::vector<std::pair<std::string, std::string>> vues;
    for (const auto& r : ressources) {
        EXPECT_FALSE(r.type.numerique);
        EXPECT_EQ(r.langue, 0);
        vues.emplace_back(r.type.texte, r.nom.texte);
    }
    // The resources come back in the order of their names, not grouped by type, and the indexes 2
    // and 3 used below depend on it.
    const std::vector<std::pair<std::string, std::string>> attendues = {
        {"RCDATA", "CAF\xE9.TXT"},
        {"BITMAP", "LOGO.BMP"},
        {"RCDATA", "NOTES.TXT"},
        {"JPEG", "PHOTO.JPG"},
    };
    ASSERT_EQ(vues, attendues);
    EXPECT_EQ(ressources[2].octets, "one\r\ntwo\r\n");
    EXPECT_EQ(ressources[3].octets, jpeg);
    // The original bytes must still open the file once the resources are added.
    std::string image(5, '\0');
    std::ifstream("prog.exe", std::ios::binary).read(image.data(), 5);
    EXPECT_EQ(image, "IMAGE");
}

// Files are taken in name order: a.txt is already written when broken.jpg fails, and it stays;
// z.txt is not reached.
TEST_F(Ajout_Medias, UnFichierQuiNeSeDecodePas) {
    Ecrit("a.txt", "A");
    Ecrit("broken.jpg", "not a picture");
    Ecrit("z.txt", "Z");
    EXPECT_FALSE(packager::Ajoute_Medias("prog.exe"));
    EXPECT_EQ(Boites(), std::vector<std::string>{"Impossible to include external files"});
    const auto ressources = ressources::Lit_Ressources("prog.exe");
    ASSERT_EQ(ressources.size(), 1u); // stopped at the faulty file
    EXPECT_EQ(ressources[0].nom.texte, "A.TXT");
}

TEST_F(Ajout_Medias, UnExecutableIntrouvable) {
    Ecrit("a.txt", "A");
    EXPECT_FALSE(packager::Ajoute_Ressource("missing.exe", "A.TXT", "A", "RCDATA"));
    EXPECT_FALSE(packager::Ajoute_Medias("missing.exe"));
    // One box for two failed calls: Ajoute_Ressource only returns false, and Ajoute_Medias does
    // the telling.
    EXPECT_EQ(Boites(), std::vector<std::string>{"Impossible to include external files"});
    EXPECT_FALSE(std::filesystem::exists("missing.exe"));
}

} // namespace
