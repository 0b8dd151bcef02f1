// Questions asked in the middle of an expression: the eight message functions of
// F(T) (1 for OK or Yes, 2 for No, 0 when the box was closed another way),
// MESSAGE_INPUT of F(T,T,T) (1 when confirmed; the answer goes to MESSAGE_TEXT$)
// and MESSAGE_INPUT$ of W(T,T,T) (the edited text, or the third argument when
// cancelled).
#include "evaluator/calls.h"
#include "kernel/host_window.h"
#include "platform/message_box.h"

namespace {

using boites::Genre_Boite;
using boites::Reponse;

template <Genre_Boite Genre, bool Oui_Non> void Message(const Appel& a) {
    const Reponse r = boites::Boite_Message(Genre, a.Texte(1), Oui_Non);
    int resultat = 0;
    if (Oui_Non)
        resultat = r == Reponse::Oui ? 1 : r == Reponse::Non ? 2 : 0;
    else
        resultat = r == Reponse::OK ? 1 : 0;
    a.Resultat(Nombre(resultat));
}

void Message_Input(const Appel& a) {
    std::string reponse = a.Texte(3);
    const bool confirme = boites::Boite_Saisie(a.Texte(1), a.Texte(2), reponse);
    Contexte.Texte_MESSAGE = confirme ? reponse : a.Texte(3);
    a.Resultat(Nombre(confirme ? 1 : 0));
}

void Message_Input_Texte(const Appel& a) {
    std::string reponse = a.Texte(3);
    if (!boites::Boite_Saisie(a.Texte(1), a.Texte(2), reponse)) reponse = a.Texte(3);
    a.Resultat(reponse);
}

const Fonction_Integree Messages[] = {
    {"MESSAGE_CONFIRMATION_OK", Message<Genre_Boite::Confirmation, false>},
    {"MESSAGE_CONFIRMATION_YES_NO", Message<Genre_Boite::Confirmation, true>},
    {"MESSAGE_ERROR_OK", Message<Genre_Boite::Erreur, false>},
    {"MESSAGE_ERROR_YES_NO", Message<Genre_Boite::Erreur, true>},
    {"MESSAGE_INFORMATION_OK", Message<Genre_Boite::Information, false>},
    {"MESSAGE_INFORMATION_YES_NO", Message<Genre_Boite::Information, true>},
    {"MESSAGE_WARNING_OK", Message<Genre_Boite::Avertissement, false>},
    {"MESSAGE_WARNING_YES_NO", Message<Genre_Boite::Avertissement, true>},
};
const Fonction_Integree Saisie[] = {{"MESSAGE_INPUT", Message_Input}};
const Fonction_Integree Saisie_Texte[] = {{"MESSAGE_INPUT$", Message_Input_Texte}};

} // namespace

extern const Fonctions Fonctions_Messages{Messages};
extern const Fonctions Fonctions_Saisie{Saisie};
extern const Fonctions Fonctions_Saisie_Texte{Saisie_Texte};
