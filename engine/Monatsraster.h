#pragma once
// The month as a grid, Monday to Sunday, painted rather than pictured so that it is
// sharp at any size and on paper: every day shows its date small and its day number
// large on the calm colour of that number, today is framed, and a legend names the
// colours. The number is always written; the colour only helps the eye.
//
//   click on a day, or Enter on the focused day -> tagGewaehlt(date)

#include "engine/Tageskalender.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QRectF>
#include <QString>
#include <QWidget>

class QPainter;

// What a month picture shows, on the screen and on paper.
struct Monatsbild {
    QString ueberschrift;
    QList<Kalendertag> tage; // every day of one month, the first day first
    QDate heute;             // framed when it is one of the days
    QDate fokus;             // marked as the keyboard's day, or invalid for none
};

// The background colour of day number 1..9.
QColor Tageszahlfarbe(int zahl);

// Paints heading, weekday heads, the days and the legend into `flaeche`.
void Monat_zeichnen(QPainter& maler, const QRectF& flaeche, const Monatsbild& bild);

// Width to height at which the month looks best: cells a little wider than high.
qreal Monatsseitenverhaeltnis(const Monatsbild& bild);

// Where the day stands when the month is painted into `flaeche`; empty when it is not shown.
QRectF Tagesflaeche(const QRectF& flaeche, const Monatsbild& bild, const QDate& tag);

class Monatsraster : public QWidget {
    Q_OBJECT
public:
    explicit Monatsraster(QWidget* eltern = nullptr);

    void zeigen(const QString& ueberschrift, const QList<Kalendertag>& tage);
    // Shows no month at all, only a short hint.
    void leeren();

    bool leer() const { return m_bild.tage.isEmpty(); }
    const Monatsbild& bild() const { return m_bild; }
    QDate fokustag() const { return m_bild.fokus; }
    // The day's place in the widget; empty when the day is not shown.
    QRectF tagesflaeche(const QDate& tag) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void tagGewaehlt(const QDate& tag);

protected:
    bool event(QEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    QDate tagBei(const QPointF& punkt) const;
    void fokusSetzen(const QDate& tag);

    Monatsbild m_bild;
    QDate m_gedrueckt; // the day under the mouse when its button went down
};
