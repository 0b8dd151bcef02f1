// A picture (PICTURE): a white drawing surface of its own size.
#pragma once

#include "controls/canvas_widget.h"

class Objet_PICTURE : public Widget_Canevas {
    Q_OBJECT
  public:
    explicit Objet_PICTURE(QWidget* pere);
    // CLS paints a picture white.
    QColor Fond_Efface() override { return Qt::white; }
};
