// The model readers on files the tests write: an MD2 actor's frames and
// animations, a 3DS cube with its texture found whatever the letter case, and
// malformed, truncated and bit-flipped variants, each refused or read whole.
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

#include "platform/model_files.h"
#include "tests/support/model_fixtures.h"

namespace {

QByteArray Octets(const std::string& s) {
    return QByteArray(s.data(), qsizetype(s.size()));
}

TEST(Modeles, MD2AnimationsDesNomsDImages) {
    Acteur_3D a;
    ASSERT_TRUE(Lit_MD2(Octets(modeles::MD2_Deux_Animations()), a));
    ASSERT_EQ(a.Images.size(), 5u);
    ASSERT_EQ(a.Animations.size(), 2u);
    EXPECT_EQ(a.Animations[0].Nom, "stand");
    EXPECT_EQ(a.Animations[0].Debut, 0);
    EXPECT_EQ(a.Animations[0].Fin, 2);
    EXPECT_EQ(a.Animations[1].Nom, "run");
    EXPECT_EQ(a.Animations[1].Debut, 3);
    EXPECT_EQ(a.Animations[1].Fin, 4);
    // Vertex 1 of frame 0: byte 255 scaled by 0.004 and moved by -0.5 on X.
    EXPECT_NEAR(a.Images[0].Positions[1].x(), 255 * 0.004f - 0.5f, 1e-5);
    for (const auto& image : a.Images)
        for (const QVector3D& n : image.Normales) EXPECT_NEAR(n.length(), 1, 1e-4);
    // The corner at the origin: its normal points away from the three others.
    const QVector3D n0 = a.Images[0].Normales[0];
    EXPECT_LT(n0.x(), 0);
}

TEST(Modeles, MD2BoucleEtJoueUneFois) {
    Acteur_3D a;
    ASSERT_TRUE(Lit_MD2(Octets(modeles::MD2_Deux_Animations()), a));
    std::vector<QVector3D> p0, p, n;
    a.Image_Affichee(p0, n);
    EXPECT_FALSE(a.Avance(1)); // no mode: nothing moves
    a.Change_Animation(1);
    a.Animation_Mode = Acteur_3D::Mode::Boucle;
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(a.Avance(Acteur_3D::Duree_Image));
        EXPECT_GE(a.Image_Proche(), 3); // within "run" once switched
    }
    a.Animation_Mode = Acteur_3D::Mode::Une_Fois;
    a.Change_Animation(0);
    for (int i = 0; i < 10; ++i) a.Avance(Acteur_3D::Duree_Image);
    EXPECT_EQ(a.Image_Proche(), 2); // played once, it stays on the last frame
    EXPECT_FALSE(a.Avance(Acteur_3D::Duree_Image));
}

TEST(Modeles, Cube3DSEtSaTextureSansCasse) {
    QTemporaryDir dossier;
    QImage bois(4, 4, QImage::Format_RGB32);
    bois.fill(Qt::darkYellow);
    ASSERT_TRUE(bois.save(QDir(dossier.path()).filePath("WOOD.png")));
    Maillage_3D m;
    ASSERT_TRUE(Lit_3DS(Octets(modeles::Cube_3DS("Wood.PNG")), dossier.path(), m));
    EXPECT_EQ(m.Triangles.size(), 36u);
    EXPECT_FALSE(m.Materiau.Texture.isNull());
    for (const Sommet_3D& s : m.Triangles) EXPECT_NEAR(s.Position.length(), std::sqrt(0.75f), 1e-4);
    // A texture that is not there: the shape loads without it; a path is not followed.
    Maillage_3D sans;
    EXPECT_TRUE(Lit_3DS(Octets(modeles::Cube_3DS("../WOOD.png")), dossier.path() + "/x", sans));
    EXPECT_TRUE(sans.Materiau.Texture.isNull());
}

std::string Ecrit32(std::string s, size_t position, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[position + size_t(i)] = char(v >> (8 * i) & 0xFF);
    return s;
}

TEST(Modeles, FichiersMalFormesRefuses) {
    const std::string md2 = modeles::MD2_Deux_Animations();
    const std::string cube = modeles::Cube_3DS();
    struct Cas {
        const char* nom;
        std::string octets;
        bool md2;
    };
    const Cas cas[] = {
        {"vide", "", true},
        {"entete coupe", md2.substr(0, 40), true},
        {"autre identifiant", "IDP3" + md2.substr(4), true},
        {"aucune image", Ecrit32(md2, 40, 0), true},
        {"images sans fin", Ecrit32(md2, 40, 0x7FFFFFFF), true},
        {"sommets au-dela du format", Ecrit32(md2, 24, 100000), true},
        {"images apres la fin", Ecrit32(md2, 56, 0x7FFFFFF0), true},
        {"triangles en negatif", Ecrit32(md2, 52, 0xFFFFFFF0), true},
        {"taille d'image trop petite", Ecrit32(md2, 16, 8), true},
        {"derniere image coupee", md2.substr(0, md2.size() - 3), true},
        {"sommet hors de la liste",
         md2.substr(0, 68 + 12) + std::string(2, char(9)) + md2.substr(68 + 14), true},
        {"3DS vide", "", false},
        {"3DS autre morceau", "\x4E" + cube.substr(1), false},
        {"3DS longueur au-dela", Ecrit32(cube, 2, 0x7FFFFFFF), false},
        {"3DS coupe", cube.substr(0, 40), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.md2) {
            Acteur_3D a;
            EXPECT_FALSE(Lit_MD2(Octets(c.octets), a));
            EXPECT_TRUE(a.Images.empty()); // the actor keeps what it had
        } else {
            Maillage_3D m;
            EXPECT_FALSE(Lit_3DS(Octets(c.octets), QString(), m));
            EXPECT_TRUE(m.Triangles.empty());
        }
    }
}

// A thousand variants of each fixture, cut short or with bits flipped: each is
// refused or read into a shape whose indices all hold.
TEST(Modeles, MilleVariantesDeChaqueFichier) {
    std::mt19937 hasard(20261227);
    for (const bool md2 : {true, false}) {
        const std::string original = md2 ? modeles::MD2_Deux_Animations() : modeles::Cube_3DS();
        for (int i = 0; i < 1000; ++i) {
            std::string v = original;
            if (i % 3 == 0) {
                v.resize(hasard() % v.size());
            } else {
                for (int k = 0, n = 1 + int(hasard() % 8); k < n; ++k)
                    v[hasard() % v.size()] ^= char(1 << (hasard() % 8));
            }
            if (md2) {
                Acteur_3D a;
                if (!Lit_MD2(Octets(v), a)) continue;
                for (const auto& image : a.Images)
                    ASSERT_EQ(image.Positions.size(), a.Images[0].Positions.size());
                for (const auto& t : a.Triangles)
                    for (const auto& c : t) ASSERT_LT(c.Sommet, a.Images[0].Positions.size());
                for (const auto& an : a.Animations) ASSERT_LT(size_t(an.Fin), a.Images.size());
                std::vector<QVector3D> p, n;
                a.Animation_Mode = Acteur_3D::Mode::Boucle;
                a.Avance(0.35f);
                a.Image_Affichee(p, n);
            } else {
                Maillage_3D m;
                if (Lit_3DS(Octets(v), QString(), m)) {
                    ASSERT_EQ(m.Triangles.size() % 3, 0u);
                }
            }
        }
    }
}

} // namespace
