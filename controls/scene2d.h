// A 2D scene (SCENE2D): a box that shows a background (a fill colour with an
// optional picture, stretched, centred or at the top left) and, over it, the
// enabled sprites placed in it. The background is rebuilt only when its colour,
// picture, placement or the box's size change; each composition starts from it
// with one straight copy, then the mask of each sprite by AND and its picture
// by OR, in the order the sprites joined the box, all off-screen; the screen
// gets the composed picture in one piece.
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <vector>

class Objet_SPRITE;

class Objet_SCENE2D : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QImage image READ Image WRITE Pose_Image)
    Q_PROPERTY(QColor color READ Couleur WRITE Pose_Couleur)
    Q_PROPERTY(bool center READ Centre WRITE Pose_Centre)
    Q_PROPERTY(bool stretch READ Etire WRITE Pose_Etire)
  public:
    // Black, no picture, centred, not stretched, 200 x 200.
    explicit Objet_SCENE2D(QWidget* pere);
    // Its sprites are left in no scene.
    ~Objet_SCENE2D() override;

    // The background picture (FILE_SAVE writes it); the others rebuild the
    // background when their value changes.
    const QImage& Image() const { return image_; }
    QImage* Image_Modifiable() { return &image_; }
    void Pose_Image(const QImage& image);
    QColor Couleur() const { return couleur_; }
    void Pose_Couleur(const QColor& couleur);
    bool Centre() const { return centre_; }
    void Pose_Centre(bool centre);
    bool Etire() const { return etire_; }
    void Pose_Etire(bool etire);

    // The scene has changed: the composition is redone and shown at once; in a
    // burst of changes the screen takes at most one picture a frame (the last
    // one always reaches it).
    void Dessine_Sprites();
    // The background with the enabled sprites, as last shown or composed now.
    const QImage& Composition();
    const QImage& Fond() const { return fond_; }
    const std::vector<Objet_SPRITE*>& Sprites() const { return sprites_; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

  private:
    friend class Objet_SPRITE;
    void Ajoute(Objet_SPRITE* sprite);
    void Retire(Objet_SPRITE* sprite);
    // UpdateBackground: the fill and the picture at the box's size.
    void Reconstruit_Fond();
    void Compose();

    QImage image_, fond_, composition_;
    QColor couleur_ = Qt::black;
    bool centre_ = true, etire_ = false;
    bool perime_ = true; // the composition lags behind the sprites
    std::vector<Objet_SPRITE*> sprites_;
    QElapsedTimer dernier_affichage_;
};
