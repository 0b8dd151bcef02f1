// The language highlighter: one table lookup on a token's first character picks
// its scanning procedure, and a word is compared only with the keywords of its
// hash's slot (highlighter_table.h); no text is copied while scanning.
#include "controls/highlighter.h"

#include <QByteArray>
#include <QColor>
#include <Qsci/qsciscintilla.h>

#include "controls/highlighter_table.h"

using coloration::Caracteres;

// The first-character table: a line end, blanks, a line feed, a carriage
// return, a quote, an apostrophe, a word (it begins with a letter, a digit or
// "_": "$" and "%" only continue one), anything else.
const std::array<TSynQuillmarkSyn::Analyse, 256> TSynQuillmarkSyn::Premiers = [] {
    std::array<Analyse, 256> t{};
    for (int c = 0; c < 256; ++c) {
        Analyse a = &TSynQuillmarkSyn::ScanUnknown;
        if (c == 0)
            a = &TSynQuillmarkSyn::ScanLineEnd;
        else if (c == '\n')
            a = &TSynQuillmarkSyn::ScanLF;
        else if (c == '\r')
            a = &TSynQuillmarkSyn::ScanCR;
        else if (c <= 32)
            a = &TSynQuillmarkSyn::ScanSpace;
        else if (c == '"')
            a = &TSynQuillmarkSyn::ScanStringStart;
        else if (c == '\'')
            a = &TSynQuillmarkSyn::ScanCommentStart;
        else if (Caracteres.mot[size_t(c)] && c != '$' && c != '%')
            a = &TSynQuillmarkSyn::ScanWord;
        t[size_t(c)] = a;
    }
    return t;
}();

TSynQuillmarkSyn::TSynQuillmarkSyn(QObject* proprietaire) : QsciLexerCustom(proprietaire) {}

void TSynQuillmarkSyn::StartLine(const char* ligne, int32_t numero) {
    ligne_ = ligne;
    course_ = 0;
    numero_ = numero;
    NextToken();
}

void TSynQuillmarkSyn::NextToken() {
    debut_jeton_ = course_;
    (this->*Premiers[Courant()])();
}

std::string_view TSynQuillmarkSyn::TokenText() const {
    return {ligne_ + debut_jeton_, size_t(course_ - debut_jeton_)};
}

int TSynQuillmarkSyn::TokenStyle() const {
    switch (genre_) {
    case Fin_De_Ligne: return -1;
    case Autre: return Identificateur;
    default: return genre_;
    }
}

// The line end stays where it is: every further token is the line end again.
void TSynQuillmarkSyn::ScanLineEnd() {
    genre_ = Fin_De_Ligne;
}

void TSynQuillmarkSyn::ScanSpace() {
    genre_ = Blanc;
    ++course_;
    while (Courant() >= 1 && Courant() <= 32) ++course_;
}

void TSynQuillmarkSyn::ScanCR() {
    genre_ = Blanc;
    ++course_;
    if (Courant() == '\n') ++course_;
}

void TSynQuillmarkSyn::ScanLF() {
    genre_ = Blanc;
    ++course_;
}

void TSynQuillmarkSyn::ScanCommentStart() {
    ++course_;
    etat_ = 1;
    ScanDelimited('}');
    genre_ = Commentaire;
}

void TSynQuillmarkSyn::ScanStringStart() {
    ++course_;
    etat_ = 2;
    ScanDelimited('"');
    genre_ = Chaine;
}

// Up to and including `fermeture` (the range closes), or else to the line end.
void TSynQuillmarkSyn::ScanDelimited(char fermeture) {
    for (;;) {
        if (Courant() == static_cast<unsigned char>(fermeture)) {
            ++course_;
            etat_ = 0;
            return;
        }
        if (!Fin(Courant())) ++course_;
        if (Fin(Courant())) return;
    }
}

void TSynQuillmarkSyn::ScanWord() {
    genre_ = uint8_t(ClassifyWord(ligne_ + course_));
    course_ += longueur_mot_;
    while (Caracteres.mot[Courant()]) ++course_;
}

// One character: the code page is single-byte.
void TSynQuillmarkSyn::ScanUnknown() {
    genre_ = Autre;
    if (Courant() != 0) ++course_;
}

int TSynQuillmarkSyn::HashWord(const char* p) {
    int h = 0;
    const char* q = p;
    for (; Caracteres.mot[static_cast<unsigned char>(*q)]; ++q)
        h += Caracteres.valeur[static_cast<unsigned char>(*q)];
    longueur_mot_ = int32_t(q - p);
    return h;
}

int TSynQuillmarkSyn::ClassifyWord(const char* p) {
    debut_mot_ = p;
    const int h = HashWord(p);
    if (h >= coloration::Nombre_Cases) return Identificateur;
    for (std::string_view k : coloration::Case(h))
        if (SameWord(k)) return Mot_Cle;
    return Identificateur;
}

// Characters compare by their hash values: letters without regard to case,
// digits, "$" and "%" as equal, "_" only with "_".
bool TSynQuillmarkSyn::SameWord(std::string_view mot) const {
    if (int32_t(mot.size()) != longueur_mot_) return false;
    for (size_t i = 0; i < mot.size(); ++i)
        if (Caracteres.valeur[static_cast<unsigned char>(mot[i])] !=
            Caracteres.valeur[static_cast<unsigned char>(debut_mot_[i])])
            return false;
    return true;
}

QString TSynQuillmarkSyn::description(int style) const {
    switch (style) {
    case Commentaire: return QStringLiteral("Comment");
    case Identificateur: return QStringLiteral("Identifier");
    case Mot_Cle: return QStringLiteral("Reserved Word");
    case Blanc: return QStringLiteral("Space");
    case Chaine: return QStringLiteral("String");
    default: return {};
    }
}

// Comments magenta, keywords blue, strings grey; the rest in the editor's colour.
QColor TSynQuillmarkSyn::defaultColor(int style) const {
    switch (style) {
    case Commentaire: return QColor(0xFF, 0x00, 0xFF);
    case Mot_Cle: return QColor(0x00, 0x00, 0xFF);
    case Chaine: return QColor(0x82, 0x82, 0x82);
    default: return QsciLexerCustom::defaultColor(style);
    }
}

const char* TSynQuillmarkSyn::wordCharacters() const {
    return "$%0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
}

// Styles whole lines from the one holding `debut`: each line's range state is
// restored from the line before (reset for the first) and stored for the line.
void TSynQuillmarkSyn::styleText(int debut, int fin) {
    QsciScintilla* e = editor();
    if (!e) return;
    int ligne = int(e->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, debut));
    const int derniere = int(e->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, fin));
    startStyling(int(e->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, ligne)));
    QByteArray texte;
    for (; ligne <= derniere; ++ligne) {
        const long longueur = e->SendScintilla(QsciScintilla::SCI_LINELENGTH, ligne);
        texte.resize(qsizetype(longueur) + 1);
        e->SendScintilla(QsciScintilla::SCI_GETLINE, ligne, texte.data());
        texte[qsizetype(longueur)] = '\0';
        if (ligne == 0)
            ResetRangeState();
        else
            SetRangeState(int(e->SendScintilla(QsciScintilla::SCI_GETLINESTATE, ligne - 1)));
        // A NUL inside the line ends its scan; the rest keeps the last style.
        int stylees = 0;
        for (StartLine(texte.constData(), ligne); !AtLineEnd(); NextToken()) {
            setStyling(int(TokenText().size()), TokenStyle());
            stylees += int(TokenText().size());
        }
        if (stylees < longueur) setStyling(int(longueur) - stylees, Identificateur);
        e->SendScintilla(QsciScintilla::SCI_SETLINESTATE, ligne, GetRangeState());
    }
}
