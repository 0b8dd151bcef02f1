// Bars, timers, media and dialog settings: the range and position of bars and
// spins (MIN, MAX, POSITION), their orientation (VERTICAL, HORIZONTAL), the
// scroll bars of memos and grids (BAR_*), TIMER objects (TIMER_ON, TIMER_OFF,
// TIMER_OFF_ALL, TIMER_INTERVAL), PLAY and PLAY_WAIT, and what the file dialogs
// open with (DIR_DIALOG, FILE_DIALOG, FILTER).
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QFileDialog>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>
#include <QSpinBox>
#include <QTimer>
#include <climits>

#include "controls/sound.h"
#include "executor/devices/devices_commands.h"
#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "kernel/objects.h"
#include "platform/codepage.h"

namespace {

// There is no bounds check here, so n must already have passed an object check.
QObject* Composant(int32_t n) {
    return Table_Objets[size_t(n)].Composant;
}

// A timer ticks while enabled with an interval above 0.
const char* const Propriete_Actif = "Actif";
// The property records what the program asked for, apart from whether the QTimer runs. A timer
// turned on with an interval of 0 stays stopped but is remembered as on, so that a later interval
// can start it.
void Applique_Minuteur(QTimer& minuteur, bool actif) {
    minuteur.setProperty(Propriete_Actif, actif);
    if (actif && minuteur.interval() > 0)
        minuteur.start();
    else
        minuteur.stop();
}

} // namespace

template <int Quoi> void Commande_Borne() {
    int32_t n, v;
    if (!Objet_Puis(n, Operation::Bornes, [&] { return Nombre(Contexte.Parametre[2], v); })) return;
    // Works through the kind's own table of value functions, so Operation::Bornes must admit only
    // kinds whose valeur is set.
    Descripteur_Objet(n).valeur->fixe(Composant(n), Borne(Quoi), v);
}

template void Commande_Borne<0>();
template void Commande_Borne<1>();
template void Commande_Borne<2>();

template <Qt::Orientation Sens> void Commande_Orientation() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Orientation)) return;
    QObject* c = Composant(n);
    auto* w = static_cast<QWidget*>(c);
    const Valeur_Genre& barre = *Descripteur_Objet(n).valeur;
    // Without this return, repeating the same command would swap the width and height again and
    // leave the bar with the wrong shape.
    if (barre.sens(c) == Sens) return;
    barre.oriente(c, Sens);
    // The bar keeps its length and thickness along the new direction: 200 by 20 becomes 20 by 200.
    w->resize(w->height(), w->width());
}

template void Commande_Orientation<Qt::Vertical>();
template void Commande_Orientation<Qt::Horizontal>();

template <bool Horizontale, bool Verticale> void Commande_Barres_Defilement() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Barres_Defilement)) return;
    auto* zone = static_cast<QAbstractScrollArea*>(Composant(n));
    // Both policies are set each time, so a command replaces the earlier choice instead of adding
    // to it: <false, true> removes the horizontal bar and shows the vertical one.
    zone->setHorizontalScrollBarPolicy(Horizontale ? Qt::ScrollBarAlwaysOn
                                                   : Qt::ScrollBarAlwaysOff);
    zone->setVerticalScrollBarPolicy(Verticale ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

template void Commande_Barres_Defilement<true, true>();
template void Commande_Barres_Defilement<false, false>();
template void Commande_Barres_Defilement<false, true>();
template void Commande_Barres_Defilement<true, false>();

template <bool Actif> void Commande_Minuteur() {
    int32_t n;
    if (Objet_Seul(n, Operation::Minuteur))
        Applique_Minuteur(*static_cast<QTimer*>(Composant(n)), Actif);
}

template void Commande_Minuteur<true>();
template void Commande_Minuteur<false>();

void Commande_TIMER_INTERVAL() {
    int32_t n, intervalle;
    if (!Objet_Puis(n, Operation::Minuteur, [&] {
            return Nombre_Verifie(
                Contexte.Parametre[2], intervalle, [](double x) { return x > 0; },
                Erreur::Valeur_Nulle_Ou_Negative);
        }))
        return;
    auto* minuteur = static_cast<QTimer*>(Composant(n));
    // Either sign counts as on: the timer is running, or it was turned on while its interval was
    // 0. After TIMER_ON at interval 0, an interval of 500 finds the property true and starts the
    // timer; one that was turned off takes the new interval and stays stopped.
    const bool actif = minuteur->isActive() || minuteur->property(Propriete_Actif).toBool();
    minuteur->setInterval(intervalle);
    Applique_Minuteur(*minuteur, actif);
}

void Commande_TIMER_OFF_ALL() {
    // Bounded by both the highest object number and the table's size. Numbers without an object
    // are skipped before their type is read, and the timers stopped are also marked off, so a new
    // interval does not restart them.
    for (int32_t n = 0; n <= Contexte.Max_Objets && size_t(n) < Table_Objets.size(); ++n)
        if (!Objet_Inexistant(n) && Type_De(n) == TIMER)
            Applique_Minuteur(*static_cast<QTimer*>(Composant(n)), false);
}

// A SOUND plays the file FILE_LOAD opened (PLAY_WAIT until its end); one it
// cannot play is error 49. A MOVIE plays its animation over and over, once
// FILE_LOAD gave it one.
template <bool Attend> void Commande_PLAY() {
    int32_t n;
    // The waiting form is checked as an operation of its own, so the kinds it accepts can differ
    // from those of plain PLAY.
    if (!Objet_Seul(n, Attend ? Operation::Joue_Attend : Operation::Joue)) return;
    if (Type_De(n) == SOUND) {
        if (!Joue_Son(*static_cast<Objet_SOUND*>(Composant(n)), Attend))
            Erreur_Execution(Erreur::Son_Impossible);
        return;
    }
    // A label without an animation gives null here, and the command then ends without an error.
    if (QMovie* film = static_cast<QLabel*>(Composant(n))->movie()) {
        // Decoded frames are kept, so later loops need not read the file again.
        film->setCacheMode(QMovie::CacheAll);
        film->start();
    }
}

template void Commande_PLAY<false>();
template void Commande_PLAY<true>();

// Reglage 0 sets the starting folder, 1 the file selected at first and 2 the name filters.
template <int Reglage> void Commande_Reglage_Dialogue() {
    std::string texte;
    int32_t n;
    if (!Objet_Puis(n, Operation::Dialogue,
                    [&] { return Argument_Texte(Contexte.Parametre[2], texte); }))
        return;
    auto* dialogue = static_cast<QFileDialog*>(Composant(n));
    const QString t = cp1252::Vers_QString(texte);
    if (Reglage == 0) dialogue->setDirectory(t);
    if (Reglage == 1) dialogue->selectFile(t);
    if (Reglage == 2) {
        // Descriptions and patterns alternate, separated by "|".
        const QStringList parties = t.split('|');
        QStringList filtres;
        // Takes parts two by two, and a last description without a pattern is dropped. Qt wants
        // patterns in parentheses separated by blanks, so "Text|*.txt;*.log" becomes "Text (*.txt
        // *.log)".
        for (int i = 0; i + 1 < parties.size(); i += 2)
            filtres << parties[i] + " (" + QString(parties[i + 1]).replace(';', ' ') + ")";
        // Replaces the dialog's whole list of filters.
        dialogue->setNameFilters(filtres);
    }
}

template void Commande_Reglage_Dialogue<0>();
template void Commande_Reglage_Dialogue<1>();
template void Commande_Reglage_Dialogue<2>();
