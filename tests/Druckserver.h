#pragma once
// A print server of the test's own: cupsd with a private configuration folder and a free
// port on 127.0.0.1, and one queue as its default that keeps every document it is given.
// The printing tests reach it through CUPS_SERVER, as libcups and the toolkit's print
// support read it; the machine's own CUPS is neither asked nor changed.

#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

struct Druckauftrag {
    int nummer = 0;
    QString titel;    // the job's name, as the queue shows it
    QString dokument; // the document as the queue received it
    bool fertig = false;
};

class Druckserver {
public:
    static inline const QString Warteschlange = QStringLiteral("Ziru-PDF");

    Druckserver() = default;
    ~Druckserver();
    Druckserver(const Druckserver&) = delete;
    Druckserver& operator=(const Druckserver&) = delete;

    // Starts cupsd, sets up the queue as its default and points this process at the
    // server. Returns why that failed, with the end of the server's log; empty on success.
    QString starten();

    // The queue's jobs, oldest first.
    QList<Druckauftrag> auftraege() const;

    // The queue refuses jobs with this reason, as "cupsreject -r" sets it; or takes them again.
    bool abweisen(const QString& grund);
    bool annehmen();

private:
    QString werkzeug(const QString& name, const QStringList& argumente) const;
    QString protokoll() const;

    QTemporaryDir m_ordner;
    QProcess m_cupsd;
    QString m_adresse; // "127.0.0.1:port"
};
