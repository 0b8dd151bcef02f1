// Modal message boxes of the interpreter (one OK button, the application title as
// caption). With QUILLMARK_BOX_LOG set to a file name, a box is not shown: its text
// is appended to that file as one line (backslash, CR and LF written as \\, \r, \n)
// and the call returns as if OK had been pressed, so that tests can read the boxes
// of stand-alone programs.
#pragma once

#include <string>

namespace boites {

void Affiche_Message(const std::string& texte); // code page 1252

// A notice of the interpreter itself, outside any program: a box where one can be
// seen (or its log line), else a line on standard error after `programme` and ": "
// (with no screen, as on the offscreen platform, nobody could close the box).
void Signale(const char* programme, const std::string& texte);

// A modal Yes/No question with the warning icon: true unless No is chosen. With
// QUILLMARK_BOX_LOG set it is logged like a box and answered Yes.
bool Question_Oui_Non(const std::string& texte);

// The boxes of the language's message functions: a type (its icon and its
// caption "Confirm", "Error", "Information" or "Warning"), OK or Yes and No. The
// answer is the button that closed the box, Fermee when it was closed another
// way. With QUILLMARK_BOX_LOG set it is logged like a box and answered OK (Yes).
enum class Genre_Boite { Confirmation, Erreur, Information, Avertissement };
enum class Reponse { Fermee, OK, Oui, Non };
Reponse Boite_Message(Genre_Boite genre, const std::string& texte, bool oui_non);

// The input box: caption, prompt, an edit field holding `valeur`, OK and Cancel.
// True with the edited text in `valeur` when confirmed. Logged and confirmed
// unchanged with QUILLMARK_BOX_LOG.
bool Boite_Saisie(const std::string& titre, const std::string& invite, std::string& valeur);

} // namespace boites
