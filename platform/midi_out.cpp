/*
 * Sends packed 32-bit MIDI messages to one of three outputs: an ALSA port, a FluidSynth
 * synthesizer held here, or a text log. The environment variable is looked at first, then the ALSA
 * ports, then the synthesizer with an audio driver. Each output class has a private constructor
 * behind a static function that returns null on failure, so an object the caller receives is
 * already open. After that the caller pushes words through Envoie, and the synthesizer without a
 * driver is also pulled from, through Rend.
 */
#include "platform/midi_out.h"

#include <RtMidi.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fluidsynth.h>
#include <string_view>

namespace {

// The first ALSA sequencer port that is not the kernel's pass-through; JACK is
// never asked (its client crashes without a server).
class Sortie_ALSA final : public MidiOut {
  public:
    static std::unique_ptr<MidiOut> Ouvre() {
        try {
            auto sortie = std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, "quillmark");
            // With a callback set, RtMidi calls it instead of throwing, so a port that fails to
            // open shows up at isPortOpen and the loop tries the next. The constructor above runs
            // before the callback is set, so its errors still throw and reach the catch.
            sortie->setErrorCallback([](RtMidiError::Type, const std::string&, void*) {});
            for (unsigned port = 0; port < sortie->getPortCount(); ++port) {
                if (sortie->getPortName(port).find("Midi Through") != std::string::npos) continue;
                sortie->openPort(port);
                if (!sortie->isPortOpen()) continue;
                return std::unique_ptr<MidiOut>(new Sortie_ALSA(std::move(sortie)));
            }
        } catch (const RtMidiError&) {
            // no sequencer on this machine
        }
        return nullptr;
    }

    void Envoie(uint32_t message) override {
        const unsigned char statut = message & 0xFF;
        // The word 0x00643C90 becomes the bytes 90 3C 64. The 0x7F masks keep data bytes from
        // being taken for a status. The 0xE0 mask below joins two kinds in one test: 0xC5 and 0xD5
        // both give 0xC0, while 0x95 gives 0x80 and gets its second data byte.
        std::vector<unsigned char> octets{statut, (unsigned char)((message >> 8) & 0x7F)};
        // Program change and channel pressure carry one data byte.
        if ((statut & 0xE0) != 0xC0) octets.push_back((message >> 16) & 0x7F);
        try {
            sortie_->sendMessage(&octets);
        } catch (const RtMidiError&) {
            // the port went away: the note is lost, as on a disconnected cable
        }
    }

  private:
    explicit Sortie_ALSA(std::unique_ptr<RtMidiOut> sortie) : sortie_(std::move(sortie)) {}
    std::unique_ptr<RtMidiOut> sortie_;
};

// The General MIDI sound font that Debian installs.
constexpr const char* Polices_Son[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                                       "/usr/share/sounds/sf2/default-GM.sf2"};

class Synthetiseur_Fluid final : public MidiOut {
  public:
    static std::unique_ptr<MidiOut> Cree(bool pilote) {
        for (int niveau = 0; niveau < LAST_LOG_LEVEL; ++niveau)
            fluid_set_log_function(niveau, nullptr, nullptr);
        // Held by the pointer from the start, so each early return below frees through the
        // destructor whatever was created so far.
        std::unique_ptr<Synthetiseur_Fluid> s(new Synthetiseur_Fluid);
        if (!s->reglages_ || !(s->synth_ = new_fluid_synth(s->reglages_))) return nullptr;
        int police = FLUID_FAILED;
        for (const char* chemin : Polices_Son)
            if ((police = fluid_synth_sfload(s->synth_, chemin, 1)) != FLUID_FAILED) break;
        if (police == FLUID_FAILED) return nullptr;
        if (!pilote) return s;
        // The audio system of the desktop, else the sound card itself.
        for (const char* nom : {"pulseaudio", "alsa"}) {
            // The driver reads its name from the settings when it is created, so the name must be
            // set first.
            fluid_settings_setstr(s->reglages_, "audio.driver", nom);
            if ((s->pilote_ = new_fluid_audio_driver(s->reglages_, s->synth_))) return s;
        }
        return nullptr;
    }

    ~Synthetiseur_Fluid() override {
        // The driver goes first because its thread renders from the synthesizer, and the settings
        // go last because both were built on them.
        if (pilote_) delete_fluid_audio_driver(pilote_);
        if (synth_) delete_fluid_synth(synth_);
        if (reglages_) delete_fluid_settings(reglages_);
    }

    void Envoie(uint32_t message) override {
        const int canal = message & 0x0F, d1 = (message >> 8) & 0x7F, d2 = (message >> 16) & 0x7F;
        switch (message & 0xF0) {
        case 0x80: fluid_synth_noteoff(synth_, canal, d1); break;
        case 0x90: fluid_synth_noteon(synth_, canal, d1, d2); break;
        case 0xB0: fluid_synth_cc(synth_, canal, d1, d2); break;
        case 0xC0: fluid_synth_program_change(synth_, canal, d1); break;
        // The bend is 14 bits, low seven first: d1 = 0 and d2 = 64 give 8192, the centre position.
        case 0xE0: fluid_synth_pitch_bend(synth_, canal, d1 | (d2 << 7)); break;
        default: break;
        }
    }

    std::vector<int16_t> Rend(size_t trames) override {
        std::vector<int16_t> pcm(trames * 2);
        // Both channels share one buffer, with offsets 0 and 1 and a step of 2: three frames put
        // left at 0, 2, 4 and right at 1, 3, 5.
        if (!pilote_ && trames)
            fluid_synth_write_s16(synth_, int(trames), pcm.data(), 0, 2, pcm.data(), 1, 2);
        return pcm;
    }

  private:
    Synthetiseur_Fluid() : reglages_(new_fluid_settings()) {}
    fluid_settings_t* reglages_;
    fluid_synth_t* synth_ = nullptr;
    fluid_audio_driver_t* pilote_ = nullptr;
};

// Each message as one line: milliseconds since the opening, the word in hexadecimal.
class Enregistreur final : public MidiOut {
  public:
    static std::unique_ptr<MidiOut> Ouvre(const char* chemin) {
        // Append mode keeps earlier recordings, while the times start again from zero at each
        // opening.
        std::FILE* f = std::fopen(chemin, "a");
        if (!f) return nullptr;
        return std::unique_ptr<MidiOut>(new Enregistreur(f));
    }
    ~Enregistreur() override { std::fclose(fichier_); }

    void Envoie(uint32_t message) override {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - debut_)
                            .count();
        std::fprintf(fichier_, "%lld %08X\n", (long long)ms, message);
        // Flushed per message so that the file can be read while the program is still running.
        std::fflush(fichier_);
    }

  private:
    explicit Enregistreur(std::FILE* f) : fichier_(f) {}
    std::FILE* fichier_;
    std::chrono::steady_clock::time_point debut_ = std::chrono::steady_clock::now();
};

} // namespace

std::vector<int16_t> MidiOut::Rend(size_t) {
    return {};
}

std::unique_ptr<MidiOut> MidiOut::Synthetiseur(bool pilote) {
    return Synthetiseur_Fluid::Cree(pilote);
}

std::unique_ptr<MidiOut> MidiOut::Ouvre() {
    // Once the variable is set, the recorder is the final choice: if its file cannot be opened the
    // result is null, with no fallback to a sounding output.
    if (const char* enregistrement = std::getenv("QUILLMARK_MIDI_RECORD"))
        return Enregistreur::Ouvre(enregistrement);
    if (auto sortie = Sortie_ALSA::Ouvre()) return sortie;
    return Synthetiseur(true);
}
