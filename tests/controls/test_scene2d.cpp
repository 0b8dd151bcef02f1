// The sprite box on bare components: where the background picture lands
// (centred, at the top left, stretched), what rebuilds the background, and the
// composition of enabled sprites in the order they joined the box.
#include <QImage>
#include <gtest/gtest.h>

#include "controls/scene2d.h"
#include "controls/sprite.h"

namespace {

QImage Uni(int largeur, int hauteur, QColor couleur) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(couleur);
    return image;
}

TEST(Scene2D, PlaceDuFond) {
    Objet_SCENE2D scene(nullptr);
    EXPECT_EQ(scene.Composition().pixelColor(199, 199), QColor(Qt::black));
    scene.Pose_Image(Uni(100, 60, Qt::red));
    const QImage& vu = scene.Composition();
    EXPECT_EQ(vu.pixelColor(50, 70), QColor(Qt::red)); // centred
    EXPECT_EQ(vu.pixelColor(49, 70), QColor(Qt::black));
    EXPECT_EQ(vu.pixelColor(149, 129), QColor(Qt::red));
    EXPECT_EQ(vu.pixelColor(150, 130), QColor(Qt::black));
    scene.Pose_Centre(false);
    EXPECT_EQ(scene.Composition().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(scene.Composition().pixelColor(100, 60), QColor(Qt::black));
    scene.Pose_Etire(true); // stretching wins over centring
    scene.Pose_Centre(true);
    EXPECT_EQ(scene.Composition().pixelColor(199, 199), QColor(Qt::red));
    // 201 x 201 centred in 200 x 200: the offset -1 div 2 is 0.
    scene.Pose_Etire(false);
    QImage grande = Uni(201, 201, Qt::blue);
    grande.setPixelColor(0, 0, Qt::green);
    scene.Pose_Image(grande);
    EXPECT_EQ(scene.Composition().pixelColor(0, 0), QColor(Qt::green));
    // A new size rebuilds the background at that size.
    scene.resize(300, 100);
    EXPECT_EQ(scene.Composition().size(), QSize(300, 100));
}

TEST(Scene2D, UneCouleurEgaleNeReconstruitRien) {
    Objet_SCENE2D scene(nullptr);
    scene.Pose_Couleur(Qt::blue);
    const qint64 fond = scene.Fond().cacheKey();
    scene.Pose_Couleur(Qt::blue);
    EXPECT_EQ(scene.Fond().cacheKey(), fond);
    scene.Pose_Couleur(Qt::red);
    EXPECT_NE(scene.Fond().cacheKey(), fond);
}

TEST(Scene2D, MasqueParETPuisImageParOU) {
    Objet_SCENE2D scene(nullptr);
    scene.Pose_Couleur(QColor(0, 0, 255));
    Objet_SPRITE transparent(nullptr), opaque(nullptr), eteint(nullptr);
    transparent.Pose_OrImage(Uni(20, 20, Qt::black)); // a white mask: nothing changes
    transparent.Pose_AndImage(Uni(20, 20, Qt::white));
    opaque.Pose_OrImage(Uni(20, 20, QColor(255, 0, 0)));
    opaque.Pose_AndImage(Uni(20, 20, Qt::black));
    opaque.Pose_SLeft(10);
    eteint.Pose_OrImage(Uni(20, 20, QColor(0, 255, 0)));
    eteint.Pose_AndImage(Uni(20, 20, Qt::black));
    eteint.Active(false);
    for (Objet_SPRITE* s : {&opaque, &transparent, &eteint}) s->Place_Dans(&scene);
    scene.Dessine_Sprites();
    EXPECT_EQ(scene.Composition().pixelColor(5, 5), QColor(0, 0, 255));
    EXPECT_EQ(scene.Composition().pixelColor(15, 5), QColor(255, 0, 0)); // under the later one
    eteint.Active(true);
    eteint.Pose_SLeft(190); // clipped at the edge
    scene.Dessine_Sprites();
    EXPECT_EQ(scene.Composition().pixelColor(15, 5), QColor(255, 0, 0));
    EXPECT_EQ(scene.Composition().pixelColor(199, 5), QColor(0, 255, 0));
    // A sprite freed leaves the box.
    {
        Objet_SPRITE passe(nullptr);
        passe.Pose_OrImage(Uni(5, 5, Qt::white));
        passe.Pose_AndImage(Uni(5, 5, Qt::black));
        passe.Place_Dans(&scene);
        EXPECT_EQ(scene.Sprites().size(), 4u);
    }
    EXPECT_EQ(scene.Sprites().size(), 3u);
    EXPECT_EQ(scene.Composition().pixelColor(2, 2), QColor(0, 0, 255));
}

} // namespace
