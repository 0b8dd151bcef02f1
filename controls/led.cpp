/*
 * Draws a lamp from two prepared images and blinks it with a timer that exists only while
 * blinking. A change of value or of blinking picks an image through Montre, which repaints at
 * once, then starts or stops the timer; paintEvent just stretches the image that image_montree_
 * selects. A new colour rebuilds both images, with blinking suspended meanwhile.
 */
#include "controls/led.h"

#include <QPainter>
#include <QTimer>

#include "platform/flood_fill.h"

namespace {

// The lamp surface: the lime area around the picture's centre, in `couleur`.
QImage Lampe(const QColor& couleur) {
    QImage image = Objet_LED1::Image_LLED();
    const QRegion surface = Zone_Surface(image, QPoint(11, 11));
    QPainter peintre(&image);
    // The clip keeps the rectangle fill inside the lamp surface. Painting detaches this copy, so
    // the static picture in Image_LLED stays as loaded.
    peintre.setClipRegion(surface);
    peintre.fillRect(image.rect(), couleur);
    return image;
}

} // namespace

Objet_LED1::Objet_LED1(QWidget* pere) : QWidget(pere) {
    resize(22, 22);
    Construit_Images();
}

QImage Objet_LED1::Image_LLED() {
    static const QImage lled =
        QImage(QStringLiteral(":/quillmark/LLED"), "BMP").convertToFormat(QImage::Format_RGB32);
    return lled;
}

void Objet_LED1::Construit_Images() {
    allumee_ = Lampe(vraie_);
    eteinte_ = Lampe(fausse_);
}

void Objet_LED1::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(rect(), image_montree_ == 0 ? allumee_ : eteinte_);
}

void Objet_LED1::Montre(uint8_t image) {
    image_montree_ = image;
    repaint();
}

void Objet_LED1::Montre_Allumee() {
    Montre(0);
}

void Objet_LED1::Montre_Eteinte() {
    Montre(1);
}

// Callers have just drawn the lit image, so the first tick, one interval later, shows 1 - 0 = 1,
// the unlit one. If a timer already runs, it goes on undisturbed.
void Objet_LED1::Demarre_Clignotement() {
    if (minuteur_) return;
    image_montree_ = 0;
    minuteur_ = new QTimer(this);
    minuteur_->setInterval(intervalle_);
    connect(minuteur_, &QTimer::timeout, this, &Objet_LED1::Tic);
    minuteur_->start();
}

void Objet_LED1::Arrete_Clignotement() {
    delete minuteur_;
    minuteur_ = nullptr;
}

void Objet_LED1::Tic() {
    QObject* minuteur = minuteur_;
    Montre(uint8_t(1 - image_montree_));
    emit tic(minuteur);
}

void Objet_LED1::Fixe_Valeur(bool v) {
    if (v == valeur_) return;
    valeur_ = v;
    if (v) {
        Montre_Allumee();
        if (clignote_) Demarre_Clignotement();
    } else {
        // The timer goes first, so that no later tick lights the lamp again.
        Arrete_Clignotement();
        Montre_Eteinte();
    }
}

void Objet_LED1::Fixe_Clignote(bool v) {
    if (v == clignote_) return;
    if (valeur_)
        Montre_Allumee();
    else
        Montre_Eteinte();
    clignote_ = v;
    if (v && valeur_)
        Demarre_Clignotement();
    else
        Arrete_Clignotement();
}

// Blinking stops for the change and starts again from the lit image.
void Objet_LED1::Change_Couleur(QColor& couleur, const QColor& c) {
    if (c == couleur) return;
    // Fixe_Clignote(false) clears clignote_, so the setting is kept here to be restored.
    const bool clignotait = clignote_;
    if (clignotait) Fixe_Clignote(false);
    couleur = c;
    Construit_Images();
    Fixe_Clignote(clignotait);
    // Needed when blinking was off: Fixe_Clignote then returns early and draws nothing.
    repaint();
}

void Objet_LED1::Fixe_Couleur_Vraie(const QColor& c) {
    Change_Couleur(vraie_, c);
}

void Objet_LED1::Fixe_Couleur_Fausse(const QColor& c) {
    Change_Couleur(fausse_, c);
}

void Objet_LED1::Fixe_Intervalle(int v) {
    intervalle_ = v;
    if (minuteur_) minuteur_->setInterval(v);
}

void Objet_LED1::enterEvent(QEnterEvent* e) {
    QWidget::enterEvent(e);
    emit entree_souris();
}

void Objet_LED1::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    emit sortie_souris();
}
