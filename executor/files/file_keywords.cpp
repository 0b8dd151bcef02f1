// The files family's keyword rows: text and binary files, files and folders by
// name. RMDIR is DIR_REMOVE.
#include "executor/files/file_commands.h"

namespace {

// Ties each file and folder keyword to the form of its parameters and to its handler. The form has
// to agree with the Parametre entries the handler reads: FILEBIN_BLOCK_WRITE is Trois because it
// takes the slot from Parametre[1], the count from [2] and the first array element from [3], while
// FILE_COPY is Deux for its source and destination. Handlers behind a Reste row, such as DIR_MAKE,
// read Parametre[1] alone. The six text read and write rows add a Rapide_ function, which works on
// the statement's analysis and returns a bool; the other rows leave that field at its default.
const Mot_Cle Mots[] = {
    {"FILE_FIND_CLOSE", Forme::Seul, Commande_FILE_FIND_CLOSE},
    {"DIR_CHANGE", Forme::Reste, Commande_DIR_CHANGE},
    {"DIR_MAKE", Forme::Reste, Commande_DIR_MAKE},
    {"DIR_REMOVE", Forme::Reste, Commande_DIR_REMOVE},
    {"FILEBIN_CLOSE", Forme::Reste, Commande_FILEBIN_CLOSE},
    {"FILE_ARCHIVE", Forme::Reste, Commande_FILE_ARCHIVE},
    {"FILE_ARCHIVE_OFF", Forme::Reste, Commande_FILE_ARCHIVE_OFF},
    {"FILE_CLOSE", Forme::Reste, Commande_FILE_CLOSE},
    {"FILE_DELETE", Forme::Reste, Commande_FILE_DELETE},
    {"FILE_HIDE", Forme::Reste, Commande_FILE_HIDE},
    {"FILE_HIDE_OFF", Forme::Reste, Commande_FILE_HIDE_OFF},
    {"FILE_READ_ONLY", Forme::Reste, Commande_FILE_READ_ONLY},
    {"FILE_READ_ONLY_OFF", Forme::Reste, Commande_FILE_READ_ONLY_OFF},
    {"FILE_SYSTEM", Forme::Reste, Commande_FILE_SYSTEM},
    {"FILE_SYSTEM_OFF", Forme::Reste, Commande_FILE_SYSTEM_OFF},
    {"RMDIR", Forme::Reste, Commande_DIR_REMOVE},
    {"FILEBIN_OPEN_READ", Forme::Deux, Commande_FILEBIN_OPEN_READ},
    {"FILEBIN_OPEN_WRITE", Forme::Deux, Commande_FILEBIN_OPEN_WRITE},
    {"FILEBIN_POSITION", Forme::Deux, Commande_FILEBIN_POSITION},
    {"FILEBIN_READ", Forme::Deux, Commande_FILEBIN_READ},
    {"FILEBIN_WRITE", Forme::Deux, Commande_FILEBIN_WRITE},
    {"FILE_COPY", Forme::Deux, Commande_FILE_COPY},
    {"FILE_MOVE", Forme::Deux, Commande_FILE_MOVE},
    {"FILE_OPEN_APPEND", Forme::Deux, Commande_FILE_OPEN_APPEND},
    {"FILE_OPEN_READ", Forme::Deux, Commande_FILE_OPEN_READ},
    {"FILE_OPEN_WRITE", Forme::Deux, Commande_FILE_OPEN_WRITE},
    {"FILE_READ", Forme::Deux, Commande_FILE_READ, Rapide_FILE_READ},
    {"FILE_READLN", Forme::Deux, Commande_FILE_READLN, Rapide_FILE_READLN},
    {"FILE_RENAME", Forme::Deux, Commande_FILE_RENAME},
    {"FILE_WRITE", Forme::Deux, Commande_FILE_WRITE, Rapide_FILE_WRITE},
    {"FILE_WRITELN", Forme::Deux, Commande_FILE_WRITELN, Rapide_FILE_WRITELN},
    {"FILEBIN_BLOCK_READ", Forme::Trois, Commande_FILEBIN_BLOCK_READ},
    {"FILEBIN_BLOCK_WRITE", Forme::Trois, Commande_FILEBIN_BLOCK_WRITE},
    {"FILEBIN_HEXA_READ", Forme::Trois, Commande_FILEBIN_HEXA_READ},
    {"FILEBIN_HEXA_WRITE", Forme::Trois, Commande_FILEBIN_HEXA_WRITE},
    {"FILE_READBUF", Forme::Trois, Commande_FILE_READBUF, Rapide_FILE_READBUF},
    {"FILE_WRITEBUF", Forme::Trois, Commande_FILE_WRITEBUF, Rapide_FILE_WRITEBUF},
};

} // namespace

const Table_Mots_Cles Mots_Cles_Fichiers{Mots};
