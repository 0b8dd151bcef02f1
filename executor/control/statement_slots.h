// What a command keeps per statement of the program, found by the statement's
// number: made when that statement first asks for it, so that a program costs one
// pointer a statement; a number beyond the program's (2^24 and more, or
// negative) shares one slot.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

template <class T> class Par_Instruction {
  public:
    T& operator[](int32_t numero) {
        if (numero < 0 || numero >= (1 << 24)) return autre_;
        if (size_t(numero) >= places_.size()) places_.resize(size_t(numero) + 1);
        std::unique_ptr<T>& place = places_[size_t(numero)];
        if (!place) place = std::make_unique<T>();
        return *place;
    }

  private:
    std::vector<std::unique_ptr<T>> places_;
    T autre_{};
};
