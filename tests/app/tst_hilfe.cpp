#include "app/Haupt.h"
#include "app/Hilfe.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <memory>

// Runs beside a folder "hilfe" with the pages index.html ("Probehilfe"), zweite.html and
// hauptfenster.html.

namespace {

QList<QWidget*> hilfefenster();

// Shortcuts and access keys reach the active window only.
bool hilfeAktivieren() {
    QWidget* hilfe = hilfefenster().value(0);
    if (!hilfe)
        return false;
    QApplication::setActiveWindow(hilfe);
    return QTest::qWaitForWindowActive(hilfe);
}

QList<QWidget*> hilfefenster() {
    QList<QWidget*> gefunden;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == u"f_Hilfe"_qs)
            gefunden << w;
    }
    return gefunden;
}

QTextBrowser* hilfetext() {
    const QList<QWidget*> offen = hilfefenster();
    return offen.size() == 1 ? offen.first()->findChild<QTextBrowser*>(u"Hilfetext"_qs) : nullptr;
}

} // namespace

class tst_Hilfe : public QObject {
    Q_OBJECT

public slots:
    void adresseGeoeffnet(const QUrl& adresse) { m_geoeffnet << adresse.toString(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void oeffnen_data();
    void oeffnen();
    void verweise_data();
    void verweise();
    void zugriffstasten_data();
    void zugriffstasten();
    void escSchliesst();
    void passtAufDenBildschirm();

private:
    std::unique_ptr<Haupt> m_haupt;
    QStringList m_geoeffnet;
};

void tst_Hilfe::initTestCase() {
    m_haupt = std::make_unique<Haupt>();
    m_haupt->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_haupt.get()));
    QDesktopServices::setUrlHandler(u"https"_qs, this, "adresseGeoeffnet");
}

void tst_Hilfe::cleanupTestCase() {
    QDesktopServices::unsetUrlHandler(u"https"_qs);
}

void tst_Hilfe::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != m_haupt.get() && w->isVisible())
            w->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_geoeffnet.clear();
}

void tst_Hilfe::oeffnen_data() {
    QTest::addColumn<QString>("ausloeser");
    QTest::addColumn<QString>("seite");
    QTest::addColumn<QString>("titel");
    QTest::newRow("Menübefehl Anleitung")
        << u"Anleitung"_qs << u"index.html"_qs << u"Probehilfe"_qs;
    QTest::newRow("F1 im Hauptfenster")
        << u"Hauptfenster"_qs << u"hauptfenster.html"_qs << u"Probe des Hauptfensters"_qs;
    // Windows that name no page of their own show the start page.
    QTest::newRow("F1 in einem anderen Fenster")
        << u"anderes Fenster"_qs << u"index.html"_qs << u"Probehilfe"_qs;
    QTest::newRow("F1 in einem modalen Fenster")
        << u"modales Fenster"_qs << u"index.html"_qs << u"Probehilfe"_qs;
}

void tst_Hilfe::oeffnen() {
    QFETCH(QString, ausloeser);
    QFETCH(QString, seite);
    QFETCH(QString, titel);
    QWidget andere;
    auto* feld = new QLineEdit(&andere);
    (new QVBoxLayout(&andere))->addWidget(feld);
    andere.show();
    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);

    // Twice: the second time brings the open window to the front.
    for (int mal = 0; mal < 2; ++mal) {
        if (ausloeser == u"Anleitung"_qs) {
            m_haupt->findChild<QAction*>(u"hHelp"_qs)->trigger();
        } else if (ausloeser == u"Hauptfenster"_qs) {
            QTest::keyClick(m_haupt.get(), Qt::Key_F1);
        } else if (ausloeser == u"anderes Fenster"_qs) {
            QTest::keyClick(feld, Qt::Key_F1);
        } else {
            modal.show();
            QTest::keyClick(&modal, Qt::Key_F1);
        }
    }

    QCOMPARE(hilfefenster().size(), 1);
    QTextBrowser* text = hilfetext();
    QCOMPARE(text->source().fileName(), seite);
    QCOMPARE(hilfefenster().first()->windowTitle(), titel);
    // Over a modal window the help must still take input.
    if (modal.isVisible())
        QCOMPARE(QApplication::activeModalWidget(), hilfefenster().first());
}

void tst_Hilfe::verweise_data() {
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QString>("seite");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QStringList>("geoeffnet");
    QTest::newRow("Seite der Hilfe")
        << u"zweite.html"_qs << u"zweite.html"_qs << u"Zweite Seite"_qs << QStringList{};
    QTest::newRow("Adresse im Internet")
        << u"https://www.beispiel.de/"_qs << u"index.html"_qs << u"Probehilfe"_qs
        << QStringList{u"https://www.beispiel.de/"_qs};
}

void tst_Hilfe::verweise() {
    QFETCH(QString, ziel);
    QFETCH(QString, seite);
    QFETCH(QString, titel);
    QFETCH(QStringList, geoeffnet);
    QVERIFY(Hilfe_oeffnen());
    QTextBrowser* text = hilfetext();
    QVERIFY(text);
    emit text->anchorClicked(QUrl(ziel));
    QCOMPARE(text->source().fileName(), seite);
    QCOMPARE(hilfefenster().first()->windowTitle(), titel);
    QCOMPARE(m_geoeffnet, geoeffnet);
}

void tst_Hilfe::zugriffstasten_data() {
    QTest::addColumn<QString>("anfang");  // the page the help opens at
    QTest::addColumn<QStringList>("weg"); // pages visited before the key
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QString>("seite");
    const QString start = u"index.html"_qs;
    QTest::newRow("Alt+Z: Zurück") << start << QStringList{u"zweite.html"_qs} << int(Qt::Key_Z)
                                   << u"hZurueck"_qs << u"index.html"_qs;
    QTest::newRow("Alt+V: Vorwärts") << start << QStringList{u"zweite.html"_qs, u"zurück"_qs}
                                     << int(Qt::Key_V) << u"hVorwaerts"_qs << u"zweite.html"_qs;
    QTest::newRow("Alt+I: Inhalt") << start << QStringList{u"zweite.html"_qs} << int(Qt::Key_I)
                                   << u"hInhalt"_qs << u"index.html"_qs;
    // F1 opens the help at the page of its window; the contents are still one key away.
    QTest::newRow("Alt+I: Inhalt after F1 opened another page")
        << u"hauptfenster.html"_qs << QStringList{} << int(Qt::Key_I) << u"hInhalt"_qs
        << u"index.html"_qs;
    QTest::newRow("Alt+I: Inhalt after F1 and a link")
        << u"hauptfenster.html"_qs << QStringList{u"zweite.html"_qs} << int(Qt::Key_I)
        << u"hInhalt"_qs << u"index.html"_qs;
}

void tst_Hilfe::zugriffstasten() {
    QFETCH(QString, anfang);
    QFETCH(QStringList, weg);
    QFETCH(int, taste);
    QFETCH(QString, aktion);
    QFETCH(QString, seite);
    QVERIFY(Hilfe_oeffnen(anfang));
    QTextBrowser* text = hilfetext();
    for (const QString& schritt : weg) {
        if (schritt == u"zurück"_qs)
            text->backward();
        else
            emit text->anchorClicked(QUrl(schritt));
    }
    QVERIFY(hilfeAktivieren());
    // An access key presses the button and lets it go a moment later, as a click does.
    QSignalSpy ausgeloest(hilfefenster().first()->findChild<QAction*>(aktion), &QAction::triggered);
    QTest::keyClick(text, Qt::Key(taste), Qt::AltModifier);
    QVERIFY(ausgeloest.count() == 1 || ausgeloest.wait());
    QCOMPARE(text->source().fileName(), seite);
}

void tst_Hilfe::escSchliesst() {
    QVERIFY(Hilfe_oeffnen());
    QWidget* hilfe = hilfefenster().first();
    QVERIFY(hilfeAktivieren());
    QTest::keyClick(hilfetext(), Qt::Key_Escape);
    QVERIFY(!hilfe->isVisible());
}

// The test runs at a scale factor of 2: the screen is too small for the usual 720 x 600.
void tst_Hilfe::passtAufDenBildschirm() {
    QVERIFY(Hilfe_oeffnen());
    QWidget* hilfe = hilfefenster().first();
    QVERIFY(QTest::qWaitForWindowExposed(hilfe));
    const QRect frei = hilfe->screen()->availableGeometry();
    QVERIFY2(frei.width() < 720 || frei.height() < 600, "Bildschirm nicht verkleinert");
    QVERIFY2(frei.contains(hilfe->frameGeometry()),
             qPrintable(u"%1 x %2 bei %3, %4"_qs.arg(hilfe->frameGeometry().width())
                            .arg(hilfe->frameGeometry().height())
                            .arg(hilfe->frameGeometry().x())
                            .arg(hilfe->frameGeometry().y())));
}

QTEST_MAIN(tst_Hilfe)
#include "tst_hilfe.moc"
