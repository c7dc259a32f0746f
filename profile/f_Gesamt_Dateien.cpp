// The profile window's files: "Start.zru" on opening, "&Laden" and "S&peichern".
#include "profile/f_Gesamt.h"

#include "common/Anfang.h"
#include "profile/Profildatei.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSaveFile>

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
    const QString hier = QDir::currentPath();
    m_ordner = hier.endsWith(u'/') ? hier : hier + u'/';
    if (!QFileInfo(Startprofil).isFile())
        return;
    if (!profilLesen(Startprofil))
        ladefehlerMelden(QStringLiteral("Möglicherweise ist die Datei beschädigt!"));
}

void f_Gesamt::Command1_Click() {
    const QString datei =
        Datei_oeffnen_Dialog(this, QStringLiteral("Datei öffnen"), m_ordner, QString(),
                             QStringLiteral("Ziru-Dateien|*.zru|Ziru-Dateien|*.zru"), Endung);
    if (datei.isEmpty())
        return;
    if (!profilLesen(datei))
        ladefehlerMelden(QStringLiteral("Möglicherweise keine Ziru-Datei!"));
}

void f_Gesamt::Command2_Click() {
    if (Check_it())
        return;
    const QString datei =
        Datei_speichern_Dialog(this, QStringLiteral("Datei speichern"), m_ordner, QString(),
                               QStringLiteral("Ziru-Dateien|*.zru|Ziru-Dateien|*.*"), Endung);
    if (!datei.isEmpty())
        profilSchreiben(datei);
}

// Read whole before anything is applied, so a short file changes nothing.
bool f_Gesamt::profilLesen(const QString& datei) {
    QFile profil(datei);
    if (!profil.open(QIODevice::ReadOnly))
        return false;
    const QByteArray inhalt = profil.readAll();
    const bool gelesen = profil.error() == QFileDevice::NoError;
    profil.close();
    if (!gelesen)
        return false;
    const std::optional<QStringList> felder = Profilfelder_lesen(inhalt);
    return felder && profilAnwenden(*felder);
}

// Field by field; a field that does not fit stops here and keeps those before it.
bool f_Gesamt::profilAnwenden(const QStringList& felder) {
    Eingabe->setText(felder[0]);
    Eingabe2->setText(felder[1]);
    Text_setzen(GebTag, felder[2]);
    const int monat = Profilzahl(felder[3]);
    if (monat < 0 || monat > 12)
        return false;
    GebMon->setCurrentIndex(monat - 1);
    Text_setzen(GebJahr, felder[4]);
    for (int i = 0; i < 8; ++i) {
        const int wert = Profilzahl(felder[5 + i]);
        if (wert < 0 || wert > 2)
            return false;
        Check[i]->setTristate(wert == 2);
        Check[i]->setCheckState(Zustand(wert));
    }
    return true;
}

void f_Gesamt::profilSchreiben(const QString& datei) {
    Profil profil{Eingabe->text(),        Eingabe2->text(),
                  GebTag->currentText(),  GebMon->currentIndex() + 1,
                  GebJahr->currentText(), {}};
    for (int i = 0; i < 8; ++i)
        profil.auswahl[i] = Zustandswert(Check[i]->checkState());
    const QByteArray inhalt = Profil_schreiben(profil);

    // A failed save leaves an older file of that name as it was.
    QSaveFile ziel(datei);
    ziel.setDirectWriteFallback(true);
    const bool gesichert =
        ziel.open(QIODevice::WriteOnly) && ziel.write(inhalt) == inhalt.size() && ziel.commit();
    if (!gesichert)
        Dateifehler(this, QStringLiteral("Fehler beim Versuch, die Datei zu speichern!") + u'\n' +
                              QStringLiteral("Die Daten wurden nicht gesichert."));
}

void f_Gesamt::ladefehlerMelden(const QString& zweiteZeile) {
    Dateifehler(this,
                QStringLiteral("Fehler beim Versuch, die Datei zu öffnen!") + u'\n' + zweiteZeile);
}
