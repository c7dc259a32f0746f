// The profile window "Dateneingabe" driven as a user would: typing, ticking,
// saving and loading through a file dialog that a test answers, and the
// combined report with its chain of modal result windows. Saves that fail for real
// go to a tiny file system of the test's own, where the system allows one.

#include "Beispielprofil.h"
#include "Fensterbedienung.h"
#include "Uebersetzung.h"
#include "common/Anfang.h"
#include "common/Namenslaenge.h"
#include "profile/f_Gesamt.h"
#include "tables/Tabellen.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

#include <QProcess>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Drives the profile window f_Gesamt as a user would and checks its layout, input filters,
// validation, saving, loading and the result windows it opens. Each test gets its own empty
// temporary working folder. The file dialog is replaced once by a lambda that records every
// request in m_dialog, runs m_dialog.zuvor, and answers with m_dialog.pfad; init resets that
// answer to cancel. A Modalfaenger created before the triggering action answers message boxes and
// closes other modal windows, recording each for later checks. Zustand snapshots every field so a
// test can prove what changed and what did not, and some save failures use a private tmpfs mount.
struct Meldung {
    QString titel;
    QString text;
    QMessageBox::Icon symbol;
    QMessageBox::StandardButtons knoepfe;
};

// Answers every modal window that comes up while it lives: a message box with
// OK after noting what it said, any other window by closing it after noting its
// class, so that nothing unexpected can block a test.
class Modalfaenger : public QObject {
public:
    // A zero-interval timer fires whenever the event loop is idle, including the nested loop a
    // modal window runs, so nachsehen gets a chance to act while a dialog blocks the code that
    // opened it.
    Modalfaenger() {
        m_takt.setInterval(0);
        connect(&m_takt, &QTimer::timeout, this, &Modalfaenger::nachsehen);
        m_takt.start();
    }
    // Message boxes in the order they appeared; tests compare texts, titles, icons and buttons
    // from here.
    QList<Meldung> meldungen;
    QStringList fenster;        // class names of the other modal windows, in order
    QList<QWidget*> besitzer;   // the owner of each of them
    QList<bool> modalGeoeffnet; // whether each of them blocked the rest of the program

private:
    // Acts only on a modal widget that is already visible; one that is still being set up is left
    // for a later timer tick.
    void nachsehen() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            meldungen << Meldung{box->windowTitle(), box->text(), box->icon(),
                                 box->standardButtons()};
            // Clicks OK when the box has one and rejects it otherwise, so a box without OK still
            // closes and cannot hang the test.
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
            return;
        }
        // Class name, owner and modality are noted before close, because closing ends the modal
        // loop and hands control back to the code that opened the window.
        fenster << QString::fromLatin1(modal->metaObject()->className());
        besitzer << modal->parentWidget();
        modalGeoeffnet << (modal->windowModality() != Qt::NonModal);
        modal->close();
    }
    // Being a member, the timer stops when the catcher goes out of scope, so each catcher only
    // answers windows from its own test.
    QTimer m_takt;
};

// The dialog's part in a test: answers with a fixed path and keeps what it was asked.
struct Dialogantwort {
    QString pfad; // "" for cancel
    // Every request in call order; a test counts them to prove whether a dialog was shown at all,
    // and reads their fields to check title, folder and filters.
    QList<Dateidialogwunsch> wuensche;
    // Runs after the request is recorded and before the path is returned, so the disk changes
    // between the dialog opening and the user's choice.
    std::function<void()> zuvor; // what happens on the disk while the dialog is open
};

// Looks a combo box up by object name; yields null when no child has that name.
QComboBox* Liste(QWidget* fenster, const QString& name) {
    return fenster->findChild<QComboBox*>(name);
}
QLineEdit* Textfeld(QWidget* fenster, const QString& name) {
    return fenster->findChild<QLineEdit*>(name);
}
// Maps 1..8 to the check boxes Check1..Check8.
QCheckBox* Wahl(QWidget* fenster, int nummer) {
    return fenster->findChild<QCheckBox*>(u"Check%1"_qs.arg(nummer));
}
// Clears first so the typed keys replace the text; typing goes through the field's own key
// handling, unlike setText.
void Text_tippen(QLineEdit* feld, const QString& text) {
    feld->clear();
    tippen(feld, text);
}

// Empties a typeable date box and types into it, as a user would.
void Datum_tippen(QComboBox* liste, const QString& text) {
    // Without emptying first, typing "7" into a box that shows "15" would give "157" instead of
    // "7".
    liste->setEditText(QString());
    QTest::keyClicks(liste, text);
}

// Everything a profile file can touch, and the date of interest, which it must not.
struct Zustand {
    QString name, initialen, tag;
    // -1 means no month is selected.
    int monat = -1; // list index
    QString jahr;
    // Eight states, Check1 first.
    QList<Qt::CheckState> wahl;
    // The date of interest, all three as list text, so the month here is the entry's text and not
    // its index as in monat.
    QString rtag, rmon, rjahr;
    // Memberwise comparison, so QCOMPARE can compare two snapshots in one step.
    friend bool operator==(const Zustand&, const Zustand&) = default;
};

// Reads every field in the order of Zustand's members; the empty braces hold wahl's place and the
// loop then fills it. Every named child must exist.
Zustand Zustand_von(QWidget* f) {
    Zustand z{Textfeld(f, u"Eingabe"_qs)->text(),     Textfeld(f, u"Eingabe2"_qs)->text(),
              Liste(f, u"GebTag"_qs)->currentText(),  Liste(f, u"GebMon"_qs)->currentIndex(),
              Liste(f, u"GebJahr"_qs)->currentText(), {},
              Liste(f, u"RTag"_qs)->currentText(),    Liste(f, u"RMon"_qs)->currentText(),
              Liste(f, u"RJahr"_qs)->currentText()};
    for (int i = 1; i <= 8; ++i)
        z.wahl << Wahl(f, i)->checkState();
    return z;
}

// One-line text for failure messages. Check states become their Qt values, so ticked shows as 2
// and greyed as 1, the reverse of the coding in laden_data's wahl column.
QString Beschreibung(const Zustand& z) {
    QString wahl;
    for (Qt::CheckState s : z.wahl)
        wahl += QString::number(int(s));
    // The three-string arg fills %1..%3, arg(int) fills %4 with the month index, and the
    // five-string arg fills %5..%9.
    return u"%1|%2|%3|%4|%5|%6|%7 %8 %9"_qs.arg(z.name, z.initialen, z.tag)
        .arg(z.monat)
        .arg(z.jahr, wahl, z.rtag, z.rmon, z.rjahr);
}

// Fills the window the way the tests of saving and reporting need it.
void Anna_eingeben(QWidget* f, const QString& initialen = u"AB"_qs) {
    // Anna, the given initials, birth 7 / index 2 / 1968, date of interest 1 / index 0 / 2000;
    // tests that save or report start from this.
    Text_tippen(Textfeld(f, u"Eingabe"_qs), u"Anna"_qs);
    Text_tippen(Textfeld(f, u"Eingabe2"_qs), initialen);
    Datum_tippen(Liste(f, u"GebTag"_qs), u"7"_qs);
    // Index 2 is the third month; saving writes it as " 3", as speichern expects.
    Liste(f, u"GebMon"_qs)->setCurrentIndex(2);
    Datum_tippen(Liste(f, u"GebJahr"_qs), u"1968"_qs);
    Datum_tippen(Liste(f, u"RTag"_qs), u"1"_qs);
    Liste(f, u"RMon"_qs)->setCurrentIndex(0);
    Datum_tippen(Liste(f, u"RJahr"_qs), u"2000"_qs);
}

// Creates or truncates the file; QFile closes it on destruction, so the bytes are on disk before
// the window reads them.
void schreiben(const QString& name, const QByteArray& inhalt) {
    QFile datei(name);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(inhalt);
}

// An unreadable or absent file yields an empty array, which fails any comparison with non-empty
// expected content.
QByteArray lesen(const QString& name) {
    QFile datei(name);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// A tiny file system of this test process's own, mounted on an empty folder in a mount
// namespace nobody else sees. False where the system does not allow it.
bool eigenesDateisystem(const QString& ordner, const char* optionen) {
    // Static, so the split happens at most once per process and its outcome is remembered. unshare
    // gives the process its own mount table, and making / recursively private stops later mounts
    // from spreading outside it; both usually need administrator rights.
    static const bool getrennt =
        unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    // The options limit the tmpfs, for example "size=64k" caps it at 64 KiB.
    return getrennt &&
           mount("ziru", QFile::encodeName(ordner).constData(), "tmpfs", 0, optionen) == 0;
}

// Fills the file system of that folder up to the last byte.
void auffuellen(const QString& ordner) {
    // Unbuffered so each write reaches the file system at once and a short write shows exactly
    // when it is full.
    QFile fuellung(ordner + u"/fuellung"_qs);
    QVERIFY(fuellung.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    // Stops at the first write of fewer than 4096 bytes, a partial block or -1, which means no
    // space is left.
    while (fuellung.write(block) == block.size()) {
    }
}

// Expected after a failed load through the dialog (used in laden).
const QString Ladefehler =
    u"Fehler beim Versuch, die Datei zu öffnen!\nMöglicherweise keine Ziru-Datei!"_qs;
// Expected when the start profile read on opening is damaged (used in startprofil).
const QString Startfehler =
    u"Fehler beim Versuch, die Datei zu öffnen!\nMöglicherweise ist die Datei beschädigt!"_qs;
// Validation messages, in the order Check_it shows them when both apply.
const QString Namensfehler = u"Bitte geben Sie zuerst Namen und Initialen ein!"_qs;
const QString Datumsfehler = u"Bitte geben Sie ein gültiges Geburtsdatum ein!"_qs;

} // namespace

// Each slot with a _data partner runs once per row that its _data function adds.
class tst_Gesamtfenster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void aufbau_data();
    void aufbau();
    void gruppen();
    void tabfolge();
    void beginntHeute();
    void ziffernfilter_data();
    void ziffernfilter();
    void schliessen();

    void pruefen_data();
    void pruefen();

    void speichern_data();
    void speichern();
    void speichernUngueltigZeigtKeinenDialog();
    void speichernAbgebrochen();
    void speichernFehlschlag();
    void speichernVerweigert_data();
    void speichernVerweigert();
    void speichernAufDatentraeger_data();
    void speichernAufDatentraeger();

    void unausfuehrbar_data();
    void unausfuehrbar();

    void laden_data();
    void laden();
    void ladenAbgebrochen();
    void speichernUndLaden();
    void graueWahlWirdBeimKlickenZweistufig();

    void startprofil_data();
    void startprofil();
    void startprofilNachSpeichernInAnderemOrdner();

    void deuten_data();
    void deuten();
    void eingabetasteDeutet_data();
    void eingabetasteDeutet();

private:
    // Owned by a unique_ptr so the window is destroyed when the test returns, even early through a
    // failed QCOMPARE.
    std::unique_ptr<f_Gesamt> oeffnen();
    // Optional so init can create a fresh folder and cleanup can delete it with all it holds.
    std::optional<QTemporaryDir> m_ordner;
    // Working directory at start, restored by cleanup before the temporary folder is removed.
    QString m_anfang;
    Dialogantwort m_dialog;
};

// Runs once before all tests; a failed QVERIFY here stops the whole run.
void tst_Gesamtfenster::initTestCase() {
    QVERIFY(Toolkit_deutsch_laden());
    Tabellen_laden();
    m_anfang = QDir::currentPath();
    // The lambda reads m_dialog at call time, so each test's own answer and hook apply.
    Dateiauswahl_ersetzen([this](const Dateidialogwunsch& wunsch) {
        m_dialog.wuensche << wunsch;
        if (m_dialog.zuvor)
            m_dialog.zuvor();
        return m_dialog.pfad;
    });
}

// Every test works in a fresh, empty folder of its own.
void tst_Gesamtfenster::init() {
    // Replacing the optional destroys the previous folder and creates a new one.
    m_ordner.emplace();
    QVERIFY(m_ordner->isValid());
    // Relative names such as "Start.zru" and the dialog's start folder depend on the working
    // directory.
    QVERIFY(QDir::setCurrent(m_ordner->path()));
    // Empty path means cancel; also clears recorded requests and the zuvor hook.
    m_dialog = {};
}

void tst_Gesamtfenster::cleanup() {
    // Closes any windows a test left open before the working directory is restored and the folder
    // removed.
    alleFensterSchliessen();
    QDir::setCurrent(m_anfang);
    m_ordner.reset();
}

std::unique_ptr<f_Gesamt> tst_Gesamtfenster::oeffnen() {
    auto fenster = std::make_unique<f_Gesamt>();
    fenster->show();
    return fenster;
}

// Text is compared only for labels and buttons, and the tooltip for every element; an empty
// tooltip means none. An ampersand marks a mnemonic.
void tst_Gesamtfenster::aufbau_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tipp");
    QTest::newRow("Eingabefeld_0") << u"Eingabefeld_0"_qs << u"Name:"_qs << QString();
    QTest::newRow("Eingabefeld2_5") << u"Eingabefeld2_5"_qs << u"Initialen"_qs << QString();
    QTest::newRow("Label1_1") << u"Label1_1"_qs << u"Geburtstag:"_qs << QString();
    QTest::newRow("Label1_2") << u"Label1_2"_qs << u"."_qs << QString();
    QTest::newRow("Label1_3") << u"Label1_3"_qs << u"."_qs << QString();
    QTest::newRow("Label1_4") << u"Label1_4"_qs << u"Tagesdatum:"_qs << QString();
    QTest::newRow("GebTag") << u"GebTag"_qs << QString() << u"Wählen Sie den Geburtstag aus"_qs;
    QTest::newRow("GebMon") << u"GebMon"_qs << QString() << u"Wählen Sie den Geburtsmonat aus"_qs;
    QTest::newRow("GebJahr") << u"GebJahr"_qs << QString() << u"Wählen Sie das Geburtsjahr aus"_qs;
    QTest::newRow("RTag") << u"RTag"_qs << QString() << u"Wählen Sie den Geburtstag aus"_qs;
    QTest::newRow("RMon") << u"RMon"_qs << QString() << u"Wählen Sie den Geburtsmonat aus"_qs;
    QTest::newRow("RJahr") << u"RJahr"_qs << QString() << u"Wählen Sie das Geburtsjahr aus"_qs;
    QTest::newRow("Check1") << u"Check1"_qs << u"Bedeutung der &Namenszahl"_qs << QString();
    QTest::newRow("Check2") << u"Check2"_qs << u"Bedeutung der &Geburtszahl"_qs << QString();
    QTest::newRow("Check3") << u"Check3"_qs << u"Bedeutung der &Tageszahl"_qs << QString();
    QTest::newRow("Check4") << u"Check4"_qs << u"Bedeutung der &Buchstaben"_qs << QString();
    QTest::newRow("Check5") << u"Check5"_qs << u"Bedeutung der &Initialen"_qs << QString();
    QTest::newRow("Check6") << u"Check6"_qs << u"Bedeutung des Geb&urtstages"_qs << QString();
    QTest::newRow("Check7") << u"Check7"_qs << u"Das &verborgene Ich"_qs << QString();
    QTest::newRow("Check8") << u"Check8"_qs << u"Das inn&ere Ich"_qs << QString();
    QTest::newRow("Command1") << u"Command1"_qs << u"&Laden"_qs << u"Daten laden"_qs;
    QTest::newRow("Command2") << u"Command2"_qs << u"S&peichern"_qs << u"Daten speichern"_qs;
    QTest::newRow("Command3") << u"Command3"_qs << u"&Schließen"_qs
                              << u"Dieses Fenster schließen"_qs;
    QTest::newRow("Command4") << u"Command4"_qs << u"&Deuten"_qs
                              << u"Hier wird der Biorhythmus berechnet"_qs;
}

// Checks one element per row: existence, visibility, text, font, initial state, tooltip and that
// it fits inside the window.
void tst_Gesamtfenster::aufbau() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, tipp);
    auto fenster = oeffnen();
    QCOMPARE(fenster->windowTitle(), u"Dateneingabe"_qs);
    QWidget* element = fenster->findChild<QWidget*>(name);
    QVERIFY2(element, qPrintable(name));
    QVERIFY(element->isVisible());
    // Labels must be 12 pt and bold.
    if (auto* beschriftung = qobject_cast<QLabel*>(element)) {
        QCOMPARE(beschriftung->text(), text);
        QCOMPARE(beschriftung->font().pointSizeF(), 12.0);
        QVERIFY(beschriftung->font().bold());
    } else if (auto* knopf = qobject_cast<QAbstractButton*>(element)) {
        QCOMPARE(knopf->text(), text);
    }
    // Every choice starts unticked.
    if (auto* wahl = qobject_cast<QCheckBox*>(element))
        QCOMPARE(wahl->checkState(), Qt::Unchecked);
    QCOMPARE(element->toolTip(), tipp);
    // Nothing may be cut off at 96 dpi.
    QVERIFY2(element->width() >= element->minimumSizeHint().width(), qPrintable(name));
    // The element's bottom-right corner, mapped into window coordinates, must lie inside the
    // window, so no edge is clipped.
    QVERIFY(fenster->rect().contains(element->mapTo(fenster.get(), element->rect().bottomRight())));
}

// Checks minimum window size, the two group frames with their titles and colours, which buttons
// sit where, the two-column grid of choices and field fonts.
void tst_Gesamtfenster::gruppen() {
    auto fenster = oeffnen();
    QVERIFY(fenster->width() >= 625 && fenster->height() >= 362);
    auto* auswahl = fenster->findChild<QGroupBox*>(u"Frame2"_qs);
    QCOMPARE(auswahl->title(), u"Auswahl der gewünschten Deutungen:"_qs);
    QCOMPARE(auswahl->palette().color(QPalette::Window), QColor(255, 224, 192));
    auto* sicherung = fenster->findChild<QGroupBox*>(u"Frame1"_qs);
    QCOMPARE(sicherung->title(), u"Datensicherung"_qs);
    QCOMPARE(sicherung->palette().color(QPalette::Window), QColor(255, 255, 192));
    for (const QString& knopf : {u"Command1"_qs, u"Command2"_qs})
        QCOMPARE(fenster->findChild<QPushButton*>(knopf)->parentWidget(), sicherung);
    // Example for i = 6: links is Check2, so Check6 must share its row, lie right of it and lie
    // below Check5.
    for (int i = 1; i <= 8; ++i) {
        QCOMPARE(Wahl(fenster.get(), i)->parentWidget(), auswahl);
        // Two columns of four: Check1..4 on the left, Check5..8 on the right, row by row.
        const QPoint ort = Wahl(fenster.get(), i)->pos();
        const QPoint links = Wahl(fenster.get(), (i - 1) % 4 + 1)->pos();
        QCOMPARE(ort.y(), links.y());
        if (i > 4)
            QVERIFY(ort.x() > links.x());
        if (i % 4 != 1)
            QVERIFY(ort.y() > Wahl(fenster.get(), i - 1)->pos().y());
    }
    // The default button, so Return anywhere in the window triggers it (eingabetasteDeutet relies
    // on this).
    QVERIFY(fenster->findChild<QPushButton*>(u"Command4"_qs)->isDefault());
    for (const QString& feld : {u"Eingabe"_qs, u"Eingabe2"_qs})
        QCOMPARE(Textfeld(fenster.get(), feld)->font().pointSizeF(), 14.25);
    // Integer arithmetic: the initials field must be narrower than two thirds of the name field's
    // width.
    QVERIFY(Textfeld(fenster.get(), u"Eingabe2"_qs)->width() <
            Textfeld(fenster.get(), u"Eingabe"_qs)->width() * 2 / 3);
}

// The list ends with Eingabe again to prove the tab chain wraps around.
void tst_Gesamtfenster::tabfolge() {
    const QStringList folge{
        u"Eingabe"_qs,  u"Eingabe2"_qs, u"GebTag"_qs, u"GebMon"_qs, u"GebJahr"_qs,  u"RTag"_qs,
        u"RMon"_qs,     u"RJahr"_qs,    u"Check1"_qs, u"Check2"_qs, u"Check3"_qs,   u"Check4"_qs,
        u"Check5"_qs,   u"Check6"_qs,   u"Check7"_qs, u"Check8"_qs, u"Command3"_qs, u"Command1"_qs,
        u"Command2"_qs, u"Command4"_qs, u"Eingabe"_qs};
    auto fenster = oeffnen();
    // Keyboard focus only exists in an active window.
    QApplication::setActiveWindow(fenster.get());
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    // The line edit of a typeable list counts as its list.
    auto fokus = [] {
        QWidget* w = QApplication::focusWidget();
        // The focus widget of a typeable box is its inner line edit, whose parent is the box.
        return w && qobject_cast<QComboBox*>(w->parentWidget()) ? w->parentWidget() : w;
    };
    for (const QString& name : folge) {
        QVERIFY(fokus());
        QCOMPARE(fokus()->objectName(), name);
        // Tab goes to the real focus widget, which may be the inner line edit rather than the box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

// Both dates start at today; checks day text, month index and year for the birth date and the date
// of interest.
void tst_Gesamtfenster::beginntHeute() {
    const QDate heute = QDate::currentDate();
    auto fenster = oeffnen();
    // Beyond 2100 today's year is not in the list, so the box is expected to show nothing.
    const QString jahr = heute.year() <= 2100 ? QString::number(heute.year()) : QString();
    for (const QString& vorsilbe : {u"Geb"_qs, u"R"_qs}) {
        QCOMPARE(Liste(fenster.get(), vorsilbe + u"Tag"_qs)->currentText(),
                 QString::number(heute.day()));
        QCOMPARE(Liste(fenster.get(), vorsilbe + u"Mon"_qs)->currentIndex(), heute.month() - 1);
        QCOMPARE(Liste(fenster.get(), vorsilbe + u"Jahr"_qs)->currentText(), jahr);
        // 518 is the number of years from 1583 to 2100 inclusive, the bounds that pruefen accepts.
        QCOMPARE(Liste(fenster.get(), vorsilbe + u"Jahr"_qs)->count(), 518);
    }
}

// For each typeable date box: letters, space and dot are rejected, digits are accepted.
void tst_Gesamtfenster::ziffernfilter_data() {
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("danach");
    for (const QString& feld : {u"GebTag"_qs, u"GebJahr"_qs, u"RTag"_qs, u"RJahr"_qs}) {
        QTest::addRow("%s: Buchstaben", qPrintable(feld)) << feld << u"ab"_qs << u"1"_qs;
        QTest::addRow("%s: Leerzeichen und Punkt", qPrintable(feld)) << feld << u" ."_qs << u"1"_qs;
        QTest::addRow("%s: Ziffern", qPrintable(feld)) << feld << u"90"_qs << u"190"_qs;
    }
}

// Starting from "1", a rejected key leaves "1" and "90" makes "190"; Backspace then removes one
// character, leaving "" or "19".
void tst_Gesamtfenster::ziffernfilter() {
    QFETCH(QString, feld);
    QFETCH(QString, getippt);
    QFETCH(QString, danach);
    auto fenster = oeffnen();
    QComboBox* liste = Liste(fenster.get(), feld);
    Datum_tippen(liste, u"1"_qs);
    QTest::keyClicks(liste, getippt);
    QCOMPARE(liste->currentText(), danach);
    QTest::keyClick(liste, Qt::Key_Backspace);
    QCOMPARE(liste->currentText(), danach.chopped(1));
}

// Closing hides the window without any message.
void tst_Gesamtfenster::schliessen() {
    auto fenster = oeffnen();
    Modalfaenger faenger;
    klicken(fenster.get(), u"Command3"_qs);
    QVERIFY(!fenster->isVisible());
    QVERIFY(faenger.meldungen.isEmpty());
}

// Each row lists the messages Check_it must show, in order; an empty list means valid.
void tst_Gesamtfenster::pruefen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("initialen");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("monat"); // list index
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<QStringList>("meldungen");

    const QStringList keine;
    QTest::newRow("alles gültig") << u"Anna"_qs << u"AB"_qs << u"7"_qs << 2 << u"1968"_qs << keine;
    // Only empty text counts as missing; spaces pass.
    QTest::newRow("Leerzeichen zählen als Name")
        << u" "_qs << u" "_qs << u"7"_qs << 2 << u"1968"_qs << keine;
    QTest::newRow("Name leer") << QString() << u"AB"_qs << u"7"_qs << 2 << u"1968"_qs
                               << QStringList{Namensfehler};
    QTest::newRow("Initialen leer")
        << u"Anna"_qs << QString() << u"7"_qs << 2 << u"1968"_qs << QStringList{Namensfehler};
    QTest::newRow("Name leer und Datum ungültig: zwei Meldungen")
        << QString() << QString() << u"7"_qs << 2 << u"1582"_qs
        << QStringList{Namensfehler, Datumsfehler};
    // Years 1583 and 2100 are the last accepted on either side.
    QTest::newRow("Jahr 1582") << u"Anna"_qs << u"AB"_qs << u"7"_qs << 2 << u"1582"_qs
                               << QStringList{Datumsfehler};
    QTest::newRow("Jahr 1583") << u"Anna"_qs << u"AB"_qs << u"7"_qs << 2 << u"1583"_qs << keine;
    QTest::newRow("Jahr 2100") << u"Anna"_qs << u"AB"_qs << u"7"_qs << 2 << u"2100"_qs << keine;
    QTest::newRow("Jahr 2101") << u"Anna"_qs << u"AB"_qs << u"7"_qs << 2 << u"2101"_qs
                               << QStringList{Datumsfehler};
    QTest::newRow("Jahr leer") << u"Anna"_qs << u"AB"_qs << u"7"_qs << 2 << QString()
                               << QStringList{Datumsfehler};
    QTest::newRow("Tag leer") << u"Anna"_qs << u"AB"_qs << QString() << 2 << u"1968"_qs
                              << QStringList{Datumsfehler};
    QTest::newRow("Tag 0") << u"Anna"_qs << u"AB"_qs << u"0"_qs << 2 << u"1968"_qs
                           << QStringList{Datumsfehler};
    // Index 1 is the second month; day 31 still passes, while 32 and 0 do not.
    QTest::newRow("Tag 31 im Februar")
        << u"Anna"_qs << u"AB"_qs << u"31"_qs << 1 << u"1968"_qs << keine;
    QTest::newRow("Tag 32") << u"Anna"_qs << u"AB"_qs << u"32"_qs << 2 << u"1968"_qs
                            << QStringList{Datumsfehler};
    // Spaces around a number are ignored, spaces inside it are not.
    QTest::newRow("Leerzeichen um Tag und Jahr")
        << u"Anna"_qs << u"AB"_qs << u" 7 "_qs << 2 << u" 1968 "_qs << keine;
    QTest::newRow("Buchstaben nach der Zahl")
        << u"Anna"_qs << u"AB"_qs << u"7a"_qs << 2 << u"1968"_qs << QStringList{Datumsfehler};
    QTest::newRow("Leerzeichen in der Zahl")
        << u"Anna"_qs << u"AB"_qs << u"7"_qs << 2 << u"19 68"_qs << QStringList{Datumsfehler};
    // Forms a key filter would stop but pasting can bring: decimals and a plus sign are rejected,
    // a leading zero is accepted.
    QTest::newRow("Tag 0.5 eingefügt")
        << u"Anna"_qs << u"AB"_qs << u"0.5"_qs << 2 << u"1968"_qs << QStringList{Datumsfehler};
    QTest::newRow("Tag 5.0 eingefügt")
        << u"Anna"_qs << u"AB"_qs << u"5.0"_qs << 2 << u"1968"_qs << QStringList{Datumsfehler};
    QTest::newRow("Tag +3 eingefügt")
        << u"Anna"_qs << u"AB"_qs << u"+3"_qs << 2 << u"1968"_qs << QStringList{Datumsfehler};
    QTest::newRow("Jahr 1583.5 eingefügt")
        << u"Anna"_qs << u"AB"_qs << u"7"_qs << 2 << u"1583.5"_qs << QStringList{Datumsfehler};
    QTest::newRow("Tag 05") << u"Anna"_qs << u"AB"_qs << u"05"_qs << 2 << u"1968"_qs << keine;
    QTest::newRow("kein Monat") << u"Anna"_qs << u"AB"_qs << u"7"_qs << -1 << u"1968"_qs
                                << QStringList{Datumsfehler};
}

// Sets the fields directly, runs the check and compares every message and the result; the check
// must leave the fields as they were.
void tst_Gesamtfenster::pruefen() {
    QFETCH(QString, name);
    QFETCH(QString, initialen);
    QFETCH(QString, tag);
    QFETCH(int, monat);
    QFETCH(QString, jahr);
    QFETCH(QStringList, meldungen);
    auto fenster = oeffnen();
    // Set directly: a profile or pasting may bring what the key filter would stop.
    Textfeld(fenster.get(), u"Eingabe"_qs)->setText(name);
    Textfeld(fenster.get(), u"Eingabe2"_qs)->setText(initialen);
    Liste(fenster.get(), u"GebTag"_qs)->setEditText(tag);
    Liste(fenster.get(), u"GebMon"_qs)->setCurrentIndex(monat);
    Liste(fenster.get(), u"GebJahr"_qs)->setEditText(jahr);
    const Zustand vorher = Zustand_von(fenster.get());

    // Created before Check_it so the message boxes it opens get answered.
    Modalfaenger faenger;
    // Check_it returns true when at least one error was found.
    QCOMPARE(fenster->Check_it(), !meldungen.isEmpty());
    QStringList gesehen;
    for (const Meldung& m : faenger.meldungen) {
        gesehen << m.text;
        QCOMPARE(m.titel, u"Daten-Eingabefehler"_qs);
        QCOMPARE(m.symbol, QMessageBox::Critical);
        QCOMPARE(m.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
    QCOMPARE(gesehen, meldungen);
    // The check must not trim or correct any field.
    QCOMPARE(Zustand_von(fenster.get()), vorher);
}

// wahlzeilen holds eight quoted fields of four bytes each, a space and a digit, one per choice.
void tst_Gesamtfenster::speichern_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("gewaehlt"); // "1" ticks the box
    QTest::addColumn<QString>("dateiname");
    QTest::addColumn<QString>("gespeichert");
    QTest::addColumn<QByteArray>("erste_zeile");
    QTest::addColumn<QByteArray>("wahlzeilen");

    QTest::newRow("Anna mit Wahl 1, 2 und 7")
        << u"Anna"_qs << u"11000010"_qs << u"anna.zru"_qs << u"anna.zru"_qs
        << QByteArray("\"Anna\"") << QByteArray("\" 1\"\" 1\"\" 0\"\" 0\"\" 0\"\" 0\"\" 1\"\" 0\"");
    // The chosen name lacks ".zru", so the extension is appended.
    QTest::newRow("Endung wird ergänzt")
        << u"Anna"_qs << u"00000000"_qs << u"profil"_qs << u"profil.zru"_qs
        << QByteArray("\"Anna\"") << QByteArray("\" 0\"\" 0\"\" 0\"\" 0\"\" 0\"\" 0\"\" 0\"\" 0\"");
    // The name is written in Windows-1252, so each ü becomes the single byte 0xFC.
    QTest::newRow("Umlaute und Komma")
        << u"Müller, Jürgen"_qs << u"11111111"_qs << u"mueller.zru"_qs << u"mueller.zru"_qs
        << QByteArray("\"M\xFCller, J\xFCrgen\"")
        << QByteArray("\" 1\"\" 1\"\" 1\"\" 1\"\" 1\"\" 1\"\" 1\"\" 1\"");
}

// Saves through the dialog and checks the request, the new working directory and the exact bytes
// of the file.
void tst_Gesamtfenster::speichern() {
    QFETCH(QString, name);
    QFETCH(QString, gewaehlt);
    QFETCH(QString, dateiname);
    QFETCH(QString, gespeichert);
    QFETCH(QByteArray, erste_zeile);
    QFETCH(QByteArray, wahlzeilen);
    auto fenster = oeffnen();
    Anna_eingeben(fenster.get());
    Text_tippen(Textfeld(fenster.get(), u"Eingabe"_qs), name);
    for (int i = 1; i <= 8; ++i) {
        if (gewaehlt[i - 1] == u'1')
            QTest::mouseClick(Wahl(fenster.get(), i), Qt::LeftButton, {}, QPoint(6, 6));
    }
    const QString start = QDir::currentPath();
    // A subfolder, so the change of working directory after saving can be seen.
    QVERIFY(QDir().mkdir(u"Profile"_qs));
    m_dialog.pfad = start + u"/Profile/"_qs + dateiname;
    const Zustand vorher = Zustand_von(fenster.get());

    Modalfaenger faenger;
    klicken(fenster.get(), u"Command2"_qs);
    QVERIFY(faenger.meldungen.isEmpty());

    QCOMPARE(m_dialog.wuensche.size(), 1);
    const Dateidialogwunsch& wunsch = m_dialog.wuensche.first();
    QCOMPARE(wunsch.besitzer, fenster.get());
    QCOMPARE(wunsch.titel, u"Datei speichern"_qs);
    // The dialog starts in the working directory, given with a trailing slash, and with no
    // suggested name.
    QCOMPARE(wunsch.ordner, start + u'/');
    QCOMPARE(wunsch.dateiname, QString());
    QCOMPARE(wunsch.namensfilter,
             (QStringList{u"Ziru-Dateien (*.zru)"_qs, u"Ziru-Dateien (*)"_qs}));
    QCOMPARE(wunsch.endung, u"zru"_qs);
    QCOMPARE(wunsch.modus, Modus_speichern);

    // The chosen folder is now the working one.
    QCOMPARE(QDir::currentPath(), start + u"/Profile"_qs);
    // Name, initials, day, month and year, each quoted and ended by CRLF; month index 2 is written
    // as " 3". The date of interest is not written.
    QByteArray erwartet = erste_zeile + "\r\n\"AB\"\r\n\"7\"\r\n\" 3\"\r\n\"1968\"\r\n";
    // Splits the choice bytes into 4-byte chunks, one line each, giving 13 lines in all.
    for (qsizetype i = 0; i < wahlzeilen.size(); i += 4)
        erwartet += wahlzeilen.mid(i, 4) + "\r\n";
    QCOMPARE(lesen(gespeichert), erwartet);
    // Saving must not change any field.
    QCOMPARE(Zustand_von(fenster.get()), vorher);
}

// Year 2101 fails validation, so no dialog is requested and no file appears.
void tst_Gesamtfenster::speichernUngueltigZeigtKeinenDialog() {
    auto fenster = oeffnen();
    Anna_eingeben(fenster.get());
    Datum_tippen(Liste(fenster.get(), u"GebJahr"_qs), u"2101"_qs);
    m_dialog.pfad = QDir::current().filePath(u"nie.zru"_qs);
    Modalfaenger faenger;
    klicken(fenster.get(), u"Command2"_qs);
    QCOMPARE(faenger.meldungen.size(), 1);
    QCOMPARE(faenger.meldungen.first().text, Datumsfehler);
    QVERIFY(m_dialog.wuensche.isEmpty());
    QVERIFY(!QFile::exists(m_dialog.pfad));
}

// The path is left empty by init, so the dialog answers cancel: no file, working directory
// unchanged.
void tst_Gesamtfenster::speichernAbgebrochen() {
    auto fenster = oeffnen();
    Anna_eingeben(fenster.get());
    const QString start = QDir::currentPath();
    Modalfaenger faenger;
    klicken(fenster.get(), u"Command2"_qs);
    QCOMPARE(m_dialog.wuensche.size(), 1);
    QVERIFY(faenger.meldungen.isEmpty());
    QCOMPARE(QDir::currentPath(), start);
    QVERIFY(QDir().entryList(QDir::Files).isEmpty());
}

// A folder of the chosen name cannot be written as a file.
void tst_Gesamtfenster::speichernFehlschlag() {
    auto fenster = oeffnen();
    Anna_eingeben(fenster.get());
    // A directory takes the chosen name, so opening it as a file fails.
    QVERIFY(QDir().mkdir(u"belegt.zru"_qs));
    m_dialog.pfad = QDir::current().filePath(u"belegt.zru"_qs);
    Modalfaenger faenger;
    klicken(fenster.get(), u"Command2"_qs);
    QCOMPARE(faenger.meldungen.size(), 1);
    QCOMPARE(faenger.meldungen.first().titel, u"Ziru-Fehlermeldung"_qs);
    QVERIFY(faenger.meldungen.first().text.contains(u"speichern"_qs));
    QVERIFY(fenster->isVisible());
    // The folder must still be there, untouched.
    QVERIFY(QFileInfo(m_dialog.pfad).isDir());
}

void tst_Gesamtfenster::speichernVerweigert_data() {
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("eingefuegt"); // pasted instead of typed
    QTest::addColumn<QString>("meldung");
    // Shared tail of the first two messages.
    const QString kann = u"das eine Ziru-Datei nicht speichern kann."_qs;
    QTest::newRow("Anführungszeichen im Namen")
        << u"Eingabe"_qs << u"Max \"Mo\", Müller"_qs << false
        << u"Der Name enthält das Zeichen „\"“, "_qs + kann +
               u" Bitte ersetzen Sie es, etwa durch „'“."_qs;
    QTest::newRow("Ł in den Initialen") << u"Eingabe2"_qs << u"ŁK"_qs << false
                                        << u"Die Initialen enthalten das Zeichen „Ł“, "_qs + kann +
                                               u" Bitte ersetzen Sie es, etwa durch „L“."_qs;
    QTest::newRow("eingefügter Zeilenumbruch im Namen")
        << u"Eingabe"_qs << u"Anna\r\nBeispiel"_qs << true
        << u"Der Name enthält einen Zeilenumbruch, den eine Ziru-Datei nicht speichern kann. "
           u"Bitte entfernen Sie ihn."_qs;
    QTest::newRow("eingefügter Tabulator in den Initialen")
        << u"Eingabe2"_qs << u"A\tB"_qs << true
        << u"Die Initialen enthalten einen Tabulator, den eine Ziru-Datei nicht speichern "
           u"kann. Bitte ersetzen Sie ihn durch ein Leerzeichen."_qs;
    // Padding with spaces makes the text longer than Namenslaenge_max.
    QTest::newRow("Geburtsjahr zu lang")
        << u"GebJahr"_qs << QString(Namenslaenge_max, u' ') + u"1968"_qs << true
        << u"Das Geburtsjahr ist länger als 1.000 Zeichen. So lange Texte kann eine Ziru-Datei "
           u"nicht speichern. Bitte kürzen Sie den Text."_qs;
}

// Nothing is written, no dialog comes up, and the field with the character has the focus.
void tst_Gesamtfenster::speichernVerweigert() {
    QFETCH(QString, feld);
    QFETCH(QString, text);
    QFETCH(bool, eingefuegt);
    QFETCH(QString, meldung);
    auto fenster = oeffnen();
    // Focus checks need an active window.
    QApplication::setActiveWindow(fenster.get());
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    Anna_eingeben(fenster.get());
    QWidget* ziel = fenster->findChild<QWidget*>(feld);
    auto* liste = qobject_cast<QComboBox*>(ziel);
    // For a typeable box the text lives in its line edit.
    QLineEdit* zeile = liste ? liste->lineEdit() : qobject_cast<QLineEdit*>(ziel);
    if (!eingefuegt) {
        Text_tippen(zeile, text);
    } else if (liste) {
        // The box refuses an over-long paste itself (tst_namensfeld); saving still guards
        // against a text that got past it.
        zeile->setValidator(nullptr);
        // With the validator removed, setText keeps the over-long text as it is.
        zeile->setText(text);
    } else {
        // A real paste over the selected text, through the clipboard and Ctrl+V.
        QApplication::clipboard()->setText(text);
        zeile->selectAll();
        QTest::keyClick(zeile, Qt::Key_V, Qt::ControlModifier);
    }
    // Makes sure the field really holds the text before saving.
    QCOMPARE(zeile->text(), text);
    // Moves focus away from date boxes so the return of focus to the offending field can be seen.
    Textfeld(fenster.get(), u"Eingabe"_qs)->setFocus();
    m_dialog.pfad = QDir::current().filePath(u"nie.zru"_qs);

    Modalfaenger faenger;
    klicken(fenster.get(), u"Command2"_qs);
    QCOMPARE(faenger.meldungen.size(), 1);
    QCOMPARE(faenger.meldungen.first().titel, u"Daten-Eingabefehler"_qs);
    QCOMPARE(faenger.meldungen.first().text, meldung);
    QVERIFY(m_dialog.wuensche.isEmpty());
    QVERIFY(QDir().entryList(QDir::Files).isEmpty());
    QWidget* fokus = fenster->focusWidget();
    // For a typeable box, focus lands on its line edit, whose parent is the box.
    QVERIFY(fokus == ziel || (fokus && fokus->parentWidget() == ziel));
    QCOMPARE(zeile->text(), text);
}

// Two rows fill the disk, one makes it read-only; vorhanden decides whether an older file must
// survive.
void tst_Gesamtfenster::speichernAufDatentraeger_data() {
    QTest::addColumn<bool>("vorhanden"); // an older file of that name
    QTest::addColumn<bool>("schreibgeschuetzt");
    QTest::addColumn<QString>("grund");
    QTest::newRow("voll, ältere Datei bleibt")
        << true << false << u"Auf dem Datenträger ist kein Platz mehr frei."_qs;
    QTest::newRow("voll, neue Datei")
        << false << false << u"Auf dem Datenträger ist kein Platz mehr frei."_qs;
    QTest::newRow("schreibgeschützt, ältere Datei bleibt")
        << true << true << u"Der Datenträger ist schreibgeschützt."_qs;
}

// The save fails for real; the old file keeps every byte and nothing else is left behind.
void tst_Gesamtfenster::speichernAufDatentraeger() {
    QFETCH(bool, vorhanden);
    QFETCH(bool, schreibgeschuetzt);
    QFETCH(QString, grund);
    const QString platte = QDir::current().filePath(u"platte"_qs);
    QVERIFY(QDir().mkdir(platte));
    // Needs its own mount; the test is skipped where the system refuses.
    if (!eigenesDateisystem(platte, "size=64k"))
        QSKIP("Das System erlaubt diesem Test kein eigenes Dateisystem.");
    // Detaches the mount when the scope ends, even after an early return from a failed check;
    // MNT_DETACH works while files are still open.
    const auto aushaengen = qScopeGuard([&] { umount2(QFile::encodeName(platte), MNT_DETACH); });

    const QString datei = platte + u"/person.zru"_qs;
    // A different name, so the old file can be told apart from Anna's data.
    QList<QByteArray> alt = Beispielzeilen;
    alt[0] = "\"Berta Alt\"";
    if (vorhanden)
        schreiben(datei, Datei(alt));
    // Remounted read-only only after the old file was written.
    if (schreibgeschuetzt)
        QCOMPARE(mount(nullptr, QFile::encodeName(platte).constData(), nullptr,
                       MS_REMOUNT | MS_RDONLY, nullptr),
                 0);
    else
        auffuellen(platte);
    // Hidden files are listed too, so any leftover from the failed save shows up.
    const QStringList vorher = QDir(platte).entryList(QDir::Files | QDir::Hidden);

    auto fenster = oeffnen();
    Anna_eingeben(fenster.get());
    m_dialog.pfad = datei;
    Modalfaenger faenger;
    klicken(fenster.get(), u"Command2"_qs);

    QCOMPARE(faenger.meldungen.size(), 1);
    QCOMPARE(faenger.meldungen.first().titel, u"Ziru-Fehlermeldung"_qs);
    QCOMPARE(faenger.meldungen.first().text, u"Fehler beim Versuch, die Datei zu speichern!\n"_qs +
                                                 grund + u"\nDie Daten wurden nicht gesichert."_qs);
    QCOMPARE(QDir(platte).entryList(QDir::Files | QDir::Hidden), vorher);
    if (vorhanden)
        QCOMPARE(lesen(datei), Datei(alt));
}

namespace {

// A confirmed choice that the program cannot carry out, as a user meets it.
enum class Hindernis {
    OhneBerechtigung, // a folder the user may not enter (mode 600)
    OrdnerEntfernt,   // removed while the dialog was open
    Pipe,             // a FIFO that nobody writes into
    Geraet,           // a device file
};

// True for an effective user id of 0.
bool Vorrechte() {
    return ::geteuid() == 0;
}

} // namespace

void tst_Gesamtfenster::unausfuehrbar_data() {
    QTest::addColumn<bool>("speichern"); // false: "&Laden"
    QTest::addColumn<int>("hindernis");
    QTest::addColumn<QString>("grund");
    const QString keineDatei = u"Unter diesem Namen steht keine gewöhnliche Datei, sondern ein "
                               u"Gerät, eine Pipe oder ein Socket."_qs;
    const QString berechtigung =
        u"Sie haben keine Berechtigung für diese Datei oder ihren Ordner."_qs;
    const QString ordnerFehlt = u"Der Ordner ist nicht vorhanden."_qs;
    // Every obstacle is tried for both saving and loading.
    for (const bool speichern : {true, false}) {
        const char* art = speichern ? "speichern" : "laden";
        QTest::addRow("%s: Ordner ohne Berechtigung", art)
            << speichern << int(Hindernis::OhneBerechtigung) << berechtigung;
        QTest::addRow("%s: Ordner entfernt", art)
            << speichern << int(Hindernis::OrdnerEntfernt) << ordnerFehlt;
        QTest::addRow("%s: Pipe", art) << speichern << int(Hindernis::Pipe) << keineDatei;
        QTest::addRow("%s: Gerät", art) << speichern << int(Hindernis::Geraet) << keineDatei;
    }
}

// Each choice is told with its reason, and nothing changes: not the window, not the
// folders, not the working directory, not where the next dialog starts.
void tst_Gesamtfenster::unausfuehrbar() {
    QFETCH(bool, speichern);
    QFETCH(int, hindernis);
    QFETCH(QString, grund);
    // Permissions do not stop uid 0, so this row cannot be checked as it is.
    if (Hindernis(hindernis) == Hindernis::OhneBerechtigung && Vorrechte()) {
        // The administrator may enter every folder: this row runs as an ordinary user, in
        // this very test program started again without privileges.
        QProcess lauf;
        lauf.setProcessChannelMode(QProcess::MergedChannels);
        // Runs this same program as nobody/nogroup with no supplementary groups; the
        // "function:tag" argument selects just this row.
        lauf.start(u"setpriv"_qs, {u"--reuid=nobody"_qs, u"--regid=nogroup"_qs,
                                   u"--clear-groups"_qs, QCoreApplication::applicationFilePath(),
                                   QString::fromLatin1(QTest::currentTestFunction()) + u':' +
                                       QString::fromUtf8(QTest::currentDataTag())});
        QVERIFY2(lauf.waitForFinished(60000), "setpriv lief nicht (util-linux fehlt?)");
        // The child's output becomes the failure message.
        QVERIFY2(lauf.exitStatus() == QProcess::NormalExit && lauf.exitCode() == 0,
                 lauf.readAll().constData());
        // The row passes when the unprivileged run passed; there geteuid is not 0, so the normal
        // path runs.
        return;
    }

    auto fenster = oeffnen();
    Anna_eingeben(fenster.get());
    // Month index 4 differs from the sample profile's index 2, so a load that slipped through
    // would change it.
    Liste(fenster.get(), u"GebMon"_qs)->setCurrentIndex(4);
    const QString start = QDir::currentPath();
    const QDir hier(start);
    QString ziel;
    switch (Hindernis(hindernis)) {
    case Hindernis::OhneBerechtigung:
        QVERIFY(hier.mkdir(u"gesperrt"_qs));
        schreiben(u"gesperrt/person.zru"_qs, Datei(Beispielzeilen));
        // Mode 600 has no execute bit, so the folder cannot be entered.
        QVERIFY(QFile::setPermissions(u"gesperrt"_qs, QFile::ReadOwner | QFile::WriteOwner));
        ziel = hier.filePath(u"gesperrt/person.zru"_qs);
        break;
    case Hindernis::OrdnerEntfernt:
        QVERIFY(hier.mkdir(u"weg"_qs));
        schreiben(u"weg/person.zru"_qs, Datei(Beispielzeilen));
        ziel = hier.filePath(u"weg/person.zru"_qs);
        // Removes the folder while the dialog is open; the path is captured by value.
        m_dialog.zuvor = [weg = hier.filePath(u"weg"_qs)] { QDir(weg).removeRecursively(); };
        break;
    case Hindernis::Pipe:
        ziel = hier.filePath(u"person.zru"_qs);
        QCOMPARE(::mkfifo(QFile::encodeName(ziel).constData(), 0600), 0);
        break;
    case Hindernis::Geraet:
        // A name with the profile extension that leads to the device itself.
        ziel = hier.filePath(u"geraet.zru"_qs);
        // A symbolic link, so the name ends in .zru yet leads to the device.
        QVERIFY(QFile::link(u"/dev/null"_qs, ziel));
        break;
    }
    // Restores the execute bit so the temporary folder can be deleted; harmless in rows without
    // that folder.
    const auto aufraeumen = qScopeGuard([&] {
        QFile::setPermissions(hier.filePath(u"gesperrt"_qs),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    // The mode with its type bits, or 0 when stat fails; stat follows links, so for geraet.zru it
    // reports the device.
    const auto art = [](const QString& pfad) {
        struct stat info {};
        return ::stat(QFile::encodeName(pfad).constData(), &info) == 0 ? info.st_mode : 0;
    };
    const mode_t artVorher = art(ziel);
    const Zustand vorher = Zustand_von(fenster.get());
    m_dialog.pfad = ziel;

    Modalfaenger faenger;
    klicken(fenster.get(), speichern ? u"Command2"_qs : u"Command1"_qs);
    // Cleared so the second click does not try to remove the folder again.
    m_dialog.zuvor = {};

    QCOMPARE(faenger.meldungen.size(), 1);
    const Meldung& m = faenger.meldungen.first();
    QCOMPARE(m.titel, u"Ziru-Fehlermeldung"_qs);
    QCOMPARE(m.text, (speichern ? u"Fehler beim Versuch, die Datei zu speichern!\n"_qs
                                : u"Fehler beim Versuch, die Datei zu öffnen!\n"_qs) +
                         grund);
    QCOMPARE(Zustand_von(fenster.get()), vorher);
    QCOMPARE(QDir::currentPath(), start);
    // The target is gone in that row, so there is nothing to compare.
    if (Hindernis(hindernis) != Hindernis::OrdnerEntfernt)
        QCOMPARE(art(ziel), artVorher);
    // Indexed by hindernis in enum order: gesperrt, nothing, person.zru, geraet.zru.
    const QStringList bleibt[] = {{u"gesperrt"_qs}, {}, {u"person.zru"_qs}, {u"geraet.zru"_qs}};
    QCOMPARE(hier.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             bleibt[hindernis]);
    // The extension must not be appended to the link's target.
    QVERIFY(!QFileInfo::exists(u"/dev/null.zru"_qs));
    // The next dialog starts where this one did.
    m_dialog.pfad.clear();
    klicken(fenster.get(), speichern ? u"Command2"_qs : u"Command1"_qs);
    QCOMPARE(m_dialog.wuensche.size(), 2);
    QCOMPARE(m_dialog.wuensche[1].ordner, m_dialog.wuensche[0].ordner);
}

// Lines of the format: 0 name, 1 initials, 2 day, 3 month, 4 year, 5 to 12 the eight choices.
void tst_Gesamtfenster::laden_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("meldung");
    // Which parts the file changes, in the order they are applied.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("monat");
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<QString>("wahl"); // 0 unticked, 1 ticked, 2 greyed; "-" unchanged

    // Before loading: "Alt", "AL", 15 Juni 1950, nothing ticked.
    QTest::newRow("Beispiel") << Datei(Beispielzeilen) << false << u"Anna Beispiel"_qs << u"7"_qs
                              << 2 << u"1968"_qs << u"11000010"_qs;
    QList<QByteArray> zeilen = Beispielzeilen;
    zeilen[3] = "\"abc\"";
    QTest::newRow("Monat ohne Zahl: kein Monat, keine Meldung")
        << Datei(zeilen) << false << u"Anna Beispiel"_qs << u"7"_qs << -1 << u"1968"_qs
        << u"11000010"_qs;
    zeilen[3] = "\" 0\"";
    QTest::newRow("Monat 0: kein Monat") << Datei(zeilen) << false << u"Anna Beispiel"_qs << u"7"_qs
                                         << -1 << u"1968"_qs << u"11000010"_qs;
    zeilen[3] = "\" 13\"";
    QTest::newRow("Monat 13: Meldung, nichts geändert")
        << Datei(zeilen) << true << u"Alt"_qs << u"15"_qs << 5 << u"1950"_qs << u"--------"_qs;
    zeilen[3] = "\"-1\"";
    QTest::newRow("Monat -1") << Datei(zeilen) << true << u"Alt"_qs << u"15"_qs << 5 << u"1950"_qs
                              << u"--------"_qs;
    zeilen[3] = "\"12.5\"";
    // 12.5 rounds to the even 12, which is index 11.
    QTest::newRow("Monat 12.5 zur geraden 12") << Datei(zeilen) << false << u"Anna Beispiel"_qs
                                               << u"7"_qs << 11 << u"1968"_qs << u"11000010"_qs;
    zeilen = Beispielzeilen;
    zeilen[8] = "\" 3\"";
    QTest::newRow("Wahl 3: Meldung, nichts geändert")
        << Datei(zeilen) << true << u"Alt"_qs << u"15"_qs << 5 << u"1950"_qs << u"--------"_qs;
    zeilen[8] = "\" 2\"";
    QTest::newRow("Wahl 2: grau") << Datei(zeilen) << false << u"Anna Beispiel"_qs << u"7"_qs << 2
                                  << u"1968"_qs << u"11020010"_qs;
    zeilen = Beispielzeilen;
    zeilen[2] = "\"5.5\"";
    zeilen[4] = "\"abc\"";
    QTest::newRow("Tag und Jahr ungeprüft übernommen")
        << Datei(zeilen) << false << u"Anna Beispiel"_qs << u"5.5"_qs << 2 << u"abc"_qs
        << u"11000010"_qs;
    // Only twelve lines: one short of a full profile.
    QTest::newRow("zwölf Zeilen: nichts geändert")
        << Datei(Beispielzeilen.mid(0, 12)) << true << u"Alt"_qs << u"15"_qs << 5 << u"1950"_qs
        << u"--------"_qs;
    QTest::newRow("leere Datei") << QByteArray() << true << u"Alt"_qs << u"15"_qs << 5 << u"1950"_qs
                                 << u"--------"_qs;
    // Every byte value in turn, 16 times over.
    QByteArray binaer;
    for (int i = 0; i < 4096; ++i)
        binaer += char(i % 256);
    QTest::newRow("Binärdatei: nichts geändert")
        << binaer << true << u"Alt"_qs << u"15"_qs << 5 << u"1950"_qs << u"--------"_qs;
    zeilen = Beispielzeilen;
    zeilen[0] = "\"Anna\r\nBeispiel\"";
    // The embedded CRLF splits the name, giving 14 lines.
    QTest::newRow("Zeilenumbruch im Namen, 14 Zeilen: nichts geändert")
        << Datei(zeilen) << true << u"Alt"_qs << u"15"_qs << 5 << u"1950"_qs << u"--------"_qs;
    // The length 7 keeps the NUL byte inside the array.
    zeilen[0] = QByteArray("\"Anna\0\"", 7);
    QTest::newRow("NUL im Namen: nichts geändert")
        << Datei(zeilen) << true << u"Alt"_qs << u"15"_qs << 5 << u"1950"_qs << u"--------"_qs;
    // Encodings: what Ziru writes, and what other programs write.
    const QByteArray bytemarke = "\xEF\xBB\xBF";
    // The same name written once per encoding; both must read back alike, with or without a byte
    // order mark.
    const QList<std::pair<const char*, QByteArray>> kodierungen = {
        {"Windows-1252: Jürgen Müller", "\"J\xFCrgen M\xFCller\""},
        {"UTF-8: Jürgen Müller", "\"J\xC3\xBCrgen M\xC3\xBCller\""},
    };
    for (const auto& [name, zeile] : kodierungen) {
        zeilen = Beispielzeilen;
        zeilen[0] = zeile;
        QTest::newRow(name) << Datei(zeilen) << false << u"Jürgen Müller"_qs << u"7"_qs << 2
                            << u"1968"_qs << u"11000010"_qs;
        QTest::addRow("%s, mit Bytemarke", name)
            << bytemarke + Datei(zeilen) << false << u"Jürgen Müller"_qs << u"7"_qs << 2
            << u"1968"_qs << u"11000010"_qs;
    }
    QTest::newRow("Bytemarke vor reinem ASCII")
        << bytemarke + Datei(Beispielzeilen) << false << u"Anna Beispiel"_qs << u"7"_qs << 2
        << u"1968"_qs << u"11000010"_qs;
    zeilen = Beispielzeilen;
    zeilen[0] = "\"\xC5\x81ukasz\"";
    QTest::newRow("UTF-8 mit Ł, das erst das Speichern ablehnt")
        << Datei(zeilen) << false << u"Łukasz"_qs << u"7"_qs << 2 << u"1968"_qs << u"11000010"_qs;
    // Not valid UTF-8 as a whole, so every byte is read as Windows-1252 and the UTF-8 pair turns
    // into two characters.
    zeilen[0] = "\"J\xC3\xBCrgen M\xFCller\"";
    QTest::newRow("gemischt: kein UTF-8, also Windows-1252")
        << Datei(zeilen) << false << u"JÃ¼rgen Müller"_qs << u"7"_qs << 2 << u"1968"_qs
        << u"11000010"_qs;
    // As UTF-8 these bytes would be the control character U+0085; they are what Ziru
    // writes for "AnnaÂ…", and that reads back.
    zeilen[0] = "\"Anna\xC2\x85\"";
    QTest::newRow("Windows-1252, das als UTF-8 ein Steuerzeichen wäre")
        << Datei(zeilen) << false << u"AnnaÂ…"_qs << u"7"_qs << 2 << u"1968"_qs << u"11000010"_qs;
    QByteArray langerText;
    // 100,000 extra lines after a valid profile.
    for (int i = 0; i < 100'000; ++i)
        langerText += "\"Noch eine Zeile, die niemand liest\"\r\n";
    QTest::newRow("gültiges Profil, danach viel Text: übernommen")
        << Datei(Beispielzeilen) + langerText << false << u"Anna Beispiel"_qs << u"7"_qs << 2
        << u"1968"_qs << u"11000010"_qs;
}

// Fills a known state, loads one file through the dialog, and compares the whole window with what
// the row expects.
void tst_Gesamtfenster::laden() {
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, meldung);
    QFETCH(QString, name);
    QFETCH(QString, tag);
    QFETCH(int, monat);
    QFETCH(QString, jahr);
    QFETCH(QString, wahl);
    auto fenster = oeffnen();
    Text_tippen(Textfeld(fenster.get(), u"Eingabe"_qs), u"Alt"_qs);
    Text_tippen(Textfeld(fenster.get(), u"Eingabe2"_qs), u"AL"_qs);
    Datum_tippen(Liste(fenster.get(), u"GebTag"_qs), u"15"_qs);
    Liste(fenster.get(), u"GebMon"_qs)->setCurrentIndex(5);
    Datum_tippen(Liste(fenster.get(), u"GebJahr"_qs), u"1950"_qs);
    Datum_tippen(Liste(fenster.get(), u"RTag"_qs), u"24"_qs);
    Liste(fenster.get(), u"RMon"_qs)->setCurrentIndex(11);
    Datum_tippen(Liste(fenster.get(), u"RJahr"_qs), u"2024"_qs);
    // "Alt", "AL", 15, index 5, 1950, date of interest 24, index 11, 2024, nothing ticked.
    const Zustand vorher = Zustand_von(fenster.get());

    const QString start = QDir::currentPath();
    QVERIFY(QDir().mkdir(u"Ablage"_qs));
    // The file sits in a subfolder, so the working directory's move there can be seen.
    schreiben(u"Ablage/person.zru"_qs, inhalt);
    m_dialog.pfad = start + u"/Ablage/person.zru"_qs;

    Modalfaenger faenger;
    klicken(fenster.get(), u"Command1"_qs);

    QCOMPARE(m_dialog.wuensche.size(), 1);
    const Dateidialogwunsch& wunsch = m_dialog.wuensche.first();
    QCOMPARE(wunsch.titel, u"Datei öffnen"_qs);
    QCOMPARE(wunsch.ordner, start + u'/');
    QCOMPARE(wunsch.namensfilter,
             (QStringList{u"Ziru-Dateien (*.zru)"_qs, u"Ziru-Dateien (*.zru)"_qs}));
    QCOMPARE(wunsch.endung, u"zru"_qs);
    QCOMPARE(wunsch.modus, Modus_oeffnen);
    QCOMPARE(QDir::currentPath(), start + u"/Ablage"_qs);

    if (meldung) {
        QCOMPARE(faenger.meldungen.size(), 1);
        const Meldung& m = faenger.meldungen.first();
        QCOMPARE(m.titel, u"Ziru-Fehlermeldung"_qs);
        QCOMPARE(m.text, Ladefehler);
        // Load errors carry no icon, unlike validation errors.
        QCOMPARE(m.symbol, QMessageBox::NoIcon);
        QCOMPARE(m.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
    } else {
        QVERIFY(faenger.meldungen.isEmpty());
    }

    // Starts from the old state. A changed name brings the file's initials "AB"; day, month and
    // year are always taken from the row, which restates the old values when nothing may change.
    Zustand erwartet = vorher;
    if (name != vorher.name) {
        erwartet.name = name;
        erwartet.initialen = u"AB"_qs;
    }
    erwartet.tag = tag;
    erwartet.monat = monat;
    erwartet.jahr = jahr;
    // "-" keeps the old state of that box.
    for (int i = 0; i < 8; ++i) {
        if (wahl[i] != u'-')
            erwartet.wahl[i] = wahl[i] == u'1'   ? Qt::Checked
                               : wahl[i] == u'2' ? Qt::PartiallyChecked
                                                 : Qt::Unchecked;
    }
    const Zustand danach = Zustand_von(fenster.get());
    QVERIFY2(danach == erwartet,
             qPrintable(Beschreibung(danach) + u" statt "_qs + Beschreibung(erwartet)));
}

// Cancel leaves fields and working directory alone and shows no message.
void tst_Gesamtfenster::ladenAbgebrochen() {
    auto fenster = oeffnen();
    const Zustand vorher = Zustand_von(fenster.get());
    const QString start = QDir::currentPath();
    Modalfaenger faenger;
    klicken(fenster.get(), u"Command1"_qs);
    QCOMPARE(m_dialog.wuensche.size(), 1);
    QVERIFY(faenger.meldungen.isEmpty());
    QCOMPARE(QDir::currentPath(), start);
    QCOMPARE(Zustand_von(fenster.get()), vorher);
}

// Saves under a name without extension, opens a new window, loads the file and expects every saved
// field back; the date of interest must stay as typed in the new window.
void tst_Gesamtfenster::speichernUndLaden() {
    auto fenster = oeffnen();
    Anna_eingeben(fenster.get());
    Text_tippen(Textfeld(fenster.get(), u"Eingabe"_qs), u"Zoë Weiß, geb. Öztürk"_qs);
    Liste(fenster.get(), u"GebMon"_qs)->setCurrentIndex(1);
    for (int i : {2, 5, 8})
        QTest::mouseClick(Wahl(fenster.get(), i), Qt::LeftButton, {}, QPoint(6, 6));
    const Zustand gespeichert = Zustand_von(fenster.get());
    // Saved as "zoe"; the appended extension makes the file zoe.zru, which the load below picks.
    m_dialog.pfad = QDir::current().filePath(u"zoe"_qs);
    Modalfaenger faenger;
    klicken(fenster.get(), u"Command2"_qs);
    fenster->close();

    auto zweites = oeffnen();
    Datum_tippen(Liste(zweites.get(), u"RJahr"_qs), u"1999"_qs);
    const QString rjahr = Liste(zweites.get(), u"RJahr"_qs)->currentText();
    m_dialog.pfad = QDir::current().filePath(u"zoe.zru"_qs);
    klicken(zweites.get(), u"Command1"_qs);
    QVERIFY(faenger.meldungen.isEmpty());
    Zustand geladen = Zustand_von(zweites.get());
    // The date of interest is not in the file, so it must stay as typed; it is then copied over
    // before the full comparison.
    QCOMPARE(geladen.rjahr, rjahr);
    geladen.rtag = gespeichert.rtag;
    geladen.rmon = gespeichert.rmon;
    geladen.rjahr = gespeichert.rjahr;
    QCOMPARE(geladen, gespeichert);
}

// A greyed box from a profile becomes an ordinary box once the user clicks it.
void tst_Gesamtfenster::graueWahlWirdBeimKlickenZweistufig() {
    QList<QByteArray> zeilen = Beispielzeilen;
    zeilen[5] = "\" 2\"";
    schreiben(u"grau.zru"_qs, Datei(zeilen));
    auto fenster = oeffnen();
    m_dialog.pfad = QDir::current().filePath(u"grau.zru"_qs);
    klicken(fenster.get(), u"Command1"_qs);
    QCheckBox* wahl = Wahl(fenster.get(), 1);
    QCOMPARE(wahl->checkState(), Qt::PartiallyChecked);
    QList<Qt::CheckState> folge;
    // Four clicks alternate ticked and unticked and never return to grey.
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(wahl, Qt::LeftButton, {}, QPoint(6, 6));
        folge << wahl->checkState();
    }
    QCOMPARE(folge,
             (QList<Qt::CheckState>{Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Unchecked}));
    // Loading "0" after "2" leaves a two-state box as well.
    zeilen[5] = "\" 0\"";
    schreiben(u"grau.zru"_qs, Datei(zeilen));
    klicken(fenster.get(), u"Command1"_qs);
    QTest::mouseClick(wahl, Qt::LeftButton, {}, QPoint(6, 6));
    QCOMPARE(wahl->checkState(), Qt::Checked);
}

// monat -2 means today's month; an empty name means the name field stays empty.
void tst_Gesamtfenster::startprofil_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("meldung");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("monat");

    QList<QByteArray> zeilen = Beispielzeilen;
    zeilen[3] = "\" 13\"";
    QTest::newRow("Start.zru wird übernommen")
        << u"Start.zru"_qs << Datei(Beispielzeilen) << QString() << u"Anna Beispiel"_qs << 2;
    QTest::newRow("beschädigt: Meldung, nichts übernommen")
        << u"Start.zru"_qs << Datei(zeilen) << Startfehler << QString() << -2;
    QTest::newRow("zwölf Zeilen: Meldung, nichts übernommen")
        << u"Start.zru"_qs << Datei(Beispielzeilen.mid(0, 12)) << Startfehler << QString() << -2;
    // A trailing slash makes a folder of that name rather than a file; no message is expected.
    QTest::newRow("Ordner namens Start.zru")
        << u"Start.zru/"_qs << QByteArray() << QString() << QString() << -2;
}

// monat -2: still today's month.
void tst_Gesamtfenster::startprofil() {
    QFETCH(QString, datei);
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, meldung);
    QFETCH(QString, name);
    QFETCH(int, monat);
    // The profile is put in place before the window opens, because it is read on opening.
    if (datei.endsWith(u'/'))
        QVERIFY(QDir().mkdir(datei));
    else
        schreiben(datei, inhalt);

    // Created before the window so messages shown while it opens get answered.
    Modalfaenger faenger;
    auto fenster = oeffnen();
    QStringList gesehen;
    for (const Meldung& m : faenger.meldungen) {
        gesehen << m.text;
        QCOMPARE(m.titel, u"Ziru-Fehlermeldung"_qs);
        QCOMPARE(m.symbol, QMessageBox::NoIcon);
    }
    QCOMPARE(gesehen, meldung.isEmpty() ? QStringList() : QStringList{meldung});
    QCOMPARE(Textfeld(fenster.get(), u"Eingabe"_qs)->text(), name);
    QCOMPARE(Liste(fenster.get(), u"GebMon"_qs)->currentIndex(),
             monat == -2 ? QDate::currentDate().month() - 1 : monat);
    // The date of interest is never read from a profile.
    QCOMPARE(Liste(fenster.get(), u"RTag"_qs)->currentText(),
             QString::number(QDate::currentDate().day()));
}

// Saving into another folder makes it the working one, so the next window looks there.
void tst_Gesamtfenster::startprofilNachSpeichernInAnderemOrdner() {
    QVERIFY(QDir().mkdir(u"anderswo"_qs));
    auto fenster = oeffnen();
    Anna_eingeben(fenster.get());
    // Saved as anderswo/Start.zru after the extension is appended; the working directory moves to
    // anderswo, where the second window finds it.
    m_dialog.pfad = QDir::current().filePath(u"anderswo/Start"_qs);
    klicken(fenster.get(), u"Command2"_qs);
    fenster->close();

    auto zweites = oeffnen();
    QCOMPARE(Textfeld(zweites.get(), u"Eingabe"_qs)->text(), u"Anna"_qs);
    QCOMPARE(Liste(zweites.get(), u"GebJahr"_qs)->currentText(), u"1968"_qs);
}

// Expected result windows by class, in order: choices 1 and 2 open f_Ausgabe2, choice 3
// f_Ausgabe3, choices 4 to 8 f_Ausgabe1.
void tst_Gesamtfenster::deuten_data() {
    QTest::addColumn<QString>("initialen");
    QTest::addColumn<QString>("gewaehlt");
    QTest::addColumn<QStringList>("fenster");
    const QString a1 = u"f_Ausgabe1"_qs, a2 = u"f_Ausgabe2"_qs, a3 = u"f_Ausgabe3"_qs;
    QTest::newRow("alle acht") << u"AB"_qs << u"11111111"_qs
                               << QStringList{a2, a2, a3, a1, a1, a1, a1, a1};
    QTest::newRow("nichts gewählt") << u"AB"_qs << u"00000000"_qs << QStringList{};
    // Choices 4, 5 and 6 with empty initials give only two windows.
    QTest::newRow("leere Initialen übergehen ihren Abschnitt")
        << QString() << u"00011100"_qs << QStringList{a1, a1};
    QTest::newRow("Tageszahl und inneres Ich") << u"AB"_qs << u"00100001"_qs << QStringList{a3, a1};
}

// Each result window must come up modal, owned by the main window, with no messages and no field
// changed.
void tst_Gesamtfenster::deuten() {
    QFETCH(QString, initialen);
    QFETCH(QString, gewaehlt);
    QFETCH(QStringList, fenster);
    auto gesamt = oeffnen();
    Anna_eingeben(gesamt.get(), initialen);
    for (int i = 1; i <= 8; ++i) {
        if (gewaehlt[i - 1] == u'1')
            QTest::mouseClick(Wahl(gesamt.get(), i), Qt::LeftButton, {}, QPoint(6, 6));
    }
    const Zustand vorher = Zustand_von(gesamt.get());

    Modalfaenger faenger;
    klicken(gesamt.get(), u"Command4"_qs);
    QCOMPARE(faenger.fenster, fenster);
    QVERIFY(faenger.meldungen.isEmpty());
    for (QWidget* besitzer : faenger.besitzer)
        QCOMPARE(besitzer, gesamt.get());
    // Every recorded window blocked the rest of the program.
    QVERIFY(!faenger.modalGeoeffnet.contains(false));
    QCOMPARE(Zustand_von(gesamt.get()), vorher);
}

// Return in a text field, a typeable box, a plain list or a check box.
void tst_Gesamtfenster::eingabetasteDeutet_data() {
    QTest::addColumn<QString>("feld");
    QTest::newRow("Namensfeld") << u"Eingabe"_qs;
    QTest::newRow("Geburtsjahr") << u"GebJahr"_qs;
    QTest::newRow("Monat des Tagesdatums") << u"RMon"_qs;
    QTest::newRow("Kontrollkästchen") << u"Check3"_qs;
}

// Return triggers the default Command4; with only choice 3 ticked, exactly one f_Ausgabe3 appears.
void tst_Gesamtfenster::eingabetasteDeutet() {
    QFETCH(QString, feld);
    auto fenster = oeffnen();
    Anna_eingeben(fenster.get());
    Wahl(fenster.get(), 3)->setChecked(true);
    Modalfaenger faenger;
    QTest::keyClick(fenster->findChild<QWidget*>(feld), Qt::Key_Return);
    QCOMPARE(faenger.fenster, QStringList{u"f_Ausgabe3"_qs});
    // Return must not toggle the focused check box.
    QVERIFY(Wahl(fenster.get(), 3)->isChecked());
}

// Creates the QApplication and runs every slot of tst_Gesamtfenster.
QTEST_MAIN(tst_Gesamtfenster)
#include "tst_gesamtfenster.moc"
