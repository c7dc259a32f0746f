// The profile window's files: "Start.zru" on opening, "&Laden" and "S&peichern".
#include "profile/f_Gesamt.h"

#include "common/Anfang.h"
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
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>
#include <cstring>

#include <unistd.h>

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

// The system's reason for a failed save, in German where it is a common one. The toolkit
// words some reasons itself and leaves the others to the C library; a read-only file system
// shows through as a file that cannot be written, so it is asked for first.
QString Grund(const QString& datei, const QString& systemtext) {
    if (QStorageInfo(QFileInfo(datei).absolutePath()).isReadOnly())
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    struct Uebersetzung {
        int fehler;
        const char* wortlaut; // the toolkit's own words, if it has any
        const char* deutsch;
    };
    static const Uebersetzung uebersetzungen[] = {
        {ENOSPC, "No space left on device", "Auf dem Datenträger ist kein Platz mehr frei."},
        {EDQUOT, nullptr, "Der Speicherplatz, der Ihnen zusteht, ist aufgebraucht."},
        {EROFS, nullptr, "Der Datenträger ist schreibgeschützt."},
        {EACCES, "Permission denied", "Sie haben keine Berechtigung, hier zu speichern."},
        {EPERM, nullptr, "Sie haben keine Berechtigung, hier zu speichern."},
    };
    for (const Uebersetzung& u : uebersetzungen) {
        const QString bibliothek = QString::fromLocal8Bit(std::strerror(u.fehler));
        if (systemtext.contains(bibliothek, Qt::CaseInsensitive) ||
            (u.wortlaut && systemtext.contains(QLatin1StringView(u.wortlaut))))
            return QString::fromUtf8(u.deutsch);
    }
    if (systemtext.contains(QLatin1StringView("is not writable")))
        return QStringLiteral("Sie haben keine Berechtigung, diese Datei zu ändern.");
    return systemtext.isEmpty() ? QStringLiteral("Der Grund ist nicht bekannt.") : systemtext;
}

// Writes and commits; on failure leaves the system's reason. The toolkit's own flush at
// commit does not report a full disk, so the bytes go out unbuffered and are synced here,
// where a failure can still stop the commit.
bool Sichern(QSaveFile& ziel, const QByteArray& inhalt, QString& fehler) {
    if (!ziel.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        ziel.write(inhalt) != inhalt.size()) {
        fehler = ziel.errorString();
        return false;
    }
    if (::fsync(ziel.handle()) != 0) {
        fehler = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    if (!ziel.commit()) {
        fehler = ziel.errorString();
        return false;
    }
    return true;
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
    if (profilLesen(datei))
        Zuletzt_merken(QDir::current().absoluteFilePath(datei));
    else
        ladefehlerMelden(QStringLiteral("Möglicherweise keine Ziru-Datei!"));
}

bool f_Gesamt::Profil_oeffnen(const QString& pfad) {
    const QFileInfo datei(pfad);
    if (!datei.isFile()) {
        Dateifehler(this, QStringLiteral("Die Datei „%1“ ist nicht vorhanden.")
                              .arg(QDir::toNativeSeparators(datei.absoluteFilePath())));
        return false;
    }
    if (!profilLesen(datei.absoluteFilePath())) {
        ladefehlerMelden(QStringLiteral("Möglicherweise keine Ziru-Datei!"));
        return false;
    }
    // The dialogs follow to where this profile came from; the working folder, where
    // "Start.zru" is looked for, stays.
    m_ordner = datei.absolutePath() + u'/';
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
    const QString datei =
        Datei_speichern_Dialog(this, QStringLiteral("Datei speichern"), m_ordner, QString(),
                               QStringLiteral("Ziru-Dateien|*.zru|Ziru-Dateien|*.*"), Endung);
    if (!datei.isEmpty())
        profilSchreiben(datei, *inhalt);
}

// No more than a profile can be is read, and all of it is checked before anything is
// applied, so a file that fails leaves the window as it was.
bool f_Gesamt::profilLesen(const QString& datei) {
    const std::optional<Profil> gefunden = Profildatei_lesen(datei);
    if (!gefunden)
        return false;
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
    QMessageBox meldung(QMessageBox::Critical, QStringLiteral("Daten-Eingabefehler"),
                        Speicherhindernis_Text(*hindernis), QMessageBox::Ok, this);
    Hilfeseite_setzen(&meldung, QStringLiteral("profildatei.html#speichern"));
    meldung.exec();
    feld->setFocus(Qt::OtherFocusReason);
    return false;
}

// All or nothing: the new file is written beside the old one and takes its place only
// when every byte has reached the disk; otherwise the old file stays untouched and the
// new one is removed.
void f_Gesamt::profilSchreiben(const QString& datei, const QByteArray& inhalt) {
    QSaveFile ziel(datei);
    QString fehler;
    if (Sichern(ziel, inhalt, fehler)) {
        Zuletzt_merken(QFileInfo(datei).absoluteFilePath());
        return;
    }
    ziel.cancelWriting(); // the new file goes with the object
    Dateifehler(this, QStringLiteral("Fehler beim Versuch, die Datei zu speichern!") + u'\n' +
                          Grund(datei, fehler) + u'\n' +
                          QStringLiteral("Die Daten wurden nicht gesichert."));
}

void f_Gesamt::ladefehlerMelden(const QString& zweiteZeile) {
    Dateifehler(this,
                QStringLiteral("Fehler beim Versuch, die Datei zu öffnen!") + u'\n' + zweiteZeile);
}
