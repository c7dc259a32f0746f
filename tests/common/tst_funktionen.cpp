/*
 * Tests three helpers through real widgets. Warten must wait at least the given time and keep
 * handling timers and queued events meanwhile. The filter that Ziffernfilter_einbauen puts on an
 * editable combo box keeps only typed digits, and leaves editing keys, pasting and Tab alone. Each
 * row builds a fresh Jahresfenster, so no text or focus carries over between rows. Keys go through
 * QTest, so the filter sees the same events a user would produce.
 */
#include "common/Funktionen.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// A window with a typeable year box (filtered) and a second box behind it.
struct Jahresfenster {
    // Members are initialised in declaration order, so the window exists before both boxes take it
    // as parent; the boxes are deleted along with it.
    std::unique_ptr<QWidget> fenster = std::make_unique<QWidget>();
    QComboBox* jahr = new QComboBox(fenster.get());
    QComboBox* danach = new QComboBox(fenster.get());

    Jahresfenster() {
        jahr->setEditable(true);
        jahr->addItems({QStringLiteral("1583"), QStringLiteral("2100")});
        // addItems makes the first item current, which would put 1583 into the edit; clearing it
        // lets every row start typing into an empty box.
        jahr->setEditText(QString());
        danach->setEditable(true);
        auto* spalte = new QVBoxLayout(fenster.get());
        spalte->addWidget(jahr);
        spalte->addWidget(danach);
        // Only the year box is filtered; danach stays unfiltered and serves as the Tab target in
        // tabulatorWechseltZumNaechstenFeld.
        Ziffernfilter_einbauen(jahr);
        // Shown so that the boxes can take focus and receive key events.
        fenster->show();
    }
};

// Types text key by key; unlike QTest::keyClicks also letters outside ASCII.
void zeichenweiseTippen(QWidget* feld, const QString& text) {
    for (const QChar zeichen : text) {
        // The key code is the upper-cased character's code point, which matches Qt's codes for
        // letters and digits; the event text keeps the character's original case.
        const auto taste = Qt::Key(zeichen.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, feld, taste, QString(zeichen), Qt::NoModifier);
    }
}

} // namespace

class tst_Funktionen : public QObject {
    Q_OBJECT

private slots:
    void warten_data();
    void warten();
    void tippen_data();
    void tippen();
    void tasten_data();
    void tasten();
    void tabulatorWechseltZumNaechstenFeld();
};

void tst_Funktionen::warten_data() {
    QTest::addColumn<float>("sekunden");
    // Zero seconds still has to process pending events, which the zero-delay single shot below
    // checks.
    QTest::newRow("null Sekunden") << 0.0f;
    QTest::newRow("eine Zehntelsekunde") << 0.1f;
    QTest::newRow("eine Viertelsekunde") << 0.25f;
}

void tst_Funktionen::warten() {
    QFETCH(float, sekunden);
    bool nachricht = false;
    // A zero-delay timer fires only once the event loop runs, so it proves Warten processes
    // events, even for zero seconds.
    QTimer::singleShot(0, this, [&] { nachricht = true; });
    int schlaege = 0;
    QTimer takt;
    // A 10 ms tick counts timer events during the wait; only rows of at least 0.1 s check it,
    // because a shorter wait may end before the first tick.
    connect(&takt, &QTimer::timeout, this, [&] { ++schlaege; });
    takt.start(10);

    QElapsedTimer uhr;
    uhr.start();
    Warten(sekunden);
    const qint64 gewartet = uhr.nsecsElapsed();

    // A lower bound only, measured in nanoseconds: Warten may take longer but must not return
    // early. For example, 0.25 s requires at least 250,000,000 ns, and the measured value is shown
    // on failure.
    QVERIFY2(gewartet >= qint64(double(sekunden) * 1e9), qPrintable(QString::number(gewartet)));
    QVERIFY(nachricht);
    if (sekunden >= 0.1f)
        QVERIFY(schlaege > 0);
}

void tst_Funktionen::tippen_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("nur Ziffern") << u"1984"_qs << u"1984"_qs;
    // Every non-digit is dropped and the digits keep their order, so 19a8B4 gives 1984; the last
    // row, with no digit at all, leaves the box empty.
    QTest::newRow("Buchstaben dazwischen") << u"19a8B4"_qs << u"1984"_qs;
    QTest::newRow("Leerzeichen und Minus") << u"19 -84"_qs << u"1984"_qs;
    QTest::newRow("Punkt und Komma") << u"1.9,8"_qs << u"198"_qs;
    QTest::newRow("Umlaute und ß") << u"1ä9ß8Ü4"_qs << u"1984"_qs;
    QTest::newRow("nichts Erlaubtes") << u"abc"_qs << QString();
}

void tst_Funktionen::tippen() {
    QFETCH(QString, getippt);
    QFETCH(QString, erwartet);
    Jahresfenster f;
    // Types one character at a time with the helper, because some rows contain letters outside
    // ASCII.
    zeichenweiseTippen(f.jahr, getippt);
    QCOMPARE(f.jahr->currentText(), erwartet);
}

void tst_Funktionen::tasten_data() {
    // Starting from "1984" with the cursor at the end.
    QTest::addColumn<int>("taste");
    QTest::addColumn<Qt::KeyboardModifiers>("zusatz");
    QTest::addColumn<QString>("zwischenablage");
    QTest::addColumn<QString>("erwartet");
    QTest::addColumn<int>("cursor");
    QTest::newRow("Rücktaste löscht")
        << int(Qt::Key_Backspace) << Qt::KeyboardModifiers() << QString() << u"198"_qs << 3;
    QTest::newRow("Pfeil nach links bewegt")
        << int(Qt::Key_Left) << Qt::KeyboardModifiers() << QString() << u"1984"_qs << 3;
    QTest::newRow("Pos1 bewegt") << int(Qt::Key_Home) << Qt::KeyboardModifiers() << QString()
                                 << u"1984"_qs << 0;
    // Ctrl+V inserts the clipboard text unfiltered at the cursor: 1984 plus ab12 gives 1984ab12,
    // with the cursor after all 8 characters.
    QTest::newRow("Einfügen wird nicht gefiltert")
        << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << u"ab12"_qs
        << u"1984ab12"_qs << 8;
}

void tst_Funktionen::tasten() {
    QFETCH(int, taste);
    QFETCH(Qt::KeyboardModifiers, zusatz);
    QFETCH(QString, zwischenablage);
    QFETCH(QString, erwartet);
    QFETCH(int, cursor);
    Jahresfenster f;
    // Set before typing so that the paste row finds its text; the other rows set an empty string
    // and never read it.
    QApplication::clipboard()->setText(zwischenablage);
    // keyClicks is enough here because 1984 is plain ASCII.
    QTest::keyClicks(f.jahr, u"1984"_qs);
    QTest::keyClick(f.jahr, Qt::Key(taste), zusatz);
    QCOMPARE(f.jahr->currentText(), erwartet);
    QCOMPARE(f.jahr->lineEdit()->cursorPosition(), cursor);
}

void tst_Funktionen::tabulatorWechseltZumNaechstenFeld() {
    Jahresfenster f;
    // Focus moves along the tab chain only in an active window, so the test waits until the window
    // is activated.
    QApplication::setActiveWindow(f.fenster.get());
    QVERIFY(QTest::qWaitForWindowActive(f.fenster.get()));
    f.jahr->setFocus();
    // QTRY_VERIFY polls while running the event loop, since focus changes can arrive later.
    QTRY_VERIFY(f.jahr->hasFocus());
    // Tab must get past the digit filter and move focus on to danach.
    QTest::keyClick(f.jahr, Qt::Key_Tab);
    QTRY_VERIFY(f.danach->hasFocus());
}

QTEST_MAIN(tst_Funktionen)
#include "tst_funktionen.moc"
