#include "controls/picture.h"

Objet_PICTURE::Objet_PICTURE(QWidget* pere) : Widget_Canevas(pere, {}, QColor(Qt::white)) {}
