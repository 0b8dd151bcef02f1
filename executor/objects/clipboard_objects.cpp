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
    if (Objet_Seul(n, Genres_De({MEMO}))) static_cast<QPlainTextEdit*>(Composant(n))->cut();
}

void Commande_CLIPBOARD_COPY() {
    int32_t n;
    if (!Objet_Seul(n, Genres_De({MEMO, PICTURE, IMAGE}))) return;
    QObject* c = Composant(n);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(c))
        memo->copy();
    else if (auto* image = dynamic_cast<Objet_IMAGE*>(c))
        Presse_Papiers().setImage(image->image);
    else
        Presse_Papiers().setImage(static_cast<Objet_PICTURE*>(c)->Canevas());
}

void Commande_CLIPBOARD_PASTE() {
    int32_t n;
    if (!Objet_Seul(n, Genres_De({MEMO, LIST, PICTURE, HVIEWER, IMAGE}))) return;
    QObject* c = Composant(n);
    const QMimeData* donnees = Presse_Papiers().mimeData();
    const bool texte = donnees && donnees->hasText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(c)) {
        memo->paste();
    } else if (auto* liste = qobject_cast<QListWidget*>(c)) {
        if (!texte) return;
        liste->clear();
        QString t = Presse_Papiers().text();
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (t.endsWith('\n')) t.chop(1);
        liste->addItems(t.split('\n'));
    } else if (auto* vue = qobject_cast<QTextBrowser*>(c)) {
        if (texte) vue->setHtml(Presse_Papiers().text());
    } else if (auto* image = dynamic_cast<Objet_IMAGE*>(c)) {
        const QImage collee = Image_Du_Presse_Papiers();
        if (!collee.isNull()) image->image = collee.convertToFormat(QImage::Format_RGB888);
    } else if (auto* picture = dynamic_cast<Objet_PICTURE*>(c)) {
        const QImage collee = Image_Du_Presse_Papiers();
        if (collee.isNull()) return;
        QImage& canevas = picture->Canevas();
        canevas.fill(Qt::white);
        QPainter(&canevas).drawImage(0, 0, collee);
        picture->Montre();
    }
}
