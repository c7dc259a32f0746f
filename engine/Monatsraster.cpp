#include "engine/Monatsraster.h"

#include "common/Schrift.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <array>

namespace {

const std::array<QString, 7> Wochentage = {QStringLiteral("Montag"),   QStringLiteral("Dienstag"),
                                           QStringLiteral("Mittwoch"), QStringLiteral("Donnerstag"),
                                           QStringLiteral("Freitag"),  QStringLiteral("Samstag"),
                                           QStringLiteral("Sonntag")};

const QColor Schrift(28, 28, 28);
const QColor Leise(90, 90, 90);
const QColor Heuterahmen(31, 53, 102);

// Everything is measured in one unit derived from the height, so the picture
// scales as a whole: heading, weekday heads, the weeks, the legend.
struct Aufteilung {
    qreal einheit = 0;
    QRectF kopf;
    QRectF wochentage;
    QPointF raster; // top left corner of the first week
    qreal spalte = 0;
    qreal zeile = 0;
    int versatz = 0; // column of the first day, Monday = 0
    QRectF legende;
    int legendenspalten = 9;
};

QFont Pixelschrift(qreal pixel, bool fett) {
    QFont schrift = Fensterschrift(10, fett);
    schrift.setPixelSize(qMax(1, qRound(pixel)));
    return schrift;
}

qreal Legendenzeile(qreal einheit) {
    return 0.8 * einheit;
}

// How many legend entries fit side by side: all nine, or five, or three.
int Legendenspalten(qreal breite, qreal einheit) {
    const QFontMetricsF masse(Pixelschrift(0.42 * einheit, false));
    qreal text = 0;
    for (int zahl = 1; zahl <= 9; ++zahl)
        text = qMax(text, masse.horizontalAdvance(Tageszahl_Stichwort(zahl)));
    const qreal eintrag = Legendenzeile(einheit) + 0.3 * einheit + text + 0.6 * einheit;
    for (int spalten : {9, 5})
        if (spalten * eintrag <= breite)
            return spalten;
    return 3;
}

int Versatz(const Monatsbild& bild) {
    return bild.tage.isEmpty() ? 0 : bild.tage.first().datum.dayOfWeek() - 1;
}

int Wochen(const Monatsbild& bild) {
    return (Versatz(bild) + int(bild.tage.size()) + 6) / 7;
}

// The height in units: heading, weekday heads, the weeks, a gap and the legend.
qreal Hoehe_in_Einheiten(int wochen, int legendenzeilen) {
    return 1.1 + 0.7 + 2.0 * wochen + 0.4 + 0.8 * legendenzeilen;
}

Aufteilung Aufteilen(const QRectF& flaeche, const Monatsbild& bild) {
    Aufteilung a;
    if (bild.tage.isEmpty())
        return a;
    a.versatz = Versatz(bild);
    const int wochen = Wochen(bild);
    const auto einheitFuer = [&](int legendenzeilen) {
        return flaeche.height() / Hoehe_in_Einheiten(wochen, legendenzeilen);
    };
    a.einheit = einheitFuer(1);
    a.legendenspalten = Legendenspalten(flaeche.width(), a.einheit);
    const int legendenzeilen = (9 + a.legendenspalten - 1) / a.legendenspalten;
    a.einheit = einheitFuer(legendenzeilen);

    const qreal u = a.einheit;
    a.kopf = QRectF(flaeche.left(), flaeche.top(), flaeche.width(), 1.1 * u);
    a.wochentage = QRectF(flaeche.left(), a.kopf.bottom(), flaeche.width(), 0.7 * u);
    a.raster = QPointF(flaeche.left(), a.wochentage.bottom());
    a.spalte = flaeche.width() / 7;
    a.zeile = 2.0 * u;
    const qreal legendeOben = a.raster.y() + wochen * a.zeile + 0.4 * u;
    a.legende =
        QRectF(flaeche.left(), legendeOben, flaeche.width(), legendenzeilen * Legendenzeile(u));
    return a;
}

QRectF Zelle(const Aufteilung& a, int index) {
    const int stelle = a.versatz + index;
    return QRectF(a.raster.x() + (stelle % 7) * a.spalte, a.raster.y() + (stelle / 7) * a.zeile,
                  a.spalte, a.zeile);
}

void Wochentage_zeichnen(QPainter& maler, const Aufteilung& a) {
    maler.setFont(Pixelschrift(0.36 * a.einheit, true));
    const QFontMetricsF masse(maler.font());
    qreal breitester = 0;
    for (const QString& tag : Wochentage)
        breitester = qMax(breitester, masse.horizontalAdvance(tag));
    const bool ganz = breitester < 0.92 * a.spalte;
    maler.setPen(Leise);
    for (int spalte = 0; spalte < 7; ++spalte) {
        const QString& tag = Wochentage[std::size_t(spalte)];
        const QRectF ort(a.wochentage.left() + spalte * a.spalte, a.wochentage.top(), a.spalte,
                         a.wochentage.height());
        maler.drawText(ort, Qt::AlignCenter, ganz ? tag : tag.left(2));
    }
}

void Tag_zeichnen(QPainter& maler, const QRectF& zelle, const Kalendertag& tag, bool heute,
                  bool fokus) {
    const qreal rand = qMax<qreal>(1.0, 0.035 * zelle.width());
    const QRectF feld = zelle.adjusted(rand, rand, -rand, -rand);
    const qreal rundung = 2 * rand;
    const QColor farbe = Tageszahlfarbe(tag.zahl);
    maler.setPen(QPen(farbe.darker(135), qMax<qreal>(1.0, 0.012 * zelle.height())));
    maler.setBrush(farbe);
    maler.drawRoundedRect(feld, rundung, rundung);

    maler.setPen(Leise);
    maler.setFont(Pixelschrift(0.2 * zelle.height(), false));
    const qreal innen = 0.1 * zelle.height(); // clear of today's frame
    maler.drawText(feld.adjusted(innen, 0.75 * innen, -innen, -innen), Qt::AlignLeft | Qt::AlignTop,
                   QString::number(tag.datum.day()) + u'.');

    maler.setPen(Schrift);
    maler.setFont(Pixelschrift(qMin(0.52 * zelle.height(), 0.5 * zelle.width()), true));
    maler.drawText(feld.adjusted(0, 0.12 * zelle.height(), 0, 0), Qt::AlignCenter,
                   QString::number(tag.zahl));

    maler.setBrush(Qt::NoBrush);
    if (heute) {
        const qreal breite = qMax<qreal>(2.0, 0.06 * zelle.height());
        maler.setPen(QPen(Heuterahmen, breite));
        maler.drawRoundedRect(feld.adjusted(breite / 2, breite / 2, -breite / 2, -breite / 2),
                              rundung, rundung);
    }
    if (fokus) { // around the day, in the gap, so that it never covers the date
        maler.setPen(QPen(Schrift, qMax<qreal>(1.0, 0.02 * zelle.height()), Qt::DashLine));
        const qreal aussen = 0.6 * rand;
        maler.drawRoundedRect(feld.adjusted(-aussen, -aussen, aussen, aussen), rundung, rundung);
    }
}

void Legende_zeichnen(QPainter& maler, const Aufteilung& a) {
    const qreal u = a.einheit;
    const qreal hoehe = Legendenzeile(u);
    const qreal breite = a.legende.width() / a.legendenspalten;
    const QFont zahlschrift = Pixelschrift(0.4 * u, true);
    const QFont textschrift = Pixelschrift(0.42 * u, false);
    for (int zahl = 1; zahl <= 9; ++zahl) {
        const int stelle = zahl - 1;
        const QPointF ecke(a.legende.left() + (stelle % a.legendenspalten) * breite,
                           a.legende.top() + (stelle / a.legendenspalten) * hoehe);
        const qreal seite = 0.66 * hoehe;
        const QRectF muster(ecke.x() + 0.1 * u, ecke.y() + (hoehe - seite) / 2, seite, seite);
        const QColor farbe = Tageszahlfarbe(zahl);
        maler.setPen(QPen(farbe.darker(135), qMax<qreal>(1.0, 0.02 * u)));
        maler.setBrush(farbe);
        maler.drawRoundedRect(muster, 0.1 * u, 0.1 * u);
        maler.setPen(Schrift);
        maler.setFont(zahlschrift);
        maler.drawText(muster, Qt::AlignCenter, QString::number(zahl));
        maler.setFont(textschrift);
        const QRectF text(muster.right() + 0.3 * u, ecke.y(), breite - seite - 0.4 * u, hoehe);
        maler.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, Tageszahl_Stichwort(zahl));
    }
}

} // namespace

QColor Tageszahlfarbe(int zahl) {
    // Light, calm tints of clearly different hues; the dark number on top stays readable.
    static const std::array<QColor, 9> farben = {
        QColor(246, 214, 170), // 1 apricot
        QColor(203, 223, 244), // 2 light blue
        QColor(246, 235, 168), // 3 pale yellow
        QColor(208, 230, 201), // 4 sage
        QColor(244, 202, 198), // 5 rose
        QColor(225, 211, 238), // 6 lavender
        QColor(196, 232, 228), // 7 light teal
        QColor(226, 216, 196), // 8 sand
        QColor(216, 219, 226), // 9 blue grey
    };
    return zahl >= 1 && zahl <= 9 ? farben[std::size_t(zahl - 1)] : QColor(Qt::white);
}

qreal Monatsseitenverhaeltnis(const Monatsbild& bild) {
    return 7 * 2.8 / Hoehe_in_Einheiten(qMax(4, Wochen(bild)), 1);
}

void Monat_zeichnen(QPainter& maler, const QRectF& flaeche, const Monatsbild& bild) {
    const Aufteilung a = Aufteilen(flaeche, bild);
    if (bild.tage.isEmpty())
        return;
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::TextAntialiasing);
    maler.setPen(Schrift);
    // A long name and the date of birth make a long heading: it shrinks to the grid's width.
    QFont kopfschrift = Pixelschrift(0.5 * a.einheit, true);
    const qreal kopfbreite =
        QFontMetricsF(kopfschrift, maler.device()).horizontalAdvance(bild.ueberschrift);
    if (kopfbreite > a.kopf.width())
        kopfschrift = Pixelschrift(0.48 * a.einheit * a.kopf.width() / kopfbreite, true);
    maler.setFont(kopfschrift);
    maler.drawText(a.kopf, Qt::AlignCenter, bild.ueberschrift);
    Wochentage_zeichnen(maler, a);
    for (qsizetype i = 0; i < bild.tage.size(); ++i) {
        const Kalendertag& tag = bild.tage[i];
        Tag_zeichnen(maler, Zelle(a, int(i)), tag, tag.datum == bild.heute,
                     tag.datum == bild.fokus);
    }
    Legende_zeichnen(maler, a);
    maler.restore();
}

QRectF Tagesflaeche(const QRectF& flaeche, const Monatsbild& bild, const QDate& tag) {
    if (bild.tage.isEmpty() || !tag.isValid())
        return {};
    const qint64 index = bild.tage.first().datum.daysTo(tag);
    if (index < 0 || index >= bild.tage.size())
        return {};
    return Zelle(Aufteilen(flaeche, bild), int(index));
}

Monatsraster::Monatsraster(QWidget* eltern)
    : QWidget(eltern) {
    setObjectName(QStringLiteral("Monatsraster"));
    setAccessibleName(QStringLiteral("Tageszahlen des Monats"));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    leeren();
}

void Monatsraster::zeigen(const QString& ueberschrift, const QList<Kalendertag>& tage) {
    const QDate heute = QDate::currentDate();
    QDate fokus = tage.isEmpty() ? QDate() : tage.first().datum;
    for (const Kalendertag& tag : tage)
        if (tag.datum == heute)
            fokus = heute;
    m_bild = {ueberschrift, tage, heute, fokus};
    setAccessibleDescription(ueberschrift);
    setCursor(tage.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    update();
}

void Monatsraster::leeren() {
    zeigen(QString(), {});
}

QRectF Monatsraster::tagesflaeche(const QDate& tag) const {
    return Tagesflaeche(rect(), m_bild, tag);
}

QSize Monatsraster::sizeHint() const {
    return {7 * 96, 540};
}

QSize Monatsraster::minimumSizeHint() const {
    return {7 * 56, 360};
}

QDate Monatsraster::tagBei(const QPointF& punkt) const {
    for (const Kalendertag& tag : m_bild.tage)
        if (tagesflaeche(tag.datum).contains(punkt))
            return tag.datum;
    return {};
}

void Monatsraster::fokusSetzen(const QDate& tag) {
    if (tagesflaeche(tag).isEmpty())
        return;
    m_bild.fokus = tag;
    update();
}

bool Monatsraster::event(QEvent* ereignis) {
    if (ereignis->type() != QEvent::ToolTip)
        return QWidget::event(ereignis);
    auto* hilfe = static_cast<QHelpEvent*>(ereignis);
    const QDate datum = tagBei(hilfe->pos());
    const qint64 index = datum.isValid() ? m_bild.tage.first().datum.daysTo(datum) : -1;
    if (index < 0) {
        QToolTip::hideText();
        ereignis->ignore();
        return true;
    }
    const int zahl = m_bild.tage[index].zahl;
    const QString text = QStringLiteral("%1, %2. %3 %4\nTageszahl %5: %6")
                             .arg(Wochentage[std::size_t(datum.dayOfWeek() - 1)])
                             .arg(datum.day())
                             .arg(Monatsnamen().value(datum.month() - 1))
                             .arg(datum.year())
                             .arg(zahl)
                             .arg(Tageszahl_Stichwort(zahl));
    QToolTip::showText(hilfe->globalPos(), text, this, tagesflaeche(datum).toAlignedRect());
    return true;
}

void Monatsraster::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    if (leer()) {
        maler.setPen(Leise);
        maler.setFont(Fensterschrift(11));
        maler.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap,
                       QStringLiteral("Geben Sie Name und Geburtsdatum ein und klicken Sie auf "
                                      "„Anzeigen“, um den Monat mit Ihren Tageszahlen zu sehen."));
        return;
    }
    Monatsbild bild = m_bild;
    if (!hasFocus())
        bild.fokus = QDate(); // the keyboard's day is marked only while the grid has the focus
    Monat_zeichnen(maler, rect(), bild);
}

void Monatsraster::mousePressEvent(QMouseEvent* ereignis) {
    m_gedrueckt = ereignis->button() == Qt::LeftButton ? tagBei(ereignis->position()) : QDate();
    if (m_gedrueckt.isValid())
        fokusSetzen(m_gedrueckt);
    QWidget::mousePressEvent(ereignis);
}

void Monatsraster::mouseReleaseEvent(QMouseEvent* ereignis) {
    const QDate tag = ereignis->button() == Qt::LeftButton ? tagBei(ereignis->position()) : QDate();
    const bool gewaehlt = tag.isValid() && tag == m_gedrueckt;
    m_gedrueckt = QDate();
    if (gewaehlt)
        emit tagGewaehlt(tag);
    else
        QWidget::mouseReleaseEvent(ereignis);
}

void Monatsraster::keyPressEvent(QKeyEvent* ereignis) {
    if (leer() || ereignis->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(ereignis);
        return;
    }
    const QDate fokus = m_bild.fokus;
    switch (ereignis->key()) {
    case Qt::Key_Left:
        fokusSetzen(fokus.addDays(-1));
        break;
    case Qt::Key_Right:
        fokusSetzen(fokus.addDays(1));
        break;
    case Qt::Key_Up:
        fokusSetzen(fokus.addDays(-7));
        break;
    case Qt::Key_Down:
        fokusSetzen(fokus.addDays(7));
        break;
    case Qt::Key_Home:
        fokusSetzen(m_bild.tage.first().datum);
        break;
    case Qt::Key_End:
        fokusSetzen(m_bild.tage.last().datum);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit tagGewaehlt(fokus);
        break;
    default:
        QWidget::keyPressEvent(ereignis);
    }
}

void Monatsraster::focusInEvent(QFocusEvent* ereignis) {
    update();
    QWidget::focusInEvent(ereignis);
}

void Monatsraster::focusOutEvent(QFocusEvent* ereignis) {
    update();
    QWidget::focusOutEvent(ereignis);
}
