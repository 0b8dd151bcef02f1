/*
 * Draws the switch into an image and handles the clicks that flip it. Property setters go through
 * Change, which stores the value, adjusts the size and repaints. The state goes through
 * Fixe_Allume, which asks for consent, repaints, then announces the change. Each paint traces
 * black outlines, floods the areas they close, adds the caption and records the two click zones
 * that mousePressEvent tests, so no click can flip the switch before the first paint.
 */
#include "controls/switch.h"

#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <initializer_list>

#include "platform/flood_fill.h"

namespace {

// A rectangle from (l, t) to (r, b), right and bottom excluded.
QRect Rectangle(int l, int t, int r, int b) {
    // QRect's corner points are inclusive, hence the -1: (5, 5, 18, 26) covers columns 5 to 17 and
    // rows 5 to 25.
    return QRect(QPoint(l, t), QPoint(r - 1, b - 1));
}

// The drawing of a switch: black lines, then fills of the areas they bound,
// then the caption.
class Dessin {
  public:
    Dessin(QSize taille, const QColor& fond, const QFont& police)
        : image_(taille, QImage::Format_RGB32), peintre_(&image_) {
        peintre_.setFont(police);
        peintre_.setPen(Qt::black);
        peintre_.setBrush(fond);
        peintre_.drawRect(0, 0, taille.width() - 1, taille.height() - 1);
    }
    void Ligne(std::initializer_list<QPoint> points) {
        peintre_.setPen(Qt::black);
        peintre_.drawPolyline(QPolygon(points));
    }
    // The area around (x, y) up to black.
    void Remplit(const QColor& couleur, int x, int y) {
        // The region is computed from the pixels drawn so far, so the outlines must be closed
        // before this call.
        const QRegion zone = Zone_Bordee(image_, QPoint(x, y), qRgb(0, 0, 0));
        peintre_.save();
        // The clip makes the full-image fill touch this area alone; restore() then lifts it for
        // the next lines.
        peintre_.setClipRegion(zone);
        peintre_.fillRect(image_.rect(), couleur);
        peintre_.restore();
    }
    // `texte` on `fond`, its top left corner at (x, y) less half its size,
    // within `cadre`.
    void Legende(const QString& texte, const QRect& cadre, int x, int y, const QColor& fond,
                 bool actif) {
        const QFontMetrics mesure(peintre_.font());
        const int largeur = mesure.horizontalAdvance(texte), hauteur = mesure.height();
        x -= largeur / 2;
        y -= hauteur / 2;
        peintre_.save();
        // A caption larger than its half of the switch is cut at the frame.
        peintre_.setClipRect(cadre);
        peintre_.fillRect(QRect(x, y, largeur, hauteur), fond);
        peintre_.setPen(actif ? QColor(Qt::black) : QColor(128, 128, 128));
        // drawText takes the baseline, so the ascent is added to the top of the text.
        peintre_.drawText(x, y + mesure.ascent(), texte);
        peintre_.restore();
    }
    QImage Fin() {
        // The painter must let go of the image before it is handed out.
        peintre_.end();
        return image_;
    }

  private:
    // Declared before the painter, which needs it alive both when it is built and when it is
    // destroyed.
    QImage image_;
    QPainter peintre_;
};

} // namespace

Objet_SWITCH1::Objet_SWITCH1(QWidget* pere) : QWidget(pere) {
    Ajuste_Taille();
}

// An equal value costs neither a resize nor a repaint.
template <typename T> void Objet_SWITCH1::Change(T& champ, const T& valeur) {
    if (champ == valeur) return;
    champ = valeur;
    Ajuste_Taille();
    repaint();
}

QSize Objet_SWITCH1::Taille_Dessin() const {
    // With the default width and length of 3, w = 14 and h = 8, which gives 25 x 54 upright and 56
    // x 24 lying.
    const int w = 2 * largeur_ + 8, h = 2 * longueur_ + 2;
    return vertical_ ? QSize(w + 11, 2 * h + 38) : QSize(2 * h + 40, w + 10);
}

void Objet_SWITCH1::Ajuste_Taille() {
    if (taille_auto_ && size() != Taille_Dessin()) resize(Taille_Dessin());
}

bool Objet_SWITCH1::Accorde(bool allumage) {
    // Consent is the default when no slot answers. The slot gets the address of this local, so it
    // must run during the emit, not through a queued connection.
    bool bascule = true;
    if (allumage)
        emit avant_allumage(&bascule);
    else
        emit avant_extinction(&bascule);
    return bascule;
}

void Objet_SWITCH1::Fixe_Allume(bool allume) {
    // Asking for the current state returns before any signal is emitted.
    if (allume == allume_ || !Accorde(allume)) return;
    allume_ = allume;
    repaint();
    // Emitted last, so slots find the new state stored.
    emit change(allume_);
}

void Objet_SWITCH1::Fixe_Largeur(int v) {
    // Asking for 150 when the width is already 100 clamps to 100, and Change then stops.
    if (v != largeur_) Change(largeur_, std::clamp(v, 1, 100));
}
void Objet_SWITCH1::Fixe_Longueur(int v) {
    if (v != longueur_) Change(longueur_, std::clamp(v, 1, 100));
}
void Objet_SWITCH1::Fixe_Vertical(bool v) {
    Change(vertical_, v);
}
void Objet_SWITCH1::Fixe_Taille_Auto(bool v) {
    Change(taille_auto_, v);
}
void Objet_SWITCH1::Fixe_Texte_Allume(const QString& t) {
    Change(texte_allume_, t);
}
void Objet_SWITCH1::Fixe_Texte_Eteint(const QString& t) {
    Change(texte_eteint_, t);
}
void Objet_SWITCH1::Fixe_Couleur_Allume(const QColor& c) {
    Change(couleur_allume_, c);
}
void Objet_SWITCH1::Fixe_Couleur_Eteint(const QColor& c) {
    Change(couleur_eteint_, c);
}
void Objet_SWITCH1::Fixe_Couleur_Bord(const QColor& c) {
    Change(couleur_bord_, c);
}
void Objet_SWITCH1::Fixe_Couleur_Fond(const QColor& c) {
    if (c != couleur_fond_) Change(couleur_fond_, c == Qt::black ? QColor(128, 128, 128) : c);
}

void Objet_SWITCH1::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    emit appui_souris(e->button(), e->modifiers(), p.x(), p.y());
    e->accept();
    // Tested after the signal, so a slot that disables the switch also stops this press from
    // flipping it.
    if (!isEnabled()) return;
    // The zones of one paint meet at h + 18 without sharing a pixel, so a press lies in one of
    // them at most.
    if (zone_extinction_.contains(p) && allume_ && Accorde(false)) Fixe_Allume(false);
    if (zone_allumage_.contains(p) && !allume_ && Accorde(true)) Fixe_Allume(true);
}

void Objet_SWITCH1::paintEvent(QPaintEvent*) {
    // Both are even, so w / 2, h / 2 and 3 * h / 2 below are exact.
    const int w = 2 * largeur_ + 8, h = 2 * longueur_ + 2;
    Ajuste_Taille();
    Dessin d(Taille_Dessin(), couleur_fond_, font());
    // `on` colours the flat half and `off` the tilted one, whatever the state.
    const QColor& on = couleur_allume_;
    const QColor& off = couleur_eteint_;
    const QColor& bord = couleur_bord_;
    const bool actif = isEnabled();
    if (vertical_) {
        zone_extinction_ = Rectangle(4, 3, w + 6, h + 18);
        zone_allumage_ = Rectangle(0, h + 18, w + 4, 2 * h + 35);
        if (!allume_) {
            // The flat half at the top, the lever tilted at the bottom.
            d.Ligne({{6, 3}, {4, 5}, {w + 4, 5}, {w + 6, 3}, {6, 3}});
            d.Ligne({{4, 5}, {4, h + 18}, {w + 4, h + 18}, {w + 4, 5}, {4, 5}});
            d.Ligne({{4, h + 18}, {0, 2 * h + 28}, {w, 2 * h + 28}, {w + 4, h + 18}});
            d.Ligne({{0, 2 * h + 28}, {6, 2 * h + 35}, {w + 6, 2 * h + 35}, {w, 2 * h + 28}});
            d.Ligne({{w + 6, 2 * h + 35}, {w + 6, 3}});
            // Each seed must fall strictly inside its outline. With w = 14 and h = 8 this one is
            // (11, 15), in the flat half bounded by x = 4 and 18, y = 5 and 26.
            d.Remplit(on, w / 2 + 4, h / 2 + 11);
            d.Remplit(off, w / 2 + 4, 3 * h / 2 + 26);
            // The edge takes three fills because black lines split it into separate strips.
            d.Remplit(bord, w + 3, 2 * h + 28);
            d.Remplit(bord, w / 2 + 4, 2 * h + 31);
            d.Remplit(bord, 8, 4);
            // The caption comes after the fills, as its black letters would stop them.
            d.Legende(texte_eteint_, Rectangle(5, 5, w + 4, h + 18), w / 2 + 4, h / 2 + 11, on,
                      actif);
        } else {
            // The lever tilted at the top, the flat half at the bottom.
            d.Ligne({{6, 3}, {0, 8}, {w, 8}, {w + 6, 3}, {6, 3}});
            d.Ligne({{0, 8}, {4, h + 18}, {w + 4, h + 18}, {w, 8}});
            d.Ligne({{4, h + 18}, {4, 2 * h + 33}, {w + 4, 2 * h + 33}, {w + 4, h + 18}});
            d.Ligne({{4, 2 * h + 33}, {6, 2 * h + 35}, {w + 6, 2 * h + 35}, {w + 4, 2 * h + 33}});
            d.Ligne({{w + 6, 3}, {w + 6, 2 * h + 35}});
            d.Remplit(off, w / 2 + 3, h / 2 + 13);
            d.Remplit(on, w / 2 + 3, 3 * h / 2 + 23);
            d.Remplit(bord, w + 3, 8);
            d.Remplit(bord, w / 2 + 4, 5);
            d.Remplit(bord, 8, 2 * h + 34);
            // With h = 8 the caption is centred on y = 38, about midway between the lines at 26
            // and 49.
            d.Legende(texte_allume_, Rectangle(5, h + 19, w + 4, 2 * h + 33), w / 2 + 4,
                      3 * h / 2 + 26, on, actif);
        }
    } else {
        // Lying down, the switch has its off zone on the left and its on zone on the right.
        zone_extinction_ = Rectangle(2, 3, h + 18, w + 9);
        zone_allumage_ = Rectangle(h + 18, 5, 2 * h + 36, w + 9);
        if (!allume_) {
            // The flat half on the left.
            d.Ligne({{2, 3}, {4, 5}, {4, w + 5}, {2, w + 3}, {2, 3}});
            d.Ligne({{4, 5}, {h + 18, 5}, {h + 18, w + 5}, {4, w + 5}});
            d.Ligne({{h + 18, 5}, {2 * h + 29, 9}, {2 * h + 29, w + 9}, {h + 18, w + 5}});
            d.Ligne({{2 * h + 29, 9}, {2 * h + 36, 3}, {2 * h + 36, w + 3}, {2 * h + 29, w + 9}});
            d.Ligne({{2 * h + 36, 3}, {2, 3}});
            d.Remplit(on, h / 2 + 11, w / 2 + 5);
            d.Remplit(off, 3 * h / 2 + 23, w / 2 + 5);
            d.Remplit(bord, 2 * h + 32, 9);
            d.Remplit(bord, 3 * h / 2 + 26, 6);
            d.Remplit(bord, 3, 7);
            d.Legende(texte_eteint_, Rectangle(5, 6, h + 18, w + 4), h / 2 + 11, w / 2 + 5, on,
                      actif);
        } else {
            // The flat half on the right.
            d.Ligne({{2, 3}, {8, 9}, {8, w + 9}, {2, w + 3}, {2, 3}});
            d.Ligne({{8, 9}, {h + 18, 5}, {h + 18, w + 5}, {8, w + 9}});
            d.Ligne({{h + 18, 5}, {2 * h + 34, 5}, {2 * h + 34, w + 5}, {h + 18, w + 5}});
            d.Ligne({{2 * h + 34, 5}, {2 * h + 36, 3}, {2 * h + 36, w + 3}, {2 * h + 34, w + 5}});
            d.Ligne({{2, 3}, {2 * h + 36, 3}});
            d.Remplit(off, h / 2 + 13, w / 2 + 3);
            d.Remplit(on, 3 * h / 2 + 26, w / 2 + 3);
            d.Remplit(bord, 5, w / 2 + 3);
            d.Remplit(bord, 8, 6);
            // This strip is one pixel wide: with h = 8, x = 51 between the black lines at 50 and
            // 52.
            d.Remplit(bord, 2 * h + 35, 9);
            d.Legende(texte_allume_, Rectangle(h + 19, 6, 2 * h + 34, w + 4), 3 * h / 2 + 26,
                      w / 2 + 5, on, actif);
        }
    }
    // The drawing keeps its own size: a smaller widget crops it, and a larger one leaves the rest
    // uncovered.
    QPainter(this).drawImage(0, 0, d.Fin());
}
