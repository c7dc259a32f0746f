// The profile window's files: "Start.zru" on opening, "&Laden" and "S&peichern".
#include "profile/f_Gesamt.h"

#include "common/Anfang.h"
#include "common/Dateizugriff.h"
#include "common/Hilfeseite.h"
#include "common/Zuletzt.h"
#include "profile/Profildatei.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

#include <cerrno>

namespace {

const QString Startprofil = QStringLiteral("Start.zru");
const QString Endung = QStringLiteral("zru");

// Check box states as a profile file numbers them: 0 unticked, 1 ticked, 2 greyed.
Qt::CheckState Zustand(int wert) {
    return wert == 1 ? Qt::Checked : wert == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

int Zustandswert(Qt::CheckState zustand) {
    return zustand == Qt::Checked ? 1 : zustand == Qt::PartiallyChecked ? 2 : 0;
}

// A text from a profile: its list entry when there is one, and as it is in any case.
void Text_setzen(QComboBox* liste, const QString& text) {
    const int eintrag = liste->findText(text);
    if (eintrag >= 0)
        liste->setCurrentIndex(eintrag);
    liste->setEditText(text);
}

void Dateifehler(QWidget* eltern, const QString& text) {
    QMessageBox meldung(QMessageBox::NoIcon, QStringLiteral("Ziru-Fehlermeldung"), text,
                        QMessageBox::Ok, eltern);
    meldung.exec();
}

} // namespace

void f_Gesamt::default_load() {
    // No start profile, or a folder of that name: nothing to load, nothing to say. A pipe
    // or a device of that name is told, never waited on.
    const int art = Dateiart_pruefen(Startprofil);
    if (art == ENOENT || art == EISDIR)
        return;
    profilLaden(Startprofil, QStringLiteral("Möglicherweise ist die Datei beschädigt!"));
}

void f_Gesamt::Command1_Click() {
    QString ordner = Dialogordner(Dateiart::Profil);
    const QString datei =
        Datei_oeffnen_Dialog(this, QStringLiteral("Datei öffnen"), ordner, QString(),
                             QStringLiteral("Ziru-Dateien|*.zru|Ziru-Dateien|*.zru"), Endung);
    if (datei.isEmpty())
        return;
    Dialogordner_merken(Dateiart::Profil, ordner);
    const QString pfad = QDir(ordner).absoluteFilePath(datei);
    if (profilLaden(pfad, QStringLiteral("Möglicherweise keine Ziru-Datei!")))
        Zuletzt_merken(pfad);
}

bool f_Gesamt::Profil_oeffnen(const QString& pfad) {
    const QFileInfo datei(pfad);
    if (!datei.exists()) {
        Dateifehler(this, QStringLiteral("Die Datei „%1“ ist nicht vorhanden.")
                              .arg(QDir::toNativeSeparators(datei.absoluteFilePath())));
        return false;
    }
    if (!profilLaden(datei.absoluteFilePath(), QStringLiteral("Möglicherweise keine Ziru-Datei!")))
        return false;
    // The dialogs follow to where this profile came from; the working folder, where
    // "Start.zru" is looked for, stays.
    Dialogordner_merken(Dateiart::Profil, datei.absolutePath());
    Zuletzt_merken(datei.absoluteFilePath());
    return true;
}

void f_Gesamt::Command2_Click() {
    if (Check_it())
        return;
    const Profil daten = profil();
    if (!speicherbar(daten))
        return;
    const std::optional<QByteArray> inhalt = Profil_schreiben(daten);
    if (!inhalt)
        return;
    QString ordner = Dialogordner(Dateiart::Profil);
    const QString datei =
        Datei_speichern_Dialog(this, QStringLiteral("Datei speichern"), ordner, QString(),
                               QStringLiteral("Ziru-Dateien|*.zru|Ziru-Dateien|*.*"), Endung);
    if (datei.isEmpty())
        return;
    Dialogordner_merken(Dateiart::Profil, ordner);
    profilSchreiben(QDir(ordner).absoluteFilePath(datei), *inhalt);
}

// No more than a profile can be is read, and all of it is checked before anything is
// applied, so a file that fails leaves the window as it was. The message names the
// system's reason when the file could not be read, `keinProfil` when it holds no profile.
bool f_Gesamt::profilLaden(const QString& datei, const QString& keinProfil) {
    int fehler = 0;
    const std::optional<Profil> gefunden = Profildatei_lesen(datei, fehler);
    if (!gefunden) {
        Dateifehler(this, Ladefehler_Text(fehler, datei, keinProfil));
        return false;
    }
    profilAnwenden(*gefunden);
    return true;
}

void f_Gesamt::profilAnwenden(const Profil& p) {
    Eingabe->setText(p.name);
    Eingabe2->setText(p.initialen);
    Text_setzen(GebTag, p.tag);
    GebMon->setCurrentIndex(p.monat - 1);
    Text_setzen(GebJahr, p.jahr);
    for (int i = 0; i < 8; ++i) {
        Check[i]->setTristate(p.auswahl[i] == 2);
        Check[i]->setCheckState(Zustand(p.auswahl[i]));
    }
}

Profil f_Gesamt::profil() const {
    Profil p{Eingabe->text(),        Eingabe2->text(),
             GebTag->currentText(),  GebMon->currentIndex() + 1,
             GebJahr->currentText(), {}};
    for (int i = 0; i < 8; ++i)
        p.auswahl[i] = Zustandswert(Check[i]->checkState());
    return p;
}

// A character the file cannot hold is named, with its field, and nothing is written.
bool f_Gesamt::speicherbar(const Profil& p) {
    const std::optional<Speicherhindernis> hindernis = Profil_pruefen(p);
    if (!hindernis)
        return true;
    QWidget* feld = Eingabe;
    switch (hindernis->feld) {
    case Profiltext::Name:
        break;
    case Profiltext::Initialen:
        feld = Eingabe2;
        break;
    case Profiltext::Geburtstag:
        feld = GebTag;
        break;
    case Profiltext::Geburtsjahr:
        feld = GebJahr;
        break;
    }
    Meldung_zeigen(this, QMessageBox::Critical, QStringLiteral("Daten-Eingabefehler"),
                   Speicherhindernis_Text(*hindernis),
                   QStringLiteral("profildatei.html#speichern"));
    feld->setFocus(Qt::OtherFocusReason);
    return false;
}

// All or nothing: the old file stays untouched unless every byte of the new one has
// reached the disk.
void f_Gesamt::profilSchreiben(const QString& datei, const QByteArray& inhalt) {
    if (const int fehler = Datei_sichern(datei, inhalt)) {
        Dateifehler(this, QStringLiteral("Fehler beim Versuch, die Datei zu speichern!\n") +
                              Dateigrund_Text(fehler, datei) +
                              QStringLiteral("\nDie Daten wurden nicht gesichert."));
        return;
    }
    Zuletzt_merken(QFileInfo(datei).absoluteFilePath());
}
