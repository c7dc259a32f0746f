#include "app/Befehlszeile.h"
#include "app/Haupt.h"
#include "app/Pdfstart.h"
#include "app/Programmstart.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    // Before QApplication: "--version", "--help" and a wrong option need no display.
    Befehlszeile befehlszeile;
    if (const auto ende = befehlszeile.auswerten(Befehlszeile_Argumente(argc, argv))) {
        std::fputs(befehlszeile.ausgabe().toLocal8Bit().constData(), stdout);
        std::fputs(befehlszeile.fehler().toLocal8Bit().constData(), stderr);
        return *ende;
    }
    if (befehlszeile.gesetzt(QStringLiteral("gesamtdeutung")))
        return Gesamtdokument_ohne_Fenster(argc, argv, befehlszeile);
    Deutsch_vorbereiten();
    QApplication programm(argc, argv);
    const auto haupt = Programm_starten();
    return programm.exec();
}
