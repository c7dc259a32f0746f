/*
 * Checks the program start: Programm_starten shows the splash window "Start", fills the text
 * tables, fixes the start directory and then shows the main window "Haupt". A zero-delay timer set
 * before the call fires inside the waiting that Programm_starten does and records in a Beobachtung
 * what was on screen at that moment; after the call returns, the test checks the end state.
 * Further tests try to close the splash, and check its flags, its labels' texts, fonts and
 * alignment, and its picture.
 */
#include "app/Haupt.h"
#include "app/Programmstart.h"
#include "app/Start.h"
#include "common/Produkt.h"
#include "common/Startverzeichnis.h"
#include "tables/Geburtszahltexte.h"
#include "tables/Namenszahltexte.h"
#include "tables/Runentextzeilen.h"
#include "tables/Tagestexte.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Returns the first top-level widget with this object name, or nullptr; topLevelWidgets also lists
// hidden ones, so nullptr means the window no longer exists at all.
QWidget* fenster(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}

// True only when all four tables report filled; each is asked through a fresh object.
bool tabellenGefuellt() {
    return Namenszahltexte().gefuellt() && Geburtszahltexte().gefuellt() &&
           Tagestexte().gefuellt() && Runentextzeilen().gefuellt();
}

// What a window event sees that arrives while the splash window is up.
struct Beobachtung {
    // Stays false unless the timer really ran, which the test checks first.
    bool gesehen = false;
    bool startfensterSichtbar = false;
    // Starts true so that the check for a hidden main window fails if the timer never looked.
    bool hauptfensterSichtbar = true;
    // Expected empty, because the test clears it before the start.
    QString startverzeichnis;
};

} // namespace

class tst_Programmstart : public QObject {
    Q_OBJECT

private slots:
    void reihenfolge_data();
    void reihenfolge();
    void startfensterLaesstSichNichtSchliessen();
    void startfensterBeschriftungen_data();
    void startfensterBeschriftungen();
    void startfensterBild();
};

void tst_Programmstart::reihenfolge_data() {
    QTest::addColumn<QString>("unterordner");
    QTest::newRow("leerer Arbeitsordner") << QString();
    QTest::newRow("Arbeitsordner mit Leerzeichen und Umlauten") << u"Profile für Jörg"_qs;
}

void tst_Programmstart::reihenfolge() {
    QFETCH(QString, unterordner);
    QTemporaryDir wurzel;
    QVERIFY(wurzel.isValid());
    // cleanPath drops the trailing separator that an empty subfolder name leaves, so the empty row
    // works in the temporary root itself.
    const QString arbeitsordner = QDir::cleanPath(wurzel.filePath(unterordner));
    QVERIFY(QDir().mkpath(arbeitsordner));
    // Restored at the end, so later tests do not run in a folder that is deleted with wurzel.
    const QString vorher = QDir::currentPath();
    QVERIFY(QDir::setCurrent(arbeitsordner));
    // Read back from the system rather than taken from arbeitsordner, so the comparison uses the
    // form the system reports.
    const QString erwartet = QDir::currentPath();
    // Cleared so the test can tell that the start itself sets the directory, and only after the
    // splash.
    Startverzeichnis_setzen(QString());

    Beobachtung waehrendDesWartens;
    // A zero-delay timer only fires once an event loop runs, so it sees the state while
    // Programm_starten waits with the splash up.
    QTimer::singleShot(0, this, [&] {
        waehrendDesWartens.gesehen = true;
        const QWidget* start = fenster(u"Start"_qs);
        waehrendDesWartens.startfensterSichtbar = start && start->isVisible();
        const QWidget* haupt = fenster(u"Haupt"_qs);
        waehrendDesWartens.hauptfensterSichtbar = haupt && haupt->isVisible();
        waehrendDesWartens.startverzeichnis = Startverzeichnis();
    });
    const auto haupt = Programm_starten(0.05f);

    QVERIFY(waehrendDesWartens.gesehen);
    QVERIFY(waehrendDesWartens.startfensterSichtbar);
    QVERIFY(!waehrendDesWartens.hauptfensterSichtbar);
    QVERIFY(waehrendDesWartens.startverzeichnis.isEmpty());

    // Not just hidden: the splash is gone from the top-level widgets.
    QVERIFY(!fenster(u"Start"_qs));
    QVERIFY(haupt->isVisible());
    QVERIFY(tabellenGefuellt());
    QCOMPARE(Startverzeichnis(), erwartet);
    // The start directory is the working folder at start, not the folder of the executable.
    QVERIFY(Startverzeichnis() != QCoreApplication::applicationDirPath());

    // Later changes of the working directory (file dialogs) leave it as it was.
    QVERIFY(QDir::setCurrent(wurzel.path()));
    QCOMPARE(Startverzeichnis(), erwartet);
    QVERIFY(QDir::setCurrent(vorher));
}

// Calls close() on the splash while it is up; it must still be visible afterwards, and it must be
// a frameless window of exactly the splash type.
void tst_Programmstart::startfensterLaesstSichNichtSchliessen() {
    bool gefunden = false;
    bool nachVersuchSichtbar = false;
    Qt::WindowFlags art;
    QTimer::singleShot(0, this, [&] {
        QWidget* start = fenster(u"Start"_qs);
        gefunden = start;
        if (!start)
            return;
        art = start->windowFlags();
        start->close();
        nachVersuchSichtbar = start->isVisible();
    });
    const auto haupt = Programm_starten(0.05f);
    QVERIFY(gefunden);
    QVERIFY(nachVersuchSichtbar);
    QVERIFY(art.testFlag(Qt::FramelessWindowHint));
    // Masking with WindowType_Mask compares the window type alone, without hint bits such as the
    // frameless one.
    QCOMPARE(art & Qt::WindowType_Mask, Qt::SplashScreen);
}

void tst_Programmstart::startfensterBeschriftungen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // Compared exactly with pointSizeF, so a size of 32.25 must survive unrounded.
    QTest::addColumn<qreal>("punkte");
    QTest::addColumn<int>("ausrichtung"); // horizontal, 0: any
    QTest::newRow("Produktname") << u"lblProductName"_qs << u"Ziru"_qs << 32.25 << 0;
    QTest::newRow("Werbezeile") << u"lblCompanyProduct"_qs << Werbezeile() << 12.0
                                << int(Qt::AlignHCenter);
    QTest::newRow("Version") << u"lblVersion"_qs << u"Version 5.1"_qs << 12.0
                             << int(Qt::AlignRight);
}

void tst_Programmstart::startfensterBeschriftungen() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(qreal, punkte);
    QFETCH(int, ausrichtung);
    Start start;
    const auto* feld = start.findChild<QLabel*>(name);
    QVERIFY(feld);
    QCOMPARE(feld->text(), text);
    QCOMPARE(feld->font().pointSizeF(), punkte);
    QVERIFY(feld->font().bold());
    QVERIFY(QFontInfo(feld->font()).family().contains(u"Arial"_qs) ||
            QFontInfo(feld->font()).family().contains(u"Liberation Sans"_qs));
    // Only the horizontal alignment bits are compared; rows with 0 skip this check.
    if (ausrichtung != 0)
        QCOMPARE(int(feld->alignment() & Qt::AlignHorizontal_Mask), ausrichtung);
}

void tst_Programmstart::startfensterBild() {
    Start start;
    // The picture is looked for inside Frame1, so a picture placed outside that frame fails the
    // test.
    const auto* rahmen = start.findChild<QWidget*>(u"Frame1"_qs);
    QVERIFY(rahmen);
    const auto* bild = rahmen->findChild<QLabel*>(u"Image1"_qs);
    QVERIFY(bild);
    // 1905 x 2715 twips inside a thin border.
    QCOMPARE(bild->pixmap().deviceIndependentSize().toSize(), QSize(127, 181));
    QCOMPARE(bild->frameWidth(), 1);
}

QTEST_MAIN(tst_Programmstart)
#include "tst_programmstart.moc"
