// MAIL_SEND hands a new message to the user's mail program as a mailto: URL,
// through the desktop's opener (an argument list, never a shell). Every part is
// percent-encoded (UTF-8), so that "&", "?", "#" or "%" in the texts cannot cut the
// body short or add fields such as cc, bcc or attach.
#include <QByteArray>
#include <QDesktopServices>
#include <QProcess>
#include <QUrl>
#include <exception>

#include "executor/devices/devices_commands.h"
#include "executor/objects/object_checks.h"
#include "platform/codepage.h"

namespace {

QByteArray Encode(const std::string& texte, const QByteArray& gardes = {}) {
    return QUrl::toPercentEncoding(cp1252::Vers_QString(texte), gardes);
}

} // namespace

void Commande_MAIL_SEND() {
    std::string adresse, sujet, corps;
    const auto& p = Contexte.Parametre;
    if (!Argument_Texte(p[1], adresse) || !Argument_Texte(p[2], sujet) ||
        !Argument_Texte(p[3], corps))
        return;
    if (adresse.find('@') == std::string::npos) {
        Erreur_Execution(Erreur::Adresse_Mail);
        return;
    }
    // The at sign and the comma between several addresses stay as they are.
    const QByteArray url =
        "mailto:" + Encode(adresse, "@,") + "?subject=" + Encode(sujet) + "&body=" + Encode(corps);
    try {
        // Whether a mail program took the message is not examined. A display
        // server without the desktop's services (offscreen) leaves it to xdg-open.
        if (!QDesktopServices::openUrl(QUrl::fromEncoded(url, QUrl::StrictMode)))
            QProcess::startDetached("xdg-open", {QString::fromLatin1(url)});
    } catch (const std::exception&) {
        Erreur_Execution(Erreur::Envoi_Mail);
    }
}
