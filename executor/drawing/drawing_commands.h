// The drawing family: the 2D target, its pen, its fill and its figures.
#pragma once

#include "executor/dispatch/keywords.h"
#include "kernel/host_window.h"

// Drawing on the 2D target (drawing/canvas.cpp).
void Commande_2D_TARGET_IS();
void Commande_CLS();
void Commande_2D_POINT();
void Commande_2D_LINE();
void Commande_2D_POLY_FROM();
void Commande_2D_POLY_TO();
void Commande_2D_RECTANGLE();
void Commande_2D_ELLIPSE();
void Commande_2D_CIRCLE();
void Commande_2D_ARC();
void Commande_2D_FLOOD();
void Commande_2D_PEN_COLOR();
void Commande_2D_FILL_COLOR();
void Commande_2D_PEN_WIDTH();
template <Qt::PenStyle Style> void Commande_2D_PEN_STYLE();
template <Qt::BrushStyle Style> void Commande_2D_FILL_STYLE();
void Commande_2D_IMAGE_COPY();
void Commande_2D_IMAGE_PASTE();

// The keyword rows (drawing_keywords.cpp).
extern const Table_Mots_Cles Mots_Cles_Dessin;
