// The drawing state of a canvas: its pen, its brush, its current position.
#pragma once

#include <QColor>
#include <QPoint>
#include <Qt>

struct Etat_Dessin {
    QColor crayon = Qt::black;
    int largeur = 1;
    Qt::PenStyle style_crayon = Qt::SolidLine;
    QColor pinceau = Qt::white;
    Qt::BrushStyle style_pinceau = Qt::SolidPattern;
    QPoint position;
};
