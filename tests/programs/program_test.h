// Program tests: real programs run by build/bin/quillmark, sent by the editor
// stand-in or embedded in a stand-alone copy, in a folder of the test's own.
#pragma once

#include <QImage>
#include <chrono>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "tests/editor/standin.h"
#include "tests/support/case_table.h"

using namespace std::chrono_literals;
using Lignes = std::vector<std::string>;

class ProgrammeTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The environment of the interpreter: its message folder, the box log, and an
    // offscreen display when there is no X display.
    std::map<std::string, std::string> Environnement() const;
    std::string Interpreteur() const;
    std::string Outil(const std::string& nom) const;

    // A fresh editor stand-in for the next program (the previous one is dropped
    // with its interpreter); true when it listens.
    bool Nouvel_Editeur();
    // Starts the interpreter in editor mode (true when its window listens).
    bool Demarre_Editeur();
    // Sends `programme` (lines joined with CR LF), waits for the end of the
    // interpreter and answers the notifications it sent.
    Lignes Execute(const std::string& programme, std::chrono::milliseconds delai = 20s);

    // Writes a stand-alone copy of the interpreter that carries `programme`.
    std::string Autonome(const std::string& programme, bool type_numerique = false);

    std::vector<std::string> Boites() const;

    // The interpreter's windows on the X display (other tests' interpreters
    // share it): found by title and process, with the geometry xwininfo gives;
    // an empty id when there is none after a few seconds.
    struct Fenetre {
        std::string id, geometrie;
    };
    static bool Affichage_X();
    Fenetre Attend_Fenetre(const std::string& titre) const;
    // A picture of the window's contents (null when it cannot be taken).
    QImage Capture(const Fenetre& fenetre) const;
    // Asks the window to close, as its close button does (false when the request
    // could not be sent).
    static bool Ferme(const Fenetre& fenetre);

    // A case run in a fresh interpreter: out.txt is opened before its lines and
    // closed after them, then TERMINATE; the lines of `suite` (procedures, label
    // lines) follow. The file and the notifications are then checked.
    struct Cas_Sortie {
        const char* nom;
        Lignes corps;
        Lignes sortie; // the lines of out.txt
        Lignes suite = {};
        Lignes notifications = {};
    };
    void Verifie_Sorties(const std::vector<Cas_Sortie>& cas);
    static std::string Joint(const Lignes& lignes);

    std::string dossier_;
    std::unique_ptr<editeur::Substitut> editeur_;
};

// A program in a folder of its own: the files there before the run, the
// notifications the editor receives, and the files the run leaves.
using Fichiers = std::vector<std::pair<const char*, std::string>>;
struct Cas_Fichiers {
    const char* nom;
    Fichiers avant;
    Lignes programme;
    Lignes notifications;
    Fichiers apres;
};
CAS_NOMMES_PAR(Cas_Fichiers, nom)

class ProgrammeFichiers : public Table_Sur<ProgrammeTest, Cas_Fichiers> {
  protected:
    // Runs the case's program among its files and checks what it leaves.
    void Verifie_Fichiers();
};

// A program text and the notifications the editor receives for it.
struct Cas_Programme {
    const char* nom;
    const char* programme;
    Lignes notifications;
};
CAS_NOMMES_PAR(Cas_Programme, nom)
