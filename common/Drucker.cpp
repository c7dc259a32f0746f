/*
 * Keeps one high-resolution printer for the whole program, offers the printer dialog on it, and
 * asks the local CUPS server directly about a queue to put a refused printout into German words.
 * Programmdrucker creates the printer on first call and has it deleted when the application object
 * goes away; Druckereinrichtung edits that same object. Druckerhindernis is asked before a
 * printout, Druckauftrag_abgelehnt right after one, since it reads the outcome of the last CUPS
 * request.
 */
#include "common/Drucker.h"

#include "common/Hilfeseite.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>

#include <cups/cups.h>

#include <optional>

namespace {

// Null until the first call of Programmdrucker, and null again after druckerFreigeben.
QPrinter* drucker = nullptr;

// Runs while the application object goes away, before the print system is unloaded.
void druckerFreigeben() {
    delete drucker;
    drucker = nullptr;
}

} // namespace

QPrinter& Programmdrucker() {
    if (!drucker) {
        drucker = new QPrinter(QPrinter::HighResolution);
        // Registered together with the creation, so the routine is added once and the printer is
        // deleted once.
        qAddPostRoutine(druckerFreigeben);
    }
    return *drucker;
}

void Druckereinrichtung(QWidget* eltern) {
    QPrintDialog dialog(&Programmdrucker(), eltern);
    dialog.setWindowTitle(QStringLiteral("Druckereinrichtung"));
    Hilfeseite_setzen(&dialog, QStringLiteral("drucken.html#einrichtung"));
    dialog.exec();
}

// What the print service says about a queue and about the last job sent to it. Qt's print
// support submits the job through libcups but keeps the answer to itself.
namespace {

struct Warteschlangenzustand {
    bool nimmtAn = true;
    QString meldung; // printer-state-message: the reason an administrator gave
};

// "Name/Instanz" names an instance of a queue; the server knows the queue.
QByteArray Warteschlange(const QString& drucker) {
    // "Büro/duplex" gives "Büro"; a name without "/" stays whole.
    return drucker.section(u'/', 0, 0).toUtf8();
}

std::optional<Warteschlangenzustand> Zustand(const QString& drucker) {
    char adresse[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, adresse, sizeof adresse, "ipp", nullptr, "localhost",
                     ippPort(), "/printers/%s", Warteschlange(drucker).constData());
    ipp_t* anfrage = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(anfrage, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, adresse);
    static const char* const gefragt[] = {"printer-is-accepting-jobs", "printer-state-message"};
    ippAddStrings(anfrage, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                  gefragt);
    // No answer (the service is unreachable) gives nullopt, which callers take as "cannot tell".
    ipp_t* antwort = cupsDoRequest(CUPS_HTTP_DEFAULT, anfrage, "/");
    if (!antwort)
        return std::nullopt;
    Warteschlangenzustand zustand;
    // A missing attribute leaves nimmtAn true, so an unclear answer never blocks a printout.
    if (ipp_attribute_t* an =
            ippFindAttribute(antwort, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        zustand.nimmtAn = ippGetBoolean(an, 0);
    if (ipp_attribute_t* text = ippFindAttribute(antwort, "printer-state-message", IPP_TAG_TEXT))
        zustand.meldung = QString::fromUtf8(ippGetString(text, 0, nullptr)).trimmed();
    ippDelete(antwort);
    return zustand;
}

QString Abweisung(const QString& drucker, const QString& grund) {
    return QStringLiteral("Der Drucker „%1“ nimmt zurzeit keine Aufträge an.\n\n%2")
        .arg(drucker, grund.isEmpty() ? QStringLiteral("Einen Grund nennt der Druckdienst nicht.")
                                      : QStringLiteral("Grund: ") + grund);
}

} // namespace

QString Druckerhindernis(const QString& drucker) {
    if (drucker.isEmpty())
        return QString();
    const std::optional<Warteschlangenzustand> zustand = Zustand(drucker);
    // Only a definite "takes no jobs" yields a text; no answer or an accepting queue yields an
    // empty string.
    return zustand && !zustand->nimmtAn ? Abweisung(drucker, zustand->meldung) : QString();
}

QString Druckauftrag_abgelehnt(const QString& drucker) {
    // Read before anything else, because Zustand sends a request of its own that replaces the last
    // error; codes up to IPP_STATUS_OK_EVENTS_COMPLETE are successes.
    const ipp_status_t status = cupsLastError();
    if (status <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return QString();
    // Taken here for the same reason: after Zustand the text would describe that request instead.
    const QString bericht = QString::fromUtf8(cupsLastErrorString());
    switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: {
        // The reason is fetched anew; if that fails, Abweisung says the service named none.
        const std::optional<Warteschlangenzustand> zustand = Zustand(drucker);
        return Abweisung(drucker, zustand ? zustand->meldung : QString());
    }
    case IPP_STATUS_ERROR_NOT_FOUND:
        return QStringLiteral("Den Drucker „%1“ kennt der Druckdienst nicht mehr. Bitte wählen "
                              "Sie in der Druckereinrichtung einen anderen.")
            .arg(drucker);
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        return QStringLiteral("Der Druckdienst ist nicht erreichbar; der Ausdruck für „%1“ "
                              "wurde nicht gesendet.")
            .arg(drucker);
    default:
        return QStringLiteral("Der Druckdienst hat den Ausdruck für „%1“ nicht angenommen.\n\n"
                              "Seine Meldung: %2")
            .arg(drucker, bericht);
    }
}
