#include "kernel/components.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStackedWidget>
#include <QTabWidget>

#include "kernel/host_window.h"
#include "kernel/objects.h"

QImage& Canevas_Persistant::Image(const QWidget& widget, const QColor& fond) {
    const QSize taille = widget.size().expandedTo(image_.size());
    if (taille != image_.size()) {
        QImage agrandi(taille, QImage::Format_RGB32);
        agrandi.fill(fond);
        QPainter(&agrandi).drawImage(0, 0, image_);
        image_ = std::move(agrandi);
    }
    return image_;
}

void Canevas_Persistant::Retaille(const QSize& taille, const QColor& fond) {
    QImage image(taille, QImage::Format_RGB32);
    image.fill(fond);
    QPainter(&image).drawImage(0, 0, image_);
    image_ = std::move(image);
}

void Canevas_Persistant::Peint(QWidget& widget, const QColor& fond) {
    QPainter(&widget).drawImage(0, 0, Image(widget, fond));
}

Widget_Canevas::Widget_Canevas(QWidget* pere, Qt::WindowFlags drapeaux, std::optional<QColor> fond)
    : QWidget(pere, drapeaux), fond_(fond) {}

QColor Widget_Canevas::Fond() const {
    return fond_ ? *fond_ : palette().color(QPalette::Window);
}

QImage& Widget_Canevas::Canevas() {
    return canevas_.Image(*this, Fond());
}

void Widget_Canevas::paintEvent(QPaintEvent*) {
    canevas_.Peint(*this, Fond());
}

QImage& Objet_BUTTON_PICTURE::Canevas() {
    if (glyphe_.size() != iconSize()) {
        QImage image(iconSize(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter(&image).drawImage(0, 0, glyphe_);
        glyphe_ = std::move(image);
    }
    return glyphe_;
}

void Objet_BUTTON_PICTURE::Montre() {
    setIcon(QPixmap::fromImage(Canevas()));
}

Objet_PANEL::Objet_PANEL(QWidget* pere) : QFrame(pere) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void Objet_PANEL::Fixe_Legende(const QString& legende) {
    legende_ = legende;
    update();
}

void Objet_PANEL::paintEvent(QPaintEvent* evenement) {
    QFrame::paintEvent(evenement);
    if (!legende_.isEmpty()) QPainter(this).drawText(contentsRect(), Qt::AlignCenter, legende_);
}

void Objet_SHAPE::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    if (largeur_crayon > 0)
        peintre.setPen(QPen(crayon, largeur_crayon));
    else
        peintre.setPen(Qt::NoPen);
    peintre.setBrush(pinceau);
    QRect r = rect().adjusted(0, 0, -1, -1);
    const bool carre =
        forme == Forme::Carre || forme == Forme::Carre_Arrondi || forme == Forme::Cercle;
    if (carre) {
        const int cote = std::min(r.width(), r.height());
        r = QRect(r.x() + (r.width() - cote) / 2, r.y() + (r.height() - cote) / 2, cote, cote);
    }
    switch (forme) {
    case Forme::Rectangle:
    case Forme::Carre: peintre.drawRect(r); break;
    case Forme::Rectangle_Arrondi:
    case Forme::Carre_Arrondi: peintre.drawRoundedRect(r, 8, 8); break;
    case Forme::Ellipse:
    case Forme::Cercle: peintre.drawEllipse(r); break;
    }
}

Objet_GRID::Objet_GRID(QWidget* pere) : QTableWidget(5, 5, pere) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(Largeur_Colonne);
    verticalHeader()->setDefaultSectionSize(Hauteur_Ligne);
    setEditTriggers(QAbstractItemView::NoEditTriggers); // the program writes the cells
    Rafraichit();
}

QString Objet_GRID::Cellule(int ligne, int colonne) const {
    const auto i = cellules_.find({ligne, colonne});
    return i == cellules_.end() ? QString() : i->second;
}

void Objet_GRID::Ecrit(int ligne, int colonne, const QString& texte) {
    if (texte.isEmpty())
        cellules_.erase({ligne, colonne});
    else
        cellules_[{ligne, colonne}] = texte;
}

void Objet_GRID::Copie_Ligne(int source, int cible) {
    std::map<std::pair<int, int>, QString> copie;
    for (auto& [cle, texte] : cellules_)
        if (cle.first != cible) copie[cle] = texte;
    for (auto& [cle, texte] : cellules_)
        if (cle.first == source) copie[{cible, cle.second}] = texte;
    cellules_ = std::move(copie);
}

void Objet_GRID::Copie_Colonne(int source, int cible) {
    std::map<std::pair<int, int>, QString> copie;
    for (auto& [cle, texte] : cellules_)
        if (cle.second != cible) copie[cle] = texte;
    for (auto& [cle, texte] : cellules_)
        if (cle.second == source) copie[{cle.first, cible}] = texte;
    cellules_ = std::move(copie);
}

void Objet_GRID::Dimensionne(int lignes, int colonnes) {
    lignes = std::max(lignes, 1);
    colonnes = std::max(colonnes, 1);
    if (Lignes_Fixes >= lignes) Lignes_Fixes = lignes - 1;
    if (Colonnes_Fixes >= colonnes) Colonnes_Fixes = colonnes - 1;
    setRowCount(lignes);
    setColumnCount(colonnes);
    Rafraichit();
}

void Objet_GRID::Rafraichit() {
    for (int l = 0; l < rowCount(); ++l)
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* cellule = item(l, c);
            if (!cellule) setItem(l, c, cellule = new QTableWidgetItem);
            cellule->setText(Cellule(l, c));
            const bool fixe = l < Lignes_Fixes || c < Colonnes_Fixes;
            cellule->setBackground(fixe ? QBrush(Couleur_Fixe) : QBrush());
        }
}

QLineEdit* Ligne_Edition(QObject* composant) {
    if (auto* ligne = qobject_cast<QLineEdit*>(composant)) return ligne;
    if (auto* combo = qobject_cast<QComboBox*>(composant)) return combo->lineEdit();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(composant))
        return spin->findChild<QLineEdit*>();
    return nullptr;
}

QTabWidget* Onglets_De(const QWidget* page) {
    auto* pile = qobject_cast<QStackedWidget*>(page->parentWidget());
    return pile ? qobject_cast<QTabWidget*>(pile->parentWidget()) : nullptr;
}

int32_t Type_De(int32_t n) {
    return n == 0 ? 0 : Table_Objets[size_t(n)].Type_Objet;
}

QWidget* Widget_Objet(int32_t n) {
    if (n == 0) return Form1;
    if (n < 0 || size_t(n) >= Table_Objets.size()) return nullptr;
    return qobject_cast<QWidget*>(Table_Objets[size_t(n)].Composant);
}

Surface_Dessin* Surface_Objet(int32_t n) {
    if (n == 0) return Form1;
    QWidget* w = Widget_Objet(n);
    return w ? dynamic_cast<Surface_Dessin*>(w) : nullptr;
}
