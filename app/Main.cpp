#include "app/Befehlszeile.h"
#include "app/Einzelprogramm.h"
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
    // Listening before the splash window, so that a start during it is handed over too.
    Einzelprogramm einzelprogramm(Einzelprogramm_Name());
    if (einzelprogramm.uebergeben(befehlszeile.profil()))
        return 0;
    const auto haupt = Programm_starten();
    einzelprogramm.annehmen([&haupt](const QString& profil) { haupt->Profil_oeffnen(profil); });
    if (!befehlszeile.profil().isEmpty())
        haupt->Profil_oeffnen(befehlszeile.profil());
    return programm.exec();
}
