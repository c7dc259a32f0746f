// The letter windows driven as a user would: a name typed into the input window,
// the letter window stepped through with its slider, the overview's 26 buttons.

#include "Fensterbedienung.h"
#include "common/Einzelfenster.h"
#include "engine/Buchstaben.h"
#include "engine/f_Buchstabenausgabe.h"
#include "engine/f_Buchstabenauswahl.h"
#include "engine/f_Buchstabeneingabe.h"
#include "results/Ausgabepuffer.h"
#include "results/f_Ausgabe1.h"
#include "tables/Buchstabentexte.h"
#include "tables/Tabellen.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>
#include <QToolTip>

namespace {

// Reports whether the build contains the interpretation texts: without them, entry (1, 1) is
// empty. Tests that check text content skip in that case.
bool mitTexten() {
    return !Buchstabentexte()(1, 1).isEmpty();
}

// Drives the input window as a user would. It shows the window, types the name into its Eingabe
// field and clicks Command1, then returns the window for later checks.
f_Buchstabeneingabe* Name_deuten(const QString& name) {
    auto* fenster = Einzelfenster<f_Buchstabeneingabe>::zeigen();
    tippen(fenster->findChild<QLineEdit*>(u"Eingabe"_qs), name);
    klicken(fenster, u"Command1"_qs);
    return fenster;
}

// The lines of entry k as a list shows them: blank runs shortened to one line.
QStringList Eintrag(int k) {
    QStringList zeilen;
    // Collects each line Eintrag_lesen passes to the lambda, in order; the result list is compared
    // against this.
    Eintrag_lesen(Buchstabentexte(), k, Buchstabentexte_Tabelle::zeilen,
                  [&](const QString& zeile) { zeilen << zeile; });
    return zeilen;
}

// The result lines cut into the entries the separators close.
QList<QStringList> Eintraege_der_Liste() {
    // Starts with one open entry. Each line of 62 dashes closes the current entry and opens a new
    // one, so a buffer ending in a separator leaves an empty last entry.
    QList<QStringList> eintraege(1);
    const Puffer& p = Ausgabepuffer();
    // Buffer lines are numbered from 1 to zeilenzahl().
    for (int i = 1; i <= p.zeilenzahl(); ++i) {
        if (p.zeile(i) == QString(62, u'-'))
            eintraege.append(QStringList());
        else
            eintraege.last() << p.zeile(i);
    }
    return eintraege;
}

int Nummer(QChar buchstabe) {
    // Maps A to 1 through Z to 26, the letter index that Buchstabentexte takes as its second
    // argument; meant for upper-case letters only.
    return buchstabe.unicode() - u'A' + 1;
}

f_Buchstabenausgabe* Buchstabenfenster(int nummer) {
    // Sets the shared letter before showing the window, since the window's slider starts at
    // Buchstabennummer.
    Buchstabennummer() = nummer;
    return Einzelfenster<f_Buchstabenausgabe>::zeigen();
}

QSlider* Schieber(QWidget* fenster) {
    return fenster->findChild<QSlider*>(u"Slider1"_qs);
}

QStringList Angezeigt(QWidget* fenster) {
    return fenster->findChild<QLabel*>(u"Ausgabe"_qs)->text().split(u'\n');
}

// Where the slider's thumb stands at `wert`, in slider coordinates.
QPoint Griffmitte(QSlider* schieber, int wert) {
    // Fills a style option as the slider would for itself, but with the position set to wert. The
    // style can then compute the handle's place without moving the slider.
    QStyleOptionSlider option;
    option.initFrom(schieber);
    option.orientation = schieber->orientation();
    option.minimum = schieber->minimum();
    option.maximum = schieber->maximum();
    option.sliderPosition = option.sliderValue = wert;
    option.tickPosition = schieber->tickPosition();
    // Asking the slider's own style keeps the point correct under any style, since handle size and
    // margins differ between styles.
    return schieber->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, schieber)
        .center();
}

// Answers a modal box that should not have come, so that it cannot block the test.
class Meldungsfaenger : public QObject {
public:
    // Checks only once, on the first event pass after construction. A modal box open at that
    // moment, inside its own loop, is rejected and noted.
    Meldungsfaenger() {
        QTimer::singleShot(0, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                gesehen = true;
                box->reject();
            }
        });
    }
    bool gesehen = false;
};

} // namespace

class tst_Buchstabenfenster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rahmen_data();
    void rahmen();

    void namensliste_data();
    void namensliste();
    void ohneBuchstaben_data();
    void ohneBuchstaben();

    void buchstabenfenster_data();
    void buchstabenfenster();
    void zwischenablage_data();
    void zwischenablage();
    void schieberTasten_data();
    void schieberTasten();
    void schieberTipp_data();
    void schieberTipp();

    void uebersichtKnoepfe();
    void uebersichtOeffnet_data();
    void uebersichtOeffnet();
    void offenesFensterFolgt_data();
    void offenesFensterFolgt();
};

void tst_Buchstabenfenster::initTestCase() {
    // Loads the tables once for all tests; every text lookup below depends on it.
    Tabellen_laden();
}

// No letter chosen yet, as when the program starts.
void tst_Buchstabenfenster::init() {
    Buchstabennummer() = 0;
}

void tst_Buchstabenfenster::cleanup() {
    // Runs after every test function and data row, so that windows left open by one row do not
    // carry over into the next.
    alleFensterSchliessen();
}

void tst_Buchstabenfenster::rahmen_data() {
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("schliessen");
    // Only the input window's close button carries an access key.
    QTest::newRow("input window") << u"Eingabe"_qs << u"&Schließen"_qs;
    QTest::newRow("overview") << u"Auswahl"_qs << u"Schließen"_qs;
}

// Both windows carry the same title and the same introduction.
void tst_Buchstabenfenster::rahmen() {
    QFETCH(QString, fenster);
    QFETCH(QString, schliessen);
    // The static_cast gives both branches of the conditional the same type.
    QWidget* f = fenster == u"Eingabe"
                     ? static_cast<QWidget*>(Einzelfenster<f_Buchstabeneingabe>::zeigen())
                     : Einzelfenster<f_Buchstabenauswahl>::zeigen();
    QCOMPARE(f->windowTitle(), u"Die Buchstaben"_qs);
    QCOMPARE(f->findChild<QLabel*>(u"Label1"_qs)->text(), u"Die Buchstaben"_qs);
    const QString einleitung = f->findChild<QLabel*>(u"Label3"_qs)->text();
    QVERIFY(einleitung.contains(u"Bedeutung"_qs));
    QCOMPARE(einleitung, Buchstabeneinleitung());
    auto* command27 = f->findChild<QPushButton*>(u"Command27"_qs);
    QCOMPARE(command27->text(), schliessen);
    // The trailing blank is part of the expected tooltip.
    QCOMPARE(command27->toolTip(), u"Auswahlfenster schließen "_qs);

    // Only the input window has a line edit named Eingabe; the overview skips these checks.
    if (auto* eingabe = f->findChild<QLineEdit*>(u"Eingabe"_qs)) {
        QCOMPARE(f->findChild<QLabel*>(u"Label5"_qs)->text(),
                 u"Um die Bedeutung der einzelnen Buchstaben zu erfahren, geben Sie bitte den "
                 "gesamten Namen ein:"_qs);
        QVERIFY(eingabe->text().isEmpty());
        // 14.25 is exactly representable as a floating-point value, so the exact comparison is
        // sound.
        QCOMPARE(eingabe->font().pointSizeF(), 14.25);
        QCOMPARE(eingabe->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    }
    QTest::mouseClick(command27, Qt::LeftButton);
    // Clicking the close button must at least hide the window.
    QVERIFY(!f->isVisible());
}

void tst_Buchstabenfenster::namensliste_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("buchstaben");
    QTest::addColumn<QString>("zeilenzahl");
    // Each row lists the name's distinct letters in alphabetical order and the expected line
    // count, written as text. Müller is read as MUELLER, so its letters are E, L, M, R and U.
    QTest::newRow("Anna shows A once") << u"Anna"_qs << u"AN"_qs << u"36"_qs;
    QTest::newRow("Müller as MUELLER") << u"Müller"_qs << u"ELMRU"_qs << u"91"_qs;
    QTest::newRow("ZZYZX in alphabetical order") << u"ZZYZX"_qs << u"XYZ"_qs << u"56"_qs;
    QTest::newRow("all 26 letters")
        << u"Franz jagt im komplett verwahrlosten Taxi quer durch Bayern"_qs
        << u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_qs << u"472"_qs;
}

void tst_Buchstabenfenster::namensliste() {
    if (!mitTexten())
        QSKIP("built without the interpretation texts");
    QFETCH(QString, name);
    QFETCH(QString, buchstaben);
    QFETCH(QString, zeilenzahl);
    auto* eingabe = Name_deuten(name);

    const Puffer& p = Ausgabepuffer();
    QCOMPARE(p.Fenstertitel, u"Die Buchstabendeutung"_qs);
    // The header carries the name exactly as typed, umlaut included.
    QCOMPARE(p.Kopfzeile, u"Buchstabendeutung zu "_qs + name);
    // Zeilenzahl is a text field and is compared with the row's string; zeilenzahl() further down
    // is the numeric count.
    QCOMPARE(p.Zeilenzahl, zeilenzahl);
    // The first buffer line is the first line of the first letter's entry.
    QCOMPARE(p.zeile(1), Buchstabentexte()(1, Nummer(buchstaben[0])));

    QList<QStringList> eintraege = Eintraege_der_Liste();
    QVERIFY(eintraege.takeLast().isEmpty()); // the last entry is closed by a separator, too
    QCOMPARE(eintraege.size(), buchstaben.size());
    for (qsizetype i = 0; i < buchstaben.size(); ++i) {
        // Column 47 of an entry's first line holds its letter, which checks order and identity
        // before the full comparison.
        QCOMPARE(eintraege[i].first().at(47), buchstaben[i]);
        // Entries must match Eintrag, that is, with blank runs shortened as the list shows them.
        QCOMPARE(eintraege[i], Eintrag(Nummer(buchstaben[i])));
    }

    // offen yields null when no result window was opened, as the empty-input test relies on.
    auto* liste = offen<f_Ausgabe1>();
    QVERIFY(liste);
    QCOMPARE(liste->windowTitle(), u"Die Buchstabendeutung"_qs);
    QCOMPARE(liste->findChild<QLabel*>(u"Titelzeile"_qs)->text(), p.Kopfzeile);
    QCOMPARE(liste->findChild<QListWidget*>(u"Listfeld"_qs)->count(), p.zeilenzahl());
    // The input window stays open with the typed name still in it after the list appears.
    QVERIFY(eingabe->isVisible());
    QCOMPARE(eingabe->findChild<QLineEdit*>(u"Eingabe"_qs)->text(), name);
}

void tst_Buchstabenfenster::ohneBuchstaben_data() {
    QTest::addColumn<QString>("name");
    // None of these inputs contains a letter.
    QTest::newRow("2000") << u"2000"_qs;
    QTest::newRow("digits and hyphens") << u"12-34 - 5"_qs;
    QTest::newRow("empty box") << QString();
}

// No letter, no effect: no message, no window, the buffer as it was.
void tst_Buchstabenfenster::ohneBuchstaben() {
    QFETCH(QString, name);
    // Emptying the buffer and putting a marker into its header makes any later write to the buffer
    // visible.
    Puffer_leeren();
    Ausgabepuffer().Kopfzeile = u"unberührt"_qs;
    Meldungsfaenger meldung;
    // The button is still clicked; the program must do nothing with the input.
    Name_deuten(name);
    // Lets the catcher's single shot run, so a box that came up would be seen.
    QCoreApplication::processEvents();

    QVERIFY(!meldung.gesehen);
    QVERIFY(!offen<f_Ausgabe1>());
    QCOMPARE(Ausgabepuffer().Kopfzeile, u"unberührt"_qs);
    // The emptied buffer's line count reads 1, and it must stay so.
    QCOMPARE(Ausgabepuffer().Zeilenzahl, u"1"_qs);
}

void tst_Buchstabenfenster::buchstabenfenster_data() {
    QTest::addColumn<int>("nummer");
    QTest::newRow("A, the first") << 1;
    QTest::newRow("S, two steps to its digit") << 19;
    QTest::newRow("Z, the last") << 26;
}

// A line holding one blank, then all 21 lines of the entry, blank ones
// included, every column in view.
void tst_Buchstabenfenster::buchstabenfenster() {
    QFETCH(int, nummer);
    auto* fenster = Buchstabenfenster(nummer);
    QCOMPARE(fenster->windowTitle(), u"Die Bedeutung der Buchstaben"_qs);
    QSlider* schieber = Schieber(fenster);
    QCOMPARE(schieber->minimum(), 1);
    QCOMPARE(schieber->maximum(), 26);
    QCOMPARE(schieber->value(), nummer);
    QCOMPARE(fenster->findChild<QLabel*>(u"Label1"_qs)->text(), u"Buchstabenauswahl"_qs);

    const QStringList zeilen = Angezeigt(fenster);
    // 22 lines: the one-blank line plus all 21 entry lines, blank ones kept here, unlike in the
    // result list.
    QCOMPARE(zeilen.size(), 22);
    QCOMPARE(zeilen[0], u" "_qs);
    for (int i = 1; i <= 21; ++i)
        QCOMPARE(zeilen[i], Buchstabentexte()(i, nummer));
    // Without the texts the lines are empty, so the letter-column check needs them.
    if (mitTexten())
        QCOMPARE(zeilen[1].at(47), QChar(u'A' + nummer - 1));

    auto* ausgabe = fenster->findChild<QLabel*>(u"Ausgabe"_qs);
    // QFontInfo reports the font actually resolved, so this checks that a fixed-pitch font was
    // really obtained, not only requested.
    QVERIFY(QFontInfo(ausgabe->font()).fixedPitch());
    QCOMPARE(ausgabe->font().pointSizeF(), 12.0);
    QVERIFY(ausgabe->font().bold());
    // Even a page with every line and column in use fits without clipping.
    ausgabe->setText(QStringList(22, QString(62, u'W')).join(u'\n'));
    const QSize noetig = ausgabe->sizeHint();
    QVERIFY2(ausgabe->width() >= noetig.width() && ausgabe->height() >= noetig.height(),
             qPrintable(u"%1x%2 < %3x%4"_qs.arg(ausgabe->width())
                            .arg(ausgabe->height())
                            .arg(noetig.width())
                            .arg(noetig.height())));
}

void tst_Buchstabenfenster::zwischenablage_data() {
    QTest::addColumn<int>("nummer");
    QTest::newRow("A") << 1;
    QTest::newRow("Z") << 26;
}

void tst_Buchstabenfenster::zwischenablage() {
    QFETCH(int, nummer);
    auto* fenster = Buchstabenfenster(nummer);
    auto* clip = fenster->findChild<QPushButton*>(u"Clip"_qs);
    QCOMPARE(clip->text(), u"&Clipboard"_qs);
    QCOMPARE(clip->toolTip(), u"Text in die Zwischenablage kopieren"_qs);
    // Expected clipboard text: the blank line and the 21 entry lines, each ended by CR LF.
    QString erwartet = u" \r\n"_qs;
    for (int i = 1; i <= 21; ++i)
        erwartet += Buchstabentexte()(i, nummer) + u"\r\n"_qs;

    // Puts a different text in first, so that a click that copied nothing would fail.
    QGuiApplication::clipboard()->setText(u"vorher"_qs);
    QTest::mouseClick(clip, Qt::LeftButton);
    // Compared as UTF-8 bytes, so even the line endings must match exactly.
    QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), erwartet.toUtf8());
}

void tst_Buchstabenfenster::schieberTasten_data() {
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("nach");
    QTest::newRow("Right from A to B") << 1 << int(Qt::Key_Right) << 2;
    QTest::newRow("Left from N to M") << 14 << int(Qt::Key_Left) << 13;
    QTest::newRow("End from A to Z") << 1 << int(Qt::Key_End) << 26;
    QTest::newRow("Home from Z to A") << 26 << int(Qt::Key_Home) << 1;
    // The slider stops at its maximum of 26; Right on Z leaves it there.
    QTest::newRow("Right stays on Z") << 26 << int(Qt::Key_Right) << 26;
}

// A moved slider chooses the letter for the whole program and shows its text.
void tst_Buchstabenfenster::schieberTasten() {
    QFETCH(int, von);
    QFETCH(int, taste);
    QFETCH(int, nach);
    auto* fenster = Buchstabenfenster(von);
    QTest::keyClick(Schieber(fenster), Qt::Key(taste));
    QCOMPARE(Schieber(fenster)->value(), nach);
    // A key step updates the shared Buchstabennummer at once, not just the slider.
    QCOMPARE(Buchstabennummer(), nach);
    // The first and third entry lines show that the text was redrawn for the new letter.
    QCOMPARE(Angezeigt(fenster).at(1), Buchstabentexte()(1, nach));
    QCOMPARE(Angezeigt(fenster).at(3), Buchstabentexte()(3, nach));
}

void tst_Buchstabenfenster::schieberTipp_data() {
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("nach");
    QTest::addColumn<QString>("tipp");
    QTest::newRow("A to Q") << 1 << 17 << u"Q"_qs;
    QTest::newRow("A to Z") << 1 << 26 << u"Z"_qs;
    QTest::newRow("Z back to A") << 26 << 1 << u"A"_qs;
}

// While the thumb is dragged, its tip names the letter it stands on.
void tst_Buchstabenfenster::schieberTipp() {
    if (!mitTexten())
        QSKIP("built without the interpretation texts");
    QFETCH(int, von);
    QFETCH(int, nach);
    QFETCH(QString, tipp);
    auto* fenster = Buchstabenfenster(von);
    QSlider* schieber = Schieber(fenster);
    // Presses on the thumb's centre at the start value, so the mouse moves below drag the thumb
    // instead of paging the slider.
    QTest::mousePress(schieber, Qt::LeftButton, {}, Griffmitte(schieber, von));
    // Moving the pressed mouse to the target value's handle position drags the thumb there.
    QTest::mouseMove(schieber, Griffmitte(schieber, nach));
    // The tip must be visible during the drag itself, before any release.
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tipp);
    // Until the thumb is let go, the letter and its text stay.
    QCOMPARE(Buchstabennummer(), von);
    QCOMPARE(Angezeigt(fenster).at(1), Buchstabentexte()(1, von));
    // Releasing at the target commits the value.
    QTest::mouseRelease(schieber, Qt::LeftButton, {}, Griffmitte(schieber, nach));
    QCOMPARE(schieber->value(), nach);
    QCOMPARE(Buchstabennummer(), nach);
    QCOMPARE(Angezeigt(fenster).at(1), Buchstabentexte()(1, nach));
}

void tst_Buchstabenfenster::uebersichtKnoepfe() {
    auto* uebersicht = Einzelfenster<f_Buchstabenauswahl>::zeigen();
    QCOMPARE(uebersicht->findChild<QGroupBox*>(u"Frame1"_qs)->title(),
             u"Bitte wählen Sie den gewünschten Buchstaben aus: "_qs);
    for (int n = 1; n <= 26; ++n) {
        // The buttons are named Command1 to Command26 in letter order.
        auto* knopf = uebersicht->findChild<QPushButton*>(u"Command%1"_qs.arg(n));
        QVERIFY(knopf);
        // Each label puts an access key on its letter, for example &A for button 1.
        QCOMPARE(knopf->text(), u"&"_qs + QChar(u'A' + n - 1));
        QCOMPARE(knopf->toolTip(),
                 u"Hiermit gelangen Sie zur Deutung des ausgewählten Buchstabens"_qs);
        QVERIFY(knopf->font().bold());
        QCOMPARE(knopf->font().pointSizeF(), 9.75);
        // Every button sits directly inside the Frame1 group box.
        QCOMPARE(knopf->parentWidget()->objectName(), u"Frame1"_qs);
    }
}

void tst_Buchstabenfenster::uebersichtOeffnet_data() {
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<int>("nummer");
    QTest::newRow("&A clicked") << u"Command1"_qs << false << 1;
    QTest::newRow("&Z clicked") << u"Command26"_qs << false << 26;
    QTest::newRow("&M clicked") << u"Command13"_qs << false << 13;
    // The Alt+M row has no button name; it uses M's access key instead.
    QTest::newRow("Alt+M") << QString() << true << 13;
}

// The overview stays open beside the letter window.
void tst_Buchstabenfenster::uebersichtOeffnet() {
    QFETCH(QString, knopf);
    QFETCH(bool, alt);
    QFETCH(int, nummer);
    auto* uebersicht = Einzelfenster<f_Buchstabenauswahl>::zeigen();
    if (alt) {
        // Access keys work only in the active window, so the overview is activated first.
        QApplication::setActiveWindow(uebersicht);
        QVERIFY(QTest::qWaitForWindowActive(uebersicht));
        QTest::keyClick(uebersicht, Qt::Key_M, Qt::AltModifier);
    } else {
        klicken(uebersicht, knopf);
    }
    // An access key presses its button visibly, so the click comes a moment later.
    QTRY_COMPARE(Buchstabennummer(), nummer);
    auto* fenster = Einzelfenster<f_Buchstabenausgabe>::offen();
    // The button must have opened the letter window.
    QVERIFY(fenster);
    QVERIFY(fenster->isVisible());
    QCOMPARE(Schieber(fenster)->value(), nummer);
    QCOMPARE(Angezeigt(fenster).at(1), Buchstabentexte()(1, nummer));
    QVERIFY(uebersicht->isVisible());
}

void tst_Buchstabenfenster::offenesFensterFolgt_data() {
    QTest::addColumn<int>("offen");
    QTest::addColumn<QString>("knopf"); // empty: Alt+M
    QTest::addColumn<int>("gewaehlt");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("danach");
    // Each row gives the open letter, how the new one is chosen, the letter expected, then a
    // slider key and the letter after it. For example, on T (20), Alt+M selects 13 and Right then
    // gives 14, N.
    QTest::newRow("on T, Alt+M, Right gives N")
        << 20 << QString() << 13 << int(Qt::Key_Right) << 14;
    QTest::newRow("on A, Z clicked, Left gives Y")
        << 1 << u"Command26"_qs << 26 << int(Qt::Key_Left) << 25;
    // Choosing the letter already shown must still leave the slider working.
    QTest::newRow("on M, M again") << 13 << u"Command13"_qs << 13 << int(Qt::Key_Right) << 14;
}

// A letter chosen while the letter window is open shows in it at once, thumb
// included, and the slider goes on from there.
void tst_Buchstabenfenster::offenesFensterFolgt() {
    QFETCH(int, offen);
    QFETCH(QString, knopf);
    QFETCH(int, gewaehlt);
    QFETCH(int, taste);
    QFETCH(int, danach);
    // Opens the letter window first, then the overview over it.
    auto* fenster = Buchstabenfenster(offen);
    auto* uebersicht = Einzelfenster<f_Buchstabenauswahl>::zeigen();
    QApplication::setActiveWindow(uebersicht);
    QVERIFY(QTest::qWaitForWindowActive(uebersicht));
    if (knopf.isEmpty())
        QTest::keyClick(uebersicht, Qt::Key_M, Qt::AltModifier);
    else
        klicken(uebersicht, knopf);

    QTRY_COMPARE(Schieber(fenster)->value(), gewaehlt);
    // The open window is reused; no second letter window appears.
    QCOMPARE(Einzelfenster<f_Buchstabenausgabe>::offen(), fenster);
    // Choosing a letter must bring the letter window back to the front as the active window.
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    QCOMPARE(Buchstabennummer(), gewaehlt);
    QCOMPARE(Angezeigt(fenster).at(1), Buchstabentexte()(1, gewaehlt));

    // The key goes to the slider, and the step starts from the chosen letter, not from the one
    // shown before.
    QTest::keyClick(Schieber(fenster), Qt::Key(taste));
    QCOMPARE(Buchstabennummer(), danach);
    QCOMPARE(Angezeigt(fenster).at(1), Buchstabentexte()(1, danach));
}

QTEST_MAIN(tst_Buchstabenfenster)
#include "tst_buchstabenfenster.moc"
