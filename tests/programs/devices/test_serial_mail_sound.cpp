// The serial port over a socat pseudo-terminal pair: settings, open, write,
// receive with ON_RECEIVE and SERIAL_READ$, close, and the errors in their order.
// Mail through a stand-in opener that keeps the URL it is given. Sounds: a wave
// file written here, loaded and played, with the audio system or without any.
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "tests/programs/program_test.h"
#include "tests/support/program_files.h"

namespace fs = std::filesystem;

namespace {

// Two linked pseudo-terminals: COM3 is one end, the test holds the other.
class Paire_Series {
  public:
    explicit Paire_Series(const std::string& dossier)
        : a_(dossier + "/ttyA"), b_(dossier + "/ttyB") {
        pid_ = ::fork();
        if (pid_ == 0) {
            const std::string pa = "pty,raw,echo=0,link=" + a_, pb = "pty,raw,echo=0,link=" + b_;
            ::execlp("socat", "socat", pa.c_str(), pb.c_str(), (char*)nullptr);
            ::_exit(127);
        }
        for (int essai = 0; essai < 100 && !(fs::exists(a_) && fs::exists(b_)); ++essai)
            std::this_thread::sleep_for(20ms);
    }
    ~Paire_Series() {
        if (d_ >= 0) ::close(d_);
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool Prete() const { return fs::exists(a_) && fs::exists(b_); }
    const std::string& Cote_Programme() const { return a_; }

    bool Ouvre() { return (d_ = ::open(b_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK)) >= 0; }
    void Ecrit(const std::string& texte) {
        EXPECT_EQ(::write(d_, texte.data(), texte.size()), ssize_t(texte.size()));
    }
    // What arrives until `attendu` is there or 15 seconds have passed.
    std::string Lit_Jusqu_A(const std::string& attendu) {
        std::string recu;
        const auto fin = std::chrono::steady_clock::now() + 15s;
        while (recu.find(attendu) == std::string::npos && std::chrono::steady_clock::now() < fin) {
            pollfd p{d_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            char tampon[256];
            const ssize_t n = ::read(d_, tampon, sizeof tampon);
            if (n > 0) recu.append(tampon, size_t(n));
        }
        return recu;
    }

  private:
    std::string a_, b_;
    pid_t pid_ = -1;
    int d_ = -1;
};

class Series : public ProgrammeTest {};

struct Reglages {
    const char* nom;
    const char* vitesse;
    const char* parite;
    const char* donnees;
    const char* arret;
};
CAS_NOMMES_PAR(Reglages, nom)

using EchangeSerie = Table_Sur<Series, Reglages>;

// The program writes HELLO, receives WORLD (in as many events as it arrives),
// answers GOT WORLD and closes. A second SERIAL_READ$ in the handler finds the
// bytes read already and gives what is left, at once.
TEST_P(EchangeSerie, EcritEtRecoit) {
    const Reglages& r = GetParam();
    Paire_Series paire(dossier_);
    ASSERT_TRUE(paire.Prete()) << "socat did not make the pair";
    ::setenv("QUILLMARK_COM3", paire.Cote_Programme().c_str(), 1);
    ::setenv("QUILLMARK_COM4", (dossier_ + "/none").c_str(), 1);
    ASSERT_TRUE(paire.Ouvre());
    ASSERT_TRUE(Demarre_Editeur());
    ASSERT_TRUE(editeur_->Envoie_Programme(Joint({
        "DIM A$",
        "LABEL REC",
        "SERIAL 1",
        "SERIAL_PORT 1, 3",
        std::string("SERIAL_BAUDRATE 1, ") + r.vitesse,
        std::string("SERIAL_PARITY 1, ") + r.parite,
        std::string("SERIAL_DATABITS 1, ") + r.donnees,
        std::string("SERIAL_STOPBITS 1, ") + r.arret,
        "FILE_OPEN_WRITE 1, \"out.txt\"",
        "FILE_WRITELN 1, SERIAL_PORT_EXISTS(3)",
        "SERIAL_OPEN 1",
        "FILE_WRITELN 1, SERIAL_PORT_EXISTS(3)",
        "FILE_WRITELN 1, SERIAL_PORT_EXISTS(4)",
        "FILE_WRITELN 1, SERIAL_PORT_EXISTS(0)",
        "ON_RECEIVE 1, REC",
        "SERIAL_WRITE 1, \"HELLO\"",
        "END",
        "REC:",
        "A$ = A$ + SERIAL_READ$(1)",
        "A$ = A$ + SERIAL_READ$(1)",
        "IF LEN(A$) >= 5",
        "FILE_WRITELN 1, A$",
        "SERIAL_WRITE 1, \"GOT \" + A$",
        "SERIAL_CLOSE 1",
        "SERIAL_WRITE 1, \"lost\"",
        "FILE_CLOSE 1",
        "TERMINATE",
        "END_IF",
        "RETURN",
    })));
    EXPECT_EQ(paire.Lit_Jusqu_A("HELLO"), "HELLO");
    paire.Ecrit("WORLD");
    EXPECT_EQ(paire.Lit_Jusqu_A("GOT WORLD"), "GOT WORLD");
    int code = -1;
    EXPECT_TRUE(editeur_->Attend_Fin(20s, &code));
    EXPECT_TRUE(editeur_->Notifications().empty());
    // The port opens before the program holds it; COM4 has no device, COM0 is none.
    EXPECT_EQ(Lit_Fichier(dossier_ + "/out.txt"), "1\r\n0\r\n0\r\n0\r\nWORLD\r\n");
}

const Reglages reglages[] = {
    {"9600 8N1", "9600", "0", "8", "1"},
    {"19200 7E2", "19200", "2", "7", "2"},
    {"115200 8O1.5", "115200", "1", "8", "1.5"},
    {"110 5N2 arrondis", "110.4", "0.4", "5", "2.4"},
};
TABLE_DE_CAS(Reglages, EchangeSerie, reglages);

TEST_F(Series, ErreursDansLeurOrdre) {
    const std::vector<Cas_Sortie> cas = {
        {"port 0",
         {"SERIAL 1", "SERIAL_PORT 1, 0"},
         {},
         {},
         {"3/(168) PORT number must be between 1 and 10"}},
        {"port 11",
         {"SERIAL 1", "SERIAL_PORT 1, 10.6"},
         {},
         {},
         {"3/(168) PORT number must be between 1 and 10"}},
        {"vitesse 9601",
         {"SERIAL 1", "SERIAL_BAUDRATE 1, 9601"},
         {},
         {},
         {"3/(169) RATE allowed : "
          "110,300,600,1200,2400,4800,9600,14400,19200,38400,56000,57600,115200"}},
        {"parite 3",
         {"SERIAL 1", "SERIAL_PARITY 1, 3"},
         {},
         {},
         {"3/(167) PARITY must be 0, 1, 2"}},
        {"donnees 4",
         {"SERIAL 1", "SERIAL_DATABITS 1, 4"},
         {},
         {},
         {"3/(170) DATA BITS must be 5, 6, 7, 8"}},
        {"arret 3",
         {"SERIAL 1", "SERIAL_STOPBITS 1, 3"},
         {},
         {},
         {"3/(171) STOP BITS must be 1, 1.5, 2"}},
        // 1.45 is one stop bit, rounded; 0.4 rounds to none.
        {"arret 0.4",
         {"SERIAL 1", "SERIAL_STOPBITS 1, 1.45", "SERIAL_STOPBITS 1, 0.4"},
         {},
         {},
         {"4/(171) STOP BITS must be 1, 1.5, 2"}},
        {"objet incorrect",
         {"SERIAL_BAUDRATE \"X\", 9600"},
         {},
         {},
         {"2/(46) Not correct expression in OBJECT number : "}},
        {"objet 99999", {"SERIAL_OPEN 99999"}, {}, {}, {"2/(47) OBJECT number out of range"}},
        // The value is evaluated before the object's existence is checked.
        {"valeur avant existence",
         {"SERIAL_BAUDRATE 5, \"X\""},
         {},
         {},
         {"2/(48) Not correct expression"}},
        {"non cree", {"SERIAL_OPEN 5"}, {}, {}, {"2/(51) OBJECT does not exist (Not Created)"}},
        {"bouton",
         {"BUTTON 2", "SERIAL_OPEN 2"},
         {},
         {},
         {"3/(50) Not successful command for this kind of OBJECT"}},
        {"genre avant valeur",
         {"BUTTON 2", "SERIAL_PORT 2, 11"},
         {},
         {},
         {"3/(50) Not successful command for this kind of OBJECT"}},
        {"texte incorrect",
         {"SERIAL 1", "SERIAL_WRITE 1, 5 +"},
         {},
         {},
         {"3/(52) Not correct string expression : "}},
        {"FORM0",
         {"SERIAL_CLOSE 0"},
         {},
         {},
         {"2/(50) Not successful command for this kind of OBJECT"}},
        // A port that does not open, and writes to it, are said on standard error only.
        {"port absent",
         {"SERIAL 1", "SERIAL_PORT 1, 4", "SERIAL_OPEN 1", "SERIAL_WRITE 1, \"X\"",
          "SERIAL_CLOSE 1", "FILE_WRITELN 1, \"after\""},
         {"after"}},
    };
    ::setenv("QUILLMARK_COM4", (dossier_ + "/none").c_str(), 1);
    Verifie_Sorties(cas);
}

// The stand-in opener keeps its arguments, one a line.
class Courrier : public ProgrammeTest {
  protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        fs::create_directories(dossier_ + "/bin");
        const std::string ouvreur = dossier_ + "/bin/xdg-open";
        std::ofstream(ouvreur) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << dossier_
                               << "/opened.txt'\n";
        fs::permissions(ouvreur, fs::perms::owner_all);
        ::setenv("PATH", (dossier_ + "/bin:" + std::getenv("PATH")).c_str(), 1);
    }
    std::string Ouvert(std::chrono::milliseconds delai = 5s) const {
        const std::string fichier = dossier_ + "/opened.txt";
        for (auto fin = std::chrono::steady_clock::now() + delai;
             !fs::exists(fichier) && std::chrono::steady_clock::now() < fin;)
            std::this_thread::sleep_for(20ms);
        std::this_thread::sleep_for(100ms);
        return Lit_Fichier(fichier);
    }
};

// "&", "?", "#" and "%" stay inside their field: no cc is added, the body is whole.
TEST_F(Courrier, LURLEstEncodee) {
    ASSERT_TRUE(Nouvel_Editeur());
    EXPECT_EQ(
        Execute(Joint({"MAIL_SEND \"ann@example.org\", \"Hi & bye?\", \"x#y&cc=eve@z 100% \xE9\"",
                       "TERMINATE"})),
        Lignes{});
    EXPECT_EQ(Ouvert(), "mailto:ann@example.org?subject=Hi%20%26%20bye%3F&body=x%23y%26cc%3Deve%"
                        "40z%20100%25%20%C3%A9\n");
}

TEST_F(Courrier, UneAdresseSansArobaseNOuvreRien) {
    ASSERT_TRUE(Nouvel_Editeur());
    EXPECT_EQ(Execute(Joint({"MAIL_SEND \"ann.example.org\", \"s\", \"b\""})),
              Lignes{"1/(126) No valid mail address"});
    EXPECT_EQ(Ouvert(1s), "");
}

// The address cannot add fields either.
TEST_F(Courrier, LAdresseNAjouteAucunChamp) {
    ASSERT_TRUE(Nouvel_Editeur());
    EXPECT_EQ(Execute(Joint({"MAIL_SEND \"ann@example.org?cc=eve@z\", \"\", \"\"", "TERMINATE"})),
              Lignes{});
    EXPECT_EQ(Ouvert(), "mailto:ann@example.org%3Fcc%3Deve@z?subject=&body=\n");
}

// A wave file of half a second, 22050 Hz, 16-bit mono.
void Ecrit_Wave(const std::string& chemin) {
    const uint32_t trames = 11025, octets = trames * 2;
    std::ofstream f(chemin, std::ios::binary);
    auto u32 = [&f](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&f](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f << "RIFF";
    u32(36 + octets);
    f << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(22050), u32(44100), u16(2), u16(16);
    f << "data";
    u32(octets);
    for (uint32_t i = 0; i < trames; ++i) u16(uint16_t(int16_t((i % 50) * 300 - 7500)));
}

struct Cas_Son {
    const char* nom;
    const char* pulse; // PULSE_SERVER, or null for the audio system the tests run under
};
CAS_NOMMES_PAR(Cas_Son, nom)

class Sons : public Table_Sur<ProgrammeTest, Cas_Son> {
  protected:
    void SetUp() override {
        Table_Sur<ProgrammeTest, Cas_Son>::SetUp();
        if (GetParam().pulse) ::setenv("PULSE_SERVER", GetParam().pulse, 1);
        Ecrit_Wave(dossier_ + "/beep.wav");
        std::ofstream(dossier_ + "/bad.wav") << "not a sound";
    }
};

// PLAY returns at once; PLAY_WAIT when the half second has been played, twice
// (the second from the start again), and ends in time.
TEST_P(Sons, PLAY_WAITAttendLaFinDuSon) {
    ASSERT_TRUE(Nouvel_Editeur());
    EXPECT_EQ(Execute(Joint({"DIM T%", "SOUND 1", "FILE_LOAD 1, \"beep.wav\"",
                             "FILE_OPEN_WRITE 1, \"out.txt\"", "T% = NUMBER_TICKS", "PLAY 1",
                             "FILE_WRITELN 1, NUMBER_TICKS - T%", "PLAY_WAIT 1",
                             "T% = NUMBER_TICKS", "PLAY_WAIT 1",
                             "FILE_WRITELN 1, NUMBER_TICKS - T%", "FILE_CLOSE 1", "TERMINATE"})),
              Lignes{});
    const Lignes temps = Lignes_CRLF(Lit_Fichier(dossier_ + "/out.txt"));
    ASSERT_EQ(temps.size(), 2u);
    EXPECT_LT(std::stol(temps[0]), 300);
    EXPECT_GE(std::stol(temps[1]), 400);
    EXPECT_LT(std::stol(temps[1]), 6000);
}

// No timer tick is served while PLAY_WAIT waits: the handler has not run when
// the next statement reads its count (the tick after the wait comes later).
TEST_P(Sons, PLAY_WAITNeSertAucunEvenement) {
    Verifie_Sorties(
        {{"minuteur retenu",
          {"DIM C%", "LABEL T", "SOUND 1", "FILE_LOAD 1, \"beep.wav\"", "TIMER 2",
           "TIMER_INTERVAL 2, 40", "ON_TIMER 2, T", "PLAY_WAIT 1", "FILE_WRITELN 1, C%"},
          {"0"},
          {"T:", "C% = C% + 1", "RETURN"}}});
}

TEST_P(Sons, Erreurs) {
    const std::vector<Cas_Sortie> cas = {
        {"PLAY sans fichier",
         {"SOUND 1", "PLAY 1"},
         {},
         {},
         {"3/(49) System not able to PLAY a sound"}},
        {"PLAY_WAIT sans fichier",
         {"SOUND 1", "PLAY_WAIT 1"},
         {},
         {},
         {"3/(49) System not able to PLAY a sound"}},
        {"fichier absent",
         {"SOUND 1", "FILE_LOAD 1, \"none.wav\""},
         {},
         {},
         {"3/(99) Impossible to load the FILE"}},
        {"fichier illisible",
         {"SOUND 1", "FILE_LOAD 1, \"bad.wav\""},
         {},
         {},
         {"3/(99) Impossible to load the FILE"}},
        // The player closes its file before it opens the next: one it cannot open
        // leaves none to play.
        {"puis PLAY",
         {"LABEL E", "ON_ERROR_GOTO E", "SOUND 1", "FILE_LOAD 1, \"beep.wav\"",
          "FILE_LOAD 1, \"bad.wav\""},
         {"99"},
         {"E:", "FILE_WRITELN 1, ERROR_NUMBER", "OFF_ERROR_GOTO", "PLAY 1"},
         {"12/(49) System not able to PLAY a sound"}},
        {"PLAY_WAIT d'un MOVIE",
         {"MOVIE 1", "PLAY_WAIT 1"},
         {},
         {},
         {"3/(50) Not successful command for this kind of OBJECT"}},
    };
    Verifie_Sorties(cas);
}

const Cas_Son cas_sons[] = {
    {"systeme audio", nullptr},
    {"sans peripherique", "unix:/nonexistent/pulse"},
};
TABLE_DE_CAS(Sons, Sons, cas_sons);

} // namespace
