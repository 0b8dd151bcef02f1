// Code page 1252 <-> Unicode by table: bytes below 0x80 and from 0xA0 on are the
// same code point; 0x80-0x9F come from the table below. No locale is involved.
#include "platform/codepage.h"

#include <QString>
#include <array>

namespace cp1252 {

namespace {

// Bytes 0x80-0x9F. The five bytes the code page leaves unassigned map to the C1
// control of the same value, so that every byte survives a round trip.
constexpr std::array<char16_t, 32> Haut = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

constexpr std::array<char16_t, 256> Vers_Unicode = [] {
    std::array<char16_t, 256> table{};
    for (unsigned i = 0; i < 256; ++i) table[i] = static_cast<char16_t>(i);
    for (unsigned i = 0; i < Haut.size(); ++i) table[0x80 + i] = Haut[i];
    return table;
}();

constexpr char Inconnu = '?';

char Octet(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (unsigned i = 0; i < Haut.size(); ++i)
        if (Haut[i] == c) return static_cast<char>(0x80 + i);
    return Inconnu;
}

bool Suite(unsigned char o) {
    return (o & 0xC0) == 0x80;
}

// Decodes one UTF-8 sequence at `p`. Returns the number of bytes taken; `c` is the
// code point, or Inconnu when the sequence is invalid. An invalid sequence takes
// its longest valid beginning (at least one byte), so each fault gives one "?".
size_t Decode(const unsigned char* p, size_t reste, char32_t& c) {
    const unsigned char o = p[0];
    size_t longueur;
    unsigned char bas = 0x80, haut = 0xBF; // allowed range of the second byte
    if (o < 0x80) {
        c = o;
        return 1;
    } else if (o >= 0xC2 && o <= 0xDF) {
        longueur = 2;
        c = o & 0x1F;
    } else if (o >= 0xE0 && o <= 0xEF) {
        longueur = 3;
        c = o & 0x0F;
        if (o == 0xE0) bas = 0xA0;  // overlong
        if (o == 0xED) haut = 0x9F; // surrogates
    } else if (o >= 0xF0 && o <= 0xF4) {
        longueur = 4;
        c = o & 0x07;
        if (o == 0xF0) bas = 0x90;  // overlong
        if (o == 0xF4) haut = 0x8F; // beyond U+10FFFF
    } else {
        c = Inconnu;
        return 1;
    }
    for (size_t i = 1; i < longueur; ++i) {
        const bool valide = i < reste && Suite(p[i]) && (i > 1 || (p[i] >= bas && p[i] <= haut));
        if (!valide) {
            c = Inconnu;
            return i;
        }
        c = (c << 6) | (p[i] & 0x3F);
    }
    return longueur;
}

} // namespace

std::string Vers_Utf8(std::string_view texte) {
    size_t hauts = 0;
    for (unsigned char o : texte) hauts += o >> 7;
    std::string sortie;
    sortie.reserve(texte.size() + 2 * hauts);
    for (unsigned char o : texte) {
        const char16_t c = Vers_Unicode[o];
        if (c < 0x80) {
            sortie.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            sortie.push_back(static_cast<char>(0xC0 | (c >> 6)));
            sortie.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            sortie.push_back(static_cast<char>(0xE0 | (c >> 12)));
            sortie.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            sortie.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return sortie;
}

std::string Depuis_Utf8(std::string_view utf8) {
    std::string sortie;
    sortie.reserve(utf8.size());
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    size_t reste = utf8.size();
    while (reste > 0) {
        char32_t c;
        const size_t pris = Decode(p, reste, c);
        sortie.push_back(Octet(c));
        p += pris;
        reste -= pris;
    }
    return sortie;
}

QString Vers_QString(std::string_view texte) {
    QString sortie(static_cast<qsizetype>(texte.size()), Qt::Uninitialized);
    QChar* d = sortie.data();
    for (unsigned char o : texte) *d++ = QChar(Vers_Unicode[o]);
    return sortie;
}

std::string Depuis_QString(const QString& texte) {
    std::string sortie;
    sortie.reserve(static_cast<size_t>(texte.size()));
    const QChar* p = texte.constData();
    const QChar* fin = p + texte.size();
    for (; p < fin; ++p) {
        if (p->isHighSurrogate() && p + 1 < fin && p[1].isLowSurrogate()) {
            sortie.push_back(Inconnu); // beyond the BMP: never in the code page
            ++p;
        } else {
            sortie.push_back(p->isSurrogate() ? Inconnu : Octet(p->unicode()));
        }
    }
    return sortie;
}

} // namespace cp1252
