// The chart: the bars are drawn as one area, behind the line and the points and
// on the same value axes, so that each bar stands at its own x.
#include "controls/chart.h"

#include <QAreaSeries>
#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A coordinate within the finite numbers, whatever the program gave.
double Borne(double x) {
    return std::clamp(x, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
}

// The range of an axis from its lowest to its highest value, with a margin of
// a twentieth of the span (at least 1 when they are equal), kept finite.
void Etendue(double min, double max, double& bas, double& haut) {
    double marge = (max / 2 - min / 2) / 10;
    if (!(marge > 0)) marge = 1 + std::abs(max) / 20;
    bas = Borne(min - marge);
    haut = Borne(max + marge);
}

} // namespace

Objet_CHART::Objet_CHART(QWidget* pere)
    : QChartView(pere), aire_(new QAreaSeries), ligne_(new QLineSeries),
      points_(new QScatterSeries), axe_x_(new QValueAxis), axe_y_(new QValueAxis) {
    // The area's edges are its own: it does not free them.
    aire_->setUpperSeries(new QLineSeries(aire_));
    aire_->setLowerSeries(new QLineSeries(aire_));
    // The view's own chart: one set in its place would leave this one unowned.
    QChart* graphique = chart();
    graphique->legend()->setVisible(false);
    graphique->addAxis(axe_x_, Qt::AlignBottom);
    graphique->addAxis(axe_y_, Qt::AlignLeft);
    // Each series takes the next colour of the theme.
    for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{aire_, ligne_, points_}) {
        graphique->addSeries(s);
        s->attachAxis(axe_x_);
        s->attachAxis(axe_y_);
    }
    points_->setMarkerSize(9);
    setRenderHint(QPainter::Antialiasing);
    Ajuste_Axes();
}

void Objet_CHART::Ajoute(double x, double y) {
    switch (serie_) {
    case Lignes: ligne_->append(x, y); break;
    case Points: points_->append(x, y); break;
    default:
        barres_.emplace_back(x, y);
        Place_Barres();
        break;
    }
    Ajuste_Axes();
}

void Objet_CHART::Vide() {
    barres_.clear();
    Place_Barres();
    ligne_->clear();
    points_->clear();
    Ajuste_Axes();
}

std::vector<QPointF> Objet_CHART::Valeurs(int serie) const {
    if (serie == Barres) return barres_;
    const QList<QPointF> p = serie == Lignes ? ligne_->points() : points_->points();
    return {p.begin(), p.end()};
}

// Each bar is 0.8 of the smallest gap between two bars wide (0.8 for one): the
// area's upper edge rises to each value and falls back to 0 between bars.
void Objet_CHART::Place_Barres() {
    std::vector<QPointF> tries = barres_;
    std::stable_sort(tries.begin(), tries.end(),
                     [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
    double ecart = std::numeric_limits<double>::infinity();
    for (size_t i = 1; i < tries.size(); ++i)
        if (tries[i].x() > tries[i - 1].x())
            ecart = std::min(ecart, tries[i].x() - tries[i - 1].x());
    const double demi = (std::isfinite(ecart) ? ecart : 1.0) * 0.4;
    QList<QPointF> haut, bas;
    for (const QPointF& p : tries) {
        const double gauche = Borne(p.x() - demi), droite = Borne(p.x() + demi);
        haut << QPointF(gauche, 0) << QPointF(gauche, p.y()) << QPointF(droite, p.y())
             << QPointF(droite, 0);
        bas << QPointF(gauche, 0) << QPointF(droite, 0);
    }
    aire_->upperSeries()->replace(haut);
    aire_->lowerSeries()->replace(bas);
}

// The axes span every point, the bars' widths and the base 0 of the bars.
void Objet_CHART::Ajuste_Axes() {
    double x0 = std::numeric_limits<double>::infinity(), x1 = -x0, y0 = x0, y1 = -x0;
    auto prend = [&](const QList<QPointF>& points) {
        for (const QPointF& p : points) {
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
        }
    };
    prend(aire_->upperSeries()->points());
    prend(ligne_->points());
    prend(points_->points());
    if (!(x0 <= x1)) {
        x0 = y0 = 0;
        x1 = y1 = 1;
    }
    double bas, haut;
    Etendue(x0, x1, bas, haut);
    axe_x_->setRange(bas, haut);
    Etendue(y0, y1, bas, haut);
    axe_y_->setRange(bas, haut);
}
