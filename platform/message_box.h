// Modal message boxes of the interpreter (one OK button, the application title as
// caption). With QUILLMARK_BOX_LOG set to a file name, a box is not shown: its text
// is appended to that file as one line (backslash, CR and LF written as \\, \r, \n)
// and the call returns as if OK had been pressed, so that tests can read the boxes
// of stand-alone programs.
#pragma once

#include <string>

namespace boites {

void Affiche_Message(const std::string& texte); // code page 1252

// A modal Yes/No question with the warning icon: true unless No is chosen. With
// QUILLMARK_BOX_LOG set it is logged like a box and answered Yes.
bool Question_Oui_Non(const std::string& texte);

} // namespace boites
