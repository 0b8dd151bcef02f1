// The clipboard and objects: CLIPBOARD_CUT and CLIPBOARD_COPY of a memo's
// selection, CLIPBOARD_COPY of a picture or an image, CLIPBOARD_PASTE into a
// memo, a list, a picture, a viewer or an image. A paste from a clipboard
// without a suitable content does nothing.
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBrowser>

#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "kernel/objects.h"

namespace {

QObject* Composant(int32_t n) {
    return Table_Objets[size_t(n)].Composant;
}

QClipboard& Presse_Papiers() {
    return *QGuiApplication::clipboard();
}

// The picture on the clipboard, null when it holds none.
QImage Image_Du_Presse_Papiers() {
    const QMimeData* donnees = Presse_Papiers().mimeData();
    return donnees && donnees->hasImage() ? Presse_Papiers().image() : QImage();
}

} // namespace

void Commande_CLIPBOARD_CUT() {
    int32_t n;
    if (Objet_Seul(n, Operation::Coupe)) static_cast<QPlainTextEdit*>(Composant(n))->cut();
}

void Commande_CLIPBOARD_COPY() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Copie)) return;
    QObject* c = Composant(n);
    if (Type_De(n) == MEMO)
        static_cast<QPlainTextEdit*>(c)->copy();
    else // the picture of a PICTURE or an IMAGE
        Presse_Papiers().setImage(*Descripteur_Objet(n).image(c));
}

void Commande_CLIPBOARD_PASTE() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Colle)) return;
    QObject* c = Composant(n);
    const QMimeData* donnees = Presse_Papiers().mimeData();
    const bool texte = donnees && donnees->hasText();
    switch (Type_De(n)) {
    case MEMO: static_cast<QPlainTextEdit*>(c)->paste(); break;
    case LIST: {
        if (!texte) return;
        auto* liste = static_cast<QListWidget*>(c);
        liste->clear();
        QString t = Presse_Papiers().text();
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (t.endsWith('\n')) t.chop(1);
        liste->addItems(t.split('\n'));
        break;
    }
    case HVIEWER:
        if (texte) static_cast<QTextBrowser*>(c)->setHtml(Presse_Papiers().text());
        break;
    case IMAGE: {
        const QImage collee = Image_Du_Presse_Papiers();
        if (!collee.isNull())
            static_cast<Objet_IMAGE*>(c)->image = collee.convertToFormat(QImage::Format_RGB888);
        break;
    }
    case PICTURE: {
        const QImage collee = Image_Du_Presse_Papiers();
        if (collee.isNull()) return;
        auto* picture = static_cast<Objet_PICTURE*>(c);
        QImage& canevas = picture->Canevas();
        canevas.fill(Qt::white);
        QPainter(&canevas).drawImage(0, 0, collee);
        picture->Montre();
        break;
    }
    default: break;
    }
}
