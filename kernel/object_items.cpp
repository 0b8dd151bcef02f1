#include "kernel/object_items.h"

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>

#include "kernel/components.h"
#include "platform/codepage.h"

namespace {

QTextDocument* Document(QObject* c) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(c)) return memo->document();
    if (auto* riche = qobject_cast<QTextEdit*>(c)) return riche->document();
    return nullptr;
}

} // namespace

int Elements_Objet::Compte() const {
    if (QTextDocument* d = Document(c_))
        return d->blockCount() - (d->lastBlock().length() <= 1 ? 1 : 0);
    if (auto* combo = qobject_cast<QComboBox*>(c_)) return combo->count();
    if (auto* liste = qobject_cast<QListWidget*>(c_)) return liste->count();
    if (auto* liste = dynamic_cast<Objet_DLIST*>(c_)) return int(liste->textes.size());
    return 0;
}

QString Elements_Objet::Texte(int i) const {
    if (i < 0 || i >= Compte()) return {};
    if (QTextDocument* d = Document(c_)) return d->findBlockByNumber(i).text();
    if (auto* combo = qobject_cast<QComboBox*>(c_)) return combo->itemText(i);
    if (auto* liste = qobject_cast<QListWidget*>(c_)) return liste->item(i)->text();
    if (auto* liste = dynamic_cast<Objet_DLIST*>(c_))
        return cp1252::Vers_QString(liste->textes[size_t(i)]);
    return {};
}

void Elements_Objet::Insere(int i, const QString& texte) const {
    if (QTextDocument* d = Document(c_)) {
        QTextCursor curseur(d);
        if (i >= Compte()) {
            // After the last line; an empty last line takes the text itself.
            curseur.movePosition(QTextCursor::End);
            curseur.insertText(d->lastBlock().length() <= 1 ? texte : "\n" + texte);
        } else {
            curseur.setPosition(d->findBlockByNumber(std::max(i, 0)).position());
            curseur.insertText(texte + "\n");
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(c_)) {
        combo->insertItem(i, texte);
    } else if (auto* liste = qobject_cast<QListWidget*>(c_)) {
        liste->insertItem(i, texte);
    } else if (auto* liste = dynamic_cast<Objet_DLIST*>(c_)) {
        auto& textes = liste->textes;
        textes.insert(textes.begin() + std::clamp<ptrdiff_t>(i, 0, ptrdiff_t(textes.size())),
                      cp1252::Depuis_QString(texte));
    }
}

void Elements_Objet::Supprime(int i) const {
    if (i < 0 || i >= Compte()) return;
    if (QTextDocument* d = Document(c_)) {
        QTextCursor curseur(d->findBlockByNumber(i));
        curseur.select(QTextCursor::BlockUnderCursor);
        if (i == 0) {
            // The first line goes with the line end that follows it.
            curseur.movePosition(QTextCursor::StartOfBlock);
            curseur.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
            if (Compte() == 1) curseur.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        }
        curseur.removeSelectedText();
    } else if (auto* combo = qobject_cast<QComboBox*>(c_)) {
        combo->removeItem(i);
    } else if (auto* liste = qobject_cast<QListWidget*>(c_)) {
        delete liste->takeItem(i);
    } else if (auto* liste = dynamic_cast<Objet_DLIST*>(c_)) {
        liste->textes.erase(liste->textes.begin() + i);
    }
}

void Elements_Objet::Vide() const {
    if (QTextDocument* d = Document(c_))
        d->clear();
    else if (auto* combo = qobject_cast<QComboBox*>(c_))
        combo->clear();
    else if (auto* liste = qobject_cast<QListWidget*>(c_))
        liste->clear();
    else if (auto* liste = dynamic_cast<Objet_DLIST*>(c_))
        liste->textes.clear();
}
