// The media of an application: the bitmaps, JPEG pictures and text files of the
// current folder, embedded under their upper-cased names.
#pragma once

#include <string>

namespace packager {

// The resource type of a file by its extension (from its last dot, upper-cased):
// "BITMAP" for .BMP, "JPEG" for .JPG, "RCDATA" for .TXT, empty for any other.
std::string Type_Media(const std::string& nom);

// What is embedded for a file of that type: a bitmap loaded and saved again as a
// bitmap file; a JPEG picture's own bytes once they decode; a text's lines each
// followed by CR LF. False when the file does not decode.
bool Contenu_Media(const std::string& type, const std::string& octets, std::string& contenu);

// Embeds every media file of the current folder (folders are skipped) in the
// executable, in the order of their upper-cased names. False after the message
// "Impossible to include external files" when one cannot be listed, read,
// decoded or added.
bool Ajoute_Medias(const std::string& executable);

} // namespace packager
