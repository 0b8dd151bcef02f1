#include "platform/codepage.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

using namespace std::string_view_literals;

// Bytes 0x80-0x9F and the character each one stands for.
constexpr char16_t Haut[32] = {
    u'€', u'\u0081', u'‚',      u'ƒ', u'„',      u'…',      u'†', u'‡',      u'ˆ', u'‰', u'Š',
    u'‹', u'Œ',      u'\u008D', u'Ž', u'\u008F', u'\u0090', u'‘', u'’',      u'“', u'”', u'•',
    u'–', u'—',      u'˜',      u'™', u'š',      u'›',      u'œ', u'\u009D', u'ž', u'Ÿ',
};

std::string Utf8(char16_t c) {
    return QString(QChar(c)).toUtf8().toStdString();
}

TEST(CodePage, EveryHighControlByteMapsToItsCharacterAndBack) {
    for (int i = 0; i < 32; ++i) {
        const std::string octet(1, static_cast<char>(0x80 + i));
        SCOPED_TRACE(0x80 + i);
        EXPECT_EQ(cp1252::Vers_QString(octet), QString(QChar(Haut[i])));
        EXPECT_EQ(cp1252::Vers_Utf8(octet), Utf8(Haut[i]));
        EXPECT_EQ(cp1252::Depuis_Utf8(Utf8(Haut[i])), octet);
        EXPECT_EQ(cp1252::Depuis_QString(QString(QChar(Haut[i]))), octet);
    }
}

TEST(CodePage, AllBytesSurviveBothRoundTrips) {
    std::string tous;
    for (int i = 0; i < 256; ++i) tous.push_back(static_cast<char>(i));
    EXPECT_EQ(cp1252::Depuis_Utf8(cp1252::Vers_Utf8(tous)), tous);
    EXPECT_EQ(cp1252::Depuis_QString(cp1252::Vers_QString(tous)), tous);
    // UTF-8 agrees with Qt's own encoder, so no byte is encoded wrongly both ways.
    EXPECT_EQ(cp1252::Vers_Utf8(tous), cp1252::Vers_QString(tous).toUtf8().toStdString());
}

TEST(CodePage, LatinLettersAreOneByte) {
    EXPECT_EQ(cp1252::Depuis_Utf8("§é"), "\xA7\xE9");
    EXPECT_EQ(cp1252::Depuis_QString(QStringLiteral("§é")), "\xA7\xE9");
    EXPECT_EQ(cp1252::Vers_Utf8("\xA7\xE9"), "§é");
    EXPECT_EQ(cp1252::Chemin("caf\xE9.bas"), "café.bas");
}

TEST(CodePage, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    struct Cas {
        const char* utf8;
        const char* attendu;
    };
    const Cas cas[] = {
        {"a✓b", "a?b"},     // BMP character not in the code page
        {"😀", "?"},         // beyond the BMP: one mark, not one per surrogate
        {"\u0080", "?"},    // C1 control whose byte stands for the euro sign
        {"\u0081", "\x81"}, // unassigned byte kept as its control
        {"Ā€", "?\x80"},    // U+0100, first character past Latin-1
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(cp1252::Depuis_Utf8(c.utf8), c.attendu);
        EXPECT_EQ(cp1252::Depuis_QString(QString::fromUtf8(c.utf8)), c.attendu);
    }
}

TEST(CodePage, InvalidUtf8GivesOneMarkPerFault) {
    struct Cas {
        std::string_view utf8;
        std::string_view attendu;
    };
    const Cas cas[] = {
        {"\xFF", "?"},
        {"a\xC3", "a?"}, // cut after the lead byte
        {"\xE2\x82"
         "A",
         "?A"},                       // cut inside a three-byte sequence
        {"\xC0\xAF", "??"},           // overlong, lead byte never valid
        {"\xE0\x80\xAF", "???"},      // overlong three-byte form
        {"\xED\xA0\x80", "???"},      // surrogate
        {"\xF4\x90\x80\x80", "????"}, // past U+10FFFF
        {"\x80"
         "x",
         "?x"}, // stray continuation byte
        {"a\0b"sv, "a\0b"sv},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.utf8)));
        EXPECT_EQ(cp1252::Depuis_Utf8(c.utf8), c.attendu);
    }
}

TEST(CodePage, LoneSurrogateInQStringIsAQuestionMark) {
    QString s = QStringLiteral("ab");
    s.insert(1, QChar(0xD800));
    EXPECT_EQ(cp1252::Depuis_QString(s), "a?b");
    s = QStringLiteral("a");
    s.append(QChar(0xDC00));
    EXPECT_EQ(cp1252::Depuis_QString(s), "a?");
}

} // namespace
