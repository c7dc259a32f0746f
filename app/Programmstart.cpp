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

#include <clocale>
#include <optional>

namespace {

const char* const Gebietsvariable = "LC_ALL";

// The user's value of that variable while Ziru's stands in for it; empty when it was unset.
std::optional<std::optional<QByteArray>>& Vorheriger_Wert() {
    static std::optional<std::optional<QByteArray>> wert;
    return wert;
}

// The toolkit has read its locale by now; the C library and any program started later
// get the user's back.
void umgebungZurueckgeben() {
    if (!Vorheriger_Wert())
        return;
    if (const std::optional<QByteArray>& wert = *Vorheriger_Wert())
        qputenv(Gebietsvariable, *wert);
    else
        qunsetenv(Gebietsvariable);
    Vorheriger_Wert().reset();
    std::setlocale(LC_ALL, "");
}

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

void Deutsch_vorbereiten() {
    if (!Vorheriger_Wert())
        Vorheriger_Wert() = qEnvironmentVariableIsSet(Gebietsvariable)
                                ? std::optional<QByteArray>(qgetenv(Gebietsvariable))
                                : std::nullopt;
    qputenv(Gebietsvariable, "de_DE.UTF-8");
}

std::unique_ptr<Haupt> Programm_starten(float wartezeit) {
    umgebungZurueckgeben();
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
