/*
 * Grows the area from a stack of pixels, one horizontal run at a time; the one-bit mask both marks
 * visited pixels and becomes the result.
 */
#include "platform/flood_fill.h"

#include <QBitmap>
#include <QImage>
#include <vector>

namespace {

// The connected pixels that `dedans` accepts, one run of a line at a time.
template <typename F> QRegion Zone(const QImage& image, QPoint depart, F&& dedans) {
    if (!image.rect().contains(depart) || !dedans(image.pixel(depart))) return {};
    QImage masque(image.size(), QImage::Format_Mono);
    masque.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)}); // 1: in the area
    masque.fill(0);
    auto libre = [&](int x, int y) {
        return !masque.pixelIndex(x, y) && dedans(image.pixel(x, y));
    };
    std::vector<QPoint> pile{depart};
    while (!pile.empty()) {
        const QPoint p = pile.back();
        pile.pop_back();
        // Neighbours are stacked untested and may repeat, so the test falls here; each pass beyond
        // it marks a new pixel, which ends the loop.
        if (!libre(p.x(), p.y())) continue;
        int gauche = p.x(), droite = p.x();
        while (gauche > 0 && libre(gauche - 1, p.y())) --gauche;
        while (droite + 1 < image.width() && libre(droite + 1, p.y())) ++droite;
        for (int x = gauche; x <= droite; ++x) {
            masque.setPixel(x, p.y(), 1);
            if (p.y() > 0) pile.emplace_back(x, p.y() - 1);
            if (p.y() + 1 < image.height()) pile.emplace_back(x, p.y() + 1);
        }
    }
    return QRegion(QBitmap::fromImage(masque));
}

} // namespace

QRegion Zone_Surface(const QImage& image, QPoint depart) {
    // Zone's own bounds check would come after the read of the start colour below.
    if (!image.rect().contains(depart)) return {};
    const QRgb couleur = image.pixel(depart);
    return Zone(image, depart, [couleur](QRgb p) { return p == couleur; });
}

QRegion Zone_Bordee(const QImage& image, QPoint depart, QRgb bord) {
    // The comparison includes alpha: a border pixel whose alpha differs from that of `bord` does
    // not stop the fill.
    return Zone(image, depart, [bord](QRgb p) { return p != bord; });
}
