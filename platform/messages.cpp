// Window messages over Unix-domain stream sockets: the folder, frames, senders and
// the listening socket.
#include "platform/messages.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <type_traits>
#include <unistd.h>

#include "platform/codepage.h"

namespace messages {

namespace {

using Horloge = std::chrono::steady_clock;

// 24 bytes: message at offset 0, wParam at 4, lParam at 12 and the data length at 20. Encode and
// Lit_Disponible must agree on these offsets.
constexpr size_t Taille_Entete = Lecteur_Trame::Taille_Entete;
// 64 MiB, checked by the sender in Encode and by the receiver in Lit_Disponible. It must stay
// within 32 bits, the width of the length field.
constexpr size_t Taille_Max_Donnees = size_t(64) << 20; // a longer frame is refused
constexpr int Delai_Existe_Ms = 1000;
constexpr int File_Attente = 64;

// A point in time to give up at; delai_ms < 0 never gives up.
class Echeance {
  public:
    // With a negative delay fin_ is already past, which does no harm because Reste_Ms looks at
    // infinie_ first.
    explicit Echeance(int delai_ms)
        : infinie_(delai_ms < 0), fin_(Horloge::now() + std::chrono::milliseconds(delai_ms)) {}
    // What poll takes: -1 forever, else the milliseconds left (rounded up).
    int Reste_Ms() const {
        if (infinie_) return -1;
        auto reste = fin_ - Horloge::now();
        if (reste <= Horloge::duration::zero()) return 0;
        // Rounded up so that 0.4 ms left gives 1 and not 0, which would make poll return at once
        // before the deadline.
        return int(std::chrono::ceil<std::chrono::milliseconds>(reste).count());
    }

  private:
    bool infinie_;
    Horloge::time_point fin_;
};

// Returns false in every case, so that a caller can store the reason and fail in a single return
// statement.
bool Refus(std::string& pourquoi, std::string texte) {
    pourquoi = std::move(texte);
    return false;
}

// True when fd is ready for `evenements` (or in error, for the next call to report).
bool Attend(int fd, short evenements, const Echeance& echeance) {
    for (;;) {
        pollfd p{fd, evenements, 0};
        // The time left is computed anew on each turn, so signals that interrupt poll do not
        // lengthen the total wait.
        int r = poll(&p, 1, echeance.Reste_Ms());
        if (r > 0) return true;
        if (r == 0 || errno != EINTR) return false;
    }
}

// Both work on blocking and non-blocking sockets alike: they never block outside poll.
bool Ecrit_Tout(int fd, const std::string& octets, const Echeance& echeance) {
    // Sends first and polls only when the socket's buffer is full, so the deadline counts only
    // while waiting. A partial send advances fait and the loop goes on from there. MSG_NOSIGNAL
    // turns a peer that has gone into an error return; without it SIGPIPE could end the process.
    size_t fait = 0;
    while (fait < octets.size()) {
        ssize_t n =
            send(fd, octets.data() + fait, octets.size() - fait, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            fait += size_t(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!Attend(fd, POLLOUT, echeance)) return false;
        } else if (n < 0 && errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool Lit_Tout(int fd, char* tampon, size_t taille, const Echeance& echeance) {
    size_t fait = 0;
    while (fait < taille) {
        // Polls before each recv. Should the bytes be gone by then, recv gives EAGAIN and the loop
        // polls again under the same deadline.
        if (!Attend(fd, POLLIN, echeance)) return false;
        ssize_t n = recv(fd, tampon + fait, taille - fait, MSG_DONTWAIT);
        if (n > 0)
            fait += size_t(n);
        else if (n == 0)
            return false; // the other side closed early
        else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
    }
    return true;
}

// Little-endian integers.
template <typename T> void Pose(std::string& octets, T valeur) {
    // Shifting the unsigned form keeps the bits of negative values: int64_t -1 becomes eight FF
    // bytes, and uint32_t 0x4A becomes 4A 00 00 00.
    auto u = std::make_unsigned_t<T>(valeur);
    for (size_t i = 0; i < sizeof(T); ++i) octets.push_back(char((u >> (8 * i)) & 0xFF));
}

// The caller must supply sizeof(T) bytes. The cast to unsigned char stops sign extension: a byte
// 0x80 would otherwise set all the bits above it too.
template <typename T> T Prend(const char* octets) {
    std::make_unsigned_t<T> u = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        u |= std::make_unsigned_t<T>(static_cast<unsigned char>(octets[i])) << (8 * i);
    return T(u);
}

bool Adresse(const std::string& chemin, sockaddr_un& adresse) {
    adresse = {};
    adresse.sun_family = AF_UNIX;
    // Equal length is refused as well, since the terminating zero copied below needs a byte of its
    // own.
    if (chemin.size() >= sizeof(adresse.sun_path)) return false;
    std::memcpy(adresse.sun_path, chemin.c_str(), chemin.size() + 1);
    return true;
}

// The socket of a window: the folder must be sound and the name a plain file name.
bool Chemin_Fenetre(const std::string& nom, std::string& chemin, std::string& pourquoi) {
    std::string dossier;
    if (!Dossier_Messages(dossier, pourquoi)) return false;
    // A slash would lead out of the message folder, and a zero byte would cut the path short in
    // the system calls.
    if (nom.empty() || nom.find('/') != std::string::npos || nom.find('\0') != std::string::npos)
        return Refus(pourquoi, "invalid window name \"" + nom + "\"");
    chemin = Chemin_Socket(dossier, nom);
    sockaddr_un adresse;
    if (!Adresse(chemin, adresse)) return Refus(pourquoi, "socket path too long: " + chemin);
    return true;
}

// One non-blocking connection attempt: the socket, or none with errno set.
Descripteur_Unique Tente_Connexion(const std::string& chemin) {
    sockaddr_un adresse;
    if (!Adresse(chemin, adresse)) {
        // Set by hand because no system call failed here, and Connecte reads errno to decide
        // whether to retry.
        errno = ENAMETOOLONG;
        return {};
    }
    Descripteur_Unique fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd) return {};
    int r;
    do r = connect(fd.Valeur(), reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse));
    while (r != 0 && errno == EINTR);
    // A connection still in progress is returned as a socket too; Connecte then waits for it and
    // reads its outcome from SO_ERROR.
    if (r == 0 || errno == EINPROGRESS) return fd;
    return {}; // closed, errno kept
}

// Connects, retrying while the receiver's queue is full, until the deadline.
Descripteur_Unique Connecte(const std::string& chemin, const Echeance& echeance) {
    for (;;) {
        Descripteur_Unique fd = Tente_Connexion(chemin);
        if (fd) {
            int erreur = 0;
            socklen_t taille = sizeof(erreur);
            if (Attend(fd.Valeur(), POLLOUT, echeance) &&
                getsockopt(fd.Valeur(), SOL_SOCKET, SO_ERROR, &erreur, &taille) == 0 && erreur == 0)
                return fd;
            return {};
        }
        // On a non-blocking Unix socket EAGAIN means that the receiver's queue is full. No
        // connection is pending that poll could watch, hence the short sleep and a fresh socket.
        // Other errors, such as no file or no listener, end the attempt at once.
        if (errno != EAGAIN || echeance.Reste_Ms() == 0) return {};
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Lays out the header and then the data; a frame without data is 24 bytes long. A frame over the
// limit is refused before octets is touched.
bool Encode(const Trame& trame, std::string& octets) {
    if (trame.donnees.size() > Taille_Max_Donnees) return false;
    octets.clear();
    octets.reserve(Taille_Entete + trame.donnees.size());
    Pose(octets, trame.message);
    Pose(octets, trame.wParam);
    Pose(octets, trame.lParam);
    Pose(octets, uint32_t(trame.donnees.size()));
    octets += trame.donnees;
    return true;
}

bool Lit_Reponse_Avant(int fd, int64_t& resultat, const Echeance& echeance) {
    char octets[8];
    if (!Lit_Tout(fd, octets, sizeof(octets), echeance)) return false;
    // Written only once all 8 bytes have come, so a failed read leaves the caller's value alone.
    resultat = Prend<int64_t>(octets);
    return true;
}

std::string Dossier_Choisi() {
    const char* propre = std::getenv("QUILLMARK_RUNTIME_DIR");
    if (propre && *propre) return propre;
    const char* xdg = std::getenv("XDG_RUNTIME_DIR");
    if (xdg && *xdg) return std::string(xdg) + "/quillmark";
    return "/tmp/quillmark-" + std::to_string(geteuid());
}

} // namespace

void Descripteur_Unique::Ferme() {
    if (fd_ < 0) return;
    const int erreur = errno;
    close(fd_);
    errno = erreur;
    // Marks the owner as empty, so a second call or the destructor does not close a number the
    // system may have given to another file.
    fd_ = -1;
}

bool Dossier_Messages(std::string& dossier, std::string& pourquoi) {
    dossier = Dossier_Choisi();
    const std::string titre = "message folder " + dossier + ": ";
    struct stat etat;
    // lstat does not follow a symbolic link, so a link in the folder's place fails the directory
    // test below even if it points to a proper folder.
    if (lstat(dossier.c_str(), &etat) != 0) {
        if (errno != ENOENT) return Refus(pourquoi, titre + std::strerror(errno));
        // EEXIST means that someone else created it since the first lstat. It is accepted here
        // because the second lstat feeds the same checks of type, owner and mode.
        if (mkdir(dossier.c_str(), 0700) != 0 && errno != EEXIST)
            return Refus(pourquoi, titre + std::strerror(errno));
        if (lstat(dossier.c_str(), &etat) != 0)
            return Refus(pourquoi, titre + std::strerror(errno));
    }
    if (!S_ISDIR(etat.st_mode)) return Refus(pourquoi, titre + "not a folder");
    if (etat.st_uid != geteuid()) return Refus(pourquoi, titre + "not owned by this user");
    // Any bit for group or others refuses the folder: 0750 leaves 050 and fails, 0700 leaves 0 and
    // passes.
    if (etat.st_mode & 077) return Refus(pourquoi, titre + "other users may use it");
    return true;
}

std::string Chemin_Socket(const std::string& dossier, const std::string& nom) {
    return dossier + "/" + cp1252::Chemin(nom) + ".sock";
}

std::string Nom_Interpreteur(long pid) {
    return "quillmark-" + std::to_string(pid);
}

bool Fenetre_Existe(const std::string& nom) {
    std::string chemin, pourquoi;
    if (!Chemin_Fenetre(nom, chemin, pourquoi)) return false;
    // The probing connection is closed at once without a frame; a receiver using Lecteur_Trame
    // sees the early end and reports Refusee.
    return bool(Connecte(chemin, Echeance(Delai_Existe_Ms)));
}

bool Envoie(const std::string& nom, const Trame& trame, int64_t* resultat, int delai_ms) {
    std::string chemin, pourquoi, octets;
    if (!Chemin_Fenetre(nom, chemin, pourquoi) || !Encode(trame, octets)) return false;
    // One deadline covers connecting, writing and reading the reply together; it does not start
    // again at each step.
    Echeance echeance(delai_ms);
    Descripteur_Unique fd = Connecte(chemin, echeance);
    if (!fd) return false;
    int64_t reponse = 0;
    bool fait = Ecrit_Tout(fd.Valeur(), octets, echeance) &&
                Lit_Reponse_Avant(fd.Valeur(), reponse, echeance);
    fd.Ferme();
    // The caller may pass null when it does not need the result, and on failure its variable is
    // unchanged.
    if (fait && resultat) *resultat = reponse;
    return fait;
}

Trame Copydata(uint32_t dwData, const std::string& octets) {
    Trame trame;
    trame.message = WM_COPYDATA;
    // dwData takes the first four bytes of the data and octets follows: 1 with "ab" gives 01 00 00
    // 00 61 62, a length of 6.
    Pose(trame.donnees, dwData);
    trame.donnees += octets;
    return trame;
}

bool Lit_Copydata(const Trame& trame, uint32_t& dwData, std::string& octets) {
    // Exactly four bytes are valid and give an empty octets. On false neither output is written.
    if (trame.message != WM_COPYDATA || trame.donnees.size() < 4) return false;
    dwData = Prend<uint32_t>(trame.donnees.data());
    octets = trame.donnees.substr(4);
    return true;
}

Trame Enregistre(const std::string& nom_message, const std::string& charge) {
    Trame trame;
    trame.message = WM_REGISTERED;
    trame.donnees = nom_message;
    // The zero byte separates name and payload. Lit_Enregistre cuts at the first one, so the name
    // must not contain any, while the payload may.
    trame.donnees.push_back('\0');
    trame.donnees += charge;
    return trame;
}

bool Lit_Enregistre(const Trame& trame, std::string& nom_message, std::string& charge) {
    if (trame.message != WM_REGISTERED) return false;
    size_t zero = trame.donnees.find('\0');
    if (zero == std::string::npos) return false;
    nom_message = trame.donnees.substr(0, zero);
    charge = trame.donnees.substr(zero + 1);
    return true;
}

bool Ecrit_Trame(int fd, const Trame& trame) {
    std::string octets;
    return Encode(trame, octets) && Ecrit_Tout(fd, octets, Echeance(-1));
}

// Alternates between two stages told apart by lus_: below 24 it fills entete_, from then on the
// data. It loops until the frame is whole, the socket is drained or the connection fails, and lus_
// lets the next call resume where this one stopped. It never asks for bytes beyond the frame.
Lecteur_Trame::Etat Lecteur_Trame::Lit_Disponible(int fd) {
    constexpr size_t Morceau = size_t(64) << 10; // the data grows by what came, at most this
    for (;;) {
        char* tampon;
        size_t voulus;
        if (lus_ < Taille_Entete) {
            tampon = entete_ + lus_;
            voulus = Taille_Entete - lus_;
        } else {
            const size_t fait = lus_ - Taille_Entete;
            // Tested before recv, so a frame of length 0 completes here. A recv of zero bytes
            // would return 0 and be mistaken for a closed connection.
            if (fait == longueur_) return Etat::Complete;
            // For 100000 bytes of data the first request is for 65536 and, if that came whole, the
            // next for 34464.
            voulus = std::min(size_t(longueur_) - fait, Morceau);
            trame_.donnees.resize(fait + voulus);
            tampon = trame_.donnees.data() + fait;
        }
        const ssize_t n = recv(fd, tampon, voulus, MSG_DONTWAIT);
        const size_t recus = n > 0 ? size_t(n) : 0;
        // Cuts off the room that recv did not fill, so donnees holds exactly the bytes received,
        // also when the call returns Incomplete or Refusee.
        if (lus_ >= Taille_Entete) trame_.donnees.resize(lus_ - Taille_Entete + recus);
        if (n == 0) return Etat::Refusee; // the other side closed early
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) return Etat::Incomplete;
            return Etat::Refusee;
        }
        lus_ += recus;
        // Reached once per frame: header reads stop at byte 24, and any later read adds at least
        // one byte. The length is checked before the other fields are decoded.
        if (lus_ == Taille_Entete) {
            longueur_ = Prend<uint32_t>(entete_ + 20);
            if (longueur_ > Taille_Max_Donnees) return Etat::Refusee;
            trame_.message = Prend<uint32_t>(entete_);
            trame_.wParam = Prend<int64_t>(entete_ + 4);
            trame_.lParam = Prend<int64_t>(entete_ + 12);
        }
    }
}

bool Lit_Trame(int fd, Trame& trame, int delai_ms) {
    // The deadline matters only when the socket has nothing to give; bytes already there are read
    // without looking at it.
    Echeance echeance(delai_ms);
    Lecteur_Trame lecteur;
    for (;;) {
        switch (lecteur.Lit_Disponible(fd)) {
        case Lecteur_Trame::Etat::Complete: trame = std::move(lecteur.Lue()); return true;
        case Lecteur_Trame::Etat::Refusee: return false;
        case Lecteur_Trame::Etat::Incomplete:
            if (!Attend(fd, POLLIN, echeance)) return false;
        }
    }
}

bool Ecrit_Reponse(int fd, int64_t resultat) {
    std::string octets;
    Pose(octets, resultat);
    // No deadline: it waits as long as the sender neither reads nor closes.
    return Ecrit_Tout(fd, octets, Echeance(-1));
}

bool Lit_Reponse(int fd, int64_t& resultat, int delai_ms) {
    return Lit_Reponse_Avant(fd, resultat, Echeance(delai_ms));
}

Ecoute::~Ecoute() {
    Ferme();
}

bool Ecoute::Ouvre(const std::string& nom, std::string& pourquoi) {
    // The old socket goes first, so after a failed call the object listens nowhere, not even under
    // its former name.
    Ferme();
    std::string chemin;
    sockaddr_un adresse;
    if (!Chemin_Fenetre(nom, chemin, pourquoi) || !Adresse(chemin, adresse)) return false;
    const std::string titre = "socket " + chemin + ": ";
    // Non-blocking, so that accept4 returns instead of hanging if a sender leaves between poll and
    // the accept.
    Descripteur_Unique fd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd) return Refus(pourquoi, titre + std::strerror(errno));
    auto lie = [&] {
        return bind(fd.Valeur(), reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) == 0;
    };
    bool lie_ok = lie();
    if (!lie_ok && errno == EADDRINUSE) {
        // Take the place of a socket left by a process that ended, never of a live one.
        const bool vivante = bool(Tente_Connexion(chemin));
        // Saved at once, because the calls that follow may change errno.
        int erreur = errno;
        struct stat etat;
        if (vivante) return Refus(pourquoi, titre + "another program already listens there");
        // Only a refused connection or a vanished file lets the name be taken over. A full queue,
        // for instance, gives EAGAIN: someone may still be listening, so the name counts as in
        // use.
        if (erreur != ECONNREFUSED && erreur != ENOENT)
            return Refus(pourquoi, titre + "in use (" + std::strerror(erreur) + ")");
        // Connecting to an ordinary file is refused as well, so the type is checked before unlink,
        // which would otherwise delete that file.
        if (lstat(chemin.c_str(), &etat) == 0 && !S_ISSOCK(etat.st_mode))
            return Refus(pourquoi, titre + "exists and is not a socket");
        unlink(chemin.c_str());
        lie_ok = lie();
    }
    if (!lie_ok) return Refus(pourquoi, titre + std::strerror(errno));
    if (listen(fd.Valeur(), File_Attente) != 0) {
        // The text is built before the cleanup, as unlink may change errno. The file must be
        // removed here because chemin_ is not set yet and Ferme would not know of it.
        std::string texte = titre + std::strerror(errno);
        fd.Ferme();
        unlink(chemin.c_str());
        return Refus(pourquoi, texte);
    }
    // Descriptor and path are stored together only after listen has succeeded, so a non-empty
    // chemin_ means that the file is ours to remove.
    fd_ = std::move(fd);
    chemin_ = chemin;
    return true;
}

void Ecoute::Ferme() {
    fd_.Ferme();
    // An empty path means nothing was bound. This makes repeated calls harmless and keeps a failed
    // Ouvre from removing another program's socket.
    if (!chemin_.empty()) unlink(chemin_.c_str());
    chemin_.clear();
}

Descripteur_Unique Ecoute::Accepte(int delai_ms) {
    if (!fd_) return {};
    Echeance echeance(delai_ms);
    for (;;) {
        // With a delay of 0 this is a single look at the queue, which is how Serveur::Accueille
        // drains it without holding up the event loop.
        if (!Attend(fd_.Valeur(), POLLIN, echeance)) return {};
        Descripteur_Unique fd(accept4(fd_.Valeur(), nullptr, nullptr, SOCK_CLOEXEC));
        if (fd) return fd;
        // These errors mean only that this sender is gone or the call was interrupted, so the wait
        // goes on under the same deadline; others give up with no socket.
        if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK && errno != ECONNABORTED)
            return {};
    }
}

} // namespace messages
