// The sprites: SPRITE N makes a bare sprite in the sprite target; a picture
// (a bitmap file, an IMAGE object, a text) puts it in its scene at 0,0 with
// the mask of its transparent pixels; the other commands show, hide, move,
// scale, filter and delete it. Each change ends with the scene recomposed.
#include <algorithm>
#include <cmath>

#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "executor/scene2d/scene2d_commands.h"
#include "executor/scene2d/sprite_pictures.h"
#include "kernel/objects.h"
#include "kernel/sprites.h"
#include "platform/codepage.h"

namespace {

// Sprite N of Parametre[1]: evaluated (54), above 0 and not above the capacity
// before rounding (77), then the command's other arguments, then rounded and
// existing (114).
template <typename F> bool Sprite_Puis(int32_t& n, F&& arguments) {
    double x;
    if (!Argument_Nombre(Contexte.Parametre[1], x, Erreur::Expression_Sprite)) return false;
    if (!(x > 0 && x <= Contexte.Capacite_SPRITE)) {
        Erreur_Execution(Erreur::Sprite_Hors_Limites);
        return false;
    }
    if (!arguments()) return false;
    n = Arrondi_Commande(x);
    if (!Not_Object_SPRITE(n)) return true;
    Erreur_Execution(Erreur::Sprite_Inexistant);
    return false;
}

bool Sprite_Seul(int32_t& n) {
    return Sprite_Puis(n, [] { return true; });
}

Objet_SPRITE& Sprite(int32_t n) {
    return *Objets_SPRITE[size_t(n)];
}

// TSpriteBox.DrawSprites of the sprite's scene.
void Recompose(const Objet_SPRITE& s) {
    if (Objet_SCENE2D* scene = s.Scene()) scene->Dessine_Sprites();
}

// Every SCENE2D object recomposed.
void Recompose_Scenes() {
    const int32_t max = Contexte.Max_Objets;
    for (int32_t n = 1; n <= max && size_t(n) < Table_Objets.size(); ++n)
        if (!Objet_Inexistant(n) && Type_De(n) == SCENE2D)
            static_cast<Objet_SCENE2D*>(Table_Objets[size_t(n)].Composant)->Dessine_Sprites();
}

// A picture a sprite can hold, else error 206.
bool Taille_Acceptable(int64_t largeur, int64_t hauteur) {
    if (Taille_Image_Acceptable(largeur, hauteur)) return true;
    Erreur_Execution(Erreur::Taille_Objet_Depassee);
    return false;
}

// The common tail of the picture loads: the sprite in its scene, the picture
// and its mask, at 0,0, shown as the creation mode says, the scene recomposed.
void Pose_Image(int32_t n, const QImage& image) {
    Objet_SPRITE& s = Sprite(n);
    Objet_SCENE2D* scene = Scene_Du_Sprite(n);
    if (!scene) {
        Erreur_Execution(Erreur::Sans_Scene2D_Receveuse);
        return;
    }
    s.Place_Dans(scene);
    s.Pose_OrImage(image);
    s.Pose_AndImage(Masque_Sprite(s.OrImage(), Couleur_Transparente_SPRITE));
    s.Pose_SLeft(0);
    s.Pose_STop(0);
    s.Active(Creation_Visible_SPRITE);
    scene->Dessine_Sprites();
}

// A picture that did not load: error 99.
void Charge_Ou_Erreur(int32_t n, const QImage& image) {
    if (image.isNull()) {
        Erreur_Execution(Erreur::Chargement_Impossible);
        return;
    }
    if (Taille_Acceptable(image.width(), image.height())) Pose_Image(n, image);
}

// A scale factor (29), above 0 (79), used unrounded.
bool Facteur(const std::string& texte, double& facteur) {
    if (!Argument_Nombre(texte, facteur)) return false;
    if (facteur > 0) return true;
    Erreur_Execution(Erreur::Valeur_Nulle_Ou_Negative);
    return false;
}

// The picture scaled from its current size, the mask rebuilt; place and shown
// state unchanged.
void Echelle(int32_t n, double cx, double cy) {
    Objet_SPRITE& s = Sprite(n);
    const double largeur = std::nearbyint(s.Largeur() * cx);
    const double hauteur = std::nearbyint(s.Hauteur() * cy);
    // Held to 1E9 first: a factor of 1E300 gives a size no integer holds.
    const auto entier = [](double v) { return int64_t(std::min(v, 1e9)); };
    if (!Taille_Acceptable(entier(largeur), entier(hauteur))) return;
    const QImage image = Image_Etiree(s.OrImage(), int(largeur), int(hauteur));
    if (image.isNull() && largeur > 0 && hauteur > 0) {
        Erreur_Execution(Erreur::Taille_Objet_Depassee);
        return;
    }
    s.Pose_OrImage(image);
    s.Pose_AndImage(Masque_Sprite(s.OrImage(), Couleur_Transparente_SPRITE));
    Recompose(s);
}

// A position X or Y (29), rounded.
bool Coordonnee(size_t k, int32_t& v) {
    return Nombre(Contexte.Parametre[k], v);
}

} // namespace

void Commande_SPRITE() {
    Contexte_Interpreteur& f = Contexte;
    double x;
    if (!Argument_Nombre(f.Parametre[1], x, Erreur::Expression_Sprite)) return;
    // Sprite numbers have no upper bound of their own: the tables' limit is one.
    const double arrondi = std::nearbyint(x);
    if (!(arrondi >= 1 && arrondi <= Numero_Maximal_Table)) {
        Erreur_Execution(Erreur::Sprite_Hors_Limites);
        return;
    }
    const int32_t n = int32_t(arrondi);
    Agrandit_Sprites(n);
    // A scene must exist, and the target must still name one.
    if (Comptes_Objets[SCENE2D] == 0 || !Scene_Existante(f.Cible_SPRITE)) {
        Erreur_Execution(Erreur::Sans_Scene2D_Receveuse);
        return;
    }
    if (!Not_Object_SPRITE(n)) {
        Erreur_Execution(Erreur::Sprite_Deja_Defini);
        return;
    }
    Table_Sprites[size_t(n)].Scene_SPRITE = f.Cible_SPRITE;
    if (!Nouvel_Objet_SPRITE(n, 1)) {
        Table_Sprites[size_t(n)] = Tableau_Sprites{};
        Erreur_Execution(Erreur::Trop_Sprites);
        return;
    }
    Objets_SPRITE[size_t(n)] = new Objet_SPRITE(Form1);
}

void Commande_SPRITE_CREATE_SHOW() {
    Creation_Visible_SPRITE = true;
}

void Commande_SPRITE_CREATE_HIDE() {
    Creation_Visible_SPRITE = false;
}

void Commande_SPRITE_FILE_LOAD() {
    int32_t n;
    std::string nom;
    if (!Sprite_Puis(n, [&] { return Argument_Texte(Contexte.Parametre[2], nom); })) return;
    Charge_Ou_Erreur(n, Bitmap(nom));
}

void Commande_SPRITE_IMAGE_LOAD() {
    int32_t n;
    double x;
    if (!Sprite_Puis(n, [&] { return Argument_Numero_Objet(Contexte.Parametre[2], x); })) return;
    // The IMAGE object must exist (51) and be one (50).
    int32_t image;
    if (!Objet_Existant(x, image)) return;
    if (Type_De(image) != IMAGE) {
        Erreur_Execution(Erreur::Genre_Refuse);
        return;
    }
    Charge_Ou_Erreur(n, static_cast<Objet_IMAGE*>(Table_Objets[size_t(image)].Composant)->image);
}

void Commande_SPRITE_TEXT() {
    int32_t n;
    std::string texte;
    if (!Sprite_Puis(n, [&] { return Argument_Texte(Contexte.Parametre[2], texte); })) return;
    Objet_SCENE2D* scene = Scene_Du_Sprite(n);
    if (!scene) {
        Erreur_Execution(Erreur::Sans_Scene2D_Receveuse);
        return;
    }
    // In the scene's font and font colour, on black: the background shows
    // around the letters, and through letters drawn in black.
    const QString t = cp1252::Vers_QString(texte);
    const QSize taille = Taille_Texte(t, scene->font());
    if (!Taille_Acceptable(taille.width(), taille.height())) return;
    const QImage image =
        Image_Texte(t, scene->font(), scene->palette().color(QPalette::WindowText), taille);
    if (image.isNull() && !taille.isEmpty()) {
        Erreur_Execution(Erreur::Taille_Objet_Depassee);
        return;
    }
    Pose_Image(n, image);
}

template <bool Montre> void Commande_SPRITE_SHOW() {
    int32_t n;
    if (!Sprite_Seul(n)) return;
    Sprite(n).Active(Montre);
    Recompose(Sprite(n));
}

template void Commande_SPRITE_SHOW<true>();
template void Commande_SPRITE_SHOW<false>();

template <bool Montre> void Commande_SPRITE_SHOW_ALL() {
    if (Nombre_Sprites == 0) return;
    for (int32_t n = 1; n <= Contexte.Capacite_SPRITE; ++n)
        if (!Not_Object_SPRITE(n)) Sprite(n).Active(Montre);
    Recompose_Scenes();
}

template void Commande_SPRITE_SHOW_ALL<true>();
template void Commande_SPRITE_SHOW_ALL<false>();

void Commande_SPRITE_POSITION() {
    int32_t n, x, y;
    if (!Sprite_Puis(n, [&] { return Coordonnee(2, x) && Coordonnee(3, y); })) return;
    Objet_SPRITE& s = Sprite(n);
    s.Pose_SLeft(x);
    s.Pose_STop(y);
    Recompose(s);
}

template <bool X> void Commande_SPRITE_AXE_POSITION() {
    int32_t n, v;
    if (!Sprite_Puis(n, [&] { return Coordonnee(2, v); })) return;
    Objet_SPRITE& s = Sprite(n);
    X ? s.Pose_SLeft(v) : s.Pose_STop(v);
    Recompose(s);
}

template void Commande_SPRITE_AXE_POSITION<true>();
template void Commande_SPRITE_AXE_POSITION<false>();

void Commande_SPRITE_SCALE() {
    int32_t n;
    double cx, cy;
    if (!Sprite_Puis(n, [&] {
            return Facteur(Contexte.Parametre[2], cx) && Facteur(Contexte.Parametre[3], cy);
        }))
        return;
    Echelle(n, cx, cy);
}

template <bool X> void Commande_SPRITE_AXE_SCALE() {
    int32_t n;
    double c;
    if (!Sprite_Puis(n, [&] { return Facteur(Contexte.Parametre[2], c); })) return;
    X ? Echelle(n, c, 1.0) : Echelle(n, 1.0, c);
}

template void Commande_SPRITE_AXE_SCALE<true>();
template void Commande_SPRITE_AXE_SCALE<false>();

template <Filtre_Sprite F> void Commande_SPRITE_FILTRE() {
    int32_t n, v;
    if (!Sprite_Puis(n, [&] {
            return Nombre_Verifie(
                Contexte.Parametre[2], v, [](double x) { return x >= -128 && x <= 127; },
                Erreur::Hors_Moins_128_127);
        }))
        return;
    // The mask stays: a pixel the filter blackens shows black.
    Objet_SPRITE& s = Sprite(n);
    if (s.OrImage().isNull()) return; // no picture yet
    QImage image = s.OrImage();
    Filtre(image, F, v);
    s.Pose_OrImage(image);
    Recompose(s);
}

template void Commande_SPRITE_FILTRE<Filtre_Sprite::Gamma>();
template void Commande_SPRITE_FILTRE<Filtre_Sprite::Contraste>();
template void Commande_SPRITE_FILTRE<Filtre_Sprite::Luminosite>();

void Commande_SPRITE_DELETE() {
    int32_t n;
    if (!Sprite_Seul(n)) return;
    Objet_SCENE2D* scene = Sprite(n).Scene();
    Supprime_Sprite(n);
    if (scene) scene->Dessine_Sprites();
}

void Commande_SPRITE_DELETE_ALL() {
    if (Nombre_Sprites == 0) return;
    SPRITE_Delete_All();
    Recompose_Scenes();
}
