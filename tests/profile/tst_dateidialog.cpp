// The file dialogs of the profile window: the filter text, what a choice does to
// the initial folder and the working directory, and the real dialog's rules on
// existing files, replacing and the default extension; that it writes no settings and
// shows sizes and dates in German.

#include "app/Programmstart.h"
#include "common/Anfang.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <functional>
#include <optional>

#include <sys/stat.h>

namespace {

// The user's configuration folder for this run, set before the toolkit looks at it.
QString Konfigurationsordner;

// Works through modal windows one step at a time as they come up. A step takes
// the window on top and says whether it was the one it waited for; actions that
// may open a further window are queued, so the next step can see it.
class Bedienung : public QObject {
public:
    using Schritt = std::function<bool(QWidget*)>;
    explicit Bedienung(QList<Schritt> schritte)
        : m_schritte(std::move(schritte)) {
        m_takt.setInterval(0);
        connect(&m_takt, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (erledigt() < m_schritte.size() && modal && modal->isVisible() &&
                m_schritte[erledigt()](modal))
                ++m_erledigt;
        });
        m_takt.start();
    }
    qsizetype erledigt() const { return m_erledigt; }

private:
    QList<Schritt> m_schritte;
    qsizetype m_erledigt = 0;
    QTimer m_takt;
};

// The file dialog: type a name and confirm, or cancel.
Bedienung::Schritt Tippen(const QString& name) {
    return [name](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog)
            return false;
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
        return true;
    };
}

Bedienung::Schritt Abbrechen() {
    return [](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (dialog)
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        return dialog != nullptr;
    };
}

// A message box of the dialog: answer with the given button.
Bedienung::Schritt Antworten(QMessageBox::StandardButton knopf, QStringList* fragen) {
    return [knopf, fragen](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return false;
        *fragen << box->text();
        QMetaObject::invokeMethod(box->button(knopf), "click", Qt::QueuedConnection);
        return true;
    };
}

void anlegen(const QString& pfad) {
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write("x");
}

} // namespace

class tst_Dateidialog : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void namensfilter_data();
    void namensfilter();

    void auswahl_data();
    void auswahl();
    void wrapperModus();

    void echterDialogZeigtWunsch();
    void echterDialogErgaenztEndung();
    void echterDialogMitZusatzzeile();
    void echterDialogZeigtJedeSpalteGanz();
    void echterDialogFragtVorDemErsetzen_data();
    void echterDialogFragtVorDemErsetzen();
    void echterDialogOeffnetNurVorhandenes();
    void echterDialogSpeichertNurInVorhandenenOrdner();
    void echterDialogNenntUnbrauchbareWahl_data();
    void echterDialogNenntUnbrauchbareWahl();
    void echterDialogSchreibtKeineEinstellungen();
    void echterDialogZeigtDeutscheGroessenUndDaten();

    void dialogordnerJeArt();
    void orte_data();
    void orte();
    void echterDialogListetOrte();

private:
    std::optional<QTemporaryDir> m_ordner;
    QString m_anfang;
    QString m_gewaehlt; // what the replaced dialog answers
    QList<Dateidialogwunsch> m_wuensche;
};

void tst_Dateidialog::init() {
    m_anfang = QDir::currentPath();
    m_ordner.emplace();
    QVERIFY(m_ordner->isValid());
    QVERIFY(QDir::setCurrent(m_ordner->path()));
    QVERIFY(QDir().mkdir(QStringLiteral("Daten")));
    anlegen(QStringLiteral("Daten/profil.zru"));
    anlegen(QStringLiteral("Daten/liesmich"));
    m_gewaehlt.clear();
    m_wuensche.clear();
    Dateiauswahl_ersetzen([this](const Dateidialogwunsch& wunsch) {
        m_wuensche << wunsch;
        return m_gewaehlt;
    });
}

void tst_Dateidialog::cleanup() {
    Dateiauswahl_ersetzen({});
    QDir::setCurrent(m_anfang);
    m_ordner.reset();
}

void tst_Dateidialog::namensfilter_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("namensfilter");
    QTest::newRow("Speichern: alle Dateien")
        << u"Ziru-Dateien|*.zru|Ziru-Dateien|*.*"_qs
        << QStringList{u"Ziru-Dateien (*.zru)"_qs, u"Ziru-Dateien (*)"_qs};
    QTest::newRow("Öffnen: zweimal dasselbe")
        << u"Ziru-Dateien|*.zru|Ziru-Dateien|*.zru"_qs
        << QStringList{u"Ziru-Dateien (*.zru)"_qs, u"Ziru-Dateien (*.zru)"_qs};
    QTest::newRow("mehrere Muster")
        << u"Texte|*.txt;*.asc"_qs << QStringList{u"Texte (*.txt *.asc)"_qs};
    QTest::newRow("abschließender Strich")
        << u"Bilder|*.jpg|"_qs << QStringList{u"Bilder (*.jpg)"_qs};
    QTest::newRow("leer") << QString() << QStringList();
}

void tst_Dateidialog::namensfilter() {
    QFETCH(QString, filter);
    QFETCH(QStringList, namensfilter);
    QCOMPARE(Namensfilter(filter), namensfilter);
}

void tst_Dateidialog::auswahl_data() {
    QTest::addColumn<qint16>("modus");
    QTest::addColumn<QString>("gewaehlt"); // relative to the test folder; "" cancels
    QTest::addColumn<QString>("name");     // "" when nothing was chosen
    QTest::addColumn<QString>("meldung");  // what a choice that cannot be used tells

    const QString oeffnen = u"Fehler beim Versuch, die Datei zu öffnen!\n"_qs;
    const QString speichern = u"Fehler beim Versuch, die Datei zu speichern!\n"_qs;
    QTest::newRow("öffnen: profil.zru in Daten")
        << Modus_oeffnen << u"Daten/profil.zru"_qs << u"profil.zru"_qs << QString();
    QTest::newRow("öffnen: abgebrochen") << Modus_oeffnen << QString() << QString() << QString();
    QTest::newRow("öffnen: Datei fehlt") << Modus_oeffnen << u"Daten/fehlt.zru"_qs << QString()
                                         << oeffnen + u"Die Datei ist nicht vorhanden."_qs;
    QTest::newRow("öffnen: Endung ergänzt")
        << Modus_oeffnen << u"Daten/profil"_qs << u"profil.zru"_qs << QString();
    QTest::newRow("öffnen: vorhandene Datei ohne Endung")
        << Modus_oeffnen << u"Daten/liesmich"_qs << u"liesmich"_qs << QString();
    QTest::newRow("öffnen: ein Ordner ist keine Datei")
        << Modus_oeffnen << u"Daten"_qs << QString()
        << oeffnen + u"Unter diesem Namen steht ein Ordner, keine Datei."_qs;
    QTest::newRow("speichern: neue Datei")
        << Modus_speichern << u"Daten/neu.zru"_qs << u"neu.zru"_qs << QString();
    QTest::newRow("speichern: Endung ergänzt")
        << Modus_speichern << u"Daten/neu"_qs << u"neu.zru"_qs << QString();
    QTest::newRow("speichern: eigene Endung bleibt")
        << Modus_speichern << u"Daten/neu.txt"_qs << u"neu.txt"_qs << QString();
    QTest::newRow("speichern: Ordner fehlt") << Modus_speichern << u"Fehlt/neu.zru"_qs << QString()
                                             << speichern + u"Der Ordner ist nicht vorhanden."_qs;
    QTest::newRow("speichern: abgebrochen")
        << Modus_speichern << QString() << QString() << QString();
    QTest::newRow("ohne Frage: vorhandene Datei")
        << Modus_speichern_ohne_Frage << u"Daten/profil.zru"_qs << u"profil.zru"_qs << QString();
}

// A confirmed choice gives the bare name, moves the initial folder and the working
// directory to the chosen folder; a cancel changes nothing, and a choice that cannot be
// used changes nothing either but says why.
void tst_Dateidialog::auswahl() {
    QFETCH(qint16, modus);
    QFETCH(QString, gewaehlt);
    QFETCH(QString, name);
    QFETCH(QString, meldung);
    const QString start = QDir::currentPath();
    m_gewaehlt = gewaehlt.isEmpty() ? QString() : start + u'/' + gewaehlt;
    QString ordner = u"/irgendwo/"_qs;
    QWidget besitzer;
    QStringList meldungen;
    Bedienung antworten({Antworten(QMessageBox::Ok, &meldungen)});

    const QString ergebnis =
        Dateidialog(&besitzer, u"Titel"_qs, ordner, u"vorschlag"_qs,
                    u"Ziru-Dateien|*.zru|Ziru-Dateien|*.*"_qs, u"zru"_qs, modus);
    QCOMPARE(ergebnis, name);
    QCOMPARE(meldungen, meldung.isEmpty() ? QStringList() : QStringList{meldung});
    if (name.isEmpty()) {
        QCOMPARE(ordner, u"/irgendwo/"_qs);
        QCOMPARE(QDir::currentPath(), start);
    } else {
        QCOMPARE(ordner, start + u"/Daten/"_qs);
        QCOMPARE(QDir::currentPath(), start + u"/Daten"_qs);
        QVERIFY(QFileInfo(ergebnis).absolutePath() == start + u"/Daten"_qs);
    }

    QCOMPARE(m_wuensche.size(), 1);
    const Dateidialogwunsch& wunsch = m_wuensche.first();
    QCOMPARE(wunsch.besitzer, &besitzer);
    QCOMPARE(wunsch.titel, u"Titel"_qs);
    QCOMPARE(wunsch.ordner, u"/irgendwo/"_qs);
    QCOMPARE(wunsch.dateiname, u"vorschlag"_qs);
    QCOMPARE(wunsch.namensfilter,
             (QStringList{u"Ziru-Dateien (*.zru)"_qs, u"Ziru-Dateien (*)"_qs}));
    QCOMPARE(wunsch.endung, u"zru"_qs);
    QCOMPARE(wunsch.modus, modus);
}

void tst_Dateidialog::wrapperModus() {
    QString ordner;
    Datei_oeffnen_Dialog(nullptr, u"Datei öffnen"_qs, ordner, QString(), u"A|*.a"_qs, u"a"_qs);
    Datei_speichern_Dialog(nullptr, u"Datei speichern"_qs, ordner, QString(), u"A|*.a"_qs, u"a"_qs);
    QCOMPARE(m_wuensche.size(), 2);
    QCOMPARE(m_wuensche[0].modus, Modus_oeffnen);
    QCOMPARE(m_wuensche[0].titel, u"Datei öffnen"_qs);
    QCOMPARE(m_wuensche[1].modus, Modus_speichern);
    QCOMPARE(m_wuensche[1].titel, u"Datei speichern"_qs);
}

void tst_Dateidialog::echterDialogZeigtWunsch() {
    Dateiauswahl_ersetzen({});
    QString ordner = QDir::current().filePath(u"Daten"_qs) + u'/';
    QString titel;
    QStringList filter;
    QString gewaehlterFilter, verzeichnis;
    QFileDialog::AcceptMode art = QFileDialog::AcceptSave;
    Bedienung bedienung({[&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog)
            return false;
        titel = dialog->windowTitle();
        filter = dialog->nameFilters();
        gewaehlterFilter = dialog->selectedNameFilter();
        verzeichnis = dialog->directory().absolutePath();
        art = dialog->acceptMode();
        return Abbrechen()(w);
    }});
    QCOMPARE(Datei_oeffnen_Dialog(nullptr, u"Datei öffnen"_qs, ordner, QString(),
                                  u"Ziru-Dateien|*.zru|Ziru-Dateien|*.*"_qs, u"zru"_qs),
             QString());
    QCOMPARE(bedienung.erledigt(), 1);
    QCOMPARE(titel, u"Datei öffnen"_qs);
    QCOMPARE(filter, (QStringList{u"Ziru-Dateien (*.zru)"_qs, u"Ziru-Dateien (*)"_qs}));
    QCOMPARE(gewaehlterFilter, u"Ziru-Dateien (*.zru)"_qs);
    QCOMPARE(verzeichnis, QDir::current().filePath(u"Daten"_qs));
    QCOMPARE(art, QFileDialog::AcceptOpen);
}

// Size, type and date of the detail list are as wide as their headings need.
void tst_Dateidialog::echterDialogZeigtJedeSpalteGanz() {
    Dateiauswahl_ersetzen({});
    QString ordner = QDir::currentPath() + u'/';
    QStringList zuSchmal;
    int spalten = 0;
    Bedienung bedienung({[&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog)
            return false;
        auto* liste = dialog->findChild<QTreeView*>(u"treeView"_qs);
        QHeaderView* kopf = liste->header();
        spalten = kopf->count();
        for (int spalte = 1; spalte < kopf->count(); ++spalte) {
            if (kopf->sectionSize(spalte) < kopf->sectionSizeHint(spalte))
                zuSchmal << liste->model()->headerData(spalte, Qt::Horizontal).toString();
        }
        return Abbrechen()(w);
    }});
    Datei_oeffnen_Dialog(nullptr, u"Datei öffnen"_qs, ordner, QString(), u"Alle|*.*"_qs, u"zru"_qs);
    QCOMPARE(bedienung.erledigt(), 1);
    QCOMPARE(spalten, 4);
    QCOMPARE(zuSchmal, QStringList());
}

// An extra line below the file type: labelled, reached by Tab after the type, shown
// with its text and giving back what was typed; a cancel leaves the text alone.
void tst_Dateidialog::echterDialogMitZusatzzeile() {
    Dateiauswahl_ersetzen({});
    QString ordner = QDir::currentPath() + u"/Daten/"_qs;
    Dateizusatz verfasser{u"&Verfasser (freiwillig):"_qs, u"Erika"_qs};
    QString beschriftung, vorher;
    bool nachDemTyp = false;
    Bedienung bedienung({[&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog)
            return false;
        auto* feld = dialog->findChild<QLineEdit*>(u"Zusatzfeld"_qs);
        if (!feld)
            return Abbrechen()(w);
        for (auto* label : dialog->findChildren<QLabel*>())
            if (label->buddy() == feld)
                beschriftung = label->text();
        nachDemTyp = dialog->findChild<QWidget*>(u"fileTypeCombo"_qs)->nextInFocusChain() == feld;
        vorher = feld->text();
        feld->setText(u"Erika Muster"_qs);
        return Tippen(u"Bericht"_qs)(w);
    }});
    QCOMPARE(Datei_speichern_Dialog(nullptr, u"Datei speichern"_qs, ordner, QString(),
                                    u"PDF-Dateien|*.pdf"_qs, u"pdf"_qs, QString(), &verfasser),
             u"Bericht.pdf"_qs);
    QCOMPARE(bedienung.erledigt(), 1);
    QCOMPARE(beschriftung, u"&Verfasser (freiwillig):"_qs);
    QVERIFY(nachDemTyp);
    QCOMPARE(vorher, u"Erika"_qs);
    QCOMPARE(verfasser.text, u"Erika Muster"_qs);

    Bedienung abbruch({Abbrechen()});
    QCOMPARE(Datei_speichern_Dialog(nullptr, u"Datei speichern"_qs, ordner, QString(),
                                    u"PDF-Dateien|*.pdf"_qs, u"pdf"_qs, QString(), &verfasser),
             QString());
    QCOMPARE(verfasser.text, u"Erika Muster"_qs);
}

void tst_Dateidialog::echterDialogErgaenztEndung() {
    Dateiauswahl_ersetzen({});
    const QString start = QDir::currentPath();
    QString ordner = start + u"/Daten/"_qs;
    Bedienung bedienung({Tippen(u"neu"_qs)});
    QCOMPARE(Datei_speichern_Dialog(nullptr, u"Datei speichern"_qs, ordner, QString(),
                                    u"Ziru-Dateien|*.zru|Ziru-Dateien|*.*"_qs, u"zru"_qs),
             u"neu.zru"_qs);
    QCOMPARE(QDir::currentPath(), start + u"/Daten"_qs);
    QCOMPARE(ordner, start + u"/Daten/"_qs);
}

void tst_Dateidialog::echterDialogFragtVorDemErsetzen_data() {
    QTest::addColumn<qint16>("modus");
    QTest::addColumn<bool>("ersetzen"); // the answer to the question, if one comes
    QTest::addColumn<int>("fragen");
    QTest::addColumn<QString>("ergebnis");
    QTest::newRow("gefragt, ja") << Modus_speichern << true << 1 << u"profil.zru"_qs;
    QTest::newRow("gefragt, nein, dann abgebrochen") << Modus_speichern << false << 1 << QString();
    QTest::newRow("ohne Frage") << Modus_speichern_ohne_Frage << true << 0 << u"profil.zru"_qs;
}

void tst_Dateidialog::echterDialogFragtVorDemErsetzen() {
    QFETCH(qint16, modus);
    QFETCH(bool, ersetzen);
    QFETCH(int, fragen);
    QFETCH(QString, ergebnis);
    Dateiauswahl_ersetzen({});
    QString ordner = QDir::current().filePath(u"Daten"_qs) + u'/';
    QStringList gestellt;
    QList<Bedienung::Schritt> schritte{Tippen(u"profil"_qs)};
    if (fragen > 0)
        schritte << Antworten(ersetzen ? QMessageBox::Yes : QMessageBox::No, &gestellt);
    if (!ersetzen)
        schritte << Abbrechen();
    Bedienung bedienung(schritte);
    QCOMPARE(Dateidialog(nullptr, u"Datei speichern"_qs, ordner, QString(),
                         u"Ziru-Dateien|*.zru|Ziru-Dateien|*.*"_qs, u"zru"_qs, modus),
             ergebnis);
    QCOMPARE(bedienung.erledigt(), schritte.size());
    QCOMPARE(gestellt.size(), fragen);
    if (fragen > 0)
        QVERIFY(gestellt.first().contains(u"profil.zru"_qs));
}

void tst_Dateidialog::echterDialogOeffnetNurVorhandenes() {
    Dateiauswahl_ersetzen({});
    const QString start = QDir::currentPath();
    QString ordner = start + u"/Daten/"_qs;
    QStringList hinweise;
    Bedienung bedienung(
        {Tippen(u"fehlt.zru"_qs), Antworten(QMessageBox::Ok, &hinweise), Abbrechen()});
    QCOMPARE(Datei_oeffnen_Dialog(nullptr, u"Datei öffnen"_qs, ordner, QString(),
                                  u"Ziru-Dateien|*.zru|Ziru-Dateien|*.zru"_qs, u"zru"_qs),
             QString());
    QCOMPARE(bedienung.erledigt(), 3);
    QCOMPARE(hinweise.size(), 1);
    QCOMPARE(QDir::currentPath(), start);
    QCOMPARE(ordner, start + u"/Daten/"_qs);

    Bedienung zweite({Tippen(u"profil"_qs)});
    QCOMPARE(Datei_oeffnen_Dialog(nullptr, u"Datei öffnen"_qs, ordner, QString(),
                                  u"Ziru-Dateien|*.zru|Ziru-Dateien|*.zru"_qs, u"zru"_qs),
             u"profil.zru"_qs);
    QCOMPARE(QDir::currentPath(), start + u"/Daten"_qs);
}

// A name in a missing folder is refused while the dialog is open, not dropped after it.
void tst_Dateidialog::echterDialogSpeichertNurInVorhandenenOrdner() {
    Dateiauswahl_ersetzen({});
    const QString start = QDir::currentPath();
    QString ordner = start + u"/Daten/"_qs;
    QStringList hinweise;
    Bedienung bedienung(
        {Tippen(u"Fehlt/neu.zru"_qs), Antworten(QMessageBox::Ok, &hinweise), Abbrechen()});
    QCOMPARE(Datei_speichern_Dialog(nullptr, u"Datei speichern"_qs, ordner, QString(),
                                    u"Ziru-Dateien|*.zru|Ziru-Dateien|*.*"_qs, u"zru"_qs),
             QString());
    QCOMPARE(bedienung.erledigt(), 3);
    QCOMPARE(hinweise.size(), 1);
    QVERIFY(hinweise.first().contains(u"Fehlt"_qs));
    QCOMPARE(QDir::currentPath(), start);
}

void tst_Dateidialog::echterDialogNenntUnbrauchbareWahl_data() {
    QTest::addColumn<qint16>("modus");
    QTest::newRow("öffnen") << Modus_oeffnen;
    QTest::newRow("speichern") << Modus_speichern;
}

// A pipe is refused with its reason while the dialog stays open; opening it would wait.
void tst_Dateidialog::echterDialogNenntUnbrauchbareWahl() {
    QFETCH(qint16, modus);
    Dateiauswahl_ersetzen({});
    const QString start = QDir::currentPath();
    QCOMPARE(::mkfifo("Daten/pipe.zru", 0600), 0);
    QString ordner = start + u"/Daten/"_qs;
    QStringList hinweise;
    Bedienung bedienung(
        {Tippen(u"pipe.zru"_qs), Antworten(QMessageBox::Ok, &hinweise), Abbrechen()});
    QCOMPARE(Dateidialog(nullptr, u"Titel"_qs, ordner, QString(),
                         u"Ziru-Dateien|*.zru|Ziru-Dateien|*.*"_qs, u"zru"_qs, modus),
             QString());
    QCOMPARE(bedienung.erledigt(), 3);
    QCOMPARE(hinweise,
             QStringList{u"Unter diesem Namen steht keine gewöhnliche Datei, sondern ein Gerät, "
                         u"eine Pipe oder ein Socket.\nBitte wählen Sie eine andere Datei."_qs});
    QCOMPARE(QDir::currentPath(), start);
    QVERIFY(QFileInfo(u"Daten/pipe.zru"_qs).exists() && !QFileInfo(u"Daten/pipe.zru"_qs).isFile());
}

void tst_Dateidialog::echterDialogSchreibtKeineEinstellungen() {
    Dateiauswahl_ersetzen({});
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
             Konfigurationsordner);
    QString ordner = QDir::current().filePath(u"Daten"_qs) + u'/';
    Bedienung speichern({Tippen(u"neu"_qs)});
    QCOMPARE(Datei_speichern_Dialog(nullptr, u"Datei speichern"_qs, ordner, QString(),
                                    u"Ziru-Dateien|*.zru|Ziru-Dateien|*.*"_qs, u"zru"_qs),
             u"neu.zru"_qs);
    Bedienung oeffnen({Tippen(u"profil"_qs)});
    QCOMPARE(Datei_oeffnen_Dialog(nullptr, u"Datei öffnen"_qs, ordner, QString(),
                                  u"Ziru-Dateien|*.zru|Ziru-Dateien|*.zru"_qs, u"zru"_qs),
             u"profil.zru"_qs);
    QCOMPARE(QDir(Konfigurationsordner)
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList());
}

void tst_Dateidialog::echterDialogZeigtDeutscheGroessenUndDaten() {
    Dateiauswahl_ersetzen({});
    QFile datei(u"Daten/groesse.zru"_qs);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray(81, 'x'));
    datei.close();
    const QDateTime geaendert = QFileInfo(datei).lastModified();
    QString ordner = QDir::current().filePath(u"Daten"_qs) + u'/';
    QString groesse, datum;
    // The dialog reads the folder in the background: look again until the file is listed.
    Bedienung bedienung({[&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        auto* liste = dialog ? dialog->findChild<QTreeView*>(u"treeView"_qs) : nullptr;
        if (!liste)
            return false;
        const QAbstractItemModel* modell = liste->model();
        for (int zeile = 0; zeile < modell->rowCount(liste->rootIndex()); ++zeile) {
            if (modell->index(zeile, 0, liste->rootIndex()).data() == u"groesse.zru"_qs) {
                groesse = modell->index(zeile, 1, liste->rootIndex()).data().toString();
                datum = modell->index(zeile, 3, liste->rootIndex()).data().toString();
            }
        }
        return !groesse.isEmpty() && Abbrechen()(w);
    }});
    QCOMPARE(Datei_oeffnen_Dialog(nullptr, u"Datei öffnen"_qs, ordner, QString(),
                                  u"Ziru-Dateien|*.zru|Ziru-Dateien|*.zru"_qs, u"zru"_qs),
             QString());
    QCOMPARE(groesse, u"81 Bytes"_qs);
    QCOMPARE(datum,
             QLocale(QLocale::German, QLocale::Germany).toString(geaendert, QLocale::ShortFormat));
}

// Each kind of file keeps the folder of its last dialog for the run; a folder removed since
// is not offered again.
void tst_Dateidialog::dialogordnerJeArt() {
    const QString hier = QDir::currentPath();
    QVERIFY(QDir().mkdir(u"Ausdrucke"_qs));
    QCOMPARE(Dialogordner(Dateiart::Gesamtdokument), hier + u'/');
    QCOMPARE(Dialogordner(Dateiart::Gesamtdokument, hier + u"/Daten"_qs), hier + u"/Daten/"_qs);
    Dialogordner_merken(Dateiart::Profil, hier + u"/Daten"_qs);
    Dialogordner_merken(Dateiart::Ausdruck, hier + u"/Ausdrucke/"_qs);
    QVERIFY(QDir::setCurrent(u"/"_qs));
    QCOMPARE(Dialogordner(Dateiart::Profil), hier + u"/Daten/"_qs);
    QCOMPARE(Dialogordner(Dateiart::Ausdruck, hier + u"/Daten"_qs), hier + u"/Ausdrucke/"_qs);
    QCOMPARE(Dialogordner(Dateiart::Gesamtdokument), u"/"_qs);
    QVERIFY(QDir(hier).rmdir(u"Ausdrucke"_qs));
    QCOMPARE(Dialogordner(Dateiart::Ausdruck, hier), hier + u'/');
}

void tst_Dateidialog::orte_data() {
    QTest::addColumn<QStringList>("frueher");  // files in the earlier folder; none: no folder
    QTest::addColumn<bool>("profilordner");    // "Ziru" exists in the documents folder
    QTest::addColumn<QStringList>("erwartet"); // relative to the test's home folder

    const QString alt = u".local/share/ziru"_qs;
    const QString neu = u"Dokumente/Ziru"_qs;
    QTest::newRow("a fresh user: no places") << QStringList() << false << QStringList();
    QTest::newRow("the profile folder") << QStringList() << true << QStringList{neu};
    QTest::newRow("earlier folder with picture links only")
        << QStringList{u"Bilder/"_qs, u"BigBild/"_qs} << true << QStringList{neu};
    QTest::newRow("earlier folder with a file that is no profile")
        << QStringList{u"notiz.txt"_qs} << false << QStringList();
    QTest::newRow("earlier folder with a profile")
        << QStringList{u"Bilder/"_qs, u"Anna.zru"_qs} << true << QStringList{neu, alt};
    QTest::newRow("earlier folder with Start.zru, no profile folder yet")
        << QStringList{u"Start.zru"_qs} << false << QStringList{alt};
}

// Places come from the user's own folders: the documents folder as the desktop names it,
// and the data folder of earlier versions.
void tst_Dateidialog::orte() {
    QFETCH(QStringList, frueher);
    QFETCH(bool, profilordner);
    QFETCH(QStringList, erwartet);
    const QDir heim(QDir::currentPath());
    QVERIFY(heim.mkpath(u"konfiguration"_qs));
    QFile liste(heim.filePath(u"konfiguration/user-dirs.dirs"_qs));
    QVERIFY(liste.open(QIODevice::WriteOnly));
    liste.write("XDG_DOCUMENTS_DIR=\"" + QFile::encodeName(heim.filePath(u"Dokumente"_qs)) +
                "\"\n");
    liste.close();
    if (profilordner)
        QVERIFY(heim.mkpath(u"Dokumente/Ziru"_qs));
    for (const QString& datei : std::as_const(frueher)) {
        const QString pfad = heim.filePath(u".local/share/ziru/"_qs + datei);
        QVERIFY(QDir().mkpath(QFileInfo(pfad).absolutePath()));
        if (!datei.endsWith(u'/'))
            anlegen(pfad);
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(heim.filePath(u"konfiguration"_qs)));
    qputenv("XDG_DATA_HOME", QFile::encodeName(heim.filePath(u".local/share"_qs)));
    const QStringList orte = Dialogorte();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Konfigurationsordner));
    qunsetenv("XDG_DATA_HOME");

    QStringList relativ;
    for (const QString& ort : orte)
        relativ << heim.relativeFilePath(ort);
    QCOMPARE(relativ, erwartet);
    // Every dialog is told about them.
    QString ordner = heim.path();
    qputenv("XDG_DATA_HOME", QFile::encodeName(heim.filePath(u".local/share"_qs)));
    Datei_oeffnen_Dialog(nullptr, u"Datei öffnen"_qs, ordner, QString(), u"A|*.zru"_qs, u"zru"_qs);
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(m_wuensche.size(), 1);
    QCOMPARE(m_wuensche[0].orte.contains(heim.filePath(u".local/share/ziru"_qs)),
             erwartet.contains(u".local/share/ziru"_qs));
}

// The real dialog lists the earlier folder beside its own places.
void tst_Dateidialog::echterDialogListetOrte() {
    Dateiauswahl_ersetzen({});
    const QDir heim(QDir::currentPath());
    QVERIFY(heim.mkpath(u"alt/ziru"_qs));
    anlegen(heim.filePath(u"alt/ziru/Anna.zru"_qs));
    qputenv("XDG_DATA_HOME", QFile::encodeName(heim.filePath(u"alt"_qs)));
    QList<QUrl> orte;
    Bedienung bedienung({[&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog)
            return false;
        orte = dialog->sidebarUrls();
        return Abbrechen()(w);
    }});
    QString ordner = heim.path();
    Datei_speichern_Dialog(nullptr, u"Datei speichern"_qs, ordner, QString(), u"A|*.zru"_qs,
                           u"zru"_qs);
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(bedienung.erledigt(), 1);
    QVERIFY(orte.contains(QUrl::fromLocalFile(heim.filePath(u"alt/ziru"_qs))));
    QVERIFY(orte.contains(QUrl::fromLocalFile(QDir::homePath())));
}

// The configuration folder is one of the test's own before the toolkit looks at it, and
// the locale is prepared as the program prepares it at start.
int main(int argc, char* argv[]) {
    QTemporaryDir konfiguration;
    Konfigurationsordner = konfiguration.path();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Konfigurationsordner));
    Deutsch_vorbereiten();
    QApplication programm(argc, argv);
    tst_Dateidialog test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_dateidialog.moc"
