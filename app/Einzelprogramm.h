#pragma once
// One running Ziru per user session. The first start listens on a local socket in the
// user's runtime folder; a later start connects, hands over the profile it was given (or
// nothing) and ends, and the running Ziru opens that profile and comes to the front.
//
//   start -> lock -> connect?  yes: send the profile, wait for "ok", end with 0
//                              no:  remove a socket nobody answers on, listen -> unlock
//
// The lock makes "connect, else listen" one step, so two starts at the same moment end
// with one program. The command-line report never comes here (Pdfstart.h).

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QLocalServer;
class QLocalSocket;

// The socket's path in the given runtime folder.
QString Einzelprogramm_Name(const QString& laufzeitordner);
// The socket's path in the user's runtime folder ($XDG_RUNTIME_DIR).
QString Einzelprogramm_Name();

class Einzelprogramm : public QObject {
    Q_OBJECT
public:
    explicit Einzelprogramm(const QString& name, QObject* eltern = nullptr);

    // True when a running Ziru took the profile over (this start ends there); false when
    // this one is now the running Ziru, or when no socket can be had (then it runs alone).
    bool uebergeben(const QString& profil);

    // Where profiles handed over go from now on; those that came earlier, while the
    // program was still starting, follow at once.
    void annehmen(std::function<void(const QString&)> empfaenger);

private:
    void verbunden();
    void lesen(QLocalSocket* verbindung);

    QString m_name;
    QLocalServer* m_server = nullptr;
    QStringList m_wartend;
    std::function<void(const QString&)> m_empfaenger;
};
