// A raised panel (PANEL), its caption in the middle.
#pragma once

#include <QFrame>
#include <QString>

class Objet_PANEL : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString legende READ Legende WRITE Fixe_Legende)
  public:
    explicit Objet_PANEL(QWidget* pere);
    void Fixe_Legende(const QString& legende);
    const QString& Legende() const { return legende_; }

  protected:
    void paintEvent(QPaintEvent* evenement) override;

  private:
    QString legende_;
};
