// PRINT output: drawn on the canvas of FORM0, a FORM or a PICTURE at the rounded
// cursor, stored in an EDIT, MEMO, COMBO or LIST, or a head-up text of a 3D scene. The cursor moves
// as FORM0's font measures the text.
#include "kernel/print_output.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "controls/scene3d.h"
#include "kernel/components.h"
#include "kernel/host_window.h"
#include "kernel/object_items.h"
#include "kernel/objects.h"
#include "platform/codepage.h"

namespace {

constexpr size_t Caracteres_Dessines = 1 << 16;

void Dessine(Surface_Dessin& surface, const QString& texte) {
    const Contexte_Interpreteur& f = Contexte;
    QWidget& w = surface.Widget();
    QPainter peintre(&surface.Canevas());
    peintre.setFont(w.font());
    peintre.setPen(w.palette().color(QPalette::WindowText));
    peintre.setBackgroundMode(Qt::OpaqueMode);
    peintre.setBackground(w.palette().color(QPalette::Window));
    const QPoint coin(int(std::nearbyint(f.Curseur_PRINT_X)),
                      int(std::nearbyint(f.Curseur_PRINT_Y)));
    peintre.drawText(QRect(coin, QSize(1 << 20, w.fontMetrics().height())),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texte);
    w.update();
}

// A head-up text with its own font in the scene of the 3D target, at the cursor,
// which goes one line down whatever the flag. No text without a target scene.
void Imprime_Scene3D(const std::string& octets) {
    Contexte_Interpreteur& f = Contexte;
    if (auto* viewer = Composant_De<Objet_SCENE3D, SCENE3D>(f.Cible_3D)) {
        auto* police = new Police_Tete_Haute;
        police->Police.setPointSize(std::max(1, f.Taille_PRINT));
        auto* texte = new Texte_Tete_Haute;
        texte->Police = police;
        texte->Couleur = QColor(f.Couleur_PRINT[0], f.Couleur_PRINT[1], f.Couleur_PRINT[2]);
        texte->Texte =
            cp1252::Vers_QString(std::string_view(octets).substr(0, Caracteres_Dessines));
        texte->X = float(f.Curseur_PRINT_X);
        texte->Y = float(f.Curseur_PRINT_Y);
        viewer->Scene().Racine->Ajoute_Enfant(texte);
        viewer->Scene().Racine->Ajoute_Enfant(police);
        f.Texte_HUD_Courant = texte;
        f.Police_HUD_Courante = police;
        f.Textes_HUD_PRINT.emplace_back(texte);
        f.Polices_HUD_PRINT.emplace_back(police);
        viewer->Actualise();
    }
    f.Curseur_PRINT_Y += f.Taille_PRINT + f.Interligne_PRINT;
}

// Stores the text in a target that keeps texts; false for a drawn target. The
// text is converted only for a target that keeps it.
// A memo's line, a list's item, is added as ITEM_ADD adds it: an empty line is a
// line, a combo box keeps its edit text.
bool Range(int32_t type, int32_t n, QWidget* w, const std::string& octets) {
    const auto texte = [&octets] { return cp1252::Vers_QString(octets); };
    switch (type) {
    case EDIT: static_cast<QLineEdit*>(w)->setText(texte()); return true;
    case MEMO:
    case COMBO:
    case LIST: Elements_Objet(n).Ajoute(texte()); return true;
    case SCENE3D: Imprime_Scene3D(octets); return true;
    default: return false;
    }
}

} // namespace

void Imprime(const std::string& texte, bool reste_sur_ligne) {
    Contexte_Interpreteur& f = Contexte;
    const int32_t cible = f.Cible_PRINT;
    // A target deleted since PRINT_TARGET_IS is no longer written on.
    QWidget* w = cible == 0 || Objet_Inexistant(cible) ? nullptr : Widget_Objet(cible);
    if (cible != 0 && w && Range(f.Type_Cible_PRINT, cible, w, texte)) return;
    // A drawn line shows its first characters only: the rest lies beyond any canvas,
    // and laying out millions of characters would take gigabytes.
    const QString t = cp1252::Vers_QString(std::string_view(texte).substr(0, Caracteres_Dessines));
    QCoreApplication::processEvents();
    if (!t.isEmpty())
        if (Surface_Dessin* surface = cible == 0 ? Form1 : (w ? Surface_Objet(cible) : nullptr))
            Dessine(*surface, t);
    if (reste_sur_ligne) {
        f.Curseur_PRINT_X += Form1->fontMetrics().horizontalAdvance(t);
        return;
    }
    f.Curseur_PRINT_X = 0;
    f.Curseur_PRINT_Y += f.Taille_PRINT + f.Interligne_PRINT;
}

void ClearPrint() {
    Contexte_Interpreteur& f = Contexte;
    for (auto* liste : {&f.Textes_HUD_PRINT, &f.Polices_HUD_PRINT}) {
        for (QPointer<QObject>& objet : *liste) delete objet.data();
        liste->clear();
    }
    // The scenes show their texts no more.
    for (QObject* scene : Instances_Objets[SCENE3D])
        if (scene) static_cast<Objet_SCENE3D*>(scene)->Actualise();
    f.Curseur_PRINT_X = f.Curseur_PRINT_Y = 0;
}
