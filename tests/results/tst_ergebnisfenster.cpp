#include "common/Drucker.h"
#include "common/Einzelfenster.h"
#include "common/Produkt.h"
#include "common/Startverzeichnis.h"
#include "results/Ausgabepuffer.h"
#include "results/Ergebnisfenster.h"
#include "results/f_Ausgabe1.h"
#include "results/f_Ausgabe2.h"
#include "results/f_Ausgabe3.h"
#include "results/f_Bildanzeige.h"
#include "results/f_Runeninfo.h"
#include "tables/Runenbezeichnungen.h"
#include "tables/Runentextzeilen.h"
#include "tables/Tabellen.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

const QColor Kartenfarbe(200, 40, 40);
const QColor Runenfarbe(30, 40, 190);
const QSize Kartengroesse(133, 199), Runengroesse(83, 110), Grosskartengroesse(259, 397);

bool Farbe_nahe(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 &&
           qAbs(a.blue() - b.blue()) < 24;
}
QColor Mitte(const QPixmap& bild) {
    return bild.toImage().pixelColor(bild.width() / 2, bild.height() / 2);
}

// A list result as the fillers leave it: lines above Zeilenzahl are left over
// from an earlier, longer result.
void Liste_fuellen(const QString& titel, const QString& kopf, const QStringList& zeilen) {
    Puffer& p = Ausgabepuffer();
    for (int i = 0; i < 20; ++i)
        p.Ausgabezeilen[i] = u"alt "_qs + QString::number(i + 1);
    for (int i = 0; i < zeilen.size(); ++i)
        p.Ausgabezeilen[i] = zeilen[i];
    p.Zeilenzahl = QString::number(zeilen.size());
    p.Fenstertitel = titel;
    p.Kopfzeile = kopf;
}

void Namenszahl_fuellen(int n) {
    const Entsprechung e = Entsprechung_Namenszahl(n);
    Liste_fuellen(u"Die Deutung der Namenszahl"_qs, u"Die Namenszahl für Erika Mustermann"_qs,
                  {QString(), u"          Die Namenszahl 3 und ihre Bedeutung     "_qs,
                   QString(62, u'x'), u"Schluss"_qs});
    Puffer& p = Ausgabepuffer();
    p.Tarotkarte = e.tarotkarte;
    p.Tarotbilddatei = e.tarotbilddatei;
    p.Runenname = e.runenname;
    p.Runenbilddatei = e.runenbilddatei;
    p.Deutungszahl = qint16(e.runennummer);
}

const QStringList Tageszeilen{u"Ein Tag, an dem Neues beginnen darf."_qs,
                              u"Was liegen blieb, kommt heute in Gang."_qs};

void Tageszahl_fuellen() {
    Puffer& p = Ausgabepuffer();
    p.Titel1 = u"Die Tageszahl für den Namen Erika Mustermann"_qs;
    p.Titel2 = u"Geburtsdatum: 3. März 1970"_qs;
    p.Titel3 = u"Tagesdatum  : 12. Feburar 2024"_qs;
    p.Ausgabetext = u"\r\n"_qs + Tageszeilen.join(u"\r\n"_qs) + u"\r\n"_qs;
}

std::unique_ptr<QDialog> Fenster(const QString& art) {
    if (art == u"Ausgabe1")
        return std::make_unique<f_Ausgabe1>();
    if (art == u"Ausgabe2")
        return std::make_unique<f_Ausgabe2>();
    if (art == u"Ausgabe3")
        return std::make_unique<f_Ausgabe3>();
    if (art == u"Bildanzeige")
        return std::make_unique<f_Bildanzeige>();
    return std::make_unique<f_Runeninfo>();
}

template <typename T> T* Element(QWidget* fenster, const char* name) {
    T* element = fenster->findChild<T*>(QLatin1String(name));
    if (!element)
        qWarning("Steuerelement %s fehlt", name);
    return element;
}

QStringList Listeneintraege(QWidget* fenster) {
    const auto* liste = Element<QListWidget>(fenster, "Listfeld");
    QStringList eintraege;
    for (int i = 0; i < liste->count(); ++i)
        eintraege << liste->item(i)->text();
    return eintraege;
}

QStringList Textfeldzeilen(QWidget* fenster) {
    return Element<QPlainTextEdit>(fenster, "Ausgabe")->toPlainText().split(u'\n');
}

// Runs `pruefen` on the modal window that `ausloesen` opens, then closes it.
void Im_modalen_Fenster(const std::function<void()>& ausloesen,
                        const std::function<void(QWidget*)>& pruefen) {
    bool gesehen = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal) {
            gesehen = true;
            pruefen(modal);
            modal->close();
        }
    });
    ausloesen();
    QVERIFY2(gesehen, "kein modales Fenster geöffnet");
}

} // namespace

class tst_Ergebnisfenster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void beschriftungen_data();
    void beschriftungen();
    void listeZeigtZeilenBisZeilenzahl_data();
    void listeZeigtZeilenBisZeilenzahl();
    void namenszahlMitBildern_data();
    void namenszahlMitBildern();
    void tageszahl();
    void runeninfo_data();
    void runeninfo();
    void bildanzeige_data();
    void bildanzeige();
    void bildklickOeffnetDetailfenster_data();
    void bildklickOeffnetDetailfenster();
    void zeilenPassenOhneSeitwaertsBlaettern_data();
    void zeilenPassenOhneSeitwaertsBlaettern();
    void nichtsAbgeschnitten_data();
    void nichtsAbgeschnitten();
    void eingabeSchliesst_data();
    void eingabeSchliesst();
    void eingabeAufKnopf_data();
    void eingabeAufKnopf();
    void zwischenablage_data();
    void zwischenablage();
    void ausdruckAlsPdf_data();
    void ausdruckAlsPdf();
    void ohneDruckerAlsPdfSpeichern_data();
    void ohneDruckerAlsPdfSpeichern();
    void zweitesOeffnenHoltDasOffeneNachVorn();
    void modalSchliesstDasOffeneGleicherArt();

private:
    QTemporaryDir m_start;
};

void tst_Ergebnisfenster::initTestCase() {
    Tabellen_laden();
    QVERIFY(m_start.isValid());
    // Lower-case folder on purpose: the result windows ask for "Bilder".
    const QDir start(m_start.path());
    QVERIFY(start.mkpath(u"bilder"_qs) && start.mkpath(u"BigBild"_qs));
    const auto ablegen = [&](const QString& pfad, QSize groesse, const QColor& farbe) {
        QImage bild(groesse, QImage::Format_RGB32);
        bild.fill(farbe);
        QVERIFY(bild.save(start.filePath(pfad), "JPG"));
    };
    ablegen(u"bilder/A03.JPG"_qs, Kartengroesse, Kartenfarbe);
    ablegen(u"bilder/A12.JPG"_qs, Kartengroesse, Kartenfarbe);
    ablegen(u"bilder/R03.JPG"_qs, Runengroesse, Runenfarbe);
    ablegen(u"bilder/R18.JPG"_qs, Runengroesse, Runenfarbe);
    ablegen(u"bilder/R01.JPG"_qs, Runengroesse, Runenfarbe);
    ablegen(u"BigBild/GA03.JPG"_qs, Grosskartengroesse, Kartenfarbe);
    Startverzeichnis_setzen(m_start.path());
}

void tst_Ergebnisfenster::cleanup() {
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(fenster))
            delete fenster;
    Programmdrucker().setOutputFileName(QString());
}

void tst_Ergebnisfenster::beschriftungen_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tipp");
    const QString schliessen = u"Das Fenster schließen"_qs;
    for (const QString art : {u"Ausgabe1"_qs, u"Ausgabe2"_qs}) {
        QTest::addRow("%s clipboard", qPrintable(art))
            << art << u"Command2"_qs << u"&Clipboard"_qs
            << u"Tagestransite in die Zwischenablage kopieren"_qs;
        QTest::addRow("%s print, with the misspelt tooltip", qPrintable(art))
            << art << u"Command3"_qs << u"&Drucken"_qs << u"Tragestransite ausdrucken"_qs;
        QTest::addRow("%s close", qPrintable(art))
            << art << u"Command1"_qs << u"&Schließen"_qs << schliessen;
    }
    QTest::newRow("Ausgabe2 tarot caption")
        << u"Ausgabe2"_qs << u"Label1"_qs << u"Tarotentsprechung:"_qs << QString();
    QTest::newRow("Ausgabe2 rune caption")
        << u"Ausgabe2"_qs << u"Label2"_qs << u"Runenentsprechung:"_qs << QString();
    QTest::newRow("Ausgabe2 tarot picture")
        << u"Ausgabe2"_qs << u"Tarotbild"_qs << QString()
        << u"Klicken Sie hier, um das Bild vergrößert anzuzeigen"_qs;
    QTest::newRow("Ausgabe3 clipboard") << u"Ausgabe3"_qs << u"Klemmbrett"_qs << u"&Clipboard"_qs
                                        << u"Text in die Zwischenablage kopieren"_qs;
    QTest::newRow("Ausgabe3 print")
        << u"Ausgabe3"_qs << u"Drucken"_qs << u"&Drucken"_qs << u"Text ausdrucken"_qs;
    QTest::newRow("Ausgabe3 close")
        << u"Ausgabe3"_qs << u"Command1"_qs << u"&Schließen"_qs << u"Dieses Fenster schließen"_qs;
    QTest::newRow("Bildanzeige close")
        << u"Bildanzeige"_qs << u"Command1"_qs << u"&Schließen"_qs << schliessen;
    QTest::newRow("Runeninfo close")
        << u"Runeninfo"_qs << u"Command1"_qs << u"&Schließen"_qs << schliessen;
}

void tst_Ergebnisfenster::beschriftungen() {
    QFETCH(QString, art);
    QFETCH(QString, element);
    QFETCH(QString, text);
    QFETCH(QString, tipp);
    Namenszahl_fuellen(3);
    const auto fenster = Fenster(art);
    QWidget* w = fenster->findChild<QWidget*>(element);
    QVERIFY(w);
    QCOMPARE(w->toolTip(), tipp);
    if (auto* knopf = qobject_cast<QPushButton*>(w))
        QCOMPARE(knopf->text(), text);
    else if (auto* label = qobject_cast<QLabel*>(w); label && !text.isEmpty())
        QCOMPARE(label->text(), text);
}

void tst_Ergebnisfenster::listeZeigtZeilenBisZeilenzahl_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QStringList>("zeilen");
    const QStringList initialen{QString(), u"  Die Initialen E. M.   "_qs, u"Text"_qs,
                                QString(62, u'-')};
    QTest::newRow("Ausgabe1 initials") << u"Ausgabe1"_qs << initialen;
    QTest::newRow("Ausgabe1 one empty line") << u"Ausgabe1"_qs << QStringList{QString()};
    QTest::newRow("Ausgabe1 Zeilenzahl 0 gives an empty list") << u"Ausgabe1"_qs << QStringList{};
    QTest::newRow("Ausgabe2 name number") << u"Ausgabe2"_qs << initialen;
}

void tst_Ergebnisfenster::listeZeigtZeilenBisZeilenzahl() {
    QFETCH(QString, art);
    QFETCH(QStringList, zeilen);
    Liste_fuellen(u"Die Initialendeutung"_qs, u"Initialendeutung zu E. M."_qs, zeilen);
    const auto fenster = Fenster(art);
    Liste_fuellen(u"später"_qs, u"später"_qs, {u"später"_qs}); // read once, never again
    fenster->show();

    QCOMPARE(fenster->windowTitle(), u"Die Initialendeutung"_qs);
    const char* kopf = art == u"Ausgabe1" ? "Titelzeile" : "Titelzeile1";
    QCOMPARE(Element<QLabel>(fenster.get(), kopf)->text(), u"Initialendeutung zu E. M."_qs);
    QCOMPARE(Listeneintraege(fenster.get()), zeilen);
}

void tst_Ergebnisfenster::namenszahlMitBildern_data() {
    QTest::addColumn<int>("zahl");
    QTest::addColumn<bool>("bilderDa");
    QTest::newRow("name number 3, both pictures present") << 3 << true;
    QTest::newRow("name number 5, both pictures missing") << 5 << false;
}

void tst_Ergebnisfenster::namenszahlMitBildern() {
    QFETCH(int, zahl);
    QFETCH(bool, bilderDa);
    Namenszahl_fuellen(zahl);
    const auto fenster = Fenster(u"Ausgabe2"_qs);
    fenster->show();
    QWidget* w = fenster.get();

    QCOMPARE(fenster->windowTitle(), u"Die Deutung der Namenszahl"_qs);
    QCOMPARE(Element<QLabel>(w, "Untertitel")->text(), u"Die Namenszahl 3 und ihre Bedeutung"_qs);
    QCOMPARE(Listeneintraege(w).value(1), Ausgabepuffer().zeile(2)); // untrimmed in the list
    QCOMPARE(Listeneintraege(w).value(0), QString());
    QCOMPARE(Element<QLabel>(w, "Titelzeile2")->text(), Tarotnamen1()(zahl));
    QCOMPARE(Element<QLabel>(w, "Titelzeile3")->text(), Runennamen1()(zahl));

    for (const char* name : {"Tarotbild", "Runenbild"}) {
        auto* bereich = Element<QLabel>(w, name);
        QVERIFY(bereich->isVisible());
        QCOMPARE(bereich->cursor().shape(), Qt::PointingHandCursor);
        const QPixmap bild = bereich->pixmap();
        const bool karte = qstrcmp(name, "Tarotbild") == 0;
        if (bilderDa) { // unscaled, from the top left
            QCOMPARE(bild.size(), karte ? Kartengroesse : Runengroesse);
            QVERIFY(Farbe_nahe(Mitte(bild), karte ? Kartenfarbe : Runenfarbe));
            QCOMPARE(bereich->alignment(), Qt::AlignLeft | Qt::AlignTop);
        } else { // placeholder filling the area
            QCOMPARE(bild.size(), bereich->size());
            QVERIFY(!Farbe_nahe(Mitte(bild), karte ? Kartenfarbe : Runenfarbe));
        }
    }
    QVERIFY(Element<QPushButton>(w, "Command1")->isVisible());
}

void tst_Ergebnisfenster::tageszahl() {
    Tageszahl_fuellen();
    const auto fenster = Fenster(u"Ausgabe3"_qs);
    fenster->show();
    QCOMPARE(fenster->windowTitle(), u"Die Deutung der Tageszahl"_qs);
    QCOMPARE(Element<QLabel>(fenster.get(), "Titelzeile1")->text(), Ausgabepuffer().Titel1);
    QCOMPARE(Element<QLabel>(fenster.get(), "Titelzeile2")->text(), Ausgabepuffer().Titel2);
    QCOMPARE(Element<QLabel>(fenster.get(), "Titelzeile3")->text(),
             u"Tagesdatum  : 12. Feburar 2024"_qs);
    // An empty first line, the text, and the break after the last line.
    QCOMPARE(Textfeldzeilen(fenster.get()),
             QStringList{QString()} + Tageszeilen + QStringList{QString()});
}

void tst_Ergebnisfenster::runeninfo_data() {
    QTest::addColumn<int>("rune");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("bildDa");
    QTest::newRow("rune 10 GIBOR, picture R18 from the lower-case folder")
        << 10 << u"Die Rune GIBOR"_qs << true;
    QTest::newRow("rune 1 FA, empty seventh line") << 1 << u"Die Rune FA"_qs << true;
    QTest::newRow("rune 4 OS, picture missing") << 4 << u"Die Rune OS"_qs << false;
}

void tst_Ergebnisfenster::runeninfo() {
    QFETCH(int, rune);
    QFETCH(QString, name);
    QFETCH(bool, bildDa);
    Ausgabepuffer().Deutungszahl = qint16(rune);
    const auto fenster = Fenster(u"Runeninfo"_qs);
    fenster->show();
    QWidget* w = fenster.get();

    QCOMPARE(fenster->windowTitle(), u"Die Bedeutung einer Rune"_qs);
    const QString titel = Element<QLabel>(w, "Titelzeile1")->text();
    QCOMPARE(titel, Runentextzeilen()(8 * rune - 7));
    if (!titel.isEmpty()) // empty only while the texts are left out of the build
        QCOMPARE(titel, name);

    QStringList sieben;
    for (int k = 1; k <= 7; ++k)
        sieben << Runentextzeilen()(8 * rune - 7 + k);
    QCOMPARE(Runenbeschreibung(rune), sieben.join(u"\r\n"_qs) + u"\r\n"_qs);
    QCOMPARE(Textfeldzeilen(w), sieben + QStringList{QString()});
    if (rune == 1)
        QCOMPARE(Textfeldzeilen(w).value(6), QString());

    auto* bild = Element<QLabel>(w, "Picture1");
    QVERIFY(bild->hasScaledContents());
    QCOMPARE(Farbe_nahe(Mitte(bild->pixmap()), Runenfarbe), bildDa);
    if (!bildDa)
        QCOMPARE(bild->pixmap().size(), bild->size());
}

void tst_Ergebnisfenster::bildanzeige_data() {
    QTest::addColumn<QString>("datei");
    QTest::addColumn<bool>("bildDa");
    QTest::newRow("A03 enlarged from BigBild/GA03.JPG") << u"A03.JPG"_qs << true;
    QTest::newRow("A12 has no enlarged picture") << u"A12.JPG"_qs << false;
}

void tst_Ergebnisfenster::bildanzeige() {
    QFETCH(QString, datei);
    QFETCH(bool, bildDa);
    Ausgabepuffer().Tarotbilddatei = datei;
    const auto fenster = Fenster(u"Bildanzeige"_qs);
    fenster->show();
    QCOMPARE(fenster->windowTitle(), u"Bild anzeigen"_qs);
    auto* bild = Element<QLabel>(fenster.get(), "Bild");
    QCOMPARE(bild->pixmap().size(), bildDa ? Grosskartengroesse : bild->size());
    QCOMPARE(Farbe_nahe(Mitte(bild->pixmap()), Kartenfarbe), bildDa);
}

void tst_Ergebnisfenster::bildklickOeffnetDetailfenster_data() {
    QTest::addColumn<QString>("bereich");
    QTest::addColumn<QString>("detail");
    QTest::newRow("tarot picture enlarges the card") << u"Tarotbild"_qs << u"f_Bildanzeige"_qs;
    QTest::newRow("rune picture describes the rune") << u"Runenbild"_qs << u"f_Runeninfo"_qs;
}

void tst_Ergebnisfenster::bildklickOeffnetDetailfenster() {
    QFETCH(QString, bereich);
    QFETCH(QString, detail);
    Namenszahl_fuellen(3);
    const auto fenster = Fenster(u"Ausgabe2"_qs);
    fenster->show();
    QWidget* flaeche = fenster->findChild<QWidget*>(bereich);
    Im_modalen_Fenster([&] { QTest::mouseClick(flaeche, Qt::LeftButton); },
                       [&](QWidget* modal) {
                           QCOMPARE(modal->metaObject()->className(), detail.toLatin1());
                           QCOMPARE(modal->parentWidget(), fenster.get());
                           QVERIFY(modal->isModal());
                           if (detail == u"f_Runeninfo")
                               QCOMPARE(Element<QLabel>(modal, "Titelzeile1")->text(),
                                        Runentextzeilen()(8 * 3 - 7));
                       });
}

void tst_Ergebnisfenster::zeilenPassenOhneSeitwaertsBlaettern_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<int>("breite");
    QTest::newRow("Ausgabe1 list, Courier New 12 bold") << u"Ausgabe1"_qs << 62;
    QTest::newRow("Ausgabe2 list, Courier New 11.25 bold") << u"Ausgabe2"_qs << 62;
    QTest::newRow("Ausgabe3 text box, Courier New 9.75") << u"Ausgabe3"_qs << 62;
    QTest::newRow("Runeninfo text box, 38 columns") << u"Runeninfo"_qs << 38;
}

void tst_Ergebnisfenster::zeilenPassenOhneSeitwaertsBlaettern() {
    QFETCH(QString, art);
    QFETCH(int, breite);
    // The widest glyphs, and enough lines for a vertical scroll bar.
    const QStringList zeilen(49, QString(breite, u'W'));
    Liste_fuellen(u"Breite"_qs, u"Breite"_qs, zeilen);
    Ausgabepuffer().Ausgabetext = zeilen.mid(0, 13).join(u"\r\n"_qs);
    Ausgabepuffer().Deutungszahl = 1;
    const auto fenster = Fenster(art);
    fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));

    if (auto* liste = fenster->findChild<QListWidget*>(u"Listfeld"_qs)) {
        QVERIFY(liste->verticalScrollBar()->isVisible());
        QCOMPARE(liste->horizontalScrollBar()->maximum(), 0);
        return;
    }
    auto* feld = Element<QPlainTextEdit>(fenster.get(), "Ausgabe");
    if (art == u"Runeninfo")
        feld->setPlainText(QString(breite, u'W'));
    const QFontMetrics masse(feld->font());
    const int bedarf = masse.horizontalAdvance(QString(breite, u'W')) +
                       2 * int(feld->document()->documentMargin()) + 2 * feld->frameWidth();
    QVERIFY2(bedarf <= feld->width(), qPrintable(u"%1 > %2"_qs.arg(bedarf).arg(feld->width())));
    for (QTextBlock b = feld->document()->begin(); b.isValid(); b = b.next())
        QCOMPARE(b.layout()->lineCount(), 1);
}

void tst_Ergebnisfenster::nichtsAbgeschnitten_data() {
    QTest::addColumn<QString>("art");
    for (const char* art : {"Ausgabe1", "Ausgabe2", "Ausgabe3", "Bildanzeige", "Runeninfo"})
        QTest::newRow(art) << QString::fromLatin1(art);
}

void tst_Ergebnisfenster::nichtsAbgeschnitten() {
    QFETCH(QString, art);
    Namenszahl_fuellen(3);
    Tageszahl_fuellen();
    const auto fenster = Fenster(art);
    fenster->show();
    for (QLabel* label : fenster->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const QSize bedarf = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        QVERIFY2(bedarf.width() <= label->contentsRect().width() &&
                     bedarf.height() <= label->contentsRect().height(),
                 qPrintable(label->objectName()));
    }
    for (QPushButton* knopf : fenster->findChildren<QPushButton*>())
        QVERIFY2(knopf->sizeHint().width() <= knopf->width() &&
                     knopf->fontMetrics().height() < knopf->height(),
                 qPrintable(knopf->objectName()));
}

void tst_Ergebnisfenster::eingabeSchliesst_data() {
    nichtsAbgeschnitten_data();
}

void tst_Ergebnisfenster::eingabeSchliesst() {
    QFETCH(QString, art);
    Namenszahl_fuellen(3);
    Tageszahl_fuellen();
    auto fenster = Fenster(art);
    fenster->show();
    QApplication::setActiveWindow(fenster.get());
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    auto* schliessen = Element<QPushButton>(fenster.get(), "Command1");
    QVERIFY(schliessen->isDefault());
    QWidget* fokus = fenster->focusWidget() ? fenster->focusWidget() : fenster.get();
    QTest::keyClick(fokus, Qt::Key_Return);
    QVERIFY(!fenster->isVisible());
}

void tst_Ergebnisfenster::eingabeAufKnopf_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("knopf");
    QTest::newRow("Ausgabe1") << u"Ausgabe1"_qs << u"Command2"_qs;
    QTest::newRow("Ausgabe2") << u"Ausgabe2"_qs << u"Command2"_qs;
    QTest::newRow("Ausgabe3") << u"Ausgabe3"_qs << u"Klemmbrett"_qs;
}

// Enter on the focused "&Clipboard" copies and leaves the window open.
void tst_Ergebnisfenster::eingabeAufKnopf() {
    QFETCH(QString, art);
    QFETCH(QString, knopf);
    Namenszahl_fuellen(3);
    Tageszahl_fuellen();
    auto fenster = Fenster(art);
    fenster->show();
    QApplication::setActiveWindow(fenster.get());
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    QGuiApplication::clipboard()->setText(u"vorher"_qs);
    auto* klemmbrett = fenster->findChild<QPushButton*>(knopf);
    klemmbrett->setFocus();
    QTest::keyClick(klemmbrett, Qt::Key_Return);
    QVERIFY(fenster->isVisible());
    QVERIFY(QGuiApplication::clipboard()->text() != u"vorher"_qs);
}

void tst_Ergebnisfenster::zwischenablage_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("erwartet");
    const QString liste = u"Die Namenszahl für Erika Mustermann\r\n\r\n"
                          u"          Die Namenszahl 3 und ihre Bedeutung     \r\n"_qs +
                          QString(62, u'x') + u"\r\nSchluss\r\n"_qs;
    QTest::newRow("Ausgabe1: heading, then lines 1 to Zeilenzahl")
        << u"Ausgabe1"_qs << u"Command2"_qs << liste;
    QTest::newRow("Ausgabe2: heading and list, no subtitle")
        << u"Ausgabe2"_qs << u"Command2"_qs << liste;
    QTest::newRow("Ausgabe3: three title lines, then the text")
        << u"Ausgabe3"_qs << u"Klemmbrett"_qs
        << u"Die Tageszahl für den Namen Erika Mustermann\r\n"
           u"Geburtsdatum: 3. März 1970\r\n"
           u"Tagesdatum  : 12. Feburar 2024\r\n"
           u"\r\n"
           u"Ein Tag, an dem Neues beginnen darf.\r\n"
           u"Was liegen blieb, kommt heute in Gang.\r\n"_qs;
}

void tst_Ergebnisfenster::zwischenablage() {
    QFETCH(QString, art);
    QFETCH(QString, knopf);
    QFETCH(QString, erwartet);
    Namenszahl_fuellen(3);
    Tageszahl_fuellen();
    const auto fenster = Fenster(art);
    fenster->show();
    QGuiApplication::clipboard()->setText(u"vorher"_qs);
    QTest::mouseClick(fenster->findChild<QPushButton*>(knopf), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), erwartet.toUtf8());
}

void tst_Ergebnisfenster::ausdruckAlsPdf_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QStringList>("koerper");
    QTest::newRow("Ausgabe2 heading and list")
        << u"Ausgabe2"_qs << u"Command3"_qs
        << QStringList{u"Die Namenszahl für Erika Mustermann"_qs,
                       u"Die Namenszahl 3 und ihre Bedeutung"_qs, u"Schluss"_qs};
    QTest::newRow("Ausgabe3 titles and text")
        << u"Ausgabe3"_qs << u"Drucken"_qs
        << QStringList{u"Die Tageszahl für den Namen Erika Mustermann"_qs,
                       u"Tagesdatum  : 12. Feburar 2024"_qs, Tageszeilen.last()};
    QTest::newRow("Ausgabe1 over several pages")
        << u"Ausgabe1"_qs << u"Command3"_qs << QStringList{u"Zeile 1"_qs, u"Zeile 150"_qs};
}

void tst_Ergebnisfenster::ausdruckAlsPdf() {
    QFETCH(QString, art);
    QFETCH(QString, knopf);
    QFETCH(QStringList, koerper);
    Namenszahl_fuellen(3);
    Tageszahl_fuellen();
    if (art == u"Ausgabe1") {
        QStringList lang;
        for (int i = 1; i <= 150; ++i)
            lang << u"Zeile %1"_qs.arg(i);
        Liste_fuellen(u"Lang"_qs, u"Lang"_qs, lang);
    }
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(u"ausdruck.pdf"_qs);
    Programmdrucker().setOutputFileName(pdf);
    const auto fenster = Fenster(art);
    fenster->show();
    QTest::mouseClick(fenster->findChild<QPushButton*>(knopf), Qt::LeftButton);

    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_qs, {u"-layout"_qs, pdf, u"-"_qs});
    QVERIFY(pdftotext.waitForFinished());
    const QString roh = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const QString text = roh.simplified();
    const QStringList erwartet =
        QStringList{u"Auszug aus dem Programm Ziru - "_qs + Werbezeile(),
                    u"Ausdruck nur für nichtkommerzielle Zwecke!"_qs, QString(63, u'-')} +
        koerper;
    qsizetype ab = 0;
    for (const QString& zeile : erwartet) {
        const qsizetype stelle = text.indexOf(zeile.simplified(), ab);
        QVERIFY2(stelle >= 0, qPrintable(u"fehlt oder nicht in Folge: "_qs + zeile));
        ab = stelle + zeile.simplified().size();
    }
    if (art == u"Ausgabe1") { // pages break; the header stands on the first page only
        QVERIFY(roh.count(u'\f') >= 2);
        QCOMPARE(text.count(u"Auszug aus dem Programm"_qs), 1);
    }
}

void tst_Ergebnisfenster::ohneDruckerAlsPdfSpeichern_data() {
    QTest::addColumn<bool>("annehmen");
    QTest::newRow("user saves the printout as a PDF file") << true;
    QTest::newRow("user declines, nothing is written") << false;
}

void tst_Ergebnisfenster::ohneDruckerAlsPdfSpeichern() {
    QFETCH(bool, annehmen);
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("Auf diesem Rechner ist ein Drucker eingerichtet.");
    Namenszahl_fuellen(3);
    const auto fenster = Fenster(u"Ausgabe1"_qs);
    fenster->show();
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(u"bericht"_qs); // the suffix is added
    QString frage;
    Im_modalen_Fenster(
        [&] { QTest::mouseClick(Element<QPushButton>(fenster.get(), "Command3"), Qt::LeftButton); },
        [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            frage = box->text();
            if (!annehmen)
                return; // closing the box answers "Nein"
            QTimer::singleShot(0, [&] {
                if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                    dialog->selectFile(datei);
                    QMetaObject::invokeMethod(dialog, "accept");
                }
            });
            box->button(QMessageBox::Yes)->click();
        });
    QVERIFY(frage.contains(u"kein Drucker"_qs));
    QCOMPARE(QFileInfo(datei + u".pdf"_qs).size() > 0, annehmen);
}

void tst_Ergebnisfenster::zweitesOeffnenHoltDasOffeneNachVorn() {
    Liste_fuellen(u"Die Initialendeutung"_qs, u"zuerst"_qs, {QString(), u"erste"_qs});
    Ergebnis_zeigen(Ergebnisart::Ausgabe1);
    QPointer<f_Ausgabe1> erstes = Einzelfenster<f_Ausgabe1>::offen();
    QVERIFY(erstes);
    Tageszahl_fuellen();
    Ergebnis_zeigen(Ergebnisart::Ausgabe3);
    QVERIFY(QTest::qWaitForWindowActive(Einzelfenster<f_Ausgabe3>::offen()));

    Liste_fuellen(u"Die Initialendeutung"_qs, u"danach"_qs, {QString(), u"zweite"_qs});
    Ergebnis_zeigen(Ergebnisart::Ausgabe1);
    QCOMPARE(Einzelfenster<f_Ausgabe1>::offen(), erstes.data());
    QVERIFY(QTest::qWaitForWindowActive(erstes.data()));
    QCOMPARE(Element<QLabel>(erstes, "Titelzeile")->text(), u"zuerst"_qs);
    QCOMPARE(Listeneintraege(erstes), (QStringList{QString(), u"erste"_qs}));
    int anzahl = 0;
    for (QWidget* fenster : QApplication::topLevelWidgets())
        anzahl += qobject_cast<f_Ausgabe1*>(fenster) && fenster->isVisible();
    QCOMPARE(anzahl, 1);
}

void tst_Ergebnisfenster::modalSchliesstDasOffeneGleicherArt() {
    Namenszahl_fuellen(3);
    Ergebnis_zeigen(Ergebnisart::Ausgabe2);
    QPointer<f_Ausgabe2> modelos = Einzelfenster<f_Ausgabe2>::offen();
    QWidget besitzer;
    besitzer.show();
    Ausgabepuffer().Kopfzeile = u"für den Gesamtbericht"_qs;
    Im_modalen_Fenster([&] { Ergebnis_zeigen(Ergebnisart::Ausgabe2, &besitzer, true); },
                       [&](QWidget* modal) {
                           QVERIFY(qobject_cast<f_Ausgabe2*>(modal));
                           QCOMPARE(modal->parentWidget(), &besitzer);
                           QVERIFY(!modelos || !modelos->isVisible());
                           QCOMPARE(Element<QLabel>(modal, "Titelzeile1")->text(),
                                    u"für den Gesamtbericht"_qs);
                       });
}

QTEST_MAIN(tst_Ergebnisfenster)
#include "tst_ergebnisfenster.moc"
