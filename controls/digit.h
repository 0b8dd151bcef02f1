// A seven-segment digit (DIGIT1) with a decimal point, on a black body with
// rounded corners. The shape is laid out on a grid 50 wide and 80 high, scaled
// to the control's size. `segment` sets the character and the point together:
// its first character is shown (the digits, "-" and "_"; anything else lights
// nothing) and a text of exactly two characters lights the point.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class Objet_DIGIT1 : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor couleur_allumee READ Couleur_Allumee WRITE Fixe_Couleur_Allumee)
    Q_PROPERTY(QColor couleur_eteinte READ Couleur_Eteinte WRITE Fixe_Couleur_Eteinte)
    Q_PROPERTY(QString segment READ Segment WRITE Fixe_Segment)
  public:
    explicit Objet_DIGIT1(QWidget* pere);

    QColor Couleur_Allumee() const { return allumee_; }
    QColor Couleur_Eteinte() const { return eteinte_; }
    QString Segment() const { return segment_; }
    void Fixe_Couleur_Allumee(const QColor& c);
    void Fixe_Couleur_Eteinte(const QColor& c);
    void Fixe_Segment(const QString& t);

    // The segments a character lights, bit k for segment k (0 upper left, 1
    // upper right, 2 lower left, 3 lower right, 4 top, 5 middle, 6 bottom).
    static int Code(QChar caractere);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QColor allumee_{0, 255, 0}, eteinte_{0, 24, 0};
    QString segment_;
    QChar caractere_ = u'0';
    bool point_ = true;
};
