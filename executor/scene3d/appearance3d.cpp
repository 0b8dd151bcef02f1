// How a 3D object looks: its colour, its transparency, its texture from a
// picture file or an IMAGE object, a plane's tiling, and the six faces of a
// sky box.
#include <QImage>

#include "controls/image.h"
#include "controls/scene3d.h"
#include "executor/dispatch/conventions.h"
#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "executor/scene3d/scene3d_commands.h"
#include "kernel/context.h"
#include "kernel/errors.h"
#include "kernel/objects.h"
#include "kernel/objects3d.h"
#include "platform/scene_graph.h"
#include "platform/strings.h"

namespace {

// A colour component or a transparency: evaluated (29), 0 to 255 unrounded (75).
bool Composante(const std::string& texte, float& valeur) {
    double x;
    if (!Argument_Nombre(texte, x)) return false;
    if (x < 0 || x > 255) {
        Erreur_Execution(Erreur::Hors_0_255);
        return false;
    }
    valeur = float(x / 255);
    return true;
}

// The kinds whose material takes a colour and a texture: 1 to 9, 11, 12, 16.
bool Genre_Materiau(int32_t genre) {
    return Genre_Transformable(genre) && genre != O3D_LINE;
}

int32_t Genre_3D(int32_t n) {
    return Table_Objets_3D[size_t(n)].Type_Objet_3D;
}

Noeud_3D& Noeud(int32_t n) {
    return *Noeuds_Objets_3D[size_t(n)];
}

// The 3D number (53, 76, 92), then the picture's name (52) and its format (128):
// ".JPG" or ".BMP", upper-cased. The format error has no detail of its own.
bool Objet_Et_Image(int32_t& n, std::string& nom, bool& jpeg) {
    double x;
    if (!Argument_3D(Contexte.Parametre[1], x) || !Objet_3D_Existant(x, n) ||
        !Argument_Texte(Contexte.Parametre[2], nom))
        return false;
    const std::string fin = Majuscules(nom.size() > 4 ? nom.substr(nom.size() - 4) : nom);
    jpeg = fin == ".JPG";
    if (jpeg || fin == ".BMP") return true;
    Texte_Erreur_Expression.clear();
    Erreur_Execution(Erreur::Format_Fichier);
    return false;
}

} // namespace

void Commande_3D_COLOR() {
    double x;
    float rgb[3];
    int32_t n;
    if (!Argument_3D(Contexte.Parametre[1], x)) return;
    for (size_t i = 0; i < 3; ++i)
        if (!Composante(Contexte.Parametre[i + 2], rgb[i])) return;
    if (!Objet_3D_Existant(x, n)) return;
    const int32_t genre = Genre_3D(n);
    if (genre == O3D_LINE) {
        QVector4D& c = static_cast<Lignes_3D&>(Noeud(n)).Couleur;
        c = QVector4D(rgb[0], rgb[1], rgb[2], c.w());
    } else if (Genre_Materiau(genre)) {
        QVector4D& e = Noeud(n).Materiau.Emission;
        e = QVector4D(rgb[0], rgb[1], rgb[2], e.w());
    }
    Actualise_Objet_3D(n);
}

void Commande_3D_TRANSPARENT() {
    double x;
    float t;
    int32_t n;
    if (!Argument_3D(Contexte.Parametre[1], x) || !Composante(Contexte.Parametre[2], t) ||
        !Objet_3D_Existant(x, n) || !Genre_Transformable(Genre_3D(n)))
        return;
    Materiau_3D& m = Noeud(n).Materiau;
    m.Diffuse.setW(1 - t);
    m.Transparence = true;
    Actualise_Objet_3D(n);
}

void Commande_3D_LOAD_TEXTURE() {
    int32_t n;
    std::string nom;
    bool jpeg;
    if (!Objet_Et_Image(n, nom, jpeg)) return;
    const int32_t genre = Genre_3D(n);
    if (genre == O3D_LINE) {
        Erreur_Execution(Erreur::Genre_3D_Refuse);
        return;
    }
    if (!Genre_Materiau(genre)) return;
    const QImage image = Image_Media(nom, jpeg);
    if (image.isNull()) {
        Erreur_Execution(Erreur::Chargement_Impossible);
        return;
    }
    Noeud(n).Materiau.Fixe_Texture(image);
    Actualise_Objet_3D(n);
}

void Commande_3D_IMAGE_TEXTURE() {
    double x;
    int32_t n, m;
    if (!Argument_3D(Contexte.Parametre[1], x) || !Objet_3D_Existant(x, n) ||
        !Argument_Objet(Contexte.Parametre[2], m))
        return;
    if (Type_De(m) != IMAGE) {
        Erreur_Execution(Erreur::Genre_Refuse);
        return;
    }
    const int32_t genre = Genre_3D(n);
    if (genre == O3D_LINE) {
        Erreur_Execution(Erreur::Genre_3D_Refuse);
        return;
    }
    if (!Genre_Materiau(genre)) return;
    // A copy: later drawing on the IMAGE leaves the texture.
    Noeud(n).Materiau.Fixe_Texture(
        static_cast<Objet_IMAGE*>(Table_Objets[size_t(m)].Composant)->image.copy());
    Actualise_Objet_3D(n);
}

template <bool Largeur> void Commande_3D_TILE() {
    double x, t;
    int32_t n;
    if (!Argument_3D(Contexte.Parametre[1], x) || !Argument_Nombre(Contexte.Parametre[2], t))
        return;
    if (t <= 0) {
        Erreur_Execution(Erreur::Valeur_Nulle_Ou_Negative);
        return;
    }
    if (!Objet_3D_Existant(x, n)) return;
    if (Genre_3D(n) != O3D_PLANE) {
        Erreur_Execution(Erreur::Genre_3D_Refuse);
        return;
    }
    auto& plan = static_cast<Plan_3D&>(Noeud(n));
    (Largeur ? plan.Tuiles_X : plan.Tuiles_Y) = Arrondi_Commande(t);
    Actualise_Objet_3D(n);
}
template void Commande_3D_TILE<true>();
template void Commande_3D_TILE<false>();

// A face of a sky box: its picture becomes a material of the box's library;
// a face loaded before keeps the material first loaded for it.
template <int Face> void Commande_3D_LOAD_TEXTURE_FACE() {
    static const char* const Noms[] = {"Top", "Back", "Left", "Front", "Right", "Bottom"};
    int32_t n;
    std::string nom;
    bool jpeg;
    if (!Objet_Et_Image(n, nom, jpeg)) return;
    if (Genre_3D(n) != O3D_SKYBOX) {
        Erreur_Execution(Erreur::Genre_3D_Refuse);
        return;
    }
    const QImage image = Image_Media(nom, jpeg);
    if (image.isNull()) {
        Erreur_Execution(Erreur::Chargement_Impossible);
        return;
    }
    auto& boite = static_cast<Boite_Ciel_3D&>(Noeud(n));
    const QString nom_face = Noms[Face];
    boite.Ajoute_Materiau(nom_face, image);
    boite.Noms_Faces[size_t(Face)] = nom_face;
    Actualise_Objet_3D(n);
}
template void Commande_3D_LOAD_TEXTURE_FACE<Boite_Ciel_3D::Haut_Face>();
template void Commande_3D_LOAD_TEXTURE_FACE<Boite_Ciel_3D::Arriere>();
template void Commande_3D_LOAD_TEXTURE_FACE<Boite_Ciel_3D::Gauche>();
template void Commande_3D_LOAD_TEXTURE_FACE<Boite_Ciel_3D::Avant>();
template void Commande_3D_LOAD_TEXTURE_FACE<Boite_Ciel_3D::Droite_Face>();
template void Commande_3D_LOAD_TEXTURE_FACE<Boite_Ciel_3D::Bas>();
