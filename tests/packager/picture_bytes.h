// Small pictures as file bytes, for tests of what the packager embeds.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <string>

// A 3 by 2 picture with six distinct colours, saved in `format` ("BMP" or "JPG").
inline std::string Octets_Image(const char* format) {
    QImage image(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) image.setPixelColor(x, y, QColor(80 * x, 200 * y, 40));
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, format);
    return std::string(octets.constData(), size_t(octets.size()));
}

inline QImage Decode_Image(const std::string& octets, const char* format) {
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(octets.data()), int(octets.size()), format);
    return image.convertToFormat(QImage::Format_RGB32);
}
