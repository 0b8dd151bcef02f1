// The longest text lowered for one test, so that texts just at and just past it
// stay small; the limit in force comes back when the test ends.
#pragma once

#include <cstddef>

#include "kernel/variables.h"

class Limite_Texte_Reduite {
  public:
    explicit Limite_Texte_Reduite(size_t limite) { Limite_Texte = limite; }
    ~Limite_Texte_Reduite() { Limite_Texte = avant_; }
    Limite_Texte_Reduite(const Limite_Texte_Reduite&) = delete;
    Limite_Texte_Reduite& operator=(const Limite_Texte_Reduite&) = delete;

  private:
    size_t avant_ = Limite_Texte;
};
