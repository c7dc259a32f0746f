// Printing through a real CUPS server: the test's own cupsd (Druckserver.h) with a queue as
// its default. Each printout has to arrive as one job, named with its window's caption,
// whose document holds the window's text; a queue that refuses jobs has to say so.

#include "Druckserver.h"
#include "Fensterbedienung.h"
#include "common/Drucker.h"
#include "common/Einzelfenster.h"
#include "engine/f_Namenszahl.h"
#include "engine/f_Tageskalender.h"
#include "profile/f_Partnervergleich.h"
#include "results/f_Ausgabe2.h"
#include "tables/Tabellen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>

namespace {

template <typename T> T* Element(QWidget* fenster, const QString& name) {
    auto* element = fenster->findChild<T*>(name);
    if (!element)
        qFatal("no control %s", qPrintable(name));
    return element;
}

void Datum_waehlen(QWidget* fenster, const QString& tag, const QString& monat, const QString& jahr,
                   const QString& vorsilbe, const QString& nachsilbe) {
    for (const auto& [feld, text] : {std::pair{u"Tag"_qs, tag}, std::pair{u"Jahr"_qs, jahr}}) {
        auto* liste = Element<QComboBox>(fenster, vorsilbe + feld + nachsilbe);
        liste->setEditText(QString());
        tippen(liste, text);
    }
    auto* liste = Element<QComboBox>(fenster, vorsilbe + u"Mon"_qs + nachsilbe);
    liste->setCurrentIndex(liste->findText(monat));
}

// The window to print, and the lines its printout has to hold, in this order.
struct Druckvorlage {
    QWidget* fenster = nullptr;
    QString knopf;
    QStringList zeilen;
};

Druckvorlage Ergebnisfenster() {
    auto* thema = Einzelfenster<f_Namenszahl>::zeigen();
    tippen(Element<QLineEdit>(thema, u"Eingabe"_qs), u"Jürgen"_qs);
    klicken(thema, u"Command1"_qs);
    auto* ergebnis = Einzelfenster<f_Ausgabe2>::offen();
    if (!ergebnis)
        qFatal("no result window");
    return {ergebnis, u"Command3"_qs, ergebnis->Textzeilen()};
}

Druckvorlage Tageskalender() {
    auto* kalender = Einzelfenster<f_Tageskalender>::zeigen();
    tippen(Element<QLineEdit>(kalender, u"Eingabe"_qs), u"Anna"_qs);
    Datum_waehlen(kalender, u"5"_qs, u"Mai"_qs, u"1985"_qs, u"Geb"_qs, QString());
    Element<QSpinBox>(kalender, u"Jahr"_qs)->setValue(2024);
    Element<QComboBox>(kalender, u"Monat"_qs)->setCurrentIndex(8);
    klicken(kalender, u"Anzeigen"_qs);
    return {kalender,
            u"Drucken"_qs,
            {u"Tageskalender für Anna (geboren am 5. Mai 1985): September 2024"_qs, u"Montag"_qs,
             u"Sonntag"_qs}};
}

Druckvorlage Partnervergleich() {
    auto* vergleich = Einzelfenster<f_Partnervergleich>::zeigen();
    tippen(Element<QLineEdit>(vergleich, u"Name1"_qs), u"Anna"_qs);
    Datum_waehlen(vergleich, u"5"_qs, u"Mai"_qs, u"1985"_qs, u"Geb"_qs, u"1"_qs);
    tippen(Element<QLineEdit>(vergleich, u"Name2"_qs), u"Jürgen Strauß"_qs);
    Datum_waehlen(vergleich, u"31"_qs, u"Dezember"_qs, u"1999"_qs, u"Geb"_qs, u"2"_qs);
    klicken(vergleich, u"Vergleichen"_qs);
    return {vergleich, u"Drucken"_qs, vergleich->ergebniszeilen()};
}

QString Text_des_Dokuments(const QString& datei) {
    QProcess werkzeug;
    werkzeug.start(u"pdftotext"_qs, {datei, u"-"_qs});
    werkzeug.waitForFinished(-1);
    return QString::fromUtf8(werkzeug.readAllStandardOutput());
}

// Answers the message box that comes up while it lives with OK, noting what it said.
class Meldungsfaenger : public QObject {
public:
    Meldungsfaenger() {
        m_takt.setInterval(0);
        connect(&m_takt, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                titel << box->windowTitle();
                texte << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        m_takt.start();
    }
    QStringList titel;
    QStringList texte;

private:
    QTimer m_takt;
};

} // namespace

class tst_Cupsdruck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup() { alleFensterSchliessen(); }
    void einAuftragJeAusdruck_data();
    void einAuftragJeAusdruck();
    void abweisendeWarteschlange();

private:
    Druckserver m_server;
};

void tst_Cupsdruck::initTestCase() {
    Tabellen_laden();
    // No skip: without the server these tests would not show that printing works.
    const QString fehler = m_server.starten();
    QVERIFY2(fehler.isEmpty(),
             qPrintable(u"Der Druckserver der Tests ließ sich nicht starten:\n"_qs + fehler));
    QCOMPARE(QPrinterInfo::defaultPrinterName(), Druckserver::Warteschlange);
    QCOMPARE(Programmdrucker().printerName(), Druckserver::Warteschlange);
    QCOMPARE(Programmdrucker().outputFormat(), QPrinter::NativeFormat);
}

void tst_Cupsdruck::einAuftragJeAusdruck_data() {
    QTest::addColumn<int>("fenster");
    QTest::newRow("result window of the name number") << 0;
    QTest::newRow("day calendar") << 1;
    QTest::newRow("partner comparison") << 2;
}

void tst_Cupsdruck::einAuftragJeAusdruck() {
    QFETCH(int, fenster);
    const Druckvorlage vorlage = fenster == 0   ? Ergebnisfenster()
                                 : fenster == 1 ? Tageskalender()
                                                : Partnervergleich();
    const QList<Druckauftrag> vorher = m_server.auftraege();

    klicken(vorlage.fenster, vorlage.knopf);

    QList<Druckauftrag> nachher;
    QTRY_VERIFY_WITH_TIMEOUT(
        (nachher = m_server.auftraege()).size() > vorher.size() && nachher.last().fertig, 20000);
    QCOMPARE(nachher.size(), vorher.size() + 1);
    const Druckauftrag& auftrag = nachher.last();
    QCOMPARE(auftrag.titel, vorlage.fenster->windowTitle());
    const QString text = Text_des_Dokuments(auftrag.dokument).simplified();
    qsizetype ab = 0;
    bool getrennt = false;
    for (const QString& zeile : QStringList{u"Auszug aus dem Programm Ziru"_qs} + vorlage.zeilen) {
        // Rules of dashes and equals signs come out of text extraction in pieces.
        static const QRegularExpression wort(u"\\w"_qs);
        if (!zeile.contains(wort))
            continue;
        // Text extraction joins a word divided at the end of a line: its two halves are
        // not looked for.
        QString gesucht = zeile.simplified();
        if (getrennt)
            gesucht = gesucht.section(u' ', 1);
        getrennt = gesucht.endsWith(u'-');
        if (getrennt)
            gesucht.truncate(qMax(0, gesucht.lastIndexOf(u' ')));
        // Wide gaps of a justified line may come out as columns, its words in another
        // order: each word has to be near the line's first one.
        const QStringList woerter = gesucht.split(u' ', Qt::SkipEmptyParts);
        if (woerter.isEmpty())
            continue;
        const qsizetype stelle = text.indexOf(woerter.first(), ab);
        QVERIFY2(stelle >= 0, qPrintable(u"fehlt oder nicht in Folge: "_qs + zeile));
        const QString umgebung = text.mid(stelle, 2 * gesucht.size() + 80);
        for (const QString& w : woerter)
            QVERIFY2(umgebung.contains(w), qPrintable(u"fehlt: „%1“ in „%2“"_qs.arg(w, zeile)));
        ab = stelle + woerter.first().size();
    }
}

// The administrator stopped the queue with a reason: the user reads it, nothing is sent,
// and the program goes on.
void tst_Cupsdruck::abweisendeWarteschlange() {
    const QString grund = u"Papierstau im Fach 2"_qs;
    QVERIFY(m_server.abweisen(grund));
    const Druckvorlage vorlage = Ergebnisfenster();
    const qsizetype vorher = m_server.auftraege().size();
    {
        Meldungsfaenger faenger;
        klicken(vorlage.fenster, vorlage.knopf);
        QCOMPARE(faenger.titel, QStringList{u"Ziru-Fehlermeldung"_qs});
        QCOMPARE(
            faenger.texte,
            QStringList{u"Der Drucker „%1“ nimmt zurzeit keine Aufträge an.\n\nGrund: %2"_qs.arg(
                Druckserver::Warteschlange, grund)});
    }
    QCOMPARE(m_server.auftraege().size(), vorher);
    QVERIFY(m_server.annehmen());

    klicken(vorlage.fenster, vorlage.knopf);
    QTRY_COMPARE_WITH_TIMEOUT(m_server.auftraege().size(), vorher + 1, 20000);
}

QTEST_MAIN(tst_Cupsdruck)
#include "tst_cupsdruck.moc"
