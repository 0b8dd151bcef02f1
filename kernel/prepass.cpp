/*
 * Turns the raw source lines into single statements, each paired with its source line number. The
 * two comment removers edit Contexte.Lignes_Source in place, so they take effect only if run
 * before Prepare_Lignes reads it. Prepare_Lignes calls Decoupe_Instruction repeatedly on each
 * line; that leaves the first statement in its argument and hands back the remainder through
 * Instruction_Coupee and Reste_Instruction. Cuts are located on an uppercase copy of the same
 * length, so its positions also apply to the original text.
 */
#include "kernel/prepass.h"

#include "kernel/editor_link.h"
#include "kernel/error_texts.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "platform/message_box.h"
#include "platform/strings.h"

namespace {

constexpr auto npos = std::string::npos;

// Blanks every character inside a string; the quotes themselves stay.
void Masque_Chaines(std::string& u) {
    bool dedans = false;
    for (char& c : u) {
        if (c == '"')
            dedans = !dedans;
        else if (dedans)
            c = ' ';
    }
}

// Empties the lines that are comments, and cuts a comment that follows a colon
// outside quotes with only blanks between: `mot` is "REM" or "'".
void Supprime_Commentaires(const std::string& mot) {
    const std::string mot_blanc = mot + " ";
    for (std::string& ligne : Contexte.Lignes_Source) {
        if (ligne.empty()) continue;
        const std::string t = Sans_Blancs_Gauche(ligne);
        std::string u = Majuscules(t);
        if (u == mot) {
            // Emptied, not erased: the line keeps its place, so later line numbers still match the
            // source.
            ligne.clear();
            continue;
        }
        size_t p = u.find(mot_blanc);
        if (p == npos) continue;
        if (p == 0) {
            ligne.clear();
            continue;
        }
        // The first match may lie inside a string, so the search is repeated on masked text.
        Masque_Chaines(u);
        p = u.find(mot_blanc);
        if (p == npos || p == 0) continue;
        size_t j = p;
        while (j > 0 && u[j - 1] == ' ') --j;
        // The colon goes with the comment: in "A: REM x", p is 3, j stops at 2, and substr(0, 1)
        // keeps "A".
        if (j > 0 && u[j - 1] == ':') ligne = t.substr(0, j - 1);
    }
}

// The unclosed string: the stand-alone box, or the same text to the editor, and
// the end of the application.
void Arrete_Chaine_Non_Fermee(const std::string& instruction) {
    Contexte_Interpreteur& f = Contexte;
    Programme_Arrete = true;
    const std::string ligne = std::to_string(f.Numero_Ligne + 1);
    const std::string texte =
        textes::Texte_Fixe(textes::Fixe::Chaine_Non_Fermee, Langue) + ligne + "\n\r" + instruction;
    if (f.Mode_Autonome)
        boites::Affiche_Message(texte);
    else
        Send_To_Editor(ligne + "/" + texte);
    Demande_Fin_Application();
}

// "THEN" at p + 1 becomes ":" and three blanks, and ":END_IF" closes the block.
void Reecrit_IF_Une_Ligne(std::string& s, size_t p) {
    s.replace(p + 1, 4, ":   ");
    s += ":END_IF";
}

} // namespace

void Supprime_REM() {
    Supprime_Commentaires("REM");
}
void Supprime_Apostrophe() {
    Supprime_Commentaires("'");
}

void Decoupe_Instruction(std::string& s) {
    Contexte_Interpreteur& f = Contexte;
    // Cleared before any return, since Reste_Instruction is left stale when nothing is cut.
    f.Instruction_Coupee = false;
    if (s.empty()) return;
    std::string u = Majuscules(s);

    const size_t premier = s.find(':');
    if (premier != npos) {
        // Nothing follows a first colon in last place, so the statement stays whole, colon
        // included.
        if (premier == s.size() - 1) return;
        bool dedans = false;
        for (size_t i = 0; i < u.size(); ++i) {
            const char c = u[i];
            if (c == '"') {
                dedans = !dedans;
                continue;
            }
            if (dedans) {
                u[i] = ' ';
                continue;
            }
            if (c != ':') continue;
            const size_t rem = u.find("REM ");
            if (rem != npos && rem < i) return;
            size_t coupe = i;
            const size_t then = u.find(" THEN ");
            if (then != npos && then < i) {
                Reecrit_IF_Une_Ligne(s, then);
                // The cut moves back to the colon that replaced THEN: "IF A THEN B:C" has then =
                // 4, so coupe = 5, s becomes "IF A " and the remainder is "B:C:END_IF" after its
                // leading blanks.
                coupe = then + 1;
            }
            f.Instruction_Coupee = true;
            Reste_Instruction = s.substr(coupe + 1);
            s.resize(coupe);
            return;
        }
        // Reached only when every colon was inside quotes; an odd number of quotes means the last
        // string never closed.
        if (dedans) {
            Arrete_Chaine_Non_Fermee(s);
            return;
        }
    }

    // No colon outside quotes: only a one-line IF is cut.
    bool dedans = false;
    for (char& c : u) {
        if (c == '"') dedans = !dedans;
        if (dedans) c = ' ';
    }
    const size_t then = u.find(" THEN ");
    // A THEN that ends the statement has no blank after it, so a block IF is not rewritten.
    if (then == npos) return;
    Reecrit_IF_Une_Ligne(s, then);
    f.Instruction_Coupee = true;
    Reste_Instruction = s.substr(then + 2);
    s.resize(then);
}

void Prepare_Lignes() {
    Contexte_Interpreteur& f = Contexte;
    const auto& source = f.Lignes_Source;
    f.Numero_Ligne = 0;
    f.Derniere_Ligne = int32_t(source.size()) - 1;
    if (source.empty()) return;
    f.Ligne_Courante = source[0];
    for (;;) {
        while (!f.Ligne_Courante.empty()) {
            f.Ligne_Courante = Sans_Blancs(f.Ligne_Courante);
            Decoupe_Instruction(f.Ligne_Courante);
            if (Programme_Arrete) return;
            if (f.Instruction_Coupee) f.Ligne_Courante = Sans_Blancs(f.Ligne_Courante);
            // Empty pieces are dropped: "A::B" stores only A and B. The two lists grow together,
            // so one index serves both.
            if (!f.Ligne_Courante.empty()) {
                f.Numeros_Lignes_Source.push_back(std::to_string(f.Numero_Ligne + 1));
                f.Programme_Prepare.push_back(f.Ligne_Courante);
            }
            if (!f.Instruction_Coupee) break;
            f.Ligne_Courante = Reste_Instruction;
        }
        if (++f.Numero_Ligne > f.Derniere_Ligne) return;
        f.Ligne_Courante = source[size_t(f.Numero_Ligne)];
    }
}
