#include "common/Drucker.h"

#include "common/Hilfeseite.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace {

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
