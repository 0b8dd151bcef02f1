/*
 * Wraps a media player and turns its status changes and errors into two signals, Ouverture and
 * Fin. `echec_` remembers a failure until the next Ouvre, and overrides the player's status in the
 * state queries.
 */
#include "controls/sound.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

Objet_SOUND::Objet_SOUND(QWidget* pere)
    : QWidget(pere), lecteur_(new QMediaPlayer(this)), sortie_(new QAudioOutput(this)) {
    lecteur_->setAudioOutput(sortie_);
    connect(lecteur_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        // Set before the signals, so that their slots already see Pret() false.
        if (s == QMediaPlayer::InvalidMedia) echec_ = true;
        if (s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::InvalidMedia) emit Ouverture();
        if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia) emit Fin();
    });
    // A failure emits both signals, so whoever waits for either one is released.
    connect(lecteur_, &QMediaPlayer::errorOccurred, this, [this] {
        echec_ = true;
        emit Ouverture();
        emit Fin();
    });
    connect(lecteur_, &QMediaPlayer::durationChanged, this, &Objet_SOUND::Duree_Connue);
}

qint64 Objet_SOUND::Duree() const {
    return lecteur_->duration();
}

void Objet_SOUND::Ouvre(const QString& chemin) {
    lecteur_->stop();
    // Emptying the source first lets the same path be opened afresh.
    lecteur_->setSource(QUrl());
    echec_ = false;
    fichier_ = chemin;
    lecteur_->setSource(QUrl::fromLocalFile(QFileInfo(chemin).absoluteFilePath()));
}

bool Objet_SOUND::Pret() const {
    return !fichier_.isEmpty() && !echec_;
}

bool Objet_SOUND::Ouverture_Finie() const {
    return echec_ || lecteur_->mediaStatus() != QMediaPlayer::LoadingMedia;
}

bool Objet_SOUND::Fini() const {
    return echec_ || lecteur_->mediaStatus() == QMediaPlayer::EndOfMedia;
}

void Objet_SOUND::Joue() {
    // Without the rewind, the position would still be at the end.
    if (lecteur_->mediaStatus() == QMediaPlayer::EndOfMedia) lecteur_->setPosition(0);
    lecteur_->play();
}
