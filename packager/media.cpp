/*
 * Embeds the media of the current folder, guided by one table that ties an extension to a resource
 * type and a conversion. The table is searched by extension for file names and by type in
 * Contenu_Media. Ajoute_Medias lists and sorts the files, then reads, converts and adds them one
 * at a time, stopping at the first failure. Each addition is committed separately, so those made
 * before a failure remain.
 */
#include "packager/media.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "packager/files.h"
#include "packager/message_texts.h"
#include "packager/notices.h"
#include "packager/resource_writer.h"
#include "packager/texts.h"
#include "platform/codepage.h"

namespace fs = std::filesystem;

namespace packager {

namespace {

// A failed decode shows as a null image, which the callers must test.
QImage Decode(const std::string& octets, const char* format) {
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(octets.data()), int(octets.size()), format);
    return image;
}

// The saved bytes collect in `fichier` through the buffer; `contenu` is assigned only once the
// save has succeeded.
bool Bitmap(const std::string& octets, std::string& contenu) {
    const QImage image = Decode(octets, "BMP");
    QByteArray fichier;
    QBuffer tampon(&fichier);
    if (image.isNull() || !tampon.open(QIODevice::WriteOnly) || !image.save(&tampon, "BMP"))
        return false;
    contenu.assign(fichier.constData(), size_t(fichier.size()));
    return true;
}

// Decoding serves only as a check: the original bytes are kept, so the picture loses no quality by
// being encoded again.
bool Jpeg(const std::string& octets, std::string& contenu) {
    if (Decode(octets, "JPG").isNull()) return false;
    contenu = octets;
    return true;
}

bool Texte(const std::string& octets, std::string& contenu) {
    contenu = Texte_CRLF(Decoupe_Lignes(octets));
    return true;
}

struct Genre_Media {
    std::string_view extension;
    std::string_view type;
    bool (*convertit)(const std::string&, std::string&);
};

// Extensions are in upper case because Genre converts a name's extension before comparing. Types
// must stay distinct, since Contenu_Media takes the first row of a type.
constexpr Genre_Media Genres[] = {
    {".BMP", "BITMAP", Bitmap},
    {".JPG", "JPEG", Jpeg},
    {".TXT", "RCDATA", Texte},
};

// Only the last dot counts: "photo.old.jpg" gives ".JPG", while a name without a dot has no media
// type.
const Genre_Media* Genre(const std::string& nom) {
    const size_t point = nom.rfind('.');
    if (point == std::string::npos) return nullptr;
    const std::string extension = Majuscules(nom.substr(point));
    const auto genre = std::ranges::find(Genres, extension, &Genre_Media::extension);
    return genre == std::end(Genres) ? nullptr : genre;
}

// The names (code page 1252) of the regular files of the current folder.
bool Fichiers_Du_Dossier(std::vector<std::string>& noms) {
    std::error_code erreur;
    for (fs::directory_iterator it(".", erreur), fin; !erreur && it != fin; it.increment(erreur)) {
        const bool fichier = it->is_regular_file(erreur);
        // Tested at once, because the next increment would overwrite the error.
        if (erreur) return false;
        if (fichier) noms.push_back(cp1252::Depuis_Utf8(it->path().filename().string()));
    }
    // Names equal but for letter case are ordered by their bytes, so the result does not depend on
    // the listing: "b.txt", "B.txt", "A.jpg" become "A.jpg", "B.txt", "b.txt".
    std::ranges::sort(noms, [](const std::string& a, const std::string& b) {
        const std::string ma = Majuscules(a), mb = Majuscules(b);
        return ma != mb ? ma < mb : a < b;
    });
    return !erreur;
}

bool Ajoute_Media(const std::string& executable, const std::string& nom, const Genre_Media& genre) {
    std::string octets, contenu, erreur;
    return Lit_Fichier(nom, octets, erreur) && genre.convertit(octets, contenu) &&
           Ajoute_Ressource(executable, Majuscules(nom), contenu, std::string(genre.type));
}

} // namespace

std::string Type_Media(const std::string& nom) {
    const Genre_Media* genre = Genre(nom);
    return genre ? std::string(genre->type) : std::string();
}

bool Contenu_Media(const std::string& type, const std::string& octets, std::string& contenu) {
    const auto genre = std::ranges::find(Genres, type, &Genre_Media::type);
    return genre != std::end(Genres) && genre->convertit(octets, contenu);
}

bool Ajoute_Medias(const std::string& executable) {
    std::vector<std::string> noms;
    bool ok = Fichiers_Du_Dossier(noms);
    for (size_t i = 0; ok && i < noms.size(); ++i) {
        if (const Genre_Media* genre = Genre(noms[i]))
            ok = Ajoute_Media(executable, noms[i], *genre);
    }
    if (!ok) Signale(textes::Medias_Impossibles);
    return ok;
}

} // namespace packager
