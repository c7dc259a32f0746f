// What a name box costs while it has the focus and the text cursor blinks. Not part of
// the test command:
//   cmake -B build -DZIRU_BENCHMARKS=ON && cmake --build build --target bench_namensfeld
//   QT_QPA_PLATFORM=offscreen build/bench/bench_namensfeld
// Each row pastes a text into a focused box that shows a short name, then lets the
// program idle for a few seconds and reports the processor time per second of idling,
// the longest gap between two turns of the event loop while idling, and how long the
// paste itself took. The rows "ohne Grenze" take a plain box without the name box's
// limit, for comparison.
#include "common/Namensfeld.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <ctime>
#include <limits>

namespace {

constexpr int Messdauer_ms = 3000;

double Prozessorzeit_s() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Confirms the name box's message, so that a refused paste does not wait for a user.
void MeldungenBestaetigen(QTimer& takt) {
    takt.setInterval(0);
    QObject::connect(&takt, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    takt.start();
}

// Processor time per second of idling with the focused box, in percent.
double Leerlauf_Prozent() {
    QEventLoop schleife;
    QTimer::singleShot(Messdauer_ms, &schleife, &QEventLoop::quit);
    QElapsedTimer uhr;
    const double anfang = Prozessorzeit_s();
    uhr.start();
    schleife.exec();
    return 100.0 * (Prozessorzeit_s() - anfang) / (double(uhr.elapsed()) / 1000.0);
}

// The longest time the event loop did not come round, watched through a 10 ms heartbeat.
qint64 Laengste_Luecke_ms() {
    QEventLoop schleife;
    QTimer herzschlag;
    herzschlag.setInterval(10);
    QElapsedTimer seitLetztem;
    qint64 laengste = 0;
    QObject::connect(&herzschlag, &QTimer::timeout,
                     [&] { laengste = qMax(laengste, seitLetztem.restart()); });
    QTimer::singleShot(Messdauer_ms, &schleife, &QEventLoop::quit);
    seitLetztem.start();
    herzschlag.start();
    schleife.exec();
    return laengste;
}

} // namespace

class bench_Namensfeld : public QObject {
    Q_OBJECT

private slots:
    void leerlauf_data() {
        QTest::addColumn<bool>("mitGrenze");
        QTest::addColumn<int>("laenge");
        QTest::newRow("kurzer Name") << true << 0;
        QTest::newRow("Name an der Grenze") << true << int(Namenslaenge_max) - 13;
        QTest::newRow("1 Mio. Zeichen eingefügt") << true << 1'000'000;
        QTest::newRow("10 Mio. Zeichen eingefügt") << true << 10'000'000;
        QTest::newRow("ohne Grenze: 32.767 Zeichen") << false << 32'767;
        QTest::newRow("ohne Grenze: 1 Mio. Zeichen") << false << 1'000'000;
    }

    void leerlauf() {
        QFETCH(bool, mitGrenze);
        QFETCH(int, laenge);
        QWidget fenster;
        QLineEdit* feld =
            mitGrenze ? Namensfeld(&fenster, QStringLiteral("Eingabe")) : new QLineEdit(&fenster);
        if (!mitGrenze)
            feld->setMaxLength(std::numeric_limits<int>::max());
        feld->resize(400, 30);
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        feld->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));

        feld->setText(QStringLiteral("Jürgen Strauß"));
        qint64 einfuegen_ms = 0;
        if (laenge > 0) {
            QTimer bestaetiger;
            MeldungenBestaetigen(bestaetiger);
            QApplication::clipboard()->setText(QString(laenge, u'x'));
            QElapsedTimer einfuegen;
            einfuegen.start();
            QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::processEvents();
            einfuegen_ms = einfuegen.elapsed();
        }

        const double prozent = Leerlauf_Prozent();
        const qint64 luecke = Laengste_Luecke_ms();
        qInfo("%-30s Text im Feld: %8lld Zeichen, Prozessor %6.2f %%, längste Lücke %4lld ms, "
              "Einfügen %5lld ms",
              QTest::currentDataTag(), qint64(feld->text().size()), prozent, luecke, einfuegen_ms);
    }
};

QTEST_MAIN(bench_Namensfeld)
#include "bench_namensfeld.moc"
