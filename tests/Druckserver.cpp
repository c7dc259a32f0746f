/*
 * Runs a private cupsd for the printing tests and lets them inspect and steer its one queue.
 * starten() checks that the tools exist and builds a folder tree in the temporary directory. It
 * then writes two configuration files around a free loopback port, starts cupsd and waits until
 * the port answers. Only then does it set CUPS_SERVER and create the queue with lpadmin, so
 * starten() must succeed before the other calls mean anything. Every later tool call passes that
 * same address with -h, and every failure message ends with the tail of cupsd's error log.
 */
#include "Druckserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

#include <cups/cups.h>

#include <algorithm>

namespace {

// The administration tools and the server itself live in sbin, which a user's PATH may lack.
QString Programm(const QString& name) {
    const QString gefunden = QStandardPaths::findExecutable(name);
    // PATH is searched first, then the two sbin folders; an empty result means the tool is absent,
    // which starten() reports before touching anything.
    return gefunden.isEmpty() ? QStandardPaths::findExecutable(name, {u"/usr/sbin"_qs, u"/sbin"_qs})
                              : gefunden;
}

// WriteOnly truncates any earlier content; false when the file cannot be opened or the write
// reports an error.
bool Schreiben(const QString& pfad, const QString& text) {
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(text.toUtf8()) >= 0;
}

// A port nobody listens on now; the server takes it a moment later.
quint16 Freier_Port() {
    // Port 0 lets the system choose; the probe closes when it is destroyed on return, so the port
    // is free again for cupsd, and 0 stands for failure.
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
}

} // namespace

// Nothing to stop if cupsd never started or has already exited; otherwise it gets ten seconds to
// end after terminate() before it is killed.
Druckserver::~Druckserver() {
    if (m_cupsd.state() == QProcess::NotRunning)
        return;
    m_cupsd.terminate();
    if (!m_cupsd.waitForFinished(10000)) {
        m_cupsd.kill();
        m_cupsd.waitForFinished();
    }
}

// All four tools are checked up front, so a missing one fails before any folder or process exists.
QString Druckserver::starten() {
    for (const QString& name : {u"cupsd"_qs, u"lpadmin"_qs, u"cupsreject"_qs, u"cupsaccept"_qs})
        if (Programm(name).isEmpty())
            return u"%1 fehlt; werkzeuge/einrichten.sh --tests installiert die Pakete cups und "
                   u"cups-client."_qs.arg(name);
    if (!m_ordner.isValid())
        return u"Kein temporärer Ordner für den Druckserver: "_qs + m_ordner.errorString();
    const QDir ordner(m_ordner.path());
    // These folders are the ones cups-files.conf names below; mkpath also creates "spool" on the
    // way to "spool/tmp".
    for (const QString& teil : {u"etc"_qs, u"spool/tmp"_qs, u"run"_qs, u"cache"_qs, u"log"_qs})
        if (!ordner.mkpath(teil))
            return u"Der Ordner %1 lässt sich nicht anlegen."_qs.arg(ordner.filePath(teil));
    // Run as root, cupsd hands the jobs to the user "lp", who has to reach its folders.
    QFile::setPermissions(ordner.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                             QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                             QFileDevice::ExeOther);
    const quint16 port = Freier_Port();
    if (port == 0)
        return u"Kein freier Port auf 127.0.0.1."_qs;
    // The same address goes into the Listen line, the -h option of every tool and CUPS_SERVER.
    m_adresse = u"127.0.0.1:%1"_qs.arg(port);

    const QString konfiguration = ordner.filePath(u"etc/cupsd.conf"_qs);
    const QString dateien = ordner.filePath(u"etc/cups-files.conf"_qs);
    // Documents and the job history are kept, so that the tests can read what arrived.
    const bool geschrieben = Schreiben(konfiguration, u"Listen %1\n"
                                                      u"LogLevel info\n"
                                                      u"Browsing No\n"
                                                      u"WebInterface No\n"
                                                      u"DefaultAuthType None\n"
                                                      u"PreserveJobFiles Yes\n"
                                                      u"PreserveJobHistory Yes\n"
                                                      u"<Policy default>\n"
                                                      u"  <Limit All>\n"
                                                      u"    Order deny,allow\n"
                                                      u"  </Limit>\n"
                                                      u"</Policy>\n"_qs.arg(m_adresse)) &&
                             Schreiben(dateien, u"ServerRoot %1/etc\n"
                                                u"RequestRoot %1/spool\n"
                                                u"TempDir %1/spool/tmp\n"
                                                u"StateDir %1/run\n"
                                                u"CacheDir %1/cache\n"
                                                u"ErrorLog %1/log/error_log\n"
                                                u"AccessLog %1/log/access_log\n"
                                                u"PageLog %1/log/page_log\n"
                                                u"Printcap %1/run/printcap\n"
                                                u"DataDir /usr/share/cups\n"
                                                u"ServerBin /usr/lib/cups\n"
                                                u"DocumentRoot /usr/share/cups/doc-root\n"
                                                u"FileDevice Yes\n"_qs.arg(ordner.path()));
    if (!geschrieben)
        return u"Die Konfiguration des Druckservers lässt sich nicht schreiben."_qs;

    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground, so this QProcess owns it and the destructor can stop it;
    // -c and -s name the two files just written.
    m_cupsd.start(Programm(u"cupsd"_qs), {u"-f"_qs, u"-c"_qs, konfiguration, u"-s"_qs, dateien});
    if (!m_cupsd.waitForStarted())
        return u"cupsd startet nicht: "_qs + m_cupsd.errorString();
    bool bereit = false;
    // Each pass costs at most about 300 ms: a 200 ms connect attempt, then up to 100 ms waiting
    // for the process. An exit during that wait is caught at the top of the next pass, with the
    // log attached.
    for (QDeadlineTimer frist(20000); !bereit && !frist.hasExpired();) {
        if (m_cupsd.state() == QProcess::NotRunning)
            return u"cupsd hat sich beendet.\n"_qs + protokoll();
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, port);
        bereit = probe.waitForConnected(200);
        if (!bereit)
            m_cupsd.waitForFinished(100); // a pause that ends early when the server gives up
    }
    if (!bereit)
        return u"cupsd nimmt auf %1 keine Verbindung an.\n"_qs.arg(m_adresse) + protokoll();

    // The environment is set only once the server answers; libcups and the toolkit's print support
    // then reach this server.
    qputenv("CUPS_SERVER", m_adresse.toLatin1());
    // Either would name another default printer than the server's.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    // Order matters: the first call creates the queue (-E after -p enables it and lets it accept
    // jobs), and only then can the second make it the default.
    for (const QStringList& befehl :
         {QStringList{u"-p"_qs, Warteschlange, u"-E"_qs, u"-v"_qs, u"file:///dev/null"_qs, u"-D"_qs,
                      u"Ziru-Testdrucker"_qs},
          QStringList{u"-d"_qs, Warteschlange}})
        if (const QString fehler = werkzeug(u"lpadmin"_qs, befehl); !fehler.isEmpty())
            return fehler;
    return QString();
}

// Runs a tool against this server only, through -h. A tool that hangs for 20 seconds is killed;
// success means a normal exit with code 0, and anything else returns the tool's merged output plus
// the log tail.
QString Druckserver::werkzeug(const QString& name, const QStringList& argumente) const {
    QProcess aufruf;
    aufruf.setProcessChannelMode(QProcess::MergedChannels);
    aufruf.start(Programm(name), QStringList{u"-h"_qs, m_adresse} + argumente);
    if (!aufruf.waitForFinished(20000)) {
        aufruf.kill();
        aufruf.waitForFinished();
        return u"%1 antwortet nicht.\n"_qs.arg(name) + protokoll();
    }
    if (aufruf.exitStatus() == QProcess::NormalExit && aufruf.exitCode() == 0)
        return QString();
    return u"%1 %2 scheitert: %3\n"_qs.arg(name, argumente.join(u' '),
                                           QString::fromLocal8Bit(aufruf.readAll())) +
           protokoll();
}

QString Druckserver::protokoll() const {
    // If the log cannot be opened, only the heading comes back.
    QFile log(QDir(m_ordner.path()).filePath(u"log/error_log"_qs));
    const QStringList zeilen = log.open(QIODevice::ReadOnly)
                                   ? QString::fromUtf8(log.readAll()).split(u'\n')
                                   : QStringList();
    return u"Ende des Protokolls von cupsd:\n"_qs +
           zeilen.mid(std::max<qsizetype>(0, zeilen.size() - 30)).join(u'\n');
}

QList<Druckauftrag> Druckserver::auftraege() const {
    cups_job_t* liste = nullptr;
    // CUPS_HTTP_DEFAULT follows the CUPS_SERVER set in starten(); 0 for myjobs and
    // CUPS_WHICHJOBS_ALL include every user's jobs, finished ones too.
    const int anzahl = cupsGetJobs2(CUPS_HTTP_DEFAULT, &liste, Warteschlange.toUtf8().constData(),
                                    0, CUPS_WHICHJOBS_ALL);
    QList<Druckauftrag> auftraege;
    for (int i = 0; i < anzahl; ++i)
        auftraege << Druckauftrag{
            liste[i].id, QString::fromUtf8(liste[i].title),
            QDir(m_ordner.path())
                .filePath(u"spool/d%1-001"_qs.arg(liste[i].id, 5, 10, QLatin1Char('0'))),
            liste[i].state == IPP_JSTATE_COMPLETED};
    // The titles were copied into QStrings above, so the libcups list can be freed.
    cupsFreeJobs(anzahl, liste);
    // Job numbers rise with each new job, so sorting by number gives oldest first.
    std::sort(auftraege.begin(), auftraege.end(),
              [](const Druckauftrag& a, const Druckauftrag& b) { return a.nummer < b.nummer; });
    return auftraege;
}

bool Druckserver::abweisen(const QString& grund) {
    // True when cupsreject exits cleanly; the reason travels through -r.
    return werkzeug(u"cupsreject"_qs, {u"-r"_qs, grund, Warteschlange}).isEmpty();
}

bool Druckserver::annehmen() {
    return werkzeug(u"cupsaccept"_qs, {Warteschlange}).isEmpty();
}
