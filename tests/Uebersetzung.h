#pragma once
// The toolkit's German translation, installed as the program installs it at start-up, so
// that a test sees the toolkit's messages in the words a user sees.

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// False when the translation (Debian: qt6-translations-l10n) is not installed.
inline bool Toolkit_deutsch_laden() {
    static QTranslator uebersetzung;
    static const bool geladen =
        uebersetzung.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(&uebersetzung);
    return geladen;
}
