// Text and editing: TEXT and CAPTION set what objects show; SELECT_TEXT,
// TEXT_INSERT, TEXT_DELETE, SELECT_DELETE and CARET_POSITION edit the text of
// edit-like objects; SECRET_ON and SECRET_OFF mask an edit; CONTENT_COPY copies
// one object's content into another; TRIGGER_CLICK, TRIGGER_KEY_UP and
// TRIGGER_KEY_DOWN make an object's event happen.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QProxyStyle>
#include <QTextBrowser>

#include "controls/synedit.h"
#include "executor/dispatch/conventions.h"
#include "executor/objects/object_checks.h"
#include "executor/objects/objects_commands.h"
#include "kernel/components.h"
#include "kernel/editor_link.h"
#include "kernel/errors.h"
#include "kernel/event_handlers.h"
#include "kernel/objects.h"
#include "platform/codepage.h"

namespace {

// Program text is held as cp1252 bytes in std::string, while the widgets take QString, so text
// goes through here before it reaches a component.
QString Qt_De(const std::string& texte) {
    return cp1252::Vers_QString(texte);
}

// No bounds check here: n must already have been accepted by Objet_Seul, Objet_Puis or
// Argument_Objet, because it indexes the table directly.
QObject* Composant(int32_t n) {
    return Table_Objets[size_t(n)].Composant;
}

// The caret and selection of edit-like object n (its kind was checked).
struct Edition {
    // Dereferences the edition entry of the object's kind, so build an Edition only after an
    // Operation::Edite_Texte check has passed.
    explicit Edition(int32_t n) : c(Composant(n)), e(*Descripteur_Objet(n).edition) {}
    void Selectionne(int debut, int longueur) const { e.Selectionne(c, debut, longueur); }
    void Remplace(const QString& texte) const { e.Remplace(c, texte); }
    void Place_Caret(int position) const { e.Place_Caret(c, position); }
    QObject* c;
    const Edition_Genre& e;
};

// Shows every character of an edit as "*".
class Style_Secret : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* retour) const override {
        // QLineEdit asks its style for this hint when its echo mode is Password; every other hint
        // goes on to the base style.
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, retour);
    }
};

QStringList Elements(const QListWidget& liste) {
    QStringList elements;
    for (int i = 0; i < liste.count(); ++i) elements << liste.item(i)->text();
    return elements;
}

// Clearing first makes this a replacement, not an append; an empty list of elements leaves the
// widget empty.
void Remplit_Liste(QListWidget& liste, const QStringList& elements) {
    liste.clear();
    liste.addItems(elements);
}

// The selected text of a viewer, through the clipboard, which keeps it.
QString Selection_Par_Presse_Papiers(QTextBrowser& vue) {
    // selectedText() separates paragraphs with U+2029, not a line feed. Without the replacement,
    // the split on '\n' in Copie would yield a single item for a selection of several paragraphs.
    QApplication::clipboard()->setText(
        vue.textCursor().selectedText().replace(QChar(0x2029), '\n'));
    return QApplication::clipboard()->text();
}

// Copies object n's content into object m; false when the pair cannot be copied.
bool Copie(int32_t n, int32_t m) {
    // The kind of the source chooses the case, and each case then decides which destinations it
    // takes. The caller turns a false result into Copie_Impossible.
    const int32_t source = Type_De(n), destination = Type_De(m);
    QObject* s = Composant(n);
    QObject* d = Composant(m);
    // qobject_cast gives null for a component that is not a QWidget, so the DLIST texts are
    // reached through s and d instead.
    auto* ws = qobject_cast<QWidget*>(s);
    auto* wd = qobject_cast<QWidget*>(d);
    switch (source) {
    case EDIT:
    case MEMO:
    case MEMO_RICH:
    case COMBO: {
        // The text as the program reads it: a COMBO's edit text, not its list.
        const bool copiable = source == EDIT    ? destination == EDIT || destination == COMBO
                              : source == COMBO ? destination == COMBO
                                                : destination == MEMO || destination == MEMO_RICH;
        // Reading goes through the source kind's descriptor and writing through the destination's,
        // so mixed pairs such as EDIT to COMBO or MEMO to MEMO_RICH need no code of their own.
        if (copiable)
            Descripteur(destination).edition->Ecrit(d, Descripteur(source).edition->Texte_Lu(s));
        return copiable;
    }
    case LIST:
        if (destination == LIST)
            Remplit_Liste(*static_cast<QListWidget*>(wd), Elements(*static_cast<QListWidget*>(ws)));
        // Only a LIST is filled; a DLIST or HVIEWER destination is accepted without an error and
        // keeps its content.
        return destination == LIST || destination == DLIST || destination == HVIEWER;
    case DLIST: {
        const auto& textes = static_cast<Objet_DLIST*>(s)->textes;
        if (destination == LIST) {
            QStringList elements;
            for (const std::string& t : textes) elements << Qt_De(t);
            Remplit_Liste(*static_cast<QListWidget*>(wd), elements);
        } else if (destination == DLIST) {
            // Both sides hold std::string, so the bytes are copied without passing through
            // QString.
            static_cast<Objet_DLIST*>(d)->textes = textes;
        }
        return destination == LIST || destination == DLIST || destination == HVIEWER;
    }
    case HVIEWER: {
        if (destination != LIST && destination != HVIEWER) return false;
        const QString texte = Selection_Par_Presse_Papiers(*static_cast<QTextBrowser*>(ws));
        // Empty lines give no item: "a\n\nb" fills the list with a and b, and an empty selection
        // empties it.
        if (destination == LIST)
            Remplit_Liste(*static_cast<QListWidget*>(wd), texte.split('\n', Qt::SkipEmptyParts));
        else
            static_cast<QTextBrowser*>(wd)->setHtml(texte);
        return true;
    }
    case SYNEDIT:
        if (destination != SYNEDIT) return false;
        static_cast<Objet_SYNEDIT*>(d)->Ecrit(static_cast<Objet_SYNEDIT*>(s)->Texte());
        return true;
    default: return false;
    }
}

// Shared by both key triggers; Bas selects the label tested, the error reported and the handler
// run.
template <bool Bas> void Declenche_Touche() {
    Contexte_Interpreteur& f = Contexte;
    int32_t n, code, special;
    if (!Objet_Puis(n, Operation::Declenche_Touche, [&] {
            return Nombre(f.Parametre[2], code) && Nombre(f.Parametre[3], special);
        }))
        return;
    const Tableau_Objets& e = Table_Objets[size_t(n)];
    // A label of -1 means the program set no handler for this event. Testing it here reports an
    // error and keeps On_Key_Down or On_Key_Up from being called.
    if ((Bas ? e.Label_ON_KEY_DOWN : e.Label_ON_KEY_UP) == -1) {
        Erreur_Execution(Bas ? Erreur::Sans_ON_KEY_DOWN : Erreur::Sans_ON_KEY_UP);
        return;
    }
    // Values outside 0 to 6 count as 0: both 7 and -1 become 0. The key code is instead cut to 16
    // bits below, so 65601 arrives as 65.
    if (special < 0 || special > 6) special = 0;
    if constexpr (Bas)
        On_Key_Down(n, uint16_t(code), special);
    else
        On_Key_Up(n, uint16_t(code), special);
}

} // namespace

void Commande_TEXT() {
    std::string texte;
    int32_t n;
    if (!Objet_Puis(n, Operation::Edite_Texte,
                    [&] { return Argument_Texte(Contexte.Parametre[2], texte); }))
        return;
    Descripteur_Objet(n).edition->Ecrit(Composant(n), Qt_De(texte));
}

void Commande_CAPTION() {
    std::string texte;
    int32_t n;
    if (!Objet_Puis(n, Operation::Legende,
                    [&] { return Argument_Texte(Contexte.Parametre[2], texte); }))
        return;
    const QString t = Qt_De(texte);
    // Object 0 is the main form, titled through Form1 and not through the table. Outside
    // Mode_Autonome the editor is also told, with the unconverted text after its prefix.
    if (n == 0) {
        Form1->setWindowTitle(t);
        if (!Contexte.Mode_Autonome) Send_To_Editor("-3/" + texte);
        return;
    }
    // A kind without a legende entry is left alone, with no error.
    if (const Legende_Genre* legende = Descripteur_Objet(n).legende)
        legende->ecrit(Composant(n), t);
}

void Commande_SELECT_TEXT() {
    Contexte_Interpreteur& f = Contexte;
    int32_t n, position, longueur;
    const auto positif = [](double x) { return x > 0; };
    if (!Objet_Puis(n, Operation::Edite_Texte, [&] {
            return Nombre_Verifie(f.Parametre[2], position, positif,
                                  Erreur::Valeur_Nulle_Ou_Negative) &&
                   Nombre_Verifie(f.Parametre[3], longueur, positif,
                                  Erreur::Valeur_Nulle_Ou_Negative);
        }))
        return;
    // The program counts characters from 1 and the edition layer from 0: position 3 with length 2
    // selects from index 2. The check above keeps the start from going below 0.
    Edition(n).Selectionne(position - 1, longueur);
}

void Commande_TEXT_INSERT() {
    Contexte_Interpreteur& f = Contexte;
    int32_t n, position;
    std::string texte;
    if (!Objet_Puis(n, Operation::Edite_Texte, [&] {
            return Nombre(f.Parametre[2], position) && Argument_Texte(f.Parametre[3], texte);
        }))
        return;
    // An empty selection at the position, replaced by the text, makes the insertion. The position
    // is passed on unchanged, without the subtraction SELECT_TEXT makes.
    const Edition edition(n);
    edition.Selectionne(position, 0);
    edition.Remplace(Qt_De(texte));
}

void Commande_TEXT_DELETE() {
    Contexte_Interpreteur& f = Contexte;
    int32_t n, position, nombre;
    if (!Objet_Puis(n, Operation::Edite_Texte, [&] {
            return Nombre(f.Parametre[2], position) && Nombre(f.Parametre[3], nombre);
        }))
        return;
    const Edition edition(n);
    // The selection must be set before Remplace, which acts on whatever is selected; replacing it
    // with an empty string deletes it.
    edition.Selectionne(position, nombre);
    edition.Remplace(QString());
}

void Commande_SELECT_DELETE() {
    int32_t n;
    if (Objet_Seul(n, Operation::Edite_Texte)) Edition(n).Remplace(QString());
}

void Commande_CARET_POSITION() {
    int32_t n, position;
    if (!Objet_Puis(n, Operation::Edite_Texte, [&] {
            // Zero is accepted here, unlike in SELECT_TEXT, and the position is passed on as
            // given.
            return Nombre_Verifie(
                Contexte.Parametre[2], position, [](double x) { return x >= 0; },
                Erreur::Valeur_Negative);
        }))
        return;
    Edition(n).Place_Caret(position);
}

template <bool Secret> void Commande_SECRET() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Masque)) return;
    auto* edit = static_cast<QLineEdit*>(Composant(n));
    if constexpr (Secret) {
        // setStyle does not take ownership, so the style must outlive each edit using it; it is
        // created at the first SECRET_ON and never deleted.
        static Style_Secret* style = new Style_Secret; // one for every masked EDIT
        edit->setStyle(style);
    }
    // SECRET_OFF only restores the echo mode. The style may stay on the edit, since its "*"
    // matters only while characters are masked.
    edit->setEchoMode(Secret ? QLineEdit::Password : QLineEdit::Normal);
}

template void Commande_SECRET<true>();
template void Commande_SECRET<false>();

void Commande_CONTENT_COPY() {
    int32_t n, m;
    if (!Objet_Seul(n, Operation::Copie_Contenu)) return;
    if (!Argument_Objet(Contexte.Parametre[2], m)) return;
    // Tested before Copie so that copying an object onto itself gets its own error number.
    if (m == n) {
        Erreur_Execution(Erreur::Copie_Sur_Lui_Meme);
        return;
    }
    // The form is refused before Copie can look it up in the table; the kind of m is checked only
    // inside Copie.
    if (m == 0 || !Copie(n, m)) Erreur_Execution(Erreur::Copie_Impossible);
}

void Commande_TRIGGER_CLICK() {
    int32_t n;
    if (!Objet_Seul(n, Operation::Clic)) return;
    // As with the key triggers, a missing handler is an error and nothing is run.
    if (Table_Objets[size_t(n)].Label_ON_CLICK == -1) {
        Erreur_Execution(Erreur::Sans_ON_CLICK);
        return;
    }
    On_Click(n);
}

void Commande_TRIGGER_KEY_UP() {
    Declenche_Touche<false>();
}

void Commande_TRIGGER_KEY_DOWN() {
    Declenche_Touche<true>();
}
