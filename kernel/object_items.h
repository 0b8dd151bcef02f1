// The items of a list-like object, counted from 0: the lines of a MEMO or a
// MEMO_RICH (a last empty line is not one), the items of a COMBO's list or of a
// LIST, the texts of a DLIST. Other components hold none.
#pragma once

#include <QString>

class QObject;

class Elements_Objet {
  public:
    explicit Elements_Objet(QObject* composant) : c_(composant) {}

    int Compte() const;
    QString Texte(int i) const;
    // Item `texte` becomes item i (from 0 to Compte(); beyond, it goes last).
    void Insere(int i, const QString& texte) const;
    void Ajoute(const QString& texte) const { Insere(Compte(), texte); }
    // Item i goes; nothing happens outside 0 to Compte() - 1.
    void Supprime(int i) const;
    void Vide() const;

  private:
    QObject* c_;
};
