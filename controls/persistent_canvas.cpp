/*
 * Keeps drawings in an image that Image enlarges on demand and Peint copies to the widget without
 * resizing it.
 */
#include "controls/persistent_canvas.h"

#include <QPainter>
#include <QWidget>

QImage& Canevas_Persistant::Image(const QWidget& widget, const QColor& fond) {
    // Each dimension only grows: a 100x50 widget with an 80x60 image gives 100x60, so shrinking
    // the widget loses no drawing.
    const QSize taille = widget.size().expandedTo(image_.size());
    if (taille != image_.size()) {
        QImage agrandi(taille, QImage::Format_RGB32);
        agrandi.fill(fond);
        QPainter(&agrandi).drawImage(0, 0, image_);
        image_ = std::move(agrandi);
    }
    return image_;
}

void Canevas_Persistant::Retaille(const QSize& taille, const QColor& fond) {
    QImage image(taille, QImage::Format_RGB32);
    image.fill(fond);
    QPainter(&image).drawImage(0, 0, image_);
    image_ = std::move(image);
}

// The image at its own size; the rest of the widget in `fond`.
void Canevas_Persistant::Peint(QWidget& widget, const QColor& fond) {
    QPainter peintre(&widget);
    // The fill is skipped when the image covers the whole widget; an empty image covers nothing.
    if (!QRect(QPoint(0, 0), image_.size()).contains(widget.rect()))
        peintre.fillRect(widget.rect(), fond);
    peintre.drawImage(0, 0, image_);
}
