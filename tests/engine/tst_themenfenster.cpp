// The topic windows of the name, birth and day numbers, driven as a user would:
// typing, choosing list entries, clicking "&Deuten".

#include "Fensterbedienung.h"
#include "common/Namenslaenge.h"
#include "engine/Datumsfelder.h"
#include "engine/f_Geburtszahl.h"
#include "engine/f_Namenszahl.h"
#include "engine/f_Tageszahl.h"
#include "results/Ausgabepuffer.h"
#include "results/f_Ausgabe2.h"
#include "results/f_Ausgabe3.h"
#include "tables/Geburtszahltexte.h"
#include "tables/Namenszahltexte.h"
#include "tables/Tabellen.h"
#include "tables/Tagestexte.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Tests that need the interpretation texts skip when the name number text at (1, 1) is empty,
// which marks a build without them.
bool mitTexten() {
    return !Namenszahltexte()(1, 1).isEmpty();
}

// Makes and shows one topic window of the given kind. Any kind other than Namenszahl and
// Geburtszahl gives the day number window. The caller owns the window.
std::unique_ptr<QWidget> Fenster(const QString& art) {
    std::unique_ptr<QWidget> fenster;
    if (art == u"Namenszahl")
        fenster = std::make_unique<f_Namenszahl>();
    else if (art == u"Geburtszahl")
        fenster = std::make_unique<f_Geburtszahl>();
    else
        fenster = std::make_unique<f_Tageszahl>();
    fenster->show();
    return fenster;
}

// findChild returns nullptr for a name it does not find.
QComboBox* Liste(QWidget* fenster, const QString& name) {
    return fenster->findChild<QComboBox*>(name);
}

// The box is cleared first, so the typed name replaces the one before.
void Name_tippen(QWidget* fenster, const QString& name) {
    auto* eingabe = fenster->findChild<QLineEdit*>(QStringLiteral("Eingabe"));
    eingabe->clear();
    tippen(eingabe, name);
}

// Day and year are typed into the emptied box, the month is chosen from its list.
void Datum_eingeben(QWidget* fenster, const QString& vorsilbe, const QStringList& datum) {
    // The prefix "Geb" or "R" picks the date group. A month text not in the list makes findText
    // return -1 and leaves no month selected.
    for (const auto& [feld, text] :
         {std::pair{u"Tag"_qs, datum[0]}, std::pair{u"Jahr"_qs, datum[2]}}) {
        QComboBox* liste = Liste(fenster, vorsilbe + feld);
        liste->setEditText(QString());
        tippen(liste, text);
    }
    QComboBox* monat = Liste(fenster, vorsilbe + u"Mon"_qs);
    monat->setCurrentIndex(monat->findText(datum[1]));
}

// "&Deuten" is the button named Command1.
void deuten(QWidget* fenster) {
    QTest::mouseClick(fenster->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
}

// A buffer no topic would write, to see whether a click touched it.
void Puffer_markieren() {
    // The buffer is emptied first; three texts and the number then get values no interpretation
    // writes. Zeilenzahl is left as Puffer_leeren set it.
    Puffer_leeren();
    Puffer& p = Ausgabepuffer();
    p.Kopfzeile = p.Titel1 = p.Ausgabetext = QStringLiteral("unberührt");
    p.Deutungszahl = -1;
}

// True only when none of the marked fields changed and Zeilenzahl is still "1".
bool Puffer_unberuehrt() {
    const Puffer& p = Ausgabepuffer();
    return p.Kopfzeile == u"unberührt" && p.Titel1 == u"unberührt" &&
           p.Ausgabetext == u"unberührt" && p.Deutungszahl == -1 && p.Zeilenzahl == u"1";
}

// Answers the first modal box with its OK button and keeps what it said, so that
// a box that should not have come cannot block the test either.
class Meldungsfaenger : public QObject {
public:
    Meldungsfaenger() {
        // The zero-delay check runs when the event loop next turns, inside the box's modal loop if
        // a box opened, so the catcher has to exist before the click. The buttons are kept so that
        // a test can see the box offered OK alone.
        QTimer::singleShot(0, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            gesehen = true;
            text = box->text();
            titel = box->windowTitle();
            knoepfe = box->standardButtons();
            // The box is answered with OK when it has one and rejected otherwise, so its loop
            // always ends.
            box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
        });
    }
    bool gesehen = false;
    QString text, titel;
    QMessageBox::StandardButtons knoepfe;
};

} // namespace

class tst_Themenfenster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void rahmen_data();
    void rahmen();
    void tabfolge_data();
    void tabfolge();
    void eingabetaste_data();
    void eingabetaste();

    void datumsfelderListen();
    void datumsfelderHeute_data();
    void datumsfelderHeute();
    void fensterBeginnenHeute_data();
    void fensterBeginnenHeute();
    void ziffernfilter_data();
    void ziffernfilter();

    void namenszahl_data();
    void namenszahl();
    void offenesErgebnisfensterFolgt_data();
    void offenesErgebnisfensterFolgt();
    void namenszahlOhneWert_data();
    void namenszahlOhneWert();
    void namenszahlZeilenzahl();
    void namenszahlLangerName();

    void geburtszahl_data();
    void geburtszahl();
    void geburtszahlUngueltig_data();
    void geburtszahlUngueltig();
    void eingefuegtesDatum_data();
    void eingefuegtesDatum();
    void geburtszahlZeilenzahl_data();
    void geburtszahlZeilenzahl();

    void tageszahl_data();
    void tageszahl();
    void tageszahlFehler_data();
    void tageszahlFehler();
    void tageszahlZeilenform();
};

void tst_Themenfenster::initTestCase() {
    // The tables are loaded once, before any window computes a number.
    Tabellen_laden();
}

void tst_Themenfenster::cleanup() {
    // Every window is closed after each test, so a result window from one test is not found open
    // in the next.
    alleFensterSchliessen();
}

void tst_Themenfenster::rahmen_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("aufforderung");
    QTest::newRow("Namenszahl") << u"Namenszahl"_qs
                                << u"Um die Eigenschaften des von Ihnen gewünschten Namens zu "
                                   "erfahren, geben Sie bitte diesen Namen ein:"_qs;
    QTest::newRow("Geburtszahl")
        << u"Geburtszahl"_qs
        << u"Um das Wesen der Geburtszahl zu erfassen, geben Sie bitte das komplette Datum ein:"_qs;
    QTest::newRow("Tageszahl") << u"Tageszahl"_qs
                               << u"Zur Berechnung der Tagesqualität werden Name, Geburtstag und "
                                  "Tagesdatum nach eigener Wahl benötigt:"_qs;
}

// The title is "Die " plus the kind, and the heading label repeats it. Label3 only has to hold
// some text.
void tst_Themenfenster::rahmen() {
    QFETCH(QString, art);
    QFETCH(QString, aufforderung);
    auto fenster = Fenster(art);
    const QString titel = u"Die "_qs + art;
    QCOMPARE(fenster->windowTitle(), titel);
    QCOMPARE(fenster->findChild<QLabel*>(u"Label1"_qs)->text(), titel);
    QVERIFY(!fenster->findChild<QLabel*>(u"Label3"_qs)->text().isEmpty());
    QCOMPARE(fenster->findChild<QLabel*>(u"Label5"_qs)->text(), aufforderung);
    QCOMPARE(fenster->findChild<QPushButton*>(u"Command1"_qs)->text(), u"&Deuten"_qs);
    auto* schliessen = fenster->findChild<QPushButton*>(u"Command27"_qs);
    QCOMPARE(schliessen->text(), u"&Schließen"_qs);
    QCOMPARE(schliessen->toolTip(), u"Auswahlfenster schließen "_qs);

    // Command27 closes the input window; afterwards it is no longer visible.
    QTest::mouseClick(schliessen, Qt::LeftButton);
    QVERIFY(!fenster->isVisible());
}

void tst_Themenfenster::tabfolge_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QStringList>("folge");
    QTest::newRow("Namenszahl") << u"Namenszahl"_qs
                                << QStringList{u"Eingabe"_qs, u"Command1"_qs, u"Command27"_qs};
    QTest::newRow("Geburtszahl") << u"Geburtszahl"_qs
                                 << QStringList{u"GebTag"_qs, u"GebMon"_qs, u"GebJahr"_qs,
                                                u"Command1"_qs, u"Command27"_qs};
    // The day number window takes the name first, then the date of birth, then the date of
    // interest, each as day, month and year.
    QTest::newRow("Tageszahl") << u"Tageszahl"_qs
                               << QStringList{u"Eingabe"_qs, u"GebTag"_qs,   u"GebMon"_qs,
                                              u"GebJahr"_qs, u"RTag"_qs,     u"RMon"_qs,
                                              u"RJahr"_qs,   u"Command1"_qs, u"Command27"_qs};
}

void tst_Themenfenster::tabfolge() {
    QFETCH(QString, art);
    QFETCH(QStringList, folge);
    auto fenster = Fenster(art);
    // The window is made active first, so the focus starts on its first control in tab order.
    QApplication::setActiveWindow(fenster.get());
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    // The line edit of a typeable list counts as its list.
    auto fokus = [] {
        QWidget* w = QApplication::focusWidget();
        return w && qobject_cast<QComboBox*>(w->parentWidget()) ? w->parentWidget() : w;
    };
    for (const QString& name : folge) {
        QVERIFY(fokus());
        QCOMPARE(fokus()->objectName(), name);
        // Each Tab moves the focus on from the current control. The list ends with Command27, so
        // where the last Tab leads is not checked.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

void tst_Themenfenster::eingabetaste_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("feld");
    QTest::newRow("name box") << u"Namenszahl"_qs << u"Eingabe"_qs;
    QTest::newRow("typeable day box") << u"Geburtszahl"_qs << u"GebTag"_qs;
    QTest::newRow("month list") << u"Geburtszahl"_qs << u"GebMon"_qs;
    QTest::newRow("year box of the date of interest") << u"Tageszahl"_qs << u"RJahr"_qs;
    // Return on "&Deuten" itself is also expected to run the interpretation.
    QTest::newRow("Deuten itself") << u"Tageszahl"_qs << u"Command1"_qs;
}

// "&Deuten" is the default button: Enter in any input runs it.
void tst_Themenfenster::eingabetaste() {
    QFETCH(QString, art);
    QFETCH(QString, feld);
    Puffer_markieren();
    auto fenster = Fenster(art);
    // A name is typed wherever the window has a name box. The dates start on today, as
    // fensterBeginnenHeute checks, so every row has valid input for Return to work on.
    if (auto* name = fenster->findChild<QLineEdit*>(u"Eingabe"_qs))
        tippen(name, u"Anna"_qs);
    QTest::keyClick(fenster->findChild<QWidget*>(feld), Qt::Key_Return);
    QVERIFY(!Puffer_unberuehrt());
    // The name and birth numbers open f_Ausgabe2, and the day number opens f_Ausgabe3.
    QVERIFY(offen<f_Ausgabe2>() || offen<f_Ausgabe3>());
}

void tst_Themenfenster::datumsfelderListen() {
    // Datumsfelder builds its boxes under the object names it is given, here Tag, Punkt, Mon and
    // Jahr.
    Datumsfelder felder({u"Tag"_qs, u"Punkt"_qs, u"Mon"_qs, u"Jahr"_qs});
    auto eintraege = [&](const QString& name) {
        QStringList texte;
        const auto* liste = felder.findChild<QComboBox*>(name);
        for (int i = 0; i < liste->count(); ++i)
            texte << liste->itemText(i);
        return texte;
    };
    const QStringList tage = eintraege(u"Tag"_qs);
    QCOMPARE(tage.size(), 31);
    QCOMPARE(tage.first(), u"1"_qs);
    QCOMPARE(tage.last(), u"31"_qs);
    QCOMPARE(eintraege(u"Mon"_qs), Monatsnamen());
    QCOMPARE(eintraege(u"Mon"_qs).at(1), u"Februar"_qs);
    const QStringList jahre = eintraege(u"Jahr"_qs);
    // 1583 to 2100 inclusive is 2100 - 1583 + 1 = 518 years.
    QCOMPARE(jahre.size(), 518);
    QCOMPARE(jahre.first(), u"1583"_qs);
    QCOMPARE(jahre.last(), u"2100"_qs);
    // Day and year accept typing; the month can only be chosen from the list.
    QVERIFY(felder.findChild<QComboBox*>(u"Tag"_qs)->isEditable());
    QVERIFY(!felder.findChild<QComboBox*>(u"Mon"_qs)->isEditable());
    QVERIFY(felder.findChild<QComboBox*>(u"Jahr"_qs)->isEditable());
    QCOMPARE(felder.findChild<QLabel*>(u"Punkt"_qs)->text(), u"."_qs);
}

void tst_Themenfenster::datumsfelderHeute_data() {
    QTest::addColumn<QDate>("heute");
    QTest::addColumn<Datumseingabe>("erwartet");
    QTest::newRow("29 Februar 2024")
        << QDate(2024, 2, 29) << Datumseingabe{u"29"_qs, 2, u"2024"_qs, u"Februar"_qs};
    QTest::newRow("last year of the list")
        << QDate(2100, 12, 31) << Datumseingabe{u"31"_qs, 12, u"2100"_qs, u"Dezember"_qs};
    // 2101 has no entry in a list that ends at 2100, so the year text stays empty while day and
    // month are still set.
    QTest::newRow("a year after 2100 leaves the year box empty")
        << QDate(2101, 3, 1) << Datumseingabe{u"1"_qs, 3, QString(), u"März"_qs};
}

void tst_Themenfenster::datumsfelderHeute() {
    QFETCH(QDate, heute);
    QFETCH(Datumseingabe, erwartet);
    Datumsfelder felder({u"Tag"_qs, u"Punkt"_qs, u"Mon"_qs, u"Jahr"_qs});
    felder.datumWaehlen(heute);
    const Datumseingabe datum = felder.eingabe();
    QCOMPARE(datum.tag, erwartet.tag);
    QCOMPARE(datum.monat, erwartet.monat);
    QCOMPARE(datum.jahr, erwartet.jahr);
    QCOMPARE(datum.monatsname, erwartet.monatsname);
}

void tst_Themenfenster::fensterBeginnenHeute_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("vorsilbe");
    QTest::newRow("birth number") << u"Geburtszahl"_qs << u"Geb"_qs;
    QTest::newRow("day number, date of birth") << u"Tageszahl"_qs << u"Geb"_qs;
    QTest::newRow("day number, date of interest") << u"Tageszahl"_qs << u"R"_qs;
}

void tst_Themenfenster::fensterBeginnenHeute() {
    QFETCH(QString, art);
    QFETCH(QString, vorsilbe);
    // Reading the date before and after the window is made lets the test pass when midnight falls
    // in between; the shown date must match one of the two readings.
    const QDate vorher = QDate::currentDate();
    auto fenster = Fenster(art);
    const QDate nachher = QDate::currentDate();
    const QString tag = Liste(fenster.get(), vorsilbe + u"Tag"_qs)->currentText();
    const int monat = Liste(fenster.get(), vorsilbe + u"Mon"_qs)->currentIndex() + 1;
    const QString jahr = Liste(fenster.get(), vorsilbe + u"Jahr"_qs)->currentText();
    // The month index is zero-based, hence the + 1; day and year come from the box texts.
    const QDate gezeigt(jahr.toInt(), monat, tag.toInt());
    QVERIFY2(gezeigt == vorher || gezeigt == nachher, qPrintable(gezeigt.toString()));
    // Only windows with a name box are checked here; in the day number window that box starts
    // empty.
    if (auto* name = fenster->findChild<QLineEdit*>(u"Eingabe"_qs))
        QVERIFY(name->text().isEmpty());
}

void tst_Themenfenster::ziffernfilter_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QString>("tasten");
    QTest::addColumn<QString>("nachher");
    QTest::newRow("letter into GebTag")
        << u"Geburtszahl"_qs << u"GebTag"_qs << u"5"_qs << u"x"_qs << u"5"_qs;
    QTest::newRow("umlaut into GebJahr")
        << u"Geburtszahl"_qs << u"GebJahr"_qs << u"1985"_qs << u"ä"_qs << u"1985"_qs;
    QTest::newRow("hyphen into RTag")
        << u"Tageszahl"_qs << u"RTag"_qs << u"1"_qs << u"-"_qs << u"1"_qs;
    // Typed key by key, letters and the blank are dropped, so "2a0 0b1" becomes "2001".
    QTest::newRow("digits pass, letters between them do not")
        << u"Tageszahl"_qs << u"RJahr"_qs << QString() << u"2a0 0b1"_qs << u"2001"_qs;
}

void tst_Themenfenster::ziffernfilter() {
    QFETCH(QString, art);
    QFETCH(QString, feld);
    QFETCH(QString, vorher);
    QFETCH(QString, tasten);
    QFETCH(QString, nachher);
    auto fenster = Fenster(art);
    QComboBox* liste = Liste(fenster.get(), feld);
    // setEditText sets the starting text without going through the keys; only tippen types key by
    // key.
    liste->setEditText(vorher);
    tippen(liste, tasten);
    QCOMPARE(liste->currentText(), nachher);
}

void tst_Themenfenster::namenszahl_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("zahl");
    QTest::addColumn<QString>("karte");
    QTest::addColumn<QString>("kartenbild");
    QTest::addColumn<QString>("rune");
    QTest::addColumn<QString>("runenbild");
    QTest::newRow("Anna") << u"Anna"_qs << 3 << u"Die Herrscherin"_qs << u"A03.JPG"_qs
                          << u"Die Rune THORN"_qs << u"R03.JPG"_qs;
    QTest::newRow("Müller keeps its umlaut")
        << u"Müller"_qs << 5 << u"Der Hierophant"_qs << u"A05.JPG"_qs << u"Die Rune RIT"_qs
        << u"R05.JPG"_qs;
    QTest::newRow("Jürgen Strauß") << u"Jürgen Strauß"_qs << 8 << u"Die Kraft"_qs << u"A08.JPG"_qs
                                   << u"Die Rune NOT"_qs << u"R08.JPG"_qs;
    QTest::newRow("Hans-Peter 2000") << u"Hans-Peter 2000"_qs << 9 << u"Der Eremit"_qs
                                     << u"A09.JPG"_qs << u"Die Rune IS"_qs << u"R09.JPG"_qs;
}

void tst_Themenfenster::namenszahl() {
    QFETCH(QString, name);
    QFETCH(int, zahl);
    QFETCH(QString, karte);
    QFETCH(QString, kartenbild);
    QFETCH(QString, rune);
    QFETCH(QString, runenbild);
    Puffer_markieren();
    auto fenster = Fenster(u"Namenszahl"_qs);
    Name_tippen(fenster.get(), name);
    deuten(fenster.get());

    const Puffer& p = Ausgabepuffer();
    QCOMPARE(p.Fenstertitel, u"Die Deutung der Namenszahl"_qs);
    QCOMPARE(p.Kopfzeile, u"Die Namenszahl für "_qs + name);
    QCOMPARE(p.Tarotkarte, karte);
    QCOMPARE(p.Tarotbilddatei, kartenbild);
    QCOMPARE(p.Runenname, rune);
    QCOMPARE(p.Runenbilddatei, runenbild);
    // For the name number, Deutungszahl is the number itself, e.g. 3 for Anna.
    QCOMPARE(p.Deutungszahl, zahl);
    QCOMPARE(p.zeile(1), QString());
    QCOMPARE(p.zeile(2), Namenszahltexte()(1, zahl));

    auto* ergebnis = offen<f_Ausgabe2>();
    QVERIFY(ergebnis);
    QCOMPARE(ergebnis->findChild<QLabel*>(u"Titelzeile1"_qs)->text(), p.Kopfzeile);
    // The input window stays open and keeps the name exactly as typed, umlauts and hyphen
    // included.
    QVERIFY(fenster->isVisible());
    QCOMPARE(fenster->findChild<QLineEdit*>(u"Eingabe"_qs)->text(), name);
}

void tst_Themenfenster::offenesErgebnisfensterFolgt_data() {
    QTest::addColumn<bool>("geburtZuerst");
    QTest::addColumn<QString>("kopf");
    QTest::addColumn<QString>("karte");
    QTest::newRow("birth number open, then the name Anna")
        << true << u"Die Namenszahl für Anna"_qs << u"Die Herrscherin"_qs;
    QTest::newRow("name number open, then 1 Januar 2006")
        << false << u"Die Geburtszahl für den 1. Januar 2006"_qs << u"Der Gehängte"_qs;
}

// An open result window shows the next result of its kind at once and comes to the front.
void tst_Themenfenster::offenesErgebnisfensterFolgt() {
    QFETCH(bool, geburtZuerst);
    QFETCH(QString, kopf);
    QFETCH(QString, karte);
    // Both input windows are open at once. The first Deuten opens f_Ausgabe2; the QPointer turns
    // null if that window is deleted before the second click.
    auto namenszahl = Fenster(u"Namenszahl"_qs);
    auto geburtszahl = Fenster(u"Geburtszahl"_qs);
    Name_tippen(namenszahl.get(), u"Anna"_qs);
    Datum_eingeben(geburtszahl.get(), u"Geb"_qs, {u"1"_qs, u"Januar"_qs, u"2006"_qs});
    QWidget* erstes = geburtZuerst ? geburtszahl.get() : namenszahl.get();
    QWidget* zweites = geburtZuerst ? namenszahl.get() : geburtszahl.get();
    deuten(erstes);
    QPointer<f_Ausgabe2> ergebnis = offen<f_Ausgabe2>();
    QVERIFY(ergebnis);
    // The second input window is made active before its click, so the test can see the result
    // window come to the front again.
    QApplication::setActiveWindow(zweites);
    QVERIFY(QTest::qWaitForWindowActive(zweites));

    deuten(zweites);
    // The second result reuses the same window instead of opening a new one.
    QCOMPARE(offen<f_Ausgabe2>(), ergebnis.data());
    QVERIFY(QTest::qWaitForWindowActive(ergebnis.data()));
    QCOMPARE(ergebnis->findChild<QLabel*>(u"Titelzeile1"_qs)->text(), kopf);
    QCOMPARE(ergebnis->findChild<QLabel*>(u"Titelzeile2"_qs)->text(), karte);
    // The window title follows Fenstertitel of the newest result.
    QCOMPARE(ergebnis->windowTitle(), Ausgabepuffer().Fenstertitel);
}

void tst_Themenfenster::namenszahlOhneWert_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("zero") << u"0"_qs;
    QTest::newRow("hyphens") << u"---"_qs;
    QTest::newRow("blanks") << u"   "_qs;
    QTest::newRow("empty box") << QString();
}

// Nothing happens: the buffer and the result window of the last name stay as they were.
void tst_Themenfenster::namenszahlOhneWert() {
    QFETCH(QString, name);
    auto fenster = Fenster(u"Namenszahl"_qs);
    // A valid name first produces a result window and a buffer to compare against.
    Name_tippen(fenster.get(), u"Anna"_qs);
    deuten(fenster.get());
    auto* ergebnis = offen<f_Ausgabe2>();
    QVERIFY(ergebnis);
    const Puffer vorher = Ausgabepuffer();

    Name_tippen(fenster.get(), name);
    Meldungsfaenger meldung;
    deuten(fenster.get());
    // Lets the catcher's timer run even when no box opened, so gesehen can show that no message
    // came.
    QCoreApplication::processEvents();

    QVERIFY(!meldung.gesehen);
    const Puffer& p = Ausgabepuffer();
    QCOMPARE(p.Kopfzeile, vorher.Kopfzeile);
    QCOMPARE(p.Zeilenzahl, vorher.Zeilenzahl);
    QCOMPARE(p.Deutungszahl, vorher.Deutungszahl);
    QCOMPARE(offen<f_Ausgabe2>(), ergebnis);
    QCOMPARE(ergebnis->findChild<QLabel*>(u"Titelzeile1"_qs)->text(),
             u"Die Namenszahl für Anna"_qs);
}

void tst_Themenfenster::namenszahlZeilenzahl() {
    if (!mitTexten())
        QSKIP("built without the interpretation texts");
    auto fenster = Fenster(u"Namenszahl"_qs);
    Name_tippen(fenster.get(), u"A"_qs);
    deuten(fenster.get());
    QCOMPARE(Ausgabepuffer().Deutungszahl, 1);
    // The single letter gives number 1, and the buffer holds its line count as the text "46".
    QCOMPARE(Ausgabepuffer().Zeilenzahl, u"46"_qs);
}

// A pasted name longer than the toolkit's usual 32767 characters counts whole:
// 40000 times A and one B make 40002, name number 6 (cut at 32767 it would be 7).
void tst_Themenfenster::namenszahlLangerName() {
    auto fenster = Fenster(u"Namenszahl"_qs);
    auto* eingabe = fenster->findChild<QLineEdit*>(u"Eingabe"_qs);
    // The longest name a box takes is computed whole: 999 + 2 = 1001, reduced 2.
    eingabe->setText(QString(Namenslaenge_max - 1, u'A') + u'B');
    // The box holds all Namenslaenge_max characters, so nothing was cut before the interpretation
    // runs.
    QCOMPARE(eingabe->text().size(), Namenslaenge_max);
    deuten(fenster.get());
    QCOMPARE(Ausgabepuffer().Deutungszahl, 2);
}

void tst_Themenfenster::geburtszahl_data() {
    QTest::addColumn<QStringList>("datum");
    QTest::addColumn<QString>("kopf");
    QTest::addColumn<int>("zahl");
    QTest::addColumn<QString>("karte");
    QTest::addColumn<QString>("kartenbild");
    QTest::addColumn<QString>("rune");
    QTest::addColumn<QString>("runenbild");
    QTest::newRow("5 Mai 1985") << QStringList{u"5"_qs, u"Mai"_qs, u"1985"_qs}
                                << u"Die Geburtszahl für den 5. Mai 1985"_qs << 6 << u"Der Stern"_qs
                                << u"A17.JPG"_qs << u"Die Rune BAR"_qs << u"R13.JPG"_qs;
    QTest::newRow("05 stays 05 in the heading")
        << QStringList{u"05"_qs, u"Mai"_qs, u"1985"_qs}
        << u"Die Geburtszahl für den 05. Mai 1985"_qs << 6 << u"Der Stern"_qs << u"A17.JPG"_qs
        << u"Die Rune BAR"_qs << u"R13.JPG"_qs;
    QTest::newRow("31 Dezember 1999")
        << QStringList{u"31"_qs, u"Dezember"_qs, u"1999"_qs}
        << u"Die Geburtszahl für den 31. Dezember 1999"_qs << 8 << u"Die Sonne"_qs << u"A19.JPG"_qs
        << u"Die Rune SIG"_qs << u"R11.JPG"_qs;
    QTest::newRow("1 Januar 2000")
        << QStringList{u"1"_qs, u"Januar"_qs, u"2000"_qs}
        << u"Die Geburtszahl für den 1. Januar 2000"_qs << 4 << u"Der Teufel"_qs << u"A15.JPG"_qs
        << u"Die Rune MAN"_qs << u"R15.JPG"_qs;
    QTest::newRow("31 Februar is taken as it is")
        << QStringList{u"31"_qs, u"Februar"_qs, u"1999"_qs}
        << u"Die Geburtszahl für den 31. Februar 1999"_qs << 7 << u"Der Mond"_qs << u"A18.JPG"_qs
        << u"Die Rune TYR"_qs << u"R12.JPG"_qs;
}

void tst_Themenfenster::geburtszahl() {
    QFETCH(QStringList, datum);
    QFETCH(QString, kopf);
    QFETCH(int, zahl);
    QFETCH(QString, karte);
    QFETCH(QString, kartenbild);
    QFETCH(QString, rune);
    QFETCH(QString, runenbild);
    Puffer_markieren();
    auto fenster = Fenster(u"Geburtszahl"_qs);
    Datum_eingeben(fenster.get(), u"Geb"_qs, datum);
    deuten(fenster.get());

    const Puffer& p = Ausgabepuffer();
    QCOMPARE(p.Fenstertitel, u"Die Deutung der Geburtszahl"_qs);
    QCOMPARE(p.Kopfzeile, kopf);
    QCOMPARE(p.Tarotkarte, karte);
    QCOMPARE(p.Tarotbilddatei, kartenbild);
    QCOMPARE(p.Runenname, rune);
    QCOMPARE(p.Runenbilddatei, runenbild);
    // Birth numbers are stored nine above name numbers in Deutungszahl; for example, 6 for 5 May
    // 1985 becomes 15.
    QCOMPARE(p.Deutungszahl, zahl + 9);
    QCOMPARE(p.zeile(1), QString());
    QCOMPARE(p.zeile(2), Geburtszahltexte()(1, zahl));
    QVERIFY(offen<f_Ausgabe2>());
    // The day box keeps its text as typed, so "05" stays "05".
    QCOMPARE(Liste(fenster.get(), u"GebTag"_qs)->currentText(), datum[0]);
}

void tst_Themenfenster::geburtszahlUngueltig_data() {
    QTest::addColumn<QStringList>("datum");
    QTest::newRow("year 1583") << QStringList{u"1"_qs, u"Januar"_qs, u"1583"_qs};
    QTest::newRow("empty day") << QStringList{QString(), u"Januar"_qs, u"2000"_qs};
    QTest::newRow("empty year") << QStringList{u"1"_qs, u"Januar"_qs, QString()};
    QTest::newRow("day 0") << QStringList{u"0"_qs, u"Januar"_qs, u"2000"_qs};
    QTest::newRow("day 32") << QStringList{u"32"_qs, u"Januar"_qs, u"2000"_qs};
}

// Unlike the day number window, an invalid date here brings no message box: the buffer stays
// marked and no result window opens.
void tst_Themenfenster::geburtszahlUngueltig() {
    QFETCH(QStringList, datum);
    Puffer_markieren();
    auto fenster = Fenster(u"Geburtszahl"_qs);
    Datum_eingeben(fenster.get(), u"Geb"_qs, datum);
    Meldungsfaenger meldung;
    deuten(fenster.get());
    // Lets the catcher's timer run, so gesehen shows that no message appeared.
    QCoreApplication::processEvents();
    QVERIFY(!meldung.gesehen);
    QVERIFY(Puffer_unberuehrt());
    QVERIFY(!offen<f_Ausgabe2>());
}

// Pasting passes the key filter: day and year count by the digits they begin with.
void tst_Themenfenster::eingefuegtesDatum_data() {
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("jahr");
    QTest::addColumn<QString>("kopf"); // empty: no result
    QTest::newRow("day 0.5 is day 0") << u"0.5"_qs << u"1970"_qs << QString();
    QTest::newRow("day +3 begins with no digit") << u"+3"_qs << u"1970"_qs << QString();
    QTest::newRow("year 1583.5 is 1583") << u"1"_qs << u"1583.5"_qs << QString();
    // The leading blank is kept in the heading, which gives two blanks after "den".
    QTest::newRow("day with a blank in front")
        << u" 5"_qs << u"1970"_qs << u"Die Geburtszahl für den  5. Juli 1970"_qs;
    QTest::newRow("day 05") << u"05"_qs << u"1970"_qs
                            << u"Die Geburtszahl für den 05. Juli 1970"_qs;
}

void tst_Themenfenster::eingefuegtesDatum() {
    QFETCH(QString, tag);
    QFETCH(QString, jahr);
    QFETCH(QString, kopf);
    Puffer_markieren();
    auto fenster = Fenster(u"Geburtszahl"_qs);
    // Day and year are emptied and Juli is chosen. The pasted texts then go in through einfuegen,
    // which the key filter does not stop.
    Datum_eingeben(fenster.get(), u"Geb"_qs, {QString(), u"Juli"_qs, QString()});
    einfuegen(Liste(fenster.get(), u"GebTag"_qs)->lineEdit(), tag);
    einfuegen(Liste(fenster.get(), u"GebJahr"_qs)->lineEdit(), jahr);
    // The boxes show the pasted text unchanged, e.g. "0.5" or " 5".
    QCOMPARE(Liste(fenster.get(), u"GebTag"_qs)->currentText(), tag);
    QCOMPARE(Liste(fenster.get(), u"GebJahr"_qs)->currentText(), jahr);
    deuten(fenster.get());
    if (kopf.isEmpty()) {
        QVERIFY(Puffer_unberuehrt());
        QVERIFY(!offen<f_Ausgabe2>());
    } else {
        QCOMPARE(Ausgabepuffer().Kopfzeile, kopf);
        QCOMPARE(Ausgabepuffer().Deutungszahl, 2 + 9); // 5 July 1970: 29, 11, 2
    }
}

void tst_Themenfenster::geburtszahlZeilenzahl_data() {
    QTest::addColumn<QStringList>("datum");
    QTest::addColumn<int>("zahl");
    QTest::addColumn<QString>("zeilenzahl");
    QTest::newRow("birth number 1 leaves out four lines")
        << QStringList{u"1"_qs, u"Januar"_qs, u"2006"_qs} << 1 << u"39"_qs;
    QTest::newRow("birth number 5 shows all 42 lines")
        << QStringList{u"1"_qs, u"Januar"_qs, u"2001"_qs} << 5 << u"43"_qs;
}

void tst_Themenfenster::geburtszahlZeilenzahl() {
    if (!mitTexten())
        QSKIP("built without the interpretation texts");
    QFETCH(QStringList, datum);
    QFETCH(int, zahl);
    QFETCH(QString, zeilenzahl);
    auto fenster = Fenster(u"Geburtszahl"_qs);
    Datum_eingeben(fenster.get(), u"Geb"_qs, datum);
    deuten(fenster.get());
    // Deutungszahl is the birth number plus 9. Zeilenzahl is compared as text, e.g. "39" for birth
    // number 1.
    QCOMPARE(Ausgabepuffer().Deutungszahl, zahl + 9);
    QCOMPARE(Ausgabepuffer().Zeilenzahl, zeilenzahl);
}

void tst_Themenfenster::tageszahl_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("geburt");
    QTest::addColumn<QStringList>("tag");
    QTest::addColumn<int>("zahl");
    QTest::addColumn<QString>("titel2");
    QTest::addColumn<QString>("titel3");
    const QStringList mai85{u"5"_qs, u"Mai"_qs, u"1985"_qs};
    QTest::newRow("Anna, 5 Mai 1985, 1 Januar 2000")
        << u"Anna"_qs << mai85 << QStringList{u"1"_qs, u"Januar"_qs, u"2000"_qs} << 4
        << u"Geburtsdatum: 5. Mai 1985"_qs << u"Tagesdatum  : 1. Januar 2000"_qs;
    QTest::newRow("05 stays 05 in the heading")
        << u"Anna"_qs << QStringList{u"05"_qs, u"Mai"_qs, u"1985"_qs}
        << QStringList{u"1"_qs, u"Januar"_qs, u"2000"_qs} << 4 << u"Geburtsdatum: 05. Mai 1985"_qs
        << u"Tagesdatum  : 1. Januar 2000"_qs;
    QTest::newRow("2001 raises the number by one")
        << u"Anna"_qs << mai85 << QStringList{u"1"_qs, u"Januar"_qs, u"2001"_qs} << 5
        << u"Geburtsdatum: 5. Mai 1985"_qs << u"Tagesdatum  : 1. Januar 2001"_qs;
    QTest::newRow("Jürgen Strauß, 31 Dezember 1999, 24 Juli 2031")
        << u"Jürgen Strauß"_qs << QStringList{u"31"_qs, u"Dezember"_qs, u"1999"_qs}
        << QStringList{u"24"_qs, u"Juli"_qs, u"2031"_qs} << 8
        << u"Geburtsdatum: 31. Dezember 1999"_qs << u"Tagesdatum  : 24. Juli 2031"_qs;
}

void tst_Themenfenster::tageszahl() {
    QFETCH(QString, name);
    QFETCH(QStringList, geburt);
    QFETCH(QStringList, tag);
    QFETCH(int, zahl);
    QFETCH(QString, titel2);
    QFETCH(QString, titel3);
    Puffer_markieren();
    auto fenster = Fenster(u"Tageszahl"_qs);
    Name_tippen(fenster.get(), name);
    Datum_eingeben(fenster.get(), u"Geb"_qs, geburt);
    Datum_eingeben(fenster.get(), u"R"_qs, tag);
    Meldungsfaenger meldung;
    deuten(fenster.get());

    // Valid input brings no message box.
    QVERIFY(!meldung.gesehen);
    const Puffer& p = Ausgabepuffer();
    QCOMPARE(p.Titel1, u"Die Tageszahl für den Namen "_qs + name);
    QCOMPARE(p.Titel2, titel2);
    QCOMPARE(p.Titel3, titel3);
    // The expected text starts with an empty line and then takes the 13 Tagestexte entries from 13
    // * zahl - 12 to 13 * zahl, each followed by "\r\n"; for zahl 4 these are entries 40 to 52.
    QString text = u"\r\n"_qs;
    for (int i = 13 * zahl - 12; i <= 13 * zahl; ++i)
        text += Tagestexte()(i) + u"\r\n"_qs;
    QCOMPARE(p.Ausgabetext, text);
    QCOMPARE(p.Kopfzeile, u"unberührt"_qs); // the picture part of the buffer is not touched
    QVERIFY(offen<f_Ausgabe3>());
    QVERIFY(fenster->isVisible());
}

void tst_Themenfenster::tageszahlFehler_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("geburt");
    QTest::addColumn<QStringList>("tag");
    const QStringList mai85{u"5"_qs, u"Mai"_qs, u"1985"_qs};
    const QStringList januar2000{u"1"_qs, u"Januar"_qs, u"2000"_qs};
    QTest::newRow("empty name") << QString() << mai85 << januar2000;
    QTest::newRow("name of zeros") << u"000"_qs << mai85 << januar2000;
    QTest::newRow("birth year 1583")
        << u"Anna"_qs << QStringList{u"5"_qs, u"Mai"_qs, u"1583"_qs} << januar2000;
    QTest::newRow("year of interest 1583")
        << u"Anna"_qs << mai85 << QStringList{u"1"_qs, u"Januar"_qs, u"1583"_qs};
    QTest::newRow("empty day of interest")
        << u"Anna"_qs << mai85 << QStringList{QString(), u"Januar"_qs, u"2000"_qs};
}

void tst_Themenfenster::tageszahlFehler() {
    QFETCH(QString, name);
    QFETCH(QStringList, geburt);
    QFETCH(QStringList, tag);
    Puffer_markieren();
    auto fenster = Fenster(u"Tageszahl"_qs);
    Name_tippen(fenster.get(), name);
    Datum_eingeben(fenster.get(), u"Geb"_qs, geburt);
    Datum_eingeben(fenster.get(), u"R"_qs, tag);
    Meldungsfaenger meldung;
    deuten(fenster.get());

    // Every failing row brings the same error box, offering only OK. The buffer stays marked, no
    // f_Ausgabe3 opens, and the name box keeps what was typed.
    QVERIFY(meldung.gesehen);
    QCOMPARE(meldung.text,
             u"Falsches Datumsformat oder kein Name eingegeben!\nBitte Eingabe überprüfen..."_qs);
    QCOMPARE(meldung.titel, u"Ziru-Fehlermeldung"_qs);
    QCOMPARE(meldung.knoepfe, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(Puffer_unberuehrt());
    QVERIFY(!offen<f_Ausgabe3>());
    QCOMPARE(fenster->findChild<QLineEdit*>(u"Eingabe"_qs)->text(), name);
}

void tst_Themenfenster::tageszahlZeilenform() {
    if (!mitTexten())
        QSKIP("built without the interpretation texts");
    auto fenster = Fenster(u"Tageszahl"_qs);
    Name_tippen(fenster.get(), u"Anna"_qs);
    Datum_eingeben(fenster.get(), u"Geb"_qs, {u"5"_qs, u"Mai"_qs, u"1985"_qs});
    Datum_eingeben(fenster.get(), u"R"_qs, {u"1"_qs, u"Januar"_qs, u"2000"_qs});
    deuten(fenster.get());

    const QString& text = Ausgabepuffer().Ausgabetext;
    // One leading "\r\n" plus one after each of the 13 lines makes 14. Equal counts of '\r' and
    // '\n' show that neither character stands alone anywhere.
    QCOMPARE(text.count(u"\r\n"_qs), 14);
    QCOMPARE(text.count(u'\r'), 14);
    QCOMPARE(text.count(u'\n'), 14);
    // Splitting at the 14 breaks gives 15 parts: an empty first and last part, with the 13 lines
    // between them.
    const QStringList zeilen = text.split(u"\r\n"_qs);
    QCOMPARE(zeilen.size(), 15);
    QVERIFY(zeilen.first().isEmpty());
    QVERIFY(zeilen.last().isEmpty());
    // Each of the 13 lines is exactly 62 characters long.
    for (qsizetype i = 1; i <= 13; ++i)
        QCOMPARE(zeilen[i].size(), 62);
}

QTEST_MAIN(tst_Themenfenster)
#include "tst_themenfenster.moc"
