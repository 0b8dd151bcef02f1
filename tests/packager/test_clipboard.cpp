// -L and -K put their text on the X11 clipboard, where other programs still read
// it after the packager has ended. Needs a display; the tests share its clipboard.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "packager/help_page.h"
#include "packager/keyword_order.h"
#include "packager/reference.h"
#include "platform/codepage.h"
#include "tests/packager/run_program.h"
#include "tests/support/program_files.h"

namespace fs = std::filesystem;
using packager::Lignes;

namespace {

class PressePapiers : public testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
        dossier_ = (fs::temp_directory_path() / ("qm-clip-" + std::to_string(::getpid()))).string();
        fs::create_directories(dossier_);
        reference_ = Decoupe_Lignes(
            cp1252::Depuis_Utf8(Lit_Fichier(QUILLMARK_SOURCE_DIR "/resources/KEYWORDS.txt")));
    }
    void TearDown() override {
        if (dossier_.empty()) return;
        fs::remove_all(dossier_);
        // Clearing the clipboard ends the packager's detached copy that serves it.
        EXPECT_EQ(std::system("xsel -b -c"), 0);
    }

    // Runs the packager; it must have ended before the clipboard is read. Returns
    // the boxes it showed.
    std::vector<std::string> Package(const std::vector<std::string>& arguments) {
        const std::string journal = dossier_ + "/boxes.log";
        fs::remove(journal);
        const Fin_Programme fin =
            Lance_Programme(QUILLMARK_BIN_DIR "/packager", arguments, dossier_,
                            {{"QUILLMARK_BOX_LOG", journal}}, std::chrono::seconds(30));
        EXPECT_TRUE(fin.fini && fin.code == 0) << "the packager did not end well";
        return Lit_Journal_Boites(journal);
    }

    // What another program reads from the clipboard (UTF-8), as code page 1252.
    static std::string Lit_Presse_Papiers(const char* commande) {
        std::FILE* sortie = ::popen(commande, "r");
        std::string texte;
        std::array<char, 4096> tampon;
        for (size_t lu; sortie && (lu = std::fread(tampon.data(), 1, tampon.size(), sortie)) > 0;)
            texte.append(tampon.data(), lu);
        if (sortie) ::pclose(sortie);
        return cp1252::Depuis_Utf8(texte);
    }

    std::string dossier_;
    Lignes reference_;
};

constexpr const char* Xclip = "xclip -o -selection clipboard 2>/dev/null";
constexpr const char* Xsel = "xsel -b -o 2>/dev/null";

TEST_F(PressePapiers, ListeDesMotsCles) {
    Lignes attendue = packager::Mots_Cles(reference_);
    packager::Trie_Mots_Cles(attendue);
    EXPECT_TRUE(Package({"-L"}).empty());
    const std::string texte = Lit_Presse_Papiers(Xclip);
    EXPECT_EQ(texte, packager::Texte_CRLF(attendue));
    EXPECT_EQ(Lignes_CRLF(texte).size(), packager::Debuts_Fiches(reference_).size());

    // A keyword that no record holds: said, and the clipboard is left as it was.
    EXPECT_EQ(Package({"-K", "0", "print"}), std::vector<std::string>{"Unknown keyword : print"});
    EXPECT_EQ(Lit_Presse_Papiers(Xsel), texte);
}

TEST_F(PressePapiers, PageDAideEnAnglaisEtEnFrancais) {
    const int ordinal = packager::Cherche_Mot_Cle(reference_, "3D_MOVE");
    ASSERT_GT(ordinal, 0);
    struct Cas {
        const char* langue;
        const char* lecteur;
        bool anglais;
        Lignes titres;
    };
    const Cas cas[] = {
        {"0", Xclip, true, {"SYNTAX : ", ">USE<", ">ERROR<", ">EXAMPLE<", ">SEE ALSO<"}},
        {"1",
         Xsel,
         false,
         {"SYNTAXE : ", ">UTILISATION<", ">ERREUR<", ">EXEMPLE<", ">EN RAPPORT<"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langue);
        EXPECT_TRUE(Package({"-K", c.langue, " 3D_MOVE "}).empty());
        const std::string page = Lit_Presse_Papiers(c.lecteur);
        EXPECT_EQ(page, packager::Texte_CRLF(
                            packager::Page_HTML_Mot_Cle(reference_, ordinal, c.anglais)));
        const Lignes lignes = Lignes_CRLF(page);
        ASSERT_GT(lignes.size(), 10u);
        EXPECT_EQ(lignes[6], "<p align=\"center\"><b><font color=\"#990000\" size=\"6\">"
                             "QUILLMARK : 3D_MOVE</font></b></p>");
        EXPECT_EQ(lignes[9], "3D_MOVE N,D");
        EXPECT_NE(page.find(">ACTION<"), std::string::npos);
        for (const std::string& titre : c.titres)
            EXPECT_NE(page.find(titre), std::string::npos) << titre;
    }
    // The French page's accented letters survive the way through the clipboard.
    EXPECT_NE(Lit_Presse_Papiers(Xsel).find("Param\xE8tres: 2"), std::string::npos);
}

} // namespace
