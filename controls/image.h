// An off-screen picture (IMAGE): 24 bits per pixel, empty at first.
#pragma once

#include <QImage>
#include <QObject>

class Objet_IMAGE : public QObject {
    Q_OBJECT
    Q_PROPERTY(QImage image MEMBER image)
  public:
    Objet_IMAGE();
    QImage image{0, 0, QImage::Format_RGB888};
};
