// The media player's control (SOUND): always invisible. It plays one sound file
// through the audio system; the end of the sound and a failure of the player are
// its signals.
#pragma once

#include <QString>
#include <QWidget>

class QAudioOutput;
class QMediaPlayer;

class Objet_SOUND : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString fichier READ Fichier)
    Q_PROPERTY(qint64 duree READ Duree)
  public:
    explicit Objet_SOUND(QWidget* pere);

    QString Fichier() const { return fichier_; }
    // Milliseconds; 0 while unknown.
    qint64 Duree() const;
    // Closes the file the player had open and opens `chemin`, not playing it.
    void Ouvre(const QString& chemin);
    // Opened and not found unplayable (the opening may still go on).
    bool Pret() const;
    // The file is known playable (or not) once the opening ended.
    bool Ouverture_Finie() const;
    bool Fini() const;
    // From the current position, or from the start once the last play ended.
    void Joue();

  signals:
    void Ouverture(); // the opening ended, well or not
    void Fin();       // the sound ended, or the player failed
    void Duree_Connue(qint64 millisecondes);

  private:
    QMediaPlayer* lecteur_;
    QAudioOutput* sortie_;
    QString fichier_;
    bool echec_ = false;
};
