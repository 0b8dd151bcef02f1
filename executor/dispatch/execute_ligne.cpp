// The statement executor's entry: the statement is upper-cased, its keyword sought
// and its command run. No keyword is known yet: every statement is illegal.
#include "kernel/errors.h"
#include "kernel/executor_entry.h"
#include "kernel/host_window.h"
#include "kernel/strings.h"

namespace {
std::string Ligne_Ecrite; // the statement as written, for the duration of one call
}

void Execute_Ligne() {
    TForm1& f = *Form1;
    for (std::string& parametre : f.Parametre) parametre.clear();
    f.Code_Commande = 0;
    Ligne_Ecrite = f.Ligne_Courante;
    for (char& c : f.Ligne_Courante) c = Majuscule(c);
    f.Longueur_Ligne = int32_t(f.Ligne_Courante.size());
    Erreur_Execution(32);
}
