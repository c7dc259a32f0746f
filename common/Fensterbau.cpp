/*
 * Builders for the windows' widgets: fonts, readable text colours on fixed backgrounds, coloured
 * bands, titles, labels, buttons, and the shared key handling of the Extras windows. Band and
 * Titel both use Auf_Farbe, so a title placed on a band reads against the band's colour.
 */
#include "common/Fensterbau.h"

#include "common/Schrift.h"

#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

QFont Standardschrift(qreal punkt, bool fett) {
    return Fensterschrift(punkt, fett);
}

QFont Festbreitenschrift(qreal punkt, bool fett) {
    QFont schrift;
    // The families are tried in order; the style hint and fixed pitch let font matching fall back
    // to another monospace face when neither exists.
    schrift.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    schrift.setStyleHint(QFont::Monospace);
    schrift.setFixedPitch(true);
    schrift.setPointSizeF(punkt);
    schrift.setBold(fett);
    return schrift;
}

QColor Schrift_auf(const QColor& grund) {
    // Pure yellow (255, 255, 0) has lightness (255 + 0) / 2 / 255 = 0.5, which is not below 0.5,
    // so it gets black.
    return grund.lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
}

void Auf_Farbe(QWidget* text, const QColor& grund) {
    QPalette farben = text->palette();
    farben.setColor(QPalette::WindowText, Schrift_auf(grund));
    // The Window colour only shows as a background where the widget fills it, as Band does below.
    farben.setColor(QPalette::Window, grund);
    text->setPalette(farben);
}

QFrame* Band(QWidget* eltern, const QString& name, const QRect& ort, const QColor& farbe,
             bool rahmen) {
    auto* band = new QFrame(eltern);
    band->setObjectName(name);
    band->setGeometry(ort);
    // The border takes the text colour, which has to show on the band as well.
    Auf_Farbe(band, farbe);
    band->setAutoFillBackground(true);
    if (rahmen) {
        band->setFrameStyle(QFrame::Box | QFrame::Plain);
        band->setLineWidth(1);
    }
    return band;
}

Kopfzeile* Titel(QWidget* eltern, const QString& name, const QRect& ort, const QFont& schrift,
                 const QFrame* band) {
    auto* titel = new Kopfzeile(eltern);
    titel->setObjectName(name);
    titel->setGeometry(ort);
    titel->setFont(schrift);
    // The band's fill colour decides the title's text colour, so the two always match.
    if (band)
        Auf_Farbe(titel, band->palette().color(QPalette::Window));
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
    // Auto-default makes a focused button take Enter itself.
    knopf->setAutoDefault(true);
    return knopf;
}

QPushButton* Knopf(QWidget* eltern, const QString& name, const QString& text, const QString& tipp,
                   const QRect& ort) {
    auto* knopf = Knopf(eltern, name, text, tipp);
    knopf->setGeometry(ort);
    return knopf;
}

QLabel* Feldname(QWidget* eltern, const QString& text, QWidget* feld, qreal punkt,
                 const QString& name) {
    auto* feldname = new QLabel(text, eltern);
    if (!name.isEmpty())
        feldname->setObjectName(name);
    feldname->setFont(Fensterschrift(punkt, true));
    feldname->setBuddy(feld);
    return feldname;
}

bool Zusatzfenster_Taste(QWidget* fenster, QKeyEvent* ereignis, QAbstractButton* standard) {
    // Esc with any modifier is left to the window.
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        fenster->close();
        return true;
    }
    const bool eingabetaste = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
    // Any modifier besides keypad and Shift means the key is not taken, so others can handle it.
    if (!eingabetaste || (ereignis->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)))
        return false;
    QWidget* fokus = fenster->focusWidget();
    auto* knopf = qobject_cast<QAbstractButton*>(fokus);
    // Check boxes and radio buttons are buttons too, but are excluded so that Enter presses
    // `standard` instead of toggling them.
    if (knopf && !qobject_cast<QCheckBox*>(fokus) && !qobject_cast<QRadioButton*>(fokus))
        knopf->click();
    else
        standard->click();
    return true;
}
