/*
 * Turns failures into numbered messages and decides whether the program stops or goes on. An
 * evaluation leaves a failure pending with its detail text; a later report by number builds
 * Type_Erreur, then either moves the program counter to the ON_ERROR_GOTO label or shows the
 * message, raises Programme_Arrete and asks the application to end. Since the report reads the
 * detail, the failure must be set first.
 */
#include "kernel/errors.h"

#include <QCoreApplication>

#include "kernel/editor_link.h"
#include "kernel/error_texts.h"
#include "kernel/host_window.h"
#include "kernel/trace.h"
#include "platform/message_box.h"

int Langue = textes::Anglais;
bool Erreur_Expression = false;
std::string Texte_Erreur_Expression;
uint32_t Nombre_Echecs = 0;
bool Programme_Arrete = false;
bool Erreur_Nombre_Parametres = false;
bool On_Error_Actif = false;
int32_t Ligne_On_Error = 0;
int32_t Numero_Erreur = 0;
std::string Ligne_Erreur;
std::string Type_Erreur;
bool Application_Terminee = false;
bool Erreur_Signalee = false;

namespace {

// An index outside the table gives an empty text, so the message then ends in ". Line : " with
// nothing after it.
std::string Ligne_Source(int32_t index) {
    const auto& numeros = Contexte.Numeros_Lignes_Source;
    return (index >= 0 && size_t(index) < numeros.size()) ? numeros[index] : std::string();
}

// The text of the error in the current language into Type_Erreur.
void Choisit_Texte(Erreur numero) {
    Type_Erreur = textes::Erreur_Execution(numero, Langue);
    if (textes::Prend_Detail(numero)) Type_Erreur += Texte_Erreur_Expression;
}
void Choisit_Texte(Structure numero) {
    Type_Erreur = textes::Erreur_Structure(numero, Langue);
    if (numero == Structure::STOP) Type_Erreur += std::to_string(Contexte.Numero_Ligne);
}

std::string Compose(int numero) {
    std::string texte = "(";
    texte += std::to_string(numero);
    texte += ") ";
    texte += Type_Erreur;
    return texte;
}

} // namespace

void Echec(Detail detail) {
    ++Nombre_Echecs;
    Texte_Erreur_Expression = textes::Texte_Detail(detail, Langue);
    Erreur_Expression = true;
}

// Only the count and the flag change: the detail shown later is the one the inner failure wrote.
void Echec_Sans_Detail() {
    ++Nombre_Echecs;
    Erreur_Expression = true;
}

void Echec_Precede(Detail detail) {
    ++Nombre_Echecs;
    // Inserted in front, so nested failures read from the outermost to the innermost.
    Texte_Erreur_Expression.insert(0, textes::Texte_Detail(detail, Langue));
    Erreur_Expression = true;
}

bool Erreur_Execution(Erreur erreur) {
    if (Erreur_Signalee) return true; // the statement's error is already out
    const int numero = static_cast<int>(erreur);
    Choisit_Texte(erreur);
    if (Trace_Active) Ecrit_Trace("*** ERROR n\xB0" + std::to_string(numero) + ": " + Type_Erreur);
    if (On_Error_Actif) {
        Numero_Erreur = numero;
        // Read before the counter moves to the label; afterwards it would name the handler's line
        // instead of the failing one.
        Ligne_Erreur = Ligne_Source(Contexte.Numero_Ligne);
        Contexte.Numero_Ligne = Ligne_On_Error;
        return true;
    }
    if (Trace_Active) Ferme_Trace("*** ERROR TRACE OFF ***");
    Message_Erreur(Compose(numero), Ligne_Source(Contexte.Numero_Ligne));
    Programme_Arrete = true;
    return true;
}

bool Erreur_Memoire() {
    // Must come first: error 29 appends the detail that this call stores.
    Echec(Detail::Erreur_Fonction);
    return Erreur_Execution(Erreur::Expression_Arithmetique);
}

bool Erreur_Structure(Structure erreur) {
    const int numero = static_cast<int>(erreur);
    Choisit_Texte(erreur);
    // A diverted error leaves Programme_Arrete as it was, so a caller that has to stop sets it
    // itself, as Prend_Label_Evenement does.
    if (On_Error_Actif) {
        Numero_Erreur = numero;
        Ligne_Erreur = "-1";
        Contexte.Numero_Ligne = Ligne_On_Error;
        return true;
    }
    Message_Erreur(Compose(numero), "-1");
    Programme_Arrete = true;
    return true;
}

// "(29) X" with line "12" gives "(29) X. Line : 12" here and "12/(29) X" for the editor.
std::string Texte_Boite(const std::string& message, const std::string& ligne) {
    return ligne == "-1" ? message : message + ". Line : " + ligne;
}

std::string Texte_Editeur(const std::string& message, const std::string& ligne) {
    return ligne + "/" + message;
}

void Message_Erreur(const std::string& message, const std::string& ligne) {
    if (Contexte.Mode_Autonome)
        boites::Affiche_Message(Texte_Boite(message, ligne));
    else
        Send_To_Editor(Texte_Editeur(message, ligne));
    Demande_Fin_Application();
}

void Demande_Fin_Application() {
    // Returns to its caller, so the running program is stopped by Programme_Arrete and not by this
    // call.
    QCoreApplication::exit(0);
}

void Termine_Application() {
    // Programme_Arrete alone would let new events be queued and run; this flag makes
    // Prend_Label_Evenement drop them.
    Application_Terminee = true;
    Programme_Arrete = true;
    Demande_Fin_Application();
}
