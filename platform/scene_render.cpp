// Drawing a scene with OpenGL 1.x fixed function and GLU: the camera's
// perspective, the light, the fog, the sky boxes around the camera, then every
// visible node under its father's transformation with its material. The torus,
// the dodecahedron, the teapot and the extruded text are our own geometry.
#include <GL/gl.h>
#include <GL/glu.h>
#include <QOpenGLContext>
#include <QVector2D>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "platform/scene_graph.h"
#include "platform/teapot_data.h"

namespace {

// Everything is drawn in immediate mode into the OpenGL context that is current when Dessine_Scene
// is called. That function loads the view matrix first, then walks the node tree twice: once to
// gather the sky boxes, once to draw the nodes, each pushing its local matrix around its children.
// Before a solid is drawn, its material sets the lighting, blending and texture state that the
// shape routines rely on. Uploaded textures live in a map shared by all contexts, and the teapot's
// grid and the GLU quadric are built once and reused. Texte_3D::Triangles is a lazy cache which
// the text drawing reads. The shared statics have no lock, so drawing belongs on one thread at a
// time.
constexpr float Pi = std::numbers::pi_v<float>;

// Sets one material colour on both sides of the faces. With lighting on, the alpha of GL_DIFFUSE
// becomes the alpha of the lit vertex, so it is the one that blending sees.
void Couleur_GL(GLenum quoi, const QVector4D& c) {
    const GLfloat v[4] = {c.x(), c.y(), c.z(), c.w()};
    glMaterialfv(GL_FRONT_AND_BACK, quoi, v);
}

// The GL texture of a material in the current context, uploaded again when its
// picture changed.
struct Texture_GL {
    // Zero means that no texture has been generated yet, as glGenTextures does not return 0.
    GLuint id = 0;
    // The material's Version_Texture at the last upload; it is compared for inequality, so any
    // change of the number leads to a new upload.
    uint32_t version = 0;
};
// The key is the context, then the material's address. Both serve only for comparison and are not
// dereferenced from here. A material drawn in two contexts gets two entries, because a texture
// name has a meaning only inside its own context.
std::map<std::pair<const void*, const void*>, Texture_GL> Textures;

// A context's textures are forgotten with it: another one at its address has none.
void Suit_Contexte(QOpenGLContext* contexte) {
    static std::set<const QOpenGLContext*> suivis;
    // The insertion fails for a context already followed, so each one gets a single connection
    // however many textures it binds.
    if (!suivis.insert(contexte).second) return;
    QObject::connect(contexte, &QOpenGLContext::aboutToBeDestroyed, [contexte] {
        std::erase_if(Textures, [contexte](const auto& t) { return t.first.first == contexte; });
        // Without this, a new context allocated at the same address would be taken for one already
        // followed and its textures would not be forgotten in turn.
        suivis.erase(contexte);
    });
}

// Returns true with the texture bound and GL_TEXTURE_2D enabled. When it returns false it leaves
// the GL state as it was, so the caller must disable texturing or skip the drawing. A context must
// be current.
bool Lie_Texture(const Materiau_3D& m) {
    if (!m.Texture_Active || m.Texture.isNull()) return false;
    QOpenGLContext* contexte = QOpenGLContext::currentContext();
    Suit_Contexte(contexte);
    Texture_GL& t = Textures[{contexte, &m}];
    // The test on the id forces the first upload even when the material's version is 0, which
    // equals the initial value of the entry.
    if (!t.id || t.version != m.Version_Texture) {
        // A changed picture keeps its texture name and only replaces the contents.
        if (!t.id) glGenTextures(1, &t.id);
        glBindTexture(GL_TEXTURE_2D, t.id);
        // Row 0 of a QImage is its top, while GL reads the first row as t = 0, the bottom; the
        // vertical flip makes t grow upwards. Four bytes a pixel also keep the rows on GL's
        // default alignment of 4.
        const QImage image = m.Texture.convertToFormat(QImage::Format_RGBA8888).mirrored();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        // Repeating is what lets Dessine_Plan tile its texture with coordinates above 1.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        // The minifying filter reads mipmaps, so the texture would be incomplete without all its
        // levels. GLU also rescales a picture whose sides are not powers of two.
        gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, image.width(), image.height(), GL_RGBA,
                          GL_UNSIGNED_BYTE, image.constBits());
        t.version = m.Version_Texture;
    }
    glBindTexture(GL_TEXTURE_2D, t.id);
    // The texture multiplies the lit colour, so the shading still shows through it; the sky boxes
    // rely on the same mode with a white colour.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_TEXTURE_2D);
    return true;
}

// Sets again every state that the previous node may have changed: lines and axes leave lighting
// and texturing off, and a transparent material leaves blending on.
void Applique_Materiau(const Materiau_3D& m) {
    glEnable(GL_LIGHTING);
    Couleur_GL(GL_AMBIENT, m.Ambiante);
    Couleur_GL(GL_DIFFUSE, m.Diffuse);
    Couleur_GL(GL_EMISSION, m.Emission);
    if (m.Transparence) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    if (!Lie_Texture(m)) glDisable(GL_TEXTURE_2D);
}

// To be called between glBegin and glEnd. The vertex comes last because glVertex takes the normal
// and texture coordinates current at that moment.
void Sommet(const QVector3D& p, const QVector3D& n, float s, float t) {
    glNormal3f(n.x(), n.y(), n.z());
    glTexCoord2f(s, t);
    glVertex3f(p.x(), p.y(), p.z());
}

void Dessine_Cube(const Cube_3D& c) {
    // Half sizes, as the cube is centred on the node's origin: a Largeur of 4 gives x from -2 to
    // 2.
    const float x = c.Largeur / 2, y = c.Hauteur / 2, z = c.Profondeur / 2;
    // Each face: its normal and its corners counter-clockwise seen from outside.
    struct Face {
        QVector3D n, a, b, c, d;
    };
    const Face faces[] = {
        {{0, 0, 1}, {-x, -y, z}, {x, -y, z}, {x, y, z}, {-x, y, z}},
        {{0, 0, -1}, {x, -y, -z}, {-x, -y, -z}, {-x, y, -z}, {x, y, -z}},
        {{1, 0, 0}, {x, -y, z}, {x, -y, -z}, {x, y, -z}, {x, y, z}},
        {{-1, 0, 0}, {-x, -y, -z}, {-x, -y, z}, {-x, y, z}, {-x, y, -z}},
        {{0, 1, 0}, {-x, y, z}, {x, y, z}, {x, y, -z}, {-x, y, -z}},
        {{0, -1, 0}, {-x, -y, -z}, {x, -y, -z}, {x, -y, z}, {-x, -y, z}},
    };
    glBegin(GL_QUADS);
    for (const Face& f : faces) {
        Sommet(f.a, f.n, 0, 0);
        Sommet(f.b, f.n, 1, 0);
        Sommet(f.c, f.n, 1, 1);
        Sommet(f.d, f.n, 0, 1);
    }
    glEnd();
}

// The quadric is created at the first call and shared by the sphere and the cylinder. It holds
// drawing settings rather than GL objects, so it is not tied to one context.
GLUquadric* Quadrique() {
    static GLUquadric* q = [] {
        GLUquadric* nouvelle = gluNewQuadric();
        gluQuadricTexture(nouvelle, GL_TRUE);
        gluQuadricNormals(nouvelle, GLU_SMOOTH);
        return nouvelle;
    }();
    return q;
}

void Dessine_Sphere(const Sphere_3D& s) {
    glPushMatrix();
    glRotatef(-90, 1, 0, 0); // the poles on Y
    gluSphere(Quadrique(), s.Rayon, 16, 16);
    glPopMatrix();
}

// Draws the cone too, as a cylinder whose top radius is 0. GLU builds from z = 0 up to the height,
// so the shift by half centres it: with a Hauteur of 4 it runs from y = -2 to y = 2.
void Dessine_Cylindre(const Cylindre_3D& c) {
    glPushMatrix();
    glTranslatef(0, -c.Hauteur / 2, 0);
    glRotatef(-90, 1, 0, 0); // GLU's axis Z on Y
    gluCylinder(Quadrique(), c.Rayon_Bas, c.Rayon_Haut, c.Hauteur, 16, 1);
    glPushMatrix();
    // A GLU disk faces +Z, so the bottom one is turned over to face outwards. The inner push and
    // pop keep this turn away from the top disk.
    glRotatef(180, 1, 0, 0);
    gluDisk(Quadrique(), 0, c.Rayon_Bas, 16, 1);
    glPopMatrix();
    if (c.Rayon_Haut > 0) {
        glTranslatef(0, 0, c.Hauteur);
        gluDisk(Quadrique(), 0, c.Rayon_Haut, 16, 1);
    }
    glPopMatrix();
}

// The ring lies in the XY plane around Z. The angle u goes round the ring and v round the tube;
// each pass of the outer loop draws the strip between two neighbouring sections.
void Dessine_Tore(const Tore_3D& t) {
    constexpr int Anneaux = 24, Cotes = 12;
    for (int i = 0; i < Anneaux; ++i) {
        glBegin(GL_QUAD_STRIP);
        // The bound is included so that the strip closes: j = 12 gives the position of j = 0
        // again, but with a texture coordinate of 1 instead of 0.
        for (int j = 0; j <= Cotes; ++j)
            for (int k : {i + 1, i}) {
                const float u = 2 * Pi * float(k) / Anneaux, v = 2 * Pi * float(j) / Cotes;
                const QVector3D centre(std::cos(u), std::sin(u), 0);
                const QVector3D normale =
                    QVector3D(std::cos(u) * std::cos(v), std::sin(u) * std::cos(v), std::sin(v));
                Sommet(centre * t.Rayon_Majeur + normale * t.Rayon_Mineur, normale,
                       float(k) / Anneaux, float(j) / Cotes);
            }
        glEnd();
    }
}

// The size is fixed, and only the node's matrix can change it. Every corner is at distance sqrt(3)
// from the centre, since 1 + 1 + 1 and q² + p² (about 0.382 + 2.618) both make 3.
void Dessine_Dodecaedre() {
    // The 20 corners: (+-1, +-1, +-1), (0, +-1/phi, +-phi) and its cyclic turns.
    const float p = (1 + std::sqrt(5.0f)) / 2, q = 1 / p;
    const QVector3D s[20] = {
        {1, 1, 1},    {1, 1, -1},  {1, -1, 1}, {1, -1, -1}, {-1, 1, 1},  {-1, 1, -1}, {-1, -1, 1},
        {-1, -1, -1}, {0, q, p},   {0, q, -p}, {0, -q, p},  {0, -q, -p}, {q, p, 0},   {q, -p, 0},
        {-q, p, 0},   {-q, -p, 0}, {p, 0, q},  {p, 0, -q},  {-p, 0, q},  {-p, 0, -q},
    };
    constexpr int faces[12][5] = {
        {0, 8, 10, 2, 16},  {0, 16, 17, 1, 12}, {0, 12, 14, 4, 8},  {1, 17, 3, 11, 9},
        {1, 9, 5, 14, 12},  {2, 10, 6, 15, 13}, {2, 13, 3, 17, 16}, {3, 13, 15, 7, 11},
        {4, 14, 5, 19, 18}, {4, 18, 6, 10, 8},  {5, 9, 11, 7, 19},  {6, 18, 19, 7, 15},
    };
    for (const auto& f : faces) {
        QVector3D centre;
        for (int i : f) centre += s[i];
        // The solid is centred on the origin, so the direction of a face's centre is also its
        // normal; the sum of the corners needs no division by 5.
        const QVector3D n = centre.normalized();
        // Corners counter-clockwise seen from outside.
        const bool sens = QVector3D::dotProduct(
                              QVector3D::crossProduct(s[f[1]] - s[f[0]], s[f[2]] - s[f[0]]), n) > 0;
        glBegin(GL_POLYGON);
        for (int k = 0; k < 5; ++k) {
            // The table does not have to keep one direction: a face listed clockwise is read from
            // its last corner to its first.
            const QVector3D& c = s[f[sens ? k : 4 - k]];
            // Coordinates reach 1.618 at most in absolute value, so the texture coordinates stay
            // between about 0.095 and 0.905.
            Sommet(c, n, 0.5f + c.x() / 4, 0.5f + c.y() / 4);
        }
        glEnd();
    }
}

// The point of a bicubic patch at (u, v) and its two tangents.
QVector3D Point_Carreau(const QVector3D p[16], float u, float v, QVector3D* du, QVector3D* dv) {
    // Fills the four cubic Bernstein weights in b and their derivatives in d. At t = 0.5, b is
    // 0.125, 0.375, 0.375, 0.125 and d is -0.75, -0.75, 0.75, 0.75; b sums to 1 and d to 0.
    auto bernstein = [](float t, float b[4], float d[4]) {
        const float s = 1 - t;
        b[0] = s * s * s, b[1] = 3 * t * s * s, b[2] = 3 * t * t * s, b[3] = t * t * t;
        d[0] = -3 * s * s, d[1] = 3 * s * s - 6 * t * s, d[2] = 6 * t * s - 3 * t * t,
        d[3] = 3 * t * t;
    };
    float bu[4], du_[4], bv[4], dv_[4];
    bernstein(u, bu, du_);
    bernstein(v, bv, dv_);
    QVector3D r, tu, tv;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // The parameter u runs over the rows of four control points and v inside a row. Each
            // tangent uses the derivative weights for its own parameter and the plain weights for
            // the other.
            r += p[i * 4 + j] * bu[i] * bv[j];
            tu += p[i * 4 + j] * du_[i] * bv[j];
            tv += p[i * 4 + j] * bu[i] * dv_[j];
        }
    *du = tu, *dv = tv;
    return r;
}

void Dessine_Theiere() {
    // Each patch is cut into 8 by 8 quads, hence 9 by 9 points.
    constexpr int Pas = 8;
    // Tessellated once: each patch a grid of points with their normals.
    struct Grille {
        QVector3D p[Pas + 1][Pas + 1], n[Pas + 1][Pas + 1];
    };
    static const std::vector<Grille> grilles = [] {
        std::vector<Grille> g(32);
        for (int c = 0; c < 32; ++c) {
            QVector3D p[16];
            for (int k = 0; k < 16; ++k) {
                const float* s = Points_Theiere[Carreaux_Theiere[c][k]];
                p[k] = QVector3D(s[0], s[1], s[2]);
            }
            for (int i = 0; i <= Pas; ++i)
                for (int j = 0; j <= Pas; ++j) {
                    QVector3D du, dv;
                    g[size_t(c)].p[i][j] =
                        Point_Carreau(p, float(i) / Pas, float(j) / Pas, &du, &dv);
                    QVector3D n = QVector3D::crossProduct(dv, du); // outward
                    // A degenerate corner (the lid's top, the bottom's centre).
                    if (n.lengthSquared() < 1e-10f)
                        n = QVector3D(0, 0, g[size_t(c)].p[i][j].z() > 1 ? 1 : -1);
                    g[size_t(c)].n[i][j] = n.normalized();
                }
        }
        return g;
    }();
    glPushMatrix();
    // Z up in the data, Y up here; half size, centred on its height.
    glRotatef(-90, 1, 0, 0);
    glScalef(0.5f, 0.5f, 0.5f);
    // GL applies the last transformation first: a point at z = 3 moves to 1.5, is halved to 0.75,
    // then turns to y = 0.75, while z = 0 ends at y = -0.75.
    glTranslatef(0, 0, -1.5f);
    for (const Grille& g : grilles)
        for (int i = 0; i < Pas; ++i) {
            glBegin(GL_QUAD_STRIP);
            for (int j = 0; j <= Pas; ++j)
                for (int k : {i, i + 1})
                    Sommet(g.p[k][j], g.n[k][j], float(k) / Pas, float(j) / Pas);
            glEnd();
        }
    glPopMatrix();
}

// Draws the front at half the extrusion, the back at minus half, then one quad for each edge of
// the outlines. The front and back use the x and y positions as texture coordinates.
void Dessine_Texte(const Texte_3D& t) {
    const std::vector<QVector3D>& triangles = t.Triangles();
    const float z = t.Extrusion;
    glBegin(GL_TRIANGLES);
    for (const QVector3D& p : triangles) Sommet({p.x(), p.y(), z / 2}, {0, 0, 1}, p.x(), p.y());
    // Reading the whole list backwards reverses each triangle, so the back has its corners
    // counter-clockwise when seen from behind. The test decrements an unsigned index, so the loop
    // also ends correctly on an empty list.
    for (size_t i = triangles.size(); i-- > 0;)
        Sommet({triangles[i].x(), triangles[i].y(), -z / 2}, {0, 0, -1}, triangles[i].x(),
               triangles[i].y());
    glEnd();
    glBegin(GL_QUADS);
    for (const auto& contour : t.Contours())
        for (size_t i = 0; i < contour.size(); ++i) {
            const QPointF& a = contour[i];
            // The modulo joins the last point to the first and closes the outline.
            const QPointF& b = contour[(i + 1) % contour.size()];
            // The normal points to the right of the edge: going from (0, 0) to (1, 0) gives (0,
            // -1), which is outwards for a counter-clockwise outline. The order of the four
            // corners below agrees with it.
            const QVector3D n =
                QVector3D(float(b.y() - a.y()), float(a.x() - b.x()), 0).normalized();
            Sommet({float(a.x()), float(a.y()), z / 2}, n, 0, 0);
            Sommet({float(a.x()), float(a.y()), -z / 2}, n, 0, 1);
            Sommet({float(b.x()), float(b.y()), -z / 2}, n, 1, 1);
            Sommet({float(b.x()), float(b.y()), z / 2}, n, 1, 0);
        }
    glEnd();
}

void Dessine_Lignes(const Lignes_3D& l) {
    // Without lighting the colour comes from glColor, and an enabled texture would multiply it.
    // The next solid's material turns lighting on again.
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glLineWidth(l.Largeur);
    glColor4f(l.Couleur.x(), l.Couleur.y(), l.Couleur.z(), l.Couleur.w());
    // A strip with a single vertex draws nothing, so a lone point is drawn as a point.
    glBegin(l.Noeuds.size() == 1 ? GL_POINTS : GL_LINE_STRIP);
    for (const QVector3D& p : l.Noeuds) glVertex3f(p.x(), p.y(), p.z());
    glEnd();
}

void Dessine_Plan(const Plan_3D& p) {
    const float x = p.Largeur / 2, y = p.Hauteur / 2;
    // The texture is repeated across the plane: with Tuiles_X at 3, s goes from 0 to 3 and the
    // picture shows three times.
    const float s = float(p.Tuiles_X), t = float(p.Tuiles_Y);
    glBegin(GL_QUADS);
    Sommet({-x, -y, 0}, {0, 0, 1}, 0, 0);
    Sommet({x, -y, 0}, {0, 0, 1}, s, 0);
    Sommet({x, y, 0}, {0, 0, 1}, s, t);
    Sommet({-x, y, 0}, {0, 0, 1}, 0, t);
    glEnd();
}

void Dessine_Axes() {
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glLineWidth(1);
    glBegin(GL_LINES);
    const QVector3D axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const QVector3D& a : axes) {
        // The direction doubles as the colour, which gives X red, Y green and Z blue.
        glColor3f(a.x(), a.y(), a.z());
        glVertex3f(-1000 * a.x(), -1000 * a.y(), -1000 * a.z());
        glVertex3f(1000 * a.x(), 1000 * a.y(), 1000 * a.z());
    }
    glEnd();
}

// The vertices are taken three by three, each with its own normal and texture coordinates.
void Dessine_Maillage(const Maillage_3D& m) {
    glBegin(GL_TRIANGLES);
    for (const Sommet_3D& s : m.Triangles) Sommet(s.Position, s.Normale, s.S, s.T);
    glEnd();
}

// The frame the actor shows, blended between its two key frames.
void Dessine_Acteur(const Acteur_3D& a) {
    // Kept between calls so that their memory can be reused; every actor drawn goes through the
    // same two buffers.
    static std::vector<QVector3D> positions, normales;
    a.Image_Affichee(positions, normales);
    if (positions.empty()) return;
    glBegin(GL_TRIANGLES);
    for (const auto& t : a.Triangles)
        for (const Acteur_3D::Coin& c : t)
            Sommet(positions[c.Sommet], normales[c.Sommet], c.S, c.T);
    glEnd();
}

// The casts are unchecked: the value of Forme() must match the real class of the node. The
// material must already be applied. With no default case, a compiler can warn when a new shape is
// not listed.
void Dessine_Forme(const Noeud_3D& n) {
    switch (n.Forme()) {
    case Forme_Noeud::Cube: Dessine_Cube(static_cast<const Cube_3D&>(n)); break;
    case Forme_Noeud::Sphere: Dessine_Sphere(static_cast<const Sphere_3D&>(n)); break;
    case Forme_Noeud::Cone:
    case Forme_Noeud::Cylindre: Dessine_Cylindre(static_cast<const Cylindre_3D&>(n)); break;
    case Forme_Noeud::Tore: Dessine_Tore(static_cast<const Tore_3D&>(n)); break;
    case Forme_Noeud::Dodecaedre: Dessine_Dodecaedre(); break;
    case Forme_Noeud::Theiere: Dessine_Theiere(); break;
    case Forme_Noeud::Texte: Dessine_Texte(static_cast<const Texte_3D&>(n)); break;
    case Forme_Noeud::Plan: Dessine_Plan(static_cast<const Plan_3D&>(n)); break;
    case Forme_Noeud::Maillage: Dessine_Maillage(static_cast<const Maillage_3D&>(n)); break;
    case Forme_Noeud::Acteur: Dessine_Acteur(static_cast<const Acteur_3D&>(n)); break;
    // These have no solid to draw here: lines and sky boxes have their own routines, called from
    // elsewhere.
    case Forme_Noeud::Lignes:
    case Forme_Noeud::Aucune:
    case Forme_Noeud::Boite_Ciel:
    case Forme_Noeud::Texte_Tete_Haute: break;
    }
}

void Dessine_Noeud(const Noeud_3D& n) {
    // Hides the children as well, since the recursion stops here.
    if (!n.Visible) return;
    glPushMatrix();
    const QMatrix4x4 m = n.Matrice_Locale();
    // Both Qt and GL store matrices by columns, so no transposition is needed.
    glMultMatrixf(m.constData());
    if (n.Forme() == Forme_Noeud::Lignes) {
        Dessine_Lignes(static_cast<const Lignes_3D&>(n));
    } else if (n.Forme() != Forme_Noeud::Aucune && n.Forme() != Forme_Noeud::Boite_Ciel &&
               n.Forme() != Forme_Noeud::Texte_Tete_Haute) {
        Applique_Materiau(n.Materiau);
        Dessine_Forme(n);
    }
    // Drawn under the node's own matrix, so the axes turn, move and scale with it.
    if (n.Axes_Visibles) Dessine_Axes();
    // The children are drawn before the pop, which is how they inherit this node's transformation.
    for (const Noeud_3D* enfant : n.Enfants()) Dessine_Noeud(*enfant);
    glPopMatrix();
}

// A sky box: a cube around the eye, its faces seen from inside, drawn first and
// behind everything.
void Dessine_Boite_Ciel(const Boite_Ciel_3D& b, const QVector3D& oeil) {
    // Half the side of the box. Its real size does not show because it writes no depth; it only
    // has to stay beyond the near plane at 0.1.
    constexpr float s = 1;
    struct Face {
        Boite_Ciel_3D::Face face;
        QVector3D a, b, c, d; // from the texture's bottom left, counter-clockwise seen from inside
    };
    const Face faces[] = {
        {Boite_Ciel_3D::Avant, {-s, -s, -s}, {s, -s, -s}, {s, s, -s}, {-s, s, -s}},
        {Boite_Ciel_3D::Arriere, {s, -s, s}, {-s, -s, s}, {-s, s, s}, {s, s, s}},
        {Boite_Ciel_3D::Gauche, {-s, -s, s}, {-s, -s, -s}, {-s, s, -s}, {-s, s, s}},
        {Boite_Ciel_3D::Droite_Face, {s, -s, -s}, {s, -s, s}, {s, s, s}, {s, s, -s}},
        {Boite_Ciel_3D::Haut_Face, {-s, s, -s}, {s, s, -s}, {s, s, s}, {-s, s, s}},
        {Boite_Ciel_3D::Bas, {-s, -s, s}, {s, -s, s}, {s, -s, -s}, {-s, -s, -s}},
    };
    glPushMatrix();
    glTranslatef(oeil.x(), oeil.y(), oeil.z());
    glDisable(GL_LIGHTING);
    glDisable(GL_FOG);
    glDisable(GL_BLEND);
    // The box is one unit away from the eye, so writing its depth would hide everything farther
    // than that.
    glDepthMask(GL_FALSE);
    for (const Face& f : faces) {
        const Materiau_3D* m = b.Materiau_Nomme(b.Noms_Faces[f.face]);
        // A face without a material or a usable texture is skipped, and the background colour
        // stays visible there.
        if (!m || !Lie_Texture(*m)) continue;
        // White leaves the texture's colours unchanged under GL_MODULATE.
        glColor3f(1, 1, 1);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0), glVertex3f(f.a.x(), f.a.y(), f.a.z());
        glTexCoord2f(1, 0), glVertex3f(f.b.x(), f.b.y(), f.b.z());
        glTexCoord2f(1, 1), glVertex3f(f.c.x(), f.c.y(), f.c.z());
        glTexCoord2f(0, 1), glVertex3f(f.d.x(), f.d.y(), f.d.z());
        glEnd();
    }
    // Must be restored: the nodes drawn next need depth writes, and glClear also obeys this mask
    // for the depth buffer.
    glDepthMask(GL_TRUE);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

// Gathers the visible boxes in tree order, so with several of them a later one covers an earlier
// one. A hidden parent hides the boxes below it.
void Boites_Ciel(const Noeud_3D& n, std::vector<const Boite_Ciel_3D*>& boites) {
    if (!n.Visible) return;
    if (n.Forme() == Forme_Noeud::Boite_Ciel)
        boites.push_back(static_cast<const Boite_Ciel_3D*>(&n));
    for (const Noeud_3D* enfant : n.Enfants()) Boites_Ciel(*enfant, boites);
}

} // namespace

// Needs a current context and a scene whose Camera and Lumiere are not null, as both are
// dereferenced without a test.
void Dessine_Scene(const Scene_3D& scene, int largeur, int hauteur) {
    glViewport(0, 0, largeur, hauteur);
    glClearColor(float(scene.Fond.redF()), float(scene.Fond.greenF()), float(scene.Fond.blueF()),
                 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The 45 degrees are the vertical angle; the width follows from the ratio, 800 by 600 giving
    // about 1.33. A height of 0 falls back to 1 to avoid the division.
    gluPerspective(45, hauteur > 0 ? double(largeur) / hauteur : 1, 0.1, 100000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const Noeud_3D& camera = *scene.Camera;
    const QVector3D oeil = camera.Position_Absolue();
    const QMatrix4x4 m = camera.Matrice_Absolue();
    // The camera looks along its own +Z. mapVector leaves out the translation, so this is a pure
    // direction that is added to the eye's position.
    const QVector3D vers = oeil + m.mapVector(QVector3D(0, 0, 1));
    const QVector3D haut = m.mapVector(QVector3D(0, 1, 0));
    gluLookAt(oeil.x(), oeil.y(), oeil.z(), vers.x(), vers.y(), vers.z(), haut.x(), haut.y(),
              haut.z());

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_NORMALIZE); // scaled objects keep their lighting
    glShadeModel(GL_SMOOTH);
    std::vector<const Boite_Ciel_3D*> boites;
    Boites_Ciel(scene.Racine_Scene, boites);
    // Comes before the nodes so that they paint over it, and after gluLookAt because the box is
    // placed in scene coordinates.
    for (const Boite_Ciel_3D* b : boites) Dessine_Boite_Ciel(*b, oeil);

    const QVector3D l = scene.Lumiere->Position_Absolue();
    const GLfloat position[4] = {l.x(), l.y(), l.z(), 1};
    const GLfloat blanc[4] = {1, 1, 1, 1}, noir[4] = {0, 0, 0, 1};
    // GL transforms the position by the modelview matrix current at this call, so it must hold the
    // view alone: after gluLookAt and before any node's matrix. The final 1 in the position makes
    // it a point light rather than a direction.
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, blanc);
    glLightfv(GL_LIGHT0, GL_SPECULAR, blanc);
    glLightfv(GL_LIGHT0, GL_AMBIENT, noir);
    glEnable(GL_LIGHT0);

    if (scene.Brouillard) {
        const QColor& c = scene.Couleur_Brouillard;
        const GLfloat couleur[4] = {float(c.redF()), float(c.greenF()), float(c.blueF()), 1};
        // The fog grows evenly between the two distances: from 10 to 110, an object at 60 is half
        // covered.
        glFogi(GL_FOG_MODE, GL_LINEAR);
        glFogf(GL_FOG_START, scene.Debut_Brouillard);
        glFogf(GL_FOG_END, scene.Fin_Brouillard);
        glFogfv(GL_FOG_COLOR, couleur);
        glEnable(GL_FOG);
    } else {
        glDisable(GL_FOG);
    }
    Dessine_Noeud(scene.Racine_Scene);
    // These switches are turned off again so that whatever is drawn next in this context does not
    // inherit them.
    glDisable(GL_FOG);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
}

// Tessellates the outlines at the first call and returns the stored list afterwards. The work
// appends to triangles_, so after a change of contours_ a new result needs triangules_ cleared and
// the list emptied.
const std::vector<QVector3D>& Texte_3D::Triangles() const {
    if (triangules_) return triangles_;
    triangules_ = true;
    // The glyphs' outlines, filled by the odd winding rule (holes stay open).
    struct Etat {
        std::vector<QVector3D>* triangles;
        GLenum type = GL_TRIANGLES;
        std::vector<QVector3D> courants;
        std::vector<std::array<GLdouble, 3>> nouveaux;
    };
    Etat etat{&triangles_, GL_TRIANGLES, {}, {}};
    // GLU keeps pointers to the points made where outlines cross, so this vector must not
    // reallocate during the tessellation.
    etat.nouveaux.reserve(4096);
    GLUtesselator* t = gluNewTess();
    using Rappel = void (*)();
    gluTessCallback(t, GLU_TESS_BEGIN_DATA, Rappel(+[](GLenum type, void* e) {
                        static_cast<Etat*>(e)->type = type;
                        static_cast<Etat*>(e)->courants.clear();
                    }));
    gluTessCallback(t, GLU_TESS_VERTEX_DATA, Rappel(+[](void* sommet, void* e) {
                        const auto* s = static_cast<const GLdouble*>(sommet);
                        static_cast<Etat*>(e)->courants.emplace_back(float(s[0]), float(s[1]), 0);
                    }));
    gluTessCallback(
        t, GLU_TESS_END_DATA, Rappel(+[](void* e) {
            Etat& et = *static_cast<Etat*>(e);
            const auto& c = et.courants;
            // Turns each primitive into separate triangles. Six vertices of GL_TRIANGLES give one
            // at i = 2 and one at i = 5; a fan keeps c[0] in all of them. In a strip, odd steps
            // swap the first two corners to keep the same direction: five vertices give 0 1 2,
            // then 2 1 3, then 2 3 4.
            for (size_t i = 2; i < c.size(); ++i) {
                if (et.type == GL_TRIANGLES && i % 3 != 2) continue;
                if (et.type == GL_TRIANGLES)
                    et.triangles->insert(et.triangles->end(), {c[i - 2], c[i - 1], c[i]});
                else if (et.type == GL_TRIANGLE_FAN)
                    et.triangles->insert(et.triangles->end(), {c[0], c[i - 1], c[i]});
                else if (i % 2 == 0)
                    et.triangles->insert(et.triangles->end(), {c[i - 2], c[i - 1], c[i]});
                else
                    et.triangles->insert(et.triangles->end(), {c[i - 1], c[i - 2], c[i]});
            }
        }));
    gluTessCallback(t, GLU_TESS_COMBINE_DATA,
                    Rappel(+[](GLdouble c[3], void* [4], GLfloat[4], void** sortie, void* e) {
                        Etat& et = *static_cast<Etat*>(e);
                        if (et.nouveaux.size() == et.nouveaux.capacity()) {
                            *sortie = nullptr; // no more room: the point is dropped
                            return;
                        }
                        et.nouveaux.push_back({c[0], c[1], c[2]});
                        *sortie = et.nouveaux.back().data();
                    }));
    // Filled completely before GLU receives any address, since growing it later would move the
    // points. It must live until gluTessEndPolygon, which may still read them.
    std::vector<std::array<GLdouble, 3>> points;
    for (const auto& contour : contours_)
        for (const QPointF& p : contour) points.push_back({p.x(), p.y(), 0});
    gluTessProperty(t, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    // Giving the normal spares GLU from working out the plane and makes the triangles
    // counter-clockwise seen from +Z, as the front of the text expects.
    gluTessNormal(t, 0, 0, 1);
    gluTessBeginPolygon(t, &etat);
    // Runs across all the outlines without being reset, in the order in which points was filled.
    size_t k = 0;
    for (const auto& contour : contours_) {
        gluTessBeginContour(t);
        for (size_t i = 0; i < contour.size(); ++i, ++k)
            gluTessVertex(t, points[k].data(), points[k].data());
        gluTessEndContour(t);
    }
    gluTessEndPolygon(t);
    gluDeleteTess(t);
    return triangles_;
}
