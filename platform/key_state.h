// The state of the keys and mouse buttons, as the original platform's
// asynchronous key query gives it: one application-wide event filter records,
// by virtual-key code (1 left button, 2 right, 4 middle), what is down now and
// what went down since the last query.
#pragma once

#include <QObject>
#include <bitset>
#include <cstdint>

class Etat_Touches : public QObject {
  public:
    // The one filter, installed on the application at its first use.
    static Etat_Touches& Instance();

    // The highest code down now or pressed since the previous query, 0 when
    // there is none; the query forgets the earlier presses.
    int32_t Code_Le_Plus_Haut();

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    void Change(uint16_t code, bool bas);
    std::bitset<256> bas_, presses_;
};
