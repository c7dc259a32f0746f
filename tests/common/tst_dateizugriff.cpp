// Why a file could not be read or written, in Ziru's own sentences: the table from the
// system's error code to the text, and real failures that must reach the same text. The
// toolkit's German translation is loaded as the program loads it, so no sentence can come
// from comparing the toolkit's wording.

#include "Uebersetzung.h"
#include "common/Dateizugriff.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

// Each data function fills rows that the test slot of the same name runs once per row.
class tst_Dateizugriff : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void grundsatz_data();
    void grundsatz();
    void lesen_data();
    void lesen();
    void sichern_data();
    void sichern();
    void sichernFolgtVerknuepfungUndBehaeltRechte();
    void reste_data();
    void reste();
};

void tst_Dateizugriff::initTestCase() {
    QVERIFY2(Toolkit_deutsch_laden(),
             "Die deutsche Übersetzung des Toolkits (qt6-translations-l10n) fehlt.");
}

// Each row gives an error code, a path inside a fresh folder, the fallback words passed as the
// third argument, and the sentence Dateigrund_Text must return.
void tst_Dateizugriff::grundsatz_data() {
    QTest::addColumn<int>("fehler");
    QTest::addColumn<QString>("pfad"); // "fehlt/" is a folder that does not exist
    QTest::addColumn<QString>("sonst");
    QTest::addColumn<QString>("satz");
    // The file lies directly in an existing folder, so a missing entry reads as a missing file.
    const QString hier = u"datei.zru"_qs;
    QTest::newRow("disk full") << ENOSPC << hier << QString()
                               << u"Auf dem Datenträger ist kein Platz mehr frei."_qs;
    QTest::newRow("quota used up") << EDQUOT << hier << QString()
                                   << u"Der Speicherplatz, der Ihnen zusteht, ist aufgebraucht."_qs;
    QTest::newRow("read-only medium")
        << EROFS << hier << QString() << u"Der Datenträger ist schreibgeschützt."_qs;
    const QString keineBerechtigung =
        u"Sie haben keine Berechtigung für diese Datei oder ihren Ordner."_qs;
    // EACCES and EPERM share one sentence.
    QTest::newRow("no permission") << EACCES << hier << QString() << keineBerechtigung;
    QTest::newRow("operation not permitted") << EPERM << hier << QString() << keineBerechtigung;
    QTest::newRow("file missing, folder there")
        << ENOENT << hier << QString() << u"Die Datei ist nicht vorhanden."_qs;
    // Same code as the row above; only the path under the missing "fehlt" makes it the folder
    // sentence.
    QTest::newRow("folder missing")
        << ENOENT << u"fehlt/datei.zru"_qs << QString() << u"Der Ordner ist nicht vorhanden."_qs;
    // ENOTDIR with the same path gives the folder sentence as well.
    QTest::newRow("part of the path is a file")
        << ENOTDIR << u"fehlt/datei.zru"_qs << QString() << u"Der Ordner ist nicht vorhanden."_qs;
    QTest::newRow("a folder of that name")
        << EISDIR << hier << QString() << u"Unter diesem Namen steht ein Ordner, keine Datei."_qs;
    // Keine_gewoehnliche_Datei comes from Dateizugriff.h and is passed where the other rows pass a
    // system error code.
    QTest::newRow("pipe, device or socket")
        << Keine_gewoehnliche_Datei << hier << QString()
        << u"Unter diesem Namen steht keine gewöhnliche Datei, sondern ein Gerät, eine Pipe "
           u"oder ein Socket."_qs;
    QTest::newRow("file too large") << EFBIG << hier << QString() << u"Die Datei ist zu groß."_qs;
    QTest::newRow("name too long")
        << ENAMETOOLONG << hier << QString() << u"Der Name der Datei ist zu lang."_qs;
    QTest::newRow("input/output error")
        << EIO << hier << QString() << u"Der Datenträger meldet einen Lese- oder Schreibfehler."_qs;
    // EXDEV is not in the table, so the system's own text comes back with a full stop added;
    // fromLocal8Bit reads it in the locale's encoding.
    QTest::newRow("unknown code: the system's words with a full stop")
        << EXDEV << hier << QString() << QString::fromLocal8Bit(std::strerror(EXDEV)) + u'.';
    // With code 0, the fallback words are used, again with a full stop.
    QTest::newRow("no code: the toolkit's words, last")
        << 0 << hier << u"Unbekannter Fehler"_qs << u"Unbekannter Fehler."_qs;
    // With neither a code nor words, a fixed sentence.
    QTest::newRow("no code, no words")
        << 0 << hier << QString() << u"Der Grund ist nicht bekannt."_qs;
}

void tst_Dateizugriff::grundsatz() {
    QFETCH(int, fehler);
    QFETCH(QString, pfad);
    QFETCH(QString, sonst);
    QFETCH(QString, satz);
    QTemporaryDir ordner;
    // A fresh folder per row, so "datei.zru" has a real parent and "fehlt/" surely does not exist.
    QCOMPARE(Dateigrund_Text(fehler, ordner.filePath(pfad), sonst), satz);
}

namespace {

// What a row puts in the test's folder under the name "ziel".
enum class Art { Nichts, Datei, Ordner, Pipe, Socket };

// Creates the entry of the given kind at pfad; a QVERIFY or QCOMPARE that fails here returns from
// this helper only, and the failure is still recorded for the test.
void anlegen(const QString& pfad, Art art) {
    const QByteArray name = QFile::encodeName(pfad);
    switch (art) {
    case Art::Nichts:
        break;
    case Art::Datei: {
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        // "alt" is the content lesen expects back on success.
        datei.write("alt");
        break;
    }
    case Art::Ordner:
        QVERIFY(QDir().mkdir(pfad));
        break;
    case Art::Pipe:
        // No writer ever opens the pipe, so a read that waited for one would hang; lesen's time
        // limit catches that.
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        break;
    case Art::Socket: {
        // Binding an AF_UNIX socket creates its entry in the file system, and closing the socket
        // leaves that entry in place.
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        // The strict comparison keeps at least one byte of the zero-filled sun_path as the
        // terminating zero.
        QVERIFY(size_t(name.size()) < sizeof adresse.sun_path);
        std::memcpy(adresse.sun_path, name.constData(), size_t(name.size()));
        QCOMPARE(::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
        ::close(s);
        break;
    }
    }
}

} // namespace

void tst_Dateizugriff::lesen_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("pfad"); // relative to the test's folder; absolute stays
    QTest::addColumn<QString>("satz"); // "" for a read that works
    const QString keineDatei = u"Unter diesem Namen steht keine gewöhnliche Datei, sondern ein "
                               u"Gerät, eine Pipe oder ein Socket."_qs;
    QTest::newRow("ordinary file") << int(Art::Datei) << u"ziel"_qs << QString();
    QTest::newRow("file missing") << int(Art::Nichts) << u"ziel"_qs
                                  << u"Die Datei ist nicht vorhanden."_qs;
    QTest::newRow("folder missing")
        << int(Art::Nichts) << u"fehlt/ziel"_qs << u"Der Ordner ist nicht vorhanden."_qs;
    QTest::newRow("a folder") << int(Art::Ordner) << u"ziel"_qs
                              << u"Unter diesem Namen steht ein Ordner, keine Datei."_qs;
    QTest::newRow("a pipe without a writer, at once") << int(Art::Pipe) << u"ziel"_qs << keineDatei;
    QTest::newRow("a socket") << int(Art::Socket) << u"ziel"_qs << keineDatei;
    // An absolute path stays as it is under absoluteFilePath; nothing is created, and /dev/zero is
    // a character device.
    QTest::newRow("a device") << int(Art::Nichts) << u"/dev/zero"_qs << keineDatei;
}

void tst_Dateizugriff::lesen() {
    QFETCH(int, art);
    QFETCH(QString, pfad);
    QFETCH(QString, satz);
    QTemporaryDir ordner;
    const QString ziel = QDir(ordner.path()).absoluteFilePath(pfad);
    anlegen(ziel, Art(art));
    QElapsedTimer uhr;
    uhr.start();
    const Leseergebnis gelesen = Datei_lesen(ziel, 100);
    // Five seconds at most, so the pipe row proves that reading does not wait for a writer.
    QVERIFY(uhr.elapsed() < 5000);
    // A text is made only when a code is set; rows that expect success expect the empty string.
    QCOMPARE(gelesen.fehler ? Dateigrund_Text(gelesen.fehler, ziel) : QString(), satz);
    // On failure no content may come back, not even part of one.
    QCOMPARE(gelesen.inhalt, satz.isEmpty() ? QByteArray("alt") : QByteArray());
}

void tst_Dateizugriff::sichern_data() {
    QTest::addColumn<int>("art");
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<QString>("satz");
    QTest::newRow("new file") << int(Art::Nichts) << u"ziel"_qs << QString();
    QTest::newRow("replaces a file") << int(Art::Datei) << u"ziel"_qs << QString();
    QTest::newRow("folder missing")
        << int(Art::Nichts) << u"fehlt/ziel"_qs << u"Der Ordner ist nicht vorhanden."_qs;
    QTest::newRow("a folder of that name")
        << int(Art::Ordner) << u"ziel"_qs
        << u"Unter diesem Namen steht ein Ordner, keine Datei."_qs;
    QTest::newRow("a pipe of that name")
        << int(Art::Pipe) << u"ziel"_qs
        << u"Unter diesem Namen steht keine gewöhnliche Datei, sondern ein Gerät, eine Pipe "
           u"oder ein Socket."_qs;
}

// A failed save changes nothing in the folder: what was there stays, nothing is added.
void tst_Dateizugriff::sichern() {
    QFETCH(int, art);
    QFETCH(QString, pfad);
    QFETCH(QString, satz);
    QTemporaryDir ordner;
    const QString ziel = QDir(ordner.path()).absoluteFilePath(pfad);
    anlegen(ziel, Art(art));
    // Lists every entry, hidden and system ones included, so a hidden temporary file left by a
    // failed save would show up.
    const auto inhalt = [&] {
        return QDir(ordner.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    };
    const QStringList vorher = inhalt();
    // For a row where nothing exists, stat fails and leaves the struct zeroed; the later stat
    // fails the same way, so the modes still compare equal.
    struct stat alt {};
    ::stat(QFile::encodeName(ziel).constData(), &alt);

    const int fehler = Datei_sichern(ziel, "neu");
    QCOMPARE(fehler ? Dateigrund_Text(fehler, ziel) : QString(), satz);
    if (satz.isEmpty()) {
        QFile datei(ziel);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), QByteArray("neu"));
        // After a good save the folder holds exactly "ziel", with no temporary file beside it.
        QCOMPARE(inhalt(), QStringList{u"ziel"_qs});
    } else {
        // After a failed save the listing is unchanged, and the entry keeps its mode, which
        // includes its type: a folder stays a folder, a pipe stays a pipe.
        QCOMPARE(inhalt(), vorher);
        struct stat danach {};
        ::stat(QFile::encodeName(ziel).constData(), &danach);
        QCOMPARE(danach.st_mode, alt.st_mode);
    }
}

// Saving through a symbolic link writes into the file it points to, leaves the link a link, and
// keeps the target's 0600 permissions.
void tst_Dateizugriff::sichernFolgtVerknuepfungUndBehaeltRechte() {
    QTemporaryDir ordner;
    const QDir dir(ordner.path());
    const QString echt = dir.filePath(u"echt.zru"_qs);
    const QString verweis = dir.filePath(u"verweis.zru"_qs);
    anlegen(echt, Art::Datei);
    QVERIFY(QFile::setPermissions(echt, QFile::ReadOwner | QFile::WriteOwner));
    QVERIFY(QFile::link(echt, verweis));
    QCOMPARE(Datei_sichern(verweis, "neu"), 0);
    QVERIFY(QFileInfo(verweis).isSymLink());
    QFile datei(echt);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    QCOMPARE(datei.readAll(), QByteArray("neu"));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(echt).constData(), &info), 0);
    // 07777 masks off the file-type bits, leaving only the permission and special bits.
    QCOMPARE(info.st_mode & 07777, mode_t(0600));
    // QDir::Files also lists the link, so exactly these two names prove that no temporary file
    // stayed.
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden | QDir::System),
             (QStringList{u"echt.zru"_qs, u"verweis.zru"_qs}));
}

namespace {

// What a row leaves beside the target "ziel.zru" before the save.
enum class Rest { Datei, Verknuepfung, ZweiterName };

} // namespace

// Each row names an entry beside "ziel.zru", its kind, whether its times are set back, and whether
// a save must remove it; from the first row's pattern, each later row changes one thing: the age,
// the count of random characters, a suffix, the target name, the leading dot and tag, or the
// entry's kind.
void tst_Dateizugriff::reste_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("art");
    QTest::addColumn<bool>("alt"); // untouched for longer than Rest_Mindestalter
    QTest::addColumn<bool>("entfernt");
    const int datei = int(Rest::Datei);
    QTest::newRow("a killed save's leftover")
        << u".ziel.zru.ziru-aB3dE9"_qs << datei << true << true;
    // A recent entry may belong to a save still running, so it stays.
    QTest::newRow("a save still at work") << u".ziel.zru.ziru-aB3dE9"_qs << datei << false << false;
    QTest::newRow("five random characters") << u".ziel.zru.ziru-aB3dE"_qs << datei << true << false;
    QTest::newRow("more after them") << u".ziel.zru.ziru-aB3dE9.bak"_qs << datei << true << false;
    QTest::newRow("another target's leftover")
        << u".anders.zru.ziru-aB3dE9"_qs << datei << true << false;
    QTest::newRow("a user's copy with six letters")
        << u"ziel.zru.Backup"_qs << datei << true << false;
    QTest::newRow("a link of that name")
        << u".ziel.zru.ziru-aB3dE9"_qs << int(Rest::Verknuepfung) << true << false;
    QTest::newRow("a file with a second name")
        << u".ziel.zru.ziru-aB3dE9"_qs << int(Rest::ZweiterName) << true << false;
}

// Only what is surely a killed save's temporary file of this target goes; the save itself
// works either way.
void tst_Dateizugriff::reste() {
    QFETCH(QString, name);
    QFETCH(int, art);
    QFETCH(bool, alt);
    QFETCH(bool, entfernt);
    QTemporaryDir ordner;
    const QDir dir(ordner.path());
    const QString rest = dir.filePath(name);
    // The entry is made under a helper name first; for the file row it is renamed, for the two
    // link rows the helper name remains as the link's target or as the other name.
    anlegen(dir.filePath(u"ueberbleibsel"_qs), Art::Datei);
    switch (Rest(art)) {
    case Rest::Datei:
        QVERIFY(QFile::rename(dir.filePath(u"ueberbleibsel"_qs), rest));
        break;
    case Rest::Verknuepfung:
        QVERIFY(QFile::link(dir.filePath(u"ueberbleibsel"_qs), rest));
        break;
    case Rest::ZweiterName:
        // A hard link gives the same file a second name, so its link count is two.
        QCOMPARE(::link(QFile::encodeName(dir.filePath(u"ueberbleibsel"_qs)).constData(),
                        QFile::encodeName(rest).constData()),
                 0);
        break;
    }
    if (alt) {
        // Both the access and the modification time are set to 60 seconds beyond
        // Rest_Mindestalter; lutimes changes a symbolic link itself, not the file it points to.
        const timeval frueher[2] = {{time(nullptr) - Rest_Mindestalter - 60, 0},
                                    {time(nullptr) - Rest_Mindestalter - 60, 0}};
        QCOMPARE(::lutimes(QFile::encodeName(rest).constData(), frueher), 0);
    }
    const QString ziel = dir.filePath(u"ziel.zru"_qs);
    QCOMPARE(Datei_sichern(ziel, "neu"), 0);
    // exists follows links; isSymLink also counts a link whose target is gone.
    QCOMPARE(QFileInfo::exists(rest) || QFileInfo(rest).isSymLink(), !entfernt);
    QFile datei(ziel);
    QVERIFY(datei.open(QIODevice::ReadOnly));
    // The save itself works whether the entry was removed or not.
    QCOMPARE(datei.readAll(), QByteArray("neu"));
}

// No window is needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_Dateizugriff)
#include "tst_dateizugriff.moc"
