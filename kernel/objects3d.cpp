/*
 * Keeps two parallel tables, entries and scene-graph nodes, indexed by 3D number, with a total and
 * a count per kind. A number is occupied when its entry stores that same number, so clearing an
 * entry frees it. Room must be made before an object is registered, because registration indexes
 * the tables and does not grow them. Whole-table and per-scene deletions go through the
 * single-object one, which keeps counts, links and nodes in step.
 */
#include "kernel/objects3d.h"

#include <new>

#include "kernel/context.h"
#include "kernel/errors.h"
#include "platform/scene_graph.h"

std::vector<Tableau_Objets_3D> Table_Objets_3D;
std::vector<Noeud_3D*> Noeuds_Objets_3D;
std::array<int32_t, Nombre_Genres_3D + 1> Comptes_Objets_3D{};
int32_t Nombre_Objets_3D = 0;

void Init_Objets_3D() {
    // Runs before the tables are reassigned, which would drop the node pointers without freeing
    // them.
    Supprime_Tous_Objets_3D();
    Contexte_Interpreteur& f = Contexte;
    f.Max_Objets_3D = f.Capacite_Objets_3D = 25;
    Table_Objets_3D.assign(26, Tableau_Objets_3D{});
    Noeuds_Objets_3D.assign(26, nullptr);
    Comptes_Objets_3D.fill(0);
    Nombre_Objets_3D = 0;
}

bool Objet_3D_Inexistant(int64_t n) {
    if (n < 0 || n >= int64_t(Table_Objets_3D.size())) return true;
    return Table_Objets_3D[size_t(n)].Numero_Enregistre_3D != n;
}

bool Agrandit_Pour_Objet_3D(int32_t n) {
    Contexte_Interpreteur& f = Contexte;
    try {
        if (n > f.Max_Objets_3D) Noeuds_Objets_3D.resize(size_t(n) + 1, nullptr);
        if (n > f.Capacite_Objets_3D) Table_Objets_3D.resize(size_t(n) + 1);
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    // The limits move only once both resizes have succeeded, so a refused allocation leaves them
    // unchanged.
    if (n > f.Max_Objets_3D) f.Max_Objets_3D = n;
    if (n > f.Capacite_Objets_3D) f.Capacite_Objets_3D = n;
    return true;
}

void Nouvel_Objet_3D(int32_t n, int32_t k, Noeud_3D* noeud, int32_t scene) {
    ++Nombre_Objets_3D;
    if (Nombre_Objets_3D > Contexte.Capacite_Objets_3D || size_t(n) >= Noeuds_Objets_3D.size()) {
        --Nombre_Objets_3D;
        Texte_Erreur_Expression = Langue == 1 ? "More 3D OBJECTS than Allowed Number"
                                              : "Plus d'OBJETS 3D que le Nombre Autoris\xE9";
        Erreur_Expression = true;
        // A refused node is freed here, so the caller must not use its pointer after the error.
        delete noeud;
        return;
    }
    ++Comptes_Objets_3D[size_t(k)];
    Tableau_Objets_3D& e = Table_Objets_3D[size_t(n)];
    e = Tableau_Objets_3D{k, n, 0, 0, 0, scene};
    Noeuds_Objets_3D[size_t(n)] = noeud;
    noeud->Etiquette = n;
}

void Supprime_Objet_3D(int32_t n) {
    // Entry 0 stores number 0 and so reads as occupied; the n <= 0 test keeps it from being
    // deleted.
    if (n <= 0 || Objet_3D_Inexistant(n)) return;
    Tableau_Objets_3D& e = Table_Objets_3D[size_t(n)];
    // Its chained children first: those below its node go with it, each once;
    // the others (a plane, a sky box, an object of another scene) are unchained.
    Noeud_3D* noeud = Noeuds_Objets_3D[size_t(n)];
    for (size_t i = 1; i < Table_Objets_3D.size() && e.Nombre_Fils > 0; ++i) {
        Tableau_Objets_3D& fils = Table_Objets_3D[i];
        if (!fils.Est_Chaine || fils.Objet_Pere_3D != n || Objet_3D_Inexistant(int64_t(i)))
            continue;
        const Noeud_3D* noeud_fils = Noeuds_Objets_3D[i];
        if (noeud && noeud_fils && noeud_fils->Descend_De(noeud)) {
            // The recursive call lowers e.Nombre_Fils through the child's father link, so only the
            // other branch decrements it here. With child 5 below the node and child 8 elsewhere,
            // the count goes 2, 1, 0 and the scan ends.
            Supprime_Objet_3D(int32_t(i));
        } else {
            fils.Est_Chaine = 0;
            fils.Objet_Pere_3D = 0;
            --e.Nombre_Fils;
        }
    }
    if (e.Est_Chaine && !Objet_3D_Inexistant(e.Objet_Pere_3D))
        --Table_Objets_3D[size_t(e.Objet_Pere_3D)].Nombre_Fils;
    delete noeud;
    Noeuds_Objets_3D[size_t(n)] = nullptr;
    --Comptes_Objets_3D[size_t(e.Type_Objet_3D)];
    --Nombre_Objets_3D;
    e = Tableau_Objets_3D{};
}

void Supprime_Tous_Objets_3D() {
    for (size_t n = 1; n < Table_Objets_3D.size(); ++n) Supprime_Objet_3D(int32_t(n));
}

void Supprime_Objets_3D_Scene(int32_t scene) {
    for (size_t n = 1; n < Table_Objets_3D.size(); ++n)
        if (Table_Objets_3D[n].Scene_Objet_3D == scene) Supprime_Objet_3D(int32_t(n));
}
