// February through every window and heading that names a month: the date boxes, the
// headings of the birth and day numbers, the profile window and its combined report,
// the report as a PDF document, the partner comparison and the day calendar.

#include "Fensterbedienung.h"
#include "engine/f_Geburtszahl.h"
#include "engine/f_Tageskalender.h"
#include "engine/f_Tageszahl.h"
#include "profile/Gesamtdokument.h"
#include "profile/f_Gesamt.h"
#include "profile/f_Partnervergleich.h"
#include "results/Ausgabepuffer.h"
#include "tables/Tabellen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace {

// Closes every modal window that comes up while it lives, noting the headings that
// the result buffer held for it.
class Ergebnisfaenger : public QObject {
public:
    // Starts a zero-interval timer, so nachsehen runs on every pass of the event loop, including
    // the nested loop a modal window runs. The catcher must exist before the click that opens the
    // window.
    Ergebnisfaenger() {
        m_takt.setInterval(0);
        connect(&m_takt, &QTimer::timeout, this, &Ergebnisfaenger::nachsehen);
        m_takt.start();
    }
    // Headings gathered in order, three per modal window closed: Kopfzeile, Titel2 and Titel3 of
    // the result buffer as they stood when the window was seen.
    QStringList texte;

private:
    // Returns at once while no modal window is up or it is still hidden, so nothing is recorded
    // too early. Each visible modal window adds its three buffer headings and is then closed,
    // which lets the waiting loop return.
    void nachsehen() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        const Puffer& p = Ausgabepuffer();
        texte << p.Kopfzeile << p.Titel2 << p.Titel3;
        modal->close();
    }
    QTimer m_takt;
};

// The month is chosen from its list, day and year are typed.
void Datum_setzen(QWidget* fenster, const QStringList& namen, const QDate& datum) {
    // Needs the three names in the order day, month, year. The list index is the month minus one,
    // so February selects entry 1; day and year go in as edit text because those boxes are typed
    // into.
    fenster->findChild<QComboBox*>(namen[0])->setEditText(QString::number(datum.day()));
    fenster->findChild<QComboBox*>(namen[1])->setCurrentIndex(datum.month() - 1);
    fenster->findChild<QComboBox*>(namen[2])->setEditText(QString::number(datum.year()));
}

// Box names for the birth date and the date of interest, in the order Datum_setzen expects.
const QStringList Geburtsfelder{u"GebTag"_qs, u"GebMon"_qs, u"GebJahr"_qs};
const QStringList Tagesfelder{u"RTag"_qs, u"RMon"_qs, u"RJahr"_qs};
// A fixed second date for places that need two: the birth date when the tested date is the date of
// interest, and the second partner's birth date.
const QDate Anna_geboren(1968, 3, 7);

// Reads the shown text of each combo box whose name ends in "Mon" or is exactly "Monat", so a
// place's month lists can be searched for February.
QStringList Monatslisten(QWidget* fenster) {
    QStringList texte;
    for (const auto* liste : fenster->findChildren<QComboBox*>()) {
        if (liste->objectName().endsWith(u"Mon"_qs) || liste->objectName() == u"Monat"_qs)
            texte << liste->currentText();
    }
    return texte;
}

QStringList Puffertexte() {
    const Puffer& p = Ausgabepuffer();
    return {p.Kopfzeile, p.Titel2, p.Titel3};
}

// Returns an empty string if the file cannot be written in full. The temporary directory and its
// file are removed when the function returns, after the tool has finished.
QString Pdftext(const QByteArray& pdf) {
    QTemporaryDir ordner;
    QFile datei(ordner.filePath(u"bericht.pdf"_qs));
    if (!datei.open(QIODevice::WriteOnly) || datei.write(pdf) != pdf.size())
        return {};
    datei.close();
    QProcess werkzeug;
    // The "-" argument makes pdftotext write the text to standard output, which is read back here;
    // waiting with -1 sets no time limit.
    werkzeug.start(u"pdftotext"_qs, {datei.fileName(), u"-"_qs});
    werkzeug.waitForFinished(-1);
    return QString::fromUtf8(werkzeug.readAllStandardOutput());
}

// Every text the place shows for the date, one entry per line.
QStringList Texte(const QString& ort, const QDate& datum) {
    // Each branch opens the place's window and fills it, then reads its month lists before the
    // click and its results after. Both land in one list for the caller to search.
    QStringList texte;
    if (ort == u"Die Geburtszahl") {
        f_Geburtszahl fenster;
        fenster.show();
        Datum_setzen(&fenster, Geburtsfelder, datum);
        texte << Monatslisten(&fenster);
        klicken(&fenster, u"Command1"_qs);
        texte << Puffertexte();
    } else if (ort.startsWith(u"Die Tageszahl")) {
        f_Tageszahl fenster;
        fenster.show();
        fenster.findChild<QLineEdit*>(u"Eingabe"_qs)->setText(u"Anna"_qs);
        // For the "Geburtsdatum" row the tested date is the birth date and 1 June 2024 is the date
        // of interest. Otherwise Anna's birth date stays fixed and the tested date becomes the
        // date of interest.
        const bool geburt = ort.endsWith(u"Geburtsdatum");
        Datum_setzen(&fenster, Geburtsfelder, geburt ? datum : Anna_geboren);
        Datum_setzen(&fenster, Tagesfelder, geburt ? QDate(2024, 6, 1) : datum);
        texte << Monatslisten(&fenster);
        klicken(&fenster, u"Command1"_qs);
        texte << Puffertexte();
    } else if (ort == u"Dateneingabe") {
        f_Gesamt fenster;
        fenster.show();
        fenster.findChild<QLineEdit*>(u"Eingabe"_qs)->setText(u"Anna"_qs);
        fenster.findChild<QLineEdit*>(u"Eingabe2"_qs)->setText(u"AB"_qs);
        Datum_setzen(&fenster, Geburtsfelder, datum);
        Datum_setzen(&fenster, Tagesfelder, datum);
        // Ticks Check2 and Check3 so the combined report has sections to show.
        for (const char* wahl : {"Check2", "Check3"})
            fenster.findChild<QCheckBox*>(QLatin1String(wahl))->setChecked(true);
        texte << Monatslisten(&fenster);
        // Created before the click so its timer is already running when the report opens its modal
        // windows.
        Ergebnisfaenger faenger;
        klicken(&fenster, u"Command4"_qs);
        texte << faenger.texte;
    } else if (ort == u"Gesamtdeutung als PDF-Datei") {
        Profileingabe eingabe{u"Anna"_qs, u"AB"_qs, {}, {}, {}};
        // Birth date and date of interest both take the tested date. QStringList::value gives an
        // empty name for an index outside the list instead of failing.
        for (Datumseingabe* d : {&eingabe.geburt, &eingabe.tagesdatum})
            *d = {QString::number(datum.day()), datum.month(), QString::number(datum.year()),
                  Monatsnamen().value(datum.month() - 1)};
        // Ticks the second and third section boxes, by zero-based index.
        eingabe.gewaehlt[1] = eingabe.gewaehlt[2] = true;
        const Gesamtdokument dokument =
            Gesamtdokument_erstellen(eingabe, QDateTime(datum, QTime(12, 0)));
        // The pdftotext output is split into lines and each line is trimmed, so a heading matches
        // whatever spacing the layout puts around it.
        for (const QString& zeile : Pdftext(dokument.pdf).split(u'\n'))
            texte << zeile.trimmed();
    } else if (ort == u"Der Partnervergleich") {
        f_Partnervergleich fenster;
        fenster.show();
        fenster.findChild<QLineEdit*>(u"Name1"_qs)->setText(u"Anna"_qs);
        fenster.findChild<QLineEdit*>(u"Name2"_qs)->setText(u"Bernd"_qs);
        Datum_setzen(&fenster, {u"GebTag1"_qs, u"GebMon1"_qs, u"GebJahr1"_qs}, datum);
        // The first partner is born on the tested date, the second on Anna's fixed birth date.
        Datum_setzen(&fenster, {u"GebTag2"_qs, u"GebMon2"_qs, u"GebJahr2"_qs}, Anna_geboren);
        texte << Monatslisten(&fenster);
        klicken(&fenster, u"Vergleichen"_qs);
        for (const QString& zeile : fenster.ergebniszeilen())
            texte << zeile.trimmed();
    } else if (ort == u"Der Tageskalender") {
        f_Tageskalender fenster;
        fenster.show();
        fenster.findChild<QLineEdit*>(u"Eingabe"_qs)->setText(u"Anna"_qs);
        Datum_setzen(&fenster, Geburtsfelder, datum);
        // The calendar's own month list and year box choose the month shown; with the leap day
        // that is February 2024, as the expected heading has it.
        fenster.findChild<QComboBox*>(u"Monat"_qs)->setCurrentIndex(datum.month() - 1);
        fenster.findChild<QSpinBox*>(u"Jahr"_qs)->setValue(datum.year());
        texte << Monatslisten(&fenster);
        klicken(&fenster, u"Klemmbrett"_qs);
        // The clipboard text is split on CRLF, giving one entry per line of the copied calendar.
        texte << QGuiApplication::clipboard()->text().split(u"\r\n"_qs);
    }
    return texte;
}

} // namespace

class tst_Februar : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void ueberallFebruar_data();
    void ueberallFebruar();

private:
    // Empty working directory for the whole run, removed when the test object is destroyed.
    QTemporaryDir m_ordner;
    QString m_anfang;
};

void tst_Februar::initTestCase() {
    // The tables are loaded once before any row, since every place reads its texts from them.
    Tabellen_laden();
    // The profile window looks for "Start.zru" in the working directory: an empty one.
    QVERIFY(m_ordner.isValid());
    // The former working directory is kept in m_anfang before the switch.
    m_anfang = QDir::currentPath();
    QDir::setCurrent(m_ordner.path());
}

void tst_Februar::cleanup() {
    // Closes every window after each row so none carries over into the next.
    alleFensterSchliessen();
}

void tst_Februar::ueberallFebruar_data() {
    QTest::addColumn<QString>("ort");
    QTest::addColumn<QDate>("datum");
    QTest::addColumn<QString>("erwartet"); // one of the texts, as the place shows it

    // 29 February 2024 is a leap day, so the heading must name a date that only February of a leap
    // year has.
    const QDate schalttag(2024, 2, 29);
    QTest::newRow("birth number: month list")
        << u"Die Geburtszahl"_qs << schalttag << u"Februar"_qs;
    QTest::newRow("birth number: heading")
        << u"Die Geburtszahl"_qs << schalttag << u"Die Geburtszahl für den 29. Februar 2024"_qs;
    QTest::newRow("day number: date of birth")
        << u"Die Tageszahl, Geburtsdatum"_qs << QDate(1990, 2, 1)
        << u"Geburtsdatum: 1. Februar 1990"_qs;
    // The date-of-interest label has two blanks before the colon, and the expected text must match
    // it exactly.
    QTest::newRow("day number: date of interest")
        << u"Die Tageszahl, Tagesdatum"_qs << QDate(2025, 2, 28)
        << u"Tagesdatum  : 28. Februar 2025"_qs;
    QTest::newRow("profile window: month list")
        << u"Dateneingabe"_qs << QDate(2000, 2, 14) << u"Februar"_qs;
    QTest::newRow("combined report: birth number")
        << u"Dateneingabe"_qs << QDate(2000, 2, 14)
        << u"Die Geburtszahl für den 14. Februar 2000"_qs;
    QTest::newRow("combined report: day number")
        << u"Dateneingabe"_qs << QDate(2000, 2, 14) << u"Tagesdatum  : 14. Februar 2000"_qs;
    QTest::newRow("report as PDF: title page")
        << u"Gesamtdeutung als PDF-Datei"_qs << QDate(1984, 2, 2)
        << u"Geburtsdatum: 2. Februar 1984"_qs;
    QTest::newRow("report as PDF: birth number heading")
        << u"Gesamtdeutung als PDF-Datei"_qs << QDate(1984, 2, 2)
        << u"Die Geburtszahl für den 2. Februar 1984"_qs;
    QTest::newRow("partner comparison")
        << u"Der Partnervergleich"_qs << QDate(1972, 2, 10) << u"geboren am 10. Februar 1972"_qs;
    QTest::newRow("day calendar: month list")
        << u"Der Tageskalender"_qs << schalttag << u"Februar"_qs;
    QTest::newRow("day calendar: clipboard heading")
        << u"Der Tageskalender"_qs << schalttag
        << u"Tageskalender für Anna (geboren am 29. Februar 2024): Februar 2024"_qs;
}

void tst_Februar::ueberallFebruar() {
    QFETCH(QString, ort);
    QFETCH(QDate, datum);
    QFETCH(QString, erwartet);
    // Emptying the buffer first keeps a heading left by an earlier row from matching this one.
    Puffer_leeren();
    const QStringList texte = Texte(ort, datum);
    // On failure all texts are printed joined by " | ", so the actual spelling can be seen.
    QVERIFY2(texte.contains(erwartet), qPrintable(texte.join(u" | ")));
    // Also fails if any text holds "Feburar", the form with two letters swapped, even when the
    // expected text was found.
    for (const QString& text : texte)
        QVERIFY2(!text.contains(u"Feburar"_qs), qPrintable(text));
}

QTEST_MAIN(tst_Februar)
#include "tst_februar.moc"
