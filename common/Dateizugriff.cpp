#include "common/Dateizugriff.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The error code of the call that has just failed. Calls that succeed may leave an old
// code behind, so a failure without one is still reported as a failure.
int letzterFehler() {
    return errno != 0 ? errno : EIO;
}

int artFehler(const struct stat& info) {
    if (S_ISDIR(info.st_mode))
        return EISDIR;
    return S_ISREG(info.st_mode) ? 0 : Keine_gewoehnliche_Datei;
}

// A link is followed to the file it names, so the link stays and its target gets the new
// bytes; a dangling link gets its target created.
QString Ziel(const QString& pfad) {
    QFileInfo datei(pfad);
    for (int tiefe = 0; tiefe < 40 && datei.isSymLink(); ++tiefe)
        datei.setFile(datei.symLinkTarget());
    return datei.absoluteFilePath();
}

constexpr char Zufallszeichen[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int Zufallslaenge = 6;

// The start of the hidden name beside the target that nobody else writes:
// ".profil.zru.ziru-", followed by six random letters and digits.
QString Zwischenanfang(const QFileInfo& ziel) {
    return u'.' + ziel.fileName() + QStringLiteral(".ziru-");
}

QString Zwischenname(const QFileInfo& ziel) {
    QString name = Zwischenanfang(ziel);
    for (int i = 0; i < Zufallslaenge; ++i)
        name += QLatin1Char(Zufallszeichen[QRandomGenerator::global()->bounded(62)]);
    return ziel.dir().filePath(name);
}

// A save that was killed between writing and renaming leaves its temporary file behind.
// Such a file is removed by the next save of the same target, but only when it is surely
// one of Ziru's own and no save is still at work on it: exactly the name Zwischenname
// gives, an ordinary file (no link) of this user's with no second name, untouched for
// longer than any save takes.
void Reste_entfernen(const QFileInfo& ziel) {
    const QString anfang = Zwischenanfang(ziel);
    const QDir ordner = ziel.dir();
    const QStringList namen = ordner.entryList(QDir::Files | QDir::Hidden | QDir::System);
    const qint64 jetzt = QDateTime::currentSecsSinceEpoch();
    for (const QString& name : namen) {
        const QStringView zufall = QStringView(name).sliced(qMin(anfang.size(), name.size()));
        const bool eigenerName = name.startsWith(anfang) && zufall.size() == Zufallslaenge &&
                                 std::all_of(zufall.begin(), zufall.end(), [](QChar c) {
                                     return c.unicode() < 128 && c.isLetterOrNumber();
                                 });
        if (!eigenerName)
            continue;
        const QByteArray pfad = QFile::encodeName(ordner.filePath(name));
        struct stat info {};
        if (::lstat(pfad.constData(), &info) != 0 || !S_ISREG(info.st_mode) ||
            info.st_uid != ::geteuid() || info.st_nlink != 1 ||
            jetzt - qint64(info.st_mtime) < Rest_Mindestalter)
            continue;
        ::unlink(pfad.constData());
    }
}

int ganzSchreiben(int handle, const QByteArray& inhalt) {
    qsizetype geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        errno = 0;
        const ssize_t stueck =
            ::write(handle, inhalt.constData() + geschrieben, size_t(inhalt.size() - geschrieben));
        if (stueck < 0 && errno == EINTR)
            continue;
        if (stueck <= 0)
            return stueck == 0 ? ENOSPC : letzterFehler();
        geschrieben += stueck;
    }
    return 0;
}

} // namespace

int Dateiart_pruefen(const QString& pfad) {
    struct stat info {};
    errno = 0;
    if (::stat(QFile::encodeName(pfad).constData(), &info) != 0)
        return letzterFehler();
    return artFehler(info);
}

Leseergebnis Datei_lesen(const QString& pfad, qsizetype hoechstens) {
    // Asked before opening: opening a pipe would wait for a writer.
    if (const int art = Dateiart_pruefen(pfad))
        return {{}, art};
    errno = 0;
    const int handle =
        ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (handle < 0)
        return {{}, letzterFehler()};
    Leseergebnis ergebnis;
    struct stat info {};
    // The name may have been given to a pipe in the meantime.
    errno = 0;
    ergebnis.fehler = ::fstat(handle, &info) != 0 ? letzterFehler() : artFehler(info);
    if (ergebnis.fehler) {
        ::close(handle);
        return ergebnis;
    }
    ergebnis.inhalt.resize(qMin<qsizetype>(hoechstens, qMax<qsizetype>(info.st_size, 0)));
    qsizetype gelesen = 0;
    while (gelesen < ergebnis.inhalt.size()) {
        errno = 0;
        const ssize_t stueck = ::read(handle, ergebnis.inhalt.data() + gelesen,
                                      size_t(ergebnis.inhalt.size() - gelesen));
        if (stueck < 0 && errno == EINTR)
            continue;
        if (stueck < 0) {
            ergebnis.fehler = letzterFehler();
            break;
        }
        if (stueck == 0) // the file has become shorter
            break;
        gelesen += stueck;
    }
    ergebnis.inhalt.truncate(gelesen);
    ::close(handle);
    if (ergebnis.fehler)
        ergebnis.inhalt.clear();
    return ergebnis;
}

int Datei_sichern(const QString& pfad, const QByteArray& inhalt) {
    const QFileInfo ziel(Ziel(pfad));
    const QByteArray zielname = QFile::encodeName(ziel.absoluteFilePath());
    struct stat alt {};
    errno = 0;
    const bool vorhanden = ::stat(zielname.constData(), &alt) == 0;
    if (!vorhanden && errno != ENOENT)
        return letzterFehler();
    if (vorhanden) {
        if (const int art = artFehler(alt))
            return art;
        errno = 0;
        if (::access(zielname.constData(), W_OK) != 0)
            return letzterFehler();
    }

    Reste_entfernen(ziel);
    const mode_t rechte = vorhanden ? (alt.st_mode & 07777) : 0666;
    QByteArray zwischen;
    int handle = -1;
    for (int versuch = 0; handle < 0 && versuch < 100; ++versuch) {
        zwischen = QFile::encodeName(Zwischenname(ziel));
        errno = 0;
        handle = ::open(zwischen.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, rechte);
        if (handle < 0 && errno != EEXIST)
            return letzterFehler();
    }
    if (handle < 0)
        return EEXIST;
    // The old file's permissions, unaltered by the process's mask.
    if (vorhanden)
        ::fchmod(handle, rechte);

    int fehler = ganzSchreiben(handle, inhalt);
    errno = 0;
    if (!fehler && ::fsync(handle) != 0)
        fehler = letzterFehler();
    errno = 0;
    if (::close(handle) != 0 && !fehler)
        fehler = letzterFehler();
    errno = 0;
    if (!fehler && ::rename(zwischen.constData(), zielname.constData()) != 0)
        fehler = letzterFehler();
    if (fehler) {
        ::unlink(zwischen.constData());
        return fehler;
    }
    // The new name itself reaches the disk with its folder.
    const int ordner = ::open(QFile::encodeName(ziel.absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ordner >= 0) {
        ::fsync(ordner);
        ::close(ordner);
    }
    return 0;
}

QString Dateigrund_Text(int fehler, const QString& pfad, const QString& sonst) {
    switch (fehler) {
    case 0:
        break;
    case ENOSPC:
        return QStringLiteral("Auf dem Datenträger ist kein Platz mehr frei.");
    case EDQUOT:
        return QStringLiteral("Der Speicherplatz, der Ihnen zusteht, ist aufgebraucht.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Sie haben keine Berechtigung für diese Datei oder ihren Ordner.");
    case ENOENT:
    case ENOTDIR:
        return QFileInfo(QFileInfo(pfad).absolutePath()).isDir()
                   ? QStringLiteral("Die Datei ist nicht vorhanden.")
                   : QStringLiteral("Der Ordner ist nicht vorhanden.");
    case EISDIR:
        return QStringLiteral("Unter diesem Namen steht ein Ordner, keine Datei.");
    case Keine_gewoehnliche_Datei:
        return QStringLiteral("Unter diesem Namen steht keine gewöhnliche Datei, sondern ein "
                              "Gerät, eine Pipe oder ein Socket.");
    case EFBIG:
    case EOVERFLOW:
        return QStringLiteral("Die Datei ist zu groß.");
    case ENAMETOOLONG:
        return QStringLiteral("Der Name der Datei ist zu lang.");
    case ELOOP:
        return QStringLiteral("Der Pfad enthält zu viele ineinander verweisende Verknüpfungen.");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("Es sind zu viele Dateien zugleich geöffnet.");
    case EIO:
        return QStringLiteral("Der Datenträger meldet einen Lese- oder Schreibfehler.");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("Die Datei wird gerade von einem anderen Programm benutzt.");
    default: {
        QString system = QString::fromLocal8Bit(std::strerror(fehler)).trimmed();
        if (!system.isEmpty() && !system.endsWith(u'.'))
            system += u'.';
        return system;
    }
    }
    QString text = sonst.trimmed();
    if (text.isEmpty())
        return QStringLiteral("Der Grund ist nicht bekannt.");
    return text.endsWith(u'.') ? text : text + u'.';
}
