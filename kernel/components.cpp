/*
 * Finds the kind, widget, drawing surface or component behind an object number, with 0 standing
 * for the host window Form1 where a widget or surface is asked for.
 */
#include "kernel/components.h"

#include "kernel/host_window.h"
#include "kernel/objects.h"

// Any `n` other than 0 must be a valid table index; it is not tested here.
int32_t Type_De(int32_t n) {
    return n == 0 ? 0 : Table_Objets[size_t(n)].Type_Objet;
}

const Descripteur_Genre& Descripteur_Objet(int32_t n) {
    return Descripteur(Type_De(n));
}

QWidget* Widget_Objet(int32_t n) {
    if (n == 0) return Form1;
    if (n < 0 || size_t(n) >= Table_Objets.size()) return nullptr;
    return qobject_cast<QWidget*>(Table_Objets[size_t(n)].Composant);
}

Surface_Dessin* Surface_Objet(int32_t n) {
    if (n == 0) return Form1;
    if (n < 0 || size_t(n) >= Table_Objets.size()) return nullptr;
    QObject* c = Table_Objets[size_t(n)].Composant;
    const auto surface = Descripteur(Table_Objets[size_t(n)].Type_Objet).surface;
    return c && surface ? surface(c) : nullptr;
}

// The bounds come first because Type_De indexes the table. The kind test is what makes the
// static_cast in Composant_De valid.
QObject* Composant_Du_Genre(int32_t n, int32_t type) {
    if (n <= 0 || size_t(n) >= Table_Objets.size() || Objet_Inexistant(n) || Type_De(n) != type)
        return nullptr;
    return Table_Objets[size_t(n)].Composant;
}
