/*
 * Shows the canvas image stretched when asked, and otherwise leaves painting to Widget_Canevas.
 */
#include "controls/picture.h"

#include <QPainter>

Objet_PICTURE::Objet_PICTURE(QWidget* pere) : Widget_Canevas(pere, {}, QColor(Qt::white)) {}

void Objet_PICTURE::Fixe_Etire(bool etire) {
    etire_ = etire;
    update();
}

void Objet_PICTURE::paintEvent(QPaintEvent* e) {
    // With no image yet there is nothing to stretch, so the base class paints.
    if (!etire_ || Image_Actuelle().isNull()) {
        Widget_Canevas::paintEvent(e);
        return;
    }
    QPainter(this).drawImage(rect(), Image_Actuelle());
}
