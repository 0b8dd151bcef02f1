// The PRINT targets come with the objects: until then the text goes nowhere and
// only the cursor moves on FORM0.
#include "kernel/print.h"

#include "kernel/host_window.h"
#include "platform/codepage.h"

void Imprime(const std::string& texte, bool reste_sur_ligne) {
    TForm1& f = *Form1;
    if (reste_sur_ligne) {
        f.Curseur_PRINT_X += double(f.fontMetrics().horizontalAdvance(cp1252::Vers_QString(texte)));
        return;
    }
    f.Curseur_PRINT_X = 0;
    f.Curseur_PRINT_Y += f.Taille_PRINT + f.Interligne_PRINT;
}
