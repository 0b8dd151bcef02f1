// The animation of actors: key frames shown one after another at Duree_Image,
// linearly blended when interpolation is on, one run of frames at a time.
#include "platform/scene_graph.h"

void Acteur_3D::Remplace(std::vector<Image> images, std::vector<std::array<Coin, 3>> triangles,
                         std::vector<Animation> animations) {
    Images = std::move(images);
    Triangles = std::move(triangles);
    Animations = std::move(animations);
    Animation_Courante = 0;
    Image_A = Image_B = Animations.empty() ? 0 : Animations.front().Debut;
    Avancement = 0;
}

void Acteur_3D::Change_Animation(int32_t a) {
    if (a < 0 || size_t(a) >= Animations.size()) return;
    Image_A = Image_Proche();
    Image_B = Animations[size_t(a)].Debut;
    Avancement = 0;
    Animation_Courante = a;
}

// The key frame after `image` in the current animation: back to its first in a
// loop, the last kept when played once; a frame outside it goes to its first.
int32_t Acteur_3D::Suivante(int32_t image) const {
    if (Animations.empty()) return image;
    const Animation& a = Animations[size_t(Animation_Courante)];
    if (image < a.Debut || image > a.Fin) return a.Debut;
    if (image < a.Fin) return image + 1;
    return Animation_Mode == Mode::Boucle ? a.Debut : a.Fin;
}

bool Acteur_3D::Avance(float secondes) {
    if (Animation_Mode == Mode::Aucun || Images.empty()) return false;
    const int32_t avant_a = Image_A, avant_b = Image_B;
    const float avant = Avancement;
    Avancement += secondes / Duree_Image;
    // A long pause moves a few frames on, never loops for long.
    for (int pas = 0; Avancement >= 1 && pas < 64; ++pas) {
        Avancement -= 1;
        Image_A = Image_B;
        Image_B = Suivante(Image_B);
    }
    if (Avancement >= 1) Avancement = 0;
    if (Image_A == Image_B) {
        // Played once to its last frame: it stays there.
        Avancement = 0;
        Image_B = Suivante(Image_A);
        if (Image_B == Image_A) Animation_Mode = Mode::Aucun;
    }
    return Image_A != avant_a || Image_B != avant_b || (Interpolation && Avancement != avant);
}

void Acteur_3D::Image_Affichee(std::vector<QVector3D>& positions,
                               std::vector<QVector3D>& normales) const {
    positions.clear();
    normales.clear();
    if (Images.empty()) return;
    const Image& a = Images[size_t(Image_A)];
    if (!Interpolation || Avancement == 0 || Image_A == Image_B) {
        positions = a.Positions;
        normales = a.Normales;
        return;
    }
    const Image& b = Images[size_t(Image_B)];
    const float t = Avancement;
    positions.resize(a.Positions.size());
    normales.resize(a.Positions.size());
    for (size_t k = 0; k < a.Positions.size(); ++k) {
        positions[k] = a.Positions[k] * (1 - t) + b.Positions[k] * t;
        normales[k] = (a.Normales[k] * (1 - t) + b.Normales[k] * t).normalized();
    }
}

bool Avance_Acteurs(Scene_3D& scene, float secondes) {
    bool change = false;
    std::vector<Noeud_3D*> pile{&scene.Racine_Scene};
    while (!pile.empty()) {
        Noeud_3D* n = pile.back();
        pile.pop_back();
        if (n->Forme() == Forme_Noeud::Acteur)
            change = static_cast<Acteur_3D*>(n)->Avance(secondes) || change;
        for (Noeud_3D* e : n->Enfants()) pile.push_back(e);
    }
    return change;
}
