// A widget whose canvas PRINT and the drawing commands write on (FORM0, FORM,
// PICTURE, the glyph of a BUTTON_PICTURE), with its drawing state.
#pragma once

#include <QColor>

#include "controls/drawing_state.h"

class QImage;
class QWidget;

class Surface_Dessin {
  public:
    virtual ~Surface_Dessin() = default;
    virtual QImage& Canevas() = 0;
    virtual QWidget& Widget() = 0;
    // Shows what was drawn.
    virtual void Montre();
    // The colour CLS paints the canvas with: a window's colour by default.
    virtual QColor Fond_Efface();
    // Whether what was drawn shows only once the widget repaints (a glyph is
    // shown at once by Montre).
    virtual bool Repeint_Differe() const { return true; }
    Etat_Dessin etat;
};
