// MIDI output: short messages (status in the low byte, then the two data bytes)
// sent to a synthesizer. The first ALSA sequencer port of a synthesizer when
// there is one, else a synthesizer of our own (FluidSynth with the General MIDI
// sound font) playing through the audio system. QUILLMARK_MIDI_RECORD names a
// file that keeps every message sent with its time instead (for tests).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MidiOut {
  public:
    virtual ~MidiOut() = default;
    virtual void Envoie(uint32_t message) = 0;

    // The output the system chooses; null when none can be opened.
    static std::unique_ptr<MidiOut> Ouvre();
    // The FluidSynth synthesizer, with no audio driver when `pilote` is false:
    // its sound is then taken by Rend (null without the sound font).
    static std::unique_ptr<MidiOut> Synthetiseur(bool pilote);
    // The next `trames` stereo frames of a synthesizer without driver (44100 Hz,
    // interleaved); empty for any other output.
    virtual std::vector<int16_t> Rend(size_t trames);
};
