// Event attachment: the label an event runs. The object events come with the
// objects; the user event (WM_USER+3000 sent to FORM0 by any program) is here.
#include "kernel/events.h"
#include "executor/dispatch/commands.h"
#include "kernel/errors.h"
#include "kernel/labels.h"
#include "kernel/strings.h"

void Commande_ON_USER_EVENT() {
    std::string& label = Form1->Parametre[1];
    label = Majuscules(Sans_Blancs(label));
    int32_t index;
    if (!Is_Label(label, index)) {
        Erreur_Execution(56);
        return;
    }
    Label_User_Event = index;
}

void Commande_OFF_USER_EVENT() {
    Label_User_Event = -1;
}
