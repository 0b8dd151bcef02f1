// A list of texts without a window (DLIST).
#pragma once

#include <QObject>
#include <string>
#include <vector>

class Objet_DLIST : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Triee MEMBER triee) // as the sorted lists keep it
  public:
    Objet_DLIST();
    std::vector<std::string> textes; // in code page 1252
    bool triee = false;              // kept in order, without doubles
};
