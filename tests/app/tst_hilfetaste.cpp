#include "Fensterbedienung.h"
#include "app/Haupt.h"
#include "app/Hilfe.h"
#include "common/Drucker.h"
#include "engine/f_Buchstabenausgabe.h"
#include "results/f_Ausgabe1.h"
#include "results/f_Ausgabe2.h"
#include "results/f_Ausgabe3.h"
#include "results/f_Bildanzeige.h"
#include "results/f_Runeninfo.h"
#include "tables/Tabellen.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <memory>

// Runs beside a folder "hilfe" that holds the program's real help pages: every page that F1
// names must exist, with its anchor.

namespace {

QWidget* hilfefenster() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == u"f_Hilfe"_qs)
            return w;
    }
    return nullptr;
}

// The page the help shows, as "datei.html#anker".
QString gezeigteSeite() {
    QWidget* hilfe = hilfefenster();
    if (!hilfe)
        return u"(keine Hilfe offen)"_qs;
    const QUrl quelle = hilfe->findChild<QTextBrowser*>(u"Hilfetext"_qs)->source();
    return quelle.fileName() + (quelle.hasFragment() ? u'#' + quelle.fragment() : QString());
}

// The one window open beside the main window (the tests close the others after each row).
QWidget* neuesFenster(const QWidget* haupt) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != haupt && w->isVisible() && w->objectName() != u"f_Hilfe"_qs)
            return w;
    }
    return nullptr;
}

void taste(QWidget* fenster) {
    QWidget* ziel = fenster->focusWidget() ? fenster->focusWidget() : fenster;
    QTest::keyClick(ziel, Qt::Key_F1);
}

// The page and its anchor exist in the help.
void seiteVorhanden(const QString& seite) {
    QFile datei(QDir(QCoreApplication::applicationDirPath() + u"/hilfe"_qs)
                    .filePath(seite.section(u'#', 0, 0)));
    QVERIFY2(datei.open(QIODevice::ReadOnly), qPrintable(datei.fileName()));
    const QString anker = seite.section(u'#', 1);
    if (!anker.isEmpty())
        QVERIFY2(datei.readAll().contains(u"id=\"%1\""_qs.arg(anker).toUtf8()), qPrintable(anker));
}

// While it lives: in the first modal window titled `titel` it presses F1 and notes the page
// the help shows; then it closes the help and every modal window that comes up.
class Dialoghilfe : public QObject {
public:
    explicit Dialoghilfe(const QString& titel)
        : m_titel(titel) {
        m_takt.setInterval(0);
        connect(&m_takt, &QTimer::timeout, this, &Dialoghilfe::nachsehen);
        m_takt.start();
    }
    QString seite = u"(kein Dialog)"_qs;
    bool gedrueckt() const { return m_gedrueckt; }

private:
    void nachsehen() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (modal->objectName() == u"f_Hilfe"_qs) {
            modal->close();
            return;
        }
        if (!m_gedrueckt && modal->windowTitle() == m_titel) {
            m_gedrueckt = true;
            taste(modal);
            seite = gezeigteSeite();
            if (QWidget* hilfe = hilfefenster())
                hilfe->close();
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
    QString m_titel;
    bool m_gedrueckt = false;
    QTimer m_takt;
};

} // namespace

class tst_Hilfetaste : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void seiteDesFensters_data();
    void seiteDesFensters();
    void seiteDesDialogs_data();
    void seiteDesDialogs();
    void offeneHilfeWechseltDieSeite();

private:
    QWidget* oeffnen(const QString& fenster);
    void ausloesen(const QString& ausloeser);

    std::unique_ptr<Haupt> m_haupt;
};

void tst_Hilfetaste::initTestCase() {
    Tabellen_laden();
    m_haupt = std::make_unique<Haupt>();
    m_haupt->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_haupt.get()));
}

void tst_Hilfetaste::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != m_haupt.get() && w->isVisible())
            w->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window by a menu command of the main window (its action name), by its class, or a
// message box.
QWidget* tst_Hilfetaste::oeffnen(const QString& fenster) {
    const std::map<QString, std::function<QWidget*()>> eigene{
        {u"Haupt"_qs, [&] { return static_cast<QWidget*>(m_haupt.get()); }},
        {u"f_Ausgabe1"_qs, [] { return new f_Ausgabe1; }},
        {u"f_Ausgabe2"_qs, [] { return new f_Ausgabe2; }},
        {u"f_Ausgabe3"_qs, [] { return new f_Ausgabe3; }},
        {u"f_Bildanzeige"_qs, [] { return new f_Bildanzeige(u"A01.JPG"_qs); }},
        {u"f_Runeninfo"_qs, [] { return new f_Runeninfo(1); }},
        {u"f_Buchstabenausgabe"_qs, [] { return new f_Buchstabenausgabe; }},
        {u"Meldung ohne Fenster"_qs,
         [] {
             return new QMessageBox(QMessageBox::Critical, u"Ziru-Fehlermeldung"_qs, u"Probe"_qs);
         }},
        {u"Meldung der Dateneingabe"_qs,
         [&] {
             m_haupt->findChild<QAction*>(u"mDaten"_qs)->trigger();
             return new QMessageBox(QMessageBox::Critical, u"Daten-Eingabefehler"_qs, u"Probe"_qs,
                                    QMessageBox::Ok, neuesFenster(m_haupt.get()));
         }},
    };
    QWidget* w = nullptr;
    if (const auto eigenes = eigene.find(fenster); eigenes != eigene.end()) {
        w = eigenes->second();
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->show();
    } else {
        QAction* befehl = m_haupt->findChild<QAction*>(fenster);
        if (!befehl)
            return nullptr;
        befehl->trigger();
        w = neuesFenster(m_haupt.get());
    }
    return w;
}

void tst_Hilfetaste::seiteDesFensters_data() {
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("seite");
    QTest::newRow("Hauptfenster") << u"Haupt"_qs << u"hauptfenster.html"_qs;
    QTest::newRow("Dateneingabe") << u"mDaten"_qs << u"dateneingabe.html"_qs;
    QTest::newRow("Namenszahl") << u"mName"_qs << u"namenszahl.html"_qs;
    QTest::newRow("Geburtszahl") << u"mGeburt"_qs << u"geburtszahl.html"_qs;
    QTest::newRow("Tageszahl") << u"mTag"_qs << u"tageszahl.html"_qs;
    QTest::newRow("Buchstaben") << u"mBuch"_qs << u"buchstaben.html"_qs;
    QTest::newRow("Initialen") << u"mInitial"_qs << u"initialen.html"_qs;
    QTest::newRow("Geburtstag") << u"mGeburtstag"_qs << u"geburtstag.html"_qs;
    QTest::newRow("verborgenes Ich") << u"mVerbich"_qs << u"verborgenes_ich.html"_qs;
    QTest::newRow("inneres Ich") << u"mInnereich"_qs << u"inneres_ich.html"_qs;
    QTest::newRow("Harmonietabelle") << u"mHarmonie"_qs << u"uebersichten.html#harmonie"_qs;
    QTest::newRow("Runenübersicht") << u"mRune"_qs << u"uebersichten.html#runen"_qs;
    QTest::newRow("Tarotübersicht") << u"m_Tarot"_qs << u"uebersichten.html#tarot"_qs;
    QTest::newRow("Buchstaben-Übersicht") << u"mBuchueber"_qs << u"buchstabenuebersicht.html"_qs;
    QTest::newRow("Buchstabenfenster")
        << u"f_Buchstabenausgabe"_qs << u"buchstabenuebersicht.html#blaettern"_qs;
    QTest::newRow("Listenfenster") << u"f_Ausgabe1"_qs << u"ergebnisfenster.html#liste"_qs;
    QTest::newRow("Fenster mit Bildern") << u"f_Ausgabe2"_qs << u"ergebnisfenster.html#bilder"_qs;
    QTest::newRow("Textfenster") << u"f_Ausgabe3"_qs << u"ergebnisfenster.html#text"_qs;
    QTest::newRow("vergrößerte Karte")
        << u"f_Bildanzeige"_qs << u"ergebnisfenster.html#bildanzeige"_qs;
    QTest::newRow("Runeninformation") << u"f_Runeninfo"_qs << u"ergebnisfenster.html#runeninfo"_qs;
    QTest::newRow("Programm-Information") << u"hCopy"_qs << u"programminfo.html"_qs;
    QTest::newRow("Rechenweg") << u"mRechenweg"_qs << u"rechenweg.html"_qs;
    QTest::newRow("Tageskalender") << u"mKalender"_qs << u"tageskalender.html"_qs;
    QTest::newRow("Partnervergleich") << u"mPartner"_qs << u"partnervergleich.html"_qs;
    QTest::newRow("Namensfinder") << u"mNamensfinder"_qs << u"namensfinder.html"_qs;
    QTest::newRow("Meldung über einem Fenster")
        << u"Meldung der Dateneingabe"_qs << u"dateneingabe.html"_qs;
    QTest::newRow("Meldung ohne Fenster")
        << u"Meldung ohne Fenster"_qs << u"meldungen.html#meldungen"_qs;
}

void tst_Hilfetaste::seiteDesFensters() {
    QFETCH(QString, fenster);
    QFETCH(QString, seite);

    QWidget* w = oeffnen(fenster);
    QVERIFY2(w, qPrintable(fenster));
    taste(w);
    QCOMPARE(gezeigteSeite(), seite);
    seiteVorhanden(seite);
    QVERIFY(!hilfefenster()->windowTitle().isEmpty());
    // The help opened at that page: there is no page to go back to.
    QVERIFY(!hilfefenster()->findChild<QAction*>(u"hZurueck"_qs)->isEnabled());
}

// Does what the user does until the dialog or message comes up; the modal windows are
// answered by the test's Dialoghilfe.
void tst_Hilfetaste::ausloesen(const QString& ausloeser) {
    const auto befehl = [&](const char* name) {
        m_haupt->findChild<QAction*>(QLatin1String(name))->trigger();
        return neuesFenster(m_haupt.get());
    };
    const auto text = [](QWidget* fenster, const char* name, const QString& inhalt) {
        fenster->findChild<QLineEdit*>(QLatin1String(name))->setText(inhalt);
    };
    if (ausloeser == u"Druckereinrichtung") {
        befehl("mDrucker");
    } else if (ausloeser == u"Drucken") {
        klicken(oeffnen(u"f_Ausgabe1"_qs), u"Command3"_qs);
    } else if (ausloeser == u"Profil laden") {
        klicken(befehl("mDaten"), u"Command1"_qs);
    } else if (ausloeser.startsWith(u"Profil speichern")) {
        QWidget* daten = befehl("mDaten");
        if (ausloeser.endsWith(u"mit Angaben")) {
            text(daten, "Eingabe", u"Anna"_qs);
            text(daten, "Eingabe2", u"AB"_qs);
        }
        klicken(daten, u"Command2"_qs);
    } else if (ausloeser.startsWith(u"Gesamtdeutung als PDF")) {
        QWidget* daten = befehl("mDaten");
        if (ausloeser.endsWith(u"mit Angaben")) {
            text(daten, "Eingabe", u"Anna"_qs);
            daten->findChild<QCheckBox*>(u"Check1"_qs)->setChecked(true);
        }
        befehl("mPdf");
    } else if (ausloeser == u"Partner laden") {
        klicken(befehl("mPartner"), u"Laden1"_qs);
    } else if (ausloeser == u"Partner ohne Geburtsdatum") {
        QWidget* partner = befehl("mPartner");
        text(partner, "Name1", u"Anna"_qs);
        text(partner, "Name2", u"Bea"_qs);
        klicken(partner, u"Vergleichen"_qs);
    } else if (ausloeser == u"Tageszahl ohne Name") {
        klicken(befehl("mTag"), u"Command1"_qs);
    } else if (ausloeser == u"Tageskalender ohne Geburtsdatum") {
        QWidget* kalender = befehl("mKalender");
        text(kalender, "Eingabe", u"Anna"_qs);
        klicken(kalender, u"Anzeigen"_qs);
    } else if (ausloeser == u"Name zu lang") {
        einfuegen(befehl("mName")->findChild<QLineEdit*>(u"Eingabe"_qs), QString(1001, u'a'));
    }
}

void tst_Hilfetaste::seiteDesDialogs_data() {
    QTest::addColumn<QString>("ausloeser");
    QTest::addColumn<QString>("titel"); // the dialog or message in which F1 is pressed
    QTest::addColumn<QString>("seite");
    QTest::newRow("Druckereinrichtung")
        << u"Druckereinrichtung"_qs << u"Druckereinrichtung"_qs << u"drucken.html#einrichtung"_qs;
    QTest::newRow("no printer: PDF instead?")
        << u"Drucken ohne Drucker"_qs << u"Ziru"_qs << u"drucken.html#pdf"_qs;
    QTest::newRow("printout's PDF save dialog")
        << u"Drucken in eine Datei"_qs << u"Ausdruck als PDF-Datei speichern"_qs
        << u"drucken.html#pdf"_qs;
    QTest::newRow("profile open dialog")
        << u"Profil laden"_qs << u"Datei öffnen"_qs << u"profildatei.html#laden"_qs;
    QTest::newRow("profile save dialog")
        << u"Profil speichern mit Angaben"_qs << u"Datei speichern"_qs
        << u"profildatei.html#speichern"_qs;
    QTest::newRow("Daten-Eingabefehler of the profile check")
        << u"Profil speichern ohne Angaben"_qs << u"Daten-Eingabefehler"_qs
        << u"profildatei.html#speichern"_qs;
    QTest::newRow("PDF document's save dialog")
        << u"Gesamtdeutung als PDF mit Angaben"_qs << u"Gesamtdeutung als PDF-Datei speichern"_qs
        << u"gesamtdeutung_pdf.html#menue"_qs;
    QTest::newRow("Daten-Eingabefehler of the PDF document")
        << u"Gesamtdeutung als PDF ohne Angaben"_qs << u"Daten-Eingabefehler"_qs
        << u"gesamtdeutung_pdf.html#menue"_qs;
    QTest::newRow("partner comparison's open dialog")
        << u"Partner laden"_qs << u"Datei öffnen"_qs << u"profildatei.html#laden"_qs;
    QTest::newRow("Daten-Eingabefehler of the partner comparison")
        << u"Partner ohne Geburtsdatum"_qs << u"Daten-Eingabefehler"_qs
        << u"partnervergleich.html#eingaben"_qs;
    QTest::newRow("Falsches Datumsformat in the day number")
        << u"Tageszahl ohne Name"_qs << u"Ziru-Fehlermeldung"_qs << u"tageszahl.html#meldung"_qs;
    QTest::newRow("Falsches Datumsformat in the day calendar")
        << u"Tageskalender ohne Geburtsdatum"_qs << u"Ziru-Fehlermeldung"_qs
        << u"tageskalender.html#meldung"_qs;
    QTest::newRow("Daten-Eingabefehler of a name too long")
        << u"Name zu lang"_qs << u"Daten-Eingabefehler"_qs << u"meldungen.html#meldungen"_qs;
}

void tst_Hilfetaste::seiteDesDialogs() {
    QFETCH(QString, ausloeser);
    QFETCH(QString, titel);
    QFETCH(QString, seite);
    QPrinter& drucker = Programmdrucker();
    QTemporaryDir ordner;
    if (ausloeser == u"Drucken ohne Drucker") {
        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("Auf diesem Rechner ist ein Drucker eingerichtet.");
        ausloeser = u"Drucken"_qs;
    } else if (ausloeser == u"Drucken in eine Datei") {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(ordner.filePath(u"ausdruck.pdf"_qs));
        ausloeser = u"Drucken"_qs;
    }

    Dialoghilfe hilfe(titel);
    ausloesen(ausloeser);
    QTRY_VERIFY(hilfe.gedrueckt()); // a message may come up a moment later
    drucker.setOutputFileName(QString());
    drucker.setOutputFormat(QPrinter::NativeFormat);
    QCOMPARE(hilfe.seite, seite);
    seiteVorhanden(seite);
}

void tst_Hilfetaste::offeneHilfeWechseltDieSeite() {
    QAction* anleitung = m_haupt->findChild<QAction*>(u"hHelp"_qs);
    anleitung->trigger();
    QCOMPARE(gezeigteSeite(), u"index.html"_qs);
    QWidget* hilfe = hilfefenster();

    QWidget* runen = oeffnen(u"mRune"_qs);
    QApplication::setActiveWindow(runen);
    QVERIFY(QTest::qWaitForWindowActive(runen));
    taste(runen);
    QCOMPARE(hilfefenster(), hilfe);
    QCOMPARE(gezeigteSeite(), u"uebersichten.html#runen"_qs);
    QVERIFY(QTest::qWaitForWindowActive(hilfe));

    // "Anleitung" goes back to the start page; F1 in the help itself keeps its page.
    anleitung->trigger();
    QCOMPARE(gezeigteSeite(), u"index.html"_qs);
    taste(runen);
    taste(hilfe);
    QCOMPARE(gezeigteSeite(), u"uebersichten.html#runen"_qs);
}

QTEST_MAIN(tst_Hilfetaste)
#include "tst_hilfetaste.moc"
