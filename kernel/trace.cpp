/*
 * Writes time-stamped lines to the one stream Fichier_Trace. Ouvre_Trace has to succeed first, as
 * a write without a stream throws.
 */
#include "kernel/trace.h"

#include <QDateTime>
#include <QLocale>
#include <stdexcept>

#include "platform/codepage.h"

bool Trace_Active = false;
std::FILE* Fichier_Trace = nullptr;

std::string Date_Courte() {
    return cp1252::Depuis_QString(
        QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

std::string Heure_Longue() {
    // The long time format without its time-zone name, as desktop clocks show it.
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    // Removing the zone can leave a blank behind, "HH:mm:ss t" becoming "HH:mm:ss ", hence the
    // trim below.
    format.remove(QLatin1Char('t'));
    return cp1252::Depuis_QString(QTime::currentTime().toString(format.trimmed()));
}

std::string Horodatage() {
    return Date_Courte() + "|" + Heure_Longue();
}

bool Ouvre_Trace(const std::string& nom_fichier) {
    // Binary mode writes the bytes as given, so each line keeps its "\r\n" unchanged.
    Fichier_Trace = std::fopen(cp1252::Chemin(nom_fichier).c_str(), "wb");
    if (!Fichier_Trace) return false;
    Trace_Active = true;
    Ecrit_Trace("*** TRACE ON ***");
    return true;
}

void Ecrit_Trace(const std::string& texte) {
    const std::string ligne = Horodatage() + texte + "\r\n";
    if (!Fichier_Trace || std::fwrite(ligne.data(), 1, ligne.size(), Fichier_Trace) != ligne.size())
        throw std::runtime_error("I/O error writing the trace file");
}

void Ferme_Trace(const std::string& texte) {
    // Cleared first, so that tracing is already off if the last write throws.
    Trace_Active = false;
    Ecrit_Trace(texte);
    std::fclose(Fichier_Trace);
    Fichier_Trace = nullptr;
}
