// The collision manager of a scene: the nodes that take part are gathered from
// the tree, each turned into its bounding shape in scene coordinates (its
// fathers' transformations included); every pair of distinct nodes not of one
// non-zero group is tested first by their axis-aligned boxes, then by the test
// their two shapes call for. Meshes and actors give their own faces; the other
// solids give the faces of their bounding box.
#include <algorithm>
#include <cmath>

#include "platform/scene_graph.h"

namespace {

// The node's extent in its own frame; false for a node without geometry.
bool Boite_Locale(const Noeud_3D& n, QVector3D& bas, QVector3D& haut) {
    // For shapes centred on their own origin: h is the half extent, so the box runs from -h to h.
    auto etendue = [&](const QVector3D& h) { bas = -h, haut = h; };
    // Starts both corners at the first point, so the origin is not drawn into the box; an empty
    // range returns false and leaves bas and haut untouched.
    auto points = [&](auto debut, auto fin, auto lit) {
        if (debut == fin) return false;
        bas = haut = lit(*debut);
        for (auto i = debut; i != fin; ++i) {
            const QVector3D p = lit(*i);
            bas = QVector3D(std::min(bas.x(), p.x()), std::min(bas.y(), p.y()),
                            std::min(bas.z(), p.z()));
            haut = QVector3D(std::max(haut.x(), p.x()), std::max(haut.y(), p.y()),
                             std::max(haut.z(), p.z()));
        }
        return true;
    };
    switch (n.Forme()) {
    case Forme_Noeud::Cube: {
        const auto& c = static_cast<const Cube_3D&>(n);
        etendue(QVector3D(c.Largeur, c.Hauteur, c.Profondeur) / 2);
        return true;
    }
    case Forme_Noeud::Sphere: {
        const float r = static_cast<const Sphere_3D&>(n).Rayon;
        etendue(QVector3D(r, r, r));
        return true;
    }
    case Forme_Noeud::Cone:
    case Forme_Noeud::Cylindre: {
        // Cones are read through Cylindre_3D too, so their nodes must derive from it. The wider
        // end sets the box: radii 2 and 0 with height 6 give a half extent of (2, 3, 2).
        const auto& c = static_cast<const Cylindre_3D&>(n);
        const float r = std::max(c.Rayon_Bas, c.Rayon_Haut);
        etendue(QVector3D(r, c.Hauteur / 2, r));
        return true;
    }
    case Forme_Noeud::Tore: {
        const auto& t = static_cast<const Tore_3D&>(n);
        // The ring lies in the xy plane: radii 2 and 0.5 give a half extent of 2.5 in x and y, but
        // only 0.5 in z.
        const float r = t.Rayon_Majeur + t.Rayon_Mineur;
        etendue(QVector3D(r, r, t.Rayon_Mineur));
        return true;
    }
    case Forme_Noeud::Dodecaedre: {
        // The golden ratio, about 1.618, is the largest coordinate of a regular dodecahedron whose
        // cube corners lie at plus or minus 1.
        const float p = (1 + std::sqrt(5.0f)) / 2;
        etendue(QVector3D(p, p, p));
        return true;
    }
    case Forme_Noeud::Theiere:
        bas = QVector3D(-1.6f, -0.75f, -1), haut = QVector3D(1.7f, 0.8f, 1);
        return true;
    case Forme_Noeud::Plan: {
        const auto& p = static_cast<const Plan_3D&>(n);
        etendue(QVector3D(p.Largeur / 2, p.Hauteur / 2, 0));
        return true;
    }
    case Forme_Noeud::Texte: {
        const auto& t = static_cast<const Texte_3D&>(n);
        const auto& tr = t.Triangles();
        if (!points(tr.begin(), tr.end(), [](const QVector3D& p) { return p; })) return false;
        // The depth comes from the extrusion, centred on z = 0, and replaces whatever z the
        // triangles gave.
        bas.setZ(-t.Extrusion / 2), haut.setZ(t.Extrusion / 2);
        return true;
    }
    case Forme_Noeud::Lignes: {
        const auto& l = static_cast<const Lignes_3D&>(n).Noeuds;
        return points(l.begin(), l.end(), [](const QVector3D& p) { return p; });
    }
    case Forme_Noeud::Maillage: {
        const auto& t = static_cast<const Maillage_3D&>(n).Triangles;
        return points(t.begin(), t.end(), [](const Sommet_3D& s) { return s.Position; });
    }
    case Forme_Noeud::Acteur: {
        std::vector<QVector3D> p, normales;
        // Uses the frame as displayed, blending included, so the box follows the animation.
        static_cast<const Acteur_3D&>(n).Image_Affichee(p, normales);
        return points(p.begin(), p.end(), [](const QVector3D& v) { return v; });
    }
    default: return false;
    }
}

// The triangles of the node's faces in its own frame, three corners each.
void Faces_Locales(const Noeud_3D& n, const QVector3D& bas, const QVector3D& haut,
                   std::vector<QVector3D>& faces) {
    // Meshes and actors ignore bas and haut; these serve only the box built further down.
    if (n.Forme() == Forme_Noeud::Maillage) {
        for (const Sommet_3D& s : static_cast<const Maillage_3D&>(n).Triangles)
            faces.push_back(s.Position);
        return;
    }
    if (n.Forme() == Forme_Noeud::Acteur) {
        const auto& a = static_cast<const Acteur_3D&>(n);
        std::vector<QVector3D> p, normales;
        a.Image_Affichee(p, normales);
        for (const auto& t : a.Triangles)
            for (const Acteur_3D::Coin& c : t) faces.push_back(p[c.Sommet]);
        return;
    }
    // The box: two triangles on each of its six sides.
    auto coin = [&](int i) {
        // The bits of i choose the corner: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is thus
        // (haut.x, bas.y, haut.z).
        return QVector3D(i & 1 ? haut.x() : bas.x(), i & 2 ? haut.y() : bas.y(),
                         i & 4 ? haut.z() : bas.z());
    };
    // Each row goes round one side in order, so that the loop below can split it along a diagonal:
    // {0, 1, 3, 2} gives triangles 0 1 3 and 0 3 2. Swapping two neighbours in a row would leave
    // part of the side uncovered.
    constexpr int cotes[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 4, 5, 1},
                                 {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 5, 7, 3}};
    for (const auto& c : cotes)
        for (int k : {c[0], c[1], c[2], c[0], c[2], c[3]}) faces.push_back(coin(k));
}

// A node's bounding shape in scene coordinates.
struct Volume {
    int32_t etiquette;
    Mode_Collision mode;
    QVector3D bas, haut;            // the scene-aligned box around the shape
    QVector3D centre;               // point, sphere, ellipsoid
    // Must start at 0, because Fait_Volume grows it with std::max.
    float rayon = 0;                // sphere
    QMatrix4x4 ellipsoide, inverse; // the unit sphere to the ellipsoid, and back
    // In scene coordinates, three corners per triangle; filled only in the Faces mode.
    std::vector<QVector3D> faces;
};

// The first point replaces the box instead of widening it; otherwise the zero vectors it starts
// from would stretch every box to the scene origin.
void Etend(Volume& v, const QVector3D& p, bool premier) {
    if (premier) {
        v.bas = v.haut = p;
        return;
    }
    v.bas = QVector3D(std::min(v.bas.x(), p.x()), std::min(v.bas.y(), p.y()),
                      std::min(v.bas.z(), p.z()));
    v.haut = QVector3D(std::max(v.haut.x(), p.x()), std::max(v.haut.y(), p.y()),
                       std::max(v.haut.z(), p.z()));
}

// Returns false only when an ellipsoid's matrix cannot be inverted; the caller then leaves the
// node out. Expects a fresh Volume, since rayon and faces are added to.
bool Fait_Volume(const Noeud_3D& n, Volume& v) {
    QVector3D bas, haut;
    // A node without geometry shrinks to its own origin and still takes part.
    if (!Boite_Locale(n, bas, haut)) bas = haut = QVector3D();
    const QMatrix4x4 m = n.Matrice_Absolue();
    v.etiquette = n.Etiquette;
    v.mode = n.Collision;
    // All eight corners are mapped because a rotation can make any of them the extreme one: a cube
    // of side 1 turned 45 degrees about z gets a half width of about 0.707 in x and y.
    for (int i = 0; i < 8; ++i)
        Etend(v,
              m.map(QVector3D(i & 1 ? haut.x() : bas.x(), i & 2 ? haut.y() : bas.y(),
                              i & 4 ? haut.z() : bas.z())),
              i == 0);
    const QVector3D milieu = (bas + haut) / 2;
    v.centre = m.map(milieu);
    switch (v.mode) {
    case Mode_Collision::Point:
        // A point is the node's origin, not the middle of its geometry, and its box shrinks to
        // that point to match.
        v.centre = m.map(QVector3D());
        v.bas = v.haut = v.centre;
        break;
    case Mode_Collision::Sphere:
        if (n.Forme() == Forme_Noeud::Sphere) {
            // A sphere is its own bounding sphere, at its largest scale.
            const float r = static_cast<const Sphere_3D&>(n).Rayon;
            // The length of a matrix column is the scale along that axis: a radius of 3 scaled by
            // (1, 2, 1) gives 6.
            for (int k = 0; k < 3; ++k)
                v.rayon = std::max(v.rayon, r * m.column(k).toVector3D().length());
        }
        // Other shapes reach to their farthest mapped corner: a cube of side 2 gets a radius of
        // about 1.73.
        for (int i = 0; i < 8 && n.Forme() != Forme_Noeud::Sphere; ++i)
            v.rayon = std::max(
                v.rayon, (m.map(QVector3D(i & 1 ? haut.x() : bas.x(), i & 2 ? haut.y() : bas.y(),
                                          i & 4 ? haut.z() : bas.z())) -
                          v.centre)
                             .length());
        // The sphere can stick out of the corner box, so the box is rebuilt around it; otherwise
        // the box test would discard pairs that the sphere test accepts.
        v.bas = v.centre - QVector3D(v.rayon, v.rayon, v.rayon);
        v.haut = v.centre + QVector3D(v.rayon, v.rayon, v.rayon);
        break;
    case Mode_Collision::Ellipsoide: {
        // A flat side gets a little thickness, so the map can be inverted.
        const QVector3D demi = (haut - bas) / 2 + QVector3D(1e-4f, 1e-4f, 1e-4f);
        // Each call multiplies on the right, so a unit sphere point is first scaled to the half
        // extents, then moved to the middle, then placed in the scene by m. Another order would
        // scale or turn the offset as well.
        v.ellipsoide = m;
        v.ellipsoide.translate(milieu);
        v.ellipsoide.scale(demi);
        bool inversible;
        v.inverse = v.ellipsoide.inverted(&inversible);
        // Happens for instance when the node is scaled to zero along an axis.
        if (!inversible) return false;
        break;
    }
    case Mode_Collision::Faces: {
        Faces_Locales(n, bas, haut, v.faces);
        // Mapped once here, so the pair tests need no matrices for faces.
        for (QVector3D& p : v.faces) p = m.map(p);
        break;
    }
    // The Cube mode needs nothing more: its shape is the scene-aligned box already built from the
    // corners.
    default: break;
    }
    return true;
}

// Two boxes meet only if their ranges overlap on all three axes; equal bounds count as touching.
bool Boites_Se_Touchent(const Volume& a, const Volume& b) {
    return a.bas.x() <= b.haut.x() && b.bas.x() <= a.haut.x() && a.bas.y() <= b.haut.y() &&
           b.bas.y() <= a.haut.y() && a.bas.z() <= b.haut.z() && b.bas.z() <= a.haut.z();
}

bool Dans_Boite(const QVector3D& p, const Volume& b) {
    return p.x() >= b.bas.x() && p.x() <= b.haut.x() && p.y() >= b.bas.y() && p.y() <= b.haut.y() &&
           p.z() >= b.bas.z() && p.z() <= b.haut.z();
}

QVector3D Plus_Proche_Boite(const QVector3D& p, const Volume& b) {
    // A point already inside the box comes back unchanged, at distance 0.
    return QVector3D(std::clamp(p.x(), b.bas.x(), b.haut.x()),
                     std::clamp(p.y(), b.bas.y(), b.haut.y()),
                     std::clamp(p.z(), b.bas.z(), b.haut.z()));
}

// The point of triangle abc nearest to p (by its regions).
QVector3D Plus_Proche_Triangle(const QVector3D& p, const QVector3D& a, const QVector3D& b,
                               const QVector3D& c) {
    using V = QVector3D;
    const V ab = b - a, ac = c - a, ap = p - a;
    const float d1 = V::dotProduct(ab, ap), d2 = V::dotProduct(ac, ap);
    // p lies behind a along both edges, so the corner itself is nearest; the tests at b and c work
    // alike.
    if (d1 <= 0 && d2 <= 0) return a;
    const V bp = p - b;
    const float d3 = V::dotProduct(ab, bp), d4 = V::dotProduct(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // The foot of p falls on edge ab. With a = (0, 0, 0), b = (4, 0, 0), c = (0, 4, 0) and p = (1,
    // -2, 0), d1 = 4, d3 = -12 and vc = -128, so the result is a + ab * 4/16 = (1, 0, 0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const V cp = p - c;
    const float d5 = V::dotProduct(ab, cp), d6 = V::dotProduct(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float somme = va + vb + vc;
    // Keeps a triangle without area from dividing by zero below.
    if (somme == 0) return a;
    return a + ab * (vb / somme) + ac * (vc / somme);
}

// True when the segment pq crosses triangle abc.
bool Segment_Triangle(const QVector3D& p, const QVector3D& q, const QVector3D& a,
                      const QVector3D& b, const QVector3D& c) {
    using V = QVector3D;
    const V d = q - p, e1 = b - a, e2 = c - a;
    const V h = V::crossProduct(d, e2);
    const float det = V::dotProduct(e1, h);
    // The segment is parallel to the plane or the triangle has no area; a segment lying in the
    // plane therefore counts as not crossing.
    if (std::fabs(det) < 1e-12f) return false;
    const V s = p - a;
    const float u = V::dotProduct(s, h) / det;
    // u and w are the weights of b and c at the crossing point; it is inside when neither is
    // negative and their sum is at most 1.
    if (u < 0 || u > 1) return false;
    const V k = V::crossProduct(s, e1);
    const float w = V::dotProduct(d, k) / det;
    if (w < 0 || u + w > 1) return false;
    const float t = V::dotProduct(e2, k) / det;
    // t is the position along pq, 0 at p and 1 at q, which limits the line to the segment.
    return t >= 0 && t <= 1;
}

// Separating axes between triangle abc and the scene-aligned box.
bool Triangle_Boite(QVector3D a, QVector3D b, QVector3D c, const Volume& boite) {
    using V = QVector3D;
    const V centre = (boite.bas + boite.haut) / 2, demi = (boite.haut - boite.bas) / 2;
    // With the box centred on the origin, its projection on an axis l is simply -r to r.
    a -= centre, b -= centre, c -= centre;
    const V aretes[3] = {b - a, c - b, a - c};
    const V axes_boite[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    auto separe = [&](const V& l) {
        // Parallel edges give a null cross product, which is no axis and can separate nothing.
        if (l.lengthSquared() < 1e-12f) return false;
        const float pa = V::dotProduct(a, l), pb = V::dotProduct(b, l), pc = V::dotProduct(c, l);
        const float r =
            demi.x() * std::fabs(l.x()) + demi.y() * std::fabs(l.y()) + demi.z() * std::fabs(l.z());
        return std::min({pa, pb, pc}) > r || std::max({pa, pb, pc}) < -r;
    };
    // Thirteen axes in all: three box normals, the triangle's normal, and nine products of a box
    // axis with an edge. One that separates is enough to answer false.
    for (const V& u : axes_boite)
        if (separe(u)) return false;
    if (separe(V::crossProduct(aretes[0], aretes[1]))) return false;
    for (const V& u : axes_boite)
        for (const V& e : aretes)
            if (separe(V::crossProduct(u, e))) return false;
    return true;
}

// True when p lies inside the closed faces: a ray from p crosses them an odd
// number of times.
bool Dans_Faces(const QVector3D& p, const std::vector<QVector3D>& f, const Volume& v) {
    // Settles distant points cheaply before the count over all the faces.
    if (!Dans_Boite(p, v)) return false;
    // Tilted off the x axis, so that the ray does not run within scene-aligned faces.
    const QVector3D loin = p + QVector3D(1e6f, 1.3e3f, 0.7e3f);
    int traversees = 0;
    for (size_t i = 0; i + 2 < f.size(); i += 3)
        if (Segment_Triangle(p, loin, f[i], f[i + 1], f[i + 2])) ++traversees;
    return traversees % 2 == 1;
}

// The first corners of the triangles of `faces` that meet the box of `v`.
std::vector<size_t> Triangles_Dans(const std::vector<QVector3D>& faces, const Volume& v) {
    std::vector<size_t> dedans;
    for (size_t i = 0; i + 2 < faces.size(); i += 3)
        if (Triangle_Boite(faces[i], faces[i + 1], faces[i + 2], v)) dedans.push_back(i);
    return dedans;
}

// The distance from the ellipsoid's centre to its surface toward unit vector u.
float Rayon_Vers(const Volume& e, const QVector3D& u) {
    // A point at distance r along u has length r * l in the unit sphere's frame and reaches the
    // surface when that is 1. A half axis of 2 along u gives l = 0.5, hence 2.
    const float l = e.inverse.mapVector(u).length();
    return l > 0 ? 1 / l : 0;
}

// Two round shapes (spheres or ellipsoids) along the line of their centres.
bool Ronds(const Volume& a, const Volume& b) {
    const QVector3D d = b.centre - a.centre;
    const float l = d.length();
    // Shapes with the same centre touch, and there is no direction to normalise.
    if (l < 1e-6f) return true;
    const QVector3D u = d / l;
    const float ra = a.mode == Mode_Collision::Sphere ? a.rayon : Rayon_Vers(a, u);
    const float rb = b.mode == Mode_Collision::Sphere ? b.rayon : Rayon_Vers(b, -u);
    return l <= ra + rb;
}

// The test of two shapes, a's mode not after b's in the order of Mode_Collision.
bool Se_Touchent(const Volume& a, const Volume& b) {
    using M = Mode_Collision;
    // Filled only when b is in the Faces mode, which is what the default cases below handle.
    const auto& f = b.faces;
    switch (a.mode) {
    case M::Point:
        switch (b.mode) {
        // A small tolerance, as computed positions are seldom exactly equal.
        case M::Point: return (a.centre - b.centre).length() < 1e-5f;
        case M::Sphere: return (a.centre - b.centre).length() <= b.rayon;
        case M::Ellipsoide: return b.inverse.map(a.centre).length() <= 1;
        case M::Cube: return Dans_Boite(a.centre, b);
        default: return Dans_Faces(a.centre, f, b);
        }
    case M::Sphere:
    case M::Ellipsoide:
        switch (b.mode) {
        case M::Sphere:
        case M::Ellipsoide: return Ronds(a, b);
        case M::Cube: {
            if (Dans_Boite(a.centre, b)) return true;
            const QVector3D q = Plus_Proche_Boite(a.centre, b);
            return a.mode == M::Sphere ? (q - a.centre).length() <= a.rayon
                                       : a.inverse.map(q).length() <= 1;
        }
        default:
            for (size_t i = 0; i + 2 < f.size(); i += 3) {
                if (a.mode == M::Sphere) {
                    if ((Plus_Proche_Triangle(a.centre, f[i], f[i + 1], f[i + 2]) - a.centre)
                            .length() <= a.rayon)
                        return true;
                } else if (Plus_Proche_Triangle(QVector3D(), a.inverse.map(f[i]),
                                                a.inverse.map(f[i + 1]), a.inverse.map(f[i + 2]))
                               .length() <= 1) {
                    return true; // the ellipsoid is the unit sphere in its own frame
                }
            }
            // No face came within reach, but the shape may still lie wholly inside the closed
            // faces.
            return Dans_Faces(a.centre, f, b);
        }
    case M::Cube:
        // This holds only because the caller runs Boites_Se_Touchent first; keep that order.
        if (b.mode == M::Cube) return true; // the boxes already met
        for (size_t i = 0; i + 2 < f.size(); i += 3)
            if (Triangle_Boite(f[i], f[i + 1], f[i + 2], a)) return true;
        // Since no triangle meets the box, it is wholly inside or wholly outside, and its middle
        // decides for all of it.
        return Dans_Faces((a.bas + a.haut) / 2, f, b);
    default: {
        // Only the triangles within the other shape's box are paired.
        const std::vector<size_t> ta = Triangles_Dans(a.faces, b), tb = Triangles_Dans(f, a);
        const auto& g = a.faces;
        for (size_t i : ta)
            for (size_t j : tb)
                for (size_t k = 0; k < 3; ++k) {
                    // Edges are tested both ways, because a triangle can be pierced by the other's
                    // edge while none of its own edges crosses anything.
                    if (Segment_Triangle(g[i + k], g[i + (k + 1) % 3], f[j], f[j + 1], f[j + 2]) ||
                        Segment_Triangle(f[j + k], f[j + (k + 1) % 3], g[i], g[i + 1], g[i + 2]))
                        return true;
                }
        return false;
    }
    }
}

} // namespace

// Calls rappel once for each touching pair. All volumes are built before the first call and the
// tree is not read again, so changes rappel makes to the nodes do not affect the remaining pairs.
void Teste_Collisions(const Scene_3D& scene, void (*rappel)(int32_t, int32_t)) {
    std::vector<Volume> volumes;
    // The last child is visited first; this order also decides which label rappel receives first.
    std::vector<const Noeud_3D*> pile{&scene.Racine_Scene};
    std::vector<int32_t> groupes;
    while (!pile.empty()) {
        const Noeud_3D* n = pile.back();
        pile.pop_back();
        if (n->Collision != Mode_Collision::Aucun) {
            Volume v;
            if (Fait_Volume(*n, v)) {
                // Both lists grow together, so that index i means the same node in each.
                volumes.push_back(std::move(v));
                groupes.push_back(n->Groupe_Collision);
            }
        }
        // Children are visited even when their father takes no part.
        for (const Noeud_3D* e : n->Enfants()) pile.push_back(e);
    }
    for (size_t i = 0; i < volumes.size(); ++i)
        for (size_t j = i + 1; j < volumes.size(); ++j) {
            if (groupes[i] != 0 && groupes[i] == groupes[j]) continue;
            const Volume& a = volumes[i];
            const Volume& b = volumes[j];
            if (!Boites_Se_Touchent(a, b)) continue;
            // Se_Touchent wants the lower mode first, so the shapes may be swapped for the test,
            // while the labels keep the gathering order.
            if (a.mode <= b.mode ? Se_Touchent(a, b) : Se_Touchent(b, a))
                rappel(a.etiquette, b.etiquette);
        }
}
