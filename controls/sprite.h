// A sprite (SPRITE): a picture and its mask of the same size, and the place of
// their top left corner in the scene that draws them. A sprite never paints
// itself: its scene composes it, mask by AND, then picture by OR.
#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>

class Objet_SCENE2D;

class Objet_SPRITE : public QObject {
    Q_OBJECT
    Q_PROPERTY(int SLeft READ SLeft WRITE Pose_SLeft)
    Q_PROPERTY(int STop READ STop WRITE Pose_STop)
    Q_PROPERTY(bool enabled READ Actif WRITE Active)
    Q_PROPERTY(QImage OrImage READ OrImage WRITE Pose_OrImage)
    Q_PROPERTY(QImage AndImage READ AndImage WRITE Pose_AndImage)
  public:
    // Bare: 200 x 200, no picture, at 0,0, enabled, in no scene.
    explicit Objet_SPRITE(QObject* proprietaire);
    // Leaves its scene, which recomposes without it.
    ~Objet_SPRITE() override;

    int SLeft() const { return gauche_; }
    int STop() const { return haut_; }
    void Pose_SLeft(int x) { gauche_ = x; }
    void Pose_STop(int y) { haut_ = y; }
    int Largeur() const { return largeur_; }
    int Hauteur() const { return hauteur_; }
    bool Actif() const { return actif_; }
    void Active(bool actif) { actif_ = actif; }

    // The picture and the mask, 32 bits a pixel; each setter gives the sprite
    // the picture's size.
    const QImage& OrImage() const { return image_; }
    const QImage& AndImage() const { return masque_; }
    void Pose_OrImage(const QImage& image);
    void Pose_AndImage(const QImage& masque);

    // The scene that draws it: it joins the end of the scene's list the first
    // time (a later sprite is drawn over an earlier one).
    Objet_SCENE2D* Scene() const { return scene_; }
    void Place_Dans(Objet_SCENE2D* scene);

  private:
    friend class Objet_SCENE2D;
    QImage image_, masque_;
    int gauche_ = 0, haut_ = 0;
    int largeur_ = 200, hauteur_ = 200;
    bool actif_ = true;
    QPointer<Objet_SCENE2D> scene_;
};
