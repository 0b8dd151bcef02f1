// The texts of the edit-like kinds as the program counts them: the adapters of
// a one-line field, of a memo (a line end is CR LF, two characters) and of a
// rich memo (one character per paragraph end), the lines of both memos, and the
// items of a combo box, which never change its edit text. The one mapping
// between the program's positions and a document's cursor positions is here.
#pragma once

#include "controls/kinds.h"

class QLineEdit;
class QTextDocument;

namespace edition {

// A one-line field: its positions are Qt's (a CR LF in it is two characters).
QString Texte_Champ(const QLineEdit* e);
void Ecrit_Champ(QLineEdit* e, const QString& texte);
Plage_Texte Selection_Champ(const QLineEdit* e);
void Selectionne_Champ(QLineEdit* e, int debut, int longueur);
void Remplace_Champ(QLineEdit* e, const QString& texte);
Ligne_Colonne Caret_Champ(const QLineEdit* e);

// A document's position in the program's units, and back (kept within the text;
// a place between a line end's CR and LF stands at the end of its line).
// `supplement`: the characters a line end counts beyond Qt's one.
int Vers_Programme(const QTextDocument& d, int position, int supplement);
int Vers_Document(const QTextDocument& d, int position, int supplement);

} // namespace edition

// The adapter of a kind whose one-line field `Champ` gives.
template <QLineEdit* (*Champ)(const QObject*)>
inline constexpr Edition_Genre Edition_Champ{
    [](const QObject* c) { return edition::Texte_Champ(Champ(c)); },
    [](QObject* c, const QString& t) { edition::Ecrit_Champ(Champ(c), t); },
    [](const QObject* c) { return edition::Selection_Champ(Champ(c)); },
    [](QObject* c, int debut, int longueur) {
        edition::Selectionne_Champ(Champ(c), debut, longueur);
    },
    [](QObject* c, const QString& t) { edition::Remplace_Champ(Champ(c), t); },
    [](const QObject* c) { return edition::Caret_Champ(Champ(c)); },
};

// A MEMO (QPlainTextEdit) and a MEMO_RICH (QTextEdit): their texts and lines.
extern const Edition_Genre Edition_Memo, Edition_Memo_Riche;
extern const Elements_Genre Elements_Memo, Elements_Memo_Riche;
// A COMBO's list (QComboBox): adding, inserting or removing items, emptying the
// list, leave the edit text and the chosen item as they were (a removed chosen
// item leaves none chosen), with no change signal; CLEAR empties the edit text
// itself.
extern const Elements_Genre Elements_Combo;
