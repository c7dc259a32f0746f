// The profile window's report as a PDF file: the command of the main window's Extras menu.
#include "profile/f_Gesamt.h"

#include "common/Anfang.h"
#include "common/Hilfeseite.h"
#include "common/Shell.h"
#include "profile/Gesamtangaben.h"
#include "profile/Gesamtdokument.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QUrl>

namespace {

const QString Pdfendung = QStringLiteral("pdf");

// The title as a file name: characters that file systems refuse become "_".
QString Vorgeschlagener_Name(const QString& name) {
    // Static, so the pattern is built once; it covers the backslash, slash, colon, star, question
    // mark, double quote, angle brackets, bar and the control characters 0 to 31. A title "A/B"
    // gives "A_B.pdf".
    static const QRegularExpression verboten(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString datei = Dokumenttitel(name);
    datei.replace(verboten, QStringLiteral("_"));
    return datei + u'.' + Pdfendung;
}

// Needed only for a path that got ".pdf" added after the dialog closed, a name the dialog never
// showed; No is the default, so Enter keeps the existing file.
bool Ersetzen_erlaubt(QWidget* besitzer, const QString& pfad) {
    if (!QFileInfo::exists(pfad))
        return true;
    return QMessageBox::question(
               besitzer, QStringLiteral("Gesamtdeutung als PDF-Datei speichern"),
               QStringLiteral("Die Datei „%1“ ist bereits vorhanden.\nMöchten Sie sie ersetzen?")
                   .arg(QDir::toNativeSeparators(pfad)),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Each note begins with an empty line to stand apart from the path above it; with both lists empty
// the text is empty and the message goes straight on to the question.
QString Hinweise(const Gesamtdokument& dokument) {
    QString text;
    if (!dokument.ohneErgebnis.isEmpty())
        text += QStringLiteral("\n\nOhne Ergebnis und daher nicht enthalten: ") +
                dokument.ohneErgebnis.join(QStringLiteral(", ")) + u'.';
    if (!dokument.fehlendeBilder.isEmpty())
        text += QStringLiteral("\n\nIm Bilderordner fehlen: ") +
                dokument.fehlendeBilder.join(QStringLiteral(", ")) +
                QStringLiteral("; an ihrer Stelle stehen Platzhalter.");
    return text;
}

// Who prepared the document (a consultant), named in its information; kept for the run.
QString& Verfasser() {
    static QString name;
    return name;
}

void Oeffnen_anbieten(QWidget* besitzer, const QString& pfad, const Gesamtdokument& dokument) {
    const auto antwort = QMessageBox::question(
        besitzer, QStringLiteral("Ziru"),
        QStringLiteral("Die Gesamtdeutung wurde gespeichert:\n%1")
                .arg(QDir::toNativeSeparators(pfad)) +
            Hinweise(dokument) + QStringLiteral("\n\nMöchten Sie die Datei jetzt öffnen?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // The local path becomes a fully encoded file URL so blanks and letters beyond ASCII reach the
    // shell intact; the warning comes only when Shell_oeffnen reports failure.
    if (antwort == QMessageBox::Yes &&
        !Shell_oeffnen(QUrl::fromLocalFile(pfad).toString(QUrl::FullyEncoded)))
        QMessageBox::warning(besitzer, QStringLiteral("Ziru-Fehlermeldung"),
                             QStringLiteral("Die Datei konnte nicht geöffnet werden.\n"
                                            "Es ist kein Programm zum Anzeigen von PDF-Dateien "
                                            "eingerichtet."));
}

} // namespace

void f_Gesamt::Gesamtdeutung_als_PDF() {
    const Profileingabe daten = eingabe();
    // A non-empty reason stops here, before any dialog is shown.
    if (const QString grund = Gesamtdeutung_pruefen(daten); !grund.isEmpty()) {
        Meldung_zeigen(this, QMessageBox::Critical, QStringLiteral("Daten-Eingabefehler"), grund,
                       QStringLiteral("gesamtdeutung_pdf.html#menue"));
        return;
    }
    // The dialog moves the working directory to the chosen folder; the profile files'
    // folder and the place of "Start.zru" stay where they were.
    const QString arbeitsordner = QDir::currentPath();
    QString ordner = Dialogordner(Dateiart::Gesamtdokument, Dialogordner(Dateiart::Profil));
    Dateizusatz verfasser{QStringLiteral("&Verfasser (freiwillig):"), Verfasser()};
    const QString name = Datei_speichern_Dialog(
        this, QStringLiteral("Gesamtdeutung als PDF-Datei speichern"), ordner,
        Vorgeschlagener_Name(daten.name), QStringLiteral("PDF-Dateien|*.pdf"), Pdfendung,
        QStringLiteral("gesamtdeutung_pdf.html#menue"), &verfasser);
    if (name.isEmpty())
        return;
    // Taken only after the dialog was confirmed, so Cancel keeps the author from before.
    Verfasser() = verfasser.text.trimmed();
    Dialogordner_merken(Dateiart::Gesamtdokument, ordner);
    QString pfad = QDir(ordner).absoluteFilePath(name);
    QDir::setCurrent(arbeitsordner);
    // A name "Bericht" becomes "Bericht.pdf" and is checked for an existing file; "Bericht.PDF" is
    // kept as it is.
    if (!pfad.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        pfad += QStringLiteral(".pdf");
        if (!Ersetzen_erlaubt(this, pfad))
            return;
    }

    // Every path from here reaches restoreOverrideCursor before a message box can open, so no box
    // shows the wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const Gesamtdokument dokument =
        Gesamtdokument_erstellen(daten, QDateTime::currentDateTime(), Verfasser());
    // Empty bytes mean the document was not made; otherwise the reason comes from saving and is
    // empty when saving worked.
    const QString grund = dokument.pdf.isEmpty()
                              ? QStringLiteral("Das PDF-Dokument konnte nicht erstellt werden.")
                              : Gesamtdokument_speichern(pfad, dokument.pdf);
    QApplication::restoreOverrideCursor();
    if (!grund.isEmpty()) {
        QMessageBox meldung(
            QMessageBox::NoIcon, QStringLiteral("Ziru-Fehlermeldung"),
            QStringLiteral("Fehler beim Versuch, die PDF-Datei zu speichern!\n%1\n%2")
                .arg(QDir::toNativeSeparators(pfad), grund),
            QMessageBox::Ok, this);
        meldung.exec();
        return;
    }
    // Reached only when saving worked.
    Oeffnen_anbieten(this, pfad, dokument);
}
