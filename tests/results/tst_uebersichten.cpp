/*
 * Qt Test suite for three overview windows: the rune overview, the tarot overview and the harmony
 * table, each opened through Einzelfenster. It checks their titles, sizes, close buttons,
 * picture-button grid, focus order, button pictures, and the modal detail windows that the buttons
 * open. initTestCase writes eighteen rune pictures, each a different colour, into a temporary
 * start folder, and init points the start folder there before every test. cleanup deletes the
 * top-level dialogs afterwards. The helpers find named children, compare icons pixel by pixel in
 * one image format, and run checks inside a modal window while its own event loop is running.
 */
#include "common/Einzelfenster.h"
#include "common/Startverzeichnis.h"
#include "results/Ausgabepuffer.h"
#include "results/Harmonietabelle.h"
#include "results/f_Harmonietabelle.h"
#include "results/f_Runen.h"
#include "results/f_Runeninfo.h"
#include "results/f_Tarot.h"
#include "tables/Runenbezeichnungen.h"
#include "tables/Runentextzeilen.h"
#include "tables/Tabellen.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {

// Searches recursively by object name. When the child is missing it logs a warning and returns
// null, and callers use the result directly.
template <typename T> T* Element(QWidget* fenster, const QString& name) {
    T* element = fenster->findChild<T*>(name);
    if (!element)
        qWarning("Steuerelement %s fehlt", qPrintable(name));
    return element;
}

QToolButton* Bildknopf_Nr(QWidget* fenster, int index) {
    // Picture buttons are named by their zero-based position, so index 5 looks up "Command1_5".
    // The tests use indices 0 to 17.
    return Element<QToolButton>(fenster, u"Command1_%1"_qs.arg(index));
}

// Opens an overview the way the main window does.
QWidget* Uebersicht_zeigen(const QString& art) {
    // Any name other than these two opens the harmony table.
    if (art == u"f_Runen")
        return Einzelfenster<f_Runen>::zeigen();
    if (art == u"f_Tarot")
        return Einzelfenster<f_Tarot>::zeigen();
    return Einzelfenster<f_Harmonietabelle>::zeigen();
}

QImage Bildpunkte(const QPixmap& bild) {
    // Both sides of a picture comparison go through this function, so QImage equality compares
    // pixels of one format rather than JPEG-decoded or alpha formats.
    return bild.toImage().convertToFormat(QImage::Format_RGB32);
}

QImage Knopfbild(QToolButton* knopf) {
    // Renders the icon at the button's own icon size, so the image is what the button shows.
    return Bildpunkte(knopf->icon().pixmap(knopf->iconSize()));
}

// Runs `pruefen` on the modal window that `ausloesen` opens, then closes it.
void Im_modalen_Fenster(const std::function<void()>& ausloesen,
                        const std::function<void(QWidget*)>& pruefen) {
    // The zero-delay timer is queued before the trigger runs. It can only fire once an event loop
    // spins, which is the modal window's loop started inside ausloesen. It therefore finds that
    // window active, and closing it lets ausloesen return. If no modal window opens, gesehen stays
    // false and the check below fails.
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            gesehen = true;
            pruefen(modal);
            modal->close();
        }
    });
    ausloesen();
    QVERIFY2(gesehen, "kein modales Fenster geöffnet");
}

void Detailfenster_pruefen(QWidget* modal, const char* klasse, QWidget* besitzer) {
    // The detail window must be of the named class, have the overview as its parent, and be modal.
    QCOMPARE(modal->metaObject()->className(), klasse);
    QCOMPARE(modal->parentWidget(), besitzer);
    QVERIFY(modal->isModal());
}

} // namespace

class tst_Uebersichten : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fenster_data();
    void fenster();
    void raster_data();
    void raster();
    void runenknoepfe_data();
    void runenknoepfe();
    void tarotknoepfe_data();
    void tarotknoepfe();
    void zweimalOeffnenGibtEinFenster_data();
    void zweimalOeffnenGibtEinFenster();
    void eingabeAufEinemBildOeffnetEs();
    void fehlendeBilderLassenDieRunenuebersichtGanz();
    void harmonietabelle_data();
    void harmonietabelle();
    void harmoniebildFuelltSeineFlaeche();

private:
    QTemporaryDir m_start; // rune pictures, each a different colour
    QTemporaryDir m_leer;  // no picture folder at all
};

void tst_Uebersichten::initTestCase() {
    // Loads the tables before any window is built.
    Tabellen_laden();
    QVERIFY(m_start.isValid() && m_leer.isValid());
    // Lower-case folder, as the rune windows write it.
    const QDir start(m_start.path());
    QVERIFY(start.mkpath(u"bilder"_qs));
    for (int n = 1; n <= 18; ++n) {
        QImage bild(83, 110, QImage::Format_RGB32);
        // Hues run from 19 (n = 1) to 342 (n = 18), all below 360 and 19 apart. Every picture
        // therefore differs, and a matching icon proves which file was read. The 83×110 size
        // equals the icon size the rune buttons use.
        bild.fill(QColor::fromHsv(n * 19, 160, 230));
        QVERIFY(
            bild.save(start.filePath(u"bilder/R%1.JPG"_qs.arg(n, 2, 10, QLatin1Char('0'))), "JPG"));
    }
}

void tst_Uebersichten::init() {
    // Every test starts with the picture folder; the missing-picture test switches to m_leer
    // itself.
    Startverzeichnis_setzen(m_start.path());
}

void tst_Uebersichten::cleanup() {
    // Deletes immediately, visible or not, every top-level widget that is a QDialog, so windows do
    // not carry over between tests.
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(fenster))
            delete fenster;
}

void tst_Uebersichten::fenster_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QSize>("flaeche");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QRect>("ort");
    QTest::addColumn<QString>("tipp");
    // The rows differ only in small details: tarot is one pixel taller, and the harmony table uses
    // another button name, position and a tooltip ending in a blank.
    QTest::newRow("rune overview")
        << u"f_Runen"_qs << u"Runenübersicht"_qs << QSize(619, 454) << u"Command2"_qs
        << QRect(252, 423, 113, 25) << u"Das Fenster schließen"_qs;
    QTest::newRow("tarot overview, one pixel taller")
        << u"f_Tarot"_qs << u"Tarotübersicht"_qs << QSize(619, 455) << u"Command2"_qs
        << QRect(252, 423, 113, 25) << u"Das Fenster schließen"_qs;
    QTest::newRow("harmony table, tooltip with a trailing blank")
        << u"f_Harmonietabelle"_qs << u"Harmonietabelle"_qs << QSize(627, 499) << u"Command1"_qs
        << QRect(258, 468, 113, 25) << u"Auswahlfenster schließen "_qs;
}

// The close button is the default button and has the focus on opening, so
// Enter closes the window; the next opening builds it afresh.
void tst_Uebersichten::fenster() {
    QFETCH(QString, art);
    QFETCH(QString, titel);
    QFETCH(QSize, flaeche);
    QFETCH(QString, knopf);
    QFETCH(QRect, ort);
    QFETCH(QString, tipp);
    // A QPointer becomes null when the window is destroyed, which the last check relies on.
    QPointer<QWidget> fenster = Uebersicht_zeigen(art);
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    QCOMPARE(fenster->windowTitle(), titel);
    QCOMPARE(fenster->size(), flaeche);

    auto* schliessen = Element<QPushButton>(fenster, knopf);
    QCOMPARE(schliessen->text(), u"&Schließen"_qs);
    QCOMPARE(schliessen->toolTip(), tipp);
    QCOMPARE(schliessen->geometry(), ort);
    QVERIFY(schliessen->isDefault());
    QCOMPARE(fenster->focusWidget(), schliessen);
    // The caption must fit inside the button's fixed width.
    QVERIFY(schliessen->sizeHint().width() <= ort.width());

    QTest::keyClick(fenster->focusWidget(), Qt::Key_Return);
    // Runs pending deleteLater deletions now, so a window that deletes itself on close is already
    // gone when the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!fenster);
}

void tst_Uebersichten::raster_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("ecke");
    // The buttons form six columns and three rows. Each column is 102 px wider than the last (6,
    // 108 … 516) and each row 138 px lower (6, 144, 282). Index 10 is row 1, column 4: x = 6 +
    // 4·102 = 414, y = 144. With 97×133 buttons this leaves gaps of 5 px.
    const QList<std::pair<int, QPoint>> ecken{{0, {6, 6}},      {5, {516, 6}},  {6, {6, 144}},
                                              {10, {414, 144}}, {12, {6, 282}}, {17, {516, 282}}};
    for (const char* art : {"f_Runen", "f_Tarot"})
        for (const auto& [index, ecke] : ecken)
            QTest::addRow("%s button %d at %d,%d", art, index, ecke.x(), ecke.y())
                << QString::fromLatin1(art) << index << ecke;
}

void tst_Uebersichten::raster() {
    QFETCH(QString, art);
    QFETCH(int, index);
    QFETCH(QPoint, ecke);
    QWidget* fenster = Uebersicht_zeigen(art);
    QToolButton* knopf = Bildknopf_Nr(fenster, index);
    QCOMPARE(knopf->geometry(), QRect(ecke, QSize(97, 133)));
    QCOMPARE(knopf->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(knopf->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    // After the close button, the buttons follow in index order.
    QWidget* davor = index == 0 ? fenster->findChild<QWidget*>(u"Command2"_qs)
                                : Bildknopf_Nr(fenster, index - 1);
    QCOMPARE(davor->nextInFocusChain(), knopf);
}

void tst_Uebersichten::runenknoepfe_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("beschriftung");
    QTest::addColumn<QString>("bilddatei");
    const QStringList runen{u"FA"_qs,    u"UR"_qs,  u"THORN"_qs, u"OS"_qs,    u"RIT"_qs, u"KA"_qs,
                            u"HAGAL"_qs, u"NOT"_qs, u"IS"_qs,    u"GIBOR"_qs, u"EH"_qs,  u"YR"_qs,
                            u"MAN"_qs,   u"LAF"_qs, u"BAR"_qs,   u"TYR"_qs,   u"SIG"_qs, u"AR"_qs};
    for (int i = 0; i < 18; ++i) {
        // The second series' pictures run backwards: rune 10 has R18, rune 18 R10.
        const int bild = i <= 8 ? i + 1 : 27 - i;
        const QString datei = u"R%1.JPG"_qs.arg(bild, 2, 10, QLatin1Char('0'));
        QTest::addRow("button %d %s, %s", i, qPrintable(runen[i]), qPrintable(datei))
            << i << u"Die Rune "_qs + runen[i] << datei;
    }
}

void tst_Uebersichten::runenknoepfe() {
    QFETCH(int, index);
    QFETCH(QString, beschriftung);
    QFETCH(QString, bilddatei);
    QWidget* fenster = Uebersicht_zeigen(u"f_Runen"_qs);
    QToolButton* knopf = Bildknopf_Nr(fenster, index);
    QCOMPARE(knopf->text(), beschriftung);
    // Leaves a 4 px margin beside the caption.
    QVERIFY(knopf->fontMetrics().horizontalAdvance(beschriftung) <= knopf->width() - 4);
    const QImage datei(QDir(m_start.path()).filePath(u"bilder/"_qs + bilddatei));
    QVERIFY(!datei.isNull());
    QCOMPARE(Knopfbild(knopf), datei.convertToFormat(QImage::Format_RGB32));

    const int rune = index + 1;
    Ausgabepuffer().Deutungszahl = 0;
    // Cleared first, so the value afterwards can only come from the click.
    Im_modalen_Fenster([&] { QTest::mouseClick(knopf, Qt::LeftButton); },
                       [&](QWidget* modal) {
                           Detailfenster_pruefen(modal, "f_Runeninfo", fenster);
                           QCOMPARE(Element<QLabel>(modal, u"Titelzeile1"_qs)->text(),
                                    Runentextzeilen()(8 * rune - 7));
                       });
    // The click stores the one-based rune number, not the button index.
    QCOMPARE(Ausgabepuffer().Deutungszahl, qint16(rune));
    if (!Runentextzeilen()(8 * rune - 7).isEmpty()) // empty while the texts are left out
        QCOMPARE(Runentextzeilen()(8 * rune - 7), beschriftung);
}

void tst_Uebersichten::tarotknoepfe_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("beschriftung");
    QTest::addColumn<QString>("bilddatei");
    const QStringList karten{
        u"Der Magier"_qs,     u"Die Hohepriesterin"_qs, u"Die Herrscherin"_qs, u"Der Herrscher"_qs,
        u"Der Hierophant"_qs, u"Die Liebenden"_qs,      u"Der Wagen"_qs,       u"Die Kraft"_qs,
        u"Der Eremit"_qs,     u"Der Gehängte"_qs,       u"Der Tod"_qs,         u"Die Mäßigkeit"_qs,
        u"Der Teufel"_qs,     u"Der Turm"_qs,           u"Der Stern"_qs,       u"Der Mond"_qs,
        u"Die Sonne"_qs,      u"Das Gericht"_qs};
    for (int i = 0; i < 18; ++i) {
        // No card is numbered 10 or 11: the second series starts at A12.
        const QString datei = u"A%1.JPG"_qs.arg(i <= 8 ? i + 1 : i + 3, 2, 10, QLatin1Char('0'));
        QTest::addRow("button %d %s, %s", i, qPrintable(karten[i]), qPrintable(datei))
            << i << karten[i] << datei;
    }
}

void tst_Uebersichten::tarotknoepfe() {
    QFETCH(int, index);
    QFETCH(QString, beschriftung);
    QFETCH(QString, bilddatei);
    QWidget* fenster = Uebersicht_zeigen(u"f_Tarot"_qs);
    QToolButton* knopf = Bildknopf_Nr(fenster, index);
    QCOMPARE(knopf->text(), beschriftung);
    QVERIFY(knopf->fontMetrics().horizontalAdvance(beschriftung) <= knopf->width() - 4);
    // The expected picture is a built-in resource. "A12.JPG" loses its last four characters and
    // becomes ":/bilder/karten/A12.png". The .JPG name itself is what the click must store.
    const QString eingebaut = u":/bilder/karten/"_qs + bilddatei.chopped(4) + u".png"_qs;
    const QPixmap karte(eingebaut);
    QVERIFY(!karte.isNull());
    QCOMPARE(Knopfbild(knopf), Bildpunkte(karte));

    // Cleared so that the comparisons prove the click wrote the name.
    Ausgabepuffer().Tarotbilddatei.clear();
    Im_modalen_Fenster([&] { QTest::mouseClick(knopf, Qt::LeftButton); },
                       [&](QWidget* modal) {
                           Detailfenster_pruefen(modal, "f_Bildanzeige", fenster);
                           QCOMPARE(Ausgabepuffer().Tarotbilddatei, bilddatei);
                       });
    // The name is still set after the detail window has closed.
    QCOMPARE(Ausgabepuffer().Tarotbilddatei, bilddatei);
}

void tst_Uebersichten::zweimalOeffnenGibtEinFenster_data() {
    QTest::addColumn<QString>("art");
    for (const char* art : {"f_Runen", "f_Tarot", "f_Harmonietabelle"})
        QTest::newRow(art) << QString::fromLatin1(art);
}

void tst_Uebersichten::zweimalOeffnenGibtEinFenster() {
    QFETCH(QString, art);
    QWidget* erstes = Uebersicht_zeigen(art);
    // Opening a second time must return the same window and not build another.
    QWidget* zweites = Uebersicht_zeigen(art);
    QCOMPARE(zweites, erstes);
    QVERIFY(!erstes->isModal());
    int anzahl = 0;
    for (QWidget* fenster : QApplication::topLevelWidgets())
        anzahl += fenster->isVisible() && art.toLatin1() == fenster->metaObject()->className();
    QCOMPARE(anzahl, 1);
}

// Like a focused push button, a focused picture takes Enter for itself; the
// close button gets Enter everywhere else.
void tst_Uebersichten::eingabeAufEinemBildOeffnetEs() {
    QWidget* fenster = Uebersicht_zeigen(u"f_Runen"_qs);
    QVERIFY(QTest::qWaitForWindowActive(fenster));
    // Index 13 is rune 14, so Enter must store 14.
    QToolButton* knopf = Bildknopf_Nr(fenster, 13);
    knopf->setFocus();
    Im_modalen_Fenster([&] { QTest::keyClick(knopf, Qt::Key_Return); },
                       [&](QWidget* modal) { QVERIFY(qobject_cast<f_Runeninfo*>(modal)); });
    QCOMPARE(Ausgabepuffer().Deutungszahl, qint16(14));
    // The overview stays open, which shows that Enter went to the picture and not to the default
    // close button.
    QVERIFY(fenster->isVisible());
}

void tst_Uebersichten::fehlendeBilderLassenDieRunenuebersichtGanz() {
    // This folder has no picture subfolder at all.
    Startverzeichnis_setzen(m_leer.path());
    QWidget* fenster = Uebersicht_zeigen(u"f_Runen"_qs);
    // Exactly eighteen tool buttons, so the close button is not among them.
    QCOMPARE(fenster->findChildren<QToolButton*>().size(), 18);
    for (int i = 0; i < 18; ++i) {
        QToolButton* knopf = Bildknopf_Nr(fenster, i);
        QVERIFY(knopf->isVisible());
        QCOMPARE(knopf->text(), Runenname(i + 1));
        // Even without files each button gets a non-null icon, and it keeps the 83×110 size of the
        // real pictures.
        QVERIFY(!knopf->icon().isNull());
        QCOMPARE(knopf->iconSize(), QSize(83, 110));
    }
    QVERIFY(Element<QPushButton>(fenster, u"Command2"_qs)->isVisible());
}

void tst_Uebersichten::harmonietabelle_data() {
    QTest::addColumn<int>("zahl");
    QTest::addColumn<QList<int>>("harmonie");
    QTest::addColumn<QList<int>>("disharmonie");
    QTest::newRow("1 lists 2, in disharmony with itself")
        << 1 << QList<int>{6, 2} << QList<int>{1, 8, 9};
    QTest::newRow("2 does not list 1") << 2 << QList<int>{6, 4, 2} << QList<int>{7, 9};
    QTest::newRow("3 without disharmony") << 3 << QList<int>{1, 5, 8} << QList<int>{};
    QTest::newRow("4") << 4 << QList<int>{4, 7, 9} << QList<int>{3, 5};
    QTest::newRow("5 harmonises only with itself") << 5 << QList<int>{5} << QList<int>{1, 4, 9};
    QTest::newRow("6") << 6 << QList<int>{6, 2} << QList<int>{7};
    QTest::newRow("7") << 7 << QList<int>{4, 7, 9} << QList<int>{1, 2, 6};
    QTest::newRow("8 in disharmony with itself") << 8 << QList<int>{2} << QList<int>{1, 8};
    QTest::newRow("9") << 9 << QList<int>{4, 7, 9} << QList<int>{1, 5};
}

void tst_Uebersichten::harmonietabelle() {
    QFETCH(int, zahl);
    QFETCH(QList<int>, harmonie);
    QFETCH(QList<int>, disharmonie);
    QCOMPARE(Harmonie_der_Zahl(zahl).harmonie, harmonie);
    QCOMPARE(Harmonie_der_Zahl(zahl).disharmonie, disharmonie);
}

void tst_Uebersichten::harmoniebildFuelltSeineFlaeche() {
    QWidget* fenster = Uebersicht_zeigen(u"f_Harmonietabelle"_qs);
    auto* bild = Element<QWidget>(fenster, u"Picture1"_qs);
    // A 604×454 widget with 600×450 contents leaves a 2 px frame on each side.
    QCOMPARE(bild->geometry(), QRect(12, 6, 604, 454));
    QCOMPARE(bild->contentsRect().size(), QSize(600, 450));
    // Drawn, not left blank: the corners of the drawing differ from the window.
    const QImage gemalt = bild->grab(bild->contentsRect()).toImage();
    const QColor fenstergrund = fenster->palette().color(QPalette::Window);
    // Points near the top-left and bottom-right corners and at the centre (300, 225) of the
    // 600×450 drawing.
    for (const QPoint& punkt : {QPoint(2, 2), QPoint(597, 447), QPoint(300, 225)})
        QVERIFY(gemalt.pixelColor(punkt) != fenstergrund);
}

// QTEST_MAIN creates the QApplication that the widgets, timers and modal loops need, then runs
// every private slot.
QTEST_MAIN(tst_Uebersichten)
#include "tst_uebersichten.moc"
