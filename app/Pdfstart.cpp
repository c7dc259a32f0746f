#include "app/Pdfstart.h"

#include "app/Befehlszeile.h"
#include "app/Hilfeordner.h"
#include "common/Startverzeichnis.h"
#include "profile/Pdfbefehl.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Only the program's own German messages reach standard error, not the toolkit's notes.
void nurFehler(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
    if (art == QtCriticalMsg || art == QtFatalMsg)
        qt_message_output(art, ort, text);
}

} // namespace

int Gesamtdokument_ohne_Fenster(int argc, char* argv[], const Befehlszeile& befehlszeile) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(nurFehler);
    QGuiApplication programm(argc, argv);
    const Pdfauftrag auftrag{
        befehlszeile.wert(QStringLiteral("gesamtdeutung")),
        befehlszeile.wert(QStringLiteral("pdf")), befehlszeile.wert(QStringLiteral("tagesdatum")),
        befehlszeile.gesetzt(QStringLiteral("bilder")) ? befehlszeile.wert(QStringLiteral("bilder"))
                                                       : QString(),
        // Where the windows would find the pictures.
        Startverzeichnis_waehlen(QDir::currentPath(),
                                 Bildorte(QCoreApplication::applicationDirPath())),
        befehlszeile.wert(QStringLiteral("autor"))};
    QString meldungen;
    const int ende = Pdfauftrag_ausfuehren(auftrag, meldungen);
    std::fputs(meldungen.toLocal8Bit().constData(), stderr);
    return ende;
}
