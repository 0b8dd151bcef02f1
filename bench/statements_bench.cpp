// Statements run per second by the real interpreter, for the loops programs are
// made of: a FOR loop of one assignment, GOSUB and RETURN, SUB calls, FNC calls
// and string building. Not a test: it prints one line per loop.
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_host.h"
#include "executor/dispatch/execute_ligne.h"
#include "kernel/errors.h"
#include "kernel/executor_entry.h"
#include "kernel/host_window.h"
#include "kernel/objects.h"
#include "kernel/run.h"
#include "kernel/tables.h"
#include "kernel/variables.h"

namespace {

struct Boucle {
    const char* nom;
    std::vector<std::string> programme;
    double instructions;  // statements the run executes
    const char* variable; // an integer that the run leaves at `attendu`
    int32_t attendu;
};

constexpr int N = 1000000;

const Boucle boucles[] = {
    {"FOR loop of one assignment",
     {"DIM I%, X%", "FOR I% = 1 TO 1000000", "X% = X% + 1", "NEXT I%"},
     2.0 * N + 2,
     "X%",
     N},
    {"GOSUB / RETURN",
     {"DIM I%, X%", "LABEL S", "FOR I% = 1 TO 1000000", "GOSUB S", "NEXT I%", "END",
      "S:", "X% = X% + 1", "RETURN"},
     4.0 * N + 4,
     "X%",
     N},
    {"SUB call",
     {"DIM I%, X%", "FOR I% = 1 TO 1000000", "P(I%)", "NEXT I%", "END", "SUB P(A%)", "X% = X% + 1",
      "END_SUB"},
     4.0 * N + 3,
     "X%",
     N},
    {"FNC call",
     {"DIM I%, X%", "FOR I% = 1 TO 1000000", "X% = F%(I%)", "NEXT I%", "END", "FNC F%(A%)",
      "RESULT A% + 1", "END_FNC"},
     5.0 * N + 3,
     "X%",
     N + 1},
    // 50 appends of two characters, then the text starts again.
    {"string building",
     {"DIM I%, J%, S$", "FOR I% = 1 TO 20000", "S$ = \"\"", "FOR J% = 1 TO 50", "S$ = S$ + \"ab\"",
      "NEXT J%", "NEXT I%"},
     20000.0 * 103 + 2,
     "J%",
     51},
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Reports of a failing run go to a log instead of a box.
    const std::string journal =
        (std::filesystem::temp_directory_path() / "statements_bench_boxes.log").string();
    std::filesystem::remove(journal);
    QApplication application(argc, argv);
    TForm1 fenetre;
    Prepare_Hote(fenetre, journal);

    int code = 0;
    for (const Boucle& b : boucles) {
        Contexte.Lignes_Source = b.programme;
        const auto debut = std::chrono::steady_clock::now();
        Lance_Programme();
        const double secondes =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
        const bool correct = Valeur_Entiere(b.variable) == b.attendu;
        std::printf("%-28s %12.0f statements/s%s\n", b.nom, b.instructions / secondes,
                    correct ? "" : "  (the run failed)");
        if (!correct) code = 1;
    }
    if (std::filesystem::exists(journal)) std::printf("reports: see %s\n", journal.c_str());
    return code;
}
