// Drawing on the canvas of the 2D target (FORM0, a FORM, a PICTURE, the glyph of
// a BUTTON_PICTURE): figures with the canvas's pen and brush, flood fills, the
// pen and brush settings, and copies between the target and IMAGE objects.
#include <QCoreApplication>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "executor/drawing/drawing_commands.h"
#include "executor/objects/object_checks.h"
#include "kernel/objects.h"
#include "platform/flood_fill.h"

namespace {

// The canvas of the 2D target; null after error 50 (a target deleted since has
// no kind any more).
Surface_Dessin* Cible() {
    const int32_t n = Contexte.Cible_2D;
    if (n == 0) return Form1;
    if (size_t(n) < Table_Objets.size() && !Objet_Inexistant(n) &&
        Accepte(Operation::Dessin, Type_De(n)))
        if (Surface_Dessin* s = Surface_Objet(n)) return s;
    Erreur_Execution(Erreur::Genre_Refuse);
    return nullptr;
}

// The numbers of Parametre[1..k], evaluated in order (29) and rounded.
template <size_t K> bool Nombres(std::array<int32_t, K>& v, size_t premier = 1) {
    for (size_t i = 0; i < K; ++i)
        if (!Nombre(Contexte.Parametre[premier + i], v[i])) return false;
    return true;
}

// Draws on the canvas with its pen and brush, then shows the result.
template <typename F> void Dessine(Surface_Dessin& s, F&& figure) {
    {
        QPainter peintre(&s.Canevas());
        const Etat_Dessin& e = s.etat;
        QPen crayon(e.crayon, e.largeur, e.style_crayon);
        crayon.setCapStyle(Qt::FlatCap);
        peintre.setPen(crayon);
        peintre.setBrush(QBrush(e.pinceau, e.style_pinceau));
        figure(peintre);
    }
    s.Montre();
}

// A brush colour makes a clear brush solid.
void Fixe_Pinceau(Etat_Dessin& e, const QColor& couleur) {
    e.pinceau = couleur;
    if (e.style_pinceau == Qt::NoBrush) e.style_pinceau = Qt::SolidPattern;
}

} // namespace

void Commande_2D_TARGET_IS() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Dessin)) return;
    Contexte.Cible_2D = n;
}

void Commande_CLS() {
    Surface_Dessin* s = Cible();
    if (!s) return;
    Contexte_Interpreteur& f = Contexte;
    f.Curseur_PRINT_X = f.Curseur_PRINT_Y = 0;
    // A window loses what was drawn; a picture or a glyph is painted white.
    s->Canevas().fill(s->Fond_Efface());
    s->Montre();
}

void Commande_2D_POINT() {
    std::array<int32_t, 2> v;
    if (!Nombres(v)) return;
    if (Surface_Dessin* s = Cible()) {
        s->Canevas().setPixelColor(v[0], v[1], s->etat.crayon);
        s->Montre();
    }
}

void Commande_2D_LINE() {
    std::array<int32_t, 4> v;
    if (!Nombres(v)) return;
    if (Surface_Dessin* s = Cible()) {
        Dessine(*s, [&](QPainter& p) { p.drawLine(v[0], v[1], v[2], v[3]); });
        s->etat.position = QPoint(v[2], v[3]);
    }
}

void Commande_2D_POLY_FROM() {
    std::array<int32_t, 2> v;
    if (!Nombres(v)) return;
    if (Surface_Dessin* s = Cible()) s->etat.position = QPoint(v[0], v[1]);
}

void Commande_2D_POLY_TO() {
    std::array<int32_t, 2> v;
    if (!Nombres(v)) return;
    if (Surface_Dessin* s = Cible()) {
        const QPoint depuis = s->etat.position;
        Dessine(*s, [&](QPainter& p) { p.drawLine(depuis, QPoint(v[0], v[1])); });
        s->etat.position = QPoint(v[0], v[1]);
    }
}

// The box of two corners, as the canvas figures take it (the far edges excluded).
static QRect Boite(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    // Corners beyond the 32-bit range are held at its ends.
    auto borne = [](int64_t v) { return int(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
    return QRect(QPoint(borne(std::min(x1, x2)), borne(std::min(y1, y2))),
                 QPoint(borne(std::max(x1, x2) - 1), borne(std::max(y1, y2) - 1)));
}

void Commande_2D_RECTANGLE() {
    std::array<int32_t, 4> v;
    if (!Nombres(v)) return;
    if (Surface_Dessin* s = Cible())
        Dessine(*s, [&](QPainter& p) { p.drawRect(Boite(v[0], v[1], v[2], v[3])); });
}

void Commande_2D_ELLIPSE() {
    std::array<int32_t, 4> v;
    if (!Nombres(v)) return;
    if (Surface_Dessin* s = Cible())
        Dessine(*s, [&](QPainter& p) { p.drawEllipse(Boite(v[0], v[1], v[2], v[3])); });
}

void Commande_2D_CIRCLE() {
    std::array<int32_t, 3> v;
    if (!Nombres(v)) return;
    if (Surface_Dessin* s = Cible())
        Dessine(*s, [&](QPainter& p) {
            p.drawEllipse(Boite(int64_t(v[0]) - v[2], int64_t(v[1]) - v[2], int64_t(v[0]) + v[2],
                                int64_t(v[1]) + v[2]));
        });
}

// The arc runs counterclockwise from angle E to angle S (clockwise on the
// screen from S to E), with the pen only.
void Commande_2D_ARC() {
    double v[5];
    for (size_t i = 0; i < 5; ++i)
        if (!Argument_Nombre(Contexte.Parametre[1 + i], v[i])) return;
    Surface_Dessin* s = Cible();
    if (!s) return;
    const double degres = 180.0 / M_PI;
    double debut = v[3], fin = v[4];
    if (Contexte.Mode_Radians) {
        debut *= degres;
        fin *= degres;
    }
    double etendue = std::fmod(debut - fin, 360.0);
    if (etendue <= 0) etendue += 360.0;
    const double x = v[0], y = v[1], r = v[2];
    const QRect boite = Boite(int(std::nearbyint(x - r)), int(std::nearbyint(y - r)),
                              int(std::nearbyint(x + r)), int(std::nearbyint(y + r)));
    Dessine(*s, [&](QPainter& p) {
        p.drawArc(boite, int(std::lround(fin * 16)), int(std::lround(etendue * 16)));
    });
}

void Commande_2D_FLOOD() {
    std::array<int32_t, 2> xy;
    QColor couleur;
    if (!Nombres(xy) || !Couleur_Argument(couleur, 3)) return;
    Surface_Dessin* s = Cible();
    if (!s) return;
    Fixe_Pinceau(s->etat, couleur);
    const QRegion zone = Zone_Surface(s->Canevas(), QPoint(xy[0], xy[1]));
    {
        QPainter peintre(&s->Canevas());
        peintre.setClipRegion(zone);
        peintre.fillRect(zone.boundingRect(), QBrush(s->etat.pinceau, s->etat.style_pinceau));
    }
    s->Montre();
    QCoreApplication::processEvents();
}

void Commande_2D_PEN_COLOR() {
    QColor couleur;
    if (!Couleur_Argument(couleur, 1)) return;
    if (Surface_Dessin* s = Cible()) s->etat.crayon = couleur;
}

void Commande_2D_FILL_COLOR() {
    QColor couleur;
    if (!Couleur_Argument(couleur, 1)) return;
    if (Surface_Dessin* s = Cible()) Fixe_Pinceau(s->etat, couleur);
}

void Commande_2D_PEN_WIDTH() {
    int32_t largeur;
    if (!Nombre_Verifie(
            Contexte.Parametre[1], largeur, [](double x) { return x >= 1 && x <= 20; },
            Erreur::Hors_1_20))
        return;
    if (Surface_Dessin* s = Cible()) s->etat.largeur = largeur;
}

template <Qt::PenStyle Style> void Commande_2D_PEN_STYLE() {
    if (Surface_Dessin* s = Cible()) s->etat.style_crayon = Style;
}

template void Commande_2D_PEN_STYLE<Qt::SolidLine>();
template void Commande_2D_PEN_STYLE<Qt::DotLine>();
template void Commande_2D_PEN_STYLE<Qt::DashLine>();
template void Commande_2D_PEN_STYLE<Qt::DashDotLine>();
template void Commande_2D_PEN_STYLE<Qt::DashDotDotLine>();

template <Qt::BrushStyle Style> void Commande_2D_FILL_STYLE() {
    if (Surface_Dessin* s = Cible()) s->etat.style_pinceau = Style;
}

template void Commande_2D_FILL_STYLE<Qt::SolidPattern>();
template void Commande_2D_FILL_STYLE<Qt::NoBrush>();
template void Commande_2D_FILL_STYLE<Qt::HorPattern>();
template void Commande_2D_FILL_STYLE<Qt::VerPattern>();
template void Commande_2D_FILL_STYLE<Qt::FDiagPattern>();
template void Commande_2D_FILL_STYLE<Qt::BDiagPattern>();
template void Commande_2D_FILL_STYLE<Qt::CrossPattern>();
template void Commande_2D_FILL_STYLE<Qt::DiagCrossPattern>();

namespace {

// IMAGE N of Parametre[1]: evaluated (29), within 0 and Max_Objets (47); the
// other numbers; rounded, existing (51); an IMAGE (50).
template <size_t K>
bool Image_Et(Objet_IMAGE*& image, std::array<int32_t, K>& v, bool existence_avant) {
    double x;
    int32_t n;
    if (!Argument_Nombre(Contexte.Parametre[1], x)) return false;
    if (!(x >= 0 && x <= Contexte.Max_Objets)) {
        Erreur_Execution(Erreur::Objet_Hors_Limites);
        return false;
    }
    if (existence_avant && !Objet_Existant(x, n)) return false;
    if (!Nombres(v, 2)) return false;
    if (!existence_avant && !Objet_Existant(x, n)) return false;
    if (Type_De(n) != IMAGE) {
        Erreur_Execution(Erreur::Genre_Refuse);
        return false;
    }
    image = static_cast<Objet_IMAGE*>(Table_Objets[size_t(n)].Composant);
    return true;
}

} // namespace

void Commande_2D_IMAGE_COPY() {
    Objet_IMAGE* image = nullptr;
    std::array<int32_t, 4> v;
    if (!Image_Et(image, v, true)) return;
    Surface_Dessin* s = Cible();
    if (!s) return;
    // A rectangle larger than any picture is refused before it is allocated.
    const int64_t largeur = std::abs(int64_t(v[2]) - v[0]),
                  hauteur = std::abs(int64_t(v[3]) - v[1]);
    if (!Taille_Image_Acceptable(largeur, hauteur)) {
        Erreur_Execution(Erreur::Taille_Objet_Depassee);
        return;
    }
    const QRect source(QPoint(std::min(v[0], v[2]), std::min(v[1], v[3])),
                       QSize(int(largeur), int(hauteur)));
    image->image = s->Canevas()
                       .copy(source)
                       .convertToFormat(QImage::Format_RGB888)
                       .mirrored(v[2] < v[0], v[3] < v[1]);
    QCoreApplication::processEvents();
}

void Commande_2D_IMAGE_PASTE() {
    Objet_IMAGE* image = nullptr;
    std::array<int32_t, 2> v;
    if (!Image_Et(image, v, false)) return;
    Surface_Dessin* s = Cible();
    if (!s) return;
    QPainter(&s->Canevas()).drawImage(v[0], v[1], image->image);
    s->Montre();
    if (s->Repeint_Differe()) QCoreApplication::processEvents();
}
