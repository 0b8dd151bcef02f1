// A small scene graph of our own for the 3D scenes: nodes with a position, a
// direction, an up vector, a scale, rotation angles, a material and children,
// drawn by scene_render.cpp with OpenGL 1.x fixed function. It knows nothing of
// the language: the 3D commands set the properties, the viewer draws them.
//
// Vectors are single precision (QVector3D holds floats), as the properties of
// the scene objects are. A node owns its children; a deleted node leaves its
// father and takes its children with it.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMatrix4x4>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector3D>
#include <QVector4D>
#include <array>
#include <cstdint>
#include <vector>

// How a node is drawn: the kinds of geometry the renderer knows.
enum class Forme_Noeud : uint8_t {
    Aucune, // a dummy cube, the camera, the light, a font
    Cube,
    Sphere,
    Cone,
    Tore,
    Cylindre,
    Dodecaedre,
    Theiere,
    Texte,
    Lignes,
    Plan,
    Boite_Ciel,
    Texte_Tete_Haute,
    Maillage, // a mesh from a 3DS file
    Acteur,   // an actor from an MD2 file
};

// How a node takes part in the collision tests of its scene: not at all, or by
// one of the bounding shapes.
enum class Mode_Collision : uint8_t { Aucun, Point, Sphere, Ellipsoide, Cube, Faces };

// The front properties of a material, a texture and the way it mixes with what
// lies behind (the defaults are those of a new scene object).
struct Materiau_3D {
    QVector4D Diffuse{0.8f, 0.8f, 0.8f, 1.0f};
    QVector4D Ambiante{0.2f, 0.2f, 0.2f, 1.0f};
    QVector4D Emission{0.0f, 0.0f, 0.0f, 1.0f};
    bool Transparence = false; // blending by the diffuse alpha
    bool Texture_Active = false;
    QImage Texture; // null: no picture
    // A new number at every new picture, so the renderer uploads it again.
    uint32_t Version_Texture = 0;
    void Fixe_Texture(const QImage& image);
};

class Noeud_3D {
  public:
    explicit Noeud_3D(Forme_Noeud forme = Forme_Noeud::Aucune) : forme_(forme) {}
    virtual ~Noeud_3D();
    Noeud_3D(const Noeud_3D&) = delete;
    Noeud_3D& operator=(const Noeud_3D&) = delete;

    Forme_Noeud Forme() const { return forme_; }

    // The tree: a node added to another leaves its former father, keeping its
    // local transformation.
    Noeud_3D* Pere() const { return pere_; }
    const std::vector<Noeud_3D*>& Enfants() const { return enfants_; }
    void Ajoute_Enfant(Noeud_3D* enfant);
    // True when `autre` is this node or one of its fathers' line.
    bool Descend_De(const Noeud_3D* autre) const;

    // The local transformation, in the father's frame.
    QVector3D Position{0, 0, 0};
    QVector3D Echelle{1, 1, 1};
    const QVector3D& Direction() const { return direction_; }
    const QVector3D& Haut() const { return haut_; }
    // Direction and up vector, made unit and orthogonal.
    void Oriente(const QVector3D& direction, const QVector3D& haut);
    // The angles about the node's own X (pitch), Y (turn) and Z (roll) axes, in
    // degrees: a new angle turns the node by the difference with the former one.
    float Tangage() const { return tangage_; }
    float Lacet() const { return lacet_; }
    float Roulis() const { return roulis_; }
    void Fixe_Tangage(float degres);
    void Fixe_Lacet(float degres);
    void Fixe_Roulis(float degres);
    // Relative turns about the node's own axes (the camera's pitch, turn, roll).
    void Tourne_Tangage(float degres);
    void Tourne_Lacet(float degres);
    void Tourne_Roulis(float degres);

    // Position + d x Direction.
    void Avance(float distance) { Position += distance * direction_; }

    QMatrix4x4 Matrice_Locale() const;
    QMatrix4x4 Matrice_Absolue() const;
    QVector3D Position_Absolue() const;
    // The node turned toward `cible` (absolute) with the absolute up vector `haut`;
    // its position does not change.
    void Vise(const QVector3D& cible, const QVector3D& haut);
    // The normalised second axis of the absolute transformation.
    QVector3D Haut_Absolu() const;

    bool Visible = true;
    bool Axes_Visibles = false; // a dummy cube's axes
    Materiau_3D Materiau;
    int32_t Etiquette = 0; // the Tag: the 3D number of the object
    // The collision behaviour: the bounding mode and the group (a non-zero
    // group is not tested against itself).
    Mode_Collision Collision = Mode_Collision::Aucun;
    int32_t Groupe_Collision = 0;

  private:
    // Turns direction and up about `axe` (a unit vector of the father's frame).
    void Tourne(const QVector3D& axe, float degres);
    QVector3D Droite() const { return QVector3D::crossProduct(haut_, direction_).normalized(); }

    Forme_Noeud forme_;
    Noeud_3D* pere_ = nullptr;
    std::vector<Noeud_3D*> enfants_;
    QVector3D direction_{0, 0, 1};
    QVector3D haut_{0, 1, 0};
    float tangage_ = 0, lacet_ = 0, roulis_ = 0;
};

// The solids and the plane: their sizes along their own axes.
struct Cube_3D : Noeud_3D {
    Cube_3D() : Noeud_3D(Forme_Noeud::Cube) {}
    float Largeur = 1, Hauteur = 1, Profondeur = 1;
};
struct Sphere_3D : Noeud_3D {
    Sphere_3D() : Noeud_3D(Forme_Noeud::Sphere) {}
    float Rayon = 0.5f;
};
// The cone and the cylinder stand along their Y axis, centred on their origin.
struct Cylindre_3D : Noeud_3D {
    explicit Cylindre_3D(Forme_Noeud forme = Forme_Noeud::Cylindre) : Noeud_3D(forme) {}
    float Hauteur = 1, Rayon_Bas = 0.5f, Rayon_Haut = 0.5f;
};
struct Cone_3D : Cylindre_3D {
    Cone_3D() : Cylindre_3D(Forme_Noeud::Cone) { Rayon_Haut = 0; }
};
// A ring in the XY plane around the Z axis.
struct Tore_3D : Noeud_3D {
    Tore_3D() : Noeud_3D(Forme_Noeud::Tore) {}
    float Rayon_Majeur = 0.4f, Rayon_Mineur = 0.1f;
};
struct Plan_3D : Noeud_3D {
    Plan_3D() : Noeud_3D(Forme_Noeud::Plan) {}
    float Largeur = 1, Hauteur = 1;
    int32_t Tuiles_X = 1, Tuiles_Y = 1; // how many times the texture repeats
};

// Extruded text: the glyphs' outlines, one unit high, extruded along Z.
class Texte_3D : public Noeud_3D {
  public:
    Texte_3D() : Noeud_3D(Forme_Noeud::Texte) {}
    const QString& Texte() const { return texte_; }
    void Fixe_Texte(const QString& texte);
    float Extrusion = 1;
    static constexpr int Caracteres_Extrudes = 1000; // the characters drawn
    // The triangles of the front face (x, y in the text's plane), built once per
    // text; the outlines for the sides.
    const std::vector<QVector3D>& Triangles() const;
    const std::vector<std::vector<QPointF>>& Contours() const { return contours_; }

  private:
    QString texte_;
    std::vector<std::vector<QPointF>> contours_;
    mutable std::vector<QVector3D> triangles_;
    mutable bool triangules_ = false;
};

// A poly-line through its nodes, drawn with its own colour.
struct Lignes_3D : Noeud_3D {
    Lignes_3D() : Noeud_3D(Forme_Noeud::Lignes) {}
    std::vector<QVector3D> Noeuds;
    QVector4D Couleur{1, 1, 1, 1};
    float Largeur = 1;
};

// A sky box: six faces around the camera, each showing the material of its
// name in the box's own library.
class Boite_Ciel_3D : public Noeud_3D {
  public:
    enum Face { Haut_Face, Arriere, Gauche, Avant, Droite_Face, Bas, Nombre_Faces };
    Boite_Ciel_3D() : Noeud_3D(Forme_Noeud::Boite_Ciel) {}
    // Adds a material of that picture under `nom`, or under a new name when the
    // library already holds one of that name; the name given.
    QString Ajoute_Materiau(const QString& nom, const QImage& image);
    const Materiau_3D* Materiau_Nomme(const QString& nom) const;
    std::array<QString, Nombre_Faces> Noms_Faces; // MatNameTop ... MatNameBottom

  private:
    std::vector<std::pair<QString, Materiau_3D>> bibliotheque_;
};

// Triangles with a normal and texture coordinates at each corner.
struct Sommet_3D {
    QVector3D Position, Normale;
    float S = 0, T = 0;
};

// A mesh: its triangles (three corners each), in its own frame.
struct Maillage_3D : Noeud_3D {
    Maillage_3D() : Noeud_3D(Forme_Noeud::Maillage) {}
    std::vector<Sommet_3D> Triangles;
};

// An actor: key frames of one set of vertices, triangles indexing them, and
// the animations, runs of frames. The frame shown lies between Image_A and
// Image_B at the fraction Avancement; Avance moves it on.
class Acteur_3D : public Noeud_3D {
  public:
    enum class Mode : uint8_t { Aucun, Une_Fois, Boucle };
    struct Animation {
        QString Nom;
        int32_t Debut = 0, Fin = 0;
    };
    struct Image {
        std::vector<QVector3D> Positions, Normales;
    };
    struct Coin {
        uint16_t Sommet = 0;
        float S = 0, T = 0;
    };
    Acteur_3D() : Noeud_3D(Forme_Noeud::Acteur) {}

    std::vector<Image> Images;
    std::vector<std::array<Coin, 3>> Triangles;
    std::vector<Animation> Animations;
    Mode Animation_Mode = Mode::Aucun;
    bool Interpolation = false;
    int32_t Animation_Courante = 0;
    // A new shape: the first frame of the first animation, no animation running.
    void Remplace(std::vector<Image> images, std::vector<std::array<Coin, 3>> triangles,
                  std::vector<Animation> animations);
    // Switches to animation a smoothly: from the frame shown toward its first.
    void Change_Animation(int32_t a);
    // Moves the frames on by `secondes` under the current mode; false when the
    // frame shown did not change.
    bool Avance(float secondes);
    // The positions and normals of the frame shown.
    void Image_Affichee(std::vector<QVector3D>& positions, std::vector<QVector3D>& normales) const;
    int32_t Image_Proche() const { return Avancement < 0.5f ? Image_A : Image_B; }
    static constexpr float Duree_Image = 0.1f; // seconds from one key frame to the next

  private:
    int32_t Suivante(int32_t image) const;
    int32_t Image_A = 0, Image_B = 0;
    float Avancement = 0;
};

// A font of head-up texts, which the scene owns like its texts.
class Police_Tete_Haute : public QObject, public Noeud_3D {
  public:
    Police_Tete_Haute() : Noeud_3D(Forme_Noeud::Aucune) {}
    QFont Police;
};

// A text drawn flat over the picture, at x, y pixels of the viewer.
class Texte_Tete_Haute : public QObject, public Noeud_3D {
  public:
    Texte_Tete_Haute() : Noeud_3D(Forme_Noeud::Texte_Tete_Haute) {}
    QString Texte;
    float X = 0, Y = 0;
    QColor Couleur = Qt::black;
    QPointer<Police_Tete_Haute> Police;
};

// A scene: its root holds the camera, the light, the root dummy cube of the 3D
// objects and the aim point, in this order; the viewer's buffer settings.
class Scene_3D {
  public:
    Scene_3D();
    Noeud_3D Racine_Scene;
    Noeud_3D* Camera;
    Noeud_3D* Lumiere;
    Noeud_3D* Racine; // the 3D objects' root
    Noeud_3D* Point;  // the camera's aim point

    QColor Fond = Qt::white;
    bool Brouillard = false;
    float Debut_Brouillard = 1, Fin_Brouillard = 1000;
    QColor Couleur_Brouillard = Qt::white;

    // The camera turned toward the aim point with the up vector (0, 1, 0).
    void Vise_Point();
};

// Calls `rappel` with the Tags of each pair of distinct nodes of the scene
// that take part in collisions and whose bounding shapes meet, in scene
// coordinates (collisions.cpp): one synchronous test.
void Teste_Collisions(const Scene_3D& scene, void (*rappel)(int32_t, int32_t));

// Moves the actors of the scene on by `secondes`; true when one changed.
bool Avance_Acteurs(Scene_3D& scene, float secondes);

// Draws the scene in the current OpenGL context (compatibility profile) on a
// viewport of that size; the head-up texts are the caller's (Textes_Tete_Haute).
void Dessine_Scene(const Scene_3D& scene, int largeur, int hauteur);
// The visible head-up texts of the scene, in the order of the tree.
std::vector<const Texte_Tete_Haute*> Textes_Tete_Haute(const Scene_3D& scene);
