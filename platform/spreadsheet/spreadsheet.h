// The spreadsheet application driven by automation: one application at a time,
// started with a private profile and stopped with everything it runs; workbooks
// held under handles of our own; sheets counted from 1; cells named by reference
// ("A1", "B2:C4") or by row and column counted from 1. Texts are UTF-8. Every call
// answers false when the application refuses it or is gone; nothing is thrown.
#pragma once

#include <memory>
#include <string>

struct Cellule {
    std::string reference; // empty: by row and column
    int ligne = 0, colonne = 0;
};

class Tableur {
  public:
    static Tableur& Instance();

    // Starts the application and waits for it, at most `delai_ms`; shown when
    // `visible` and a display exists, headless otherwise.
    bool Demarre(bool visible, int delai_ms, std::string& raison);
    // Closes every workbook and stops the application and its processes.
    void Arrete();
    bool Lance() const;

    bool Nouveau_Classeur(int& classeur);
    bool Ouvre_Classeur(const std::string& chemin, int& classeur);
    bool Ferme_Classeur(int classeur);
    // Saves to `chemin` in the format its extension says (.xlsx, .xls, .ods, .csv).
    bool Enregistre_Classeur(int classeur, const std::string& chemin);
    // Makes sheet `feuille` the one shown; false when the workbook has no such sheet.
    bool Choisit_Feuille(int classeur, int feuille);

    // A value or a formula, as if typed: a text beginning with "=" is a formula in
    // the English syntax with "," separators, any other a number or a text. Every
    // cell of a range gets it.
    bool Ecrit(int classeur, int feuille, const Cellule& cellule, const std::string& texte);
    // The value as text (a number in the shortest form that keeps 15 digits, an
    // empty cell as ""), or the formula text ("=" and the English syntax; a
    // constant's own text). A range reads its first cell.
    bool Lit(int classeur, int feuille, const Cellule& cellule, bool formule, std::string& texte);

    ~Tableur();
    struct Etat;

  private:
    Tableur();
    std::unique_ptr<Etat> etat;
};
