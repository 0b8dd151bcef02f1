// Frames per second of a 3D scene of 1,000 rotating cubes drawn at 640 x 480
// into an offscreen OpenGL buffer, as the viewer draws it. Not a test: it prints
// one line. Needs a display with OpenGL (bench/run.sh starts one when missing).
#include <GL/gl.h>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/scene_graph.h"

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    QSurfaceFormat format;
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    QOpenGLContext contexte;
    contexte.setFormat(format);
    QOffscreenSurface surface;
    surface.setFormat(format);
    surface.create();
    if (!contexte.create() || !contexte.makeCurrent(&surface)) {
        std::fprintf(stderr, "scene_bench: no OpenGL context on this display\n");
        return 1;
    }
    constexpr int Largeur = 640, Hauteur = 480;
    QOpenGLFramebufferObject tampon(Largeur, Hauteur, QOpenGLFramebufferObject::Depth);
    tampon.bind();

    // Ten layers of 10 x 10 cubes in front of the camera, each its own colour.
    Scene_3D scene;
    scene.Camera->Position = QVector3D(0, 0, 30);
    std::vector<Cube_3D*> cubes;
    for (int i = 0; i < 1000; ++i) {
        auto* c = new Cube_3D;
        c->Largeur = c->Hauteur = c->Profondeur = 0.8f;
        c->Position =
            QVector3D(float(i % 10) * 2 - 9, float(i / 10 % 10) * 2 - 9, -float(i / 100) * 2);
        c->Materiau.Emission = QVector4D(float(i % 3) / 2, float(i % 5) / 4, float(i % 7) / 6, 1);
        scene.Racine->Ajoute_Enfant(c);
        cubes.push_back(c);
    }
    scene.Vise_Point();

    using Horloge = std::chrono::steady_clock;
    const auto debut = Horloge::now();
    int images = 0;
    double secondes = 0;
    while (secondes < 3) {
        const float angle = float(images % 360);
        for (Cube_3D* c : cubes) {
            c->Fixe_Lacet(angle);
            c->Fixe_Tangage(angle / 2);
        }
        Dessine_Scene(scene, Largeur, Hauteur);
        glFinish();
        ++images;
        secondes = std::chrono::duration<double>(Horloge::now() - debut).count();
    }
    std::printf("scene of 1000 rotating cubes at %dx%d: %.1f frames per second (%s)\n", Largeur,
                Hauteur, images / secondes,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return 0;
}
