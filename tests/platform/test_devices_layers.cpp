// The device layers: the in-process synthesizer renders sound for a note, and
// the project's parallel-port library exports the two entries PARALLEL_ON needs.
#include <cmath>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include "platform/midi_out.h"

namespace {

double Efficace(const std::vector<int16_t>& pcm) {
    double somme = 0;
    for (int16_t e : pcm) somme += double(e) * e;
    return pcm.empty() ? 0 : std::sqrt(somme / double(pcm.size()));
}

TEST(MidiOut, LeSynthetiseurRendUneNoteEnMemoire) {
    auto synthetiseur = MidiOut::Synthetiseur(false);
    ASSERT_TRUE(synthetiseur) << "no General MIDI sound font";
    EXPECT_LT(Efficace(synthetiseur->Rend(4410)), 1.0); // silence before the note
    synthetiseur->Envoie(0x000005C0); // program change, then middle C at velocity 100
    synthetiseur->Envoie(0x00643C90);
    EXPECT_GT(Efficace(synthetiseur->Rend(44100)), 50.0);
    synthetiseur->Envoie(0x00007BB0); // all notes off
    synthetiseur->Rend(44100 * 2);    // the release fades out
    EXPECT_LT(Efficace(synthetiseur->Rend(4410)), 5.0);
}

TEST(PortParallele, LaBibliothequeExporteInp32EtOut32) {
    void* bibliotheque = dlopen(QUILLMARK_INPOUT32, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(bibliotheque, nullptr) << dlerror();
    EXPECT_NE(dlsym(bibliotheque, "Inp32"), nullptr);
    EXPECT_NE(dlsym(bibliotheque, "Out32"), nullptr);
    dlclose(bibliotheque);
}

} // namespace
