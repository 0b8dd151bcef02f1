#include "kernel/editor_link.h"

#include "kernel/host_window.h"
#include "platform/messages.h"
#include "platform/strings.h"

void OnWmCopyData(uint32_t dwData, const std::string& octets) {
    if (Source_Recu || dwData != COPYDATA_SOURCE) return;
    Form1->move(0, 0);
    Form1->resize(320, 240);
    Source_Recu = true;
    Contexte.Programme_Prepare.clear();
    Contexte.Numeros_Lignes_Source.clear();
    Contexte.Lignes_Source = Decoupe_Lignes(octets);
    Form1->show();
    Contexte.Demande_Execution = true;
}

void Send_To_Editor(const std::string& texte) {
    // A missing editor makes the send fail at once: nothing is sent or shown.
    messages::Envoie(Titre_Editeur, messages::Enregistre(Nom_Message_Editeur, texte));
}
