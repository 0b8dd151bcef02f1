// A picture (PICTURE): a white drawing surface of its own size, shown at its
// own size or stretched to the control's.
#pragma once

#include "controls/canvas_widget.h"

class Objet_PICTURE : public Widget_Canevas {
    Q_OBJECT
    Q_PROPERTY(bool stretch READ Etire WRITE Fixe_Etire)
  public:
    explicit Objet_PICTURE(QWidget* pere);
    // CLS paints a picture white.
    QColor Fond_Efface() override { return Qt::white; }
    bool Etire() const { return etire_; }
    void Fixe_Etire(bool etire);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    bool etire_ = false;
};
