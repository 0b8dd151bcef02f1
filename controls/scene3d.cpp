#include "controls/scene3d.h"

#include <QEvent>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPainter>
#include <QSurfaceFormat>
#include <algorithm>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

namespace {

// The OpenGL view: the scene, then its head-up texts painted over it.
class Vue_Scene3D : public QOpenGLWidget {
  public:
    Vue_Scene3D(Scene_3D& scene, QWidget* pere) : QOpenGLWidget(pere), scene_(scene) {
        QSurfaceFormat format = QSurfaceFormat::defaultFormat();
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        setFormat(format);
    }

  protected:
    void paintGL() override {
        const qreal r = devicePixelRatioF();
        Dessine_Scene(scene_, int(width() * r), int(height() * r));
        const auto textes = Textes_Tete_Haute(scene_);
        if (textes.empty()) return;
        QPainter peintre(this);
        for (const Texte_Tete_Haute* t : textes) {
            if (t->Police) peintre.setFont(t->Police->Police);
            peintre.setPen(t->Couleur);
            peintre.drawText(QRectF(t->X, t->Y, 1 << 20, 1 << 12), Qt::AlignLeft | Qt::AlignTop,
                             t->Texte);
        }
    }

  private:
    Scene_3D& scene_;
};

#ifdef __SANITIZE_ADDRESS__
// Under the leak checker: the OpenGL driver stays loaded until the process ends,
// so that what it keeps at the end can be named (and suppressed) by its module;
// closing the display would otherwise unload it first.
void Garde_Pilote_OpenGL() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string_view chemin = info->dlpi_name ? info->dlpi_name : "";
            if (chemin.ends_with("_dri.so"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}
#else
void Garde_Pilote_OpenGL() {}
#endif

} // namespace

bool Objet_SCENE3D::OpenGL_Disponible() {
    static const bool disponible = [] {
        const QString plateforme = QGuiApplication::platformName();
        if (plateforme == "offscreen" || plateforme == "minimal") return false;
        QOpenGLContext essai;
        if (!essai.create()) return false;
        Garde_Pilote_OpenGL();
        return true;
    }();
    return disponible;
}

Objet_SCENE3D::Objet_SCENE3D(QWidget* pere) : QWidget(pere) {
    Fixe_Fond(Qt::white);
    if (OpenGL_Disponible()) {
        vue_ = new Vue_Scene3D(scene_, this);
        vue_->setGeometry(rect());
    }
}

void Objet_SCENE3D::Fixe_Cadence(bool marche) {
    if (marche == cadence_.isActive()) return;
    if (!marche) {
        cadence_.stop();
        return;
    }
    cadence_.setInterval(25);
    connect(&cadence_, &QTimer::timeout, this, &Objet_SCENE3D::Pas_Cadence, Qt::UniqueConnection);
    horloge_.start();
    cadence_.start();
}

// One step of the cadencer: the time since the last one, at most a second.
void Objet_SCENE3D::Pas_Cadence() {
    const float secondes = std::min(float(horloge_.restart()) / 1000, 1.0f);
    if (Avance_Acteurs(scene_, secondes)) Actualise();
}

// The view goes before the scene it draws.
Objet_SCENE3D::~Objet_SCENE3D() {
    delete vue_;
}

void Objet_SCENE3D::Fixe_Fond(const QColor& couleur) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, couleur);
    setPalette(palette);
    setAutoFillBackground(true);
    scene_.Fond = couleur;
    Actualise();
}

void Objet_SCENE3D::Actualise() {
    if (vue_)
        vue_->update();
    else
        update();
}

void Objet_SCENE3D::changeEvent(QEvent* evenement) {
    if (evenement->type() == QEvent::PaletteChange) {
        scene_.Fond = palette().color(QPalette::Window);
        Actualise();
    }
    QWidget::changeEvent(evenement);
}

void Objet_SCENE3D::resizeEvent(QResizeEvent* evenement) {
    if (vue_) vue_->setGeometry(rect());
    QWidget::resizeEvent(evenement);
}
