// A button with a picture (BUTTON_PICTURE): its glyph is a canvas.
#pragma once

#include <QImage>
#include <QPushButton>

#include "controls/drawing_surface.h"

class Objet_BUTTON_PICTURE : public QPushButton, public Surface_Dessin {
    Q_OBJECT
  public:
    explicit Objet_BUTTON_PICTURE(QWidget* pere) : QPushButton(pere) {}
    QImage& Canevas() override;
    QWidget& Widget() override { return *this; }
    void Montre() override;
    // CLS paints the glyph white; the glyph shows as soon as it is set.
    QColor Fond_Efface() override { return Qt::white; }
    bool Repeint_Differe() const override { return false; }

  private:
    QImage glyphe_;
};
