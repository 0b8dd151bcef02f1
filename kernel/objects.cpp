#include "kernel/objects.h"

#include "kernel/host_window.h"

std::vector<Tableau_Objets> Table_Objets;
std::array<std::vector<QObject*>, Nombre_Types_Objets + 1> Instances_Objets;
std::array<int32_t, 50> Comptes_Objets{};
int32_t Nombre_Objets = 0;
bool Creation_Visible = true;

void Vide_Entree_Objet(Tableau_Objets& e) {
    e = Tableau_Objets{};
    e.Parent = -1;
    for (int32_t* label :
         {&e.Label_ON_CLICK, &e.Label_ON_DOUBLE_CLICK, &e.Label_ON_CLOSE, &e.Label_ON_CHANGE,
          &e.Label_ON_TIMER, &e.Label_ON_ACTIVATE, &e.Label_ON_SHOW, &e.Label_ON_MOUSE_MOVE,
          &e.Label_ON_MOUSE_UP, &e.Label_ON_MOUSE_DOWN, &e.Label_ON_KEY_UP, &e.Label_ON_KEY_DOWN,
          &e.Label_ON_RECEIVE, &e.Label_ON_RESIZE, &e.Label_ON_MOVE})
        *label = -1;
}

void Init_Objets() {
    for (auto& entree : Table_Objets) Vide_Entree_Objet(entree);
    if (!Table_Objets.empty()) Table_Objets[0].Composant = Form1;
    Comptes_Objets.fill(0);
    Nombre_Objets = 0;
    Creation_Visible = true;
    Form1->Cible_COMMAND = Form1->Cible_2D = Form1->Cible_3D = Form1->Cible_SPRITE = 0;
}

bool Objet_Inexistant(int32_t n) {
    return Table_Objets[size_t(n)].Numero != n;
}
