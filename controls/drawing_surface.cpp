/*
 * Supplies the default refresh and erase colour, both taken from the subclass's widget.
 */
#include "controls/drawing_surface.h"

#include <QPalette>
#include <QWidget>

void Surface_Dessin::Montre() {
    Widget().update();
}

QColor Surface_Dessin::Fond_Efface() {
    return Widget().palette().color(QPalette::Window);
}
