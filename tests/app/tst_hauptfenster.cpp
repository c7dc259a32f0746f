/*
 * Tests the main window Haupt: the title, the quote labels, the menu bar and menus, the command
 * texts and shortcuts, the toolbar, and the status bar. It also covers Ctrl+V and Ctrl+X inside
 * and outside the main window, the Einzelfenster template that keeps one window per class, the
 * help error, cancelling printer setup, and ending the program. Most tests share m_haupt, which
 * init shows; cleanup closes every other visible top-level window and runs pending deletions.
 * Tests that rebuild or close the main window build a local Haupt instead. Modal windows are
 * caught by a timer in modalesFensterAbfangen, because the triggering call only returns once they
 * close.
 */
#include "app/Haupt.h"
#include "common/Drucker.h"
#include "common/Einzelfenster.h"
#include "common/Produkt.h"
#include "tables/Tabellen.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>

namespace {

// Actions and separators of a menu or toolbar as object names, "-" for a separator.
QStringList folge(const QList<QAction*>& aktionen) {
    QStringList namen;
    for (const QAction* a : aktionen)
        namen << (a->isSeparator() ? u"-"_qs : a->objectName());
    return namen;
}

// Only visible top-level windows whose exact class name matches count; subclasses and hidden
// windows are not found.
QList<QWidget*> offeneFenster(const QString& klasse) {
    QList<QWidget*> gefunden;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && QLatin1String(w->metaObject()->className()) == klasse)
            gefunden << w;
    }
    return gefunden;
}

// Runs ausloesen, which ends in a modal window of type T; the window is read and closed as
// soon as it is the active modal one.
template <typename T>
QString modalesFensterAbfangen(const std::function<void()>& ausloesen,
                               const std::function<QString(T*)>& lesen) {
    // The triggering call blocks inside the modal window's own event loop. The timer still fires
    // there every 10 ms, reads the window once it is the active modal one, and rejects it so the
    // call returns. If no such window appears, the result stays empty.
    QString gelesen;
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (auto* fenster = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped first so the lambda does not run again while lesen or reject processes
            // events.
            wache.stop();
            gelesen = lesen(fenster);
            fenster->reject();
        }
    });
    // Started before ausloesen, because ausloesen does not return while the window is open.
    wache.start(10);
    ausloesen();
    return gelesen;
}

// Returns title and text joined by "|", for example "Ziru-Fehlermeldung|Die Hilfe konnte nicht
// geöffnet werden…".
QString meldungAbfangen(const std::function<void()>& ausloesen) {
    return modalesFensterAbfangen<QMessageBox>(
        ausloesen, [](QMessageBox* box) { return box->windowTitle() + u"|"_qs + box->text(); });
}

// Counts constructions, so einzelfenster can tell a reused window from a newly built one.
class Probefenster : public QWidget {
public:
    Probefenster() { ++erzeugt; }
    // Static, so each test resets it before use.
    static inline int erzeugt = 0;
};

// Another top-level window of the program with a text box.
struct Eingabefenster {
    // Declared before feld, so the window exists when feld is created as its child; deleting the
    // window also deletes feld.
    std::unique_ptr<QWidget> fenster = std::make_unique<QWidget>();
    QLineEdit* feld = new QLineEdit(fenster.get());

    Eingabefenster() {
        fenster->setObjectName(u"Eingabefenster"_qs);
        (new QVBoxLayout(fenster.get()))->addWidget(feld);
        fenster->show();
    }
};

// Returns false if the window does not become active in time. Shortcuts with WindowShortcut fire
// only in the active window, so the keyboard tests need this.
bool aktivieren(QWidget* fenster) {
    QApplication::setActiveWindow(fenster);
    return QTest::qWaitForWindowActive(fenster);
}

} // namespace

class tst_Hauptfenster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void titelUndBeschriftungen();
    void zitatAussehen_data();
    void zitatAussehen();
    void zitatBeiKleinsterGroesseGanz();
    void werkzeugleisteGanzSichtbar();
    void menueleiste();
    void menues_data();
    void menues();
    void befehle_data();
    void befehle();
    void werkzeugleiste();
    void werkzeugknoepfe_data();
    void werkzeugknoepfe();
    void statusleiste();
    void einfuegenUndAusschneiden_data();
    void einfuegenUndAusschneiden();
    void einzelfenster_data();
    void einzelfenster();
    void einzelfensterGleichNachDemSchliessen();
    void befehlOeffnetFensterEinmal_data();
    void befehlOeffnetFensterEinmal();
    void hilfeOhneSeiten_data();
    void hilfeOhneSeiten();
    void druckereinrichtungAbbrechen();
    void programmEnde_data();
    void programmEnde();

private:
    // Finds a command by object name anywhere below the shared main window; returns null if none
    // matches.
    QAction* befehl(const QString& name) const { return m_haupt->findChild<QAction*>(name); }

    std::unique_ptr<Haupt> m_haupt;
};

void tst_Hauptfenster::initTestCase() {
    Tabellen_laden();
    m_haupt = std::make_unique<Haupt>();
}

void tst_Hauptfenster::init() {
    // Shown before every row; calling show on a window that is already visible changes nothing.
    m_haupt->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_haupt.get()));
}

void tst_Hauptfenster::cleanup() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != m_haupt.get() && w->isVisible())
            w->close();
    }
    // Deletions queued with deleteLater, for example of windows deleted on close, run now instead
    // of leaking into the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_Hauptfenster::titelUndBeschriftungen() {
    QCOMPARE(m_haupt->windowTitle(), u"Ziru - "_qs + Werbezeile());
    const QString zitat = m_haupt->findChild<QLabel*>(u"Label1"_qs)->text();
    // The quote must begin and end with a double-quote character.
    QVERIFY(zitat.startsWith(u'"') && zitat.endsWith(u'"'));
    QVERIFY(!m_haupt->findChild<QLabel*>(u"Label4"_qs)->text().isEmpty());
}

void tst_Hauptfenster::zitatAussehen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("punkte");
    QTest::addColumn<bool>("fett");
    // The quote is 13.5 points and bold; the author line is 12 points and not bold.
    QTest::newRow("Zitat") << u"Label1"_qs << 13.5 << true;
    QTest::newRow("Urheber") << u"Label4"_qs << 12.0 << false;
}

void tst_Hauptfenster::zitatAussehen() {
    QFETCH(QString, name);
    QFETCH(qreal, punkte);
    QFETCH(bool, fett);
    const auto* feld = m_haupt->findChild<QLabel*>(name);
    QVERIFY(feld);
    QCOMPARE(feld->font().pointSizeF(), punkte);
    QCOMPARE(feld->font().bold(), fett);
    // Grey on light grey in every desktop palette.
    QCOMPARE(feld->palette().color(QPalette::WindowText), QColor(100, 100, 100));
    // The light grey lies on the parent widget, and autoFillBackground makes it actually painted
    // behind the labels.
    QCOMPARE(feld->parentWidget()->palette().color(QPalette::Window), QColor(236, 236, 236));
    QVERIFY(feld->parentWidget()->autoFillBackground());
    QCOMPARE(feld->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

// At the default size every toolbar button is in view, none behind the overflow arrow.
void tst_Hauptfenster::werkzeugleisteGanzSichtbar() {
    auto* leiste = m_haupt->findChild<QToolBar*>(u"Toolbar1"_qs);
    QVERIFY(leiste);
    QStringList verdeckt;
    for (QAction* befehl : leiste->actions())
        if (!befehl->isSeparator() && !leiste->widgetForAction(befehl)->isVisible())
            verdeckt << befehl->objectName();
    QCOMPARE(verdeckt, QStringList());
}

void tst_Hauptfenster::zitatBeiKleinsterGroesseGanz() {
    const QSize vorher = m_haupt->size();
    // Asking for 1 × 1 clamps the size to the window's minimum, which the next line checks.
    m_haupt->resize(1, 1);
    QCOMPARE(m_haupt->size(), m_haupt->minimumSize());
    // Applies the layout now, so the label geometries match the minimum size without running the
    // event loop.
    m_haupt->layout()->activate();
    for (const char* name : {"Label1", "Label4"}) {
        const auto* feld = m_haupt->findChild<QLabel*>(QLatin1String(name));
        // Each label must be at least as tall as its word-wrapped text needs at its width and as
        // its minimum size hint, so no line is cut off.
        QVERIFY2(feld->height() >= feld->heightForWidth(feld->width()) &&
                     feld->height() >= feld->minimumSizeHint().height(),
                 name);
    }
    // Restores the size for later tests that share the window.
    m_haupt->resize(vorher);
}

void tst_Hauptfenster::menueleiste() {
    QStringList titel;
    for (const QAction* a : m_haupt->menuBar()->actions())
        titel << a->text();
    // Every menu title ends with two spaces, and the comparison includes them.
    QCOMPARE(titel, (QStringList{u"&Datei  "_qs, u"&Grundlagen  "_qs, u"D&etails  "_qs,
                                 u"&Info  "_qs, u"E&xtras  "_qs, u"&Hilfe  "_qs}));
}

void tst_Hauptfenster::menues_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QStringList>("punkte");
    QTest::newRow("Datei") << u"mDatei"_qs << u"&Datei  "_qs
                           << QStringList{u"mDaten"_qs,   u"mZuletzt"_qs, u"-"_qs,
                                          u"mDrucker"_qs, u"-"_qs,        u"mEnde"_qs};
    QTest::newRow("Grundlagen") << u"mGrund"_qs << u"&Grundlagen  "_qs
                                << QStringList{u"mName"_qs, u"mGeburt"_qs, u"mTag"_qs};
    QTest::newRow("Details") << u"mDetail"_qs << u"D&etails  "_qs
                             << QStringList{u"mBuch"_qs, u"mInitial"_qs, u"mGeburtstag"_qs,
                                            u"-"_qs,     u"mVerbich"_qs, u"mInnereich"_qs};
    QTest::newRow("Info") << u"mInfo"_qs << u"&Info  "_qs
                          << QStringList{u"mHarmonie"_qs, u"mRune"_qs, u"m_Tarot"_qs, u"-"_qs,
                                         u"mBuchueber"_qs};
    QTest::newRow("Extras") << u"mExtras"_qs << u"E&xtras  "_qs
                            << QStringList{u"mRechenweg"_qs,    u"mKalender"_qs, u"mPartner"_qs,
                                           u"mNamensfinder"_qs, u"-"_qs,         u"mPdf"_qs};
    QTest::newRow("Hilfe") << u"mHilfe"_qs << u"&Hilfe  "_qs
                           << QStringList{u"hHelp"_qs, u"-"_qs, u"hCopy"_qs};
}

void tst_Hauptfenster::menues() {
    QFETCH(QString, name);
    QFETCH(QString, titel);
    QFETCH(QStringList, punkte);
    const auto* menue = m_haupt->findChild<QMenu*>(name);
    QVERIFY(menue);
    QCOMPARE(menue->title(), titel);
    QCOMPARE(folge(menue->actions()), punkte);
}

void tst_Hauptfenster::befehle_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("taste");
    // Texts include the & mnemonic marker; an empty string stands for no shortcut, since
    // QKeySequence of an empty string is empty.
    QTest::newRow("Dateneingabe") << u"mDaten"_qs << u"D&ateneingabe"_qs << u"F2"_qs;
    QTest::newRow("Druckereinrichtung")
        << u"mDrucker"_qs << u"D&ruckereinrichtung"_qs << u"Ctrl+D"_qs;
    QTest::newRow("Programm-Ende") << u"mEnde"_qs << u"&Programm-Ende"_qs << u"Ctrl+X"_qs;
    QTest::newRow("Namenszahl") << u"mName"_qs << u"Bedeutung der &Namenszahl"_qs << u"F3"_qs;
    QTest::newRow("Geburtszahl") << u"mGeburt"_qs << u"Bedeutung der &Geburtszahl"_qs << u"F4"_qs;
    QTest::newRow("Tageszahl") << u"mTag"_qs << u"Bedeutung der &Tageszahl"_qs << u"F5"_qs;
    QTest::newRow("Buchstaben") << u"mBuch"_qs << u"Bedeutung der &Buchstaben"_qs << u"F6"_qs;
    QTest::newRow("Initialen") << u"mInitial"_qs << u"Bedeutung der &Initialen"_qs << u"F7"_qs;
    QTest::newRow("Geburtstag") << u"mGeburtstag"_qs << u"Bedeutung des &Geburtstages"_qs
                                << u"F8"_qs;
    QTest::newRow("verborgenes Ich") << u"mVerbich"_qs << u"Das verborgene Ich"_qs << u"Ctrl+V"_qs;
    QTest::newRow("inneres Ich") << u"mInnereich"_qs << u"Das innere Ich"_qs << u"Ctrl+I"_qs;
    QTest::newRow("Harmonietabelle") << u"mHarmonie"_qs << u"Harmonietabelle"_qs << u"F9"_qs;
    QTest::newRow("Runenübersicht") << u"mRune"_qs << u"&Runenübersicht"_qs << u"Ctrl+R"_qs;
    QTest::newRow("Tarotübersicht") << u"m_Tarot"_qs << u"&Tarotübersicht"_qs << u"Ctrl+T"_qs;
    QTest::newRow("Buchstaben-Übersicht")
        << u"mBuchueber"_qs << u"&Buchstaben-Übersicht"_qs << u"Ctrl+B"_qs;
    QTest::newRow("Rechenweg") << u"mRechenweg"_qs << u"Der Rechen&weg"_qs << QString();
    QTest::newRow("Tageskalender") << u"mKalender"_qs << u"Der Tages&kalender"_qs << QString();
    QTest::newRow("Partnervergleich") << u"mPartner"_qs << u"Der &Partnervergleich"_qs << QString();
    QTest::newRow("Namensfinder") << u"mNamensfinder"_qs << u"Der Namens&finder"_qs << QString();
    QTest::newRow("Gesamtdeutung als PDF")
        << u"mPdf"_qs << u"Gesamtdeutung als P&DF-Datei …"_qs << QString();
    QTest::newRow("Anleitung") << u"hHelp"_qs << u"&Anleitung"_qs << QString();
    QTest::newRow("Programm-Information")
        << u"hCopy"_qs << u"Programm-&Information"_qs << u"F12"_qs;
}

void tst_Hauptfenster::befehle() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, taste);
    const QAction* a = befehl(name);
    QVERIFY(a);
    QCOMPARE(a->text(), text);
    QCOMPARE(a->shortcut(), QKeySequence(taste));
    // Each command fires only while the main window is active, which lets Ctrl+V and Ctrl+X behave
    // normally in other windows' text boxes.
    QCOMPARE(a->shortcutContext(), Qt::WindowShortcut);
}

void tst_Hauptfenster::werkzeugleiste() {
    const auto* leiste = m_haupt->findChild<QToolBar*>(u"Toolbar1"_qs);
    QVERIFY(leiste);
    // The toolbar uses the same actions as the menus, found by name. It leaves out mZuletzt and
    // mPdf and puts the help commands before the extras, giving 21 buttons.
    QCOMPARE(
        folge(leiste->actions()),
        (QStringList{
            u"mDaten"_qs,       u"mDrucker"_qs, u"mEnde"_qs,      u"-"_qs,         u"mName"_qs,
            u"mGeburt"_qs,      u"mTag"_qs,     u"-"_qs,          u"mBuch"_qs,     u"mInitial"_qs,
            u"mGeburtstag"_qs,  u"mVerbich"_qs, u"mInnereich"_qs, u"-"_qs,         u"mHarmonie"_qs,
            u"mRune"_qs,        u"m_Tarot"_qs,  u"mBuchueber"_qs, u"-"_qs,         u"hHelp"_qs,
            u"hCopy"_qs,        u"-"_qs,        u"mRechenweg"_qs, u"mKalender"_qs, u"mPartner"_qs,
            u"mNamensfinder"_qs}));
}

// Positions are 1-based among buttons, with separators not counted. Tooltips differ from menu
// texts: they have no & marker and use wording such as "Geburtstags" and "Programm-Info".
void tst_Hauptfenster::werkzeugknoepfe_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("tipp");
    QTest::newRow("1 Dateneingabe") << 1 << u"Dateneingabe"_qs;
    QTest::newRow("2 Druckereinrichtung") << 2 << u"Druckereinrichtung"_qs;
    QTest::newRow("3 Programm-Ende") << 3 << u"Programm-Ende"_qs;
    QTest::newRow("4 Namenszahl") << 4 << u"Bedeutung der Namenszahl"_qs;
    QTest::newRow("5 Geburtszahl") << 5 << u"Bedeutung der Geburtszahl"_qs;
    QTest::newRow("6 Tageszahl") << 6 << u"Bedeutung der Tageszahl"_qs;
    QTest::newRow("7 Buchstaben") << 7 << u"Bedeutung der Buchstaben"_qs;
    QTest::newRow("8 Initialen") << 8 << u"Bedeutung der Initialen"_qs;
    QTest::newRow("9 Geburtstag") << 9 << u"Bedeutung des Geburtstags"_qs;
    QTest::newRow("10 verborgenes Ich") << 10 << u"Das verborgene Ich"_qs;
    QTest::newRow("11 inneres Ich") << 11 << u"Das innere Ich"_qs;
    QTest::newRow("12 Harmonietabelle") << 12 << u"Harmonietabelle"_qs;
    QTest::newRow("13 Runenübersicht") << 13 << u"Runenübersicht"_qs;
    QTest::newRow("14 Tarotübersicht") << 14 << u"Tarotübersicht"_qs;
    QTest::newRow("15 Buchstaben-Übersicht") << 15 << u"Buchstaben-Übersicht"_qs;
    QTest::newRow("16 Anleitung") << 16 << u"Anleitung"_qs;
    QTest::newRow("17 Programm-Info") << 17 << u"Programm-Info"_qs;
    QTest::newRow("18 Rechenweg") << 18 << u"Der Rechenweg"_qs;
    QTest::newRow("19 Tageskalender") << 19 << u"Der Tageskalender"_qs;
    QTest::newRow("20 Partnervergleich") << 20 << u"Der Partnervergleich"_qs;
    QTest::newRow("21 Namensfinder") << 21 << u"Der Namensfinder"_qs;
}

void tst_Hauptfenster::werkzeugknoepfe() {
    QFETCH(int, position);
    QFETCH(QString, tipp);
    auto* leiste = m_haupt->findChild<QToolBar*>(u"Toolbar1"_qs);
    QList<QAction*> knoepfe;
    for (QAction* a : leiste->actions()) {
        if (!a->isSeparator())
            knoepfe << a;
    }
    QCOMPARE(knoepfe.size(), 21);
    // Converts the 1-based position, so position 1 is mDaten.
    QAction* a = knoepfe.at(position - 1);
    QCOMPARE(a->toolTip(), tipp);
    // A picture and no caption, whether the drawn symbol exists or not.
    const auto* knopf = qobject_cast<QToolButton*>(leiste->widgetForAction(a));
    QVERIFY(knopf);
    QCOMPARE(knopf->toolButtonStyle(), Qt::ToolButtonIconOnly);
    QVERIFY(!knopf->icon().isNull());
}

// A fresh window is built between two time readings. The panels may show the date and time of
// either moment, so a minute or a day turning during construction does not fail the test.
void tst_Hauptfenster::statusleiste() {
    const QDateTime vorher = QDateTime::currentDateTime();
    Haupt haupt;
    const QDateTime nachher = QDateTime::currentDateTime();
    auto tafel = [&](const char* name) { return haupt.findChild<QLabel*>(QLatin1String(name)); };
    QCOMPARE(tafel("Panel1")->text(), u"Drücken Sie F1, um Hilfe zu erhalten."_qs);
    QCOMPARE(tafel("Panel2")->toolTip(), u"Aktuelles Datum"_qs);
    QCOMPARE(tafel("Panel3")->toolTip(), u"Aktuelle Uhrzeit"_qs);
    const QStringList daten{vorher.toString(u"dd.MM.yyyy"_qs), nachher.toString(u"dd.MM.yyyy"_qs)};
    const QStringList zeiten{vorher.toString(u"HH:mm"_qs), nachher.toString(u"HH:mm"_qs)};
    QVERIFY2(daten.contains(tafel("Panel2")->text()), qPrintable(tafel("Panel2")->text()));
    QVERIFY2(zeiten.contains(tafel("Panel3")->text()), qPrintable(tafel("Panel3")->text()));
}

void tst_Hauptfenster::einfuegenUndAusschneiden_data() {
    QTest::addColumn<bool>("imHauptfenster");
    QTest::addColumn<int>("taste");
    QTest::addColumn<QString>("befehlsname");
    QTest::addColumn<int>("ausgeloest");
    QTest::addColumn<QString>("feldtext");
    QTest::addColumn<QString>("ablage");
    // The text box holds "Feld" (all of it selected for Ctrl+X), the clipboard "Ablage".
    QTest::newRow("Strg+V im Hauptfenster öffnet das verborgene Ich")
        << true << int(Qt::Key_V) << u"mVerbich"_qs << 1 << u"Feld"_qs << u"Ablage"_qs;
    // In another window's text box the cursor stands after "Feld", so pasting gives "FeldAblage"
    // and the command is not triggered.
    QTest::newRow("Strg+V im Textfeld eines anderen Fensters fügt ein")
        << false << int(Qt::Key_V) << u"mVerbich"_qs << 0 << u"FeldAblage"_qs << u"Ablage"_qs;
    // With "Feld" all selected, cutting empties the box and puts "Feld" on the clipboard; mEnde
    // must not fire and end the program.
    QTest::newRow("Strg+X im Textfeld eines anderen Fensters schneidet aus")
        << false << int(Qt::Key_X) << u"mEnde"_qs << 0 << QString() << u"Feld"_qs;
}

void tst_Hauptfenster::einfuegenUndAusschneiden() {
    QFETCH(bool, imHauptfenster);
    QFETCH(int, taste);
    QFETCH(QString, befehlsname);
    QFETCH(int, ausgeloest);
    QFETCH(QString, feldtext);
    QFETCH(QString, ablage);
    // Set first, so the paste has known content and the cut visibly replaces it.
    QApplication::clipboard()->setText(u"Ablage"_qs);
    Eingabefenster andere;
    andere.feld->setText(u"Feld"_qs);
    if (taste == Qt::Key_X)
        andere.feld->selectAll();
    QSignalSpy befehl(this->befehl(befehlsname), &QAction::triggered);

    QWidget* ziel = imHauptfenster ? static_cast<QWidget*>(m_haupt.get()) : andere.feld;
    // The target's window must be active, because shortcuts of the main window only fire there.
    QVERIFY(aktivieren(ziel->window()));
    ziel->setFocus();
    QTest::keyClick(ziel, Qt::Key(taste), Qt::ControlModifier);

    QCOMPARE(befehl.count(), ausgeloest);
    QCOMPARE(andere.feld->text(), feldtext);
    QCOMPARE(QApplication::clipboard()->text(), ablage);
    // Fails if Ctrl+X ended the program anywhere.
    QVERIFY(m_haupt->isVisible());
}

void tst_Hauptfenster::einzelfenster_data() {
    QTest::addColumn<bool>("dazwischenSchliessen");
    QTest::addColumn<int>("erzeugt");
    QTest::newRow("zweites Öffnen zeigt das offene Fenster") << false << 1;
    QTest::newRow("nach dem Schließen wird neu gebaut") << true << 2;
}

// zeigen builds a window or reuses the open one, and offen returns the open one or null.
void tst_Hauptfenster::einzelfenster() {
    QFETCH(bool, dazwischenSchliessen);
    QFETCH(int, erzeugt);
    // Reset because the counter is static and keeps its value across rows.
    Probefenster::erzeugt = 0;
    QPointer<Probefenster> erstes = Einzelfenster<Probefenster>::zeigen();
    QVERIFY(erstes->isVisible());
    if (dazwischenSchliessen) {
        erstes->close();
        // The closed window is expected to be destroyed; QTRY_VERIFY runs the event loop until it
        // is.
        QTRY_VERIFY(erstes.isNull());
        QVERIFY(!Einzelfenster<Probefenster>::offen());
    }
    Probefenster* zweites = Einzelfenster<Probefenster>::zeigen();
    QCOMPARE(Probefenster::erzeugt, erzeugt);
    QVERIFY(zweites->isVisible());
    // The same window is returned only when it was not closed in between.
    QCOMPARE(zweites == erstes.data(), !dazwischenSchliessen);
    QCOMPARE(Einzelfenster<Probefenster>::offen(), zweites);
}

// Opened again in the same event step as its closing, before the closed window is destroyed.
void tst_Hauptfenster::einzelfensterGleichNachDemSchliessen() {
    Probefenster::erzeugt = 0;
    QPointer<Probefenster> erstes = Einzelfenster<Probefenster>::zeigen();
    erstes->close();
    // offen must already report no window right after close, before the old one is destroyed, so
    // zeigen builds a new one instead of reusing the dying window.
    QVERIFY(!Einzelfenster<Probefenster>::offen());
    QPointer<Probefenster> zweites = Einzelfenster<Probefenster>::zeigen();
    QCOMPARE(Probefenster::erzeugt, 2);
    QTRY_VERIFY(erstes.isNull());
    QVERIFY(!zweites.isNull() && zweites->isVisible());
    QCOMPARE(Einzelfenster<Probefenster>::offen(), zweites.data());
}

void tst_Hauptfenster::befehlOeffnetFensterEinmal_data() {
    QTest::addColumn<QString>("befehlsname");
    QTest::addColumn<QString>("klasse");
    QTest::newRow("Programm-Information") << u"hCopy"_qs << u"Copy"_qs;
    QTest::newRow("Namenszahl") << u"mName"_qs << u"f_Namenszahl"_qs;
    QTest::newRow("Geburtszahl") << u"mGeburt"_qs << u"f_Geburtszahl"_qs;
    QTest::newRow("Tageszahl") << u"mTag"_qs << u"f_Tageszahl"_qs;
    QTest::newRow("Harmonietabelle") << u"mHarmonie"_qs << u"f_Harmonietabelle"_qs;
    QTest::newRow("Runenübersicht") << u"mRune"_qs << u"f_Runen"_qs;
    QTest::newRow("Tarotübersicht") << u"m_Tarot"_qs << u"f_Tarot"_qs;
    QTest::newRow("Dateneingabe") << u"mDaten"_qs << u"f_Gesamt"_qs;
    QTest::newRow("Buchstaben") << u"mBuch"_qs << u"f_Buchstabeneingabe"_qs;
    QTest::newRow("Initialen") << u"mInitial"_qs << u"f_Initialeneingabe"_qs;
    QTest::newRow("Geburtstag") << u"mGeburtstag"_qs << u"f_Geburtstag"_qs;
    QTest::newRow("verborgenes Ich") << u"mVerbich"_qs << u"f_Verborgene"_qs;
    QTest::newRow("inneres Ich") << u"mInnereich"_qs << u"f_Innere"_qs;
    QTest::newRow("Buchstaben-Übersicht") << u"mBuchueber"_qs << u"f_Buchstabenauswahl"_qs;
    QTest::newRow("Rechenweg") << u"mRechenweg"_qs << u"f_Rechenweg"_qs;
    QTest::newRow("Tageskalender") << u"mKalender"_qs << u"f_Tageskalender"_qs;
    QTest::newRow("Partnervergleich") << u"mPartner"_qs << u"f_Partnervergleich"_qs;
    QTest::newRow("Namensfinder") << u"mNamensfinder"_qs << u"f_Namensfinder"_qs;
}

// Triggered twice; the second trigger must open no further window, so the list stays the same
// window pointer.
void tst_Hauptfenster::befehlOeffnetFensterEinmal() {
    QFETCH(QString, befehlsname);
    QFETCH(QString, klasse);
    befehl(befehlsname)->trigger();
    const QList<QWidget*> erste = offeneFenster(klasse);
    QCOMPARE(erste.size(), 1);
    // A modal window would block the main window, so each of these must be non-modal.
    QVERIFY(!erste.first()->isModal());
    befehl(befehlsname)->trigger();
    QCOMPARE(offeneFenster(klasse), erste);
}

void tst_Hauptfenster::hilfeOhneSeiten_data() {
    QTest::addColumn<QString>("ausloeser");
    QTest::newRow("Menübefehl Anleitung") << u"Anleitung"_qs;
    QTest::newRow("F1 im Hauptfenster") << u"Hauptfenster"_qs;
    QTest::newRow("F1 in einem anderen Fenster") << u"anderes Fenster"_qs;
    QTest::newRow("F1 in einem modalen Fenster") << u"modales Fenster"_qs;
}

// Each way of asking for help must show the error box titled Ziru-Fehlermeldung and open no
// f_Hilfe window.
void tst_Hauptfenster::hilfeOhneSeiten() {
    QFETCH(QString, ausloeser);
    Eingabefenster andere;
    QDialog modal;
    // An application-modal dialog blocks all other windows, so F1 must still work from within it;
    // it is shown only in its own row.
    modal.setWindowModality(Qt::ApplicationModal);
    // The menu command is the default trigger; the other rows replace it with an F1 key press.
    std::function<void()> ausloesen = [&] { befehl(u"hHelp"_qs)->trigger(); };
    if (ausloeser == u"Hauptfenster"_qs)
        ausloesen = [&] { QTest::keyClick(m_haupt.get(), Qt::Key_F1); };
    if (ausloeser == u"anderes Fenster"_qs)
        ausloesen = [&] { QTest::keyClick(andere.feld, Qt::Key_F1); };
    if (ausloeser == u"modales Fenster"_qs) {
        modal.show();
        ausloesen = [&] { QTest::keyClick(&modal, Qt::Key_F1); };
    }
    const QString meldung = meldungAbfangen(ausloesen);
    QVERIFY2(meldung.startsWith(u"Ziru-Fehlermeldung|Die Hilfe konnte nicht geöffnet werden"_qs),
             qPrintable(meldung));
    QVERIFY(offeneFenster(u"f_Hilfe"_qs).isEmpty());
}

// Sets values that differ from the defaults, cancels the dialog, and requires that the shared
// printer keeps every value.
void tst_Hauptfenster::druckereinrichtungAbbrechen() {
    QPrinter& drucker = Programmdrucker();
    drucker.setCopyCount(3);
    drucker.setPageOrientation(QPageLayout::Landscape);
    const QString name = drucker.printerName();
    const QString datei = drucker.outputFileName();
    const QString titel = modalesFensterAbfangen<QPrintDialog>(
        [&] { befehl(u"mDrucker"_qs)->trigger(); },
        [](QPrintDialog* dialog) { return dialog->windowTitle(); });
    QCOMPARE(titel, u"Druckereinrichtung"_qs);
    // The same printer object must be returned, not a new one.
    QCOMPARE(&Programmdrucker(), &drucker);
    QCOMPARE(drucker.copyCount(), 3);
    QCOMPARE(drucker.pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(drucker.printerName(), name);
    QCOMPARE(drucker.outputFileName(), datei);
}

void tst_Hauptfenster::programmEnde_data() {
    QTest::addColumn<QString>("weg");
    QTest::newRow("Hauptfenster schließen") << u"schließen"_qs;
    QTest::newRow("Befehl Programm-Ende") << u"Programm-Ende"_qs;
    QTest::newRow("Strg+X im Hauptfenster") << u"Strg+X"_qs;
}

// Uses a local Haupt so the shared one survives. It opens Copy and another window holding typed
// text; each way of ending must hide the main window and close both.
void tst_Hauptfenster::programmEnde() {
    QFETCH(QString, weg);
    Haupt haupt;
    haupt.show();
    QVERIFY(aktivieren(&haupt));
    haupt.findChild<QAction*>(u"hCopy"_qs)->trigger();
    Eingabefenster andere;
    andere.feld->setText(u"ungesichert"_qs);
    QVERIFY(!offeneFenster(u"Copy"_qs).isEmpty());

    if (weg == u"schließen"_qs) {
        haupt.close();
    } else if (weg == u"Programm-Ende"_qs) {
        haupt.findChild<QAction*>(u"mEnde"_qs)->trigger();
    } else {
        // Activated again because the other window took activation when it was shown, and Ctrl+X
        // fires only in the active main window.
        QVERIFY(aktivieren(&haupt));
        QTest::keyClick(&haupt, Qt::Key_X, Qt::ControlModifier);
    }

    QVERIFY(!haupt.isVisible());
    QVERIFY(offeneFenster(u"Copy"_qs).isEmpty());
    // The other window closes too, even though its text box holds text.
    QVERIFY(!andere.fenster->isVisible());
}

QTEST_MAIN(tst_Hauptfenster)
#include "tst_hauptfenster.moc"
