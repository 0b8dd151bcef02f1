// The media player's control (SOUND): always invisible.
#pragma once

#include <QWidget>

class Objet_SOUND : public QWidget {
    Q_OBJECT
  public:
    explicit Objet_SOUND(QWidget* pere);
};
