#include "common/Shell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

bool Shell_oeffnen(const QString& dokumentOderAdresse) {
    if (dokumentOderAdresse.trimmed().isEmpty())
        return false;
    const QUrl adresse(dokumentOderAdresse, QUrl::StrictMode);
    // A one-letter scheme would be a drive letter, not an address.
    if (adresse.isValid() && adresse.scheme().size() > 1)
        return QDesktopServices::openUrl(adresse);
    const QDir programmordner(QCoreApplication::applicationDirPath());
    return QDesktopServices::openUrl(
        QUrl::fromLocalFile(programmordner.absoluteFilePath(dokumentOderAdresse)));
}
