#include "app/Einzelprogramm.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <utility>

namespace {

// A path is one line; more than this is no path Ziru was given.
constexpr qint64 Hoechstlaenge = 64 * 1024;
const QByteArray Antwort = "ok\n";
// The running program answers from its event loop, which a start-up or a busy moment may
// hold up for a while; one that stays silent longer does not keep Ziru from starting.
constexpr int Antwortzeit_ms = 20'000;

} // namespace

QString Einzelprogramm_Name(const QString& laufzeitordner) {
    return QDir(laufzeitordner).filePath(QStringLiteral("ziru.socket"));
}

QString Einzelprogramm_Name() {
    return Einzelprogramm_Name(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
}

Einzelprogramm::Einzelprogramm(const QString& name, QObject* eltern)
    : QObject(eltern)
    , m_name(name) {}

bool Einzelprogramm::uebergeben(const QString& profil) {
    if (m_name.isEmpty())
        return false;
    QLockFile sperre(m_name + QStringLiteral(".lock"));
    // Without the lock (an unwritable folder) the start goes on unguarded.
    sperre.tryLock(Antwortzeit_ms);

    QLocalSocket laufendes;
    laufendes.connectToServer(m_name);
    if (laufendes.waitForConnected(1000)) {
        laufendes.write(profil.toUtf8() + '\n');
        laufendes.waitForBytesWritten(Antwortzeit_ms);
        while (laufendes.bytesAvailable() < Antwort.size() &&
               laufendes.waitForReadyRead(Antwortzeit_ms)) {
        }
        if (laufendes.read(Antwort.size()) == Antwort)
            return true;
        std::fputs("ziru: Ein laufendes Ziru antwortet nicht; dieses startet für sich.\n", stderr);
        return false;
    }

    // Nobody answers: the socket, if there is one, is left from a Ziru that was killed.
    QLocalServer::removeServer(m_name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &Einzelprogramm::verbunden);
    return false;
}

void Einzelprogramm::annehmen(std::function<void(const QString&)> empfaenger) {
    m_empfaenger = std::move(empfaenger);
    const QStringList wartend = std::exchange(m_wartend, {});
    for (const QString& profil : wartend)
        m_empfaenger(profil);
}

void Einzelprogramm::verbunden() {
    while (QLocalSocket* verbindung = m_server->nextPendingConnection()) {
        connect(verbindung, &QLocalSocket::disconnected, verbindung, &QObject::deleteLater);
        connect(verbindung, &QLocalSocket::readyRead, this,
                [this, verbindung] { lesen(verbindung); });
        lesen(verbindung);
    }
}

void Einzelprogramm::lesen(QLocalSocket* verbindung) {
    if (!verbindung->canReadLine()) {
        if (verbindung->bytesAvailable() > Hoechstlaenge)
            verbindung->abort();
        return;
    }
    const QByteArray zeile = verbindung->readLine(Hoechstlaenge);
    if (!zeile.endsWith('\n')) {
        verbindung->abort();
        return;
    }
    const QString profil = QString::fromUtf8(zeile.chopped(1));
    verbindung->write(Antwort);
    verbindung->disconnectFromServer();
    // Opened after the answer has gone: a message about a broken profile must not keep
    // the other start waiting.
    QTimer::singleShot(0, this, [this, profil] {
        if (m_empfaenger)
            m_empfaenger(profil);
        else
            m_wartend << profil;
    });
}
