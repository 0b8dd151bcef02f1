#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

#include "platform/codepage.h"

namespace boites {

namespace {

// One line per box: backslash, CR and LF escaped.
void Journalise(const char* fichier, const std::string& texte) {
    std::string ligne;
    for (char c : texte) {
        if (c == '\\')
            ligne += "\\\\";
        else if (c == '\r')
            ligne += "\\r";
        else if (c == '\n')
            ligne += "\\n";
        else
            ligne += c;
    }
    ligne += '\n';
    if (std::FILE* f = std::fopen(fichier, "ab")) {
        std::fwrite(ligne.data(), 1, ligne.size(), f);
        std::fclose(f);
    }
}

// The box log named by QUILLMARK_BOX_LOG, null when boxes are shown.
const char* Journal() {
    const char* journal = std::getenv("QUILLMARK_BOX_LOG");
    return journal && *journal ? journal : nullptr;
}

} // namespace

void Affiche_Message(const std::string& texte) {
    if (const char* journal = Journal()) {
        Journalise(journal, texte);
        return;
    }
    QMessageBox boite(QMessageBox::NoIcon, QApplication::applicationName(),
                      cp1252::Vers_QString(texte), QMessageBox::Ok);
    boite.exec();
}

bool Question_Oui_Non(const std::string& texte) {
    if (const char* journal = Journal()) {
        Journalise(journal, texte);
        return true;
    }
    QMessageBox boite(QMessageBox::Warning, QStringLiteral("Warning"), cp1252::Vers_QString(texte),
                      QMessageBox::Yes | QMessageBox::No);
    return boite.exec() != QMessageBox::No;
}

} // namespace boites
