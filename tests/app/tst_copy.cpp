/*
 * Tests the program-information window Copy by finding its widgets by object name. It checks the
 * title, the tabs, the maker box whose rows hide when a field is empty, the link rows that open
 * web and mail addresses, and the centred notice text. initTestCase routes http, https and mailto
 * addresses to the slot adresseGeoeffnet, which collects them in m_geoeffnet. init empties that
 * list before every test row, so each check sees only the addresses its own click opened. Most
 * tests build their own Copy from vollstaendig(), where every field is filled.
 */
#include "app/Copy.h"
#include "common/Produkt.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QUrl>

namespace {

// Maker details with all six fields non-empty, so a test that clears exactly one field knows that
// every other row has text to show.
Herstellerangaben vollstaendig() {
    return {u"Zahlenwerk Mustermann"_qs, u"Lindenallee 7"_qs,
            u"12345 Musterstadt"_qs,     u"Telefon 0123 4567, Fax 0123 4568"_qs,
            u"www.beispiel.de"_qs,       u"post@beispiel.de"_qs};
}

// The label rows of the box and the value each shows; a link row has two labels.
const QStringList zeilennamen{u"Label15"_qs, u"Label18"_qs, u"Label17"_qs, u"Label16"_qs,
                              u"Label21"_qs, u"Label20"_qs, u"Label22"_qs, u"Label23"_qs};

} // namespace

class tst_Copy : public QObject {
    Q_OBJECT

public slots:
    // Must be a slot because QDesktopServices::setUrlHandler calls it by name. It appends each
    // address in call order, so verweise can compare the whole list and a second open of the same
    // address also fails.
    void adresseGeoeffnet(const QUrl& adresse) { m_geoeffnet << adresse.toString(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs before every data row, not only before every test function, so rows cannot see each
    // other's opened addresses.
    void init() { m_geoeffnet.clear(); }
    void fenster();
    void leereZeileVerborgen_data();
    void leereZeileVerborgen();
    void verweise_data();
    void verweise();
    void verweisAussehen_data();
    void verweisAussehen();
    void kastenUndBild();
    void hinweisZentriert();

private:
    // Addresses passed to QDesktopServices::openUrl since the last init, oldest first.
    QStringList m_geoeffnet;
};

void tst_Copy::initTestCase() {
    // Addresses reach this test instead of the desktop.
    for (const QString& schema : {u"http"_qs, u"https"_qs, u"mailto"_qs})
        QDesktopServices::setUrlHandler(schema, this, "adresseGeoeffnet");
}

// Removes the handlers before this test object is destroyed, so a later openUrl cannot call into a
// deleted receiver.
void tst_Copy::cleanupTestCase() {
    for (const QString& schema : {u"http"_qs, u"https"_qs, u"mailto"_qs})
        QDesktopServices::unsetUrlHandler(schema);
}

// Checks the fixed appearance, then that the button Command1 hides the window when clicked.
void tst_Copy::fenster() {
    Copy copy(vollstaendig());
    copy.show();
    QCOMPARE(copy.windowTitle(), u"Programm-Information"_qs);
    const auto* reiter = copy.findChild<QTabWidget*>(u"SSTab1"_qs);
    QVERIFY(reiter);
    QCOMPARE(reiter->count(), 2);
    QCOMPARE(reiter->tabText(0), u"&Ziru"_qs);
    QCOMPARE(reiter->tabText(1), u"&Hinweis"_qs);
    // The window repeats the same product line that the main window's title uses.
    QCOMPARE(copy.findChild<QLabel*>(u"Label13"_qs)->text(), Werbezeile());
    QCOMPARE(copy.findChild<QLabel*>(u"Label14"_qs)->text(), u"Ziru"_qs);
    QVERIFY(!copy.findChild<QLabel*>(u"Image1"_qs)->pixmap().isNull());
    // A window of fixed size offers no maximise button.
    QVERIFY(!copy.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(copy.windowFlags().testFlag(Qt::WindowCloseButtonHint));

    auto* schliessen = copy.findChild<QPushButton*>(u"Command1"_qs);
    QCOMPARE(schliessen->text(), u"&Schließen"_qs);
    QCOMPARE(schliessen->toolTip(), u"Das Fenster schließen "_qs);
    QTest::mouseClick(schliessen, Qt::LeftButton);
    // The Copy object still exists on the stack here; only its visibility shows that the close
    // button worked.
    QVERIFY(!copy.isVisible());
}

// Each row clears one field and names the rows that must disappear. For example, row "ohne
// Internetadresse" clears index 4, so Label21 and Label20 must be hidden while the other six
// labels stay visible. A link row hides both of its labels.
void tst_Copy::leereZeileVerborgen_data() {
    QTest::addColumn<int>("leer"); // field of Herstellerangaben left empty, -1: none
    QTest::addColumn<QStringList>("verborgen");
    QTest::newRow("alles angegeben") << -1 << QStringList{};
    QTest::newRow("ohne Namen") << 0 << QStringList{u"Label15"_qs};
    QTest::newRow("ohne Straße") << 1 << QStringList{u"Label18"_qs};
    QTest::newRow("ohne Ort") << 2 << QStringList{u"Label17"_qs};
    QTest::newRow("ohne Telefon") << 3 << QStringList{u"Label16"_qs};
    QTest::newRow("ohne Internetadresse") << 4 << QStringList{u"Label21"_qs, u"Label20"_qs};
    QTest::newRow("ohne Mailadresse") << 5 << QStringList{u"Label22"_qs, u"Label23"_qs};
}

void tst_Copy::leereZeileVerborgen() {
    QFETCH(int, leer);
    QFETCH(QStringList, verborgen);
    Herstellerangaben angaben = vollstaendig();
    // Pointers into angaben, indexed by the data column leer, so their order must match the index
    // comments of the data rows.
    QString* felder[] = {&angaben.name,    &angaben.strasse,  &angaben.ort,
                         &angaben.telefon, &angaben.internet, &angaben.email};
    // With -1 nothing is cleared, and all eight rows must be visible.
    if (leer >= 0)
        felder[leer]->clear();
    Copy copy(angaben);
    copy.show();
    // The row checks run only once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&copy));
    for (const QString& name : zeilennamen) {
        const auto* zeile = copy.findChild<QLabel*>(name);
        QVERIFY2(zeile, qPrintable(name));
        // All eight labels are compared in both directions, so a row hidden by mistake fails as
        // well as an empty row left showing.
        QCOMPARE(zeile->isVisible(), !verborgen.contains(name));
    }
}

// Columns hold the internet value put into the details, the label clicked, and the one address
// that must be opened.
void tst_Copy::verweise_data() {
    QTest::addColumn<QString>("internet");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("geoeffnet");
    QTest::newRow("Internetadresse mit Schema")
        << u"https://www.beispiel.de/ziru"_qs << u"Label20"_qs
        << u"https://www.beispiel.de/ziru"_qs;
    QTest::newRow("Internetadresse ohne Schema")
        << u"www.beispiel.de"_qs << u"Label20"_qs << u"http://www.beispiel.de"_qs;
    // Clicking the mail row opens the mail address from vollstaendig with mailto: in front. The
    // internet value is left as vollstaendig sets it.
    QTest::newRow("Mailadresse") << u"www.beispiel.de"_qs << u"Label23"_qs
                                 << u"mailto:post@beispiel.de"_qs;
}

void tst_Copy::verweise() {
    QFETCH(QString, internet);
    QFETCH(QString, feld);
    QFETCH(QString, geoeffnet);
    Herstellerangaben angaben = vollstaendig();
    angaben.internet = internet;
    Copy copy(angaben);
    copy.show();
    QVERIFY(QTest::qWaitForWindowExposed(&copy));
    QTest::mouseClick(copy.findChild<QLabel*>(feld), Qt::LeftButton);
    // The comparison with a one-element list fails if a click opens nothing, opens the wrong
    // address, or opens one twice.
    QCOMPARE(m_geoeffnet, QStringList{geoeffnet});
}

void tst_Copy::verweisAussehen_data() {
    QTest::addColumn<QString>("feld");
    QTest::newRow("Internetadresse") << u"Label20"_qs;
    QTest::newRow("Mailadresse") << u"Label23"_qs;
}

// Only the palette and font are read, so the window is never shown here.
void tst_Copy::verweisAussehen() {
    QFETCH(QString, feld);
    Copy copy(vollstaendig());
    const auto* verweis = copy.findChild<QLabel*>(feld);
    QVERIFY(verweis);
    QCOMPARE(verweis->palette().color(QPalette::WindowText), QColor(Qt::blue));
    QVERIFY(verweis->font().underline());
    // 8.25 points is compared exactly, so a rounded size such as 8 fails.
    QCOMPARE(verweis->font().pointSizeF(), 8.25);
}

// Checks the box's background colour and that every row label lies inside the box. findChild
// searches recursively, so rows nested deeper also count.
void tst_Copy::kastenUndBild() {
    Copy copy(vollstaendig());
    // Label2 (index 3) holds the product and maker lines.
    const auto* kasten = copy.findChild<QWidget*>(u"Label2_3"_qs);
    QVERIFY(kasten);
    QCOMPARE(kasten->palette().color(QPalette::Window), QColor(255, 255, 192));
    for (const QString& name : zeilennamen)
        QVERIFY2(kasten->findChild<QLabel*>(name), qPrintable(name));
    const QFont titel = copy.findChild<QLabel*>(u"Label14"_qs)->font();
    QCOMPARE(titel.pointSizeF(), 24.0);
    QVERIFY(titel.bold());
    // 2715 x 3480 twips inside a thin border.
    const auto* bild = copy.findChild<QLabel*>(u"Image1"_qs);
    // Pixel size follows from 15 twips per pixel at 96 dpi: 2715 / 15 = 181 and 3480 / 15 = 232.
    // The device-independent size keeps the result the same on high-DPI screens.
    QCOMPARE(bild->pixmap().deviceIndependentSize().toSize(), QSize(181, 232));
    QCOMPARE(bild->frameWidth(), 1);
}

// Built with no maker details at all; only the notice tab is inspected.
void tst_Copy::hinweisZentriert() {
    Copy copy;
    const auto* text = copy.findChild<QTextEdit*>(u"Text1"_qs);
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->palette().color(QPalette::Base), QColor(192, 192, 192));
    int zeilen = 0;
    // Every block is visited, including empty ones, so blank lines must be centred too. Only
    // non-empty blocks count towards the ten lines.
    for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next()) {
        QCOMPARE(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        zeilen += b.text().isEmpty() ? 0 : 1;
    }
    QVERIFY(zeilen >= 10);
}

QTEST_MAIN(tst_Copy)
#include "tst_copy.moc"
