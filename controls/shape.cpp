/*
 * Paints one shape from the widget's public fields, which are read afresh at each paint.
 */
#include "controls/shape.h"

#include <QPainter>
#include <algorithm>

Objet_SHAPE::Objet_SHAPE(QWidget* pere) : QWidget(pere) {}

void Objet_SHAPE::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    // Qt draws a pen of width 0 as a one-pixel line, so no outline needs NoPen.
    if (largeur_crayon > 0)
        peintre.setPen(QPen(crayon, largeur_crayon));
    else
        peintre.setPen(Qt::NoPen);
    peintre.setBrush(pinceau);
    // A one-pixel outline reaches one pixel past the rectangle's right and bottom.
    QRect r = rect().adjusted(0, 0, -1, -1);
    const bool carre =
        forme == Forme::Carre || forme == Forme::Carre_Arrondi || forme == Forme::Cercle;
    if (carre) {
        // A 200 x 100 widget gives r = 199 x 99, so a square of side 99 starting at x = 50.
        const int cote = std::min(r.width(), r.height());
        r = QRect(r.x() + (r.width() - cote) / 2, r.y() + (r.height() - cote) / 2, cote, cote);
    }
    switch (forme) {
    case Forme::Rectangle:
    case Forme::Carre: peintre.drawRect(r); break;
    case Forme::Rectangle_Arrondi:
    case Forme::Carre_Arrondi: {
        // Corners rounded by an ellipse a quarter of the shorter side across.
        const qreal rayon = std::min(r.width(), r.height()) / 8.0;
        peintre.drawRoundedRect(r, rayon, rayon);
        break;
    }
    case Forme::Ellipse:
    case Forme::Cercle: peintre.drawEllipse(r); break;
    }
}
