#include "profile/Pdfbefehl.h"

#include "common/Startverzeichnis.h"
#include "profile/Gesamtangaben.h"
#include "profile/Gesamtdokument.h"
#include "tables/Tabellen.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A folder named "Bilder" itself stands for the folder that holds it.
std::optional<QString> Bilderstart(const QString& ordner, const QString& sonst) {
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
    return istBilder && !hatBilder ? angabe.absolutePath() : dir.absolutePath();
}

bool Dieselbe_Datei(const QString& a, const QString& b) {
    const QString echtA = QFileInfo(a).canonicalFilePath();
    return !echtA.isEmpty() && echtA == QFileInfo(b).canonicalFilePath();
}

int Fehler(QString& meldungen, const QString& text) {
    meldungen += text + u'\n';
    return 1;
}

} // namespace

int Pdfauftrag_ausfuehren(const Pdfauftrag& auftrag, QString& meldungen, const QDateTime& jetzt) {
    std::optional<Datumseingabe> tagesdatum = Datumseingabe_aus(jetzt.date());
    if (!auftrag.tagesdatum.isEmpty())
        tagesdatum = Tagesdatum_lesen(auftrag.tagesdatum);
    if (!tagesdatum)
        return Fehler(meldungen, QStringLiteral("Bitte geben Sie ein gültiges Tagesdatum ein!\n"
                                                "„%1“ ist kein Datum der Form TT.MM.JJJJ ab "
                                                "dem Jahr 1584.")
                                     .arg(auftrag.tagesdatum));
    const std::optional<QString> start = Bilderstart(auftrag.bilder, auftrag.start);
    if (!start)
        return Fehler(meldungen, QStringLiteral("Der Bilderordner „%1“ ist nicht vorhanden.")
                                     .arg(QDir::toNativeSeparators(auftrag.bilder)));
    const std::optional<Profil> profil = Profildatei_lesen(auftrag.profil);
    if (!profil)
        return Fehler(meldungen, QStringLiteral("Fehler beim Versuch, die Datei zu öffnen!\n"
                                                "Möglicherweise keine Ziru-Datei!\n(%1)")
                                     .arg(QDir::toNativeSeparators(auftrag.profil)));
    if (Dieselbe_Datei(auftrag.profil, auftrag.pdf))
        return Fehler(meldungen,
                      QStringLiteral("Die PDF-Datei darf nicht die Profildatei selbst sein."));

    Tabellen_laden();
    Startverzeichnis_setzen(*start);
    const Profileingabe eingabe = Profileingabe_aus(*profil, *tagesdatum);
    if (const QString grund = Gesamtdeutung_pruefen(eingabe); !grund.isEmpty())
        return Fehler(meldungen, grund);

    const Gesamtdokument dokument = Gesamtdokument_erstellen(eingabe, jetzt);
    if (dokument.pdf.isEmpty())
        return Fehler(meldungen, QStringLiteral("Das PDF-Dokument konnte nicht erstellt werden."));
    if (const QString grund = Gesamtdokument_speichern(auftrag.pdf, dokument.pdf); !grund.isEmpty())
        return Fehler(meldungen, QStringLiteral("Fehler beim Versuch, die PDF-Datei zu "
                                                "speichern!\n%1\n%2")
                                     .arg(QDir::toNativeSeparators(auftrag.pdf), grund));
    for (const QString& abschnitt : dokument.ohneErgebnis)
        meldungen += QStringLiteral("Hinweis: „%1“ ergibt mit diesen Angaben kein Ergebnis und "
                                    "fehlt im Dokument.\n")
                         .arg(abschnitt);
    for (const QString& bild : dokument.fehlendeBilder)
        meldungen += QStringLiteral("Hinweis: Das Bild „%1“ fehlt im Bilderordner; an seiner "
                                    "Stelle steht ein Platzhalter.\n")
                         .arg(bild);
    return 0;
}
