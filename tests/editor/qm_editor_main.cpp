// qm-editor: runs one program file in the interpreter as an outside editor would,
// printing every notification on its own line.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/codepage.h"
#include "tests/editor/standin.h"

namespace {

using Horloge = std::chrono::steady_clock;

// main hands back the interpreter's own exit code unchanged, so these three values can also come
// from the program that was run.
constexpr int Code_Usage = 2;
constexpr int Code_Echec = 1;
constexpr int Code_Delai = 124; // as timeout(1) reports it
// Length of one wait in main's loop: notifications are printed in steps of about this size, and
// the deadline can be overrun by as much.
constexpr auto Pas = std::chrono::milliseconds(100);

struct Options {
    std::string interpreteur;
    std::optional<double> delai_s;
    std::string programme;
};

int Usage() {
    std::fprintf(stderr, "usage: qm-editor [--interpreter PATH] [--timeout SECONDS] PROGRAM.bas\n");
    return Code_Usage;
}

// "quillmark" in the folder of this executable.
std::string Interpreteur_Voisin() {
    char chemin[4096];
    // readlink writes no terminating zero, so the text is built from the length n alone.
    ssize_t n = readlink("/proc/self/exe", chemin, sizeof(chemin) - 1);
    if (n <= 0) return "quillmark";
    std::string dossier(chemin, size_t(n));
    // The slash stays with the folder: "/opt/bin/qm-editor" gives "/opt/bin/" and then
    // "/opt/bin/quillmark".
    return dossier.substr(0, dossier.rfind('/') + 1) + "quillmark";
}

// An option placed last without its value falls through to the final branch and is refused, as is
// a second program name.
bool Lit_Options(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool valeur_suit = i + 1 < argc;
        if (arg == "--interpreter" && valeur_suit) {
            options.interpreteur = argv[++i];
        } else if (arg == "--timeout" && valeur_suit) {
            char* fin = nullptr;
            double s = std::strtod(argv[++i], &fin);
            // "1.5" is read to its end, while "5s" stops at the s and is refused. Writing !(s >=
            // 0) rather than s < 0 also refuses NaN.
            if (*fin != '\0' || !(s >= 0)) return false;
            options.delai_s = std::min(s, 1e8); // keeps the deadline representable
        } else if (!arg.starts_with("--") && options.programme.empty()) {
            options.programme = arg;
        } else {
            return false;
        }
    }
    if (options.interpreteur.empty()) options.interpreteur = Interpreteur_Voisin();
    return !options.programme.empty();
}

bool Lit_Fichier(const std::string& chemin, std::string& octets) {
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) return false;
    std::ostringstream contenu;
    contenu << fichier.rdbuf();
    octets = contenu.str();
    // An empty file sets the fail state on contenu, not on fichier, so it counts as read and gives
    // an empty program.
    return !fichier.bad();
}

// Prints the notifications not printed yet.
void Imprime(const editeur::Substitut& editeur, size_t& imprimees) {
    auto notifications = editeur.Notifications();
    for (; imprimees < notifications.size(); ++imprimees) {
        std::string ligne = cp1252::Vers_Utf8(notifications[imprimees]) + "\n";
        std::fwrite(ligne.data(), 1, ligne.size(), stdout);
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Lit_Options(argc, argv, options)) return Usage();
    std::string programme;
    if (!Lit_Fichier(options.programme, programme)) {
        std::fprintf(stderr, "qm-editor: cannot read %s\n", options.programme.c_str());
        return Code_Echec;
    }

    editeur::Substitut editeur;
    if (!editeur.Ecoute()) return Code_Echec;
    if (!editeur.Demarre(options.interpreteur)) {
        std::fprintf(stderr, "qm-editor: %s did not start\n", options.interpreteur.c_str());
        return Code_Echec;
    }
    if (!editeur.Envoie_Programme(programme)) {
        std::fprintf(stderr, "qm-editor: the interpreter did not take the program\n");
        return Code_Echec; // the stand-in kills the interpreter
    }

    std::optional<Horloge::time_point> fin;
    if (options.delai_s)
        fin = Horloge::now() + std::chrono::duration_cast<Horloge::duration>(
                                   std::chrono::duration<double>(*options.delai_s));
    size_t imprimees = 0;
    for (;;) {
        int code = 0;
        bool fini = editeur.Attend_Fin(Pas, &code);
        // Printed before fini is tested, so the last notifications come out even when the
        // interpreter ended during this wait.
        Imprime(editeur, imprimees);
        if (fini) return code;
        // Tested only after a wait: with --timeout 0.25 the waits end near 100, 200 and 300 ms,
        // and the third one stops the run.
        if (fin && Horloge::now() >= *fin) {
            editeur.Tue();
            // Picks up what was recorded between the previous print and the kill.
            Imprime(editeur, imprimees);
            return Code_Delai;
        }
    }
}
