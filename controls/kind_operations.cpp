// The operations each kind serves, one row per kind: a new kind is one more
// row. The kinds of each operation are derived from the rows when the program
// is built.
#include "controls/kind_operations.h"

#include <initializer_list>

namespace {

// One row of Table, read from kind to operations; Derive turns the rows round into one set of
// kinds per operation. It stays a plain aggregate so that the nested braces of Table initialise it
// directly, and both members can be read while compiling. Table is a static constant, so the
// arrays behind the operation lists live as long as the table does; a row built as a local
// variable would have a list that ends with that variable, and must not hand the list on.
struct Genre_Operations {
    // The kind is taken from this field, not from the row's position, so rows may stand in any
    // order. The two already differ: SYNEDIT is the row at index 45 but is kind 46, because no
    // kind has the number 45. The value must lie from 0 to Nombre_Types_Objets, here 47, since
    // Ajoute ignores an element outside the set without any error. A new kind numbered 48 would
    // therefore compile with its row, yet appear in no set until that constant is raised.
    Genre_Objet genre;
    // The order of the list has no effect on the sets, and naming an operation twice only sets the
    // same bit again. Leaving one out is what excludes the kind: DRAW_GRID lists Lit_Grille but
    // not Grille, so it is found in the first set and not in the second. Each value becomes an
    // index into an array of Nombre_Operations sets, so that constant must stay above the highest
    // operation used; an index beyond the array would stop the build, as the evaluation happens at
    // compile time.
    std::initializer_list<Operation> operations;
};

using enum Operation;

// Kind, and the operations it serves in the order of enum Operation.
// clang-format off
constexpr Genre_Operations Table[] = {
    {FORM0, {Legende, Clic, Double_Clic, Touche, Souris, Fin_Changement, Affichage, Fenetre, Police,
             Avec_Fenetre, Couleur, Place, Visibilite, Focus, Cible_Commande, Pere_OPTION,
             Pere_CONTAINER_TAB, Dessin, Cible_PRINT, Source_INPUT, Registre, Activite, Handle,
             Canevas, Pixel, Lit_Legende, Lit_Clic, Lit_Double_Clic, Lit_Souris}},
    {SCENE3D, {Clic, Declenche_Clic, Double_Clic, Souris, Avec_Fenetre, Couleur, Place, Visibilite,
               Deplace, Cible_PRINT, Registre, Activite, Handle, Lit_Clic, Lit_Double_Clic,
               Lit_Souris}},
    {BUTTON, {Legende, Clic, Declenche_Clic, Touche, Declenche_Touche, Souris, Police, Avec_Fenetre,
              Place, Visibilite, Focus, Deplace, Registre, Activite, Handle, Lit_Legende, Lit_Clic,
              Lit_Souris}},
    {EDIT, {Edite_Texte, Masque, Copie_Contenu, Clic, Declenche_Clic, Double_Clic, Touche,
            Declenche_Touche, Souris, Changement, Fin_Changement, Police, Avec_Fenetre, Couleur,
            Place, Visibilite, Focus, Deplace, Cible_PRINT, Source_INPUT, Registre, Activite,
            Handle, Lit_Texte, Lit_Clic, Lit_Double_Clic, Lit_Souris}},
    {MEMO, {Edite_Texte, Copie_Contenu, Clic, Declenche_Clic, Double_Clic, Touche, Declenche_Touche,
            Souris, Changement, Fin_Changement, Ajoute_Element, Elements, Choisit_Element, Vide,
            Charge, Ajoute_Fichier, Enregistre, Police, Noms_Polices, Avec_Fenetre, Couleur, Place,
            Visibilite, Focus, Deplace, Barres_Defilement, Coupe, Copie, Colle, Cible_PRINT,
            Registre, Activite, Handle, Lit_Texte, Texte_Multiligne, Compte, Lit_Clic,
            Lit_Double_Clic, Lit_Souris}},
    {COMBO, {Edite_Texte, Copie_Contenu, Clic, Declenche_Clic, Double_Clic, Touche,
             Declenche_Touche, Changement, Fin_Changement, Ajoute_Element, Elements,
             Choisit_Element, Vide, Tri, Deroule, Charge, Ajoute_Fichier, Enregistre, Police,
             Noms_Polices, Avec_Fenetre, Couleur, Place, Visibilite, Focus, Deplace, Cible_PRINT,
             Source_INPUT, Registre, Activite, Handle, Canevas, Lit_Texte, Element_Choisi, Compte,
             Lit_Clic, Lit_Double_Clic, Lit_Souris}},
    {ALPHA, {Legende, Clic, Declenche_Clic, Double_Clic, Souris, Police, Avec_Fenetre, Couleur,
             Place, Visibilite, Deplace, Registre, Activite, Canevas, Lit_Legende, Lit_Clic,
             Lit_Double_Clic, Lit_Souris}},
    {FORM, {Legende, Clic, Declenche_Clic, Double_Clic, Touche, Declenche_Touche, Souris, Affichage,
            Fenetre, Police, Avec_Fenetre, Couleur, Place, Visibilite, Focus, Cible_Commande,
            Conteneur, Pere_OPTION, Pere_CONTAINER_TAB, Dessin, Cible_PRINT, Source_INPUT, Registre,
            Activite, Handle, Canevas, Pixel, Lit_Legende, Lit_Clic, Lit_Double_Clic, Lit_Souris}},
    {LIST, {Copie_Contenu, Clic, Declenche_Clic, Double_Clic, Touche, Declenche_Touche, Souris,
            Ajoute_Element, Elements, Choisit_Element, Vide, Tri, Charge, Ajoute_Fichier,
            Enregistre, Police, Noms_Polices, Avec_Fenetre, Couleur, Place, Visibilite, Focus,
            Deplace, Colle, Cible_PRINT, Registre, Activite, Handle, Canevas, Element_Choisi,
            Compte, Lit_Clic, Lit_Double_Clic, Lit_Souris}},
    {PICTURE, {Clic, Declenche_Clic, Double_Clic, Souris, Charge, Enregistre, Police, Avec_Fenetre,
               Couleur, Place, Visibilite, Deplace, Copie, Colle, Dessin, Cible_PRINT, Registre,
               Activite, Canevas, Pixel, Lit_Clic, Lit_Double_Clic, Lit_Souris}},
    {CHECK, {Legende, Clic, Declenche_Clic, Touche, Declenche_Touche, Souris, Marque, Police,
             Avec_Fenetre, Couleur, Place, Visibilite, Focus, Deplace, Registre, Activite, Handle,
             Lit_Legende, Lit_Marque, Lit_Clic, Lit_Souris}},
    {OPTION, {Legende, Clic, Declenche_Clic, Double_Clic, Touche, Declenche_Touche, Souris, Marque,
              Police, Avec_Fenetre, Couleur, Place, Visibilite, Focus, Deplace, Registre, Activite,
              Handle, Lit_Legende, Lit_Marque, Lit_Clic, Lit_Double_Clic, Lit_Souris}},
    {MAIN_MENU, {Menu_Coche, Pere_SUB_MENU, Registre, Handle}},
    {SUB_MENU, {Legende, Clic, Declenche_Clic, Marque, Menu_Coche, Visibilite, Deplace,
                Pere_SUB_MENU, Registre, Activite, Handle, Lit_Legende, Lit_Clic}},
    {SOUND, {Charge, Deplace, Joue, Joue_Attend, Registre, Handle}},
    {MOVIE, {Charge, Avec_Fenetre, Couleur, Place, Visibilite, Focus, Deplace, Joue, Registre,
             Activite, Handle, Lit_Souris}},
    {TRACK_BAR, {Changement, Fin_Changement, Avec_Fenetre, Place, Visibilite, Focus, Deplace,
                 Bornes, Orientation, Registre, Activite, Handle, Lit_Souris}},
    {OPEN_DIALOG, {Dialogue, Registre, Handle}},
    {SAVE_DIALOG, {Dialogue, Registre, Handle}},
    {SCROLL_BAR, {Changement, Fin_Changement, Avec_Fenetre, Place, Visibilite, Focus, Deplace,
                  Bornes, Orientation, Registre, Activite, Handle, Lit_Souris}},
    {PROGRESS_BAR, {Souris, Avec_Fenetre, Place, Visibilite, Focus, Deplace, Bornes, Orientation,
                    Registre, Activite, Handle, Lit_Souris}},
    {SPIN, {Edite_Texte, Clic, Declenche_Clic, Double_Clic, Touche, Declenche_Touche, Souris,
            Changement, Fin_Changement, Police, Avec_Fenetre, Couleur, Place, Visibilite, Focus,
            Deplace, Bornes, Registre, Activite, Handle, Lit_Texte, Lit_Clic, Lit_Double_Clic,
            Lit_Souris}},
    {GRID, {Clic, Declenche_Clic, Double_Clic, Touche, Declenche_Touche, Souris, Police,
            Avec_Fenetre, Couleur, Place, Visibilite, Focus, Deplace, Barres_Defilement, Grille,
            Registre, Activite, Handle, Canevas, Lit_Grille, Lit_Clic, Lit_Double_Clic,
            Lit_Souris}},
    {CONTAINER, {Legende, Clic, Declenche_Clic, Double_Clic, Souris, Fin_Changement, Police,
                 Avec_Fenetre, Couleur, Place, Visibilite, Focus, Cible_Commande, Conteneur,
                 Deplace, Pere_OPTION, Pere_CONTAINER_TAB, Registre, Activite, Handle, Lit_Legende,
                 Lit_Clic, Lit_Double_Clic, Lit_Souris}},
    {MEMO_RICH, {Edite_Texte, Copie_Contenu, Clic, Double_Clic, Touche, Declenche_Touche, Souris,
                 Changement, Fin_Changement, Ajoute_Element, Elements, Choisit_Element, Vide,
                 Charge, Ajoute_Fichier, Enregistre, Police, Avec_Fenetre, Couleur, Place,
                 Visibilite, Focus, Deplace, Barres_Defilement, Registre, Activite, Handle,
                 Lit_Texte, Texte_Multiligne, Compte, Lit_Souris}},
    {BUTTON_PICTURE, {Legende, Clic, Declenche_Clic, Touche, Declenche_Touche, Souris, Charge,
                      Police, Avec_Fenetre, Couleur, Place, Visibilite, Focus, Deplace, Dessin,
                      Registre, Activite, Handle, Lit_Legende, Lit_Clic, Lit_Souris}},
    {DLIST, {Copie_Contenu, Ajoute_Element, Elements, Vide, Tri, Charge, Ajoute_Fichier, Enregistre,
             Noms_Polices, Registre, Compte}},
    {SCENE2D, {Clic, Declenche_Clic, Touche, Declenche_Touche, Souris, Charge, Enregistre, Police,
               Avec_Fenetre, Couleur, Place, Visibilite, Focus, Deplace, Registre, Activite, Handle,
               Lit_Clic, Lit_Souris}},
    {TIMER, {Clic, Minuteur, Deplace, Registre, Activite, Lit_Clic}},
    {PANEL, {Legende, Clic, Declenche_Clic, Double_Clic, Souris, Police, Avec_Fenetre, Couleur,
             Place, Visibilite, Focus, Cible_Commande, Conteneur, Deplace, Pere_OPTION,
             Pere_CONTAINER_TAB, Registre, Activite, Handle, Lit_Legende, Lit_Clic, Lit_Double_Clic,
             Lit_Souris}},
    {DRAW_GRID, {Clic, Avec_Fenetre, Place, Visibilite, Focus, Deplace, Registre, Activite, Handle,
                 Lit_Grille, Lit_Clic, Lit_Souris}},
    {MAIN_MENU_POP, {Clic, Deroule, Deplace, Pere_SUB_MENU, Registre, Handle, Lit_Clic}},
    {CONTAINER_OPTION, {Legende, Clic, Police, Avec_Fenetre, Couleur, Place, Visibilite, Focus,
                        Conteneur, Deplace, Pere_OPTION, Registre, Activite, Handle, Lit_Legende,
                        Option_Cochee, Lit_Clic, Lit_Souris}},
    {OPEN_DIALOG_PIC, {Clic, Deplace, Dialogue, Registre, Handle, Lit_Clic}},
    {SAVE_DIALOG_PIC, {Clic, Deplace, Dialogue, Registre, Handle, Lit_Clic}},
    {SHAPE, {Clic, Avec_Fenetre, Couleur, Contour, Place, Visibilite, Deplace, Registre, Activite,
             Lit_Clic, Lit_Souris}},
    {HVIEWER, {Copie_Contenu, Clic, Ajoute_Element, Vide, Charge, Avec_Fenetre, Place, Visibilite,
               Deplace, Colle, Registre, Activite, Handle, Lit_Clic, Lit_Souris}},
    {SERIAL, {Clic, Port_Serie, Deplace, Registre, Compte, Lit_Clic}},
    {LED1, {Clic, Marque, Avec_Fenetre, Couleur, Place, Visibilite, Deplace, Registre, Activite,
            Lit_Marque, Lit_Clic, Lit_Souris}},
    {DIGIT1, {Legende, Clic, Avec_Fenetre, Couleur, Place, Visibilite, Deplace, Registre, Activite,
              Lit_Clic, Lit_Souris}},
    {SWITCH1, {Legende, Clic, Souris, Marque, Avec_Fenetre, Place, Visibilite, Deplace, Registre,
               Activite, Lit_Marque, Lit_Clic, Lit_Souris}},
    {IMAGE, {Clic, Charge, Enregistre, Deplace, Copie, Colle, Registre, Lit_Clic, Lit_Souris}},
    {CONTAINER_TAB, {Clic, Souris, Police, Avec_Fenetre, Place, Visibilite, Focus, Conteneur,
                     Deplace, Pere_TAB, Registre, Activite, Handle, Lit_Clic, Lit_Souris}},
    {TAB, {Legende, Clic, Souris, Affichage, Marque, Police, Avec_Fenetre, Visibilite, Focus,
           Cible_Commande, Conteneur, Deplace, Pere_OPTION, Registre, Activite, Handle, Lit_Legende,
           Lit_Marque, Lit_Clic, Lit_Souris}},
    {LIST_VIEW, {Clic, Ajoute_Element, Police, Avec_Fenetre, Place, Visibilite, Deplace, Registre,
                 Activite, Handle, Lit_Clic, Lit_Souris}},
    {SYNEDIT, {Copie_Contenu, Clic, Double_Clic, Touche, Declenche_Touche, Souris, Changement,
               Fin_Changement, Ajoute_Element, Elements, Choisit_Element, Vide, Charge, Enregistre,
               Police, Avec_Fenetre, Couleur, Place, Visibilite, Focus, Deplace, Registre, Activite,
               Handle, Lit_Texte, Texte_Multiligne, Compte, Lit_Clic, Lit_Souris}},
    {CHART, {Clic, Souris, Ajoute_Element, Vide, Police, Avec_Fenetre, Couleur, Place, Visibilite,
             Focus, Deplace, Registre, Activite, Handle, Lit_Clic, Lit_Souris}},
};
// clang-format on

constexpr std::array<Genres, Nombre_Operations> Derive() {
    // The empty braces start every set with no kinds, which the loop relies on because it only
    // adds bits. An operation that no row names thus keeps an empty set, and Contient answers
    // false for each kind. A set covers kinds 0 to 47, that is 48 elements, and takes (48 + 63) /
    // 64 = 1 word of 64 bits. The word count follows the number of kinds by itself: with 65
    // elements it would become (65 + 63) / 64 = 2.
    std::array<Genres, Nombre_Operations> genres{};
    // Goes through the rows and adds the row's kind to the set of each operation listed. The
    // MAIN_MENU row, kind 12, sets bit 12 in four sets: Menu_Coche, Pere_SUB_MENU, Registre and
    // Handle. The SUB_MENU row then adds bit 13 to Menu_Coche among others, and as no other row
    // names Menu_Coche, its set ends as 0x3000. Pere_SUB_MENU also receives bit 31 from
    // MAIN_MENU_POP. Two rows for the same kind would merge, so an operation dropped from one of
    // them would remain if the other still listed it.
    for (const Genre_Operations& ligne : Table)
        for (Operation o : ligne.operations) genres[size_t(o)].Ajoute(ligne.genre);
    // The position in the result is the operation's number and the bit inside it is the kind's
    // number, so asking whether a kind serves an operation takes one index and one bit test, with
    // no search through the rows. FORM0 is kind 0 and uses bit 0 like any other kind; the host
    // window needs no special case in a lookup.
    return genres;
}

} // namespace

// With constinit the build fails if Derive cannot be evaluated at compile time, instead of quietly
// moving the work to program start. The sets are therefore ready before any dynamic
// initialisation, and a static object in another source file can consult them from its constructor
// whatever the order of initialisation. Being const as well, they cannot be adjusted at run time:
// what a kind serves changes only through its row in Table. Contient returns false for a kind
// outside 0 to 47, but the operation used as the index is not checked, so it must be below
// Nombre_Operations.
constinit const std::array<Genres, Nombre_Operations> Genres_Operations = Derive();
