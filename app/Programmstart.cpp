#include "app/Programmstart.h"

#include "app/Haupt.h"
#include "app/Hilfeordner.h"
#include "app/Start.h"
#include "common/Funktionen.h"
#include "common/Produkt.h"
#include "common/Startverzeichnis.h"
#include "tables/Tabellen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// German dates, and German texts in the toolkit's own dialogs (printer, message boxes).
void spracheEinstellen() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString name = QStringLiteral("ziru_qtbase");
    if (qApp->findChild<QTranslator*>(name))
        return;
    auto* uebersetzung = new QTranslator(qApp);
    uebersetzung->setObjectName(name);
    if (uebersetzung->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(uebersetzung);
}

void programmAngabenSetzen() {
    QApplication::setApplicationName(Produktname());
    QApplication::setApplicationVersion(Versionsnummer());
    QGuiApplication::setDesktopFileName(QStringLiteral(ZIRU_KENNUNG));
    const QString symbol = QStringLiteral(":/bilder/symbole/ziru.svg");
    if (QFile::exists(symbol))
        QApplication::setWindowIcon(QIcon(symbol));
}

} // namespace

std::unique_ptr<Haupt> Programm_starten(float wartezeit) {
    spracheEinstellen();
    programmAngabenSetzen();
    auto haupt = std::make_unique<Haupt>();
    {
        Start start;
        start.show();
        Warten(wartezeit);
        start.schliessen();
    }
    haupt->show();
    haupt->activateWindow();
    Tabellen_laden();
    Startverzeichnis_setzen(Startverzeichnis_waehlen(
        QDir::currentPath(), Bildorte(QCoreApplication::applicationDirPath())));
    return haupt;
}
