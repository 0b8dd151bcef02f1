/*
 * Checks messages sent between windows over Unix sockets, from the bytes of one frame up to a
 * server driven by the Qt event loop. The frame tests work on a connected socket pair and need no
 * folder, while those on the Messages fixture find windows by name in a temporary folder named by
 * an environment variable. Envoie waits for its reply, so sender and receiver run on different
 * threads: the server tests put the senders on their own threads and keep the main thread in its
 * event loop. Results are compared once those threads are joined.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include "platform/message_server.h"
#include "platform/messages.h"
#include "tests/support/raw_connection.h"

namespace fs = std::filesystem;
using namespace messages;
using namespace std::chrono_literals;

namespace {

using Horloge = std::chrono::steady_clock;

// Uses the steady clock, so a change of the system time during a test cannot distort a measured
// delay.
long Ms_Depuis(Horloge::time_point debut) {
    return long(
        std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now() - debut).count());
}

// Sets an environment variable for the life of the object, then puts it back.
class Variable {
  public:
    // The old value is copied before Pose overwrites it, because the pointer from getenv may not
    // outlive setenv. The name is kept as a bare pointer and must outlive the object; the callers
    // pass literals.
    Variable(const char* nom, const char* valeur) : nom_(nom) {
        if (const char* v = std::getenv(nom)) ancienne_ = v;
        Pose(valeur);
    }
    ~Variable() { Pose(ancienne_ ? ancienne_->c_str() : nullptr); }
    // Null removes the variable, while "" leaves it set but empty, a different state that the
    // fallback test relies on. The change affects the whole process, so call it while no other
    // thread reads the environment.
    void Pose(const char* valeur) {
        if (valeur)
            setenv(nom_, valeur, 1);
        else
            unsetenv(nom_);
    }

  private:
    const char* nom_;
    // Stays empty when the variable was not set at first, so the destructor removes it instead of
    // leaving an empty value behind.
    std::optional<std::string> ancienne_;
};

// A private temporary folder; the message folder is "run" inside it.
class Messages : public testing::Test {
  protected:
    // mkdtemp writes the final name into its argument, hence the local array rather than a
    // literal. The "run" folder is only named here, not created, so that a test can decide what
    // stands at that path.
    void SetUp() override {
        char modele[] = "/tmp/qm-messages-XXXXXX";
        ASSERT_NE(mkdtemp(modele), nullptr);
        racine_ = modele;
        dossier_ = racine_ + "/run";
        runtime_.Pose(dossier_.c_str());
    }
    void TearDown() override { fs::remove_all(racine_); }

    std::string racine_, dossier_;
    // Removes the variable until SetUp sets it. As a member it is put back when the fixture is
    // destroyed, after TearDown has deleted the folder.
    Variable runtime_{"QUILLMARK_RUNTIME_DIR", nullptr};
};

Trame Une_Trame(uint32_t message, int64_t w, int64_t l, std::string donnees) {
    Trame t;
    t.message = message;
    t.wParam = w;
    t.lParam = l;
    t.donnees = std::move(donnees);
    return t;
}

bool Egales(const Trame& a, const Trame& b) {
    return a.message == b.message && a.wParam == b.wParam && a.lParam == b.lParam &&
           a.donnees == b.donnees;
}

// Two connected sockets: a (the test's side) and b (the side under test).
struct Paire {
    // -1 means no descriptor, and the destructor skips it. A test that closes one end early must
    // therefore put -1 in its place.
    int a = -1, b = -1;
    Paire() {
        int fds[2];
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) == 0) a = fds[0], b = fds[1];
    }
    ~Paire() {
        if (a >= 0) close(a);
        if (b >= 0) close(b);
    }
    // Loops because a stream read may return fewer bytes than asked. It returns what it has on end
    // of stream or error, but blocks if n exceeds what was written and the other end stays open.
    std::string Lit_A(size_t n) {
        std::string octets(n, '\0');
        size_t fait = 0;
        while (fait < n) {
            ssize_t k = read(a, octets.data() + fait, n - fait);
            if (k <= 0) break;
            fait += size_t(k);
        }
        octets.resize(fait);
        return octets;
    }
};

} // namespace

TEST(MessagesTrame, WireLayoutIsLittleEndianAndRoundTrips) {
    Paire p;
    // The values make byte order and sign visible: lParam has eight different bytes, -2 becomes FE
    // followed by seven FF, and the data holds a zero byte that must not end it.
    Trame t = Une_Trame(0x11223344, -2, 0x0102030405060708, std::string("a\0b", 3));
    ASSERT_TRUE(Ecrit_Trame(p.b, t));
    ASSERT_TRUE(Ecrit_Reponse(p.b, -5));
    // The length is given because the literal contains zeros: 4 + 8 + 8 + 4 bytes of header, 3 of
    // data and 8 of reply make 35. The data starts a literal of its own, as the hex escape before
    // it would otherwise absorb the letter a.
    const std::string attendu = std::string("\x44\x33\x22\x11"
                                            "\xFE\xFF\xFF\xFF\xFF\xFF\xFF\xFF"
                                            "\x08\x07\x06\x05\x04\x03\x02\x01"
                                            "\x03\x00\x00\x00"
                                            "a\0b"
                                            "\xFB\xFF\xFF\xFF\xFF\xFF\xFF\xFF",
                                            35);
    const std::string octets = p.Lit_A(attendu.size());
    EXPECT_EQ(octets, attendu);

    // Back through the reader, from the other end.
    ASSERT_EQ(write(p.a, octets.data(), octets.size()), ssize_t(octets.size()));
    Trame lue;
    int64_t reponse = 0;
    ASSERT_TRUE(Lit_Trame(p.b, lue, 1000));
    // Frame and reply lie back to back in the stream, so this succeeds only if Lit_Trame took
    // exactly its own 27 bytes.
    ASSERT_TRUE(Lit_Reponse(p.b, reponse, 1000));
    EXPECT_TRUE(Egales(lue, t));
    EXPECT_EQ(reponse, -5);
}

TEST(MessagesTrame, ReaderRefusesOversizedTruncatedAndSlowFrames) {
    // Builds a header whose message, wParam and lParam are zero (20 bytes), followed by the length
    // with its low byte first: 10 gives 0A 00 00 00.
    auto entete = [](uint32_t longueur) {
        std::string h(20, '\0');
        for (int i = 0; i < 4; ++i) h.push_back(char((longueur >> (8 * i)) & 0xFF));
        return h;
    };
    struct Cas {
        const char* nom;
        std::string octets;
        bool ferme;   // the sender closes after writing
        bool reponse; // read as a reply rather than a frame
    };
    // The oversized cases send a header alone, so the length itself is at fault. The cases that
    // leave the sender open can end by the 300 ms timeout; those that close it give the reader an
    // end of stream.
    const Cas cas[] = {
        {"length above 64 MiB", entete((64u << 20) + 1), false, false},
        {"length 0xFFFFFFFF", entete(0xFFFFFFFFu), false, false},
        {"header cut short", std::string(10, '\0'), true, false},
        {"data cut short", entete(10) + "abc", true, false},
        {"sender stops writing", entete(10) + "abc", false, false},
        {"reply cut short", std::string(5, '\0'), true, true},
        {"no reply yet", "", false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Paire p;
        ASSERT_EQ(write(p.a, c.octets.data(), c.octets.size()), ssize_t(c.octets.size()));
        // The exchange leaves -1 behind, so the destructor of Paire does not close the same number
        // a second time.
        if (c.ferme) close(std::exchange(p.a, -1));
        auto debut = Horloge::now();
        Trame t;
        int64_t r;
        bool lu = c.reponse ? Lit_Reponse(p.b, r, 300) : Lit_Trame(p.b, t, 300);
        EXPECT_FALSE(lu);
        EXPECT_LT(Ms_Depuis(debut), 2000);
    }
}

// A descriptor is closed once: by the move assignment over its owner, or by
// Ferme; a moved-from owner closes nothing, even the number once reused; closing
// keeps errno.
TEST(MessagesDescripteur, ClosesExactlyOnceAndKeepsErrno) {
    // F_GETFD only reads the descriptor's flags and fails on a closed number, so it tests for an
    // open descriptor without changing it.
    const auto ouvert = [](int fd) { return fcntl(fd, F_GETFD) != -1; };
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    int reprise = -1;
    {
        Descripteur_Unique a(fds[0]);
        Descripteur_Unique b(std::move(a));
        EXPECT_FALSE(a);
        EXPECT_EQ(b.Valeur(), fds[0]);
        Descripteur_Unique c(fds[1]);
        // c owned fds[1] and now takes fds[0] from b: the first must be closed by the assignment,
        // the second must stay open.
        c = std::move(b);
        EXPECT_FALSE(ouvert(fds[1]));
        EXPECT_TRUE(ouvert(fds[0]));
        // Gives errno a known value, so that a change made by the close inside Ferme would show.
        errno = EAGAIN;
        c.Ferme();
        EXPECT_EQ(errno, EAGAIN);
        EXPECT_FALSE(ouvert(fds[0]));
        c.Ferme();
        reprise = dup(STDERR_FILENO); // takes the lowest free number: a closed one
    }
    // The destructors of a, b and c have run by now. Had one of them still held the reused number,
    // it would have closed reprise.
    EXPECT_TRUE(ouvert(reprise));
    close(reprise);
}

TEST(MessagesCharges, CopydataAndRegisteredPayloads) {
    Trame c = Copydata(40, "PRINT 1\r\n");
    EXPECT_EQ(c.message, WM_COPYDATA);
    // The number comes first as four bytes, low byte first: 40 is 28 00 00 00. With the 9 bytes of
    // text that makes 13.
    EXPECT_EQ(c.donnees, std::string("\x28\0\0\0PRINT 1\r\n", 13));
    uint32_t dw = 0;
    std::string octets;
    ASSERT_TRUE(Lit_Copydata(c, dw, octets));
    EXPECT_EQ(dw, 40u);
    EXPECT_EQ(octets, "PRINT 1\r\n");

    // The name ends at the first zero byte; the payload keeps any later one.
    const std::string charge("12/(47) x\0y\xE9", 12);
    Trame e = Enregistre("Message pour erreur dans le source", charge);
    EXPECT_EQ(e.message, WM_REGISTERED);
    EXPECT_EQ(e.donnees, std::string("Message pour erreur dans le source") + '\0' + charge);
    std::string nom, lue;
    ASSERT_TRUE(Lit_Enregistre(e, nom, lue));
    EXPECT_EQ(nom, "Message pour erreur dans le source");
    EXPECT_EQ(lue, charge);
    // An empty payload is valid: the data is then just the name and its zero byte. lue still holds
    // the previous payload, so it must be cleared too.
    ASSERT_TRUE(Lit_Enregistre(Enregistre("N", ""), nom, lue));
    EXPECT_EQ(lue, "");

    // Each refusal has one cause: three bytes cannot hold the 4-byte number, the second frame has
    // enough bytes but the wrong message, the third has no zero after its name, and the last has
    // one under the wrong message.
    EXPECT_FALSE(Lit_Copydata(Une_Trame(WM_COPYDATA, 0, 0, "abc"), dw, octets));
    EXPECT_FALSE(Lit_Copydata(Une_Trame(WM_REGISTERED, 0, 0, "abcd"), dw, octets));
    EXPECT_FALSE(Lit_Enregistre(Une_Trame(WM_REGISTERED, 0, 0, "no zero"), nom, lue));
    EXPECT_FALSE(Lit_Enregistre(Une_Trame(WM_COPYDATA, 0, 0, std::string("a\0b", 3)), nom, lue));
    EXPECT_EQ(Nom_Interpreteur(1234), "quillmark-1234");
}

TEST_F(Messages, FolderIsCreatedPrivateAndUnsafeOnesAreRefused) {
    struct Cas {
        const char* nom;
        std::function<void(const std::string&)> prepare;
        bool accepte;
    };
    // Returns a step that creates the folder with exactly this mode. The chmod is needed because
    // the umask can remove bits from the mode given to mkdir.
    auto de_mode = [](mode_t mode) {
        return [mode](const std::string& d) {
            mkdir(d.c_str(), 0700);
            chmod(d.c_str(), mode);
        };
    };
    const Cas cas[] = {
        {"missing: created", [](const std::string&) {}, true},
        {"mode 0700", de_mode(0700), true},
        {"mode 0755", de_mode(0755), false},
        {"mode 0701", de_mode(0701), false},
        {"mode 0720", de_mode(0720), false},
        {"symlink to a 0700 folder",
         [this](const std::string& d) {
             mkdir((racine_ + "/vrai").c_str(), 0700);
             symlink((racine_ + "/vrai").c_str(), d.c_str());
         },
         false},
        {"a file", [](const std::string& d) { close(creat(d.c_str(), 0600)); }, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case starts with nothing at either path. remove_all on a symlink deletes the link
        // and not its target, so the target needs its own call.
        fs::remove_all(dossier_);
        fs::remove_all(racine_ + "/vrai");
        c.prepare(dossier_);
        std::string dossier, pourquoi;
        EXPECT_EQ(Dossier_Messages(dossier, pourquoi), c.accepte) << pourquoi;
        // The path is filled in even when the folder is refused.
        EXPECT_EQ(dossier, dossier_);
        Ecoute ecoute;
        std::string raison;
        EXPECT_EQ(ecoute.Ouvre("fenetre", raison), c.accepte) << raison;
        if (c.accepte) {
            struct stat etat;
            ASSERT_EQ(stat(dossier_.c_str(), &etat), 0);
            // The mask drops the file type and keeps the permission bits. It also covers the
            // folder that Dossier_Messages had to create itself.
            EXPECT_EQ(etat.st_mode & 0777, 0700u);
            EXPECT_TRUE(Fenetre_Existe("fenetre"));
        } else {
            EXPECT_FALSE(pourquoi.empty());
            // The sender applies the same refusal as the listener: nothing is sent through a
            // folder that was not accepted.
            EXPECT_FALSE(Envoie("fenetre", Trame{}, nullptr, 300));
        }
    }
}

TEST_F(Messages, FolderFallsBackToXdgThenTmp) {
    runtime_.Pose(nullptr);
    std::string dossier, pourquoi;
    {
        Variable xdg("XDG_RUNTIME_DIR", racine_.c_str());
        EXPECT_TRUE(Dossier_Messages(dossier, pourquoi)) << pourquoi;
        EXPECT_EQ(dossier, racine_ + "/quillmark");
        EXPECT_TRUE(fs::is_directory(dossier));
    }
    Variable sans_xdg("XDG_RUNTIME_DIR", nullptr);
    // The result is ignored and only the path compared, because this folder lies outside the
    // test's own and may already exist in a state the test does not control. For user id 1000 the
    // path is /tmp/quillmark-1000.
    Dossier_Messages(dossier, pourquoi);
    EXPECT_EQ(dossier, "/tmp/quillmark-" + std::to_string(geteuid()));
    runtime_.Pose("");
    Dossier_Messages(dossier, pourquoi);
    EXPECT_EQ(dossier, "/tmp/quillmark-" + std::to_string(geteuid())) << "empty counts as unset";
}

TEST_F(Messages, FramesCrossARealSocketWithTheirReplies) {
    const std::vector<Trame> trames = {
        Une_Trame(WM_USER_EVENT, -7, 2147483647, ""),
        Copydata(40, std::string("\0\xFF\x80 text", 8)),
        Enregistre("Message pour erreur dans le source", "1/(32) Illegal statement"),
        Une_Trame(WM_COPYDATA, 0, 0, std::string(4 << 20, 'x')), // far above a socket buffer
    };
    Ecoute ecoute;
    std::string pourquoi;
    ASSERT_TRUE(ecoute.Ouvre("fenetre", pourquoi)) << pourquoi;
    // The probe still uses up one Accepte in the receiver below: Lit_Trame finds no frame there,
    // and the loop goes on because it counts frames, not connections.
    EXPECT_TRUE(Fenetre_Existe("fenetre")); // a probe that sends nothing comes first

    std::vector<Trame> recues;
    std::thread recepteur([&] {
        while (recues.size() < trames.size()) {
            Descripteur_Unique fd = ecoute.Accepte(5000);
            // Without a connection for 5 s the thread ends, so the join below cannot wait forever
            // when a sender fails.
            if (!fd) return;
            Trame t;
            if (Lit_Trame(fd.Valeur(), t, 5000)) {
                // The reply is computed from the frame, so it must come before the move that
                // empties t. The first frame gives -7 + 0 = -7, which also checks a negative
                // reply.
                Ecrit_Reponse(fd.Valeur(), t.wParam + int64_t(t.donnees.size()));
                recues.push_back(std::move(t));
            }
        }
    });
    for (const Trame& t : trames) {
        int64_t resultat = 0;
        EXPECT_TRUE(Envoie("fenetre", t, &resultat));
        EXPECT_EQ(resultat, t.wParam + int64_t(t.donnees.size()));
    }
    // recues has no lock; the join is what allows the main thread to read it.
    recepteur.join();
    ASSERT_EQ(recues.size(), trames.size());
    for (size_t i = 0; i < trames.size(); ++i) EXPECT_TRUE(Egales(recues[i], trames[i])) << i;
}

TEST_F(Messages, SocketLifecycle) {
    auto debut = Horloge::now();
    EXPECT_FALSE(Fenetre_Existe("absent"));
    EXPECT_FALSE(Envoie("absent", Trame{}));
    EXPECT_LT(Ms_Depuis(debut), 1000) << "a missing window is known at once";

    // A socket file left by a process that ended is not a window, and is replaced.
    std::string dossier, pourquoi;
    // Also creates the folder, which the bind below needs.
    ASSERT_TRUE(Dossier_Messages(dossier, pourquoi));
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const std::string vieux = Chemin_Socket(dossier, "vieux");
    std::strcpy(adresse.sun_path, vieux.c_str());
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)), 0);
    // Closing a bound Unix socket leaves its file on disk, the same trace as a process that ended
    // without removing it.
    close(fd);
    EXPECT_FALSE(Fenetre_Existe("vieux"));
    Ecoute premiere;
    ASSERT_TRUE(premiere.Ouvre("vieux", pourquoi)) << pourquoi;
    EXPECT_TRUE(Fenetre_Existe("vieux"));

    // A live window keeps its socket.
    Ecoute seconde;
    EXPECT_FALSE(seconde.Ouvre("vieux", pourquoi));
    EXPECT_TRUE(Fenetre_Existe("vieux"));
    // Closing the listener also removes its socket file, unlike the bare close above.
    premiere.Ferme();
    EXPECT_FALSE(fs::exists(vieux));
    EXPECT_FALSE(Fenetre_Existe("vieux"));

    // Never a file that is not a socket, never a path outside the folder.
    const std::string fichier = Chemin_Socket(dossier, "fichier");
    close(creat(fichier.c_str(), 0600));
    EXPECT_FALSE(seconde.Ouvre("fichier", pourquoi));
    EXPECT_TRUE(fs::exists(fichier));
    EXPECT_FALSE(seconde.Ouvre("a/b", pourquoi));
    EXPECT_FALSE(seconde.Ouvre("", pourquoi));
    EXPECT_FALSE(Envoie("../run/fichier", Trame{}));
    // A Unix socket address has room for 108 bytes on Linux, so a name of 200 must be refused
    // rather than cut.
    EXPECT_FALSE(seconde.Ouvre(std::string(200, 'n'), pourquoi)) << "longer than a socket path";
}

TEST_F(Messages, SenderGivesUpWhenNoReplyComes) {
    Ecoute ecoute;
    std::string pourquoi;
    ASSERT_TRUE(ecoute.Ouvre("muet", pourquoi)) << pourquoi;
    // In the first pass the connection just waits in the listening queue, where connecting and
    // writing already succeed, so only the wait for a reply can fail. In the second the frame is
    // read and the connection kept open in silence.
    for (bool accepte : {false, true}) {
        SCOPED_TRACE(accepte ? "read but never answered" : "never accepted");
        std::atomic<bool> fini{false};
        std::thread muet([&] {
            if (!accepte) return;
            Descripteur_Unique fd = ecoute.Accepte(5000);
            Trame t;
            Lit_Trame(fd.Valeur(), t, 5000);
            while (!fini) std::this_thread::sleep_for(10ms);
        });
        auto debut = Horloge::now();
        // A value no reply gives here, to show that a failed Envoie leaves the result untouched.
        int64_t resultat = 99;
        EXPECT_FALSE(Envoie("muet", Copydata(40, "x"), &resultat, 300));
        EXPECT_EQ(resultat, 99);
        // Slightly below the 300 ms timeout, to allow for rounding in the timers.
        EXPECT_GE(Ms_Depuis(debut), 280);
        EXPECT_LT(Ms_Depuis(debut), 3000);
        // Set only after the measurements: until then the second thread keeps its descriptor open,
        // so the sender meets silence and not a closed connection.
        fini = true;
        muet.join();
        // Empties the queue between passes; otherwise the second pass would accept the connection
        // abandoned by the first one.
        while (ecoute.Accepte(0)) {
        } // the abandoned connection, closed
    }
}

namespace {

// Runs the main thread's event loop until `fini` or 20 s.
void Boucle_Jusqua(const std::function<bool()>& fini) {
    // Polls the condition every 10 ms on this thread. Giving up after 20 s is not reported, so
    // callers must check their results afterwards.
    QEventLoop boucle;
    QTimer sonde;
    QObject::connect(&sonde, &QTimer::timeout, &boucle, [&] {
        if (fini()) boucle.quit();
    });
    sonde.start(10);
    QTimer::singleShot(20000, &boucle, &QEventLoop::quit);
    boucle.exec();
}

} // namespace

TEST_F(Messages, ServerHandlesFramesInOrderOnTheMainThreadOneAtATime) {
    std::mutex verrou;
    std::vector<int64_t> vus;
    int profondeur = 0, profondeur_max = 0;
    bool hors_fil_principal = false;
    Serveur serveur;
    ASSERT_TRUE(serveur.Ecoute_Sous("serveur", [&](const Trame& t) -> int64_t {
        hors_fil_principal |= QThread::currentThread() != QCoreApplication::instance()->thread();
        // While the handler below pumps events, the other sender's frame can arrive; if it were
        // served at once, the depth would reach 2.
        profondeur_max = std::max(profondeur_max, ++profondeur);
        {
            std::lock_guard garde(verrou);
            vus.push_back(t.wParam);
        }
        // A handler that pumps events, as a running program does.
        QElapsedTimer horloge;
        horloge.start();
        while (horloge.elapsed() < 30) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        --profondeur;
        return t.wParam * 10;
    }));

    // Two senders at once: each one's frames keep their order and get their replies.
    constexpr int N = 6;
    std::atomic<int> termines{0};
    // Sized before the threads start, so each sender fills its own inner vector without a lock.
    std::vector<std::vector<int64_t>> resultats(2);
    std::vector<std::thread> emetteurs;
    for (int e = 0; e < 2; ++e)
        emetteurs.emplace_back([&, e] {
            if (e == 0) Fenetre_Existe("serveur"); // a probe is no frame
            for (int i = 0; i < N; ++i) {
                int64_t r = -1;
                // The number names its sender and place: 102 is the third frame of sender 1, found
                // again by 102 / 100 = 1, and its reply is 1020.
                Envoie("serveur", Une_Trame(WM_USER_EVENT, 100 * e + i, 0, ""), &r);
                resultats[e].push_back(r);
            }
            // Comes last, so that the event loop keeps serving until both senders have their final
            // replies.
            ++termines;
        });
    Boucle_Jusqua([&] { return termines == 2; });
    for (auto& t : emetteurs) t.join();

    EXPECT_FALSE(hors_fil_principal);
    EXPECT_EQ(profondeur_max, 1) << "a frame was served inside another one's handler";
    ASSERT_EQ(vus.size(), size_t(2 * N));
    for (int e = 0; e < 2; ++e) {
        // Frames of the two senders may interleave in any way, so the order is checked for each
        // sender separately.
        std::vector<int64_t> ordre, attendus;
        for (int64_t w : vus)
            if (w / 100 == e) ordre.push_back(w);
        for (int i = 0; i < N; ++i) attendus.push_back(100 * e + i);
        EXPECT_EQ(ordre, attendus);
        for (int i = 0; i < N; ++i) EXPECT_EQ(resultats[e][i], (100 * e + i) * 10);
    }
}

TEST_F(Messages, ServerDeletedByItsOwnHandlerStillReplies) {
    auto* serveur = new Serveur;
    // The handler destroys the server that is calling it, then returns a constant without touching
    // its capture again. The reply must still go out after that.
    ASSERT_TRUE(serveur->Ecoute_Sous("phenix", [&](const Trame&) -> int64_t {
        delete serveur;
        return 7;
    }));
    std::atomic<bool> fini{false};
    int64_t r = 0;
    bool envoye = false;
    std::thread emetteur([&] {
        envoye = Envoie("phenix", Trame{}, &r);
        fini = true;
    });
    Boucle_Jusqua([&] { return fini.load(); });
    emetteur.join();
    EXPECT_TRUE(envoye);
    EXPECT_EQ(r, 7);
    EXPECT_FALSE(Fenetre_Existe("phenix"));
}

namespace {

// The bytes of a frame as a sender writes them.
std::string Octets(const Trame& t) {
    // The frame is written before anything reads it, so it must be small enough for the socket's
    // buffer. With "slow" as data the result is 24 + 4 = 28 bytes.
    Paire p;
    Ecrit_Trame(p.b, t);
    return p.Lit_A(Lecteur_Trame::Taille_Entete + t.donnees.size());
}

// The other side closed the connection, without a byte of reply (waits at most delai_ms).
bool Fermee_Sans_Reponse(int fd, int delai_ms) {
    // poll reports a readable socket both for data and for end of stream; only recv returning 0
    // means closed. A reply byte makes the answer false, and so does a connection still open when
    // the delay ends.
    pollfd p{fd, POLLIN, 0};
    char c;
    return poll(&p, 1, delai_ms) == 1 && recv(fd, &c, 1, MSG_DONTWAIT) == 0;
}

// Runs `envoi` on a thread of its own while the main thread's event loop serves.
void Pendant_La_Boucle(const std::function<void()>& envoi) {
    // Call it on the main thread. envoi must end by itself, since the join waits for it even after
    // the loop has given up. After the return, the variables it wrote can be read without a lock.
    std::atomic<bool> fini{false};
    std::thread fil([&] {
        envoi();
        fini = true;
    });
    Boucle_Jusqua([&] { return fini.load(); });
    fil.join();
}

} // namespace

// Senders that send nothing, a part, a length above the limit, or their frame in
// slow pieces hold up no other sender: each frame is served once whole, in the
// order the frames complete, and a connection without a whole frame within the
// deadline (2 s from its accept) is dropped, not before.
TEST_F(Messages, ServerWaitsForNoSender) {
    std::vector<int64_t> vus;
    Serveur serveur;
    ASSERT_TRUE(serveur.Ecoute_Sous("patient", [&](const Trame& t) -> int64_t {
        vus.push_back(t.wParam);
        return t.wParam + int64_t(t.donnees.size());
    }));
    const auto debut = Horloge::now();
    std::vector<Descripteur_Unique> muets;
    for (int i = 0; i < 50; ++i) {
        muets.push_back(Connexion_Brute("patient"));
        ASSERT_TRUE(muets.back());
    }
    ASSERT_EQ(write(muets[0].Valeur(), "\x4A\0\0\0\0", 5), 5); // half a header, then nothing
    Descripteur_Unique lent = Connexion_Brute("patient"), geant = Connexion_Brute("patient");
    ASSERT_TRUE(lent && geant);
    const std::string octets_lent = Octets(Une_Trame(WM_USER_EVENT, 2, 0, "slow"));
    std::string octets_geant = Octets(Une_Trame(WM_USER_EVENT, 3, 0, ""));
    // Bytes 20 to 23 of the header hold the data length, after 4 + 8 + 8 bytes of other fields.
    // The new value is far above the limit.
    octets_geant.replace(20, 4, "\xFF\xFF\xFF\xFF");

    bool envoye = false, lent_servi = false, geant_refuse = false;
    int64_t reponse = 0, reponse_lent = 0;
    long duree_envoi = -1;
    Pendant_La_Boucle([&] {
        // Writes the bytes from de up to but not including a. The slow frame of 28 bytes goes out
        // as 10, 12 and 6, with both cuts inside the 24-byte header, over about 800 ms, well
        // within the deadline.
        auto morceau = [&](size_t de, size_t a) {
            return write(lent.Valeur(), octets_lent.data() + de, a - de) == ssize_t(a - de);
        };
        const bool geant_ecrit = write(geant.Valeur(), octets_geant.data(), octets_geant.size()) ==
                                 ssize_t(octets_geant.size());
        const bool debut_ecrit = morceau(0, 10);
        const auto envoi = Horloge::now();
        envoye = Envoie("patient", Une_Trame(WM_USER_EVENT, 1, 0, "abc"), &reponse);
        duree_envoi = Ms_Depuis(envoi);
        std::this_thread::sleep_for(400ms);
        morceau(10, 22);
        std::this_thread::sleep_for(400ms);
        lent_servi =
            morceau(22, octets_lent.size()) && Lit_Reponse(lent.Valeur(), reponse_lent, 3000);
        geant_refuse = geant_ecrit && Fermee_Sans_Reponse(geant.Valeur(), 3000);
        lent_servi = lent_servi && debut_ecrit;
    });
    EXPECT_TRUE(envoye);
    // wParam plus data size: 1 + 3 for "abc" here, and 2 + 4 = 6 for "slow" below.
    EXPECT_EQ(reponse, 4);
    EXPECT_LT(duree_envoi, 1000) << "held up by the silent senders";
    EXPECT_TRUE(lent_servi);
    EXPECT_EQ(reponse_lent, 6);
    EXPECT_TRUE(geant_refuse);
    EXPECT_EQ(vus, (std::vector<int64_t>{1, 2})) << "in the order the frames completed";

    // Must come before the next loop: about 0.8 s have passed, and the silent connections have to
    // be open still.
    for (const Descripteur_Unique& m : muets) EXPECT_FALSE(Fermee_Sans_Reponse(m.Valeur(), 0));
    // The server drops connections from this thread's event loop, so waiting without running it
    // would change nothing.
    Boucle_Jusqua([&] {
        for (const Descripteur_Unique& m : muets)
            if (!Fermee_Sans_Reponse(m.Valeur(), 0)) return false;
        return true;
    });
    for (const Descripteur_Unique& m : muets) EXPECT_TRUE(Fermee_Sans_Reponse(m.Valeur(), 0));
    EXPECT_GE(Ms_Depuis(debut), 1500); // a coarse timer may fire 5 % early
    EXPECT_LT(Ms_Depuis(debut), 4000) << "the silent senders are dropped at the deadline";
}

// More silent senders than the server keeps open: the others wait in the socket's
// queue, and are taken once the first ones are dropped at the deadline.
TEST_F(Messages, ServerTakesSendersBeyondItsLimitOnceOthersAreDropped) {
    int servis = 0;
    Serveur serveur;
    ASSERT_TRUE(serveur.Ecoute_Sous("comble", [&](const Trame&) -> int64_t { return ++servis; }));
    bool envoye = false;
    long duree = -1;
    // Declared outside the lambda so that the silent connections stay open while Envoie waits.
    // Closing them earlier could free their places before the deadline.
    std::vector<Descripteur_Unique> muets;
    Pendant_La_Boucle([&] {
        const auto debut = Horloge::now();
        // Connections are accepted in the order they were made, so the real sender comes 151st. If
        // the server took them all at once, the reply would arrive long before the 1500 ms checked
        // below.
        for (int i = 0; i < 150; ++i) muets.push_back(Connexion_Brute("comble"));
        envoye = Envoie("comble", Une_Trame(WM_USER_EVENT, 1, 0, ""));
        duree = Ms_Depuis(debut);
    });
    EXPECT_TRUE(envoye);
    EXPECT_EQ(servis, 1);
    EXPECT_GE(duree, 1500) << "the limit holds";
    EXPECT_LT(duree, 5000);
}
