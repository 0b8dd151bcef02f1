// Window messages between processes, over Unix-domain stream sockets.
//
// Every window that receives messages listens on a socket in one folder per user
// (see Dossier_Messages). One message is one connection: the sender connects,
// writes one frame, waits for the 8-byte reply, and both close.
// Frame, little-endian: u32 message, i64 wParam, i64 lParam, u32 length, then
// `length` bytes of data. Reply: i64 result.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace messages {

constexpr uint32_t WM_COPYDATA = 0x004A;
constexpr uint32_t WM_USER = 0x0400;
constexpr uint32_t WM_USER_EVENT = WM_USER + 3000; // 4024
constexpr uint32_t WM_REGISTERED = 0xC000;         // every registered message
constexpr int Delai_Reponse_Ms = 10000;            // a sender gives up after this

// The owner of a file descriptor: closes it when destroyed, moves, never copies,
// so that a descriptor is closed exactly once on every path. Closing keeps errno,
// for the error that led to it to be read after.
class Descripteur_Unique {
  public:
    Descripteur_Unique() = default;
    explicit Descripteur_Unique(int fd) : fd_(fd) {}
    ~Descripteur_Unique() { Ferme(); }
    Descripteur_Unique(Descripteur_Unique&& autre) noexcept : fd_(std::exchange(autre.fd_, -1)) {}
    Descripteur_Unique& operator=(Descripteur_Unique&& autre) noexcept {
        if (this != &autre) {
            Ferme();
            fd_ = std::exchange(autre.fd_, -1);
        }
        return *this;
    }
    Descripteur_Unique(const Descripteur_Unique&) = delete;
    Descripteur_Unique& operator=(const Descripteur_Unique&) = delete;

    int Valeur() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    void Ferme();

  private:
    int fd_ = -1;
};

struct Trame {
    uint32_t message = 0;
    int64_t wParam = 0;
    int64_t lParam = 0;
    std::string donnees;
};

// The folder of the sockets: $QUILLMARK_RUNTIME_DIR, else $XDG_RUNTIME_DIR/quillmark,
// else /tmp/quillmark-UID. Created with mode 0700 when missing. A folder not owned
// by the user, or that group or others may read, write or enter, is refused: false,
// with the reason in `pourquoi` (nothing may then be sent or received).
bool Dossier_Messages(std::string& dossier, std::string& pourquoi);

// The socket of a window: the folder, "/", the name and ".sock".
// The interpreter's FORM0 is "quillmark-PID"; a window found by its title uses the title.
std::string Chemin_Socket(const std::string& dossier, const std::string& nom);
std::string Nom_Interpreteur(long pid);

// FindWindow: the socket exists and accepts a connection.
bool Fenetre_Existe(const std::string& nom);

// SendMessage: true when the window was found and replied within the delay, with
// its result in `resultat`; false as if no window existed otherwise.
bool Envoie(const std::string& nom, const Trame& trame, int64_t* resultat = nullptr,
            int delai_ms = Delai_Reponse_Ms);

// Frame payloads.
Trame Copydata(uint32_t dwData, const std::string& octets);
bool Lit_Copydata(const Trame& trame, uint32_t& dwData, std::string& octets);
Trame Enregistre(const std::string& nom_message, const std::string& charge);
bool Lit_Enregistre(const Trame& trame, std::string& nom_message, std::string& charge);

// A frame read from a socket as its bytes come, never waiting for more: what a
// receiver uses to follow many senders at once. The length field is untrusted:
// above the limit the frame is refused before any of its data is read, and the
// data grows only as it arrives.
class Lecteur_Trame {
  public:
    enum class Etat { Incomplete, Complete, Refusee };
    static constexpr size_t Taille_Entete = 4 + 8 + 8 + 4;

    // Reads what the socket holds now (at most the rest of the frame). Refusee:
    // the sender closed before the end, the socket failed, or the length is too big.
    Etat Lit_Disponible(int fd);
    Trame& Lue() { return trame_; } // once Complete

  private:
    char entete_[Taille_Entete] = {};
    size_t lus_ = 0; // bytes of header then data read so far
    uint32_t longueur_ = 0;
    Trame trame_;
};

// Frame encoding on a connected socket (both sides use them).
bool Ecrit_Trame(int fd, const Trame& trame);
bool Lit_Trame(int fd, Trame& trame, int delai_ms);
bool Ecrit_Reponse(int fd, int64_t resultat);
bool Lit_Reponse(int fd, int64_t& resultat, int delai_ms);

// A listening socket (no Qt): bound at Chemin_Socket(folder, name), removed when
// destroyed. Accepte waits at most delai_ms for a sender (-1: forever) and returns
// the connected socket, or none.
class Ecoute {
  public:
    Ecoute() = default;
    ~Ecoute();
    Ecoute(const Ecoute&) = delete;
    Ecoute& operator=(const Ecoute&) = delete;

    bool Ouvre(const std::string& nom, std::string& pourquoi);
    void Ferme();
    int Descripteur() const { return fd_.Valeur(); }
    Descripteur_Unique Accepte(int delai_ms);

  private:
    Descripteur_Unique fd_;
    std::string chemin_;
};

} // namespace messages
