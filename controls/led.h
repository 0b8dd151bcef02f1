// A LED (LED1): a round lamp drawn from the picture "LLED", its lamp surface
// recoloured in `couleur_vraie` (the lit image) or `couleur_fausse` (the unlit
// image), the image shown stretched over the control. While `valeur` and
// `clignote` are both true, a timer shows the two images in turn every
// `intervalle` milliseconds.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <cstdint>

class QTimer;

class Objet_LED1 : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor couleur_vraie READ Couleur_Vraie WRITE Fixe_Couleur_Vraie)
    Q_PROPERTY(QColor couleur_fausse READ Couleur_Fausse WRITE Fixe_Couleur_Fausse)
    Q_PROPERTY(bool clignote READ Clignote WRITE Fixe_Clignote)
    Q_PROPERTY(int intervalle READ Intervalle WRITE Fixe_Intervalle)
    Q_PROPERTY(bool valeur READ Valeur WRITE Fixe_Valeur)
    Q_PROPERTY(bool allumee READ Allumee)
  public:
    explicit Objet_LED1(QWidget* pere);

    QColor Couleur_Vraie() const { return vraie_; }
    QColor Couleur_Fausse() const { return fausse_; }
    bool Clignote() const { return clignote_; }
    int Intervalle() const { return intervalle_; }
    bool Valeur() const { return valeur_; }
    // The lit image is shown.
    bool Allumee() const { return image_montree_ == 0; }

    void Fixe_Couleur_Vraie(const QColor& c);
    void Fixe_Couleur_Fausse(const QColor& c);
    void Fixe_Clignote(bool v);
    void Fixe_Intervalle(int v);
    void Fixe_Valeur(bool v);

    // Draw the lit or the unlit image at once.
    void Montre_Allumee();
    void Montre_Eteinte();

    // The picture "LLED" as the interpreter carries it.
    static QImage Image_LLED();

  signals:
    // After every blink step, with the blink timer as sender.
    void tic(QObject* minuteur);
    void entree_souris();
    void sortie_souris();

  protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

  private:
    void Construit_Images();
    void Change_Couleur(QColor& couleur, const QColor& c);
    void Demarre_Clignotement();
    void Arrete_Clignotement();
    void Tic();
    void Montre(uint8_t image);

    QImage allumee_, eteinte_;
    QTimer* minuteur_ = nullptr; // exists while blinking
    QColor vraie_{0, 255, 0}, fausse_{192, 192, 192};
    bool clignote_ = true, valeur_ = false;
    int intervalle_ = 1000;
    uint8_t image_montree_ = 1; // 0 lit, 1 unlit
};
