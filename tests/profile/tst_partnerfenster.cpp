// The window "Der Partnervergleich" driven once from the first key to the clipboard,
// and its answers to inputs without a number and to a file that is no profile.
#include "Fensterbedienung.h"
#include "common/Anfang.h"
#include "common/Einzelfenster.h"
#include "common/Hilfeseite.h"
#include "profile/Profildatei.h"
#include "profile/f_Partnervergleich.h"
#include "tables/Tabellen.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// One message box as the catcher saw it; symbol stays NoIcon until a box's icon is copied in.
struct Meldung {
    QString titel;
    QString text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
};

// Answers every message box that comes up while it lives with OK, noting what it said.
class Meldungsfaenger : public QObject {
public:
    // A zero-interval timer fires on every pass of the event loop, including the loop a modal
    // message box runs while it is open. So a box opened by a click in the test is recorded and
    // closed with OK, and the click returns. A modal widget that is not a QMessageBox is left
    // alone.
    Meldungsfaenger() {
        m_takt.setInterval(0);
        connect(&m_takt, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                meldungen << Meldung{box->windowTitle(), box->text(), box->icon()};
                box->button(QMessageBox::Ok)->click();
            }
        });
        m_takt.start();
    }
    // Recorded in the order the boxes were answered; the tests check that the size is exactly 1,
    // so a second box for the same input fails them.
    QList<Meldung> meldungen;

private:
    // A member, so it stops with the catcher at the end of its scope and cannot answer boxes in
    // later tests.
    QTimer m_takt;
};

// Sets one person's date of birth; seite "1" or "2" is appended to the box names, for example
// GebTag1. Day and year are typed as a user would. monat counts from 1 and becomes an index, so 5
// selects index 4 and 12 selects the entry the main test expects to read "Dezember".
void Datum_tippen(QWidget* fenster, const QString& seite, const QString& tag, int monat,
                  const QString& jahr) {
    for (const auto& [name, text] :
         {std::pair{u"GebTag"_qs, tag}, std::pair{u"GebJahr"_qs, jahr}}) {
        auto* feld = Teil<QComboBox>(fenster, name + seite);
        // Clearing first makes the typed text replace what the editable box held instead of being
        // appended to it.
        feld->lineEdit()->clear();
        QTest::keyClicks(feld->lineEdit(), text);
    }
    Teil<QComboBox>(fenster, u"GebMon"_qs + seite)->setCurrentIndex(monat - 1);
}

} // namespace

class tst_Partnerfenster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Closing every window after each test and data row makes the next zeigen() build a new
    // window, so no name or date is carried over from an earlier row.
    void cleanup() { alleFensterSchliessen(); }
    void vonAnfangBisZwischenablage();
    void ohneZahlKeinErgebnis_data();
    void ohneZahlKeinErgebnis();
    void ohneGeburtsdatum_data();
    void ohneGeburtsdatum();
    void keineZiruDatei();

private:
    // Holds the profile files written by the tests; removed with the test object.
    QTemporaryDir m_ordner;
    QString m_auswahl; // what the file dialog answers
};

// The file dialog is replaced once for all tests, so each test sets m_auswahl before it clicks a
// "Laden" button.
void tst_Partnerfenster::initTestCase() {
    Tabellen_laden();
    QVERIFY(m_ordner.isValid());
    Dateiauswahl_ersetzen([this](const Dateidialogwunsch&) { return m_auswahl; });
}

void tst_Partnerfenster::vonAnfangBisZwischenablage() {
    const QString datei = m_ordner.filePath(u"juergen.zru"_qs);
    QFile profil(datei);
    QVERIFY(profil.open(QIODevice::WriteOnly));
    // Fields in order: name, initials, day, month, year, and an empty last field; month 12 is
    // checked after loading.
    profil.write(*Profil_schreiben({u"Jürgen Strauß"_qs, u"JS"_qs, u"31"_qs, 12, u"1999"_qs, {}}));
    profil.close();
    m_auswahl = datei;

    auto* fenster = Einzelfenster<f_Partnervergleich>::zeigen();
    // A second zeigen() while the window is open returns the same window rather than a new one.
    QCOMPARE(Einzelfenster<f_Partnervergleich>::zeigen(), fenster);
    QCOMPARE(fenster->windowTitle(), u"Der Partnervergleich"_qs);
    QCOMPARE(Hilfeseite(fenster), u"partnervergleich.html"_qs);
    auto* name1 = Teil<QLineEdit>(fenster, u"Name1"_qs);
    QCOMPARE(fenster->focusWidget(), name1);

    tippen(name1, u"Anna"_qs);
    Datum_tippen(fenster, u"1"_qs, u"5"_qs, 5, u"1985"_qs);
    klicken(fenster, u"Laden2"_qs);
    // The second side is filled from the file in m_auswahl, set above.
    QCOMPARE(Teil<QLineEdit>(fenster, u"Name2"_qs)->text(), u"Jürgen Strauß"_qs);
    QCOMPARE(Teil<QComboBox>(fenster, u"GebMon2"_qs)->currentText(), u"Dezember"_qs);

    // Enter in a box runs the default button "&Vergleichen".
    QTest::keyClick(name1, Qt::Key_Return);
    // The result is read once, after Return has run the comparison.
    const QString text = Teil<QPlainTextEdit>(fenster, u"Ergebnis"_qs)->toPlainText();
    QVERIFY(text.contains(u"Namenszahl 3, Geburtszahl 6"_qs));
    QVERIFY(text.contains(u"  Aus Sicht der 3 steht die 8 in Harmonie.\n"
                          "  Aus Sicht der 8 ist die 3 neutral."_qs));
    QVERIFY(text.contains(u"Gesamtbild: Die Zahlen bleiben meist neutral"_qs));
    QCOMPARE(Teil<QPlainTextEdit>(fenster, u"Ergebnis"_qs)->font().fixedPitch(), true);

    klicken(fenster, u"Clipboard"_qs);
    const QString ablage = QGuiApplication::clipboard()->text();
    QVERIFY(ablage.startsWith(u"Der Partnervergleich\r\n====="_qs));
    // The clipboard holds the result lines joined with CRLF, plus one trailing CRLF.
    QCOMPARE(ablage, fenster->ergebniszeilen().join(u"\r\n"_qs) + u"\r\n"_qs);

    klicken(fenster, u"Schliessen"_qs);
    QVERIFY(!Einzelfenster<f_Partnervergleich>::offen());
}

void tst_Partnerfenster::ohneZahlKeinErgebnis_data() {
    QTest::addColumn<QString>("name2");
    QTest::addColumn<QString>("jahr2");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("second name empty")
        << QString() << u"1999"_qs << u"Bitte geben Sie den Namen der zweiten Person ein."_qs;
    QTest::newRow("second year empty")
        << u"Jo"_qs << QString()
        << u"Das Geburtsdatum der zweiten Person ergibt keine Geburtszahl: Bitte wählen Sie "
           "einen Tag von 1 bis 31, einen Monat und ein Jahr nach 1583."_qs;
}

// A valid comparison runs first, so the later empty result proves that the error clears an earlier
// result rather than merely producing none.
void tst_Partnerfenster::ohneZahlKeinErgebnis() {
    QFETCH(QString, name2);
    QFETCH(QString, jahr2);
    QFETCH(QString, meldung);
    auto* fenster = Einzelfenster<f_Partnervergleich>::zeigen();
    tippen(Teil<QLineEdit>(fenster, u"Name1"_qs), u"Anna"_qs);
    Datum_tippen(fenster, u"1"_qs, u"5"_qs, 5, u"1985"_qs);
    tippen(Teil<QLineEdit>(fenster, u"Name2"_qs), u"Bea"_qs);
    Datum_tippen(fenster, u"2"_qs, u"1"_qs, 1, u"1990"_qs);
    klicken(fenster, u"Vergleichen"_qs);
    QVERIFY(!fenster->ergebniszeilen().isEmpty());

    // Set directly instead of typed, so an empty value needs no key presses.
    Teil<QLineEdit>(fenster, u"Name2"_qs)->setText(name2);
    Teil<QComboBox>(fenster, u"GebJahr2"_qs)->setEditText(jahr2);
    // Created only now, so any box from the first comparison would not be counted.
    Meldungsfaenger faenger;
    klicken(fenster, u"Vergleichen"_qs);
    QCOMPARE(faenger.meldungen.size(), 1);
    QCOMPARE(faenger.meldungen[0].titel, u"Daten-Eingabefehler"_qs);
    QCOMPARE(faenger.meldungen[0].text, meldung);
    QCOMPARE(faenger.meldungen[0].symbol, QMessageBox::Critical);
    QVERIFY(fenster->ergebniszeilen().isEmpty());
    QVERIFY(Teil<QPlainTextEdit>(fenster, u"Ergebnis"_qs)->toPlainText().isEmpty());
}

void tst_Partnerfenster::ohneGeburtsdatum_data() {
    QTest::addColumn<bool>("ersteGeboren"); // whether the first person's date is chosen
    QTest::addColumn<QString>("meldung");
    QTest::newRow("both dates untouched")
        << false << u"Bitte geben Sie das Geburtsdatum der ersten Person ein."_qs;
    QTest::newRow("only the first date chosen")
        << true << u"Bitte geben Sie das Geburtsdatum der zweiten Person ein."_qs;
}

// The window guesses no date of birth: it opens with empty dates and asks for them.
void tst_Partnerfenster::ohneGeburtsdatum() {
    // Index -1 for the month box means no month is selected; day and year hold empty text.
    QFETCH(bool, ersteGeboren);
    QFETCH(QString, meldung);
    auto* fenster = Einzelfenster<f_Partnervergleich>::zeigen();
    for (const QString seite : {u"1"_qs, u"2"_qs}) {
        QCOMPARE(Teil<QComboBox>(fenster, u"GebTag"_qs + seite)->currentText(), QString());
        QCOMPARE(Teil<QComboBox>(fenster, u"GebMon"_qs + seite)->currentIndex(), -1);
        QCOMPARE(Teil<QComboBox>(fenster, u"GebJahr"_qs + seite)->currentText(), QString());
    }
    tippen(Teil<QLineEdit>(fenster, u"Name1"_qs), u"Anna"_qs);
    tippen(Teil<QLineEdit>(fenster, u"Name2"_qs), u"Bea"_qs);
    // Without this, neither date is set and the first person's date is reported first; with it,
    // only the second is missing.
    if (ersteGeboren)
        Datum_tippen(fenster, u"1"_qs, u"5"_qs, 5, u"1985"_qs);
    Meldungsfaenger faenger;
    // Return in the second name box runs the default button, as in the main test.
    QTest::keyClick(Teil<QLineEdit>(fenster, u"Name2"_qs), Qt::Key_Return);
    QCOMPARE(faenger.meldungen.size(), 1);
    QCOMPARE(faenger.meldungen[0].titel, u"Daten-Eingabefehler"_qs);
    QCOMPARE(faenger.meldungen[0].text, meldung);
    QVERIFY(fenster->ergebniszeilen().isEmpty());
    QVERIFY(Teil<QPlainTextEdit>(fenster, u"Ergebnis"_qs)->toPlainText().isEmpty());
}

// A file that is no profile changes nothing on that side.
void tst_Partnerfenster::keineZiruDatei() {
    const QString datei = m_ordner.filePath(u"kurz.zru"_qs);
    QFile profil(datei);
    QVERIFY(profil.open(QIODevice::WriteOnly));
    // Three quoted lines, far fewer than a profile has, so loading must fail.
    profil.write("\"Nur\"\r\n\"eine\"\r\n\"Zeile\"\r\n");
    profil.close();
    m_auswahl = datei;

    auto* fenster = Einzelfenster<f_Partnervergleich>::zeigen();
    tippen(Teil<QLineEdit>(fenster, u"Name1"_qs), u"Anna"_qs);
    Meldungsfaenger faenger;
    klicken(fenster, u"Laden1"_qs);
    QCOMPARE(faenger.meldungen.size(), 1);
    QCOMPARE(faenger.meldungen[0].titel, u"Ziru-Fehlermeldung"_qs);
    QCOMPARE(faenger.meldungen[0].text,
             u"Fehler beim Versuch, die Datei zu öffnen!\nMöglicherweise keine Ziru-Datei!"_qs);
    // The name typed before the failed load is still there, so nothing on that side was
    // overwritten.
    QCOMPARE(Teil<QLineEdit>(fenster, u"Name1"_qs)->text(), u"Anna"_qs);
}

// QTEST_MAIN creates a full application, which the widgets, the clipboard and the modal boxes
// need.
QTEST_MAIN(tst_Partnerfenster)
#include "tst_partnerfenster.moc"
