// The viewer of a 3D scene (SCENE3D): it owns its scene graph and draws it with
// OpenGL in a child view when the display offers OpenGL; without it (the
// offscreen platform) the scene is kept and answers, and nothing is drawn but
// the background. The background is the palette's window colour (COLOR).
#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include "platform/scene_graph.h"

class Objet_SCENE3D : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor fond READ Fond WRITE Fixe_Fond)
  public:
    explicit Objet_SCENE3D(QWidget* pere);
    ~Objet_SCENE3D() override;

    Scene_3D& Scene() { return scene_; }
    const QColor& Fond() const { return scene_.Fond; }
    void Fixe_Fond(const QColor& couleur);
    // Draws the scene again at the next paint.
    void Actualise();
    // The view taking the mouse, null without OpenGL.
    QWidget* Vue() const { return vue_; }

    // The cadencer: while it runs, the actors' frames move on with the time
    // (for a scene on a FORM, a CONTAINER or a TAB); stopped, they stay.
    bool Cadence() const { return cadence_.isActive(); }
    void Fixe_Cadence(bool marche);

    // True when this display can draw with OpenGL.
    static bool OpenGL_Disponible();

  protected:
    void changeEvent(QEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

  private:
    void Pas_Cadence();

    Scene_3D scene_;
    QWidget* vue_ = nullptr;
    QTimer cadence_;
    QElapsedTimer horloge_;
};
