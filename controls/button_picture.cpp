/*
 * Keeps a button's glyph as an image that can be drawn on, and paints the button with that glyph
 * on a chosen side of the caption. Drawing goes to the canvas first; it reaches the screen only
 * once the canvas has been turned into the button's icon, which painting then reads back from the
 * style option.
 */
#include "controls/button_picture.h"

#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

QImage& Objet_BUTTON_PICTURE::Canevas() {
    // A changed icon size gives a new transparent image with the old drawing kept at the top left:
    // growing adds clear space, shrinking crops. A reference obtained earlier then shows the new
    // content.
    if (glyphe_.size() != iconSize()) {
        QImage image(iconSize(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        // The temporary painter ends with this statement, so the image is no longer being painted
        // on when it is moved.
        QPainter(&image).drawImage(0, 0, glyphe_);
        glyphe_ = std::move(image);
    }
    return glyphe_;
}

void Objet_BUTTON_PICTURE::Montre() {
    // The pixmap is a copy, so later drawing on the canvas needs another call here.
    setIcon(QPixmap::fromImage(Canevas()));
}

void Objet_BUTTON_PICTURE::Fixe_Place_Glyphe(Place place) {
    place_ = place;
    update();
}

// The button's own drawing puts the glyph on the left; the other places draw
// the bevel alone, then the glyph and the caption, 4 pixels apart, together
// centred in the button.
void Objet_BUTTON_PICTURE::paintEvent(QPaintEvent* e) {
    if (place_ == Place::Gauche) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter peintre(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Icon and text are copied before being cleared from the option, so that the style draws the
    // bevel without them.
    const QIcon icone = option.icon;
    const QString texte = option.text;
    option.icon = QIcon();
    option.text.clear();
    peintre.drawControl(QStyle::CE_PushButton, option);
    const QSize glyphe = icone.isNull() ? QSize(0, 0) : iconSize();
    const QSize legende =
        texte.isEmpty() ? QSize(0, 0) : fontMetrics().size(Qt::TextShowMnemonic, texte);
    // No gap when either part is missing, which leaves the other one exactly centred.
    const int espace = glyphe.isEmpty() || legende.isEmpty() ? 0 : 4;
    const bool vertical = place_ == Place::Haut || place_ == Place::Bas;
    const QSize ensemble = vertical ? QSize(std::max(glyphe.width(), legende.width()),
                                            glyphe.height() + espace + legende.height())
                                    : QSize(glyphe.width() + espace + legende.width(),
                                            std::max(glyphe.height(), legende.height()));
    // With a 100 x 40 button, a 16 x 16 glyph and a 50 x 14 caption side by side, the box is 70 x
    // 16 at (15, 12).
    const QRect boite(QPoint((width() - ensemble.width()) / 2, (height() - ensemble.height()) / 2),
                      ensemble);
    QRect place_glyphe(QPoint(), glyphe), place_legende(QPoint(), legende);
    // Centring both settles the cross axis; the switch then moves each part along the main axis
    // only.
    place_glyphe.moveCenter(boite.center());
    place_legende.moveCenter(boite.center());
    switch (place_) {
    case Place::Droite:
        place_legende.moveLeft(boite.left());
        place_glyphe.moveRight(boite.right());
        break;
    case Place::Haut:
        place_glyphe.moveTop(boite.top());
        place_legende.moveBottom(boite.bottom());
        break;
    case Place::Bas:
        place_legende.moveTop(boite.top());
        place_glyphe.moveBottom(boite.bottom());
        break;
    // Already handled by the early return above.
    case Place::Gauche: break;
    }
    if (!glyphe.isEmpty())
        peintre.drawPixmap(place_glyphe.topLeft(),
                           icone.pixmap(glyphe, isEnabled() ? QIcon::Normal : QIcon::Disabled));
    if (!legende.isEmpty())
        peintre.drawItemText(place_legende, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                             isEnabled(), texte, QPalette::ButtonText);
}
