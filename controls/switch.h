// A rocker switch (SWITCH1) in a simple perspective: one half lies flat and
// shows a caption, the other is tilted up; a click on the tilted half flips
// it. Each change may be vetoed beforehand (`avant_allumage`,
// `avant_extinction`) and is announced afterwards (`change`). Its size follows
// from the lever's width `largeur` and length `longueur` (1 to 100) when it
// sizes itself: 2 x largeur + 19 by 4 x longueur + 42 upright.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

class Objet_SWITCH1 : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool allume READ Allume WRITE Fixe_Allume NOTIFY change)
    Q_PROPERTY(int largeur READ Largeur WRITE Fixe_Largeur)
    Q_PROPERTY(int longueur READ Longueur WRITE Fixe_Longueur)
    Q_PROPERTY(bool vertical READ Vertical WRITE Fixe_Vertical)
    Q_PROPERTY(bool taille_auto READ Taille_Auto WRITE Fixe_Taille_Auto)
    Q_PROPERTY(QString texte_allume READ Texte_Allume WRITE Fixe_Texte_Allume)
    Q_PROPERTY(QString texte_eteint READ Texte_Eteint WRITE Fixe_Texte_Eteint)
    Q_PROPERTY(QColor couleur_allume READ Couleur_Allume WRITE Fixe_Couleur_Allume)
    Q_PROPERTY(QColor couleur_eteint READ Couleur_Eteint WRITE Fixe_Couleur_Eteint)
    Q_PROPERTY(QColor couleur_bord READ Couleur_Bord WRITE Fixe_Couleur_Bord)
    Q_PROPERTY(QColor couleur_fond READ Couleur_Fond WRITE Fixe_Couleur_Fond)
  public:
    explicit Objet_SWITCH1(QWidget* pere);

    bool Allume() const { return allume_; }
    int Largeur() const { return largeur_; }
    int Longueur() const { return longueur_; }
    bool Vertical() const { return vertical_; }
    bool Taille_Auto() const { return taille_auto_; }
    QString Texte_Allume() const { return texte_allume_; }
    QString Texte_Eteint() const { return texte_eteint_; }
    QColor Couleur_Allume() const { return couleur_allume_; }
    QColor Couleur_Eteint() const { return couleur_eteint_; }
    QColor Couleur_Bord() const { return couleur_bord_; }
    QColor Couleur_Fond() const { return couleur_fond_; }

    // Each change is asked first of `avant_allumage` or `avant_extinction`.
    void Fixe_Allume(bool allume);
    void Enclenche() { Fixe_Allume(true); }
    void Declenche() { Fixe_Allume(false); }
    // Kept within 1 to 100.
    void Fixe_Largeur(int v);
    void Fixe_Longueur(int v);
    void Fixe_Vertical(bool v);
    void Fixe_Taille_Auto(bool v);
    void Fixe_Texte_Allume(const QString& t);
    void Fixe_Texte_Eteint(const QString& t);
    void Fixe_Couleur_Allume(const QColor& c);
    void Fixe_Couleur_Eteint(const QColor& c);
    void Fixe_Couleur_Bord(const QColor& c);
    // Black becomes grey: the drawing's fills stop at black.
    void Fixe_Couleur_Fond(const QColor& c);

    // The size of the drawing, and the zones of the last paint where a click
    // switches off and on.
    QSize Taille_Dessin() const;
    QRect Zone_Extinction() const { return zone_extinction_; }
    QRect Zone_Allumage() const { return zone_allumage_; }

  signals:
    void change(bool allume);
    // Set *bascule to false to keep the state.
    void avant_allumage(bool* bascule);
    void avant_extinction(bool* bascule);
    // A mouse press, before the switch flips.
    void appui_souris(Qt::MouseButton bouton, Qt::KeyboardModifiers touches, int x, int y);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    template <typename T> void Change(T& champ, const T& valeur);
    void Ajuste_Taille();
    bool Accorde(bool allumage);

    bool allume_ = true, vertical_ = true, taille_auto_ = true;
    int largeur_ = 3, longueur_ = 3;
    QString texte_allume_ = QStringLiteral("1"), texte_eteint_ = QStringLiteral("0");
    QColor couleur_allume_{0, 255, 255}, couleur_eteint_{0, 128, 128};
    QColor couleur_bord_{192, 192, 192}, couleur_fond_{128, 128, 128};
    QRect zone_extinction_, zone_allumage_;
};
