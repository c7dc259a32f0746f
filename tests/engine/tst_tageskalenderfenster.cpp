// The day calendar window driven as a user would: typing name and date of birth,
// choosing a month, clicking days, turning the pages, copying and printing.

#include "Fensterbedienung.h"
#include "common/Anfang.h"
#include "common/Drucker.h"
#include "common/Einzelfenster.h"
#include "common/Hilfeseite.h"
#include "common/Produkt.h"
#include "engine/Monatsraster.h"
#include "engine/Tageskalender.h"
#include "engine/f_Tageskalender.h"
#include "engine/f_Tageszahl.h"
#include "results/Ausgabepuffer.h"
#include "results/Druckausgabe.h"
#include "results/f_Ausgabe3.h"
#include "tables/Tabellen.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <memory>

namespace {

// Input for one person as a user would give it. The birth parts stay text so that empty or
// out-of-range entries can be typed as well.
struct Person {
    QString name;
    QStringList geburt; // day text, month name, year text
};

const Person Anna{u"Anna"_qs, {u"5"_qs, u"Mai"_qs, u"1985"_qs}};

// Looks up a control by object name. A missing control ends the whole test run through qFatal
// instead of handing back a null pointer, so every helper below can use the result directly.
template <typename T> T* Element(QWidget* fenster, const QString& name) {
    auto* element = fenster->findChild<T*>(name);
    if (!element)
        qFatal("no control %s", qPrintable(name));
    return element;
}

// Fills one date group whose boxes share the prefix, e.g. "Geb" gives GebTag, GebMon and GebJahr.
// Day and year are emptied and typed key by key, so the boxes' key handling applies. The month is
// chosen by its list text; a text not in the list makes findText return -1, which leaves the month
// list with no selection.
void Datum_eingeben(QWidget* fenster, const QString& vorsilbe, const QStringList& datum) {
    for (const auto& [feld, text] :
         {std::pair{u"Tag"_qs, datum[0]}, std::pair{u"Jahr"_qs, datum[2]}}) {
        auto* liste = Element<QComboBox>(fenster, vorsilbe + feld);
        liste->setEditText(QString());
        tippen(liste, text);
    }
    auto* monat = Element<QComboBox>(fenster, vorsilbe + u"Mon"_qs);
    monat->setCurrentIndex(monat->findText(datum[1]));
}

// The name box is cleared first, so the typed name replaces whatever an earlier call left there.
void Person_eingeben(QWidget* fenster, const Person& person) {
    auto* eingabe = Element<QLineEdit>(fenster, u"Eingabe"_qs);
    eingabe->clear();
    tippen(eingabe, person.name);
    Datum_eingeben(fenster, u"Geb"_qs, person.geburt);
}

// The month list is zero-based, so month 2 becomes index 1.
void Monat_waehlen(QWidget* fenster, int jahr, int monat) {
    Element<QSpinBox>(fenster, u"Jahr"_qs)->setValue(jahr);
    Element<QComboBox>(fenster, u"Monat"_qs)->setCurrentIndex(monat - 1);
}

// Opens a calendar window, fills in the person and the month and clicks "Anzeigen", so the grid
// shows that month on return. The caller owns the window, which is destroyed when the pointer goes
// out of scope.
std::unique_ptr<f_Tageskalender> Kalender(const Person& person, int jahr, int monat) {
    auto fenster = std::make_unique<f_Tageskalender>();
    fenster->show();
    Person_eingeben(fenster.get(), person);
    Monat_waehlen(fenster.get(), jahr, monat);
    klicken(fenster.get(), u"Anzeigen"_qs);
    return fenster;
}

Monatsraster* Raster(QWidget* fenster) {
    return Element<Monatsraster>(fenster, u"Monatsraster"_qs);
}

// The month on show is read from the first day of the grid's picture, e.g. 1 February 2024 when
// February is shown. An empty grid gives an invalid QDate, which compares unequal to any real
// date.
QDate Gezeigter_Monat(QWidget* fenster) {
    const Monatsbild& bild = Raster(fenster)->bild();
    return bild.tage.isEmpty() ? QDate() : bild.tage.first().datum;
}

// Clicks the middle of the day's cell, so the click lands on that day whatever size the cell has.
void Tag_anklicken(QWidget* fenster, const QDate& tag) {
    Monatsraster* raster = Raster(fenster);
    QTest::mouseClick(raster, Qt::LeftButton, {}, raster->tagesflaeche(tag).center().toPoint());
}

// The buffer that "&Deuten" in "Die Tageszahl" leaves for these inputs.
Puffer Deutung_der_Tageszahl(const Person& person, const QDate& tag) {
    // A separate "Die Tageszahl" window computes the expected output for the same person and day.
    f_Tageszahl fenster;
    fenster.show();
    Person_eingeben(&fenster, person);
    // The date of interest goes into the "R" boxes. The month text comes from Monatsnamen at index
    // month - 1, e.g. index 8 for September.
    Datum_eingeben(
        &fenster, u"R"_qs,
        {QString::number(tag.day()), Monatsnamen()[tag.month() - 1], QString::number(tag.year())});
    klicken(&fenster, u"Command1"_qs);
    // The buffer is copied before all windows close, so the result window opened here does not
    // count as open in the test that uses the copy.
    Puffer puffer = Ausgabepuffer();
    alleFensterSchliessen();
    return puffer;
}

// Answers the first modal box with OK and keeps what it said.
class Meldungsfaenger : public QObject {
public:
    // The zero-delay timer runs only when the event loop next turns; for a modal box that happens
    // inside the box's own loop, so the catcher must be made before the click that opens it. If no
    // message box is the active modal widget at that moment, nothing is recorded and gesehen stays
    // false. Because the catcher is the timer's context object, the timer goes away with it.
    Meldungsfaenger() {
        QTimer::singleShot(0, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            gesehen = true;
            text = box->text();
            titel = box->windowTitle();
            // The box is answered with OK when it has one and rejected otherwise, so its modal
            // loop always ends and the test cannot hang on it.
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
        });
    }
    bool gesehen = false;
    QString text, titel;
};

// Returns the program's standard output. If the program cannot start or does not finish within
// waitForFinished's default time, the result is empty, so the checks on it fail instead of
// waiting.
QString Programmausgabe(const QString& programm, const QStringList& argumente) {
    QProcess prozess;
    prozess.start(programm, argumente);
    if (!prozess.waitForFinished())
        return QString();
    return QString::fromUtf8(prozess.readAllStandardOutput());
}

} // namespace

class tst_Tageskalenderfenster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void oeffnen();
    void eingabetasteZeigtAn();
    void wochentagsspalten_data();
    void wochentagsspalten();
    void tagOeffnetDeutung_data();
    void tagOeffnetDeutung();
    void naechsterTagImOffenenFenster();
    void tooltipNenntStichwort();
    void ungueltig_data();
    void ungueltig();
    void ohneGeburtsdatum_data();
    void ohneGeburtsdatum();
    void klemmbrett();
    void blaettern_data();
    void blaettern();
    void drucken();
};

// The tables are loaded once, before any window computes a number.
void tst_Tageskalenderfenster::initTestCase() {
    Tabellen_laden();
}

void tst_Tageskalenderfenster::cleanup() {
    // Closing every window after each test lets single windows and result windows start fresh in
    // the next one.
    alleFensterSchliessen();
}

void tst_Tageskalenderfenster::oeffnen() {
    auto* fenster = Einzelfenster<f_Tageskalender>::zeigen();
    // Focus and default-button checks are only meaningful once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    QCOMPARE(fenster->windowTitle(), u"Der Tageskalender"_qs);
    QCOMPARE(QApplication::focusWidget(), Element<QLineEdit>(fenster, u"Eingabe"_qs));
    QVERIFY(Element<QLineEdit>(fenster, u"Eingabe"_qs)->text().isEmpty());
    const QDate heute = QDate::currentDate();
    QCOMPARE(Element<QComboBox>(fenster, u"Monat"_qs)->currentIndex(), heute.month() - 1);
    QCOMPARE(Element<QSpinBox>(fenster, u"Jahr"_qs)->value(), heute.year());
    // The date of birth is the user's to give: it starts empty.
    QCOMPARE(Element<QComboBox>(fenster, u"GebTag"_qs)->currentText(), QString());
    QCOMPARE(Element<QComboBox>(fenster, u"GebMon"_qs)->currentIndex(), -1);
    QCOMPARE(Element<QComboBox>(fenster, u"GebJahr"_qs)->currentText(), QString());
    QVERIFY(Element<QPushButton>(fenster, u"Anzeigen"_qs)->isDefault());
    // The & marks each button's shortcut letter, e.g. Alt+D for Drucken.
    for (const auto& [name, text] : {std::pair{u"Anzeigen"_qs, u"&Anzeigen"_qs},
                                     {u"Drucken"_qs, u"&Drucken"_qs},
                                     {u"Klemmbrett"_qs, u"&Clipboard"_qs},
                                     {u"Schliessen"_qs, u"&Schließen"_qs}})
        QCOMPARE(Element<QPushButton>(fenster, name)->text(), text);
    QVERIFY(Raster(fenster)->leer());
    QCOMPARE(Hilfeseite(fenster), u"tageskalender.html"_qs);
    QCOMPARE(Einzelfenster<f_Tageskalender>::zeigen(), fenster); // one window only
}

void tst_Tageskalenderfenster::eingabetasteZeigtAn() {
    f_Tageskalender fenster;
    fenster.show();
    Person_eingeben(&fenster, Anna);
    Monat_waehlen(&fenster, 2024, 2);
    // Return in the name box is expected to show the month just as "Anzeigen" does.
    QTest::keyClick(Element<QLineEdit>(&fenster, u"Eingabe"_qs), Qt::Key_Return);
    QCOMPARE(Gezeigter_Monat(&fenster), QDate(2024, 2, 1));
    // The heading joins the name, the date of birth as typed and the month shown.
    QCOMPARE(Raster(&fenster)->bild().ueberschrift,
             u"Tageskalender für Anna (geboren am 5. Mai 1985): Februar 2024"_qs);
}

void tst_Tageskalenderfenster::wochentagsspalten_data() {
    QTest::addColumn<int>("jahr");
    QTest::addColumn<int>("monat");
    QTest::addColumn<int>("spalte"); // of the first day, Monday = 0
    // 1 September 2024 is a Sunday, so its cell lies in column 6 of a Monday-first week.
    QTest::newRow("month starting on a Sunday") << 2024 << 9 << 6;
    QTest::newRow("month starting on a Monday") << 2024 << 1 << 0;
    QTest::newRow("leap February starting on a Thursday") << 2024 << 2 << 3;
}

void tst_Tageskalenderfenster::wochentagsspalten() {
    QFETCH(int, jahr);
    QFETCH(int, monat);
    QFETCH(int, spalte);
    const auto fenster = Kalender(Anna, jahr, monat);
    Monatsraster* raster = Raster(fenster.get());
    // The column is the cell's left edge divided by a seventh of the grid width, rounded; for a
    // 700 pixel grid, a left edge of 600 gives 600 / 100 = 6.
    const qreal breite = raster->width() / 7.0;
    const QDate erster(jahr, monat, 1);
    const QRectF eins = raster->tagesflaeche(erster);
    QCOMPARE(qRound(eins.left() / breite), spalte);
    // The following Monday opens the second week, in the first column.
    const QRectF montag = raster->tagesflaeche(erster.addDays(7 - spalte));
    QCOMPARE(qRound(montag.left() / breite), 0);
    QVERIFY(montag.top() > eins.top());
    // The day before the month has no cell in the grid and so gets an empty rectangle.
    QVERIFY(raster->tagesflaeche(erster.addDays(-1)).isEmpty());
}

void tst_Tageskalenderfenster::tagOeffnetDeutung_data() {
    QTest::addColumn<QDate>("tag");
    QTest::addColumn<QList<int>>("tasten"); // empty: a mouse click on the day
    QTest::newRow("click on 29 February of a leap year") << QDate(2024, 2, 29) << QList<int>{};
    QTest::newRow("click on the Sunday that opens the month") << QDate(2024, 9, 1) << QList<int>{};
    // Home goes to 1 September, Down one week to the 8th and Right one day to the 9th, where
    // Return opens the interpretation.
    QTest::newRow("Enter on the day reached with the arrow keys")
        << QDate(2024, 9, 9)
        << QList<int>{Qt::Key_Home, Qt::Key_Down, Qt::Key_Right, Qt::Key_Return};
    QTest::newRow("space on the last day")
        << QDate(2024, 9, 30) << QList<int>{Qt::Key_End, Qt::Key_Space};
}

void tst_Tageskalenderfenster::tagOeffnetDeutung() {
    QFETCH(QDate, tag);
    QFETCH(QList<int>, tasten);
    // The expected buffer comes from the Tageszahl window before the calendar opens. The buffer is
    // then emptied and Titel1 marked, so a click or key that wrote nothing would leave "unberührt"
    // and fail the comparison.
    const Puffer erwartet = Deutung_der_Tageszahl(Anna, tag);
    Puffer_leeren();
    Ausgabepuffer().Titel1 = u"unberührt"_qs;

    const auto fenster = Kalender(Anna, tag.year(), tag.month());
    if (tasten.isEmpty()) {
        Tag_anklicken(fenster.get(), tag);
    } else {
        // Key clicks act on the grid only once it holds the focus.
        Raster(fenster.get())->setFocus();
        for (int taste : tasten)
            QTest::keyClick(Raster(fenster.get()), Qt::Key(taste));
    }

    const Puffer& p = Ausgabepuffer();
    QCOMPARE(p.Titel1, erwartet.Titel1);
    QCOMPARE(p.Titel2, erwartet.Titel2);
    QCOMPARE(p.Titel3, erwartet.Titel3);
    QCOMPARE(p.Ausgabetext, erwartet.Ausgabetext);
    auto* ergebnis = Einzelfenster<f_Ausgabe3>::offen();
    QVERIFY(ergebnis);
    QCOMPARE(Element<QLabel>(ergebnis, u"Titelzeile3"_qs)->text(), erwartet.Titel3);
    // The calendar stays open beside its result window.
    QVERIFY(fenster->isVisible());
}

void tst_Tageskalenderfenster::naechsterTagImOffenenFenster() {
    const auto fenster = Kalender(Anna, 2024, 2);
    // Two clicks in a row must reuse the one result window, which then shows the second day.
    Tag_anklicken(fenster.get(), QDate(2024, 2, 3));
    Tag_anklicken(fenster.get(), QDate(2024, 2, 4));
    auto* ergebnis = Einzelfenster<f_Ausgabe3>::offen();
    QVERIFY(ergebnis);
    QCOMPARE(Element<QLabel>(ergebnis, u"Titelzeile3"_qs)->text(),
             u"Tagesdatum  : 4. Februar 2024"_qs);
    int offen = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        offen += qobject_cast<f_Ausgabe3*>(w) && w->isVisible();
    QCOMPARE(offen, 1);
}

void tst_Tageskalenderfenster::tooltipNenntStichwort() {
    const auto fenster = Kalender(Anna, 2024, 2);
    Monatsraster* raster = Raster(fenster.get());
    const QDate tag(2024, 2, 29);
    // The last entry of the picture is 29 February, so the grid holds only the days of the month
    // and ends on the leap day.
    const Kalendertag& eintrag = raster->bild().tage.last();
    QCOMPARE(eintrag.datum, tag);
    const QPoint ort = raster->tagesflaeche(tag).center().toPoint();
    // A tool-tip help event at the cell's middle asks the grid for its tip as hovering would,
    // without waiting for the tool-tip delay.
    QHelpEvent frage(QEvent::ToolTip, ort, raster->mapToGlobal(ort));
    QApplication::sendEvent(raster, &frage);
    // The expected tip is weekday and date, then the entry's day number and the keyword the tables
    // give for that number.
    QCOMPARE(QToolTip::text(),
             u"Donnerstag, 29. Februar 2024\nTageszahl %1: %2"_qs.arg(eintrag.zahl)
                 .arg(Tageszahl_Stichwort(eintrag.zahl)));
}

void tst_Tageskalenderfenster::ungueltig_data() {
    QTest::addColumn<Person>("person");
    QTest::addColumn<QString>("knopf");
    // Each row breaks one rule: no name, a year before 1584, an empty day, or day 0. The last row
    // goes through the copy button instead of "Anzeigen".
    QTest::newRow("no name") << Person{QString(), Anna.geburt} << u"Anzeigen"_qs;
    QTest::newRow("born in 1583") << Person{u"Anna"_qs, {u"5"_qs, u"Mai"_qs, u"1583"_qs}}
                                  << u"Anzeigen"_qs;
    QTest::newRow("empty day of birth")
        << Person{u"Anna"_qs, {QString(), u"Mai"_qs, u"1985"_qs}} << u"Anzeigen"_qs;
    QTest::newRow("copying with an invalid date of birth")
        << Person{u"Anna"_qs, {u"0"_qs, u"Mai"_qs, u"1985"_qs}} << u"Klemmbrett"_qs;
}

void tst_Tageskalenderfenster::ungueltig() {
    QFETCH(Person, person);
    QFETCH(QString, knopf);
    // A month on show first, so that the message is seen to take the grid away.
    const auto fenster = Kalender(Anna, 2024, 2);
    QVERIFY(!Raster(fenster.get())->leer());
    // A clipboard text set beforehand shows whether the failing click still copied something.
    QGuiApplication::clipboard()->setText(u"vorher"_qs);
    Person_eingeben(fenster.get(), person);
    // Made after the input and before the click, so its timer is waiting when the message box
    // opens.
    Meldungsfaenger meldung;
    klicken(fenster.get(), knopf);

    QVERIFY(meldung.gesehen);
    QCOMPARE(meldung.text,
             u"Falsches Datumsformat oder kein Name eingegeben!\nBitte Eingabe überprüfen..."_qs);
    QCOMPARE(meldung.titel, u"Ziru-Fehlermeldung"_qs);
    // The error takes away the month shown before, no result window opens and the clipboard keeps
    // "vorher".
    QVERIFY(Raster(fenster.get())->leer());
    QVERIFY(!Einzelfenster<f_Ausgabe3>::offen());
    QCOMPARE(QGuiApplication::clipboard()->text(), u"vorher"_qs);
}

void tst_Tageskalenderfenster::ohneGeburtsdatum_data() {
    QTest::addColumn<QString>("knopf"); // "" for the Enter key in the name box
    QTest::newRow("Anzeigen") << u"Anzeigen"_qs;
    QTest::newRow("Enter after the name") << QString();
    QTest::newRow("Clipboard") << u"Klemmbrett"_qs;
    QTest::newRow("Drucken") << u"Drucken"_qs;
}

// A name alone gives no month: nothing is computed for a date of birth nobody chose.
void tst_Tageskalenderfenster::ohneGeburtsdatum() {
    QFETCH(QString, knopf);
    f_Tageskalender fenster;
    fenster.show();
    // Only the name is typed: the birth boxes keep the empty start that oeffnen checks.
    auto* name = Element<QLineEdit>(&fenster, u"Eingabe"_qs);
    tippen(name, u"Anna"_qs);
    Monat_waehlen(&fenster, 2024, 2);
    QGuiApplication::clipboard()->setText(u"vorher"_qs);
    Meldungsfaenger meldung;
    if (knopf.isEmpty())
        QTest::keyClick(name, Qt::Key_Return);
    else
        klicken(&fenster, knopf);

    QVERIFY(meldung.gesehen);
    QCOMPARE(meldung.titel, u"Ziru-Fehlermeldung"_qs);
    QCOMPARE(meldung.text,
             u"Falsches Datumsformat oder kein Name eingegeben!\nBitte Eingabe überprüfen..."_qs);
    QVERIFY(Raster(&fenster)->leer());
    QCOMPARE(QGuiApplication::clipboard()->text(), u"vorher"_qs);
    QVERIFY(!Einzelfenster<f_Ausgabe3>::offen());
}

void tst_Tageskalenderfenster::klemmbrett() {
    const auto fenster = Kalender(Anna, 2024, 2);
    QGuiApplication::clipboard()->setText(u"vorher"_qs);
    klicken(fenster.get(), u"Klemmbrett"_qs);
    const QString text = QGuiApplication::clipboard()->text();
    // The expected text is built with the same engine functions for Anna, born 5 May 1985, in
    // February 2024: first the days, then the lines and the clipboard text made from them.
    const QList<Kalendertag> tage =
        Tageskalender_berechnen(u"Anna"_qs, {u"5"_qs, 5, u"1985"_qs, QString()}, 2024, 2);
    QCOMPARE(text, Zwischenablagetext(Kalenderzeilen(
                       u"Anna"_qs, {u"5"_qs, 5, u"1985"_qs, u"Mai"_qs}, 2024, 2, tage)));
    QVERIFY(text.startsWith(
        u"Tageskalender für Anna (geboren am 5. Mai 1985): Februar 2024\r\n01.02.2024  "_qs));
    // February 2024 has 29 days, so the heading line plus 29 day lines make 30 lines, each ending
    // in "\r\n". The equal count of '\n' shows that no line ends with a bare line feed.
    QCOMPARE(text.count(u"\r\n"_qs), 30);
    QCOMPARE(text.count(u'\n'), 30);
    QVERIFY(text.endsWith(u"\r\n"_qs));
    QVERIFY(text.contains(u"\r\n29.02.2024  "_qs));
}

void tst_Tageskalenderfenster::blaettern_data() {
    QTest::addColumn<QDate>("von");
    QTest::addColumn<QString>("wo"); // the control with the focus, or the button clicked
    QTest::addColumn<int>("taste");
    QTest::addColumn<QDate>("nach");
    QTest::newRow("Bild↓ in the name box, over the new year")
        << QDate(2024, 12, 1) << u"Eingabe"_qs << int(Qt::Key_PageDown) << QDate(2025, 1, 1);
    QTest::newRow("Bild↑ on the grid, back over the new year")
        << QDate(2025, 1, 1) << u"Monatsraster"_qs << int(Qt::Key_PageUp) << QDate(2024, 12, 1);
    QTest::newRow("Bild↓ in the month list")
        << QDate(2024, 2, 1) << u"Monat"_qs << int(Qt::Key_PageDown) << QDate(2024, 3, 1);
    QTest::newRow("Bild↑ in the year box")
        << QDate(2024, 3, 1) << u"Jahr"_qs << int(Qt::Key_PageUp) << QDate(2024, 2, 1);
    QTest::newRow("button for the month before")
        << QDate(2024, 3, 1) << u"Vormonat"_qs << 0 << QDate(2024, 2, 1);
    QTest::newRow("button for the month after")
        << QDate(2024, 2, 1) << u"Folgemonat"_qs << 0 << QDate(2024, 3, 1);
    // 1584 is the first year a month can be shown for, so Bild↑ from January 1584 leaves the month
    // unchanged.
    QTest::newRow("no month before 1584")
        << QDate(1584, 1, 1) << u"Eingabe"_qs << int(Qt::Key_PageUp) << QDate(1584, 1, 1);
}

void tst_Tageskalenderfenster::blaettern() {
    QFETCH(QDate, von);
    QFETCH(QString, wo);
    QFETCH(int, taste);
    QFETCH(QDate, nach);
    const auto fenster = Kalender(Anna, von.year(), von.month());
    // Key clicks reach the focused control only while the window is active.
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    QCOMPARE(Gezeigter_Monat(fenster.get()), von);
    auto* ziel = Element<QWidget>(fenster.get(), wo);
    // A taste of 0 means a mouse click on the named button instead of a key press.
    if (taste == 0) {
        QTest::mouseClick(ziel, Qt::LeftButton);
    } else {
        ziel->setFocus();
        QTest::keyClick(ziel, Qt::Key(taste));
    }
    QCOMPARE(Gezeigter_Monat(fenster.get()), nach);
    // The month list and the year box follow the grid; for example, one page on from December 2024
    // gives index 0 and 2025.
    QCOMPARE(Element<QComboBox>(fenster.get(), u"Monat"_qs)->currentIndex(), nach.month() - 1);
    QCOMPARE(Element<QSpinBox>(fenster.get(), u"Jahr"_qs)->value(), nach.year());
}

void tst_Tageskalenderfenster::drucken() {
    // The temporary folder and the PDF in it are removed when the test ends.
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(u"kalender.pdf"_qs);
    // The program-wide printer writes a PDF file in portrait orientation, so that its set-up can
    // be compared after printing.
    QPrinter& drucker = Programmdrucker();
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
    drucker.setPageOrientation(QPageLayout::Portrait);
    // The save dialog takes the name the printer set-up chose.
    Dateiauswahl_ersetzen(
        [](const Dateidialogwunsch& w) { return QDir(w.ordner).filePath(w.dateiname); });
    const auto fenster = Kalender(Anna, 2024, 9);
    klicken(fenster.get(), u"Drucken"_qs);
    // An empty function undoes the replacement, so later file dialogs are not answered by the
    // lambda.
    Dateiauswahl_ersetzen({});

    // pdfinfo and pdftotext have to be installed; without them the output is empty and the checks
    // fail.
    const QString info = Programmausgabe(u"pdfinfo"_qs, {pdf});
    QVERIFY2(info.contains(QRegularExpression(u"Pages:\\s+1\\n"_qs)), qPrintable(info));
    const QRegularExpressionMatch masse =
        QRegularExpression(u"Page size:\\s+([\\d.]+) x ([\\d.]+)"_qs).match(info);
    QVERIFY(masse.hasMatch());
    // A width larger than the height in pdfinfo's page size means the calendar came out landscape,
    // while the next check shows that the printer's own portrait setting is unchanged.
    QVERIFY2(masse.captured(1).toDouble() > masse.captured(2).toDouble(), "not landscape");
    QCOMPARE(drucker.pageLayout().orientation(), QPageLayout::Portrait); // set-up kept

    // simplified folds the PDF's line breaks and runs of blanks into single blanks, so each part
    // can be searched for as flat text.
    const QString text = Programmausgabe(u"pdftotext"_qs, {pdf, u"-"_qs}).simplified();
    qsizetype ab = 0;
    // Each part must appear after the one before it, because ab moves past the last match. The
    // parts are the program line with the Werbezeile, the notice, a rule of 63 hyphens, the
    // heading, the first and last weekday names and the keyword of day number 9.
    for (const QString& teil :
         {u"Auszug aus dem Programm Ziru - "_qs + Werbezeile(),
          u"Ausdruck nur für nichtkommerzielle Zwecke!"_qs, QString(63, u'-'),
          u"Tageskalender für Anna (geboren am 5. Mai 1985): September 2024"_qs, u"Montag"_qs,
          u"Sonntag"_qs, Tageszahl_Stichwort(9)}) {
        const qsizetype stelle = text.indexOf(teil.simplified(), ab);
        QVERIFY2(stelle >= 0, qPrintable(u"fehlt oder nicht in Folge: "_qs + teil));
        ab = stelle + teil.size();
    }
}

QTEST_MAIN(tst_Tageskalenderfenster)
#include "tst_tageskalenderfenster.moc"
