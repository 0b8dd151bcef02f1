// The sprite picture of the scene tests: 40 x 30 pixels, red, with a black
// (transparent) 10 x 10 corner at its top left.
#pragma once

#include <QImage>
#include <QPainter>

inline QImage Image_Sprite_Rouge() {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    QPainter(&image).fillRect(0, 0, 10, 10, Qt::black);
    return image;
}
