// The executor double of the kernel tests: each test says what a statement does.
#include "kernel/executor_entry.h"
#include "kernel/host_window.h"
#include "platform/strings.h"
#include "tests/kernel/kernel_fixture.h"

namespace {
void Execute_Double() {
    for (char& c : Contexte.Ligne_Courante) c = Majuscule(c);
    Instructions_Executees.push_back(Contexte.Ligne_Courante);
    if (Action_Instruction) Action_Instruction(Contexte.Ligne_Courante);
}
// Set before any test runs.
const bool Double_Pose = (Pose_Executeur({Execute_Double}), true);
} // namespace
