/*
 * Starts the built program as separate processes, each with its runtime, configuration and home
 * folders pointed into a fresh temporary folder. It checks that a second start hands over to the
 * running one and exits with code 0. It also checks that a socket left by a killed process does
 * not block a new start, that two simultaneous starts leave one program running, and that the
 * command-line PDF report runs on its own. antwortet probes the running program's local socket,
 * and zuletztVerwendet reads the recent-profile list it writes. init prepares the folder and an
 * example profile; cleanup kills every started process before removing the folder.
 */
#include "app/Einzelprogramm.h"
#include "profile/Beispielprofil.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The real program, started as a user starts it: one running Ziru per session. Every start
// gets a runtime folder and a configuration folder of this test's own.

namespace {

// Upper limit in milliseconds for each wait on a start, a handover or a file; the QTRY macros poll
// until then.
constexpr int Startzeit_ms = 60'000;

} // namespace

class tst_Einzelprogramm : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void zweiterStartUebergibt_data();
    void zweiterStartUebergibt();
    void verwaisterSocket();
    void zweiGleichzeitig();
    void berichtBleibtFuerSich();

private:
    QProcess* starten(const QStringList& argumente);
    bool antwortet() const;
    bool zuletztVerwendet(const QString& pfad) const;

    // Rebuilt in init for every test function, so sockets and settings of one test never reach the
    // next.
    std::unique_ptr<QTemporaryDir> m_ordner;
    // Every process started through starten; they are owned here and deleted in cleanup.
    QList<QProcess*> m_programme;
};

void tst_Einzelprogramm::init() {
    m_ordner = std::make_unique<QTemporaryDir>();
    QVERIFY(m_ordner->isValid());
    QVERIFY(QDir().mkpath(m_ordner->filePath(u"laufzeit"_qs)));
    // The runtime folder gets owner-only permissions, as the XDG base directory rules require of
    // XDG_RUNTIME_DIR.
    QFile::setPermissions(m_ordner->filePath(u"laufzeit"_qs),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile profil(m_ordner->filePath(u"Anna.zru"_qs));
    QVERIFY(profil.open(QIODevice::WriteOnly));
    // The profile lies in the working directory that starten sets, so the relative argument
    // Anna.zru finds it.
    profil.write(Datei(Beispielzeilen));
}

void tst_Einzelprogramm::cleanup() {
    // Each process is killed and waited for before the folder is removed at the end, so no process
    // still uses files in it.
    for (QProcess* programm : std::as_const(m_programme)) {
        programm->kill();
        programm->waitForFinished();
        delete programm;
    }
    m_programme.clear();
    m_ordner.reset();
}

QProcess* tst_Einzelprogramm::starten(const QStringList& argumente) {
    // Created without a parent; m_programme owns it until cleanup.
    auto* programm = new QProcess;
    m_programme << programm;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the programs run without a display.
    umgebung.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    umgebung.insert(u"XDG_RUNTIME_DIR"_qs, m_ordner->filePath(u"laufzeit"_qs));
    umgebung.insert(u"XDG_CONFIG_HOME"_qs, m_ordner->filePath(u"einstellungen"_qs));
    // HOME also points into the temporary folder, so nothing falls back to the user's real home.
    umgebung.insert(u"HOME"_qs, m_ordner->path());
    programm->setProcessEnvironment(umgebung);
    programm->setWorkingDirectory(m_ordner->path());
    // The child's error output goes to the test log.
    programm->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // start returns at once; callers wait for the socket or for the process to end.
    programm->start(QStringLiteral(ZIRU_PROGRAMM), argumente);
    return programm;
}

// A running Ziru takes connections on its socket.
bool tst_Einzelprogramm::antwortet() const {
    QLocalSocket probe;
    // The socket name comes from Einzelprogramm_Name for this test's runtime folder.
    probe.connectToServer(Einzelprogramm_Name(m_ordner->filePath(u"laufzeit"_qs)));
    // Returns false when nothing listens within one second, including when only a leftover socket
    // file exists, which verwaisterSocket relies on.
    return probe.waitForConnected(1000);
}

// The running Ziru notes a profile it loaded among the recent ones.
bool tst_Einzelprogramm::zuletztVerwendet(const QString& pfad) const {
    QFile liste(m_ordner->filePath(u"einstellungen/ziru/zuletzt-verwendet"_qs));
    // False while the file does not exist yet. The check is a byte search for the UTF-8 path, so
    // callers poll until the running program has written it.
    return liste.open(QIODevice::ReadOnly) && liste.readAll().contains(pfad.toUtf8());
}

void tst_Einzelprogramm::zweiterStartUebergibt_data() {
    QTest::addColumn<QStringList>("argumente");
    QTest::newRow("ohne Profil") << QStringList{};
    QTest::newRow("mit Profil") << QStringList{u"Anna.zru"_qs};
}

// The first program is started without arguments. The second, with or without a profile, must end
// normally with code 0 while the first keeps running. With a profile, the full path inside the
// temporary folder must appear in the list that the running program writes.
void tst_Einzelprogramm::zweiterStartUebergibt() {
    QFETCH(QStringList, argumente);

    QProcess* erster = starten({});
    // The socket must answer before the second start; otherwise both would race, which is the case
    // zweiGleichzeitig covers.
    QTRY_VERIFY_WITH_TIMEOUT(antwortet(), Startzeit_ms);
    QProcess* zweiter = starten(argumente);
    QVERIFY(zweiter->waitForFinished(Startzeit_ms));
    QCOMPARE(zweiter->exitStatus(), QProcess::NormalExit);
    QCOMPARE(zweiter->exitCode(), 0);
    QCOMPARE(erster->state(), QProcess::Running);
    if (!argumente.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(zuletztVerwendet(m_ordner->filePath(argumente.first())),
                                 Startzeit_ms);
}

// A Ziru that was killed leaves its socket behind; the next start removes it and runs.
void tst_Einzelprogramm::verwaisterSocket() {
    QProcess* getoetet = starten({});
    QTRY_VERIFY_WITH_TIMEOUT(antwortet(), Startzeit_ms);
    getoetet->kill();
    QVERIFY(getoetet->waitForFinished());
    // After the kill the socket file is still there but nobody answers: the stale state the next
    // start must cope with.
    QVERIFY(QFile::exists(Einzelprogramm_Name(m_ordner->filePath(u"laufzeit"_qs))));
    QVERIFY(!antwortet());

    QProcess* neuer = starten({});
    QTRY_VERIFY_WITH_TIMEOUT(antwortet(), Startzeit_ms);
    QCOMPARE(neuer->state(), QProcess::Running);
    // A handover to the new program proves it has taken over the socket.
    QProcess* dritter = starten({u"Anna.zru"_qs});
    QVERIFY(dritter->waitForFinished(Startzeit_ms));
    QCOMPARE(dritter->exitCode(), 0);
    QCOMPARE(neuer->state(), QProcess::Running);
}

// Two starts at the same moment end with one program; the other hands over and ends.
void tst_Einzelprogramm::zweiGleichzeitig() {
    // Both are started back to back, without waiting for either socket.
    QProcess* a = starten({});
    QProcess* b = starten({u"Anna.zru"_qs});
    QTRY_VERIFY_WITH_TIMEOUT(
        a->state() == QProcess::NotRunning || b->state() == QProcess::NotRunning, Startzeit_ms);
    // Either program may be the one that ends; whichever stopped must have ended normally with
    // code 0.
    QProcess* beendet = a->state() == QProcess::NotRunning ? a : b;
    QProcess* laufend = beendet == a ? b : a;
    QCOMPARE(beendet->exitStatus(), QProcess::NormalExit);
    QCOMPARE(beendet->exitCode(), 0);
    QVERIFY(antwortet());
    QCOMPARE(laufend->state(), QProcess::Running);
    // Whether b handed over or kept running itself, Anna.zru must reach the recent list of the
    // program left running.
    QTRY_VERIFY_WITH_TIMEOUT(zuletztVerwendet(m_ordner->filePath(u"Anna.zru"_qs)), Startzeit_ms);
}

// The report on the command line writes its document itself, beside a running Ziru.
void tst_Einzelprogramm::berichtBleibtFuerSich() {
    QProcess* laufend = starten({});
    QTRY_VERIFY_WITH_TIMEOUT(antwortet(), Startzeit_ms);
    // The report arguments name the profile and the PDF file. The report runs to its end instead
    // of handing over to the running program.
    QProcess* bericht =
        starten({u"--gesamtdeutung"_qs, u"Anna.zru"_qs, u"--pdf"_qs, u"Anna.pdf"_qs});
    QVERIFY(bericht->waitForFinished(Startzeit_ms));
    QCOMPARE(bericht->exitCode(), 0);
    // The file must exist and be non-empty; a missing file gives size 0.
    QVERIFY(QFileInfo(m_ordner->filePath(u"Anna.pdf"_qs)).size() > 0);
    QCOMPARE(laufend->state(), QProcess::Running);
}

// The test itself needs no window system; only the started programs use the offscreen platform.
QTEST_GUILESS_MAIN(tst_Einzelprogramm)
#include "tst_einzelprogramm.moc"
