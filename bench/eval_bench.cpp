// Expressions evaluated per second, for a few shapes programs use in loops.
// Not a test: it prints figures, one line per expression.
#include <QApplication>
#include <chrono>
#include <cstdio>

#include "evaluator/evaluator.h"
#include "kernel/arrays.h"
#include "kernel/host_window.h"
#include "kernel/reset.h"
#include "kernel/tables.h"
#include "kernel/variables.h"

namespace {

// Calls `evalue` in batches of 1000 so that reading the clock weighs little, until at least 500 ms
// have passed. The rate uses the time really elapsed, so a last batch that overruns the limit does
// not distort it.
template <typename F> double Par_Seconde(F&& evalue) {
    using Horloge = std::chrono::steady_clock;
    long n = 0;
    const auto debut = Horloge::now();
    auto fin = debut;
    do {
        for (int i = 0; i < 1000; ++i) evalue();
        n += 1000;
        fin = Horloge::now();
    } while (fin - debut < std::chrono::milliseconds(500));
    return double(n) / std::chrono::duration<double>(fin - debut).count();
}

} // namespace

int main(int argc, char** argv) {
    // Set before the application is built, since Qt picks its platform plugin then; no display is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TForm1 fenetre;
    Form1 = &fenetre;
    Dimensionne_Tableaux_Dynamiques();
    Init_Analyseur_De_Ligne();
    // The variables and the array must exist before the expressions below name them.
    for (const char* nom : {"I%", "J%"}) Cree_Variable_Entiere(nom);
    for (const char* nom : {"X", "Y"}) Cree_Variable_Reelle(nom);
    Cree_Variable_Chaine("S$");
    Cree_Tableau_Reel1("T", 100);
    Ecrit_Variable_Entiere(53, 42);
    Ecrit_Variable_Reelle(55, 1.5);

    const char* numeriques[] = {"I%+1", "I%*2+J%", "X*Y+0.5", "(I%+1)/2*3", "T(I%)+T(7)*2", "1/3"};
    // Results are dropped: only the time counts, and a failing evaluation would not show in the
    // figures.
    for (const char* e : numeriques)
        std::printf("%-24s %12.0f numeric evaluations/s\n", e,
                    Par_Seconde([e] { Evalue_Expression_Numerique(e); }));
    // Declared outside the lambda and captured by reference, so one string receives every result
    // instead of a new one being built per call.
    std::string texte;
    std::printf("%-24s %12.0f string evaluations/s\n", "S$+\"abc\"",
                Par_Seconde([&] { Evalue_Expression_Chaine("S$+\"abc\"", texte); }));
    for (const char* e : {"I%<100", "I%>0 AND J%=0"})
        std::printf("%-24s %12.0f logical evaluations/s\n", e,
                    Par_Seconde([e] { Evalue_Expression_Logique(e); }));
    return 0;
}
