// Text and editing: TEXT and CAPTION set what objects show; SELECT_TEXT,
// TEXT_INSERT, TEXT_DELETE, SELECT_DELETE and CARET_POSITION edit the text of
// edit-like objects; SECRET_ON and SECRET_OFF mask an edit; CONTENT_COPY copies
// one object's content into another; TRIGGER_CLICK, TRIGGER_KEY_UP and
// TRIGGER_KEY_DOWN make an object's event happen.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>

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

constexpr Genres Editables = Genres_De({EDIT, MEMO, COMBO, SPIN, MEMO_RICH});

QString Qt_De(const std::string& texte) {
    return cp1252::Vers_QString(texte);
}

// A text with its line ends as the controls keep them.
QString Lignes_Qt(const std::string& texte) {
    QString t = Qt_De(texte);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QWidget* Composant_Widget(int32_t n) {
    return qobject_cast<QWidget*>(Table_Objets[size_t(n)].Composant);
}

// The selection of an edit-like object: set its start and its length, replace it.
struct Edition {
    QWidget* w;

    template <typename F> void Curseur(F&& action) const {
        if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            QTextCursor c = memo->textCursor();
            action(c);
            memo->setTextCursor(c);
        } else if (auto* riche = qobject_cast<QTextEdit*>(w)) {
            QTextCursor c = riche->textCursor();
            action(c);
            riche->setTextCursor(c);
        }
    }
    void Selectionne(int debut, int longueur) const {
        if (QLineEdit* ligne = Ligne_Edition(w)) {
            ligne->setSelection(debut, longueur);
            return;
        }
        Curseur([&](QTextCursor& c) {
            const int fin = c.document()->characterCount() - 1;
            c.setPosition(std::clamp(debut, 0, fin));
            c.setPosition(std::clamp(debut + longueur, 0, fin), QTextCursor::KeepAnchor);
        });
    }
    void Place_Curseur(int position) const {
        if (QLineEdit* ligne = Ligne_Edition(w)) {
            ligne->setCursorPosition(position);
            return;
        }
        Curseur([&](QTextCursor& c) {
            c.setPosition(std::clamp(position, 0, c.document()->characterCount() - 1));
        });
    }
    void Remplace(const QString& texte) const {
        if (QLineEdit* ligne = Ligne_Edition(w)) {
            ligne->insert(texte);
            return;
        }
        Curseur([&](QTextCursor& c) { c.insertText(texte); });
    }
};

// Shows every character of an edit as "*".
class Style_Secret : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* retour) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return '*';
        return QProxyStyle::styleHint(hint, option, widget, retour);
    }
};

QStringList Elements(const QListWidget& liste) {
    QStringList elements;
    for (int i = 0; i < liste.count(); ++i) elements << liste.item(i)->text();
    return elements;
}

void Remplit_Liste(QListWidget& liste, const QStringList& elements) {
    liste.clear();
    liste.addItems(elements);
}

QString Texte_Edition(QWidget* w) {
    if (QLineEdit* ligne = Ligne_Edition(w)) return ligne->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) return memo->toPlainText();
    if (auto* riche = qobject_cast<QTextEdit*>(w)) return riche->toPlainText();
    return {};
}

// The selected text of a viewer, through the clipboard, which keeps it.
QString Selection_Par_Presse_Papiers(QTextBrowser& vue) {
    QApplication::clipboard()->setText(
        vue.textCursor().selectedText().replace(QChar(0x2029), '\n'));
    return QApplication::clipboard()->text();
}

// Copies object n's content into object m; false when the pair cannot be copied.
bool Copie(int32_t n, int32_t m) {
    const int32_t source = Type_De(n), destination = Type_De(m);
    QObject* s = Table_Objets[size_t(n)].Composant;
    QObject* d = Table_Objets[size_t(m)].Composant;
    auto* ws = qobject_cast<QWidget*>(s);
    auto* wd = qobject_cast<QWidget*>(d);
    switch (source) {
    case EDIT:
        if (destination == EDIT || destination == COMBO) {
            Ligne_Edition(wd)->setText(Texte_Edition(ws));
            return true;
        }
        return false;
    case MEMO:
    case MEMO_RICH:
        if (destination == MEMO)
            static_cast<QPlainTextEdit*>(wd)->setPlainText(Texte_Edition(ws));
        else if (destination == MEMO_RICH)
            static_cast<QTextEdit*>(wd)->setPlainText(Texte_Edition(ws));
        else
            return false;
        return true;
    case COMBO:
        if (destination != COMBO) return false;
        static_cast<QComboBox*>(wd)->setEditText(static_cast<QComboBox*>(ws)->currentText());
        return true;
    case LIST:
        if (destination == LIST)
            Remplit_Liste(*static_cast<QListWidget*>(wd), Elements(*static_cast<QListWidget*>(ws)));
        return destination == LIST || destination == DLIST || destination == HVIEWER;
    case DLIST: {
        const auto& textes = static_cast<Objet_DLIST*>(s)->textes;
        if (destination == LIST) {
            QStringList elements;
            for (const std::string& t : textes) elements << Qt_De(t);
            Remplit_Liste(*static_cast<QListWidget*>(wd), elements);
        } else if (destination == DLIST) {
            static_cast<Objet_DLIST*>(d)->textes = textes;
        }
        return destination == LIST || destination == DLIST || destination == HVIEWER;
    }
    case HVIEWER: {
        if (destination != LIST && destination != HVIEWER) return false;
        const QString texte = Selection_Par_Presse_Papiers(*static_cast<QTextBrowser*>(ws));
        if (destination == LIST)
            Remplit_Liste(*static_cast<QListWidget*>(wd), texte.split('\n', Qt::SkipEmptyParts));
        else
            static_cast<QTextBrowser*>(wd)->setHtml(texte);
        return true;
    }
    default: return false;
    }
}

// The kinds whose click TRIGGER_CLICK makes happen.
constexpr Genres Clics_Declenches =
    Genres_De({SCENE3D, BUTTON, EDIT, MEMO, COMBO, ALPHA, FORM, LIST, PICTURE, CHECK, OPTION,
               SUB_MENU, SPIN, GRID, CONTAINER, BUTTON_PICTURE, SCENE2D, PANEL});
constexpr Genres Touches_Declenchees =
    Genres_De({BUTTON, EDIT, MEMO, COMBO, FORM, LIST, CHECK, OPTION, SPIN, GRID, MEMO_RICH,
               BUTTON_PICTURE, SCENE2D, SYNEDIT});

template <bool Bas> void Declenche_Touche() {
    Contexte_Interpreteur& f = Contexte;
    int32_t n, code, special;
    if (!Objet_Puis(n, Touches_Declenchees, false, [&] {
            return Nombre(f.Parametre[2], code) && Nombre(f.Parametre[3], special);
        }))
        return;
    const Tableau_Objets& e = Table_Objets[size_t(n)];
    if ((Bas ? e.Label_ON_KEY_DOWN : e.Label_ON_KEY_UP) == -1) {
        Erreur_Execution(Bas ? 209 : 208);
        return;
    }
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
    if (!Objet_Puis(n, Editables, false,
                    [&] { return Argument_Texte(Contexte.Parametre[2], texte); }))
        return;
    QWidget* w = Composant_Widget(n);
    if (QLineEdit* ligne = Ligne_Edition(w))
        ligne->setText(Qt_De(texte));
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
        memo->setPlainText(Lignes_Qt(texte));
    else if (auto* riche = qobject_cast<QTextEdit*>(w))
        riche->setPlainText(Lignes_Qt(texte));
}

void Commande_CAPTION() {
    constexpr Genres Legendes =
        Genres_De({BUTTON, ALPHA, FORM, CHECK, OPTION, CONTAINER, BUTTON_PICTURE, PANEL,
                   CONTAINER_OPTION, TAB, SUB_MENU, DIGIT1, SWITCH1});
    std::string texte;
    int32_t n;
    if (!Objet_Puis(n, Legendes, true,
                    [&] { return Argument_Texte(Contexte.Parametre[2], texte); }))
        return;
    const QString t = Qt_De(texte);
    if (n == 0) {
        Form1->setWindowTitle(t);
        if (!Contexte.Mode_Autonome) Send_To_Editor("-3/" + texte);
        return;
    }
    QObject* c = Table_Objets[size_t(n)].Composant;
    if (auto* item = qobject_cast<QAction*>(c))
        item->setText(t);
    else if (auto* bouton = qobject_cast<QAbstractButton*>(c))
        bouton->setText(t);
    else if (auto* etiquette = qobject_cast<QLabel*>(c))
        etiquette->setText(t);
    else if (auto* groupe = qobject_cast<QGroupBox*>(c))
        groupe->setTitle(t);
    else if (auto* panneau = dynamic_cast<Objet_PANEL*>(c))
        panneau->Fixe_Legende(t);
    else if (auto* w = qobject_cast<QWidget*>(c)) {
        // A form's title; a page keeps its caption for the tab it shows.
        w->setWindowTitle(t);
        if (QTabWidget* onglets = Onglets_De(w)) onglets->setTabText(onglets->indexOf(w), t);
    }
}

void Commande_SELECT_TEXT() {
    Contexte_Interpreteur& f = Contexte;
    int32_t n, position, longueur;
    const auto positif = [](double x) { return x > 0; };
    if (!Objet_Puis(n, Editables, false, [&] {
            return Nombre_Verifie(f.Parametre[2], position, positif, 79) &&
                   Nombre_Verifie(f.Parametre[3], longueur, positif, 79);
        }))
        return;
    Edition{Composant_Widget(n)}.Selectionne(position - 1, longueur);
}

void Commande_TEXT_INSERT() {
    Contexte_Interpreteur& f = Contexte;
    int32_t n, position;
    std::string texte;
    if (!Objet_Puis(n, Editables, false, [&] {
            return Nombre(f.Parametre[2], position) && Argument_Texte(f.Parametre[3], texte);
        }))
        return;
    const Edition edition{Composant_Widget(n)};
    edition.Selectionne(position, 0);
    edition.Remplace(Qt_De(texte));
}

void Commande_TEXT_DELETE() {
    Contexte_Interpreteur& f = Contexte;
    int32_t n, position, nombre;
    if (!Objet_Puis(n, Editables, false, [&] {
            return Nombre(f.Parametre[2], position) && Nombre(f.Parametre[3], nombre);
        }))
        return;
    const Edition edition{Composant_Widget(n)};
    edition.Selectionne(position, nombre);
    edition.Remplace(QString());
}

void Commande_SELECT_DELETE() {
    int32_t n;
    if (Objet_Seul(n, Editables)) Edition{Composant_Widget(n)}.Remplace(QString());
}

void Commande_CARET_POSITION() {
    int32_t n, position;
    if (!Objet_Puis(n, Editables, false, [&] {
            return Nombre_Verifie(
                Contexte.Parametre[2], position, [](double x) { return x >= 0; }, 125);
        }))
        return;
    Edition{Composant_Widget(n)}.Place_Curseur(position);
}

template <bool Secret> void Commande_SECRET() {
    int32_t n;
    if (!Objet_Seul(n, Genres_De({EDIT}))) return;
    auto* edit = static_cast<QLineEdit*>(Composant_Widget(n));
    static Style_Secret* style = new Style_Secret;
    if (Secret) edit->setStyle(style);
    edit->setEchoMode(Secret ? QLineEdit::Password : QLineEdit::Normal);
}

template void Commande_SECRET<true>();
template void Commande_SECRET<false>();

void Commande_CONTENT_COPY() {
    constexpr Genres Sources =
        Genres_De({EDIT, MEMO, COMBO, LIST, MEMO_RICH, DLIST, HVIEWER, SYNEDIT});
    int32_t n, m;
    if (!Objet_Seul(n, Sources)) return;
    if (!Argument_Objet(Contexte.Parametre[2], m)) return;
    if (m == n) {
        Erreur_Execution(223);
        return;
    }
    if (m == 0 || !Copie(n, m)) Erreur_Execution(224);
}

void Commande_TRIGGER_CLICK() {
    constexpr Genres Refuses = Genres_De({MAIN_MENU, SOUND, MOVIE, TRACK_BAR, OPEN_DIALOG,
                                          SAVE_DIALOG, SCROLL_BAR, PROGRESS_BAR, DLIST});
    int32_t n;
    if (!Objet_Seul(n, Tous_Genres & ~Refuses, true)) return;
    if (Table_Objets[size_t(n)].Label_ON_CLICK == -1) {
        Erreur_Execution(172);
        return;
    }
    if (n != 0 && Parmi(Type_De(n), Clics_Declenches)) On_Click(n);
}

void Commande_TRIGGER_KEY_UP() {
    Declenche_Touche<false>();
}

void Commande_TRIGGER_KEY_DOWN() {
    Declenche_Touche<true>();
}
