#include "common/Zuletzt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>

namespace {

const QByteArray Kopfzeile = "# Ziru: zuletzt verwendete Profile";
// Eight paths and the heading; a file larger than this is not one Ziru wrote.
constexpr qint64 Hoechstgroesse = 64 * 1024;

bool tauglich(const QString& pfad) {
    return QDir::isAbsolutePath(pfad) && !pfad.contains(u'\n') && !pfad.contains(u'\r') &&
           !pfad.contains(QChar(0));
}

} // namespace

QString Zuletzt_Datei() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/ziru/zuletzt-verwendet");
}

QStringList Zuletzt_lesen(const QString& datei) {
    QFile quelle(datei);
    if (!quelle.open(QIODevice::ReadOnly))
        return {};
    const QByteArray inhalt = quelle.read(Hoechstgroesse + 1);
    if (inhalt.size() > Hoechstgroesse)
        return {};
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(inhalt);
    if (utf8.hasError())
        return {};
    QStringList zeilen = text.split(u'\n');
    if (zeilen.takeFirst() != QLatin1StringView(Kopfzeile))
        return {};
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    if (zeilen.size() > Zuletzt_hoechstens || zeilen.removeDuplicates() > 0)
        return {};
    for (const QString& zeile : std::as_const(zeilen)) {
        if (!tauglich(zeile))
            return {};
    }
    return zeilen;
}

bool Zuletzt_schreiben(const QStringList& liste, const QString& datei) {
    QByteArray inhalt = Kopfzeile + '\n';
    for (const QString& pfad : liste)
        inhalt += pfad.toUtf8() + '\n';
    if (!QDir().mkpath(QFileInfo(datei).absolutePath()))
        return false;
    QSaveFile ziel(datei);
    return ziel.open(QIODevice::WriteOnly) && ziel.write(inhalt) == inhalt.size() && ziel.commit();
}

QStringList Zuletzt_vorne(QStringList liste, const QString& pfad) {
    if (!tauglich(pfad))
        return liste;
    const QString sauber = QDir::cleanPath(pfad);
    liste.removeAll(sauber);
    liste.prepend(sauber);
    while (liste.size() > Zuletzt_hoechstens)
        liste.removeLast();
    return liste;
}

void Zuletzt_merken(const QString& pfad, const QString& datei) {
    const QStringList vorher = Zuletzt_lesen(datei);
    const QStringList nachher = Zuletzt_vorne(vorher, pfad);
    if (nachher != vorher || !QFile::exists(datei))
        Zuletzt_schreiben(nachher, datei);
}

void Zuletzt_vergessen(const QString& pfad, const QString& datei) {
    QStringList liste = Zuletzt_lesen(datei);
    if (liste.removeAll(QDir::cleanPath(pfad)) > 0)
        Zuletzt_schreiben(liste, datei);
}
