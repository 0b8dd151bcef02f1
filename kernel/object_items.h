// The items of a list-like object, counted from 0, through its kind's items
// adapter (controls/kinds.h): the lines of a MEMO or a MEMO_RICH, the items of
// a COMBO's list or of a LIST, the texts of a DLIST. Other objects hold none.
#pragma once

#include <QString>
#include <cstdint>

class QObject;
struct Elements_Genre;

class Elements_Objet {
  public:
    // The items of object n (0 is FORM0, which holds none).
    explicit Elements_Objet(int32_t n);

    int Compte() const;
    QString Texte(int i) const;
    // Item `texte` becomes item i (from 0 to Compte(); beyond, it goes last).
    void Insere(int i, const QString& texte) const;
    void Ajoute(const QString& texte) const { Insere(Compte(), texte); }
    // Item i goes; nothing happens outside 0 to Compte() - 1.
    void Supprime(int i) const;
    void Vide() const;
    // The chosen item, -1 for none; the choice of item i (-1: none).
    int Choisi() const;
    void Choisit(int i) const;

  private:
    QObject* c_ = nullptr;
    const Elements_Genre* e_ = nullptr; // null when the object holds no items
};
