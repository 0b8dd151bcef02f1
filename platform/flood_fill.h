// Flood fills on an image: the connected area of one colour (a surface fill),
// or the connected area up to a border colour (a border fill), as a mask.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRegion>

class QImage;

// The pixels connected to `depart` that have its colour; empty outside the image.
QRegion Zone_Surface(const QImage& image, QPoint depart);
// The pixels connected to `depart` that are not of colour `bord`; empty outside
// the image or on the border itself.
QRegion Zone_Bordee(const QImage& image, QPoint depart, QRgb bord);
