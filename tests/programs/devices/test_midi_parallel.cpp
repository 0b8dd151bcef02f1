// MIDI through the recording output: the short messages sent, in order, with the
// notes' durations; the errors in their order. The parallel port through the
// tests' stand-in library: bytes written and read back, the errors, the library
// missing, and the reset that frees it.
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "tests/programs/program_test.h"
#include "tests/support/program_files.h"

namespace {

// A message recorded: the milliseconds since MIDI_ON and the word.
struct Message_MIDI {
    long ms;
    std::string mot;
};

class Peripheriques : public ProgrammeTest {
  protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        ::setenv("QUILLMARK_MIDI_RECORD", (dossier_ + "/midi.log").c_str(), 1);
        ::setenv("LD_LIBRARY_PATH", QUILLMARK_PARALLEL_STANDIN, 1);
    }

    std::vector<Message_MIDI> Messages() const {
        std::vector<Message_MIDI> messages;
        std::istringstream journal(Lit_Fichier(dossier_ + "/midi.log"));
        for (Message_MIDI m; journal >> m.ms >> m.mot;) messages.push_back(m);
        return messages;
    }
    static Lignes Mots(const std::vector<Message_MIDI>& messages) {
        Lignes mots;
        for (const auto& m : messages) mots.push_back(m.mot);
        return mots;
    }
};

TEST_F(Peripheriques, NotesVolumeEtInstrumentEnvoyesDansLOrdre) {
    ASSERT_TRUE(Nouvel_Editeur());
    EXPECT_EQ(Execute(Joint({"MIDI_ON", "MIDI_PLAY 60, 10", "MIDI_VOLUME 90.4", "MIDI_INSTRUMENT 5",
                             "MIDI_PLAY 107.6, 8", "MIDI_OFF", "TERMINATE"})),
              Lignes{});
    const auto messages = Messages();
    // Velocity 100 after MIDI_ON; program change 5; all notes off at the end.
    EXPECT_EQ(Mots(messages),
              (Lignes{"00643C90", "00643C80", "000005C0", "005A6C90", "005A6C80", "00007BB0"}));
    ASSERT_EQ(messages.size(), 6u);
    // Type 10 lasts 125 ms and type 8 250 ms: the note off comes after them.
    EXPECT_GE(messages[1].ms - messages[0].ms, 125);
    EXPECT_LT(messages[1].ms - messages[0].ms, 1000);
    EXPECT_GE(messages[4].ms - messages[3].ms, 250);
    EXPECT_LT(messages[4].ms - messages[3].ms, 1200);
}

// While a note sounds, events are taken: a timer's handler runs after the
// statement.
TEST_F(Peripheriques, MIDI_PLAYSertLesEvenements) {
    Verifie_Sorties(
        {{"minuteur servi",
          {"DIM C%", "LABEL T", "TIMER 2", "TIMER_INTERVAL 2, 40", "ON_TIMER 2, T", "MIDI_ON",
           "MIDI_PLAY 60, 8", "IF C% > 0 THEN FILE_WRITELN 1, \"served\"", "MIDI_OFF"},
          {"served"},
          {"T:", "C% = C% + 1", "RETURN"}}});
}

TEST_F(Peripheriques, ErreursMIDIDansLeurOrdre) {
    const std::vector<Cas_Sortie> cas = {
        {"avant MIDI_ON", {"MIDI_PLAY 60, 4"}, {}, {}, {"2/(131) MIDI output is not ON"}},
        {"volume avant MIDI_ON", {"MIDI_VOLUME 50"}, {}, {}, {"2/(131) MIDI output is not ON"}},
        {"MIDI_OFF deux fois",
         {"MIDI_ON", "MIDI_OFF", "MIDI_OFF"},
         {},
         {},
         {"4/(131) MIDI output is not ON"}},
        {"deux MIDI_ON", {"MIDI_ON", "MIDI_ON"}, {}, {}, {"3/(132) MIDI output is already ON"}},
        {"note 20", {"MIDI_ON", "MIDI_PLAY 20, 4"}, {}, {}, {"3/(134) MIDI note out of range"}},
        {"note 108.6",
         {"MIDI_ON", "MIDI_PLAY 108.6, 4"},
         {},
         {},
         {"3/(134) MIDI note out of range"}},
        {"type 12",
         {"MIDI_ON", "MIDI_PLAY 60, 12"},
         {},
         {},
         {"3/(135) MIDI note type out of range"}},
        // The note is tested before the type is evaluated.
        {"note puis type",
         {"MIDI_ON", "MIDI_PLAY 20, \"X\""},
         {},
         {},
         {"3/(134) MIDI note out of range"}},
        {"type incorrect",
         {"MIDI_ON", "MIDI_PLAY 60, \"X\""},
         {},
         {},
         {"3/(29) Not correct arithmetic expression : "}},
        {"volume 0",
         {"MIDI_ON", "MIDI_VOLUME 0"},
         {},
         {},
         {"3/(130) Value must be between 1 and 127"}},
        {"volume 128",
         {"MIDI_ON", "MIDI_VOLUME 128"},
         {},
         {},
         {"3/(130) Value must be between 1 and 127"}},
        {"instrument 0",
         {"MIDI_ON", "MIDI_INSTRUMENT 0"},
         {},
         {},
         {"3/(130) Value must be between 1 and 127"}},
    };
    Verifie_Sorties(cas);
}

// An output that cannot be opened leaves MIDI off: the next commands say so, and
// a second MIDI_ON tries again.
TEST_F(Peripheriques, UneSortieQuiNeSOuvrePasLaisseMIDIEteint) {
    ::setenv("QUILLMARK_MIDI_RECORD", (dossier_ + "/missing/midi.log").c_str(), 1);
    Verifie_Sorties(
        {{"ouverture refusee",
          {"DIM S%", "LABEL E, A1, A2, A3, F", "ON_ERROR_GOTO E", "MIDI_ON",
           "A1:", "MIDI_PLAY 60, 10", "A2:", "MIDI_ON", "A3:", "MIDI_OFF", "GOTO F",
           "E:", "FILE_WRITELN 1, ERROR_NUMBER", "S% = S% + 1", "IF S% = 1 THEN GOTO A1",
           "IF S% = 2 THEN GOTO A2", "IF S% = 3 THEN GOTO A3", "F:"},
          {"133", "131", "133", "131"}}});
}

// The reset before a run turns MIDI off and frees the parallel-port library
// (whose registers then start again).
TEST_F(Peripheriques, LaRemiseAZeroEteintMIDIEtLePortParallele) {
    ASSERT_TRUE(Demarre_Editeur());
    ASSERT_TRUE(editeur_->Envoie_Programme(
        Joint({"MIDI_ON", "PARALLEL_ON", "PARALLEL_OUT 5, 9", "FILE_OPEN_WRITE 1, \"first.txt\"",
               "FILE_CLOSE 1", "END"})));
    for (int essai = 0; essai < 100 && !std::filesystem::exists(dossier_ + "/first.txt"); ++essai)
        std::this_thread::sleep_for(50ms);
    std::this_thread::sleep_for(200ms);
    ASSERT_TRUE(editeur_->Envoie_Programme(
        Joint({"FILE_OPEN_WRITE 1, \"out.txt\"", "MIDI_ON", "PARALLEL_ON",
               "FILE_WRITELN 1, PARALLEL_INP(5)", "FILE_CLOSE 1", "TERMINATE"})));
    int code = -1;
    EXPECT_TRUE(editeur_->Attend_Fin(20s, &code));
    EXPECT_TRUE(editeur_->Notifications().empty());
    EXPECT_EQ(Lit_Fichier(dossier_ + "/out.txt"), "5\r\n");
}

TEST_F(Peripheriques, LePortParalleleEcritEtLit) {
    Verifie_Sorties({{"ecritures et lectures",
                      {"PARALLEL_ON", "PARALLEL_OUT 888, 170", "PARALLEL_OUT 889.4, 3.5",
                       "FILE_WRITELN 1, PARALLEL_INP(888)", "FILE_WRITELN 1, PARALLEL_INP(889)",
                       "FILE_WRITELN 1, PARALLEL_INP(999.6)", "FILE_WRITELN 1, PARALLEL_INP(0)",
                       "PARALLEL_OFF", "PARALLEL_ON", "FILE_WRITELN 1, PARALLEL_INP(888)"},
                      // PARALLEL_OFF freed the library: its registers start again.
                      {"170", "4", "232", "0", "120"}}});
}

TEST_F(Peripheriques, ErreursDuPortParallele) {
    const std::string non_on = "(29) Not correct arithmetic expression : Parallel port is not ON";
    const std::string hors = "(29) Not correct arithmetic expression : PORT number out of range";
    const std::vector<Cas_Sortie> cas = {
        {"OUT avant ON", {"PARALLEL_OUT 888, 1"}, {}, {}, {"2/(118) Parallel port is not ON"}},
        {"OFF avant ON", {"PARALLEL_OFF"}, {}, {}, {"2/(119) Parallel port is already OFF"}},
        {"deux ON",
         {"PARALLEL_ON", "PARALLEL_ON"},
         {},
         {},
         {"3/(115) Parallel port is already ON"}},
        {"valeur 256",
         {"PARALLEL_ON", "PARALLEL_OUT 888, 256"},
         {},
         {},
         {"3/(75) Value must be between 0 and 255"}},
        {"port 1001",
         {"PARALLEL_ON", "PARALLEL_OUT 1001, 1"},
         {},
         {},
         {"3/(120) PORT number out of range"}},
        // The port is tested before the value.
        {"port -1",
         {"PARALLEL_ON", "PARALLEL_OUT -1, 300"},
         {},
         {},
         {"3/(120) PORT number out of range"}},
        {"INP avant ON", {"DIM X", "X = PARALLEL_INP(2000)"}, {}, {}, {"3/" + non_on}},
        {"INP -1", {"DIM X", "PARALLEL_ON", "X = PARALLEL_INP(-1)"}, {}, {}, {"4/" + hors}},
        {"INP 1000.5", {"DIM X", "PARALLEL_ON", "X = PARALLEL_INP(1000.5)"}, {}, {}, {"4/" + hors}},
    };
    Verifie_Sorties(cas);
}

TEST_F(Peripheriques, SansLaBibliothequeLePortResteEteint) {
    ::setenv("LD_LIBRARY_PATH", dossier_.c_str(), 1);
    Verifie_Sorties({{"bibliotheque absente",
                      {"DIM S%", "LABEL E, A1, F", "ON_ERROR_GOTO E", "PARALLEL_ON",
                       "A1:", "PARALLEL_OUT 888, 1", "GOTO F", "E:", "FILE_WRITELN 1, ERROR_NUMBER",
                       "S% = S% + 1", "IF S% = 1 THEN GOTO A1", "F:"},
                      {"116", "118"}}});
}

} // namespace
