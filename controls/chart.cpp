// The chart: bars are drawn as areas on the same value axes as the line and the
// points, so a bar stands at its own x.
#include "controls/chart.h"

#include <QAreaSeries>
#include <QBrush>
#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

Objet_CHART::Objet_CHART(QWidget* pere)
    : QChartView(pere), ligne_(new QLineSeries), points_(new QScatterSeries),
      axe_x_(new QValueAxis), axe_y_(new QValueAxis) {
    auto* graphique = new QChart;
    graphique->legend()->setVisible(false);
    // An empty series takes the theme's first colour: the bars'.
    auto* modele = new QLineSeries;
    graphique->addSeries(modele);
    couleur_barres_ = modele->color();
    graphique->addSeries(ligne_);
    graphique->addSeries(points_);
    graphique->addAxis(axe_x_, Qt::AlignBottom);
    graphique->addAxis(axe_y_, Qt::AlignLeft);
    for (QAbstractSeries* s :
         {static_cast<QAbstractSeries*>(modele), static_cast<QAbstractSeries*>(ligne_),
          static_cast<QAbstractSeries*>(points_)}) {
        s->attachAxis(axe_x_);
        s->attachAxis(axe_y_);
    }
    points_->setMarkerSize(9);
    setChart(graphique);
    setRenderHint(QPainter::Antialiasing);
    Ajuste_Axes();
}

void Objet_CHART::Ajoute(double x, double y) {
    switch (serie_) {
    case Lignes: ligne_->append(x, y); break;
    case Points: points_->append(x, y); break;
    default: {
        barres_.emplace_back(x, y);
        auto* aire = new QAreaSeries(new QLineSeries, new QLineSeries);
        aire->setBrush(couleur_barres_);
        aire->setPen(QPen(couleur_barres_.darker(130)));
        chart()->addSeries(aire);
        aire->attachAxis(axe_x_);
        aire->attachAxis(axe_y_);
        aires_.push_back(aire);
        Place_Barres();
        break;
    }
    }
    Ajuste_Axes();
}

void Objet_CHART::Vide() {
    for (QAreaSeries* aire : aires_) {
        chart()->removeSeries(aire);
        delete aire;
    }
    aires_.clear();
    barres_.clear();
    ligne_->clear();
    points_->clear();
    Ajuste_Axes();
}

std::vector<QPointF> Objet_CHART::Valeurs(int serie) const {
    if (serie == Barres) return barres_;
    const QList<QPointF> p = serie == Lignes ? ligne_->points() : points_->points();
    return {p.begin(), p.end()};
}

// Each bar is 0.8 of the smallest gap between two bars wide (0.8 for one).
void Objet_CHART::Place_Barres() {
    std::vector<double> x;
    for (const QPointF& p : barres_) x.push_back(p.x());
    std::sort(x.begin(), x.end());
    double ecart = std::numeric_limits<double>::infinity();
    for (size_t i = 1; i < x.size(); ++i)
        if (x[i] > x[i - 1]) ecart = std::min(ecart, x[i] - x[i - 1]);
    const double demi = (std::isfinite(ecart) ? ecart : 1.0) * 0.4;
    for (size_t i = 0; i < barres_.size(); ++i) {
        const QPointF& p = barres_[i];
        aires_[i]->upperSeries()->replace(
            QList<QPointF>{{p.x() - demi, p.y()}, {p.x() + demi, p.y()}});
        aires_[i]->lowerSeries()->replace(QList<QPointF>{{p.x() - demi, 0}, {p.x() + demi, 0}});
    }
}

// The axes span every point, the bars' widths and the base 0 of the bars.
void Objet_CHART::Ajuste_Axes() {
    double x0 = std::numeric_limits<double>::infinity(), x1 = -x0, y0 = x0, y1 = -x0;
    auto prend = [&](double x, double y) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
    };
    for (const QAreaSeries* aire : aires_)
        for (const QPointF& p : aire->upperSeries()->points()) prend(p.x(), p.y());
    if (!aires_.empty()) prend(x0, 0); // the bars' base
    for (const QPointF& p : ligne_->points()) prend(p.x(), p.y());
    for (const QPointF& p : points_->points()) prend(p.x(), p.y());
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) {
        x0 = y0 = 0;
        x1 = y1 = 1;
    }
    if (x1 - x0 <= 0) x0 -= 1, x1 += 1;
    if (y1 - y0 <= 0) y0 -= 1, y1 += 1;
    const double marge_x = (x1 - x0) * 0.05, marge_y = (y1 - y0) * 0.05;
    axe_x_->setRange(x0 - marge_x, x1 + marge_x);
    axe_y_->setRange(y0 - marge_y, y1 + marge_y);
}
