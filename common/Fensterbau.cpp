#include "common/Fensterbau.h"

#include "common/Schrift.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

QFont Standardschrift(qreal punkt, bool fett) {
    return Fensterschrift(punkt, fett);
}

QFont Festbreitenschrift(qreal punkt, bool fett) {
    QFont schrift;
    schrift.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    schrift.setStyleHint(QFont::Monospace);
    schrift.setFixedPitch(true);
    schrift.setPointSizeF(punkt);
    schrift.setBold(fett);
    return schrift;
}

QFrame* Band(QWidget* eltern, const QString& name, const QRect& ort, const QColor& farbe,
             bool rahmen) {
    auto* band = new QFrame(eltern);
    band->setObjectName(name);
    band->setGeometry(ort);
    QPalette palette = band->palette();
    palette.setColor(QPalette::Window, farbe);
    band->setPalette(palette);
    band->setAutoFillBackground(true);
    if (rahmen) {
        band->setFrameStyle(QFrame::Box | QFrame::Plain);
        band->setLineWidth(1);
    }
    return band;
}

Kopfzeile* Titel(QWidget* eltern, const QString& name, const QRect& ort, const QFont& schrift) {
    auto* titel = new Kopfzeile(eltern);
    titel->setObjectName(name);
    titel->setGeometry(ort);
    titel->setFont(schrift);
    return titel;
}

QLabel* Beschriftung(QWidget* eltern, const QString& name, const QString& text, const QRect& ort) {
    auto* beschriftung = new QLabel(text, eltern);
    beschriftung->setObjectName(name);
    beschriftung->setGeometry(ort);
    beschriftung->setTextFormat(Qt::PlainText);
    return beschriftung;
}

QPushButton* Knopf(QWidget* eltern, const QString& name, const QString& text, const QString& tipp) {
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(name);
    knopf->setToolTip(tipp);
    knopf->setAutoDefault(true);
    return knopf;
}

QPushButton* Knopf(QWidget* eltern, const QString& name, const QString& text, const QString& tipp,
                   const QRect& ort) {
    auto* knopf = Knopf(eltern, name, text, tipp);
    knopf->setGeometry(ort);
    return knopf;
}
