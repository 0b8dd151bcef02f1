// The MD2 reader: a header of seventeen 32-bit numbers, texture coordinates,
// triangles and key frames of compressed vertices (one byte per axis, scaled
// and moved by the frame's own factors). Every count and offset is checked
// against the file and the format's limits before anything is read.
#include <QFile>
#include <cstring>

#include "platform/model_files.h"

namespace {

// The format's limits: a file beyond them is refused, not allocated.
constexpr int32_t Sommets_Max = 2048, Triangles_Max = 4096, Images_Max = 512, Coords_Max = 2048;

struct Entete_MD2 {
    int32_t ident, version, largeur_peau, hauteur_peau, taille_image, peaux, sommets, coords,
        triangles, commandes_gl, images, ofs_peaux, ofs_coords, ofs_triangles, ofs_images,
        ofs_commandes_gl, ofs_fin;
};
static_assert(sizeof(Entete_MD2) == 68);

// Little-endian reads at a position already checked.
int32_t Entier32(const char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return int32_t(v);
}
uint16_t Entier16(const char* p) {
    return uint16_t(uint8_t(p[0]) | uint8_t(p[1]) << 8);
}
float Reel32(const char* p) {
    float v;
    std::memcpy(&v, p, 4);
    return v;
}

// True when `nombre` items of `taille` bytes from `debut` lie within the file.
bool Dans_Fichier(int64_t debut, int64_t nombre, int64_t taille, int64_t fichier) {
    return debut >= 0 && nombre >= 0 && debut + nombre * taille <= fichier;
}

// The animation a frame belongs to: its name without the trailing digits.
QString Nom_Animation(const char* nom) {
    size_t l = strnlen(nom, 16);
    while (l > 0 && nom[l - 1] >= '0' && nom[l - 1] <= '9') --l;
    return QString::fromLatin1(nom, qsizetype(l));
}

// Per-vertex normals from the faces around each vertex, weighted by their area.
void Calcule_Normales(Acteur_3D::Image& image,
                      const std::vector<std::array<Acteur_3D::Coin, 3>>& triangles) {
    image.Normales.assign(image.Positions.size(), QVector3D());
    for (const auto& t : triangles) {
        const QVector3D& a = image.Positions[t[0].Sommet];
        const QVector3D& b = image.Positions[t[1].Sommet];
        const QVector3D& c = image.Positions[t[2].Sommet];
        const QVector3D n = QVector3D::crossProduct(b - a, c - a);
        for (const auto& coin : t) image.Normales[coin.Sommet] += n;
    }
    for (QVector3D& n : image.Normales) n = n.isNull() ? QVector3D(0, 1, 0) : n.normalized();
}

} // namespace

bool Lit_MD2(const QByteArray& donnees, Acteur_3D& acteur) {
    const int64_t taille = donnees.size();
    const char* d = donnees.constData();
    if (taille < int64_t(sizeof(Entete_MD2))) return false;
    Entete_MD2 e;
    int32_t* champs = &e.ident;
    for (size_t i = 0; i < sizeof(Entete_MD2) / 4; ++i) champs[i] = Entier32(d + 4 * i);
    if (std::memcmp(d, "IDP2", 4) != 0 || e.version != 8) return false;
    if (e.sommets < 1 || e.sommets > Sommets_Max || e.triangles < 1 ||
        e.triangles > Triangles_Max || e.images < 1 || e.images > Images_Max || e.coords < 0 ||
        e.coords > Coords_Max)
        return false;
    if (e.taille_image < 40 + 4 * e.sommets) return false;
    if (!Dans_Fichier(e.ofs_coords, e.coords, 4, taille) ||
        !Dans_Fichier(e.ofs_triangles, e.triangles, 12, taille) ||
        !Dans_Fichier(e.ofs_images, e.images, e.taille_image, taille))
        return false;

    // Texture coordinates, as fractions of the skin's size.
    const float ls = e.largeur_peau > 0 ? float(e.largeur_peau) : 1;
    const float hs = e.hauteur_peau > 0 ? float(e.hauteur_peau) : 1;
    std::vector<std::array<Acteur_3D::Coin, 3>> triangles(size_t(e.triangles));
    for (int32_t i = 0; i < e.triangles; ++i) {
        const char* p = d + e.ofs_triangles + 12 * int64_t(i);
        for (int k = 0; k < 3; ++k) {
            const uint16_t sommet = Entier16(p + 2 * k), coord = Entier16(p + 6 + 2 * k);
            if (sommet >= e.sommets || (e.coords > 0 && coord >= e.coords)) return false;
            // The file's faces turn clockwise seen from outside; ours the other way.
            Acteur_3D::Coin& c = triangles[size_t(i)][size_t(2 - k)];
            c.Sommet = sommet;
            if (e.coords > 0) {
                const char* st = d + e.ofs_coords + 4 * int64_t(coord);
                c.S = float(int16_t(Entier16(st))) / ls;
                c.T = float(int16_t(Entier16(st + 2))) / hs;
            }
        }
    }

    // Key frames: scale, translation, name, then four bytes per vertex (the
    // fourth, an index into the format's normal table, is not used).
    std::vector<Acteur_3D::Image> images(size_t(e.images));
    std::vector<Acteur_3D::Animation> animations;
    for (int32_t i = 0; i < e.images; ++i) {
        const char* p = d + e.ofs_images + int64_t(e.taille_image) * i;
        float echelle[3], translation[3];
        for (int k = 0; k < 3; ++k) {
            echelle[k] = Reel32(p + 4 * k);
            translation[k] = Reel32(p + 12 + 4 * k);
            if (!std::isfinite(echelle[k]) || !std::isfinite(translation[k])) return false;
        }
        Acteur_3D::Image& image = images[size_t(i)];
        image.Positions.resize(size_t(e.sommets));
        for (int32_t v = 0; v < e.sommets; ++v) {
            const uint8_t* c = reinterpret_cast<const uint8_t*>(p + 40 + 4 * int64_t(v));
            const float x = c[0] * echelle[0] + translation[0];
            const float y = c[1] * echelle[1] + translation[1];
            const float z = c[2] * echelle[2] + translation[2];
            // The file's Z axis points up; ours is Y.
            image.Positions[size_t(v)] = QVector3D(x, z, -y);
        }
        Calcule_Normales(image, triangles);
        const QString nom = Nom_Animation(p + 24);
        if (animations.empty() || animations.back().Nom != nom)
            animations.push_back({nom, i, i});
        else
            animations.back().Fin = i;
    }
    acteur.Remplace(std::move(images), std::move(triangles), std::move(animations));
    return true;
}

bool Charge_MD2(const QString& chemin, Acteur_3D& acteur) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) return false;
    // A real model is a few megabytes at most; more is not read.
    if (fichier.size() > 64 << 20) return false;
    return Lit_MD2(fichier.readAll(), acteur);
}
