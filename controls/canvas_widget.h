// A widget with a canvas of its own; new parts of the canvas take `fond`, or
// the window's colour.
#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#include "controls/drawing_surface.h"
#include "controls/persistent_canvas.h"

class Widget_Canevas : public QWidget, public Surface_Dessin {
    Q_OBJECT
  public:
    Widget_Canevas(QWidget* pere, Qt::WindowFlags drapeaux, std::optional<QColor> fond);
    QImage& Canevas() override;
    QWidget& Widget() override { return *this; }
    void Retaille_Canevas(const QSize& taille) { canevas_.Retaille(taille, Fond()); }
    // A picture of its own size in place of the canvas.
    void Remplace_Canevas(QImage image) { canevas_.Remplace(std::move(image)); }

  protected:
    void paintEvent(QPaintEvent*) override;
    QColor Fond() const;
    const QImage& Image_Actuelle() const { return canevas_.Actuelle(); }

  private:
    Canevas_Persistant canevas_;
    std::optional<QColor> fond_;
};
