#include "controls/text_editing.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>

namespace edition {

QString Texte_Champ(const QLineEdit* e) {
    return e->text();
}

void Ecrit_Champ(QLineEdit* e, const QString& texte) {
    e->setText(texte);
}

Plage_Texte Selection_Champ(const QLineEdit* e) {
    if (!e->hasSelectedText()) return {e->cursorPosition(), 0};
    return {e->selectionStart(), e->selectionLength()};
}

// Qt's field takes any start and length and selects nothing outside its text.
void Selectionne_Champ(QLineEdit* e, int debut, int longueur) {
    const int fin = int(e->text().size());
    const int a = std::clamp(debut, 0, fin);
    const int b = int(std::clamp<int64_t>(int64_t(debut) + longueur, 0, fin));
    e->setSelection(a, b - a);
    if (a == b) e->setCursorPosition(a);
}

void Remplace_Champ(QLineEdit* e, const QString& texte) {
    e->insert(texte);
}

Ligne_Colonne Caret_Champ(const QLineEdit* e) {
    return {0, e->cursorPosition()};
}

int Vers_Programme(const QTextDocument& d, int position, int supplement) {
    if (supplement == 0) return position;
    return position + d.findBlock(position).blockNumber() * supplement;
}

// The last line whose start, in the program's units, is not beyond the position
// (a binary search over the lines), then the column within it.
int Vers_Document(const QTextDocument& d, int position, int supplement) {
    const int fin = d.characterCount() - 1;
    if (position <= 0) return 0;
    if (supplement == 0) return std::min(position, fin);
    const auto debut_ligne = [&](int k) {
        return int64_t(d.findBlockByNumber(k).position()) + int64_t(k) * supplement;
    };
    int bas = 0, haut = d.blockCount() - 1;
    while (bas < haut) {
        const int milieu = bas + (haut - bas + 1) / 2;
        if (debut_ligne(milieu) <= position)
            bas = milieu;
        else
            haut = milieu - 1;
    }
    const QTextBlock ligne = d.findBlockByNumber(bas);
    const int64_t colonne = std::min<int64_t>(position - debut_ligne(bas), ligne.length() - 1);
    return ligne.position() + int(colonne);
}

} // namespace edition

namespace {

using edition::Vers_Document;
using edition::Vers_Programme;

// Line ends CR LF, CR or LF become a document's own.
QString Fins_Document(QString texte) {
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texte;
}

// A memo's component, its document; `Supplement`: what a line end counts beyond
// the document's one character (1 for CR LF).
template <typename C, int Supplement> struct Document {
    static C* Composant(QObject* c) { return static_cast<C*>(c); }
    static const C* Composant(const QObject* c) { return static_cast<const C*>(c); }
    static QTextDocument& De(const QObject* c) { return *Composant(c)->document(); }

    static QString Texte(const QObject* c) {
        QString t = Composant(c)->toPlainText();
        if (Supplement)
            t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        else
            t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
        return t;
    }
    static void Ecrit(QObject* c, const QString& t) {
        Composant(c)->setPlainText(Fins_Document(t));
    }
    static Plage_Texte Selection(const QObject* c) {
        const QTextCursor k = Composant(c)->textCursor();
        const int debut = Vers_Programme(De(c), k.selectionStart(), Supplement);
        return {debut, Vers_Programme(De(c), k.selectionEnd(), Supplement) - debut};
    }
    static void Selectionne(QObject* c, int debut, int longueur) {
        const QTextDocument& d = De(c);
        const int64_t fin = int64_t(debut) + longueur;
        QTextCursor k = Composant(c)->textCursor();
        k.setPosition(Vers_Document(d, debut, Supplement));
        k.setPosition(
            Vers_Document(d, int(std::clamp<int64_t>(fin, INT32_MIN, INT32_MAX)), Supplement),
            QTextCursor::KeepAnchor);
        Composant(c)->setTextCursor(k);
    }
    static void Remplace(QObject* c, const QString& t) {
        QTextCursor k = Composant(c)->textCursor();
        k.insertText(Fins_Document(t));
        Composant(c)->setTextCursor(k);
    }
    static Ligne_Colonne Caret(const QObject* c) {
        const QTextCursor k = Composant(c)->textCursor();
        return {k.blockNumber(), k.positionInBlock()};
    }

    // The lines: a line end closes the line before it, so a last empty block is
    // no line; a line added after the last one comes with its own line end, so
    // that an empty line added is a line.
    static bool Ferme(const QTextDocument& d) { return d.lastBlock().length() <= 1; }
    static int Compte(const QObject* c) {
        const QTextDocument& d = De(c);
        return d.blockCount() - (Ferme(d) ? 1 : 0);
    }
    static QString Ligne(const QObject* c, int i) { return De(c).findBlockByNumber(i).text(); }
    static void Insere(QObject* c, int i, const QString& texte) {
        QTextDocument& d = De(c);
        QTextCursor k(&d);
        const QString ligne = Fins_Document(texte) + QLatin1Char('\n');
        if (i >= Compte(c)) {
            k.movePosition(QTextCursor::End);
            k.insertText(Ferme(d) ? ligne : QLatin1Char('\n') + ligne);
        } else {
            k.setPosition(d.findBlockByNumber(std::max(i, 0)).position());
            k.insertText(ligne);
        }
    }
    // Line i goes with its line end; a last line without one takes the line end
    // before it.
    static void Supprime(QObject* c, int i) {
        QTextDocument& d = De(c);
        const QTextBlock ligne = d.findBlockByNumber(i);
        const QTextBlock suivante = ligne.next();
        QTextCursor k(&d);
        if (suivante.isValid()) {
            k.setPosition(ligne.position());
            k.setPosition(suivante.position(), QTextCursor::KeepAnchor);
        } else {
            k.setPosition(std::max(ligne.position() - 1, 0));
            k.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        }
        k.removeSelectedText();
    }
    static void Vide(QObject* c) { De(c).clear(); }
    // The chosen line is selected; none puts the caret at the start.
    static void Choisit(QObject* c, int i) {
        const QTextDocument& d = De(c);
        QTextCursor k(Composant(c)->document());
        if (i >= 0) {
            const QTextBlock ligne = d.findBlockByNumber(i);
            k.setPosition(ligne.position());
            k.setPosition(ligne.position() + ligne.length() - 1, QTextCursor::KeepAnchor);
        }
        Composant(c)->setTextCursor(k);
    }

    static constexpr Edition_Genre Edition{
        Texte, Ecrit, Selection, Selectionne, Remplace, Caret, Supplement == 0,
    };
    static constexpr Elements_Genre Elements{
        Compte, Ligne, Insere, Supprime, Vide, nullptr, Choisit,
    };
};

using Memo = Document<QPlainTextEdit, 1>;
using Memo_Riche = Document<QTextEdit, 0>;

QComboBox* Boite(QObject* c) {
    return static_cast<QComboBox*>(c);
}
const QComboBox* Boite(const QObject* c) {
    return static_cast<const QComboBox*>(c);
}

// Qt chooses an item when the first one comes or the chosen one goes, and shows
// it in the edit part: the choice and the edit text are put back, unseen.
template <typename F> void Garde_Texte(QObject* c, F change) {
    QComboBox* b = Boite(c);
    const QSignalBlocker bloque(b);
    const QString texte = b->currentText();
    const QPersistentModelIndex choisi(b->model()->index(b->currentIndex(), 0));
    change(b);
    const int rang = choisi.isValid() ? choisi.row() : -1;
    if (b->currentIndex() != rang) b->setCurrentIndex(rang);
    if (b->currentText() != texte) b->setEditText(texte);
}

// A text as the program reads it: a paragraph's one-character end becomes CR LF.
QString Lu(QString t, bool fin_simple) {
    if (fin_simple) t.replace(QLatin1Char('\r'), QStringLiteral("\r\n"));
    return t;
}

} // namespace

const Edition_Genre Edition_Memo = Memo::Edition;
const Edition_Genre Edition_Memo_Riche = Memo_Riche::Edition;
const Elements_Genre Elements_Memo = Memo::Elements;
const Elements_Genre Elements_Memo_Riche = Memo_Riche::Elements;

const Elements_Genre Elements_Combo{
    [](const QObject* c) { return Boite(c)->count(); },
    [](const QObject* c, int i) { return Boite(c)->itemText(i); },
    [](QObject* c, int i, const QString& t) {
        Garde_Texte(c, [&](QComboBox* b) { b->insertItem(i, t); });
    },
    [](QObject* c, int i) { Garde_Texte(c, [&](QComboBox* b) { b->removeItem(i); }); },
    [](QObject* c) { Garde_Texte(c, [](QComboBox* b) { b->clear(); }); },
    [](const QObject* c) { return Boite(c)->currentIndex(); },
    [](QObject* c, int i) { Boite(c)->setCurrentIndex(i); },
};

QString Edition_Genre::Texte_Lu(const QObject* c) const {
    return Lu(texte(c), fin_simple);
}

QString Edition_Genre::Selection(const QObject* c) const {
    const Plage_Texte p = selection(c);
    return Lu(texte(c).mid(p.debut, p.longueur), fin_simple);
}
