#include "controls/digit.h"

#include <QPainter>
#include <QPolygon>
#include <array>
#include <cmath>

namespace {

// The segments in bit order: their origin on the design grid, vertical first.
struct Origine {
    int x, y;
};
constexpr std::array<Origine, 7> Origines{
    {{0, 6}, {34, 6}, {0, 38}, {34, 38}, {7, 0}, {7, 32}, {7, 64}}};
constexpr int Verticaux = 4;

// The six corners of each shape, relative to its origin.
constexpr std::array<Origine, 6> Vertical{{{5, 0}, {10, 5}, {10, 25}, {5, 30}, {0, 25}, {0, 5}}};
constexpr std::array<Origine, 6> Horizontal{{{5, 0}, {25, 0}, {30, 5}, {25, 10}, {5, 10}, {0, 5}}};

// The codes of "0" to "9".
constexpr std::array<int, 10> Chiffres{95, 10, 118, 122, 43, 121, 125, 26, 127, 123};

// A design coordinate at the scale, to the nearest pixel, ties to even.
int Echelle(int v, float s) {
    return int(std::nearbyint((long double)v * s));
}

// A box from (l, t) to (r, b), right and bottom excluded, as the painter draws
// an outlined figure.
QRect Boite(int l, int t, int r, int b) {
    return QRect(l, t, r - l - 1, b - t - 1);
}

} // namespace

Objet_DIGIT1::Objet_DIGIT1(QWidget* pere) : QWidget(pere) {
    resize(50, 80);
}

int Objet_DIGIT1::Code(QChar c) {
    if (c >= u'0' && c <= u'9') return Chiffres[size_t(c.unicode() - u'0')];
    if (c == u'-') return 32;
    if (c == u'_') return 64;
    return 0;
}

void Objet_DIGIT1::Fixe_Couleur_Allumee(const QColor& c) {
    allumee_ = c;
    update();
}

void Objet_DIGIT1::Fixe_Couleur_Eteinte(const QColor& c) {
    eteinte_ = c;
    update();
}

void Objet_DIGIT1::Fixe_Segment(const QString& t) {
    segment_ = t;
    const bool point = t.size() == 2;
    const QChar caractere = t.isEmpty() ? QChar(u' ') : t[0];
    if (caractere == caractere_ && point == point_) return;
    caractere_ = caractere;
    point_ = point;
    update();
}

void Objet_DIGIT1::paintEvent(QPaintEvent*) {
    float sx = float(width()) / 50, sy = float(height()) / 80;
    if (sx == 0) sx = 1;
    if (sy == 0) sy = 1;
    const int code = Code(caractere_);
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    p.drawRoundedRect(Boite(0, 0, Echelle(50, sx), Echelle(80, sy)), 4, 4);
    for (size_t k = 0; k < Origines.size(); ++k) {
        const bool vertical = k < Verticaux;
        const QColor couleur = (code >> k) & 1 ? allumee_ : eteinte_;
        p.setBrush(couleur);
        // Vertical segments keep a black outline, horizontal ones their colour.
        p.setPen(vertical ? QColor(Qt::black) : couleur);
        QPolygon coins;
        for (const Origine& d : vertical ? Vertical : Horizontal)
            coins << QPoint(Echelle(Origines[k].x + d.x, sx), Echelle(Origines[k].y + d.y + 2, sy));
        p.drawPolygon(coins);
    }
    const QColor point = point_ ? allumee_ : eteinte_;
    p.setBrush(point);
    p.setPen(point);
    p.drawEllipse(Boite(Echelle(45, sx), Echelle(70, sy), Echelle(50, sx), Echelle(75, sy)));
}
