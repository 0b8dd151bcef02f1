// Reads of open file slots shared by the file functions and the FILE_ and FILEBIN_
// commands. A binary read past the end of the file gives bytes 0 and leaves the
// position at the end.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// Reads `n` bytes from the position into `octets`; the bytes past the end are 0.
// False (the stream's error cleared) when the file refuses the read.
bool Lit_Octets(std::FILE* flux, unsigned char* octets, size_t n);

// Reads `n` bytes as text: two upper-case hexadecimal digits per byte.
bool Lit_Octets_Hexa(std::FILE* flux, size_t n, std::string& texte);

// The current line of a text file from the position to its end (LF or CR LF, not
// given; a CR alone ends no line) or the end of the file, empty there. With
// `passe_fin` the position moves past the line end, else it stays in front of it.
// Refusee (the stream's error cleared) when the file refuses the read; Trop_Longue
// when the line passes the longest text (Limite_Texte): the reading stops there.
enum class Lecture_Ligne { Lue, Refusee, Trop_Longue };
Lecture_Ligne Lit_Ligne_Texte(std::FILE* flux, bool passe_fin, std::string& ligne);
