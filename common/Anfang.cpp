#include "common/Anfang.h"

#include "common/Dateizugriff.h"
#include "common/Hilfeseite.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTreeView>
#include <QUrl>

#include <array>

#include <cerrno>

#include <unistd.h>

namespace {

// Ziru's own checks of a choice, as the dialog makes them before it closes: 0 when the
// choice can be carried out, else the code of the reason. An open choice must be an
// ordinary file that may be read; a save choice lies in a folder that may be written and
// is not a folder, a pipe or a device itself.
int Auswahl_pruefen(const QString& pfad, qint16 modus) {
    const QByteArray name = QFile::encodeName(pfad);
    const QByteArray ordner = QFile::encodeName(QFileInfo(pfad).absolutePath());
    errno = 0;
    if (modus == Modus_oeffnen) {
        if (const int art = Dateiart_pruefen(pfad))
            return art;
        errno = 0;
        return ::access(name.constData(), R_OK) == 0 ? 0 : errno;
    }
    if (::access(ordner.constData(), W_OK | X_OK) != 0)
        return errno;
    const int art = Dateiart_pruefen(pfad);
    if (art == ENOENT)
        return 0;
    if (art)
        return art;
    errno = 0;
    return ::access(name.constData(), W_OK) == 0 ? 0 : errno;
}

// The toolkit's dialog closes on a name in a folder that does not exist, on a pipe or on a
// folder without permission; this one says why and stays open.
class Ziru_Dateidialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList dateien = selectedFiles();
        // A folder is opened, a missing file is told by the toolkit itself.
        if (dateien.isEmpty() || QFileInfo(dateien.first()).isDir() ||
            (acceptMode() == AcceptOpen && !QFileInfo::exists(dateien.first())))
            return QFileDialog::accept();
        const QFileInfo datei(dateien.first());
        if (acceptMode() == AcceptSave && !datei.absoluteDir().exists()) {
            QMessageBox::warning(this, windowTitle(),
                                 QStringLiteral("Der Ordner „%1“ ist nicht vorhanden.\n"
                                                "Bitte überprüfen Sie den Pfad.")
                                     .arg(QDir::toNativeSeparators(datei.absolutePath())));
            return;
        }
        const int modus = acceptMode() == AcceptOpen ? Modus_oeffnen : Modus_speichern;
        if (const int fehler = Auswahl_pruefen(datei.absoluteFilePath(), qint16(modus))) {
            QMessageBox::warning(this, windowTitle(),
                                 Dateigrund_Text(fehler, datei.absoluteFilePath()) +
                                     QStringLiteral("\nBitte wählen Sie eine andere Datei."));
            return;
        }
        QFileDialog::accept();
    }
};

// The toolkit's file dialog keeps its folder history and view in a settings file of the
// user's. Ziru keeps no settings, so the toolkit's stay in memory for the run: their file
// is placed where none can be made.
void Einstellungen_nur_im_Speicher() {
    static const bool umgeleitet = [] {
        const QString nirgends = QStringLiteral("/dev/null/ziru");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nirgends);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nirgends);
        return true;
    }();
    Q_UNUSED(umgeleitet);
}

// The extra line below the file type, reached by Tab after it.
QLineEdit* Zusatz_anfuegen(QFileDialog& dialog, const Dateizusatz* zusatz) {
    auto* raster = qobject_cast<QGridLayout*>(dialog.layout());
    if (!zusatz || !raster)
        return nullptr;
    auto* feld = new QLineEdit(zusatz->text, &dialog);
    feld->setObjectName(QStringLiteral("Zusatzfeld"));
    auto* beschriftung = new QLabel(zusatz->beschriftung, &dialog);
    beschriftung->setBuddy(feld);
    const int zeile = raster->rowCount();
    raster->addWidget(beschriftung, zeile, 0);
    raster->addWidget(feld, zeile, 1);
    if (auto* typen = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        QWidget::setTabOrder(typen, feld);
    return feld;
}

QString Standarddialog(const Dateidialogwunsch& wunsch) {
    Einstellungen_nur_im_Speicher();
    Ziru_Dateidialog dialog(wunsch.besitzer);
    // The toolkit's own dialog behaves alike on every desktop and speaks German
    // through the installed translation.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setObjectName(QStringLiteral("Dateidialog"));
    if (!wunsch.hilfeseite.isEmpty())
        Hilfeseite_setzen(&dialog, wunsch.hilfeseite);
    dialog.setWindowTitle(wunsch.titel);
    dialog.setDirectory(wunsch.ordner);
    QList<QUrl> orte = dialog.sidebarUrls();
    for (const QString& ort : wunsch.orte) {
        const QUrl url = QUrl::fromLocalFile(ort);
        if (!orte.contains(url))
            orte << url;
    }
    dialog.setSidebarUrls(orte);
    dialog.setNameFilters(wunsch.namensfilter);
    if (!wunsch.namensfilter.isEmpty())
        dialog.selectNameFilter(wunsch.namensfilter.first());
    dialog.setDefaultSuffix(wunsch.endung);
    dialog.resize(760, 460);
    // Size, type and date keep the width their headings and entries need; the name column
    // takes the rest.
    if (auto* liste = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* kopf = liste->header();
        kopf->setStretchLastSection(false);
        kopf->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int spalte = 1; spalte < kopf->count(); ++spalte)
            kopf->setSectionResizeMode(spalte, QHeaderView::ResizeToContents);
    }
    if (wunsch.modus == Modus_oeffnen) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite,
                         wunsch.modus == Modus_speichern_ohne_Frage);
    }
    if (!wunsch.dateiname.isEmpty())
        dialog.selectFile(wunsch.dateiname);
    QLineEdit* zusatzfeld = Zusatz_anfuegen(dialog, wunsch.zusatz);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    if (zusatzfeld)
        wunsch.zusatz->text = zusatzfeld->text();
    const QStringList dateien = dialog.selectedFiles();
    return dateien.isEmpty() ? QString() : dateien.first();
}

// The dialog a test put in place of the real one; empty for the real one.
Dateiauswahl& ersatz() {
    static Dateiauswahl auswahl;
    return auswahl;
}

QString auswaehlen(Dateidialogwunsch wunsch) {
    wunsch.orte = Dialogorte();
    return ersatz() ? ersatz()(wunsch) : Standarddialog(wunsch);
}

// The real dialog already adds the extension; a replaced one may not.
QString mitEndung(const QString& pfad, const QString& endung, qint16 modus) {
    const QFileInfo datei(pfad);
    const bool vorhanden = modus == Modus_oeffnen && datei.exists();
    if (endung.isEmpty() || vorhanden || datei.isDir() || datei.fileName().contains(u'.'))
        return pfad;
    return pfad + u'.' + endung;
}

// What Dateidialog needs of a choice after the dialog has closed (with a test's choice,
// or when the file system changed meanwhile): an open choice is an ordinary file, a save
// choice lies in an existing folder and is no folder, pipe or device. 0 or the reason.
int brauchbar(const QFileInfo& datei, qint16 modus) {
    if (datei.fileName().isEmpty())
        return ENOENT;
    if (modus == Modus_oeffnen)
        return Dateiart_pruefen(datei.absoluteFilePath());
    if (const int ordner = Dateiart_pruefen(datei.absolutePath()); ordner != EISDIR)
        return ordner ? ordner : ENOTDIR;
    const int art = Dateiart_pruefen(datei.absoluteFilePath());
    return art == ENOENT ? 0 : art;
}

// A confirmed choice that cannot be carried out is told, never passed over as a cancel.
void Unbrauchbar_melden(QWidget* besitzer, const QFileInfo& datei, qint16 modus, int fehler) {
    QMessageBox meldung(QMessageBox::NoIcon, QStringLiteral("Ziru-Fehlermeldung"),
                        (modus == Modus_oeffnen
                             ? QStringLiteral("Fehler beim Versuch, die Datei zu öffnen!\n")
                             : QStringLiteral("Fehler beim Versuch, die Datei zu speichern!\n")) +
                            Dateigrund_Text(fehler, datei.absoluteFilePath()),
                        QMessageBox::Ok, besitzer);
    meldung.exec();
}

QString mitSchraegstrich(const QString& ordner) {
    return ordner.endsWith(u'/') ? ordner : ordner + u'/';
}

// One folder per kind of file, for the run.
QString& gemerkterOrdner(Dateiart art) {
    static std::array<QString, 4> ordner;
    return ordner.at(static_cast<std::size_t>(art));
}

} // namespace

QString Dialogordner(Dateiart art, const QString& sonst) {
    const QString& gemerkt = gemerkterOrdner(art);
    if (!gemerkt.isEmpty() && QFileInfo(gemerkt).isDir())
        return gemerkt;
    return mitSchraegstrich(sonst.isEmpty() ? QDir::currentPath() : sonst);
}

void Dialogordner_merken(Dateiart art, const QString& ordner) {
    if (!ordner.isEmpty())
        gemerkterOrdner(art) = mitSchraegstrich(QFileInfo(ordner).absoluteFilePath());
}

QStringList Dialogorte() {
    QStringList orte;
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString eigener = QDir(dokumente).filePath(QStringLiteral("Ziru"));
    if (!dokumente.isEmpty() && QFileInfo(eigener).isDir())
        orte << eigener;
    const QString frueher =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(QStringLiteral("ziru"));
    if (!QDir(frueher).entryList({QStringLiteral("*.zru")}, QDir::Files).isEmpty())
        orte << frueher;
    return orte;
}

QStringList Namensfilter(const QString& filter) {
    const QStringList teile = filter.split(u'|');
    QStringList filterliste;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        if (teile[i].isEmpty() && teile[i + 1].isEmpty())
            continue;
        QStringList muster = teile[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& m : muster) {
            m = m.trimmed();
            if (m == u"*.*") // every file, also one without a dot
                m = QStringLiteral("*");
        }
        filterliste << teile[i] + QStringLiteral(" (") + muster.join(u' ') + u')';
    }
    return filterliste;
}

void Dateiauswahl_ersetzen(Dateiauswahl auswahl) {
    ersatz() = std::move(auswahl);
}

QString Dateidialog(QWidget* besitzer, const QString& titel, QString& ordner,
                    const QString& dateiname, const QString& filter, const QString& endung,
                    qint16 modus, const QString& hilfeseite, Dateizusatz* zusatz) {
    const QString seite = !hilfeseite.isEmpty()    ? hilfeseite
                          : modus == Modus_oeffnen ? QStringLiteral("profildatei.html#laden")
                                                   : QStringLiteral("profildatei.html#speichern");
    const Dateidialogwunsch wunsch{besitzer, titel, ordner, dateiname, Namensfilter(filter),
                                   endung,   modus, seite,  {},        zusatz};
    const QString gewaehlt = auswaehlen(wunsch);
    if (gewaehlt.isEmpty())
        return {};
    const QFileInfo datei(mitEndung(gewaehlt, endung, modus));
    int fehler = brauchbar(datei, modus);
    // Callers open the file by its bare name, so its folder has to become the working one.
    const QString neuerOrdner = datei.absolutePath();
    errno = 0;
    if (!fehler && ::chdir(QFile::encodeName(neuerOrdner).constData()) != 0)
        fehler = errno ? errno : EACCES;
    if (fehler) {
        Unbrauchbar_melden(besitzer, datei, modus, fehler);
        return {};
    }
    ordner = mitSchraegstrich(neuerOrdner);
    return datei.fileName();
}

namespace {

bool Ersetzen_erlaubt(const Dateidialogwunsch& wunsch, const QFileInfo& datei) {
    return QMessageBox::question(wunsch.besitzer, wunsch.titel,
                                 QStringLiteral("Die Datei „%1“ ist bereits vorhanden.\n"
                                                "Möchten Sie sie ersetzen?")
                                     .arg(QDir::toNativeSeparators(datei.absoluteFilePath())),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

} // namespace

QString Zieldatei_waehlen(Dateidialogwunsch wunsch) {
    wunsch.modus = Modus_speichern;
    for (;;) {
        const QString gewaehlt = auswaehlen(wunsch);
        if (gewaehlt.isEmpty())
            return {};
        const QFileInfo datei(mitEndung(gewaehlt, wunsch.endung, wunsch.modus));
        // The dialog itself has asked about the name it returned.
        const bool gefragt = datei.filePath() == gewaehlt;
        if (gefragt || !datei.isFile() || Ersetzen_erlaubt(wunsch, datei))
            return datei.absoluteFilePath();
        wunsch.ordner = datei.absolutePath();
        wunsch.dateiname = datei.fileName();
    }
}

QString Quelldatei_waehlen(Dateidialogwunsch wunsch) {
    wunsch.modus = Modus_oeffnen;
    const QString gewaehlt = auswaehlen(wunsch);
    return gewaehlt.isEmpty() ? QString() : QFileInfo(gewaehlt).absoluteFilePath();
}

QString Datei_oeffnen_Dialog(QWidget* besitzer, const QString& titel, QString& ordner,
                             const QString& dateiname, const QString& filter,
                             const QString& endung) {
    return Dateidialog(besitzer, titel, ordner, dateiname, filter, endung, Modus_oeffnen);
}

QString Datei_speichern_Dialog(QWidget* besitzer, const QString& titel, QString& ordner,
                               const QString& dateiname, const QString& filter,
                               const QString& endung, const QString& hilfeseite,
                               Dateizusatz* zusatz) {
    return Dateidialog(besitzer, titel, ordner, dateiname, filter, endung, Modus_speichern,
                       hilfeseite, zusatz);
}
