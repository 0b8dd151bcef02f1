// The source editor: the text is handed to the editor as code page 1252 bytes
// (the editor in its single-byte mode), so characters and positions are bytes.
#include "controls/synedit.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <algorithm>
#include <string>

#include "controls/highlighter.h"
#include "platform/codepage.h"

namespace {

using S = QsciScintillaBase;
using T = TSynQuillmarkSyn;

std::string Octets(const QString& texte) {
    return cp1252::Depuis_QString(texte);
}

// A text's line ends become CR LF.
std::string Lignes_CRLF(const QString& texte) {
    // The conversion to bytes comes before the scan, so the bytes CR and LF are looked for in the
    // very form the editor will hold.
    const std::string s = Octets(texte);
    std::string r;
    r.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r' || s[i] == '\n') {
            // The LF of a CR LF pair is skipped so that the pair counts once: "a\rb\r\nc" becomes
            // "a\r\nb\r\nc", while "\n\r" gives two line ends.
            if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
            r += "\r\n";
        } else {
            r += s[i];
        }
    }
    return r;
}

// The style of a colouring part; -1 for the others.
int Style(int partie) {
    switch (partie) {
    case Objet_SYNEDIT::Mots_Cles: return T::Mot_Cle;
    case Objet_SYNEDIT::Chaines: return T::Chaine;
    case Objet_SYNEDIT::Commentaires: return T::Commentaire;
    default: return -1;
    }
}

// The styles that a change to the whole editor's font or colour runs through; a style left out of
// this list would keep its old look.
constexpr int Styles[] = {T::Commentaire, T::Identificateur, T::Mot_Cle, T::Blanc, T::Chaine};
// The styles that take the editor's own font and colour.
bool Style_Editeur(int style) {
    return style == T::Identificateur || style == T::Blanc;
}

} // namespace

// The highlighter is a child of the editor, which deletes it. Single-byte mode is set before any
// text goes in, since positions count bytes. The gutter's font comes before Largeur_Marge, which
// measures its width in that font, and `numeros_` is already true from its initialiser.
Objet_SYNEDIT::Objet_SYNEDIT(QWidget* pere) : QsciScintilla(pere), coloration_(new T(this)) {
    setUtf8(false);
    setEolMode(EolWindows);
    const QFont police(QStringLiteral("Courier New"), 10);
    coloration_->setDefaultFont(police);
    coloration_->setFont(police, -1);
    setLexer(coloration_);
    // The gutter: five digits of line numbers in olive on the window colour.
    police_marge_ = police;
    setMarginsFont(police_marge_);
    setMarginsForegroundColor(QColor(0x80, 0x80, 0x00));
    setMarginsBackgroundColor(palette().color(QPalette::Base));
    setMarginType(0, NumberMargin);
    setMarginLineNumbers(0, true);
    // Margin 1 has a width of its own by default; zero hides it, leaving the line numbers directly
    // beside the text.
    setMarginWidth(1, 0);
    Largeur_Marge();
    Vide();
}

void Objet_SYNEDIT::Largeur_Marge() {
    // The width is measured from a sample text in the gutter's current font, so it must be
    // computed again after each change of that font. Hidden numbers give width 0, and a font
    // change made meanwhile keeps them hidden.
    if (numeros_)
        setMarginWidth(0, QStringLiteral("00000 "));
    else
        setMarginWidth(0, 0);
}

QString Objet_SYNEDIT::Texte() const {
    const int longueur = int(SendScintilla(S::SCI_GETLENGTH));
    // The bytes come with a NUL after them, so an empty text still gives one byte and the chop
    // below is valid.
    QByteArray b = bytes(0, longueur);
    b.chop(1); // the terminating NUL
    return cp1252::Vers_QString(std::string_view(b.constData(), size_t(b.size())));
}

void Objet_SYNEDIT::Ecrit(const QString& texte) {
    std::string t = Lignes_CRLF(texte);
    // One final line end is dropped, since the editor would show an empty line after it: "a\nb\n"
    // is stored as "a\r\nb", two lines. A second one stays: "a\n\n" keeps "a\r\n", whose second
    // line is empty.
    if (t.size() >= 2 && t.compare(t.size() - 2, 2, "\r\n") == 0) t.resize(t.size() - 2);
    SendScintilla(S::SCI_SETTEXT, uintptr_t(0), t.c_str());
}

void Objet_SYNEDIT::Vide() {
    // Clearing is itself an undoable action, so the undo buffer is emptied after it; otherwise an
    // undo would bring the old text back.
    SendScintilla(S::SCI_CLEARALL);
    markerDeleteAll();
    SendScintilla(S::SCI_EMPTYUNDOBUFFER);
    SendScintilla(S::SCI_SETSAVEPOINT);
    SendScintilla(S::SCI_SETEMPTYSELECTION, 0UL);
}

int Objet_SYNEDIT::Compte_Lignes() const {
    // Scintilla counts one line even in an empty document, hence the separate case. A text ending
    // in CR LF counts the empty line after it.
    if (SendScintilla(S::SCI_GETLENGTH) == 0) return 0;
    return int(SendScintilla(S::SCI_GETLINECOUNT));
}

QString Objet_SYNEDIT::Ligne(int i) const {
    if (i < 0 || i >= Compte_Lignes()) return {};
    const int debut = int(SendScintilla(S::SCI_POSITIONFROMLINE, i));
    // This position lies before the CR LF, so the line comes back without its line end; on the
    // last line it is the end of the text.
    const int fin = int(SendScintilla(S::SCI_GETLINEENDPOSITION, i));
    QByteArray b = bytes(debut, fin);
    b.chop(1);
    return cp1252::Vers_QString(std::string_view(b.constData(), size_t(b.size())));
}

void Objet_SYNEDIT::Insere_Ligne(int i, const QString& texte) {
    const std::string t = Lignes_CRLF(texte);
    const int compte = Compte_Lignes();
    if (compte == 0) {
        SendScintilla(S::SCI_SETTEXT, uintptr_t(0), t.c_str());
    } else if (i >= compte) {
        // The last line has no line end of its own, so one goes in before the new text; the 2
        // added to the length counts its two bytes.
        SendScintilla(S::SCI_APPENDTEXT, (unsigned long)(t.size() + 2), ("\r\n" + t).c_str());
    } else {
        const std::string l = t + "\r\n";
        SendScintilla(S::SCI_INSERTTEXT,
                      (unsigned long)SendScintilla(S::SCI_POSITIONFROMLINE, std::max(i, 0)),
                      l.c_str());
    }
}

void Objet_SYNEDIT::Supprime_Ligne(int i) {
    const int compte = Compte_Lignes();
    if (i < 0 || i >= compte) return;
    long debut = SendScintilla(S::SCI_POSITIONFROMLINE, i);
    long fin = i + 1 < compte ? SendScintilla(S::SCI_POSITIONFROMLINE, i + 1)
                              : SendScintilla(S::SCI_GETLENGTH);
    // The last line goes with the line end before it.
    if (i + 1 == compte && i > 0) debut = SendScintilla(S::SCI_GETLINEENDPOSITION, i - 1);
    // The second argument is a length, not an end position.
    SendScintilla(S::SCI_DELETERANGE, (unsigned long)debut, fin - debut);
}

void Objet_SYNEDIT::Choisit_Ligne(int i) {
    if (i < 0 || i >= Compte_Lignes()) {
        SendScintilla(S::SCI_SETEMPTYSELECTION, 0UL);
        return;
    }
    // The anchor goes to the line's start and the caret to its end.
    SendScintilla(S::SCI_SETSEL, (unsigned long)SendScintilla(S::SCI_POSITIONFROMLINE, i),
                  SendScintilla(S::SCI_GETLINEENDPOSITION, i));
}

int Objet_SYNEDIT::Debut_Selection() const {
    return int(SendScintilla(S::SCI_GETSELECTIONSTART));
}

QString Objet_SYNEDIT::Selection() const {
    QByteArray b = bytes(int(SendScintilla(S::SCI_GETSELECTIONSTART)),
                         int(SendScintilla(S::SCI_GETSELECTIONEND)));
    // With nothing selected both ends are equal, and only the NUL is there to chop, which leaves
    // an empty text.
    b.chop(1);
    return cp1252::Vers_QString(std::string_view(b.constData(), size_t(b.size())));
}

void Objet_SYNEDIT::Selectionne(int debut, int longueur) {
    const long fin = SendScintilla(S::SCI_GETLENGTH);
    const long d = std::clamp<long>(debut, 0, fin);
    // Each end is clamped by itself: start -2 with length 5 selects 0 to 3 in a long enough text.
    // The lower bound matters, as Scintilla reads a negative caret position as the end of the
    // document. A negative length puts the caret before the anchor.
    const long f = std::clamp<long>(long(debut) + longueur, 0, fin);
    SendScintilla(S::SCI_SETSEL, (unsigned long)d, f);
}

void Objet_SYNEDIT::Remplace(const QString& texte) {
    // A final line end is kept here, unlike in Ecrit, because the text may land in the middle of a
    // line. With no selection the text is inserted at the caret.
    SendScintilla(S::SCI_REPLACESEL, uintptr_t(0), Lignes_CRLF(texte).c_str());
}

int Objet_SYNEDIT::Ligne_Caret() const {
    return int(SendScintilla(S::SCI_LINEFROMPOSITION, SendScintilla(S::SCI_GETCURRENTPOS)));
}

int Objet_SYNEDIT::Colonne_Caret() const {
    const long position = SendScintilla(S::SCI_GETCURRENTPOS);
    // The column is a distance in bytes from the line's start, so a tab counts as one.
    return int(position - SendScintilla(S::SCI_POSITIONFROMLINE, Ligne_Caret()));
}

// Acts on the gutter, the editor or a colouring style, as `partie` says; the
// other parts have nothing to act on.
template <typename R, typename M, typename E, typename S>
R Selon_Partie(int partie, M&& marge, E&& editeur, S&& style) {
    if (partie == Objet_SYNEDIT::Marge) return marge();
    if (partie == Objet_SYNEDIT::Editeur) return editeur();
    // `style` is called only with a real style. An unknown part falls through to an empty result:
    // a default QFont for Police, nothing for the setters.
    if (const int s = Style(partie); s >= 0) return style(s);
    return R();
}

QFont Objet_SYNEDIT::Police(int partie) const {
    // The editor's font is read back from Identificateur, one of the two styles that Fixe_Police
    // gives the whole font.
    return Selon_Partie<QFont>(
        partie, [&] { return police_marge_; }, [&] { return coloration_->font(T::Identificateur); },
        [&](int style) { return coloration_->font(style); });
}

// The editor's font: its own styles take it whole, the colouring parts its
// name and size and keep their own style flags.
void Objet_SYNEDIT::Fixe_Police(int partie, const QFont& police) {
    Selon_Partie<void>(
        partie,
        [&] {
            // A copy is kept because Police answers from it.
            police_marge_ = police;
            setMarginsFont(police);
            Largeur_Marge();
        },
        [&] {
            coloration_->setDefaultFont(police);
            for (int style : Styles) {
                QFont f = police;
                if (!Style_Editeur(style)) {
                    // The style's present font is read before it is replaced: a bold keyword style
                    // stays bold when a plain 12-point font is set on the editor.
                    const QFont propre = coloration_->font(style);
                    f.setBold(propre.bold());
                    f.setItalic(propre.italic());
                    f.setUnderline(propre.underline());
                    f.setStrikeOut(propre.strikeOut());
                }
                coloration_->setFont(f, style);
            }
        },
        [&](int style) { coloration_->setFont(police, style); });
}

void Objet_SYNEDIT::Fixe_Couleur_Police(int partie, const QColor& couleur) {
    Selon_Partie<void>(
        partie, [&] { setMarginsForegroundColor(couleur); },
        [&] {
            coloration_->setDefaultColor(couleur);
            // Keywords, strings and comments are passed over, so their colours outlive a change of
            // the editor's colour.
            for (int style : Styles)
                if (Style_Editeur(style)) coloration_->setColor(couleur, style);
        },
        [&](int style) { coloration_->setColor(couleur, style); });
}

// The colouring parts keep the editor's background.
void Objet_SYNEDIT::Fixe_Fond(int partie, const QColor& couleur) {
    Selon_Partie<void>(
        partie, [&] { setMarginsBackgroundColor(couleur); },
        [&] {
            coloration_->setDefaultPaper(couleur);
            // Style -1 means all the styles, so the background also changes behind the coloured
            // parts.
            coloration_->setPaper(couleur, -1);
        },
        [](int) {});
}

void Objet_SYNEDIT::Montre_Numeros(bool visibles) {
    // The flag is set before the call because Largeur_Marge reads it.
    numeros_ = visibles;
    Largeur_Marge();
}
