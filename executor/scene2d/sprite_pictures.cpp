/*
 * Builds and alters the pictures that sprites are drawn from. Pictures are brought to or created
 * in RGB32, so a row can be walked as QRgb values. Masks, stretched copies and text pictures are
 * returned as new images, while the filters rewrite the caller's image in place. For a text,
 * Taille_Texte is called first and its size passed to Image_Texte.
 */
#include "executor/scene2d/sprite_pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// G[i] = round(255 x sqrt(i / 255)), ties to even.
const std::array<int, 256>& Table_Gamma() {
    // Built on the first call and then shared by later ones.
    static const std::array<int, 256> table = [] {
        std::array<int, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = int(std::nearbyint(255.0 * std::sqrt(i / 255.0)));
        return t;
    }();
    return table;
}

int Borne(int c) {
    return std::clamp(c, 0, 255);
}

} // namespace

QImage Masque_Sprite(const QImage& image, const QColor& transparente) {
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    QImage masque(source.size(), QImage::Format_RGB32);
    if (masque.isNull()) return masque;
    // Alpha is dropped on both sides, so only red, green and blue decide the match.
    const QRgb cle = transparente.rgb() & 0xffffff;
    for (int y = 0; y < source.height(); ++y) {
        const auto* s = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* m = reinterpret_cast<QRgb*>(masque.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
            m[x] = (s[x] & 0xffffff) == cle ? 0xffffffff : 0xff000000;
    }
    return masque;
}

QImage Image_Etiree(const QImage& image, int largeur, int hauteur) {
    QImage copie(largeur, hauteur, QImage::Format_RGB32);
    if (copie.isNull()) return copie;
    copie.fill(Qt::black);
    // The temporary painter ends with this statement, so drawing is finished before the copy is
    // returned.
    QPainter(&copie).drawImage(QRect(0, 0, largeur, hauteur), image);
    return copie;
}

void Filtre(QImage& image, Filtre_Sprite filtre, int32_t v) {
    // Percent becomes 256ths, truncated toward zero: V = 50 gives 128, V = -128 gives -327. Only V
    // = 0 gives 0.
    const int k = 256 * v / 100;
    if (k == 0) return;
    image = image.convertToFormat(QImage::Format_RGB32);
    const std::array<int, 256>& g = Table_Gamma();
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = ligne[x];
            int r = qRed(p), v_ = qGreen(p), b = qBlue(p);
            if ((r | v_ | b) == 0) continue;
            switch (filtre) {
            case Filtre_Sprite::Gamma: {
                // The mean indexes the table, staying within 0 to 255: grey 64 with k = 128 adds
                // 128 * 128 / 256 = 64.
                const int d = g[size_t((r + v_ + b) / 3)] * k / 256;
                r += d, v_ += d, b += d;
                break;
            }
            case Filtre_Sprite::Contraste:
                // Distance from 127 grows or shrinks: 227 with k = 128 becomes 277, which Borne
                // holds to 255.
                r += (r - 127) * k / 256;
                v_ += (v_ - 127) * k / 256;
                b += (b - 127) * k / 256;
                break;
            case Filtre_Sprite::Luminosite: {
                const int d = (r + v_ + b + 2) / 3 * k / 256;
                r += d, v_ += d, b += d;
                break;
            }
            }
            ligne[x] = qRgb(Borne(r), Borne(v_), Borne(b));
        }
    }
}

QSize Taille_Texte(const QString& texte, const QFont& police) {
    const QFontMetrics mesure(police);
    return {mesure.horizontalAdvance(texte), mesure.height()};
}

QImage Image_Texte(const QString& texte, const QFont& police, const QColor& couleur, QSize taille) {
    QImage image(taille, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::black);
    QPainter peintre(&image);
    peintre.setFont(police);
    peintre.setPen(couleur);
    peintre.drawText(QRect(QPoint(0, 0), taille), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     texte);
    return image;
}
