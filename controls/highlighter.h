// The language highlighter of SYNEDIT objects: cuts one line at a time into
// tokens (comments, strings, keywords, identifiers, blanks, other characters)
// and gives each its style. A line is always scanned on its own: the range
// state it leaves (1 in a comment, 2 in a string, 0 once closed) is stored for
// the line and never changes how the next line is cut.
#pragma once

#include <Qsci/qscilexercustom.h>
#include <array>
#include <cstdint>
#include <string_view>

class TSynQuillmarkSyn : public QsciLexerCustom {
    Q_OBJECT

  public:
    // The token kinds, which are also the styles of the tokens (an other
    // character takes the identifier's style, the line end none).
    enum Genre : uint8_t {
        Commentaire = 0,
        Identificateur = 1,
        Mot_Cle = 2,
        Fin_De_Ligne = 3,
        Blanc = 4,
        Chaine = 5,
        Autre = 6,
    };

    explicit TSynQuillmarkSyn(QObject* proprietaire = nullptr);

    // The scanner, as the editor drives it: StartLine, then TokenText,
    // TokenStart and TokenKindValue and NextToken until AtLineEnd.
    // `ligne` ends with a character of code 0.
    void StartLine(const char* ligne, int32_t numero);
    void NextToken();
    bool AtLineEnd() const { return genre_ == Fin_De_Ligne; }
    std::string_view TokenText() const;
    int32_t TokenStart() const { return debut_jeton_; }
    int TokenKindValue() const { return genre_; }
    // The style of the current token; -1 for the line end.
    int TokenStyle() const;
    int GetRangeState() const { return etat_; }
    void SetRangeState(int etat) { etat_ = uint8_t(etat); }
    void ResetRangeState() { etat_ = 0; }

    // 2 when the word at `p` is a keyword, 1 otherwise; records its length.
    int ClassifyWord(const char* p);

    // QsciLexer.
    const char* language() const override { return ""; }
    QString description(int style) const override;
    void styleText(int debut, int fin) override;
    QColor defaultColor(int style) const override;
    const char* wordCharacters() const override;

  private:
    using Analyse = void (TSynQuillmarkSyn::*)();
    static const std::array<Analyse, 256> Premiers;

    int HashWord(const char* p);
    bool SameWord(std::string_view mot) const;

    unsigned char Courant() const { return static_cast<unsigned char>(ligne_[course_]); }
    static bool Fin(unsigned char c) { return c == 0 || c == '\n' || c == '\r'; }
    void ScanLineEnd();
    void ScanSpace();
    void ScanCR();
    void ScanLF();
    void ScanCommentStart();
    void ScanStringStart();
    void ScanDelimited(char fermeture);
    void ScanWord();
    void ScanUnknown();

    const char* ligne_ = "";
    int32_t numero_ = 0;
    uint8_t etat_ = 0;
    int32_t course_ = 0;
    int32_t longueur_mot_ = 0;
    const char* debut_mot_ = nullptr;
    int32_t debut_jeton_ = 0;
    uint8_t genre_ = Fin_De_Ligne;
};
