// Picture filters, stretching, glyph places and shapes: GAMMA, CONTRAST and
// BRIGHTNESS change the pixels of a PICTURE, STRETCH_ON and STRETCH_OFF draw
// it stretched or at its own size, PICTURE_TOP, PICTURE_LEFT, PICTURE_RIGHT
// and PICTURE_BOTTOM place the glyph of a BUTTON_PICTURE, the SHAPE_ commands
// choose the outline of a SHAPE.
#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>

#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "kernel/components.h"
#include "kernel/objects.h"

namespace {

// The filters' strength k, from V: V x 256 / 100, toward zero.
int Force(int32_t v) {
    return int(int64_t(v) * 256 / 100);
}

// The new channels of a pixel that is not black, for strength k.
struct Pixel {
    int r, g, b;
};

// 255 x the square root of i / 255, to the nearest integer.
std::array<int, 256> Table_Gamma() {
    std::array<int, 256> t{};
    for (size_t i = 0; i < t.size(); ++i) t[i] = int(std::lround(255 * std::sqrt(double(i) / 255)));
    return t;
}

void Eclaircit(Pixel& p, int k, int t) {
    const int d = t * k / 256;
    p.r += d;
    p.g += d;
    p.b += d;
}

void Gamma(Pixel& p, int k) {
    static const std::array<int, 256> T = Table_Gamma();
    Eclaircit(p, k, T[size_t((p.r + p.g + p.b) / 3)]);
}

void Contraste(Pixel& p, int k) {
    for (int* c : {&p.r, &p.g, &p.b}) *c += (*c - 127) * k / 256;
}

void Luminosite(Pixel& p, int k) {
    Eclaircit(p, k, (p.r + p.g + p.b + 2) / 3);
}

// Every pixel of the part of the picture that the control covers from its top
// left corner, row by row; black pixels are left.
void Filtre(Objet_PICTURE& image, int k, void (*change)(Pixel&, int)) {
    QImage& canevas = image.Canevas();
    if (canevas.format() != QImage::Format_RGB32)
        canevas = canevas.convertToFormat(QImage::Format_RGB32);
    const QRect zone = QRect(QPoint(0, 0), image.size()) & canevas.rect();
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(canevas.scanLine(y));
        for (int x = zone.left(); x <= zone.right(); ++x) {
            Pixel p{qRed(ligne[x]), qGreen(ligne[x]), qBlue(ligne[x])};
            if (p.r == 0 && p.g == 0 && p.b == 0) continue;
            change(p, k);
            ligne[x] =
                qRgb(std::clamp(p.r, 0, 255), std::clamp(p.g, 0, 255), std::clamp(p.b, 0, 255));
        }
    }
    image.Montre();
}

constexpr void (*Filtres[])(Pixel&, int) = {Gamma, Contraste, Luminosite};

} // namespace

template <int Quel> void Commande_Filtre() {
    int32_t n, v;
    if (!Objet_Puis(n, Operation::Filtre, [&] {
            return Nombre_Verifie(
                Contexte.Parametre[2], v, [](double x) { return x >= -128 && x <= 127; },
                Erreur::Hors_Moins_128_127);
        }))
        return;
    const int k = Force(v);
    if (k != 0) Filtre(*static_cast<Objet_PICTURE*>(Widget_Objet(n)), k, Filtres[Quel]);
}

template void Commande_Filtre<0>();
template void Commande_Filtre<1>();
template void Commande_Filtre<2>();

// A picture, or a scene's background, stretched to the object or at its own size:
// the component's "stretch" property.
template <bool Etire> void Commande_STRETCH() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Etirement)) return;
    if (QObject* c = Table_Objets[size_t(n)].Composant) c->setProperty("stretch", Etire);
}

template void Commande_STRETCH<false>();
template void Commande_STRETCH<true>();

template <Objet_BUTTON_PICTURE::Place Place> void Commande_Place_Glyphe() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Place_Glyphe)) return;
    static_cast<Objet_BUTTON_PICTURE*>(Widget_Objet(n))->Fixe_Place_Glyphe(Place);
}

template void Commande_Place_Glyphe<Objet_BUTTON_PICTURE::Place::Gauche>();
template void Commande_Place_Glyphe<Objet_BUTTON_PICTURE::Place::Droite>();
template void Commande_Place_Glyphe<Objet_BUTTON_PICTURE::Place::Haut>();
template void Commande_Place_Glyphe<Objet_BUTTON_PICTURE::Place::Bas>();

template <Objet_SHAPE::Forme Forme> void Commande_Forme() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Contour)) return;
    static_cast<Objet_SHAPE*>(Widget_Objet(n))->Fixe_Forme(Forme);
}

template void Commande_Forme<Objet_SHAPE::Forme::Rectangle>();
template void Commande_Forme<Objet_SHAPE::Forme::Carre>();
template void Commande_Forme<Objet_SHAPE::Forme::Rectangle_Arrondi>();
template void Commande_Forme<Objet_SHAPE::Forme::Carre_Arrondi>();
template void Commande_Forme<Objet_SHAPE::Forme::Ellipse>();
template void Commande_Forme<Objet_SHAPE::Forme::Cercle>();
