/*
 * Builds the "Dateneingabe" window and runs its "&Deuten" command. Controls are created, placed,
 * chained for Tab and wired before default_load applies a start profile, which writes into the
 * birth combo boxes and check boxes looked up during creation. eingabe gathers the name, initials,
 * both date groups and the eight choices into a Profileingabe that Command4_Click hands to
 * Abschnitt_fuellen section by section. Check_it tests the inputs before a save and keeps its
 * verdict in m_eingabefehler, and keyPressEvent sends Enter to the focused button or to "&Deuten".
 */
#include "profile/f_Gesamt.h"

#include "common/Fensterbau.h"
#include "common/Hilfeseite.h"
#include "common/Namensfeld.h"
#include "common/Schrift.h"
#include "engine/Datumsfelder.h"
#include "engine/Regeln.h"
#include "profile/Gesamtangaben.h"
#include "profile/Gesamtdeutung.h"
#include "profile/Profildatei.h"
#include "results/Ergebnisfenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// 9375 x 5430 twips client area at 96 dpi.
constexpr QSize Innengroesse(625, 362);
// About half the width of the name box.
constexpr int Initialenbreite = 240;

const QColor Hellorange(255, 224, 192);
const QColor Hellgelb(255, 255, 192);

// Makes a group box owned by eltern and gives it an object name; without setAutoFillBackground the
// box would paint no background for the colour to show on.
QGroupBox* Gruppe(QWidget* eltern, const QString& name, const QString& titel, const QColor& farbe) {
    auto* gruppe = new QGroupBox(titel, eltern);
    gruppe->setObjectName(name);
    // The title and the check boxes' captions are drawn on the fill.
    Auf_Farbe(gruppe, farbe);
    gruppe->setAutoFillBackground(true);
    return gruppe;
}

// The whole text as a whole number, blanks around it allowed; a sign or a
// fraction makes it none, as everywhere dates are read.
bool imBereich(const QString& text, Zahl von, Zahl bis) {
    // A text that does not read as a number gives an empty optional, and the && stops before it is
    // dereferenced; " 29 " against 1..31 gives 29 and true, while "1582" against 1583..2100 gives
    // false.
    const std::optional<Zahl> wert = Ganzzahltext(text);
    return wert && *wert >= von && *wert <= bis;
}

// Turns the window a filled section asks for into the Ergebnisart that Ergebnis_zeigen takes;
// Keines, a section without a window, gives nothing, and Command4_Click then shows nothing for it.
std::optional<Ergebnisart> Ergebnisfenster(Abschnittsfenster fenster) {
    switch (fenster) {
    case Abschnittsfenster::Ausgabe1:
        return Ergebnisart::Ausgabe1;
    case Abschnittsfenster::Ausgabe2:
        return Ergebnisart::Ausgabe2;
    case Abschnittsfenster::Ausgabe3:
        return Ergebnisart::Ausgabe3;
    case Abschnittsfenster::Keines:
        break;
    }
    return std::nullopt;
}

void Eingabefehler(QWidget* eltern, const QString& text) {
    Meldung_zeigen(eltern, QMessageBox::Critical, QStringLiteral("Daten-Eingabefehler"), text,
                   QStringLiteral("profildatei.html#speichern"));
}

} // namespace

// Qt::Window makes the widget a top-level window with its own frame, even when it has a parent.
f_Gesamt::f_Gesamt(QWidget* eltern)
    : QWidget(eltern, Qt::Window) {
    Hilfeseite_setzen(this, QStringLiteral("dateneingabe.html"));
    setWindowTitle(QStringLiteral("Dateneingabe"));
    setFont(Fensterschrift(8.25));
    steuerelementeAnlegen();
    anordnen();
    tabfolgeSetzen();
    verbinden();
    default_load();
}

void f_Gesamt::steuerelementeAnlegen() {
    // Eingabefeld and Eingabefeld2 are control arrays: "Name:" is index 0, "Initialen" index 5.
    Eingabe = Namensfeld(this, QStringLiteral("Eingabe"));
    Eingabefeld_0 =
        Feldname(this, QStringLiteral("Name:"), Eingabe, 12, QStringLiteral("Eingabefeld_0"));
    Eingabe2 = Namensfeld(this, QStringLiteral("Eingabe2"));
    Eingabefeld2_5 =
        Feldname(this, QStringLiteral("Initialen"), Eingabe2, 12, QStringLiteral("Eingabefeld2_5"));
    Eingabe2->setFixedWidth(Initialenbreite);

    // Label1 array: 1 "Geburtstag:", 2 and 3 the dates' ".", 4 "Tagesdatum:".
    m_geburt = Datumsfelder::Geburtsdatum(this);
    // The label is bound to the first control of the birth group in Tab order; first() needs
    // tabfolge to be non-empty.
    Label1_1 = Feldname(this, QStringLiteral("Geburtstag:"), m_geburt->tabfolge().first(), 12,
                        QStringLiteral("Label1_1"));
    m_tag = new Datumsfelder({QStringLiteral("RTag"), QStringLiteral("Label1_3"),
                              QStringLiteral("RMon"), QStringLiteral("RJahr")},
                             {QStringLiteral("Wählen Sie den Geburtstag aus"),
                              QStringLiteral("Wählen Sie den Geburtsmonat aus"),
                              QStringLiteral("Wählen Sie das Geburtsjahr aus")},
                             this);
    m_tag->benennen(QStringLiteral("Tagesdatum"));
    Label1_4 = Feldname(this, QStringLiteral("Tagesdatum:"), m_tag->tabfolge().first(), 12,
                        QStringLiteral("Label1_4"));
    // A profile fills the birth boxes one by one.
    GebTag = m_geburt->findChild<QComboBox*>(QStringLiteral("GebTag"));
    // findChild gives nullptr when no child carries the name, and Check_it, profil and
    // profilAnwenden use these three without a test, so the names must match the ones the birth
    // group gives its boxes.
    GebMon = m_geburt->findChild<QComboBox*>(QStringLiteral("GebMon"));
    GebJahr = m_geburt->findChild<QComboBox*>(QStringLiteral("GebJahr"));

    // Command1 and Command2 are created inside sicherungAnlegen, so the size loop below has to
    // stay after this call.
    Frame2 = auswahlAnlegen();
    Frame1 = sicherungAnlegen();
    Command4 = Knopf(this, QStringLiteral("Command4"), QStringLiteral("&Deuten"),
                     QStringLiteral("Hier wird der Biorhythmus berechnet"));
    // Outside a dialog setDefault only marks the button as the default; it is keyPressEvent that
    // makes Enter run it.
    Command4->setDefault(true);
    Command3 = Knopf(this, QStringLiteral("Command3"), QStringLiteral("&Schließen"),
                     QStringLiteral("Dieses Fenster schließen"));
    for (QPushButton* knopf : {Command1, Command2, Command3, Command4})
        knopf->setMinimumSize(Knopfgroesse);
}

QGroupBox* f_Gesamt::auswahlAnlegen() {
    auto* gruppe = Gruppe(this, QStringLiteral("Frame2"),
                          QStringLiteral("Auswahl der gewünschten Deutungen:"), Hellorange);
    auto* raster = new QGridLayout(gruppe);
    raster->setHorizontalSpacing(24);
    raster->setVerticalSpacing(4);
    for (int i = 0; i < 8; ++i) {
        Check[i] = new QCheckBox(Abschnittswahl(i + 1), gruppe);
        Check[i]->setObjectName(QStringLiteral("Check%1").arg(i + 1));
        raster->addWidget(Check[i], i % 4, i / 4); // two columns of four
    }
    return gruppe;
}

QGroupBox* f_Gesamt::sicherungAnlegen() {
    auto* gruppe =
        Gruppe(this, QStringLiteral("Frame1"), QStringLiteral("Datensicherung"), Hellgelb);
    Command1 = Knopf(gruppe, QStringLiteral("Command1"), QStringLiteral("&Laden"),
                     QStringLiteral("Daten laden"));
    Command2 = Knopf(gruppe, QStringLiteral("Command2"), QStringLiteral("S&peichern"),
                     QStringLiteral("Daten speichern"));
    auto* spalte = new QVBoxLayout(gruppe);
    spalte->setSpacing(8);
    spalte->addStretch();
    spalte->addWidget(Command1, 0, Qt::AlignHCenter);
    spalte->addWidget(Command2, 0, Qt::AlignHCenter);
    spalte->addStretch();
    return gruppe;
}

void f_Gesamt::anordnen() {
    // Name across the top; initials and both dates on the left, the file buttons beside them.
    auto* raster = new QGridLayout;
    raster->setHorizontalSpacing(12);
    raster->setVerticalSpacing(8);
    raster->addWidget(Eingabefeld_0, 0, 0);
    raster->addWidget(Eingabe, 0, 1, 1, 2);
    raster->addWidget(Eingabefeld2_5, 1, 0);
    raster->addWidget(Eingabe2, 1, 1, Qt::AlignLeft);
    raster->addWidget(Label1_1, 2, 0);
    raster->addWidget(m_geburt, 2, 1);
    raster->addWidget(Label1_4, 3, 0);
    raster->addWidget(m_tag, 3, 1);
    // Frame1 takes column 2 over rows 1 to 3, beside the initials and both dates; only column 1
    // stretches, so the other columns keep their natural width.
    raster->addWidget(Frame1, 1, 2, 3, 1);
    raster->setColumnStretch(1, 1);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Command4);
    knoepfe->addStretch();
    knoepfe->addWidget(Command3);

    // Installed on the window; raster and knoepfe, made without a parent, are taken over when
    // added, and Frame2 gets the spare height.
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(12, 10, 12, 10);
    spalte->setSpacing(10);
    spalte->addLayout(raster);
    spalte->addWidget(Frame2, 1);
    spalte->addLayout(knoepfe);

    // Never smaller than designed; larger only where a text would not fit.
    const QSize noetig = spalte->totalMinimumSize();
    // With the designed 625 x 362 and a minimum of 640 x 350, the window is fixed at 640 x 362.
    setFixedSize(qMax(Innengroesse.width(), noetig.width()),
                 qMax(Innengroesse.height(), noetig.height()));
}

// Each setTabOrder call links one pair, so the loop starting at index 1 joins n widgets with n − 1
// calls; the buttons follow the choices in the order Schließen, Laden, Speichern, Deuten.
void f_Gesamt::tabfolgeSetzen() {
    QList<QWidget*> kette{Eingabe, Eingabe2};
    kette << m_geburt->tabfolge() << m_tag->tabfolge();
    for (QCheckBox* wahl : Check)
        kette << wahl;
    kette << Command3 << Command1 << Command2 << Command4;
    for (qsizetype i = 1; i < kette.size(); ++i)
        setTabOrder(kette[i - 1], kette[i]);
    Eingabe->setFocus(Qt::OtherFocusReason);
}

void f_Gesamt::verbinden() {
    connect(Command1, &QPushButton::clicked, this, &f_Gesamt::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &f_Gesamt::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QWidget::close);
    connect(Command4, &QPushButton::clicked, this, &f_Gesamt::Command4_Click);
    // Only a profile greys a box; a click makes it an ordinary two-state box again.
    for (QCheckBox* wahl : Check)
        connect(wahl, &QCheckBox::clicked, wahl, [wahl] { wahl->setTristate(false); });
}

// Both tests always run, so an empty name and a bad date give two messages in a row; the flag is
// cleared first so an earlier failure does not carry into this check.
bool f_Gesamt::Check_it() {
    m_eingabefehler = false;
    if (Eingabe->text().isEmpty() || Eingabe2->text().isEmpty()) {
        m_eingabefehler = true;
        Eingabefehler(this, QStringLiteral("Bitte geben Sie zuerst Namen und Initialen ein!"));
    }
    // Index 0 is January; with no entry chosen the index is −1, the month 0 and the date invalid.
    const int monat = GebMon->currentIndex() + 1;
    const bool gueltig = imBereich(GebTag->currentText(), 1, 31) && monat >= 1 && monat <= 12 &&
                         imBereich(GebJahr->currentText(), 1583, 2100);
    if (!gueltig) {
        m_eingabefehler = true;
        Eingabefehler(this, QStringLiteral("Bitte geben Sie ein gültiges Geburtsdatum ein!"));
    }
    return m_eingabefehler;
}

void f_Gesamt::Command4_Click() {
    const Profileingabe daten = eingabe();
    // A modal result window may let this window be closed and destroyed; the QPointer then turns
    // null and the loop stops before it touches this again.
    const QPointer<f_Gesamt> offen(this);
    for (int abschnitt = 1; abschnitt <= Abschnittszahl && offen; ++abschnitt) {
        // Each section is read and closed before the next one rewrites the buffer.
        if (const auto art = Ergebnisfenster(Abschnitt_fuellen(abschnitt, daten)))
            Ergebnis_zeigen(*art, this, true);
    }
}

// Only a ticked box counts as chosen: a greyed one, state 2 in a profile, is passed on as not
// chosen.
Profileingabe f_Gesamt::eingabe() const {
    Profileingabe daten{
        Eingabe->text(), Eingabe2->text(), m_geburt->eingabe(), m_tag->eingabe(), {}};
    for (int i = 0; i < 8; ++i)
        daten.gewaehlt[i] = Check[i]->checkState() == Qt::Checked;
    return daten;
}

void f_Gesamt::keyPressEvent(QKeyEvent* ereignis) {
    const bool eingabetaste = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
    // Shift and the keypad flag are allowed, so Enter on the number pad counts; with Ctrl or Alt
    // the key goes to the base class.
    if (eingabetaste && !(ereignis->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))) {
        // Enter on a focused push button runs that button, anywhere else "&Deuten".
        if (auto* knopf = qobject_cast<QPushButton*>(focusWidget()))
            knopf->click();
        else
            Command4->click();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}
