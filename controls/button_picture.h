// A button with a picture (BUTTON_PICTURE): its glyph is a canvas, shown to the
// left of its caption, or to the right, above or below it.
#pragma once

#include <QImage>
#include <QPushButton>

#include "controls/drawing_surface.h"

class Objet_BUTTON_PICTURE : public QPushButton, public Surface_Dessin {
    Q_OBJECT
    Q_PROPERTY(Place place_glyphe READ Place_Glyphe WRITE Fixe_Place_Glyphe)
  public:
    enum class Place { Gauche, Droite, Haut, Bas };
    Q_ENUM(Place)
    explicit Objet_BUTTON_PICTURE(QWidget* pere) : QPushButton(pere) {}
    QImage& Canevas() override;
    QWidget& Widget() override { return *this; }
    void Montre() override;
    // CLS paints the glyph white; the glyph shows as soon as it is set.
    QColor Fond_Efface() override { return Qt::white; }
    bool Repeint_Differe() const override { return false; }

    Place Place_Glyphe() const { return place_; }
    void Fixe_Place_Glyphe(Place place);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QImage glyphe_;
    Place place_ = Place::Gauche;
};
