// "Extras → Gesamtdeutung als PDF-Datei …" driven from the main window: the inputs of
// "Dateneingabe", the save dialog (answered by the test), the questions and the file.

#include "Beispielprofil.h"
#include "Fensterbedienung.h"
#include "app/Haupt.h"
#include "common/Anfang.h"
#include "common/Einzelfenster.h"
#include "common/Startverzeichnis.h"
#include "profile/f_Gesamt.h"
#include "profile/f_Partnervergleich.h"
#include "tables/Tabellen.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Answers every message box that comes up while it lives, in order, noting its text.
class Antworten : public QObject {
public:
    explicit Antworten(QList<QMessageBox::StandardButton> knoepfe)
        : m_knoepfe(std::move(knoepfe)) {
        m_takt.setInterval(0);
        connect(&m_takt, &QTimer::timeout, this, &Antworten::nachsehen);
        m_takt.start();
    }
    QStringList texte;

private:
    void nachsehen() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        texte << box->text();
        const auto knopf = m_knoepfe.isEmpty() ? QMessageBox::Ok : m_knoepfe.takeFirst();
        box->button(knopf) ? box->button(knopf)->click() : box->reject();
    }
    QList<QMessageBox::StandardButton> m_knoepfe;
    QTimer m_takt;
};

QByteArray Lesen(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

} // namespace

class tst_Gesamtpdf : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void oeffnetDateneingabe();
    void speichern_data();
    void speichern();
    void dialogeMerkenIhrenOrdner();
    void verfasser();

private:
    void befehl();
    f_Gesamt* dateneingabe(const QString& haken);

    std::unique_ptr<QTemporaryDir> m_ordner;
    QString m_zurueck;
    std::unique_ptr<Haupt> m_haupt;
    QList<Dateidialogwunsch> m_wuensche;
    QString m_antwort; // the dialog's choice, "" for cancel
};

void tst_Gesamtpdf::initTestCase() {
    Tabellen_laden();
    Startverzeichnis_setzen(QDir::currentPath()); // the build's picture folders
    m_zurueck = QDir::currentPath();
}

// A fresh working folder without "Start.zru", and a dialog that answers for the user.
void tst_Gesamtpdf::init() {
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir::setCurrent(m_ordner->path()));
    m_haupt = std::make_unique<Haupt>();
    m_wuensche.clear();
    Dateiauswahl_ersetzen([this](const Dateidialogwunsch& wunsch) {
        m_wuensche << wunsch;
        return m_antwort;
    });
}

void tst_Gesamtpdf::cleanup() {
    Dateiauswahl_ersetzen({});
    alleFensterSchliessen();
    m_haupt.reset();
    QDir::setCurrent(m_zurueck);
}

void tst_Gesamtpdf::befehl() {
    auto* pdf = m_haupt->findChild<QAction*>(u"mPdf"_qs);
    QVERIFY(pdf);
    pdf->trigger();
}

f_Gesamt* tst_Gesamtpdf::dateneingabe(const QString& haken) {
    f_Gesamt* fenster = Einzelfenster<f_Gesamt>::zeigen();
    fenster->findChild<QLineEdit*>(u"Eingabe"_qs)->setText(u"Anna"_qs);
    fenster->findChild<QLineEdit*>(u"Eingabe2"_qs)->setText(u"AB"_qs);
    for (int i = 1; i <= 8; ++i)
        fenster->findChild<QCheckBox*>(u"Check%1"_qs.arg(i))->setChecked(haken[i - 1] == u'1');
    return fenster;
}

// Closed, the window opens first; with nothing ticked the command stops before the dialog.
void tst_Gesamtpdf::oeffnetDateneingabe() {
    QVERIFY(!Einzelfenster<f_Gesamt>::offen());
    Antworten antworten({QMessageBox::Ok});
    befehl();
    QVERIFY(Einzelfenster<f_Gesamt>::offen());
    QCOMPARE(antworten.texte,
             QStringList{u"Bitte wählen Sie zuerst mindestens eine Deutung aus!"_qs});
    QVERIFY(m_wuensche.isEmpty());
}

void tst_Gesamtpdf::speichern_data() {
    QTest::addColumn<QString>("antwort"); // the dialog's choice in the working folder
    QTest::addColumn<bool>("vorhanden");  // "Dr. Anna.pdf" exists before
    QTest::addColumn<QList<QMessageBox::StandardButton>>("knoepfe");
    QTest::addColumn<QString>("datei");      // the document that has to exist afterwards
    QTest::addColumn<bool>("neu");           // whether it is the new document
    QTest::addColumn<QStringList>("fragen"); // the beginnings of the questions asked

    const QString oeffnen = u"Die Gesamtdeutung wurde gespeichert:"_qs;
    const QString ersetzen = u"Die Datei „"_qs;
    QTest::newRow("the dialog's name with .pdf")
        << u"Anna.pdf"_qs << false << QList{QMessageBox::No} << u"Anna.pdf"_qs << true
        << QStringList{oeffnen};
    QTest::newRow("a name with another dot gets .pdf")
        << u"Dr. Anna"_qs << false << QList{QMessageBox::No} << u"Dr. Anna.pdf"_qs << true
        << QStringList{oeffnen};
    QTest::newRow("replacing what the dialog did not ask about: no")
        << u"Dr. Anna"_qs << true << QList{QMessageBox::No} << u"Dr. Anna.pdf"_qs << false
        << QStringList{ersetzen};
    QTest::newRow("replacing what the dialog did not ask about: yes")
        << u"Dr. Anna"_qs << true << QList{QMessageBox::Yes, QMessageBox::No} << u"Dr. Anna.pdf"_qs
        << true << QStringList{ersetzen, oeffnen};
    QTest::newRow("cancelled") << QString() << false << QList<QMessageBox::StandardButton>()
                               << QString() << false << QStringList();
}

void tst_Gesamtpdf::speichern() {
    QFETCH(QString, antwort);
    QFETCH(bool, vorhanden);
    QFETCH(QList<QMessageBox::StandardButton>, knoepfe);
    QFETCH(QString, datei);
    QFETCH(bool, neu);
    QFETCH(QStringList, fragen);
    const QDir ordner(m_ordner->path());
    QVERIFY(ordner.mkdir(u"Ablage"_qs));
    m_antwort = antwort.isEmpty() ? QString() : ordner.filePath(u"Ablage/"_qs + antwort);
    const QByteArray alt = "älter";
    if (vorhanden) {
        QFile vorige(ordner.filePath(u"Ablage/Dr. Anna.pdf"_qs));
        QVERIFY(vorige.open(QIODevice::WriteOnly) && vorige.write(alt) == alt.size());
    }
    dateneingabe(u"11111111"_qs);

    Antworten antworten(knoepfe);
    befehl();

    QCOMPARE(m_wuensche.size(), 1);
    QCOMPARE(m_wuensche[0].titel, u"Gesamtdeutung als PDF-Datei speichern"_qs);
    QCOMPARE(m_wuensche[0].dateiname, u"Gesamtdeutung für Anna.pdf"_qs);
    QCOMPARE(m_wuensche[0].namensfilter, QStringList{u"PDF-Dateien (*.pdf)"_qs});
    QCOMPARE(m_wuensche[0].modus, Modus_speichern);
    QCOMPARE(antworten.texte.size(), fragen.size());
    for (qsizetype i = 0; i < fragen.size(); ++i)
        QVERIFY2(antworten.texte[i].startsWith(fragen[i]), qPrintable(antworten.texte[i]));
    // The profile files' folder stays the working folder.
    QCOMPARE(QDir::currentPath(), ordner.path());
    if (!datei.isEmpty()) {
        const QByteArray inhalt = Lesen(ordner.filePath(u"Ablage/"_qs + datei));
        QCOMPARE(inhalt.startsWith("%PDF-"), neu);
        if (!neu)
            QCOMPARE(inhalt, alt);
    }
    QCOMPARE(QDir(ordner.filePath(u"Ablage"_qs)).entryList(QDir::Files).size(),
             datei.isEmpty() ? 0 : 1);
}

// Within the run each kind of file dialog opens where the last one of its kind saved or
// loaded: the document's dialog where the last document went, the profile dialogs of every
// window where the last profile came from, neither following the other.
void tst_Gesamtpdf::dialogeMerkenIhrenOrdner() {
    const QDir ordner(m_ordner->path());
    QVERIFY(ordner.mkdir(u"Ablage"_qs) && ordner.mkdir(u"Profile"_qs));
    QFile profil(ordner.filePath(u"Profile/Anna.zru"_qs));
    QVERIFY(profil.open(QIODevice::WriteOnly));
    profil.write(Datei(Beispielzeilen));
    profil.close();
    const auto klicken = [](QWidget* fenster, const char* knopf) {
        QTest::mouseClick(fenster->findChild<QPushButton*>(QLatin1StringView(knopf)),
                          Qt::LeftButton);
    };

    f_Gesamt* eingabe = dateneingabe(u"11111111"_qs);
    m_antwort = ordner.filePath(u"Ablage/Anna.pdf"_qs);
    {
        Antworten nein({QMessageBox::No});
        befehl();
    }
    m_antwort.clear();
    klicken(eingabe, "Command1"); // "&Laden", cancelled
    m_antwort = ordner.filePath(u"Profile/Anna.zru"_qs);
    klicken(eingabe, "Command1");
    eingabe->close();
    QVERIFY(QDir::setCurrent(ordner.path()));
    m_antwort.clear();
    dateneingabe(u"11111111"_qs);
    befehl();
    auto* partner = Einzelfenster<f_Partnervergleich>::zeigen();
    klicken(partner, "Laden1");

    QStringList ordnerDerDialoge;
    for (const Dateidialogwunsch& wunsch : std::as_const(m_wuensche))
        ordnerDerDialoge << ordner.relativeFilePath(QDir::cleanPath(wunsch.ordner));
    QCOMPARE(ordnerDerDialoge,
             (QStringList{u"."_qs, u"."_qs, u"."_qs, u"Ablage"_qs, u"Profile"_qs}));
}

// Who prepares the document is asked in the save dialog, written into the document's
// information, and offered again in the next save dialog of the run.
void tst_Gesamtpdf::verfasser() {
    QStringList beschriftungen, vorgaben;
    QStringList antworten{u"Erika Muster"_qs, u"  "_qs};
    const QDir ordner(m_ordner->path());
    Dateiauswahl_ersetzen([&](const Dateidialogwunsch& wunsch) {
        if (!wunsch.zusatz)
            return QString();
        beschriftungen << wunsch.zusatz->beschriftung;
        vorgaben << wunsch.zusatz->text;
        wunsch.zusatz->text = antworten.takeFirst();
        return ordner.filePath(u"Anna%1.pdf"_qs.arg(vorgaben.size()));
    });
    dateneingabe(u"10000000"_qs);
    for (int mal = 0; mal < 2; ++mal) {
        Antworten nein({QMessageBox::No});
        befehl();
    }
    QCOMPARE(beschriftungen, QStringList(2, u"&Verfasser (freiwillig):"_qs));
    QCOMPARE(vorgaben.size(), 2);
    QCOMPARE(vorgaben[1], u"Erika Muster"_qs);
    const auto info = [&](const QString& datei) {
        QProcess pdfinfo;
        pdfinfo.start(u"pdfinfo"_qs, {ordner.filePath(datei)});
        pdfinfo.waitForFinished(-1);
        return QString::fromUtf8(pdfinfo.readAllStandardOutput());
    };
    QVERIFY2(info(u"Anna1.pdf"_qs).contains(u"Author:          Erika Muster"_qs),
             qPrintable(info(u"Anna1.pdf"_qs)));
    // Blanks only: nobody is named.
    QVERIFY(!info(u"Anna2.pdf"_qs).contains(u"Author:"_qs));
}

QTEST_MAIN(tst_Gesamtpdf)
#include "tst_gesamtpdf.moc"
