// Windows-1252 text at the edges of the system. Every text inside quillmark is a
// byte string in code page 1252; it is converted only where it meets Qt, the file
// system or a terminal, through these functions.
#pragma once

#include <string>
#include <string_view>

class QString;

namespace cp1252 {

// Bytes in code page 1252 to UTF-8 and back. Bytes 0x81, 0x8D, 0x8F, 0x90 and
// 0x9D, which the code page leaves unassigned, map to U+0081... as Windows does.
std::string Vers_Utf8(std::string_view texte);
// Characters with no 1252 form become "?"; invalid UTF-8 bytes become "?" too.
std::string Depuis_Utf8(std::string_view utf8);

QString Vers_QString(std::string_view texte);
std::string Depuis_QString(const QString& texte);

// A file-system path from a program's file name (code page 1252 to UTF-8).
inline std::string Chemin(std::string_view nom) { return Vers_Utf8(nom); }

} // namespace cp1252
