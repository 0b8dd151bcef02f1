/*
 * Puts up the interpreter's modal boxes with Qt and returns what the user answered. Each entry
 * point first asks Journal whether a log file is set; if so, Journalise appends the box's text
 * there and the call returns a fixed answer without creating a widget. Otherwise the text is
 * converted from code page 1252 to QString, a box is built on the stack and exec blocks until it
 * closes. Signale alone may choose standard error instead, when the Qt platform has no visible
 * screen.
 */
#include "platform/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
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
    // The whole line goes out in one write in append mode. If the file cannot be opened the text
    // is dropped, and the caller still gets its fixed answer.
    if (std::FILE* f = std::fopen(fichier, "ab")) {
        std::fwrite(ligne.data(), 1, ligne.size(), f);
        std::fclose(f);
    }
}

// The box log named by QUILLMARK_BOX_LOG, null when boxes are shown.
const char* Journal() {
    const char* journal = std::getenv("QUILLMARK_BOX_LOG");
    // A variable set to the empty string counts as unset, so boxes are shown.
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

void Signale(const char* programme, const std::string& texte) {
    const QString plateforme = QGuiApplication::platformName();
    // The log is tested before the platform: with a log set, even an offscreen run goes through
    // Affiche_Message, so the notice lands in the file and not on standard error.
    if (Journal() ||
        (plateforme != QLatin1String("offscreen") && plateforme != QLatin1String("minimal"))) {
        Affiche_Message(texte);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", programme, cp1252::Vers_Utf8(texte).c_str());
}

bool Question_Oui_Non(const std::string& texte) {
    if (const char* journal = Journal()) {
        Journalise(journal, texte);
        return true;
    }
    QMessageBox boite(QMessageBox::Warning, QStringLiteral("Warning"), cp1252::Vers_QString(texte),
                      QMessageBox::Yes | QMessageBox::No);
    // Without a Cancel button Qt takes the only button with the No role as the escape button, so
    // Escape or closing the window also gives No.
    return boite.exec() != QMessageBox::No;
}

Reponse Boite_Message(Genre_Boite genre, const std::string& texte, bool oui_non) {
    if (const char* journal = Journal()) {
        Journalise(journal, texte);
        return oui_non ? Reponse::Oui : Reponse::OK;
    }
    struct Apparence {
        QMessageBox::Icon icone;
        const char* titre;
    };
    // Indexed by the value of Genre_Boite, so the rows must keep the order of the enumerators:
    // Erreur is 1 and picks Critical with "Error". A new enumerator needs its row here.
    static constexpr Apparence apparences[] = {{QMessageBox::Question, "Confirm"},
                                               {QMessageBox::Critical, "Error"},
                                               {QMessageBox::Information, "Information"},
                                               {QMessageBox::Warning, "Warning"}};
    const Apparence& a = apparences[int(genre)];
    QMessageBox boite(a.icone, QString::fromLatin1(a.titre), cp1252::Vers_QString(texte),
                      QMessageBox::NoButton);
    QAbstractButton* ok = nullptr;
    QAbstractButton* oui = nullptr;
    QAbstractButton* non = nullptr;
    if (oui_non) {
        oui = boite.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
        non = boite.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    } else {
        ok = boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    }
    // Closing the box another way is an answer of its own.
    QPushButton* fermeture = boite.addButton(QMessageBox::Cancel);
    // Hidden, it serves only as the escape button. Without it, closing a Yes/No box would count as
    // a click on No and could not be told apart as Fermee.
    fermeture->hide();
    boite.setEscapeButton(fermeture);
    boite.exec();
    QAbstractButton* clique = boite.clickedButton();
    // The buttons that were not added are still null, so the test on clique keeps a null click
    // from matching one of them.
    if (clique && clique == ok) return Reponse::OK;
    if (clique && clique == oui) return Reponse::Oui;
    if (clique && clique == non) return Reponse::Non;
    return Reponse::Fermee;
}

bool Boite_Saisie(const std::string& titre, const std::string& invite, std::string& valeur) {
    if (const char* journal = Journal()) {
        Journalise(journal, invite);
        return true;
    }
    QInputDialog boite;
    boite.setWindowTitle(cp1252::Vers_QString(titre));
    boite.setLabelText(cp1252::Vers_QString(invite));
    boite.setTextValue(cp1252::Vers_QString(valeur));
    boite.setOkButtonText(QStringLiteral("OK"));
    boite.setCancelButtonText(QStringLiteral("Cancel"));
    // On Cancel valeur keeps the caller's text.
    if (boite.exec() != QDialog::Accepted) return false;
    valeur = cp1252::Depuis_QString(boite.textValue());
    return true;
}

} // namespace boites
