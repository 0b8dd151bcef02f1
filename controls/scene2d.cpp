/*
 * Keeps two off-screen images: the background, and the composition, which is the background with
 * the enabled sprites merged in. Colour, picture, placement and size changes go through
 * Reconstruit_Fond, which resets both; Dessine_Sprites and Retire mark the composition stale
 * through `perime_`. Composition() brings both up to date on demand, and paintEvent draws its
 * result.
 */
#include "controls/scene2d.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

#include "controls/sprite.h"

namespace {

// The shortest time between two pictures put on the screen at once.
constexpr qint64 Intervalle_Affichage_Ms = 15;

// The sprite's mask by AND, then its picture by OR, clipped to the buffer.
void Combine(QImage& buffer, const Objet_SPRITE& s) {
    const QImage& masque = s.AndImage();
    const QImage& image = s.OrImage();
    const int largeur = std::min({s.Largeur(), masque.width(), image.width()});
    const int hauteur = std::min({s.Hauteur(), masque.height(), image.height()});
    // A missing picture or mask has width 0, so the zone is empty and the sprite isn't drawn. For
    // a sprite at -10 the zone starts at buffer column 0, and dx = 10 skips its first ten columns.
    const QRect zone = QRect(s.SLeft(), s.STop(), largeur, hauteur).intersected(buffer.rect());
    if (zone.isEmpty()) return;
    const int dx = zone.x() - s.SLeft(), dy = zone.y() - s.STop();
    for (int y = 0; y < zone.height(); ++y) {
        auto* d = reinterpret_cast<QRgb*>(buffer.scanLine(zone.y() + y)) + zone.x();
        const auto* m = reinterpret_cast<const QRgb*>(masque.constScanLine(dy + y)) + dx;
        const auto* p = reinterpret_cast<const QRgb*>(image.constScanLine(dy + y)) + dx;
        // A white mask pixel keeps the background, and a black picture pixel adds nothing to it; a
        // black mask pixel clears the place for the picture's colour.
        for (int x = 0; x < zone.width(); ++x) d[x] = (d[x] & m[x]) | p[x];
    }
}

} // namespace

Objet_SCENE2D::Objet_SCENE2D(QWidget* pere) : QWidget(pere) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(200, 200);
    Reconstruit_Fond();
}

Objet_SCENE2D::~Objet_SCENE2D() {
    // A sprite destroyed later finds no scene and doesn't call Retire on this one.
    for (Objet_SPRITE* s : sprites_) s->scene_ = nullptr;
}

void Objet_SCENE2D::Pose_Image(const QImage& image) {
    image_ = image;
    Reconstruit_Fond();
}

void Objet_SCENE2D::Pose_Couleur(const QColor& couleur) {
    if (couleur == couleur_) return;
    couleur_ = couleur;
    Reconstruit_Fond();
}

void Objet_SCENE2D::Pose_Centre(bool centre) {
    if (centre == centre_) return;
    centre_ = centre;
    Reconstruit_Fond();
}

void Objet_SCENE2D::Pose_Etire(bool etire) {
    if (etire == etire_) return;
    etire_ = etire;
    Reconstruit_Fond();
}

void Objet_SCENE2D::Reconstruit_Fond() {
    fond_ = QImage(size(), QImage::Format_RGB32);
    fond_.fill(couleur_);
    if (!image_.isNull() && image_.width() > 0 && image_.height() > 0) {
        QRect cible(QPoint(0, 0), image_.size());
        // Stretching wins over centring. A picture 300 wide centred in a box 200 wide starts at
        // -50, cut equally on both sides.
        if (etire_)
            cible = rect();
        else if (centre_)
            cible.moveTopLeft(
                QPoint((width() - image_.width()) / 2, (height() - image_.height()) / 2));
        QPainter(&fond_).drawImage(cible, image_);
    }
    composition_ = fond_.copy();
    perime_ = true;
    update();
}

void Objet_SCENE2D::Compose() {
    perime_ = false;
    if (fond_.isNull()) { // a size no picture holds: nothing to show
        composition_ = QImage();
        return;
    }
    // The raw copy needs the same size and format on both sides, or the byte count wouldn't fit
    // the destination.
    if (composition_.size() != fond_.size() || composition_.format() != fond_.format())
        composition_ = fond_.copy();
    else
        std::memcpy(composition_.bits(), fond_.constBits(), size_t(fond_.sizeInBytes()));
    for (const Objet_SPRITE* s : sprites_)
        if (s->Actif()) Combine(composition_, *s);
}

const QImage& Objet_SCENE2D::Composition() {
    // A hidden box gets its resize event only once shown.
    if (fond_.size() != size()) Reconstruit_Fond();
    if (perime_) Compose();
    return composition_;
}

void Objet_SCENE2D::Dessine_Sprites() {
    perime_ = true;
    if (!isVisible()) return; // a hidden box paints once shown
    // With changes at 0, 5 and 20 ms, the first and last repaint at once; the middle one leaves a
    // paint request to the event loop.
    if (dernier_affichage_.isValid() && dernier_affichage_.elapsed() < Intervalle_Affichage_Ms) {
        update();
        return;
    }
    dernier_affichage_.start();
    repaint();
}

void Objet_SCENE2D::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, Composition());
}

void Objet_SCENE2D::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Reconstruit_Fond();
}

void Objet_SCENE2D::Ajoute(Objet_SPRITE* sprite) {
    sprites_.push_back(sprite);
}

void Objet_SCENE2D::Retire(Objet_SPRITE* sprite) {
    // Only addresses are compared, since the sprite may already be in its destructor.
    sprites_.erase(std::remove(sprites_.begin(), sprites_.end(), sprite), sprites_.end());
    perime_ = true;
}
