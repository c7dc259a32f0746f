/*
 * Drives the single f_Rechenweg window through its widgets as a user would, and checks what it
 * shows. Tables are loaded once before any test, and every window is closed after each test, so
 * each test starts from a fresh window. Each data row types a name, initials and a date of birth,
 * then starts the calculation by Enter in a chosen box or by the Rechnen button. The test then
 * looks for the expected lines in the Ausgabe text and checks that Clip puts that whole text on
 * the clipboard.
 */
#include "Fensterbedienung.h"
#include "common/Einzelfenster.h"
#include "common/Hilfeseite.h"
#include "engine/Rechenweg.h"
#include "engine/f_Rechenweg.h"
#include "tables/Tabellen.h"

#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// Finds a combo box of the window by object name; findChild returns null when no child has that
// name.
QComboBox* liste(QWidget* fenster, const QString& name) {
    return fenster->findChild<QComboBox*>(name);
}

} // namespace

class tst_Rechenwegfenster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Tabellen_laden(); }
    void cleanup() { alleFensterSchliessen(); }
    void oeffnen();
    void rechnen_data();
    void rechnen();
};

void tst_Rechenwegfenster::oeffnen() {
    f_Rechenweg* fenster = Einzelfenster<f_Rechenweg>::zeigen();
    QCOMPARE(fenster->windowTitle(), u"Der Rechenweg"_qs);
    QCOMPARE(fenster->focusWidget(), fenster->findChild<QLineEdit*>(u"Eingabe"_qs));
    QCOMPARE(Hilfeseite(fenster), u"rechenweg.html"_qs);
    // The date of birth starts empty, the day date at today.
    QCOMPARE(liste(fenster, u"GebTag"_qs)->currentText(), QString());
    QCOMPARE(liste(fenster, u"GebMon"_qs)->currentIndex(), -1);
    QCOMPARE(liste(fenster, u"GebJahr"_qs)->currentText(), QString());
    QCOMPARE(liste(fenster, u"RTag"_qs)->currentText(),
             QString::number(QDate::currentDate().day()));
    // A second zeigen must hand back the window that is already open, not a new one.
    QCOMPARE(Einzelfenster<f_Rechenweg>::zeigen(), fenster);
}

void tst_Rechenwegfenster::rechnen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("initialen");
    QTest::addColumn<QString>("gebTag");
    QTest::addColumn<int>("gebMonat");
    QTest::addColumn<QString>("gebJahr");
    QTest::addColumn<QString>("ausloeser"); // where Enter is pressed, or "Klick"
    QTest::addColumn<QStringList>("erwartet");
    // Müller is prepared to MUELLER: 13+21+5+12+12+5+18 = 86. The consonants M, L, L, R give 55
    // and the vowels U, E, E give 31. Each sum is then reduced by digit sums, for example 86 → 14
    // → 5.
    QTest::newRow("Müller, Enter in the name box")
        << u"Müller"_qs << QString() << QString() << 0 << QString() << u"Eingabe"_qs
        << QStringList{u"  ü → UE"_qs, u"  Namenszahl: 86 → 14 → 5"_qs,
                       u"  Inneres Ich: 55 → 10 → 1"_qs, u"  Verborgenes Ich: 31 → 4"_qs};
    QTest::newRow("31 December 1999, Enter in the year box")
        << QString() << QString() << u"31"_qs << 12 << u"1999"_qs << u"GebJahr"_qs
        << QStringList{u"  3 + 1 + 1 + 2 + 1 + 9 + 9 + 9 = 35"_qs, u"  Geburtszahl: 35 → 8"_qs};
    // The initials JS give 10 + 19 = 29 → 11 → 2, and 1.2.1984 gives 1+2+1+9+8+4 = 25 → 7.
    QTest::newRow("Jürgen Strauß and initials, click on Rechnen")
        << u"Jürgen Strauß"_qs << u"JS"_qs << u"1"_qs << 2 << u"1984"_qs << u"Klick"_qs
        << QStringList{u"  ß → SS"_qs, u"  Namenszahl: 197 → 17 → 8"_qs,
                       u"  Initialenzahl: 29 → 11 → 2"_qs, u"  Geburtszahl: 25 → 7"_qs};
}

// Types the inputs, runs "&Rechnen", and copies the working to the clipboard.
void tst_Rechenwegfenster::rechnen() {
    QFETCH(QString, name);
    QFETCH(QString, initialen);
    QFETCH(QString, gebTag);
    QFETCH(int, gebMonat);
    QFETCH(QString, gebJahr);
    QFETCH(QString, ausloeser);
    QFETCH(QStringList, erwartet);
    f_Rechenweg* fenster = Einzelfenster<f_Rechenweg>::zeigen();
    tippen(fenster->findChild<QLineEdit*>(u"Eingabe"_qs), name);
    tippen(fenster->findChild<QLineEdit*>(u"Initialen"_qs), initialen);
    tippen(liste(fenster, u"GebTag"_qs)->lineEdit(), gebTag);
    // A month of 0 in the data gives index -1, which leaves the month box empty, as in the first
    // row.
    liste(fenster, u"GebMon"_qs)->setCurrentIndex(gebMonat - 1);
    tippen(liste(fenster, u"GebJahr"_qs)->lineEdit(), gebJahr);
    // Any trigger name that is not a line edit is taken as a combo box, and its editable line gets
    // the Enter.
    if (ausloeser == u"Klick"_qs)
        klicken(fenster, u"Rechnen"_qs);
    else if (auto* feld = fenster->findChild<QLineEdit*>(ausloeser))
        QTest::keyClick(feld, Qt::Key_Return);
    else
        QTest::keyClick(liste(fenster, ausloeser)->lineEdit(), Qt::Key_Return);

    // Splitting on newlines lets each expected line, with its two-blank indent, be found anywhere
    // in the output.
    const QStringList gezeigt =
        fenster->findChild<QPlainTextEdit*>(u"Ausgabe"_qs)->toPlainText().split(u'\n');
    for (const QString& zeile : erwartet)
        QVERIFY2(gezeigt.contains(zeile), qPrintable(zeile));

    // Seeding the clipboard with other text makes sure the comparison below sees what Clip wrote,
    // not what was there before.
    QApplication::clipboard()->setText(u"vorher"_qs);
    klicken(fenster, u"Clip"_qs);
    // Clip must join the shown lines with CRLF and end with one more CRLF.
    QCOMPARE(QApplication::clipboard()->text(), gezeigt.join(u"\r\n"_qs) + u"\r\n"_qs);
}

QTEST_MAIN(tst_Rechenwegfenster)
#include "tst_rechenwegfenster.moc"
