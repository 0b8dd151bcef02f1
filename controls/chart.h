// The chart of CHART objects: a flat chart without legend, its axes shown, with
// one bar, one line and one point series. New points go to the current series
// (1 bar, 2 line, 3 point; bar at creation); the axes take in every point.
#pragma once

#include <QChartView>
#include <QPointF>
#include <vector>

class QAreaSeries;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

class Objet_CHART : public QChartView {
    Q_OBJECT

  public:
    enum Serie { Barres = 1, Lignes = 2, Points = 3 };

    explicit Objet_CHART(QWidget* pere = nullptr);

    int Serie_Courante() const { return serie_; }
    void Choisit_Serie(int serie) { serie_ = serie; }

    void Ajoute(double x, double y);
    // All three series emptied.
    void Vide();
    // The points of a series.
    std::vector<QPointF> Valeurs(int serie) const;

  private:
    void Place_Barres();
    void Ajuste_Axes();

    int serie_ = Barres;
    // The bars are one area: a column from 0 to each value.
    std::vector<QPointF> barres_;
    QAreaSeries* aire_;
    QLineSeries* ligne_;
    QScatterSeries* points_;
    QValueAxis* axe_x_;
    QValueAxis* axe_y_;
};
