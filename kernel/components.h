// The components of the object kinds: which Qt class stands for each kind, and
// the few classes of our own where a kind needs more than its Qt class (a
// drawing surface, a shape, a form window, a grid's fixed rows).
//
//   kind                  class                    kind                  class
//   2  BUTTON             QPushButton              20 PROGRESS_BAR       QProgressBar
//   3  EDIT               QLineEdit                21 SPIN               QSpinBox
//   4  MEMO               QPlainTextEdit           22 GRID               Objet_GRID
//   5  COMBO              QComboBox (editable)     23 CONTAINER          QGroupBox
//   6  ALPHA              QLabel                   24 MEMO_RICH          QTextEdit
//   7  FORM               Objet_FORM               25 BUTTON_PICTURE     QPushButton
//   8  LIST               QListWidget              29 PANEL              Objet_PANEL
//   9  PICTURE            Objet_PICTURE            32 CONTAINER_OPTION   Objet_CONTAINER_OPTION
//   10 CHECK              QCheckBox                35 SHAPE              Objet_SHAPE
//   11 OPTION             QRadioButton             36 HVIEWER            QTextBrowser
//   15 MOVIE              QLabel                   42 CONTAINER_TAB      QTabWidget
//   16 TRACK_BAR          QSlider                  43 TAB                Objet_TAB
//   19 SCROLL_BAR         QScrollBar               44 LIST_VIEW          QListWidget
//   26 DLIST              Objet_DLIST (no window)  28 TIMER              QTimer (no window)
//   37 SERIAL             QSerialPort (no window)  41 IMAGE              Objet_IMAGE (no window)
//   12 MAIN_MENU          QMenuBar                 31 MAIN_MENU_POP      QMenu
//   13 SUB_MENU           QAction                  14 SOUND              Objet_SOUND (hidden)
//   17, 18, 33, 34 the dialogs                     QFileDialog
#pragma once

#include "controls/kind.h"

#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QTableWidget>

class QLineEdit;
class QTabWidget;
#include <QWidget>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The kind of object n: 0 for FORM0.
int32_t Type_De(int32_t n);

// What is drawn on it is kept: an image at least as large as the widget, new
// parts in `fond`, shown by the widget's paint event.
class Canevas_Persistant {
  public:
    QImage& Image(const QWidget& widget, const QColor& fond);
    void Peint(QWidget& widget, const QColor& fond);
    void Efface() { image_ = QImage(); }
    // The image takes exactly this size: what lies beyond is cut off.
    void Retaille(const QSize& taille, const QColor& fond);
    void Remplace(QImage image) { image_ = std::move(image); }

  private:
    QImage image_;
};

// The drawing state of a canvas: its pen, its brush, its current position.
struct Etat_Dessin {
    QColor crayon = Qt::black;
    int largeur = 1;
    Qt::PenStyle style_crayon = Qt::SolidLine;
    QColor pinceau = Qt::white;
    Qt::BrushStyle style_pinceau = Qt::SolidPattern;
    QPoint position;
};

// A widget whose canvas PRINT and the drawing commands write on (FORM0, FORM,
// PICTURE, the glyph of a BUTTON_PICTURE), with its drawing state.
class Surface_Dessin {
  public:
    virtual ~Surface_Dessin() = default;
    virtual QImage& Canevas() = 0;
    virtual QWidget& Widget() = 0;
    // Shows what was drawn.
    virtual void Montre() { Widget().update(); }
    Etat_Dessin etat;
};

// A widget with a canvas of its own; new parts of the canvas take `fond`, or
// the window's colour.
class Widget_Canevas : public QWidget, public Surface_Dessin {
  public:
    Widget_Canevas(QWidget* pere, Qt::WindowFlags drapeaux, std::optional<QColor> fond);
    QImage& Canevas() override;
    QWidget& Widget() override { return *this; }
    void Retaille_Canevas(const QSize& taille) { canevas_.Retaille(taille, Fond()); }
    // A picture of its own size in place of the canvas.
    void Remplace_Canevas(QImage image) { canevas_.Remplace(std::move(image)); }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QColor Fond() const;
    Canevas_Persistant canevas_;
    std::optional<QColor> fond_;
};

// A form of the program: a window of its own, with a canvas.
class Objet_FORM : public Widget_Canevas {
  public:
    Objet_FORM() : Widget_Canevas(nullptr, Qt::Window, std::nullopt) {}
};

// A picture: a white drawing surface of its own size.
class Objet_PICTURE : public Widget_Canevas {
  public:
    explicit Objet_PICTURE(QWidget* pere) : Widget_Canevas(pere, {}, QColor(Qt::white)) {}
};

// A button with a picture: its glyph is a canvas.
class Objet_BUTTON_PICTURE : public QPushButton, public Surface_Dessin {
  public:
    explicit Objet_BUTTON_PICTURE(QWidget* pere) : QPushButton(pere) {}
    QImage& Canevas() override;
    QWidget& Widget() override { return *this; }
    void Montre() override;

  private:
    QImage glyphe_;
};

// A raised panel, its caption in the middle.
class Objet_PANEL : public QFrame {
  public:
    explicit Objet_PANEL(QWidget* pere);
    void Fixe_Legende(const QString& legende);
    const QString& Legende() const { return legende_; }

  protected:
    void paintEvent(QPaintEvent* evenement) override;

  private:
    QString legende_;
};

// A group of options; no option is chosen at first.
class Objet_CONTAINER_OPTION : public QGroupBox {
  public:
    explicit Objet_CONTAINER_OPTION(QWidget* pere) : QGroupBox(pere) {}
    int32_t Index_Choisi = -1;
};

// A geometric shape drawn in its rectangle.
class Objet_SHAPE : public QWidget {
  public:
    enum class Forme { Rectangle, Carre, Rectangle_Arrondi, Carre_Arrondi, Ellipse, Cercle };
    explicit Objet_SHAPE(QWidget* pere) : QWidget(pere) {}
    Forme forme = Forme::Cercle;
    QColor pinceau = Qt::white, crayon = Qt::black; // fill and outline
    int largeur_crayon = 1;

  protected:
    void paintEvent(QPaintEvent*) override;
};

// A grid of texts with its fixed rows and columns and default cell sizes. The
// texts are kept by row and column (from 0) whatever the size shown: a cell
// outside the grid shows its text once the grid grows to include it.
class Objet_GRID : public QTableWidget {
  public:
    explicit Objet_GRID(QWidget* pere);
    int32_t Colonnes_Fixes = 1, Lignes_Fixes = 1;
    int32_t Largeur_Colonne = 64, Hauteur_Ligne = 24;
    QColor Couleur_Fixe{0xF0, 0xF0, 0xF0};

    QString Cellule(int ligne, int colonne) const;
    void Ecrit(int ligne, int colonne, const QString& texte);
    // Row (column) `cible` takes the texts of row (column) `source`.
    void Copie_Ligne(int source, int cible);
    void Copie_Colonne(int source, int cible);
    // The numbers of rows and columns, at least 1; the fixed ones stay below them.
    void Dimensionne(int lignes, int colonnes);
    // Shows the texts of the cells and the colour of the fixed ones.
    void Rafraichit();

  private:
    std::map<std::pair<int, int>, QString> cellules_;
};

// A page that shows only once it belongs to a CONTAINER_TAB.
class Objet_TAB : public QWidget {
  public:
    explicit Objet_TAB(QWidget* pere) : QWidget(pere) {}
};

// A list of texts without a window (DLIST).
class Objet_DLIST : public QObject {
  public:
    std::vector<std::string> textes;
    bool triee = false; // kept in order, without doubles
};

// An off-screen picture (IMAGE): 24 bits per pixel, empty at first.
class Objet_IMAGE : public QObject {
  public:
    QImage image{0, 0, QImage::Format_RGB888};
};

// The media player's control: always invisible.
class Objet_SOUND : public QWidget {
  public:
    explicit Objet_SOUND(QWidget* pere) : QWidget(pere) {}
};

// The one-line text field of an EDIT, of a COMBO's edit part, of a SPIN; null
// for the other components.
QLineEdit* Ligne_Edition(QObject* composant);

// The CONTAINER_TAB a TAB page belongs to, or null.
QTabWidget* Onglets_De(const QWidget* page);

// The widget of object n, null for a kind without one.
QWidget* Widget_Objet(int32_t n);
// The canvas of object n when it has one (FORM0, FORM, PICTURE).
Surface_Dessin* Surface_Objet(int32_t n);
