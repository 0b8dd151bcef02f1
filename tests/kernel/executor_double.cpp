// The executor double of the kernel tests: each test says what a statement does.
#include "kernel/executor_entry.h"
#include "kernel/host_window.h"
#include "platform/strings.h"
#include "tests/kernel/kernel_fixture.h"


void Execute_Ligne() {
    for (char& c : Form1->Ligne_Courante) c = Majuscule(c);
    Instructions_Executees.push_back(Form1->Ligne_Courante);
    if (Action_Instruction) Action_Instruction(Form1->Ligne_Courante);
}

