// Functions of one number that read a system object, F(N): its registry entry
// (OBJECT_EXISTS, OBJECT_TYPE, OBJECT_INTERNAL, PARENT), its state, place, size
// and handles, what the user changed in it (checks, selections, carets, grid
// sizes), and the clicks and mouse data its events left in the registry. One
// line of the table below per function: its operation (the kinds serving it,
// FORM0 among them or not) and its reader; the reader of a kind whose component is not built
// answers nothing, and the function then refuses the kind.
#include "evaluator/object_functions.h"

#include <QWidget>
#include <array>
#include <cmath>
#include <utility>

#include "controls/synedit.h"
#include "evaluator/calls.h"
#include "kernel/components.h"
#include "kernel/host_window.h"
#include "kernel/object_items.h"
#include "kernel/objects.h"

bool Numero_Objet_Arrondi(const Appel& a, int k, int64_t& n) {
    double x;
    if (!a.Lit_Nombre(k, x)) return false;
    const double r = std::nearbyint(x);
    n = r >= -2147483648.0 && r <= 2147483647.0 ? int64_t(r) : -1;
    return true;
}

bool Dans_Registre(int64_t n) {
    return n >= 0 && n <= Contexte.Max_Objets && size_t(n) < Table_Objets.size();
}

Objet_Lu Objet_Numero(int32_t n) {
    Tableau_Objets& e = Table_Objets[size_t(n)];
    if (n == 0) return {0, 0, &e, Form1};
    return {n, e.Type_Objet, &e, e.Composant};
}

std::optional<Objet_Lu> Controle_Objet(const Appel& a, int64_t n, Operation operation) {
    Detail echec = Detail::Vide;
    if (!Dans_Registre(n))
        echec = Detail::Objet_Hors_Limites;
    else if (n != 0 && Objet_Inexistant(int32_t(n)))
        echec = Detail::Objet_Non_Cree;
    else {
        const Objet_Lu o = Objet_Numero(int32_t(n));
        if (Accepte(operation, o.type)) return o;
        echec = Detail::Genre_Non_Servi;
    }
    a.Echec(echec);
    return std::nullopt;
}

namespace {

using Valeur = std::optional<Nombre>;
using Lecture = Valeur (*)(const Objet_Lu&);

template <typename T> T* Comme(const Objet_Lu& o) {
    return dynamic_cast<T*>(o.composant);
}
// What `lit` reads of a component of class C; nothing for another class.
template <typename C, typename F> Valeur Si(const Objet_Lu& o, F lit) {
    const C* c = Comme<const C>(o);
    return c ? Valeur(lit(*c)) : std::nullopt;
}

// The low 32 bits of a native window's identifier, the window made if need be.
Nombre Fenetre_Native(QWidget& w) {
    return Nombre(uint32_t(w.winId()));
}

// The component's own flags, not the effective state: a control on a hidden or
// disabled form still shows and is enabled (Qt marks a widget disabled by its
// own setEnabled with WA_ForceDisabled, one disabled through an ancestor with
// WA_Disabled only).
std::optional<bool> Actif(const Objet_Lu& o) {
    const Etat_Genre* etat = Descripteur(o.type).etat;
    if (!etat || !etat->actif || !o.composant) return std::nullopt;
    return etat->actif(o.composant);
}
std::optional<bool> Visible(const Objet_Lu& o) {
    const Etat_Genre* etat = Descripteur(o.type).etat;
    if (!etat || !etat->visible || !o.composant) return std::nullopt;
    return etat->visible(o.composant);
}
template <std::optional<bool> (*Etat)(const Objet_Lu&), bool Oui> Valeur Selon(const Objet_Lu& o) {
    const std::optional<bool> v = Etat(o);
    return v ? Valeur(*v == Oui) : std::nullopt;
}

// A window's place and size include its frame; a control's are in its
// parent's client area. The client area is inside the frame or border.
enum class Mesure { Gauche, Haut, Largeur, Hauteur, Largeur_Client, Hauteur_Client };
template <Mesure M> Valeur Geometrie(const Objet_Lu& o) {
    const QWidget* w = Comme<QWidget>(o);
    if (!w) return std::nullopt;
    const QRect cadre = w->isWindow() ? w->frameGeometry() : w->geometry();
    switch (M) {
    case Mesure::Gauche: return cadre.x();
    case Mesure::Haut: return cadre.y();
    case Mesure::Largeur: return cadre.width();
    case Mesure::Hauteur: return cadre.height();
    case Mesure::Largeur_Client: return w->contentsRect().width();
    case Mesure::Hauteur_Client: return w->contentsRect().height();
    }
    return std::nullopt;
}

// A dialog has a window only while it is shown; a component without a window
// has no handle.
Valeur Handle(const Objet_Lu& o) {
    QWidget* w = Comme<QWidget>(o);
    if (!w || (Accepte(Operation::Dialogue, o.type) && !w->isVisible())) return 0;
    return Fenetre_Native(*w);
}

// The canvas of FORM0, a FORM or a PICTURE (made at the widget's size if it has
// none) is named by its image, which lives as long as the object; the other
// kinds draw in their window.
Valeur Handle_Canevas(const Objet_Lu& o) {
    if (Surface_Dessin* s = Surface_Objet(o.n))
        return Nombre(uint32_t(reinterpret_cast<uintptr_t>(&s->Canevas())));
    QWidget* w = Comme<QWidget>(o);
    return w ? Valeur(Fenetre_Native(*w)) : std::nullopt;
}

Valeur Existe(const Objet_Lu&) {
    return 1;
}
Valeur Type(const Objet_Lu& o) {
    return o.type;
}
// The low 32 bits of the component's address: aligned, so never -1; live
// components differ as long as the heap spans less than 4 GiB.
Valeur Interne(const Objet_Lu& o) {
    if (!o.composant) return -1;
    return int32_t(uint32_t(reinterpret_cast<uintptr_t>(o.composant)));
}
Valeur Parent(const Objet_Lu& o) {
    return o.n == 0 ? -1 : o.entree->Parent;
}

// A TAB is on when it is the current page of the CONTAINER_TAB holding it.
Valeur Coche(const Objet_Lu& o) {
    const auto coche = Descripteur(o.type).coche;
    return coche && o.composant ? Valeur(coche(o.composant)) : std::nullopt;
}

// The highest-numbered checked OPTION whose registry parent is the group.
Valeur Option_Cochee(const Objet_Lu& o) {
    const auto coche = Descripteur(OPTION).coche;
    int32_t cochee = -1;
    for (int32_t i = 1; Dans_Registre(i); ++i) {
        const Tableau_Objets& e = Table_Objets[size_t(i)];
        if (e.Numero != i || e.Parent != o.n || e.Type_Objet != OPTION) continue;
        if (e.Composant && coche(e.Composant)) cochee = i;
    }
    return cochee;
}

// A field of the registry entry that the object's events fill; a flag is
// cleared once read.
template <int32_t Tableau_Objets::*Champ, bool Efface> Valeur Donnee(const Objet_Lu& o) {
    const int32_t v = o.entree->*Champ;
    if (Efface) o.entree->*Champ = 0;
    return v;
}
template <int32_t Tableau_Objets::*Champ> constexpr Lecture Drapeau = Donnee<Champ, true>;
template <int32_t Tableau_Objets::*Champ> constexpr Lecture Position = Donnee<Champ, false>;

Valeur Compte(const Objet_Lu& o) {
    if (o.type == SERIAL) return o.entree->Octets_Recus;
    if (!o.composant) return std::nullopt;
    return Elements_Objet(o.n).Compte();
}

Valeur Entree_Choisie(const Objet_Lu& o) {
    const Elements_Genre* e = Descripteur(o.type).elements;
    if (!e || !e->choisi || !o.composant) return std::nullopt;
    return e->choisi(o.composant) + 1;
}

Valeur Position_Barre(const Objet_Lu& o) {
    const Valeur_Genre* v = Descripteur(o.type).valeur;
    return v && o.composant ? Valeur(v->lit(o.composant)) : std::nullopt;
}

// The caret of an edit-like object; the lines and columns of a document's.
Valeur Caret(const Objet_Lu& o) {
    const Edition_Genre* e = Descripteur(o.type).edition;
    return e && o.composant ? Valeur(e->Debut_Selection(o.composant)) : std::nullopt;
}
template <int Ligne_Colonne::*Champ, int Depuis> Valeur Au_Caret(const Objet_Lu& o) {
    const Edition_Genre* e = Descripteur(o.type).edition;
    if (!e || !o.composant) return std::nullopt;
    return Valeur(e->caret(o.composant).*Champ + Depuis);
}
constexpr Lecture Colonne_Caret = Au_Caret<&Ligne_Colonne::colonne, 0>;
constexpr Lecture Ligne_Caret = Au_Caret<&Ligne_Colonne::ligne, 1>;

template <int32_t Objet_GRID::*Champ> Valeur Grille(const Objet_Lu& o) {
    return Si<Objet_GRID>(o, [](const Objet_GRID& g) { return g.*Champ; });
}
Valeur Colonnes_Grille(const Objet_Lu& o) {
    return Si<Objet_GRID>(o, [](const Objet_GRID& g) { return g.columnCount(); });
}
Valeur Lignes_Grille(const Objet_Lu& o) {
    return Si<Objet_GRID>(o, [](const Objet_GRID& g) { return g.rowCount(); });
}

// How a function treats a missing object: the object check, or (registry
// queries) a value in place of a missing object, numbers out of range failing
// or not.
enum class Controle { Objet, Registre_Plage, Registre };

struct Requete {
    const char* nom;
    Operation operation;
    Lecture lit;
    Controle controle = Controle::Objet;
    Nombre absent = 0; // the value of a registry query for a missing object
};

using T = Tableau_Objets;
using O = Operation;
constexpr Requete Requetes[] = {
    {"ACTIVE", O::Activite, Selon<Actif, true>},
    {"INACTIVE", O::Activite, Selon<Actif, false>},
    {"SHOW", O::Visibilite, Selon<Visible, true>},
    {"HIDE", O::Visibilite, Selon<Visible, false>},
    {"LEFT", O::Place, Geometrie<Mesure::Gauche>},
    {"TOP", O::Place, Geometrie<Mesure::Haut>},
    {"WIDTH", O::Place, Geometrie<Mesure::Largeur>},
    {"HEIGHT", O::Place, Geometrie<Mesure::Hauteur>},
    {"WIDTH_CLIENT", O::Place, Geometrie<Mesure::Largeur_Client>},
    {"HEIGHT_CLIENT", O::Place, Geometrie<Mesure::Hauteur_Client>},
    {"HANDLE", O::Handle, Handle},
    {"HANDLE_CANVAS", O::Canevas, Handle_Canevas},
    {"OBJECT_EXISTS", O::Registre, Existe, Controle::Registre, 0},
    {"OBJECT_TYPE", O::Registre, Type, Controle::Registre, -1},
    {"OBJECT_INTERNAL", O::Registre, Interne, Controle::Registre_Plage, -1},
    {"PARENT", O::Registre, Parent, Controle::Registre_Plage, -1},

    {"CHECKED", O::Lit_Marque, Coche},
    {"CHECKED_OPTION", O::Option_Cochee, Option_Cochee},
    {"CLICKED", O::Lit_Clic, Drapeau<&T::Clique>},
    {"DOUBLE_CLICKED", O::Lit_Double_Clic, Drapeau<&T::Double_Clique>},
    {"COUNT", O::Compte, Compte},
    {"ITEM_INDEX", O::Element_Choisi, Entree_Choisie},
    {"POSITION", O::Bornes, Position_Barre},
    {"CARET_POSITION", O::Lit_Texte, Caret},
    {"CARET_X_POSITION", O::Texte_Multiligne, Colonne_Caret},
    {"CARET_Y_POSITION", O::Texte_Multiligne, Ligne_Caret},
    {"GRID_COLUMN", O::Grille, Colonnes_Grille},
    {"GRID_COLUMN_FIXED", O::Grille, Grille<&Objet_GRID::Colonnes_Fixes>},
    {"GRID_COLUMN_WIDTH", O::Grille, Grille<&Objet_GRID::Largeur_Colonne>},
    {"GRID_ROW", O::Grille, Lignes_Grille},
    {"GRID_ROW_FIXED", O::Grille, Grille<&Objet_GRID::Lignes_Fixes>},
    {"GRID_ROW_HEIGHT", O::Grille, Grille<&Objet_GRID::Hauteur_Ligne>},

    {"MOUSE_LEFT_DOWN", O::Lit_Souris, Drapeau<&T::Gauche_Appuye>},
    {"MOUSE_LEFT_UP", O::Lit_Souris, Drapeau<&T::Gauche_Relache>},
    {"MOUSE_RIGHT_DOWN", O::Lit_Souris, Drapeau<&T::Droit_Appuye>},
    {"MOUSE_RIGHT_UP", O::Lit_Souris, Drapeau<&T::Droit_Relache>},
    {"MOUSE_X_LEFT_DOWN", O::Lit_Souris, Position<&T::X_Gauche_Appuye>},
    {"MOUSE_Y_LEFT_DOWN", O::Lit_Souris, Position<&T::Y_Gauche_Appuye>},
    {"MOUSE_X_LEFT_UP", O::Lit_Souris, Position<&T::X_Gauche_Relache>},
    {"MOUSE_Y_LEFT_UP", O::Lit_Souris, Position<&T::Y_Gauche_Relache>},
    {"MOUSE_X_RIGHT_DOWN", O::Lit_Souris, Position<&T::X_Droit_Appuye>},
    {"MOUSE_Y_RIGHT_DOWN", O::Lit_Souris, Position<&T::Y_Droit_Appuye>},
    {"MOUSE_X_RIGHT_UP", O::Lit_Souris, Position<&T::X_Droit_Relache>},
    {"MOUSE_Y_RIGHT_UP", O::Lit_Souris, Position<&T::Y_Droit_Relache>},
    {"MOUSE_X_POSITION", O::Lit_Souris, Position<&T::Souris_X>},
    {"MOUSE_Y_POSITION", O::Lit_Souris, Position<&T::Souris_Y>},
};

// The object the function reads, or the registry query's answer for a missing
// one; nothing after a failure.
std::optional<Objet_Lu> Objet_Demande(const Appel& a, const Requete& r, int64_t n) {
    if (r.controle == Controle::Objet) return Controle_Objet(a, n, r.operation);
    if (!Dans_Registre(n) && r.controle == Controle::Registre_Plage) {
        a.Echec(Detail::Objet_Hors_Limites);
        return std::nullopt;
    }
    if (!Dans_Registre(n) || (n != 0 && Objet_Inexistant(int32_t(n)))) {
        a.Resultat(r.absent);
        return std::nullopt;
    }
    return Objet_Numero(int32_t(n));
}

void Interroge(const Appel& a, const Requete& r) {
    int64_t n;
    if (!Numero_Objet_Arrondi(a, 1, n)) return;
    const std::optional<Objet_Lu> o = Objet_Demande(a, r, n);
    if (!o) return;
    if (const Valeur v = r.lit(*o))
        a.Resultat(*v);
    else
        a.Echec(Detail::Genre_Non_Servi);
}

template <size_t I> void Calcule(const Appel& a) {
    Interroge(a, Requetes[I]);
}
template <size_t... I>
constexpr std::array<Fonction_Integree, sizeof...(I)> Table(std::index_sequence<I...>) {
    return {{{Requetes[I].nom, Calcule<I>}...}};
}
constexpr auto Fonctions_Table = Table(std::make_index_sequence<std::size(Requetes)>{});

} // namespace

extern const Fonctions Fonctions_Objets{Fonctions_Table};
