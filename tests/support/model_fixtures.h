// Small model files written by the tests themselves: an MD2 actor of one
// tetrahedron with two animations ("stand" of three frames, "run" of two),
// and a 3DS cube of twelve triangles with a material naming a texture.
#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace modeles {

inline void Ajoute32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char(v >> (8 * i) & 0xFF);
}
inline void Ajoute16(std::string& s, uint16_t v) {
    s += char(v & 0xFF);
    s += char(v >> 8);
}
inline void Ajoute_Reel(std::string& s, float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    Ajoute32(s, v);
}

// Frames named stand01..stand03 and run1..run2: the tetrahedron grows and
// moves from frame to frame, so that every frame shows something else.
inline std::string MD2_Deux_Animations() {
    const char* noms[] = {"stand01", "stand02", "stand03", "run1", "run2"};
    constexpr int sommets = 4, triangles = 4, coords = 3, images = 5;
    constexpr int taille_image = 40 + 4 * sommets;
    constexpr int ofs_coords = 68, ofs_triangles = ofs_coords + 4 * coords,
                  ofs_images = ofs_triangles + 12 * triangles,
                  ofs_fin = ofs_images + taille_image * images;
    std::string s = "IDP2";
    for (int v : {8, 64, 64, taille_image, 0, sommets, coords, triangles, 0, images, 68, ofs_coords,
                  ofs_triangles, ofs_images, ofs_fin, ofs_fin})
        Ajoute32(s, uint32_t(v));
    for (int st : {0, 0, 64, 0, 0, 64}) Ajoute16(s, uint16_t(st));
    const uint16_t faces[4][3] = {{0, 1, 2}, {0, 3, 1}, {1, 3, 2}, {2, 3, 0}};
    for (const auto& f : faces) {
        for (uint16_t v : f) Ajoute16(s, v);
        for (uint16_t t : {0, 1, 2}) Ajoute16(s, t);
    }
    const uint8_t coins[4][3] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    for (int i = 0; i < images; ++i) {
        const float echelle = 0.004f * float(i + 1);
        for (int k = 0; k < 3; ++k) Ajoute_Reel(s, echelle);
        Ajoute_Reel(s, -0.5f + 0.2f * float(i)), Ajoute_Reel(s, -0.5f), Ajoute_Reel(s, -0.5f);
        char nom[16] = {};
        std::strncpy(nom, noms[i], 15);
        s.append(nom, 16);
        for (const auto& c : coins) {
            s.append(reinterpret_cast<const char*>(c), 3);
            s += char(0);
        }
    }
    return s;
}

// A chunk: its identifier, its length with the header, its contents.
inline std::string Morceau(uint16_t id, const std::string& contenu) {
    std::string s;
    Ajoute16(s, id);
    Ajoute32(s, uint32_t(contenu.size() + 6));
    return s + contenu;
}

// A cube of side 1 around its origin; its material names `texture`.
inline std::string Cube_3DS(const std::string& texture = "Wood.PNG") {
    std::string version;
    Ajoute32(version, 3);
    std::string couleur;
    couleur += char(200), couleur += char(40), couleur += char(40);
    const std::string materiau =
        Morceau(0xAFFF, Morceau(0xA000, std::string("Rouge") + '\0') +
                            Morceau(0xA020, Morceau(0x0011, couleur)) +
                            Morceau(0xA200, Morceau(0xA300, texture + '\0')));
    std::string points;
    Ajoute16(points, 8);
    for (int i = 0; i < 8; ++i)
        for (int k = 0; k < 3; ++k) Ajoute_Reel(points, (i >> k & 1) ? 0.5f : -0.5f);
    std::string coords;
    Ajoute16(coords, 8);
    for (int i = 0; i < 8; ++i)
        Ajoute_Reel(coords, float(i & 1)), Ajoute_Reel(coords, float(i >> 1 & 1));
    const int cotes[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                             {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    std::string faces, groupe = std::string("Rouge") + '\0';
    Ajoute16(faces, 12);
    Ajoute16(groupe, 12);
    for (int c = 0; c < 6; ++c) {
        for (int v : {cotes[c][0], cotes[c][1], cotes[c][2]}) Ajoute16(faces, uint16_t(v));
        Ajoute16(faces, 7);
        for (int v : {cotes[c][0], cotes[c][2], cotes[c][3]}) Ajoute16(faces, uint16_t(v));
        Ajoute16(faces, 7);
    }
    for (int f = 0; f < 12; ++f) Ajoute16(groupe, uint16_t(f));
    const std::string maillage =
        Morceau(0x4100, Morceau(0x4110, points) + Morceau(0x4140, coords) +
                            Morceau(0x4120, faces + Morceau(0x4130, groupe)));
    const std::string objet = Morceau(0x4000, std::string("Cube") + '\0' + maillage);
    return Morceau(0x4D4D, Morceau(0x0002, version) +
                               Morceau(0x3D3D, Morceau(0x3D3E, version) + materiau + objet));
}

} // namespace modeles
