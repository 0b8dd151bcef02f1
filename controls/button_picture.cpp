#include "controls/button_picture.h"

#include <QPainter>
#include <QPixmap>

QImage& Objet_BUTTON_PICTURE::Canevas() {
    if (glyphe_.size() != iconSize()) {
        QImage image(iconSize(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter(&image).drawImage(0, 0, glyphe_);
        glyphe_ = std::move(image);
    }
    return glyphe_;
}

void Objet_BUTTON_PICTURE::Montre() {
    setIcon(QPixmap::fromImage(Canevas()));
}
