// What is drawn on a widget is kept: an image at least as large as the widget,
// new parts in `fond`, shown by the widget's paint event.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

class QWidget;

class Canevas_Persistant {
  public:
    QImage& Image(const QWidget& widget, const QColor& fond);
    void Peint(QWidget& widget, const QColor& fond);
    void Efface() { image_ = QImage(); }
    // The image takes exactly this size: what lies beyond is cut off.
    void Retaille(const QSize& taille, const QColor& fond);
    void Remplace(QImage image) { image_ = std::move(image); }
    // The image as it is, at its own size.
    const QImage& Actuelle() const { return image_; }

  private:
    QImage image_;
};
