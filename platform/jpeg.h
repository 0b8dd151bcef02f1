// JPEG pictures decoded with the IJG library (API version 62).
#pragma once

#include <QImage>
#include <string>

namespace jpeg {

// The picture of a JPEG stream as a 24-bit image; false with "JPEG error #n"
// (the library's message number) when the stream cannot be decoded.
bool Decode(const std::string& octets, QImage& image, std::string& erreur);

} // namespace jpeg
