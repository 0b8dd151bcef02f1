/*
 * Gives uniform access to the items of an object by passing each call to the adapter of its kind;
 * an unknown number, a missing component or a kind without items acts as an empty list.
 */
#include "kernel/object_items.h"

#include "kernel/components.h"
#include "kernel/objects.h"

Elements_Objet::Elements_Objet(int32_t n) {
    if (n <= 0 || size_t(n) >= Table_Objets.size()) return;
    c_ = Table_Objets[size_t(n)].Composant;
    if (c_) e_ = Descripteur(Table_Objets[size_t(n)].Type_Objet).elements;
}

int Elements_Objet::Compte() const {
    return e_ ? e_->compte(c_) : 0;
}

QString Elements_Objet::Texte(int i) const {
    if (i < 0 || i >= Compte()) return {};
    return e_->texte(c_, i);
}

void Elements_Objet::Insere(int i, const QString& texte) const {
    if (e_) e_->insere(c_, i, texte);
}

void Elements_Objet::Supprime(int i) const {
    if (i < 0 || i >= Compte()) return;
    e_->supprime(c_, i);
}

void Elements_Objet::Vide() const {
    if (e_) e_->vide(c_);
}

int Elements_Objet::Choisi() const {
    // A kind may have items but no notion of a choice, so the function pointer is tested too.
    return e_ && e_->choisi ? e_->choisi(c_) : -1;
}

void Elements_Objet::Choisit(int i) const {
    if (e_ && e_->choisit) e_->choisit(c_, i);
}
