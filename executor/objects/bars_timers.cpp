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

#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "kernel/objects.h"
#include "platform/codepage.h"

namespace {

constexpr Genres Barres = Genres_De({TRACK_BAR, SCROLL_BAR, PROGRESS_BAR});
constexpr Genres Dialogues =
    Genres_De({OPEN_DIALOG, SAVE_DIALOG, OPEN_DIALOG_PIC, SAVE_DIALOG_PIC});

QObject* Composant(int32_t n) {
    return Table_Objets[size_t(n)].Composant;
}

// A SPIN whose minimum and maximum are equal has no limits.
const char *const Propriete_Min = "Min", *const Propriete_Max = "Max";
void Applique_Limites(QSpinBox& spin) {
    const int min = spin.property(Propriete_Min).toInt(),
              max = spin.property(Propriete_Max).toInt();
    if (min == max)
        spin.setRange(INT_MIN, INT_MAX);
    else
        spin.setRange(min, max);
}

// A timer ticks while enabled with an interval above 0.
const char* const Propriete_Actif = "Actif";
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
    if (!Objet_Puis(n, Barres | Genres_De({SPIN}), false,
                    [&] { return Nombre(Contexte.Parametre[2], v); }))
        return;
    QObject* c = Composant(n);
    if (auto* spin = qobject_cast<QSpinBox*>(c)) {
        if (Quoi == 2) {
            const int min = spin->property(Propriete_Min).toInt(),
                      max = spin->property(Propriete_Max).toInt();
            spin->setValue(min == max ? v : std::clamp(v, std::min(min, max), std::max(min, max)));
            return;
        }
        spin->setProperty(Quoi == 0 ? Propriete_Min : Propriete_Max, v);
        Applique_Limites(*spin);
    } else if (auto* barre = qobject_cast<QAbstractSlider*>(c)) {
        const bool curseur = Type_De(n) == TRACK_BAR;
        if (Quoi == 0 && !(curseur && v > barre->maximum())) barre->setMinimum(v);
        if (Quoi == 1 && !(curseur && v < barre->minimum())) barre->setMaximum(v);
        if (Quoi == 2) barre->setValue(v); // kept within the range
    } else if (auto* progres = qobject_cast<QProgressBar*>(c)) {
        if (Quoi == 0) progres->setMinimum(v);
        if (Quoi == 1) progres->setMaximum(v);
        if (Quoi == 2) progres->setValue(std::clamp(v, progres->minimum(), progres->maximum()));
    }
}

template void Commande_Borne<0>();
template void Commande_Borne<1>();
template void Commande_Borne<2>();

template <Qt::Orientation Sens> void Commande_Orientation() {
    int32_t n;
    if (!Objet_Seul(n, Barres)) return;
    QObject* c = Composant(n);
    auto* w = static_cast<QWidget*>(c);
    const Qt::Orientation avant = qobject_cast<QProgressBar*>(c)
                                      ? static_cast<QProgressBar*>(c)->orientation()
                                      : static_cast<QAbstractSlider*>(c)->orientation();
    if (avant == Sens) return;
    if (auto* progres = qobject_cast<QProgressBar*>(c))
        progres->setOrientation(Sens);
    else
        static_cast<QAbstractSlider*>(c)->setOrientation(Sens);
    w->resize(w->height(), w->width());
}

template void Commande_Orientation<Qt::Vertical>();
template void Commande_Orientation<Qt::Horizontal>();

template <bool Horizontale, bool Verticale> void Commande_Barres_Defilement() {
    int32_t n;
    if (!Objet_Seul(n, Genres_De({MEMO, GRID, MEMO_RICH}))) return;
    auto* zone = static_cast<QAbstractScrollArea*>(Composant(n));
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
    if (Objet_Seul(n, Genres_De({TIMER})))
        Applique_Minuteur(*static_cast<QTimer*>(Composant(n)), Actif);
}

template void Commande_Minuteur<true>();
template void Commande_Minuteur<false>();

void Commande_TIMER_INTERVAL() {
    int32_t n, intervalle;
    if (!Objet_Puis(n, Genres_De({TIMER}), false, [&] {
            return Nombre_Verifie(
                Contexte.Parametre[2], intervalle, [](double x) { return x > 0; }, 79);
        }))
        return;
    auto* minuteur = static_cast<QTimer*>(Composant(n));
    const bool actif = minuteur->isActive() || minuteur->property(Propriete_Actif).toBool();
    minuteur->setInterval(intervalle);
    Applique_Minuteur(*minuteur, actif);
}

void Commande_TIMER_OFF_ALL() {
    for (int32_t n = 0; n <= Contexte.Max_Objets && size_t(n) < Table_Objets.size(); ++n)
        if (!Objet_Inexistant(n) && Type_De(n) == TIMER)
            Applique_Minuteur(*static_cast<QTimer*>(Composant(n)), false);
}

// No sound device can be opened yet: a SOUND cannot play. A MOVIE plays its
// animation over and over, once FILE_LOAD gave it one.
template <bool Attend> void Commande_PLAY() {
    int32_t n;
    if (!Objet_Seul(n, Attend ? Genres_De({SOUND}) : Genres_De({SOUND, MOVIE}))) return;
    if (Type_De(n) == SOUND) {
        Erreur_Execution(49);
        return;
    }
    if (QMovie* film = static_cast<QLabel*>(Composant(n))->movie()) {
        film->setCacheMode(QMovie::CacheAll);
        film->start();
    }
}

template void Commande_PLAY<false>();
template void Commande_PLAY<true>();

template <int Reglage> void Commande_Reglage_Dialogue() {
    std::string texte;
    int32_t n;
    if (!Objet_Puis(n, Dialogues, false,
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
        for (int i = 0; i + 1 < parties.size(); i += 2)
            filtres << parties[i] + " (" + QString(parties[i + 1]).replace(';', ' ') + ")";
        dialogue->setNameFilters(filtres);
    }
}

template void Commande_Reglage_Dialogue<0>();
template void Commande_Reglage_Dialogue<1>();
template void Commande_Reglage_Dialogue<2>();
