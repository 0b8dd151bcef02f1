// A geometric shape (SHAPE) drawn in its rectangle.
#pragma once

#include <QColor>
#include <QWidget>

// Holds the look of the shape in public fields, also exposed as properties. Writing a field
// directly doesn't ask for a paint; Fixe_Forme does.
class Objet_SHAPE : public QWidget {
    Q_OBJECT
    Q_PROPERTY(Forme forme MEMBER forme)
    Q_PROPERTY(QColor pinceau MEMBER pinceau)
    Q_PROPERTY(QColor crayon MEMBER crayon)
    Q_PROPERTY(int largeur_crayon MEMBER largeur_crayon)
  public:
    enum class Forme { Rectangle, Carre, Rectangle_Arrondi, Carre_Arrondi, Ellipse, Cercle };
    Q_ENUM(Forme)
    explicit Objet_SHAPE(QWidget* pere);
    void Fixe_Forme(Forme f) {
        forme = f;
        update();
    }
    Forme forme = Forme::Cercle;
    QColor pinceau = Qt::white, crayon = Qt::black; // fill and outline
    // In pixels; zero or less draws no outline.
    int largeur_crayon = 1;

  protected:
    void paintEvent(QPaintEvent*) override;
};
