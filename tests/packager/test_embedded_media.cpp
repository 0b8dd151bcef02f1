// The interpreter's lookup of embedded media: resource name and type from a file
// name, and the bytes found in the running executable.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

#include "kernel/embedded_media.h"
#include "platform/resources.h"

namespace fs = std::filesystem;
using ressources::Identifiant;

namespace {

// The resource name is the whole file name, folder included, with a to z in upper case. The byte
// E9, an accented letter in code page 1252, stays as it is.
TEST(MediasEmbarques, NomEtType) {
    EXPECT_EQ(medias::Nom_Ressource("Logo.bmp"), "LOGO.BMP");
    EXPECT_EQ(medias::Nom_Ressource("sub/caf\xE9.txt"), "SUB/CAF\xE9.TXT");
    // The text from the dot on decides the type, in any letter case. ".TXT" needs nothing before
    // the dot, while "bmp" has no dot and so no type.
    const std::pair<const char*, const char*> cas[] = {
        {"a.Bmp", "BITMAP"}, {"photo.JpG", "JPEG"}, {"n.txt", "RCDATA"}, {".TXT", "RCDATA"},
        {"x.jpeg", ""},      {"bmp", ""},           {"a.wav", ""},       {"", ""},
    };
    for (const auto& [nom, type] : cas) EXPECT_EQ(medias::Type_Par_Extension(nom), type) << nom;
    // This test carries no resources at all.
    EXPECT_FALSE(medias::Media_Embarque("logo.bmp"));
}

// The probe's answer for a name: its output, or nothing when it found no medium.
std::optional<std::string> Sonde(const std::string& executable, const std::string& arguments) {
    // The shell splits the unquoted arguments, so "notes.txt RCDATA" reaches the probe as a name
    // and a type.
    const std::string commande = "'" + executable + "' " + arguments;
    std::FILE* sortie = ::popen(commande.c_str(), "r");
    if (!sortie) return std::nullopt;
    std::string octets;
    std::array<char, 256> tampon;
    for (size_t lu; (lu = std::fread(tampon.data(), 1, tampon.size(), sortie)) > 0;)
        octets.append(tampon.data(), lu);
    const int etat = ::pclose(sortie);
    // Success is judged by the exit code and not by the output, so a medium of zero bytes would
    // still differ from one that was not found.
    if (!WIFEXITED(etat) || WEXITSTATUS(etat) != 0) return std::nullopt;
    return octets;
}

TEST(MediasEmbarques, DansLExecutableQuiTourne) {
    // The probe is copied because resources are written into the executable itself; the process
    // number keeps simultaneous runs apart.
    const std::string sonde =
        (fs::temp_directory_path() / ("qm-media-probe-" + std::to_string(::getpid()))).string();
    fs::copy_file(QUILLMARK_BIN_DIR "/embedded-media-probe", sonde,
                  fs::copy_options::overwrite_existing);
    auto* maj = ressources::BeginUpdateResource(sonde, true);
    ASSERT_NE(maj, nullptr);
    const auto ajoute = [&](Identifiant type, const char* nom, const char* octets) {
        EXPECT_TRUE(ressources::UpdateResource(maj, type, Identifiant::Texte(nom), 0, octets));
    };
    ajoute(Identifiant::Texte("BITMAP"), "LOGO.BMP", "bitmap");
    ajoute(Identifiant::Texte("JPEG"), "PHOTO.JPG", "jpeg");
    ajoute(Identifiant::Texte("RCDATA"), "NOTES.TXT", "a\r\nb\r\n");
    // A numeric type is not the text type "RCDATA": other.txt is looked up under the text and must
    // not be found.
    ajoute(Identifiant::Nombre(ressources::RT_RCDATA), "OTHER.TXT", "numeric type");
    ASSERT_TRUE(ressources::EndUpdateResource(maj, false));

    // The misses each change one part of the key: another type, a folder before the name, or
    // another extension. "./notes.txt" would need a resource whose name also holds the "./".
    const std::pair<const char*, std::optional<std::string>> cas[] = {
        {"logo.bmp", "bitmap"},
        {"Photo.JpG", "jpeg"},
        {"notes.txt", "a\r\nb\r\n"},
        {"notes.txt RCDATA", "a\r\nb\r\n"},
        {"notes.txt BITMAP", std::nullopt},
        {"./notes.txt", std::nullopt},
        {"other.txt", std::nullopt},
        {"logo.jpg", std::nullopt},
        {"logo.bmp.txt", std::nullopt},
    };
    for (const auto& [arguments, attendu] : cas)
        EXPECT_EQ(Sonde(sonde, arguments), attendu) << arguments;
    fs::remove(sonde);
}

} // namespace
