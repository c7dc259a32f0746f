#include "app/Haupt.h"
#include "app/Hilfe.h"
#include "engine/f_Buchstabenausgabe.h"
#include "results/f_Ausgabe1.h"
#include "results/f_Ausgabe2.h"
#include "results/f_Ausgabe3.h"
#include "results/f_Bildanzeige.h"
#include "results/f_Runeninfo.h"
#include "tables/Tabellen.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QTextBrowser>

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

} // namespace

class tst_Hilfetaste : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void seiteDesFensters_data();
    void seiteDesFensters();
    void offeneHilfeWechseltDieSeite();

private:
    QWidget* oeffnen(const QString& fenster);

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

    // The page and its anchor exist in the help.
    QFile datei(QDir(QCoreApplication::applicationDirPath() + u"/hilfe"_qs)
                    .filePath(seite.section(u'#', 0, 0)));
    QVERIFY2(datei.open(QIODevice::ReadOnly), qPrintable(datei.fileName()));
    const QString anker = seite.section(u'#', 1);
    if (!anker.isEmpty())
        QVERIFY2(datei.readAll().contains(u"id=\"%1\""_qs.arg(anker).toUtf8()), qPrintable(anker));
    QVERIFY(!hilfefenster()->windowTitle().isEmpty());
    // The help opened at that page: there is no page to go back to.
    QVERIFY(!hilfefenster()->findChild<QAction*>(u"hZurueck"_qs)->isEnabled());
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
