// A form of the program (FORM): a window of its own, with a canvas.
#pragma once

#include "controls/canvas_widget.h"

class Objet_FORM : public Widget_Canevas {
    Q_OBJECT
  public:
    Objet_FORM();
};
