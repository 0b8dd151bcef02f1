// The readers of model files: MD2 actors (a reader of our own) and 3DS meshes
// (through assimp). Every file is untrusted: a malformed one is refused (false)
// and leaves the node as it was; nothing is read outside the data.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/scene_graph.h"

// The MD2 file at `chemin`, or its bytes, into the actor: its key frames with
// their vertices decompressed, normals computed per vertex from each frame's
// faces, its triangles with their texture coordinates, and its animations, the
// runs of frames whose names agree once their trailing digits are dropped.
bool Charge_MD2(const QString& chemin, Acteur_3D& acteur);
bool Lit_MD2(const QByteArray& donnees, Acteur_3D& acteur);

// The 3DS file at `chemin`, or its bytes, into the mesh: all its triangles with
// smooth normals, and the first texture its materials name, looked up beside
// the file (`dossier`) whatever the letter case.
bool Charge_3DS(const QString& chemin, Maillage_3D& maillage);
bool Lit_3DS(const QByteArray& donnees, const QString& dossier, Maillage_3D& maillage);
