// A group of options (CONTAINER_OPTION); no option is chosen at first.
#pragma once

#include <QGroupBox>
#include <cstdint>

class Objet_CONTAINER_OPTION : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(int Index_Choisi MEMBER Index_Choisi)
  public:
    explicit Objet_CONTAINER_OPTION(QWidget* pere);
    int32_t Index_Choisi = -1;
};
