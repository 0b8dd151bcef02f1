// The source editor of SYNEDIT objects: a QScintilla editor with the language
// highlighter and line numbers in its gutter. Its text is kept in code page 1252,
// one byte per character, lines ended by CR LF: a position counts the characters
// before it, each line before it its length plus two.
#pragma once

#include <Qsci/qsciscintilla.h>

class TSynQuillmarkSyn;

class Objet_SYNEDIT : public QsciScintilla {
    Q_OBJECT

  public:
    // The parts the font and colour commands act on (SYNEDIT_TARGET_IS_*).
    enum Partie { Mots_Cles = 1, Chaines = 2, Commentaires = 3, Marge = 5, Editeur = 6 };

    explicit Objet_SYNEDIT(QWidget* pere = nullptr);

    TSynQuillmarkSyn* Coloration() const { return coloration_; }

    // The whole text, lines joined by CR LF; a text's lines ("\r\n", "\r" or
    // "\n" end one) become the editor's, nothing undoable, not modified.
    QString Texte() const;
    void Ecrit(const QString& texte);
    void Vide();

    // The lines, counted from 0; an empty editor has none.
    int Compte_Lignes() const;
    QString Ligne(int i) const;
    void Insere_Ligne(int i, const QString& texte);
    void Supprime_Ligne(int i);
    // Line i selected (its line end not), or the caret at the start for -1.
    void Choisit_Ligne(int i);

    // The selection in characters from 0: its start (the caret's place when
    // nothing is selected), its text; the caret's line (from 0) and column.
    int Debut_Selection() const;
    QString Selection() const;
    void Selectionne(int debut, int longueur);
    void Remplace(const QString& texte);
    int Ligne_Caret() const;
    int Colonne_Caret() const;

    // The font of a part; a style flag, a font (name and size) or a colour set
    // on it. A part that has no such thing keeps it.
    QFont Police(int partie) const;
    void Fixe_Style(int partie, const QFont& police);
    void Fixe_Police(int partie, const QFont& police);
    void Fixe_Couleur_Police(int partie, const QColor& couleur);
    // The background of the gutter or of the whole editor.
    void Fixe_Fond(int partie, const QColor& couleur);
    // The line numbers shown or hidden.
    void Montre_Numeros(bool visibles);
    bool Numeros_Visibles() const { return numeros_; }

  private:
    void Largeur_Marge();

    TSynQuillmarkSyn* coloration_;
    QFont police_marge_;
    bool numeros_ = true;
};
