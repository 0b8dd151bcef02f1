// READ and RESTORE on the DATA items, INPUT from the keyboard of FORM0 or from an
// object, and INPUT's settings. READ and INPUT store what they take as an
// expression of the variable's type, as an assignment would.
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "evaluator/evaluator.h"
#include <QComboBox>
#include <QLineEdit>

#include "executor/dispatch/conventions.h"
#include "executor/dispatch/statement.h"
#include "executor/objects/object_checks.h"
#include "executor/runtime/runtime_commands.h"
#include "executor/runtime/runtime_state.h"
#include "kernel/components.h"
#include "kernel/data_reading.h"
#include "kernel/errors.h"
#include "kernel/host_window.h"
#include "kernel/objects.h"
#include "kernel/print_output.h"
#include "kernel/variables.h"
#include "platform/codepage.h"
#include "platform/strings.h"
#include "platform/text_cache.h"

namespace {

bool Stocke(const Reference_Variable& v, std::string_view texte) {
    return Ecrit_Expression(v.Index, Est_Tableau(v.Type) ? v.Indices : nullptr, texte);
}

// READ and RESTORE need a DATA statement (error 59).
bool DATA_Present() {
    if (Contexte.DATA_Trouve) return true;
    Erreur_Execution(Erreur::DATA_Absente);
    return false;
}

// What an INPUT statement's text gives: an optional prompt and the variable.
struct Forme_INPUT {
    bool erreur = false; // 48: the prompt is badly written
    bool invite = false;
    std::string texte_invite, texte_invite_marque; // without and with "?"
    std::string variable;                          // upper case
};

// INPUT "prompt";V or INPUT V, from the statement as written.
Forme_INPUT Analyse_INPUT(std::string_view ecrite) {
    Forme_INPUT forme;
    const std::string argument =
        Sans_Blancs_Gauche(ecrite.substr(std::min<size_t>(6, ecrite.size())));
    if (argument.size() <= 1 || argument[0] != '"') {
        forme.variable = Majuscules(argument);
        return forme;
    }
    size_t fermante = std::string::npos, point_virgule = std::string::npos;
    for (size_t i = 1; i < argument.size(); ++i) {
        if (argument[i] == ';') point_virgule = i;
        if (argument[i] != '"') continue;
        if (fermante != std::string::npos) {
            forme.erreur = true;
            return forme;
        }
        fermante = i;
    }
    if (fermante == std::string::npos || point_virgule == std::string::npos ||
        point_virgule < fermante) {
        forme.erreur = true;
        return forme;
    }
    forme.invite = true;
    forme.texte_invite = argument.substr(1, fermante - 1);
    forme.texte_invite_marque = forme.texte_invite + "?";
    forme.variable =
        Majuscules(Sans_Blancs_Gauche(std::string_view(argument).substr(point_virgule + 1)));
    return forme;
}

const Forme_INPUT& Forme_De(const std::string& ecrite) {
    static Cache_Texte<Forme_INPUT> formes{10000}; // texts built at run time
    return formes.Obtient(ecrite, [&ecrite](Forme_INPUT& forme) { forme = Analyse_INPUT(ecrite); });
}

// The keys typed on FORM0 while an INPUT runs, in their order: FORM0's one-key
// buffer keeps only the last of the keys that one serving of messages delivers.
// The wait for a key ends when the application ends or the program is stopped.
class Touches_FORM0 : public QObject {
  public:
    Touches_FORM0() {
        Form1->installEventFilter(this);
        reveil_.start(50); // wakes the wait, so that an ending application is seen
    }
    ~Touches_FORM0() override { Form1->removeEventFilter(this); }

    // The next key; false when the wait was ended.
    bool Suivante(char& c) {
        Contexte_Interpreteur& f = Contexte;
        while (touches_.empty() && f.Tampon_INKEY.empty()) {
            if (Attente_Finie()) return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        // A key in the buffer alone was put there by other means than a key press.
        c = touches_.empty() ? f.Tampon_INKEY[0] : touches_[0];
        if (!touches_.empty()) touches_.erase(0, 1);
        f.Tampon_INKEY.clear();
        return true;
    }

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (objet == Form1 && evenement->type() == QEvent::KeyPress) {
            const std::string texte =
                cp1252::Depuis_QString(static_cast<QKeyEvent*>(evenement)->text());
            if (!texte.empty()) touches_ += texte[0];
        }
        return false; // FORM0 receives the key as always
    }

  private:
    bool Attente_Finie() const {
        return QCoreApplication::closingDown() || Programme_Arrete ||
               (fenetre_visible_ && !Form1->isVisible());
    }

    std::string touches_;
    QTimer reveil_;
    const bool fenetre_visible_ = Form1->isVisible(); // closing FORM0 hides it
};

// The echo again from its start, a blank covering the character taken back.
void Redessine_Echo(double x, double y, const std::string& reponse) {
    Contexte_Interpreteur& f = Contexte;
    f.Curseur_PRINT_X = x;
    f.Curseur_PRINT_Y = y;
    Imprime(reponse + ' ', true);
    f.Curseur_PRINT_X = x;
    f.Curseur_PRINT_Y = y;
    if (!reponse.empty()) Imprime(reponse, true);
}

// The answer typed up to Enter, echoed when INPUT_Visible; backspace takes back
// the last character. Enter moves the print cursor to the next line. False when
// the wait was ended.
bool Lit_Clavier(Touches_FORM0& touches, std::string& reponse) {
    Contexte_Interpreteur& f = Contexte;
    const double x = f.Curseur_PRINT_X, y = f.Curseur_PRINT_Y;
    for (char c; touches.Suivante(c);) {
        if (c == '\r') {
            Imprime("", false);
            return true;
        }
        if (c == '\b') {
            if (reponse.empty()) continue;
            reponse.pop_back();
            if (Runtime.INPUT_Visible) Redessine_Echo(x, y, reponse);
            continue;
        }
        reponse += c;
        if (Runtime.INPUT_Visible) Imprime(std::string(1, c), true);
    }
    return false;
}

bool Source_Clavier() {
    return Contexte.Source_INPUT == 0;
}

// The source object still holds the kind INPUT_SOURCE_IS found (else error 51).
bool Source_Existe() {
    const Contexte_Interpreteur& f = Contexte;
    const int32_t n = f.Source_INPUT;
    if (n <= f.Max_Objets && !Objet_Inexistant(n) &&
        Table_Objets[size_t(n)].Type_Objet == f.Type_Source_INPUT)
        return true;
    Erreur_Execution(Erreur::Objet_Inexistant);
    return false;
}

// FORM0 takes the focus for the keyboard; an EDIT or a COMBO source takes it
// itself; a FORM source gets nothing. False after error 51.
bool Focus_Source() {
    Contexte_Interpreteur& f = Contexte;
    if (Source_Clavier()) {
        if (Form1->isVisible()) Form1->activateWindow();
        Form1->setFocus();
        return true;
    }
    if (!Source_Existe()) return false;
    if (f.Type_Source_INPUT != FORM)
        if (QWidget* w = Widget_Objet(f.Source_INPUT)) w->setFocus();
    return true;
}

// The current text of an EDIT or COMBO source, taken without waiting.
void Lit_Objet_Source(std::string& reponse) {
    const Contexte_Interpreteur& f = Contexte;
    QWidget* w = Widget_Objet(f.Source_INPUT);
    const Edition_Genre* edition = w ? Descripteur_Objet(f.Source_INPUT).edition : nullptr;
    reponse = cp1252::Depuis_QString(edition ? edition->Texte_Lu(w) : QString());
}

enum class Lecture { Faite, Abandonnee };

// Asks until the answer is not empty, or once: without INPUT_REDO_ON, and from an
// object (EDIT, COMBO, or a FORM, which gives nothing to read).
Lecture Lit_Reponse(const Forme_INPUT& forme, std::string& reponse) {
    Contexte_Interpreteur& f = Contexte;
    std::optional<Touches_FORM0> touches;
    if (Source_Clavier()) touches.emplace();
    for (;;) {
        const bool derniere = !Runtime.INPUT_Refaire || !Source_Clavier();
        if (forme.invite)
            Imprime(Runtime.INPUT_Marque ? forme.texte_invite_marque : forme.texte_invite, true);
        else if (Runtime.INPUT_Marque)
            Imprime("?", true);
        f.Tampon_INKEY.clear();
        if (touches) {
            if (!Lit_Clavier(*touches, reponse)) return Lecture::Abandonnee;
        } else if (f.Type_Source_INPUT != FORM) {
            Lit_Objet_Source(reponse);
        }
        if (!reponse.empty() || derniere) return Lecture::Faite;
    }
}

} // namespace

void Commande_READ() {
    if (!DATA_Present()) return;
    const std::optional<Reference_Variable> v = Argument_Variable(Contexte.Parametre[1]);
    if (!v || !Lit_DATA_Suivant()) return;
    Stocke(*v, Contexte.Parametre[1]);
}

void Commande_RESTORE() {
    if (!DATA_Present()) return;
    Contexte_Interpreteur& f = Contexte;
    f.DATA_Index_Courant = f.DATA_Index_Trouve;
    f.DATA_Reste = f.DATA_Texte_Trouve;
}

void Commande_INPUT() {
    Runtime.INPUT_Termine = false;
    const Forme_INPUT& forme = Forme_De(Ligne_Ecrite);
    if (forme.erreur) {
        Erreur_Execution(Erreur::Expression_Incorrecte);
        return;
    }
    Runtime.INPUT_Termine = forme.invite;
    if (!Focus_Source()) return;
    const std::optional<Reference_Variable> cible = Argument_Variable(forme.variable);
    if (!cible) return;
    std::string reponse;
    if (Lit_Reponse(forme, reponse) == Lecture::Abandonnee) {
        Programme_Arrete = true; // the application ends: nothing more runs
        return;
    }
    // An empty answer is 0 or the empty text, without evaluation.
    if (reponse.empty()) reponse = Type_Element(cible->Type) == 1 ? "\"\"" : "0";
    Stocke(*cible, reponse);
}

void Commande_INPUT_SOURCE_IS() {
    Contexte_Interpreteur& f = Contexte;
    int32_t n;
    if (!Objet_Seul(n, Operation::Source_INPUT)) return;
    f.Source_INPUT = n;
    f.Type_Source_INPUT = Type_De(n);
}
