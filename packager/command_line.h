// The packager's command line: what it asks for, or the message that refuses it.
#pragma once

#include <string>
#include <vector>

namespace packager {

struct Commande {
    enum Genre {
        Menu,        // no parameter: the window shows
        Liste,       // -L: the sorted keyword list to the clipboard
        Page,        // -K 0|1 KEYWORD: a help page to the clipboard
        Executable,  // -E SOURCE.bas
        Application, // -A SOURCE.bas: with the media of the current folder
        Rien,        // four parameters or more
        Refus,       // `message` says why
    };
    Genre genre = Menu;
    std::string message;
    std::string fichier; // -E, -A
    bool anglais = true; // -K: "0" English, "1" French
    std::string mot_cle; // -K: as written
};

// The parameters after the program's name, code page 1252; each is trimmed of
// blanks and control characters, and the option compared upper-cased.
Commande Analyse_Parametres(const std::vector<std::string>& parametres);

} // namespace packager
