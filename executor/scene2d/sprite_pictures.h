// The pixel work on sprite pictures, 32 bits a pixel, row by row: the mask of a
// picture, a scaled copy, the three filters, the picture of a text. None keeps
// state; a picture too large to hold comes back null.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdint>

class QFont;

// White where the picture has the transparent colour, black elsewhere.
QImage Masque_Sprite(const QImage& image, const QColor& transparente);

// The picture drawn stretched to `largeur` x `hauteur` (0 gives an empty one).
QImage Image_Etiree(const QImage& image, int largeur, int hauteur);

// The filters of strength V (-128 to 127): each non-black pixel changes, black
// pixels (the transparent ones) stay black.
enum class Filtre_Sprite { Gamma, Contraste, Luminosite };
void Filtre(QImage& image, Filtre_Sprite filtre, int32_t v);

// The width and height of `texte` in `police`, and its picture: the text in
// `couleur` on black.
QSize Taille_Texte(const QString& texte, const QFont& police);
QImage Image_Texte(const QString& texte, const QFont& police, const QColor& couleur, QSize taille);
