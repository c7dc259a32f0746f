/*
 * Runs the combined report from the command line. It checks the arguments in turn and stops at the
 * first failure with exactly one "ziru:" line: date, calendar day, picture folder, profile file,
 * and then output target. Only after all of these pass does it load the tables, set the start
 * folder, check the input, build the document and save it. Notes about a saved document are added
 * afterwards without changing the result of 0.
 */
#include "profile/Pdfbefehl.h"

#include "common/Dateizugriff.h"
#include "common/Startverzeichnis.h"
#include "profile/Gesamtangaben.h"
#include "profile/Gesamtdokument.h"
#include "tables/Tabellen.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace {

// A folder named "Bilder" itself stands for the folder that holds it.
std::optional<QString> Bilderstart(const QString& ordner, const QString& sonst) {
    // When no folder is named, the given start folder is used, or the working folder when that too
    // is empty.
    if (ordner.isEmpty())
        return sonst.isEmpty() ? QDir::currentPath() : sonst;
    const QFileInfo angabe(ordner);
    if (!angabe.isDir())
        return std::nullopt;
    const QDir dir(angabe.absoluteFilePath());
    const bool istBilder = angabe.fileName().compare(u"Bilder", Qt::CaseInsensitive) == 0;
    const bool hatBilder = !dir.entryList({QStringLiteral("[Bb][Ii][Ll][Dd][Ee][Rr]")},
                                          QDir::Dirs | QDir::NoDotAndDotDot)
                                .isEmpty();
    // For example, "/x/Bilder" with no "Bilder" subfolder gives "/x", while "/x/Bilder" that holds
    // its own "bilder" gives "/x/Bilder" itself. The glob matches either case even on a
    // case-sensitive file system.
    return istBilder && !hatBilder ? angabe.absolutePath() : dir.absolutePath();
}

bool Dieselbe_Datei(const QString& a, const QString& b) {
    // A path that does not exist has an empty canonical form. The emptiness check keeps a missing
    // profile and a not-yet-written PDF from counting as the same file.
    const QString echtA = QFileInfo(a).canonicalFilePath();
    return !echtA.isEmpty() && echtA == QFileInfo(b).canonicalFilePath();
}

QString Anzeigename(const QString& datei) {
    return QDir::toNativeSeparators(datei);
}

// Only an earlier PDF document is replaced; any other file under that name stays as it is.
QString Ziel_ungeeignet(const QString& datei) {
    const Leseergebnis vorhanden = Datei_lesen(datei, 5);
    switch (vorhanden.fehler) {
    case 0:
        // Only these exact five leading bytes count as a PDF; any other content, however short, is
        // refused.
        if (vorhanden.inhalt == "%PDF-")
            return QString();
        return QStringLiteral("Die Datei „%1“ gibt es schon, und sie ist kein PDF-Dokument; Ziru "
                              "ersetzt nur ein PDF-Dokument. Bitte wählen Sie einen anderen "
                              "Namen.")
            .arg(Anzeigename(datei));
    case ENOENT: // a new file; a missing folder is told when the document is saved
    case ENOTDIR:
        return QString();
    case EISDIR:
        return QStringLiteral("„%1“ ist ein Ordner; „--pdf“ braucht den Namen einer Datei.")
            .arg(Anzeigename(datei));
    default:
        return QStringLiteral("Die Datei „%1“ gibt es schon, und Ziru kann nicht prüfen, ob sie "
                              "ein PDF-Dokument ist: %2")
            .arg(Anzeigename(datei), Dateigrund_Text(vorhanden.fehler, datei));
    }
}

// The window takes any day up to 31; a document names the day, so it has to exist.
QString Tag_fehlt_im_Kalender(const Datumseingabe& datum) {
    const int tag = datum.tag.toInt();
    const int jahr = datum.jahr.toInt();
    // For example, 29.02.2023 is an invalid QDate. The message gives the month's name and 28 days,
    // and %3 takes the year in both places.
    if (QDate(jahr, datum.monat, tag).isValid())
        return QString();
    return QStringLiteral("Den %1.%2.%3 gibt es nicht: Der %4 %3 hat nur %5 Tage.")
        .arg(tag, 2, 10, QLatin1Char('0'))
        .arg(datum.monat, 2, 10, QLatin1Char('0'))
        .arg(jahr)
        .arg(datum.monatsname)
        .arg(QDate(jahr, datum.monat, 1).daysInMonth());
}

// Every message is one line that names the program, as terminal programs do.
int Fehler(QString& meldungen, const QString& text) {
    // The message is flattened onto a single line, and 1 is returned so that each caller can end
    // with "return Fehler(...)".
    meldungen += QStringLiteral("ziru: ") + QString(text).replace(u'\n', u' ') + u'\n';
    return 1;
}

} // namespace

int Pdfauftrag_ausfuehren(const Pdfauftrag& auftrag, QString& meldungen, const QDateTime& jetzt) {
    std::optional<Datumseingabe> tagesdatum = Datumseingabe_aus(jetzt.date());
    if (!auftrag.tagesdatum.isEmpty())
        tagesdatum = Tagesdatum_lesen(auftrag.tagesdatum);
    if (!tagesdatum)
        return Fehler(meldungen, QStringLiteral("„%1“ ist kein gültiges Tagesdatum: Erwartet "
                                                "wird TT.MM.JJJJ ab dem Jahr 1584.")
                                     .arg(auftrag.tagesdatum));
    if (const QString grund = Tag_fehlt_im_Kalender(*tagesdatum); !grund.isEmpty())
        return Fehler(meldungen, grund);
    const std::optional<QString> start = Bilderstart(auftrag.bilder, auftrag.start);
    if (!start)
        return Fehler(meldungen, QStringLiteral("Den Bilderordner „%1“ gibt es nicht.")
                                     .arg(Anzeigename(auftrag.bilder)));
    int lesefehler = 0;
    const std::optional<Profil> profil = Profildatei_lesen(auftrag.profil, lesefehler);
    // A read error is reported before the not-a-profile case, because a file that cannot be read
    // yields no profile either.
    if (lesefehler)
        return Fehler(meldungen, QStringLiteral("Die Profildatei „%1“ lässt sich nicht lesen: %2")
                                     .arg(Anzeigename(auftrag.profil),
                                          Dateigrund_Text(lesefehler, auftrag.profil)));
    if (!profil)
        return Fehler(
            meldungen,
            QStringLiteral("„%1“ ist keine Ziru-Profildatei.").arg(Anzeigename(auftrag.profil)));
    // This check comes before Ziel_ungeeignet, which would also refuse the profile as a non-PDF
    // file but with a less telling message.
    if (Dieselbe_Datei(auftrag.profil, auftrag.pdf))
        return Fehler(meldungen,
                      QStringLiteral("Die PDF-Datei darf nicht die Profildatei selbst sein."));
    if (const QString grund = Ziel_ungeeignet(auftrag.pdf); !grund.isEmpty())
        return Fehler(meldungen, grund);

    // These steps are reached only after every argument check has passed, so a bad argument fails
    // before the tables are loaded or the start folder is changed.
    Tabellen_laden();
    Startverzeichnis_setzen(*start);
    const Profileingabe eingabe = Profileingabe_aus(*profil, *tagesdatum);
    if (const QString grund = Gesamtdeutung_pruefen(eingabe); !grund.isEmpty())
        return Fehler(meldungen, grund);

    const Gesamtdokument dokument = Gesamtdokument_erstellen(eingabe, jetzt, auftrag.verfasser);
    if (dokument.pdf.isEmpty())
        return Fehler(meldungen, QStringLiteral("Das PDF-Dokument konnte nicht erstellt werden."));
    if (const QString grund = Gesamtdokument_speichern(auftrag.pdf, dokument.pdf); !grund.isEmpty())
        return Fehler(meldungen, QStringLiteral("Die PDF-Datei „%1“ ließ sich nicht speichern: %2")
                                     .arg(Anzeigename(auftrag.pdf), grund));
    // These notes are added only after a successful save and leave the return value at 0.
    for (const QString& abschnitt : dokument.ohneErgebnis)
        meldungen += QStringLiteral("ziru: Hinweis: „%1“ ergibt mit diesen Angaben kein "
                                    "Ergebnis und fehlt im Dokument.\n")
                         .arg(abschnitt);
    for (const QString& bild : dokument.fehlendeBilder)
        meldungen += QStringLiteral("ziru: Hinweis: Das Bild „%1“ fehlt im Bilderordner; an "
                                    "seiner Stelle steht ein Platzhalter.\n")
                         .arg(bild);
    return 0;
}
