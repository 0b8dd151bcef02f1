// The points that ITEM_ADD gives a chart: "x,y", split at the first ",", each
// part a decimal number with "." whatever the separator of the run.
#include <cmath>

#include "controls/chart.h"
#include "evaluator/numbers.h"
#include "executor/objects/objects_commands.h"
#include "kernel/errors.h"

void Ajoute_Point(Objet_CHART& graphique, const std::string& texte) {
    const size_t virgule = texte.find(',');
    if (virgule == std::string::npos) return;
    const std::string parties[2] = {texte.substr(0, virgule), texte.substr(virgule + 1)};
    Nombre xy[2];
    for (int i = 0; i < 2; ++i)
        if (!Lit_Nombre(parties[i], '.', xy[i]) || !std::isfinite(double(xy[i]))) {
            // The part that is no number is the detail.
            Texte_Erreur_Expression = parties[i];
            Erreur_Execution(Erreur::Expression_Arithmetique);
            return;
        }
    graphique.Ajoute(double(xy[0]), double(xy[1]));
}
