// Object contents and files: FILE_LOAD replaces an object's content with a text
// or a picture, FILE_ADD appends lines, FILE_SAVE writes the content. In a
// stand-alone executable a bare file name is looked up first among the media
// it carries (upper-cased name, "RCDATA", "BITMAP" or "JPEG"), then on disk.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMovie>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextEdit>
#include <filesystem>
#include <fstream>
#include <optional>

#include "controls/sound.h"
#include "executor/devices/devices_commands.h"
#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "kernel/embedded_media.h"
#include "kernel/object_items.h"
#include "kernel/objects.h"
#include "platform/codepage.h"
#include "platform/jpeg.h"
#include "platform/strings.h"

namespace {

// A file's bytes; only a regular file is read (a device such as /dev/zero
// would never end).
std::optional<std::string> Lit_Disque(const std::string& nom) {
    std::error_code erreur;
    if (!std::filesystem::is_regular_file(cp1252::Chemin(nom), erreur)) return std::nullopt;
    std::ifstream entree(cp1252::Chemin(nom), std::ios::binary);
    if (!entree) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(entree)), std::istreambuf_iterator<char>());
}

// The embedded medium of that type, else the file on disk.
std::optional<std::string> Lit_Media(const std::string& nom, const char* type) {
    if (auto octets = medias::Media_Embarque(nom, type)) return octets;
    return Lit_Disque(nom);
}

// A picture of a bitmap or JPEG stream; null when it cannot be decoded.
QImage Decode(const std::string& octets, bool jpeg_) {
    QImage image;
    std::string erreur;
    if (jpeg_) {
        if (!jpeg::Decode(octets, image, erreur)) return {};
    } else {
        image.loadFromData(reinterpret_cast<const uchar*>(octets.data()), int(octets.size()),
                           "BMP");
    }
    return image;
}

} // namespace

QImage Bitmap(const std::string& nom) {
    const auto octets = Lit_Media(nom, "BITMAP");
    return octets ? Decode(*octets, false) : QImage();
}

namespace {

// Replaces (or, with `ajoute`, extends) an object's lines; a rich memo reads
// them as rich text when they look like it.
void Pose_Lignes(int32_t n, const std::vector<std::string>& lignes, bool ajoute) {
    QStringList textes;
    for (const std::string& t : lignes) textes << cp1252::Vers_QString(t);
    if (Type_De(n) == MEMO_RICH && !ajoute && Qt::mightBeRichText(textes.join('\n'))) {
        static_cast<QTextEdit*>(Table_Objets[size_t(n)].Composant)->setHtml(textes.join('\n'));
        return;
    }
    const Elements_Objet elements(n);
    if (!ajoute) elements.Vide();
    for (const QString& t : textes) elements.Ajoute(t);
}

bool Charge_Lignes(int32_t n, const std::string& nom, bool ajoute) {
    const auto octets = Lit_Media(nom, "RCDATA");
    if (!octets) return false;
    Pose_Lignes(n, Decoupe_Lignes(*octets), ajoute);
    return true;
}

// A picture into a PICTURE: an embedded one is drawn over the picture shown,
// which keeps its size; one from disk becomes the picture, with its own size.
bool Charge_Image(Objet_PICTURE& image, const std::string& nom, bool jpeg_) {
    if (const auto octets = medias::Media_Embarque(nom, jpeg_ ? "JPEG" : "BITMAP")) {
        const QImage media = Decode(*octets, jpeg_);
        if (!media.isNull()) {
            QPainter(&image.Canevas()).drawImage(0, 0, media);
            image.Montre();
            return true;
        }
    }
    const auto octets = Lit_Disque(nom);
    const QImage disque = octets ? Decode(*octets, jpeg_) : QImage();
    if (disque.isNull()) return false;
    image.Remplace_Canevas(disque.convertToFormat(QImage::Format_RGB32));
    image.Montre();
    return true;
}

bool Charge(int32_t n, const std::string& nom) {
    QObject* c = Table_Objets[size_t(n)].Composant;
    switch (Type_De(n)) {
    case PICTURE: {
        const std::string fin = Majuscules(nom.size() > 4 ? nom.substr(nom.size() - 4) : nom);
        if (fin != ".BMP" && fin != ".JPG") {
            Erreur_Execution(Erreur::Extension_Fichier);
            return true; // reported already
        }
        return Charge_Image(*static_cast<Objet_PICTURE*>(c), nom, fin == ".JPG");
    }
    case BUTTON_PICTURE: {
        const QImage glyphe = Bitmap(nom);
        if (glyphe.isNull()) return false;
        auto* bouton = static_cast<Objet_BUTTON_PICTURE*>(c);
        bouton->setIconSize(glyphe.size());
        bouton->Canevas() = glyphe.convertToFormat(QImage::Format_ARGB32);
        bouton->Montre();
        return true;
    }
    case SCENE2D: {
        // The background picture: the scene rebuilds its background.
        const QImage bitmap = Bitmap(nom);
        if (bitmap.isNull()) return false;
        static_cast<Objet_SCENE2D*>(c)->Pose_Image(bitmap.convertToFormat(QImage::Format_RGB32));
        return true;
    }
    case IMAGE: {
        const QImage bitmap = Bitmap(nom);
        if (bitmap.isNull()) return false;
        static_cast<Objet_IMAGE*>(c)->image = bitmap.convertToFormat(QImage::Format_RGB888);
        return true;
    }
    case HVIEWER: {
        // The document's bytes in code page 1252, as the language's texts.
        const auto octets = Lit_Disque(nom);
        if (!octets) return false;
        static_cast<QTextBrowser*>(c)->setHtml(cp1252::Vers_QString(*octets));
        return true;
    }
    case MOVIE: {
        if (!QFile::exists(QString::fromStdString(cp1252::Chemin(nom)))) return false;
        auto* film = new QMovie(QString::fromStdString(cp1252::Chemin(nom)), QByteArray(), c);
        if (!film->isValid()) {
            delete film;
            return false;
        }
        static_cast<QLabel*>(c)->setMovie(film);
        return true;
    }
    case SOUND: return Charge_Son(*static_cast<Objet_SOUND*>(c), nom);
    default: return Charge_Lignes(n, nom, false);
    }
}

// Object N and file F of the statement: N (46, 47), F (52), N existing (51), serving
// `operation` (50).
bool Objet_Et_Fichier(int32_t& n, std::string& nom, Operation operation) {
    return Objet_Puis(n, operation, [&] { return Argument_Texte(Contexte.Parametre[2], nom); });
}

} // namespace

QImage Image_Media(const std::string& nom, bool jpeg_) {
    if (const auto octets = medias::Media_Embarque(nom, jpeg_ ? "JPEG" : "BITMAP")) {
        QImage media = Decode(*octets, jpeg_);
        if (!media.isNull()) return media;
    }
    const auto octets = Lit_Disque(nom);
    return octets ? Decode(*octets, jpeg_) : QImage();
}

void Commande_FILE_LOAD() {
    int32_t n;
    std::string nom;
    if (!Objet_Et_Fichier(n, nom, Operation::Charge)) return;
    if (!Charge(n, nom)) Erreur_Execution(Erreur::Chargement_Impossible);
}

void Commande_FILE_ADD() {
    int32_t n;
    std::string nom;
    if (!Objet_Et_Fichier(n, nom, Operation::Ajoute_Fichier)) return;
    if (!Charge_Lignes(n, nom, true)) Erreur_Execution(Erreur::Chargement_Impossible);
}

void Commande_FILE_SAVE() {
    int32_t n;
    std::string nom;
    if (!Objet_Et_Fichier(n, nom, Operation::Enregistre)) return;
    QObject* c = Table_Objets[size_t(n)].Composant;
    const QString chemin = QString::fromStdString(cp1252::Chemin(nom));
    bool ecrit = false;
    if (const auto image = Descripteur_Objet(n).image) // a PICTURE's or an IMAGE's
        ecrit = image(c)->save(chemin, "BMP");
    else {
        std::string texte;
        if (Type_De(n) == MEMO_RICH)
            texte = cp1252::Depuis_QString(static_cast<QTextEdit*>(c)->toHtml()) + "\r\n";
        else {
            const Elements_Objet lignes(n);
            for (int i = 0; i < lignes.Compte(); ++i)
                texte += cp1252::Depuis_QString(lignes.Texte(i)) + "\r\n";
        }
        std::ofstream sortie(cp1252::Chemin(nom), std::ios::binary | std::ios::trunc);
        ecrit = sortie && sortie.write(texte.data(), std::streamsize(texte.size()));
    }
    if (!ecrit) Erreur_Execution(Erreur::Enregistrement_Impossible);
}
