// Questions asked in the middle of an expression: the eight message functions of
// F(T) (1 for OK or Yes, 2 for No, 0 when the box was closed another way),
// MESSAGE_INPUT of F(T,T,T) (1 when confirmed; the answer goes to MESSAGE_TEXT$)
// and MESSAGE_INPUT$ of W(T,T,T) (the edited text, or the third argument when
// cancelled); the test functions FTESTI$ to FTESTRRR$ of W(N), W(N,N) and
// W(N,N,N) show their arguments in a box and give them back joined.
#include "evaluator/calls.h"
#include "kernel/host_window.h"
#include "platform/message_box.h"

#include <string>

namespace {

using boites::Genre_Boite;
using boites::Reponse;

template <Genre_Boite Genre, bool Oui_Non> void Message(const Appel& a) {
    const Reponse r = boites::Boite_Message(Genre, std::string(a.Texte(1)), Oui_Non);
    int resultat = 0;
    if (Oui_Non)
        resultat = r == Reponse::Oui ? 1 : r == Reponse::Non ? 2 : 0;
    else
        resultat = r == Reponse::OK ? 1 : 0;
    a.Resultat(Nombre(resultat));
}

void Message_Input(const Appel& a) {
    std::string reponse(a.Texte(3));
    const bool confirme =
        boites::Boite_Saisie(std::string(a.Texte(1)), std::string(a.Texte(2)), reponse);
    Contexte.Texte_MESSAGE = confirme ? reponse : std::string(a.Texte(3));
    a.Resultat(Nombre(confirme ? 1 : 0));
}

void Message_Input_Texte(const Appel& a) {
    std::string reponse(a.Texte(3));
    if (!boites::Boite_Saisie(std::string(a.Texte(1)), std::string(a.Texte(2)), reponse))
        reponse = a.Texte(3);
    a.Resultat(reponse);
}

// The box shows the name, then per argument a line feed, a carriage return,
// "P1=" (P2, P3) and its text; the result is the texts joined. Whole numbers
// (FTESTI$...) or numbers in double precision (FTESTR$...).
template <int Arguments, bool Reels> void Test(const Appel& a) {
    static constexpr const char* Noms[2][3] = {{"FTESTI$", "FTESTII$", "FTESTIII$"},
                                               {"FTESTR$", "FTESTRR$", "FTESTRRR$"}};
    std::string boite = Noms[Reels][Arguments - 1], resultat;
    for (int k = 1; k <= Arguments; ++k) {
        std::string texte;
        if constexpr (Reels) {
            double x;
            if (!a.Lit_Nombre(k, x)) return;
            Ecrit_Nombre(Arrondi_15(x), Separateur_Decimal, texte);
        } else {
            int32_t n;
            if (!a.Lit_Entier(k, n)) return;
            texte = std::to_string(n);
        }
        boite += "\n\rP" + std::to_string(k) + "=" + texte;
        resultat += texte;
    }
    boites::Affiche_Message(boite);
    a.Resultat(resultat);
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
const Fonction_Integree Tests_Un[] = {{"FTESTI$", Test<1, false>}, {"FTESTR$", Test<1, true>}};
const Fonction_Integree Tests_Deux[] = {{"FTESTII$", Test<2, false>}, {"FTESTRR$", Test<2, true>}};
const Fonction_Integree Tests_Trois[] = {{"FTESTIII$", Test<3, false>},
                                         {"FTESTRRR$", Test<3, true>}};

} // namespace

extern const Fonctions Fonctions_Messages{Messages};
extern const Fonctions Fonctions_Saisie{Saisie};
extern const Fonctions Fonctions_Saisie_Texte{Saisie_Texte};
extern const Fonctions Fonctions_Tests_Un{Tests_Un};
extern const Fonctions Fonctions_Tests_Deux{Tests_Deux};
extern const Fonctions Fonctions_Tests_Trois{Tests_Trois};
