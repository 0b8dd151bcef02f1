// A bare connection to a window's socket, for tests of senders that misbehave
// (send nothing, send slowly, send a bad length): the test writes what it wants.
#pragma once

#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>

#include "platform/messages.h"

inline messages::Descripteur_Unique Connexion_Brute(const std::string& nom) {
    std::string dossier, pourquoi;
    if (!messages::Dossier_Messages(dossier, pourquoi)) return {};
    const std::string chemin = messages::Chemin_Socket(dossier, nom);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    if (chemin.size() >= sizeof(adresse.sun_path)) return {};
    std::memcpy(adresse.sun_path, chemin.c_str(), chemin.size() + 1);
    messages::Descripteur_Unique fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd || connect(fd.Valeur(), reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) != 0)
        return {};
    return fd;
}
