// The series of a chart that receives new points: CHART_BAR, CHART_LINE and
// CHART_POINT choose it; what the chart shows does not change.
#include "controls/chart.h"
#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "kernel/objects.h"

template <int Serie> void Commande_CHART_Serie() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Series)) return;
    static_cast<Objet_CHART*>(Table_Objets[size_t(n)].Composant)->Choisit_Serie(Serie);
}

template void Commande_CHART_Serie<Objet_CHART::Barres>();
template void Commande_CHART_Serie<Objet_CHART::Lignes>();
template void Commande_CHART_Serie<Objet_CHART::Points>();
