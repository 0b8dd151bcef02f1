// The 3DS reader: assimp reads the file from memory, with the 3DS reader only
// (the first chunk must be the 3DS main chunk, no other format is tried), and
// its meshes are gathered into one list of triangles in the file's frame.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <cstring>

#include "platform/model_files.h"

namespace {

constexpr size_t Triangles_Max = 1 << 22;

// The picture `nom` names beside the file, its letter case ignored; only a
// plain file name of that folder is looked up, never a path.
QImage Texture_Voisine(const QString& dossier, const QString& nom) {
    const QString simple = QString(nom).replace('\\', '/').section('/', -1);
    if (simple.isEmpty() || simple == "." || simple == "..") return {};
    const QDir d(dossier);
    for (const QString& f : d.entryList(QDir::Files))
        if (f.compare(simple, Qt::CaseInsensitive) == 0) return QImage(d.filePath(f));
    return {};
}

// The file's Z axis points up; ours is Y.
QVector3D Vers_Y_Haut(const aiVector3D& v) {
    return QVector3D(v.x, v.z, -v.y);
}

} // namespace

bool Lit_3DS(const QByteArray& donnees, const QString& dossier, Maillage_3D& maillage) {
    // The main chunk: its identifier, and a length within the file.
    if (donnees.size() < 6) return false;
    const auto* o = reinterpret_cast<const uint8_t*>(donnees.constData());
    const uint32_t longueur = uint32_t(o[2] | o[3] << 8 | o[4] << 16) | uint32_t(o[5]) << 24;
    if (o[0] != 0x4D || o[1] != 0x4D || longueur < 6 || longueur > uint32_t(donnees.size()))
        return false;

    Assimp::Importer lecteur;
    const aiScene* scene = lecteur.ReadFileFromMemory(
        donnees.constData(), size_t(donnees.size()),
        aiProcess_Triangulate | aiProcess_GenSmoothNormals | aiProcess_PreTransformVertices |
            aiProcess_ValidateDataStructure | aiProcess_SortByPType,
        "3ds");
    if (!scene || (scene->mFlags & AI_SCENE_FLAGS_INCOMPLETE) || !scene->mRootNode) return false;

    std::vector<Sommet_3D> triangles;
    QImage texture;
    QVector4D diffuse(-1, 0, 0, 0);
    for (unsigned i = 0; i < scene->mNumMeshes; ++i) {
        const aiMesh* m = scene->mMeshes[i];
        if (!m || !m->mVertices || !(m->mPrimitiveTypes & aiPrimitiveType_TRIANGLE)) continue;
        if (m->mMaterialIndex < scene->mNumMaterials) {
            const aiMaterial* mat = scene->mMaterials[m->mMaterialIndex];
            aiString chemin;
            if (texture.isNull() &&
                mat->GetTexture(aiTextureType_DIFFUSE, 0, &chemin) == AI_SUCCESS)
                texture = Texture_Voisine(dossier, QString::fromLocal8Bit(chemin.C_Str()));
            aiColor4D c;
            if (diffuse.x() < 0 && mat->Get(AI_MATKEY_COLOR_DIFFUSE, c) == AI_SUCCESS)
                diffuse = QVector4D(c.r, c.g, c.b, 1);
        }
        for (unsigned f = 0; f < m->mNumFaces; ++f) {
            const aiFace& face = m->mFaces[f];
            if (face.mNumIndices != 3 || !face.mIndices) continue;
            if (triangles.size() / 3 >= Triangles_Max) return false;
            for (unsigned k = 0; k < 3; ++k) {
                const unsigned v = face.mIndices[k];
                if (v >= m->mNumVertices) return false;
                Sommet_3D s;
                s.Position = Vers_Y_Haut(m->mVertices[v]);
                if (m->mNormals) s.Normale = Vers_Y_Haut(m->mNormals[v]).normalized();
                if (m->mTextureCoords[0]) {
                    s.S = m->mTextureCoords[0][v].x;
                    s.T = m->mTextureCoords[0][v].y;
                }
                triangles.push_back(s);
            }
        }
    }
    if (triangles.empty()) return false;
    maillage.Triangles = std::move(triangles);
    if (diffuse.x() >= 0) maillage.Materiau.Diffuse = diffuse;
    if (!texture.isNull()) maillage.Materiau.Fixe_Texture(texture);
    return true;
}

bool Charge_3DS(const QString& chemin, Maillage_3D& maillage) {
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly)) return false;
    if (fichier.size() > 256 << 20) return false;
    return Lit_3DS(fichier.readAll(), QFileInfo(chemin).absolutePath(), maillage);
}
