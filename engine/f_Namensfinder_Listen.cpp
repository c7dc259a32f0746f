#include "common/Anfang.h"
#include "common/Dateizugriff.h"
#include "common/Einzelfenster.h"
#include "common/Hilfeseite.h"
#include "common/Namenslaenge.h"
#include "engine/Fundtabelle.h"
#include "engine/f_Namensfinder_Teile.h"
#include "engine/f_Rechenweg.h"
#include "results/Druckausgabe.h"

#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QStringDecoder>

namespace {

// A list of first names is never that large; a bigger file is no such list.
constexpr qsizetype Listengroesse_max = 1024 * 1024;
// Above this many rows a printout asks first.
constexpr std::size_t Druckzeilen_ohne_Frage = 2000;
constexpr int Zeilen_je_Seite = 60;

// The text of a UTF-8 file without its byte order mark; or the number of the first line that
// holds bytes UTF-8 does not allow.
struct Listentext {
    QString text;
    qsizetype fehlerzeile = 0;
};

Listentext Utf8_lesen(QByteArray inhalt) {
    if (inhalt.startsWith("\xEF\xBB\xBF"))
        inhalt.remove(0, 3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    Listentext ergebnis{utf8.decode(inhalt)};
    if (!utf8.hasError())
        return ergebnis;
    const QList<QByteArray> zeilen = inhalt.split('\n');
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        QStringDecoder zeile(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString text = zeile.decode(zeilen[i]); // decodes only when taken as a text
        if (zeile.hasError())
            return {QString(), i + 1};
    }
    return {QString(), zeilen.size()};
}

} // namespace

void f_Namensfinder::hinzufuegen() {
    Dateidialogwunsch dialog;
    dialog.besitzer = this;
    dialog.titel = QStringLiteral("Vornamen hinzufügen");
    dialog.ordner = Dialogordner(Dateiart::Namensliste);
    dialog.namensfilter = Namensfilter(QStringLiteral("Textdateien|*.txt|Alle Dateien|*.*"));
    dialog.hilfeseite = Namensfinderhilfe("eigene");
    const QString pfad = Quelldatei_waehlen(dialog);
    if (pfad.isEmpty())
        return;
    Dialogordner_merken(Dateiart::Namensliste, QFileInfo(pfad).absolutePath());
    const QString titel = QStringLiteral("Ziru-Fehlermeldung");
    const QString unveraendert = QStringLiteral("\n\nDie eigene Liste wurde nicht verändert.");
    const Leseergebnis gelesen = Datei_lesen(pfad, Listengroesse_max + 1);
    if (gelesen.fehler) {
        Meldung_zeigen(
            this, QMessageBox::NoIcon, titel,
            QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.\n%2")
                    .arg(QDir::toNativeSeparators(pfad), Dateigrund_Text(gelesen.fehler, pfad)) +
                unveraendert,
            Namensfinderhilfe("eigene"));
        return;
    }
    if (gelesen.inhalt.size() > Listengroesse_max) {
        Meldung_zeigen(
            this, QMessageBox::NoIcon, titel,
            QStringLiteral("Die Datei „%1“ ist größer als 1 MB und damit keine Liste von "
                           "Vornamen.")
                    .arg(QDir::toNativeSeparators(pfad)) +
                unveraendert,
            Namensfinderhilfe("eigene"));
        return;
    }
    const Listentext liste = Utf8_lesen(gelesen.inhalt);
    if (liste.fehlerzeile > 0) {
        Meldung_zeigen(
            this, QMessageBox::NoIcon, titel,
            QStringLiteral("Die Datei „%1“ ist nicht in UTF-8 geschrieben: Zeile %2 enthält "
                           "Zeichen, die UTF-8 nicht kennt.\nBitte speichern Sie die Liste "
                           "im Editor als UTF-8 und fügen Sie sie dann hinzu.")
                    .arg(QDir::toNativeSeparators(pfad), Deutsche_Anzahl(liste.fehlerzeile)) +
                unveraendert,
            Namensfinderhilfe("eigene"));
        return;
    }
    QString text = m_eigene->toPlainText();
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
    m_eigene->setPlainText(text + liste.text);
    const Eigene_Vornamen eigene = Eigene_Vornamen_lesen(liste.text);
    QString bericht = QStringLiteral("Aus „%1“ wurden %2 Vornamen hinzugefügt.")
                          .arg(QFileInfo(pfad).fileName(), Deutsche_Anzahl(eigene.namen.size()));
    Status_setzen(bericht);
    if (!eigene.hinweise.isEmpty())
        Meldung_zeigen(this, QMessageBox::Information, QStringLiteral("Der Namensfinder"),
                       bericht +
                           QStringLiteral("\nDiese Zeilen der Datei werden nicht verwendet:\n\n") +
                           Hinweisliste(eigene.hinweise),
                       Namensfinderhilfe("eigene"));
}

void f_Namensfinder::drucken() {
    if (!m_funde->suche() || m_funde->funde().empty())
        return;
    const std::size_t anzahl = m_funde->funde().size();
    if (anzahl > Druckzeilen_ohne_Frage) {
        const auto seiten = static_cast<qint64>(anzahl / Zeilen_je_Seite + 1);
        const auto antwort = QMessageBox::question(
            this, QStringLiteral("Der Namensfinder"),
            QStringLiteral("Die Liste umfasst %1 Namen, gedruckt etwa %2 Seiten.\n"
                           "Möchten Sie sie trotzdem drucken?")
                .arg(Deutsche_Anzahl(static_cast<qint64>(anzahl)), Deutsche_Anzahl(seiten)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (antwort != QMessageBox::Yes)
            return;
    }
    Ausdrucken(Fundliste_zum_Drucken(*m_funde->suche(), m_funde->funde()), this);
}

void f_Namensfinder::kopieren() {
    if (m_funde->suche() && !m_funde->funde().empty())
        In_Zwischenablage(Fundzeilen(*m_funde->suche(), m_funde->funde()));
}

void f_Namensfinder::Rechenweg_zeigen(int zeile) {
    const Namenssuche* suche = m_funde->suche();
    if (!suche || zeile < 0 || zeile >= m_funde->rowCount())
        return;
    const QString name = suche->Vollname(m_funde->funde()[static_cast<std::size_t>(zeile)]);
    if (name.size() > Namenslaenge_max) {
        Meldung_zeigen(this, QMessageBox::Critical, QStringLiteral("Daten-Eingabefehler"),
                       QStringLiteral("Der Name ist länger als %1 Zeichen; so lange Namen nimmt "
                                      "Der Rechenweg nicht auf.")
                           .arg(Deutsche_Anzahl(Namenslaenge_max)),
                       Namensfinderhilfe("ergebnis"));
        return;
    }
    Einzelfenster<f_Rechenweg>::zeigen()->Namen_rechnen(name);
}
