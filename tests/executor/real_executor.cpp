// The executor tests run the real statements: the kernel's entry is set before
// any test runs.
#include "executor/dispatch/execute_ligne.h"
#include "kernel/executor_entry.h"

namespace {
const bool Executeur_Pose = (Pose_Executeur(Executeur_Instructions), true);
} // namespace
