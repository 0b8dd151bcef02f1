/*
 * Holds a sprite's images and size, and keeps its link to a scene matched with that scene's list.
 */
#include "controls/sprite.h"

#include "controls/scene2d.h"

Objet_SPRITE::Objet_SPRITE(QObject* proprietaire) : QObject(proprietaire) {}

Objet_SPRITE::~Objet_SPRITE() {
    if (scene_) scene_->Retire(this);
}

void Objet_SPRITE::Pose_OrImage(const QImage& image) {
    // The scene reads the pixels as 32-bit values, so other formats must be converted here.
    image_ = image.convertToFormat(QImage::Format_RGB32);
    largeur_ = image_.width();
    hauteur_ = image_.height();
}

void Objet_SPRITE::Pose_AndImage(const QImage& masque) {
    masque_ = masque.convertToFormat(QImage::Format_RGB32);
    largeur_ = masque_.width();
    hauteur_ = masque_.height();
}

void Objet_SPRITE::Place_Dans(Objet_SCENE2D* scene) {
    if (scene_ == scene) return;
    // Leaving first keeps a sprite in one list at most.
    if (scene_) scene_->Retire(this);
    scene_ = scene;
    if (scene) scene->Ajoute(this);
}
