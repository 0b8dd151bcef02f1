#include "controls/sound.h"

Objet_SOUND::Objet_SOUND(QWidget* pere) : QWidget(pere) {}
