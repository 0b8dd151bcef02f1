// The nodes of the scene graph: the tree, the local and absolute
// transformations, the turns, and the contents of texts and sky boxes.
#include "platform/scene_graph.h"

#include <QPainterPath>
#include <QQuaternion>
#include <algorithm>

// The counter is shared by all materials, so two different calls do not give the same number until
// it wraps, and 0 stays the mark of a material that was never given a picture here. A copied
// material keeps the number along with the picture.
void Materiau_3D::Fixe_Texture(const QImage& image) {
    static uint32_t derniere = 0;
    Texture = image;
    Version_Texture = ++derniere;
}

Noeud_3D::~Noeud_3D() {
    if (pere_) std::erase(pere_->enfants_, this);
    // Walks a copy of the list and clears each child's father first, so that the child's own
    // destructor does not erase from the list of the node being destroyed. Children are deleted
    // here, so they must come from new.
    for (Noeud_3D* enfant : std::vector<Noeud_3D*>(enfants_)) {
        enfant->pere_ = nullptr;
        delete enfant;
    }
}

// `enfant` must not be this node or one of its ancestors: the walks up the fathers end only at a
// null father, and a cycle would never end.
void Noeud_3D::Ajoute_Enfant(Noeud_3D* enfant) {
    if (enfant->pere_) std::erase(enfant->pere_->enfants_, enfant);
    enfant->pere_ = this;
    enfants_.push_back(enfant);
}

bool Noeud_3D::Descend_De(const Noeud_3D* autre) const {
    for (const Noeud_3D* n = this; n; n = n->pere_)
        if (n == autre) return true;
    return false;
}

void Noeud_3D::Oriente(const QVector3D& direction, const QVector3D& haut) {
    const QVector3D d = direction.normalized();
    // `haut` need not be perpendicular to `direction`, since it is rebuilt from the other two
    // axes: direction (0, 0, 1) with up (0, 1, 1) gives right (1, 0, 0), then up (0, 1, 0).
    // Nothing is stored before both checks pass, so a refused pair keeps the former frame.
    const QVector3D droite = QVector3D::crossProduct(haut, d).normalized();
    if (d.isNull() || droite.isNull()) return; // no frame from a zero or parallel pair
    direction_ = d;
    haut_ = QVector3D::crossProduct(d, droite);
}

void Noeud_3D::Tourne(const QVector3D& axe, float degres) {
    const QQuaternion q = QQuaternion::fromAxisAndAngle(axe, degres);
    // Normalised after each turn so that rounding errors do not build up over many small turns.
    direction_ = q.rotatedVector(direction_).normalized();
    haut_ = q.rotatedVector(haut_).normalized();
}

// The stored angle is a record of what was set, not a measure of the frame: going from 30 to 45
// turns by 15 about the present right axis. The result therefore depends on the order in which the
// three angles are set.
void Noeud_3D::Fixe_Tangage(float degres) {
    if (degres == tangage_) return;
    Tourne(Droite(), degres - tangage_);
    tangage_ = degres;
}
void Noeud_3D::Fixe_Lacet(float degres) {
    if (degres == lacet_) return;
    Tourne(haut_, degres - lacet_);
    lacet_ = degres;
}
void Noeud_3D::Fixe_Roulis(float degres) {
    if (degres == roulis_) return;
    Tourne(direction_, degres - roulis_);
    roulis_ = degres;
}
// Relative turns leave the stored angles alone, so setting the angle already stored afterwards
// does nothing.
void Noeud_3D::Tourne_Tangage(float degres) {
    Tourne(Droite(), degres);
}
void Noeud_3D::Tourne_Lacet(float degres) {
    Tourne(haut_, degres);
}
void Noeud_3D::Tourne_Roulis(float degres) {
    Tourne(direction_, degres);
}

QMatrix4x4 Noeud_3D::Matrice_Locale() const {
    QMatrix4x4 m;
    m.setColumn(0, QVector4D(Droite(), 0));
    m.setColumn(1, QVector4D(haut_, 0));
    m.setColumn(2, QVector4D(direction_, 0));
    m.setColumn(3, QVector4D(Position, 1));
    // Scaling is multiplied in last, so it acts first on a vertex, along the node's own axes,
    // before the turn and the move.
    m.scale(Echelle);
    return m;
}

QMatrix4x4 Noeud_3D::Matrice_Absolue() const {
    return pere_ ? pere_->Matrice_Absolue() * Matrice_Locale() : Matrice_Locale();
}

QVector3D Noeud_3D::Position_Absolue() const {
    // Position is already in the father's frame, so the node's own turn and scale play no part.
    return pere_ ? pere_->Matrice_Absolue().map(Position) : Position;
}

QVector3D Noeud_3D::Haut_Absolu() const {
    return Matrice_Absolue().mapVector(QVector3D(0, 1, 0)).normalized();
}

void Noeud_3D::Vise(const QVector3D& cible, const QVector3D& haut) {
    // With the target at the node's own position, or straight along `haut`, the vectors come out
    // null and Oriente keeps the former frame.
    const QVector3D d = (cible - Position_Absolue()).normalized();
    const QVector3D r = QVector3D::crossProduct(d, haut).normalized();
    const QVector3D v = QVector3D::crossProduct(r, d);
    if (!pere_) {
        Oriente(d, v);
        return;
    }
    // Oriente expects the father's frame, so the absolute vectors are brought back through the
    // inverse; mapVector leaves the translation out, as directions require.
    const QMatrix4x4 inverse = pere_->Matrice_Absolue().inverted();
    Oriente(inverse.mapVector(d), inverse.mapVector(v));
}

void Texte_3D::Fixe_Texte(const QString& texte) {
    texte_ = texte;
    contours_.clear();
    triangules_ = false;
    triangles_.clear();
    // Glyphs drawn 100 pixels high, brought to one unit with Y upward.
    QFont police;
    police.setPixelSize(100);
    // The outlines of the first characters only: a text of millions of
    // characters would take the tessellator minutes.
    QPainterPath chemin;
    chemin.addText(0, 0, police, texte.left(Caracteres_Extrudes));
    for (const QPolygonF& polygone : chemin.toSubpathPolygons()) {
        std::vector<QPointF> contour;
        // Qt's Y grows downward: the point (50, -70) becomes (0.5, 0.7).
        for (const QPointF& p : polygone) contour.emplace_back(p.x() / 100, -p.y() / 100);
        // A repeated closing point is dropped, leaving the last edge implied; fewer than three
        // points enclose no surface.
        if (contour.size() > 1 && contour.front() == contour.back()) contour.pop_back();
        if (contour.size() >= 3) contours_.push_back(std::move(contour));
    }
}

QString Boite_Ciel_3D::Ajoute_Materiau(const QString& nom, const QImage& image) {
    QString libre = nom;
    // The number is added to `nom`, not to the last attempt: with "Ciel" and "Ciel1" taken, the
    // result is "Ciel2".
    for (int i = 1; Materiau_Nomme(libre); ++i) libre = nom + QString::number(i);
    Materiau_3D m;
    m.Texture_Active = true;
    m.Fixe_Texture(image);
    bibliotheque_.emplace_back(libre, std::move(m));
    return libre;
}

// The pointer leads into the library's vector, so the next Ajoute_Materiau may invalidate it.
const Materiau_3D* Boite_Ciel_3D::Materiau_Nomme(const QString& nom) const {
    for (const auto& [n, m] : bibliotheque_)
        if (n == nom) return &m;
    return nullptr;
}

Scene_3D::Scene_3D()
    : Camera(new Noeud_3D), Lumiere(new Noeud_3D), Racine(new Noeud_3D), Point(new Noeud_3D) {
    // The scene's root takes ownership, which is why Scene_3D needs no destructor for these four
    // nodes.
    for (Noeud_3D* n : {Camera, Lumiere, Racine, Point}) Racine_Scene.Ajoute_Enfant(n);
    // The camera looks toward the origin from (0, 0, 5); the light stands there too.
    Camera->Position = QVector3D(0, 0, 5);
    Camera->Oriente(QVector3D(0, 0, -1), QVector3D(0, 1, 0));
    Lumiere->Position = QVector3D(0, 0, 5);
}

void Scene_3D::Vise_Point() {
    Camera->Vise(Point->Position_Absolue(), QVector3D(0, 1, 0));
}

std::vector<const Texte_Tete_Haute*> Textes_Tete_Haute(const Scene_3D& scene) {
    std::vector<const Texte_Tete_Haute*> textes;
    std::vector<const Noeud_3D*> pile{&scene.Racine_Scene};
    while (!pile.empty()) {
        const Noeud_3D* n = pile.back();
        pile.pop_back();
        // Skipped before its children are pushed, so a hidden node hides its whole subtree.
        if (!n->Visible) continue;
        if (n->Forme() == Forme_Noeud::Texte_Tete_Haute)
            textes.push_back(static_cast<const Texte_Tete_Haute*>(n));
        // Pushed in reverse so that the first child is popped first, which gives the order of the
        // tree.
        for (auto i = n->Enfants().rbegin(); i != n->Enfants().rend(); ++i) pile.push_back(*i);
    }
    return textes;
}
