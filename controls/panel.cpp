/*
 * Paints a caption over a raised frame, asking for a repaint whenever the caption is set.
 */
#include "controls/panel.h"

#include <QPainter>

Objet_PANEL::Objet_PANEL(QWidget* pere) : QFrame(pere) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void Objet_PANEL::Fixe_Legende(const QString& legende) {
    legende_ = legende;
    update();
}

void Objet_PANEL::paintEvent(QPaintEvent* evenement) {
    // The frame comes first, so the caption lies over it.
    QFrame::paintEvent(evenement);
    if (!legende_.isEmpty()) QPainter(this).drawText(contentsRect(), Qt::AlignCenter, legende_);
}
