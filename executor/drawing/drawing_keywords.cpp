// The drawing family's keyword rows: the 2D target, its pen, fill and figures.
#include "executor/drawing/drawing_commands.h"

namespace {

// Ties each drawing keyword to the form of its parameters and to the function that carries it out.
// The handlers take no C++ arguments, so a pen or fill style is fixed in the row itself as a
// template argument: 2D_PEN_DOT needs no parameter because its row names the Qt::DotLine
// instantiation. Two pairs of keywords share a handler and so act alike: 2D_CLEAR with CLS, and
// 2D_FILL_ON with 2D_FILL_SOLID. Rows stand grouped by form, from Seul up to Cinq, and
// alphabetically within each group.
const Mot_Cle Mots[] = {
    {"2D_CLEAR", Forme::Seul, Commande_CLS},
    {"2D_FILL_CROSS", Forme::Seul, Commande_2D_FILL_STYLE<Qt::CrossPattern>},
    {"2D_FILL_DIAGONAL_CROSS", Forme::Seul, Commande_2D_FILL_STYLE<Qt::DiagCrossPattern>},
    {"2D_FILL_DIAGONAL_DOWN", Forme::Seul, Commande_2D_FILL_STYLE<Qt::FDiagPattern>},
    {"2D_FILL_DIAGONAL_UP", Forme::Seul, Commande_2D_FILL_STYLE<Qt::BDiagPattern>},
    {"2D_FILL_HORIZONTAL", Forme::Seul, Commande_2D_FILL_STYLE<Qt::HorPattern>},
    {"2D_FILL_OFF", Forme::Seul, Commande_2D_FILL_STYLE<Qt::NoBrush>},
    {"2D_FILL_ON", Forme::Seul, Commande_2D_FILL_STYLE<Qt::SolidPattern>},
    {"2D_FILL_SOLID", Forme::Seul, Commande_2D_FILL_STYLE<Qt::SolidPattern>},
    {"2D_FILL_VERTICAL", Forme::Seul, Commande_2D_FILL_STYLE<Qt::VerPattern>},
    {"2D_PEN_DASH", Forme::Seul, Commande_2D_PEN_STYLE<Qt::DashLine>},
    {"2D_PEN_DASH_DOT", Forme::Seul, Commande_2D_PEN_STYLE<Qt::DashDotLine>},
    {"2D_PEN_DASH_DOT_DOT", Forme::Seul, Commande_2D_PEN_STYLE<Qt::DashDotDotLine>},
    {"2D_PEN_DOT", Forme::Seul, Commande_2D_PEN_STYLE<Qt::DotLine>},
    {"2D_PEN_SOLID", Forme::Seul, Commande_2D_PEN_STYLE<Qt::SolidLine>},
    {"CLS", Forme::Seul, Commande_CLS},
    {"2D_PEN_WIDTH", Forme::Reste, Commande_2D_PEN_WIDTH},
    {"2D_TARGET_IS", Forme::Reste, Commande_2D_TARGET_IS},
    {"2D_POINT", Forme::Deux, Commande_2D_POINT},
    {"2D_POLY_FROM", Forme::Deux, Commande_2D_POLY_FROM},
    {"2D_POLY_TO", Forme::Deux, Commande_2D_POLY_TO},
    {"2D_CIRCLE", Forme::Trois, Commande_2D_CIRCLE},
    {"2D_FILL_COLOR", Forme::Trois, Commande_2D_FILL_COLOR},
    {"2D_IMAGE_PASTE", Forme::Trois, Commande_2D_IMAGE_PASTE},
    {"2D_PEN_COLOR", Forme::Trois, Commande_2D_PEN_COLOR},
    {"2D_ELLIPSE", Forme::Quatre, Commande_2D_ELLIPSE},
    {"2D_LINE", Forme::Quatre, Commande_2D_LINE},
    {"2D_RECTANGLE", Forme::Quatre, Commande_2D_RECTANGLE},
    {"2D_ARC", Forme::Cinq, Commande_2D_ARC},
    {"2D_FLOOD", Forme::Cinq, Commande_2D_FLOOD},
    {"2D_IMAGE_COPY", Forme::Cinq, Commande_2D_IMAGE_COPY},
};

} // namespace

// The rows above are private to this source, so the family is reached through this object. A const
// at namespace scope is internal by default; the extern declaration in drawing_commands.h,
// included above, is what gives it external linkage.
const Table_Mots_Cles Mots_Cles_Dessin{Mots};
