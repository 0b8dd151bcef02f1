/*
 * Backs a widget with a persistent canvas, passing it the background colour at each access and
 * repaint.
 */
#include "controls/canvas_widget.h"

#include <QPalette>

Widget_Canevas::Widget_Canevas(QWidget* pere, Qt::WindowFlags drapeaux, std::optional<QColor> fond)
    : QWidget(pere, drapeaux), fond_(fond) {}

QColor Widget_Canevas::Fond() const {
    // Without a fixed colour, the palette is read anew each time.
    return fond_ ? *fond_ : palette().color(QPalette::Window);
}

QImage& Widget_Canevas::Canevas() {
    return canevas_.Image(*this, Fond());
}

void Widget_Canevas::paintEvent(QPaintEvent*) {
    canevas_.Peint(*this, Fond());
}
