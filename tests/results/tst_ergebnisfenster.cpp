/*
 * Tests the result dialogs: the list window, the window with pictures, the day number window, the
 * enlarged picture and the rune description. Each test fills the shared output buffer with the
 * helpers below, builds a window with Fenster or Ergebnis_zeigen, and inspects its child widgets
 * by object name. Modal windows are handled by zero-delay timers, which fire inside the event loop
 * that the triggering call enters. Printouts are sent to PDF files through Programmdrucker and a
 * replaced save dialog (Dateiauswahl_ersetzen), then read back with pdftotext. initTestCase writes
 * the picture files into a temporary start folder once, and cleanup deletes leftover dialogs and
 * resets the printer file and the dialog replacement after every test.
 */
#include "common/Anfang.h"
#include "common/Drucker.h"
#include "common/Einzelfenster.h"
#include "common/Kopfzeile.h"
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

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// Colours and sizes of the picture files written in initTestCase; a test recognises a loaded
// picture by its size and the colour at its centre.
const QColor Kartenfarbe(200, 40, 40);
const QColor Runenfarbe(30, 40, 190);
const QSize Kartengroesse(133, 199), Runengroesse(83, 110), Grosskartengroesse(259, 397);

// JPG compression shifts colours slightly, so each channel may differ by up to 23. For example,
// (200, 40, 40) against (190, 50, 35) differs by 10, 10 and 5, which counts as near.
bool Farbe_nahe(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 &&
           qAbs(a.blue() - b.blue()) < 24;
}
// Samples the centre pixel only; a placeholder picture is expected to show some other colour
// there.
QColor Mitte(const QPixmap& bild) {
    return bild.toImage().pixelColor(bild.width() / 2, bild.height() / 2);
}

// A list result as the fillers leave it: lines above Zeilenzahl are left over
// from an earlier, longer result.
void Liste_fuellen(const QString& titel, const QString& kopf, const QStringList& zeilen) {
    // The buffer line count is stored as decimal text: three lines give "3", and an empty list
    // gives "0".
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
    // The list lines are the same four for every n, and only the pictures and names come from the
    // correspondence for n. The second line is padded with spaces, so the windows must trim it for
    // the subtitle.
    const Entsprechung e = Entsprechung_Namenszahl(n);
    Liste_fuellen(u"Die Deutung der Namenszahl"_qs, u"Die Namenszahl für Erika Mustermann"_qs,
                  {QString(), u"          Die Namenszahl 3 und ihre Bedeutung     "_qs,
                   QString(62, u'x'), u"Schluss"_qs});
    Puffer& p = Ausgabepuffer();
    p.Tarotkarte = e.tarotkarte;
    p.Tarotbilddatei = e.tarotbilddatei;
    p.Runenname = e.runenname;
    p.Runenbilddatei = e.runenbilddatei;
    // The rune number comes from the correspondence table, not from n.
    p.Deutungszahl = qint16(e.runennummer);
}

// Shared by the day number, printout and refill tests, which all expect exactly these two lines.
const QStringList Tageszeilen{u"Ein Tag, an dem Neues beginnen darf."_qs,
                              u"Was liegen blieb, kommt heute in Gang."_qs};

void Tageszahl_fuellen() {
    Puffer& p = Ausgabepuffer();
    p.Titel1 = u"Die Tageszahl für den Namen Erika Mustermann"_qs;
    p.Titel2 = u"Geburtsdatum: 3. März 1970"_qs;
    p.Titel3 = u"Tagesdatum  : 12. Februar 2024"_qs;
    // Because the text starts and ends with CRLF, the text box shows an empty first line and an
    // empty last line.
    p.Ausgabetext = u"\r\n"_qs + Tageszeilen.join(u"\r\n"_qs) + u"\r\n"_qs;
}

// Maps a kind name to a new dialog; any other name gives the rune window. The picture and rune
// windows take their file or number from the buffer when they are constructed, so the buffer must
// be set first.
std::unique_ptr<QDialog> Fenster(const QString& art) {
    if (art == u"Ausgabe1")
        return std::make_unique<f_Ausgabe1>();
    if (art == u"Ausgabe2")
        return std::make_unique<f_Ausgabe2>();
    if (art == u"Ausgabe3")
        return std::make_unique<f_Ausgabe3>();
    if (art == u"Bildanzeige")
        return std::make_unique<f_Bildanzeige>(Ausgabepuffer().Tarotbilddatei);
    return std::make_unique<f_Runeninfo>(Ausgabepuffer().Deutungszahl);
}

// Looks the child up by object name. If it is missing, the log names the control and a null
// pointer comes back to the caller.
template <typename T> T* Element(QWidget* fenster, const char* name) {
    T* element = fenster->findChild<T*>(QLatin1String(name));
    if (!element)
        qWarning("Steuerelement %s fehlt", name);
    return element;
}

// Entry texts in row order, so a comparison also checks the order.
QStringList Listeneintraege(QWidget* fenster) {
    const auto* liste = Element<QListWidget>(fenster, "Listfeld");
    QStringList eintraege;
    for (int i = 0; i < liste->count(); ++i)
        eintraege << liste->item(i)->text();
    return eintraege;
}

QStringList Textfeldzeilen(QWidget* fenster) {
    // Splits on '\n' because the plain text joins blocks with it; an empty last block yields a
    // trailing empty string.
    return Element<QPlainTextEdit>(fenster, "Ausgabe")->toPlainText().split(u'\n');
}

// Runs `pruefen` on the modal window that `ausloesen` opens, then closes it.
void Im_modalen_Fenster(const std::function<void()>& ausloesen,
                        const std::function<void(QWidget*)>& pruefen) {
    // The zero-delay timer can only fire once an event loop runs, which is the modal exec that
    // ausloesen starts. Closing the modal there lets exec return, so ausloesen returns too. If no
    // modal is active when the timer fires, gesehen stays false and the check fails.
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

// Runs `schritt` on the modal window of type T once it is the active one; the
// step may open the next modal window itself.
// Waiting ends with `wache`, so no step outlives its test; with `bereit` it
// also waits until the window is ready for the step.
template <typename T>
void Bei_Modal(QObject* wache, const std::function<void(T*)>& schritt,
               const std::function<bool(T*)>& bereit = {}) {
    // The wache object is the timer's context, so destroying it drops a pending pass. Until the
    // active modal widget is a T, and bereit accepts it if given, each pass schedules another
    // zero-delay pass. The wait therefore runs inside whatever event loop is current.
    QTimer::singleShot(0, wache, [wache, schritt, bereit] {
        auto* fenster = qobject_cast<T*>(QApplication::activeModalWidget());
        if (fenster && (!bereit || bereit(fenster)))
            schritt(fenster);
        else
            Bei_Modal<T>(wache, schritt, bereit);
    });
}

// The file dialog has read its folder and selected the name it offers.
bool Dialog_bereit(QFileDialog* dialog) {
    // Looks for the file dialog's internal view named "listView". It counts as ready once its
    // selection model has a selection, that is, once the folder is loaded and the offered name is
    // selected.
    auto* liste = dialog->findChild<QAbstractItemView*>(u"listView"_qs);
    return liste && liste->selectionModel() && liste->selectionModel()->hasSelection();
}

// The save dialog replaced by one that takes the name it is shown first.
class Vorschlag_annehmen {
public:
    // The replacement records the request and answers with the offered folder and name joined, as
    // if the user had accepted the proposal at once.
    Vorschlag_annehmen() {
        Dateiauswahl_ersetzen([this](const Dateidialogwunsch& w) {
            wunsch = w;
            return QDir(w.ordner).filePath(w.dateiname);
        });
    }
    // Passing an empty function restores the normal dialog when the object goes out of scope at
    // the end of the test.
    ~Vorschlag_annehmen() { Dateiauswahl_ersetzen({}); }
    // Holds the last request seen, or a default-constructed one if no dialog was asked for.
    Dateidialogwunsch wunsch;
};

// The program's printer as the printer set-up leaves it after "In PDF-Datei drucken".
void In_Pdf_Datei_drucken(const QString& datei) {
    Programmdrucker().setOutputFormat(QPrinter::PdfFormat);
    Programmdrucker().setOutputFileName(datei);
}

// A failed check here returns from this helper and marks the test failed, but the caller goes on.
void Datei_schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    QCOMPARE(datei.write(inhalt), inhalt.size());
}

// An unreadable or missing file gives an empty array, so a comparison with the old content fails
// for a file that was removed.
QByteArray Dateiinhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

// Writes the converted text to standard output ("-"). The default -layout keeps line layout and
// -bbox gives word boxes instead. An empty string comes back if the process does not finish in
// waitForFinished's default 30 seconds or cannot start.
QString Pdf_als_Text(const QString& pdf, const QStringList& art = {u"-layout"_qs}) {
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_qs, art + QStringList{pdf, u"-"_qs});
    if (!pdftotext.waitForFinished())
        return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace

// Each slot with a _data twin runs once per row of its table; m_start holds the start folder for
// the whole run.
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
    void ausdruckOeffnetWoDerLetzteLiegt();
    void ohneDruckerAlsPdfSpeichern_data();
    void ohneDruckerAlsPdfSpeichern();
    void pdfDateiNieOhneFrageErsetzt_data();
    void pdfDateiNieOhneFrageErsetzt();
    void druckfehlerNenntDateiUndGrund_data();
    void druckfehlerNenntDateiUndGrund();
    void ausdruckRaenderUndUmbruch();
    void langeKopfzeileGekuerzt_data();
    void langeKopfzeileGekuerzt();
    void neuesErgebnisFuelltDasOffene_data();
    void neuesErgebnisFuelltDasOffene();
    void bildklickZeigtEigeneKarte_data();
    void bildklickZeigtEigeneKarte();
    void modalSchliesstDasOffeneGleicherArt();

private:
    // Lives as long as the test object, so the pictures stay available to every test and are
    // removed at exit.
    QTemporaryDir m_start;
};

void tst_Ergebnisfenster::initTestCase() {
    // The tables are loaded first because the correspondences, names and rune texts used by the
    // tests are read from them.
    Tabellen_laden();
    QVERIFY(m_start.isValid());
    // Lower-case folder on purpose: the result windows ask for "Bilder".
    const QDir start(m_start.path());
    QVERIFY(start.mkpath(u"bilder"_qs) && start.mkpath(u"BigBild"_qs));
    // Writes a solid-coloured JPG. Only the name number 3 has both pictures, GA03 is the only
    // enlarged card, and the name number 5 has neither picture, so its windows must fall back to
    // placeholders.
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
    // Points the windows at the temporary folder, so they look for "Bilder" and "BigBild" under
    // it.
    Startverzeichnis_setzen(m_start.path());
}

void tst_Ergebnisfenster::cleanup() {
    // Deletes every remaining top-level dialog, including windows kept open by Einzelfenster, so a
    // QPointer kept by a test becomes null and the next test starts with none.
    for (QWidget* fenster : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(fenster))
            delete fenster;
    // Also undoes a printer set-up or dialog replacement left by a test that failed before its own
    // clean-up ran.
    Programmdrucker().setOutputFileName(QString());
    Dateiauswahl_ersetzen({});
}

// Columns: the window kind, the child's object name, the expected button or label text, and the
// expected tooltip. An empty text means the label's text is not checked, as for the picture area.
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

// The buffer is filled because the picture and rune windows read it when constructed.
void tst_Ergebnisfenster::beschriftungen() {
    QFETCH(QString, art);
    QFETCH(QString, element);
    QFETCH(QString, text);
    QFETCH(QString, tipp);
    Namenszahl_fuellen(3);
    const auto fenster = Fenster(art);
    QWidget* w = fenster->findChild<QWidget*>(element);
    QVERIFY(w);
    // The tooltip is always compared, so an empty tipp asserts that the control has no tooltip.
    QCOMPARE(w->toolTip(), tipp);
    // Text is compared for push buttons, and for labels only when a text is expected.
    if (auto* knopf = qobject_cast<QPushButton*>(w))
        QCOMPARE(knopf->text(), text);
    else if (auto* label = qobject_cast<QLabel*>(w); label && !text.isEmpty())
        QCOMPARE(label->text(), text);
}

void tst_Ergebnisfenster::listeZeigtZeilenBisZeilenzahl_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QStringList>("zeilen");
    // An empty first line, a padded line and a 62-character rule check that the list keeps lines
    // as they are, without trimming.
    const QStringList initialen{QString(), u"  Die Initialen E. M.   "_qs, u"Text"_qs,
                                QString(62, u'-')};
    QTest::newRow("Ausgabe1 initials") << u"Ausgabe1"_qs << initialen;
    QTest::newRow("Ausgabe1 one empty line") << u"Ausgabe1"_qs << QStringList{QString()};
    // With no lines, Zeilenzahl is "0" and all twenty "alt" lines must stay hidden.
    QTest::newRow("Ausgabe1 Zeilenzahl 0 gives an empty list") << u"Ausgabe1"_qs << QStringList{};
    QTest::newRow("Ausgabe2 name number") << u"Ausgabe2"_qs << initialen;
}

void tst_Ergebnisfenster::listeZeigtZeilenBisZeilenzahl() {
    QFETCH(QString, art);
    QFETCH(QStringList, zeilen);
    Liste_fuellen(u"Die Initialendeutung"_qs, u"Initialendeutung zu E. M."_qs, zeilen);
    const auto fenster = Fenster(art);
    // If the window read the buffer again on show, the title would read "später" and the check
    // below would fail.
    Liste_fuellen(u"später"_qs, u"später"_qs, {u"später"_qs}); // read once, never again
    fenster->show();

    QCOMPARE(fenster->windowTitle(), u"Die Initialendeutung"_qs);
    // The list window names its heading label "Titelzeile"; the other windows use "Titelzeile1".
    const char* kopf = art == u"Ausgabe1" ? "Titelzeile" : "Titelzeile1";
    QCOMPARE(Element<QLabel>(fenster.get(), kopf)->text(), u"Initialendeutung zu E. M."_qs);
    // Exact equality also proves that none of the "alt" lines beyond Zeilenzahl reached the list.
    QCOMPARE(Listeneintraege(fenster.get()), zeilen);
}

// Number 3 has both picture files in the start folder and number 5 has none.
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
    // zeile(2) counts from 1, so it matches list row 1.
    QCOMPARE(Listeneintraege(w).value(1), Ausgabepuffer().zeile(2)); // untrimmed in the list
    QCOMPARE(Listeneintraege(w).value(0), QString());
    // The names for the number come from the tarot and rune name tables, not from the buffer.
    QCOMPARE(Element<QLabel>(w, "Titelzeile2")->text(), Tarotnamen1()(zahl));
    QCOMPARE(Element<QLabel>(w, "Titelzeile3")->text(), Runennamen1()(zahl));

    for (const char* name : {"Tarotbild", "Runenbild"}) {
        auto* bereich = Element<QLabel>(w, name);
        QVERIFY(bereich->isVisible());
        // The hand cursor is expected on both areas because a click opens a detail window.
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

// The window title is fixed, while the three heading labels show Titel1 to Titel3 from the buffer.
void tst_Ergebnisfenster::tageszahl() {
    Tageszahl_fuellen();
    const auto fenster = Fenster(u"Ausgabe3"_qs);
    fenster->show();
    QCOMPARE(fenster->windowTitle(), u"Die Deutung der Tageszahl"_qs);
    QCOMPARE(Element<QLabel>(fenster.get(), "Titelzeile1")->text(), Ausgabepuffer().Titel1);
    QCOMPARE(Element<QLabel>(fenster.get(), "Titelzeile2")->text(), Ausgabepuffer().Titel2);
    QCOMPARE(Element<QLabel>(fenster.get(), "Titelzeile3")->text(),
             u"Tagesdatum  : 12. Februar 2024"_qs);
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
    // Runentextzeilen holds eight lines per rune: the title at 8 * rune - 7, then seven
    // description lines. Rune 10, for example, has its title at 73 and its description at 74 to
    // 80.
    QCOMPARE(titel, Runentextzeilen()(8 * rune - 7));
    if (!titel.isEmpty()) // empty only while the texts are left out of the build
        QCOMPARE(titel, name);

    QStringList sieben;
    for (int k = 1; k <= 7; ++k)
        sieben << Runentextzeilen()(8 * rune - 7 + k);
    // The seven lines are joined with CRLF plus a final CRLF, so the text box shows eight lines,
    // the last one empty.
    QCOMPARE(Runenbeschreibung(rune), sieben.join(u"\r\n"_qs) + u"\r\n"_qs);
    QCOMPARE(Textfeldzeilen(w), sieben + QStringList{QString()});
    // This row covers rune 1, whose seventh description line is expected empty, and the text box
    // must keep it as row 6.
    if (rune == 1)
        QCOMPARE(Textfeldzeilen(w).value(6), QString());

    auto* bild = Element<QLabel>(w, "Picture1");
    // The picture is stretched to the label, and a missing picture gives a placeholder of exactly
    // the label's size.
    QVERIFY(bild->hasScaledContents());
    QCOMPARE(Farbe_nahe(Mitte(bild->pixmap()), Runenfarbe), bildDa);
    if (!bildDa)
        QCOMPARE(bild->pixmap().size(), bild->size());
}

// The window is given the small card's file name and must find the enlarged picture under BigBild;
// A12 has none, so a placeholder is shown.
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
    // Without a picture, the pixmap is expected to fill the label; with one, it keeps the enlarged
    // file's size.
    QCOMPARE(bild->pixmap().size(), bildDa ? Grosskartengroesse : bild->size());
    QCOMPARE(Farbe_nahe(Mitte(bild->pixmap()), Kartenfarbe), bildDa);
}

void tst_Ergebnisfenster::bildklickOeffnetDetailfenster_data() {
    QTest::addColumn<QString>("bereich");
    QTest::addColumn<QString>("detail");
    QTest::newRow("tarot picture enlarges the card") << u"Tarotbild"_qs << u"f_Bildanzeige"_qs;
    QTest::newRow("rune picture describes the rune") << u"Runenbild"_qs << u"f_Runeninfo"_qs;
}

// A click on a picture area must open the matching detail window as a modal child of the result
// window.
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

// Sixty-two columns for the result windows and 38 for the rune window, each filled with 'W', the
// widest glyph.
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
    // The 49 lines fill the lists, and the first 13 joined with CRLF fill the day number text box.
    Liste_fuellen(u"Breite"_qs, u"Breite"_qs, zeilen);
    Ausgabepuffer().Ausgabetext = zeilen.mid(0, 13).join(u"\r\n"_qs);
    // The rune window reads rune 1 when it is constructed.
    Ausgabepuffer().Deutungszahl = 1;
    const auto fenster = Fenster(art);
    fenster->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));

    // List windows pass when the vertical bar shows and the horizontal bar has no range, meaning
    // no line is wider than the view.
    if (auto* liste = fenster->findChild<QListWidget*>(u"Listfeld"_qs)) {
        QVERIFY(liste->verticalScrollBar()->isVisible());
        QCOMPARE(liste->horizontalScrollBar()->maximum(), 0);
        return;
    }
    auto* feld = Element<QPlainTextEdit>(fenster.get(), "Ausgabe");
    if (art == u"Runeninfo")
        feld->setPlainText(QString(breite, u'W'));
    const QFontMetrics masse(feld->font());
    // The box needs the text width plus the document margin and the frame on both sides. With a 9
    // px glyph, 62 columns, margin 4 and frame 1, that is 558 + 8 + 2 = 568 pixels, which must not
    // exceed the widget width.
    const int bedarf = masse.horizontalAdvance(QString(breite, u'W')) +
                       2 * int(feld->document()->documentMargin()) + 2 * feld->frameWidth();
    QVERIFY2(bedarf <= feld->width(), qPrintable(u"%1 > %2"_qs.arg(bedarf).arg(feld->width())));
    // Each block laid out in exactly one line means that no line wrapped.
    for (QTextBlock b = feld->document()->begin(); b.isValid(); b = b.next())
        QCOMPARE(b.layout()->lineCount(), 1);
}

void tst_Ergebnisfenster::nichtsAbgeschnitten_data() {
    QTest::addColumn<QString>("art");
    for (const char* art : {"Ausgabe1", "Ausgabe2", "Ausgabe3", "Bildanzeige", "Runeninfo"})
        QTest::newRow(art) << QString::fromLatin1(art);
}

// Both fillers run, so every window kind has its real headings and texts to measure.
void tst_Ergebnisfenster::nichtsAbgeschnitten() {
    QFETCH(QString, art);
    Namenszahl_fuellen(3);
    Tageszahl_fuellen();
    const auto fenster = Fenster(art);
    fenster->show();
    // Every label with text must hold it on one line within its contents rectangle.
    for (QLabel* label : fenster->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        const QSize bedarf = label->fontMetrics().size(Qt::TextSingleLine, label->text());
        QVERIFY2(bedarf.width() <= label->contentsRect().width() &&
                     bedarf.height() <= label->contentsRect().height(),
                 qPrintable(label->objectName()));
    }
    // Every button must be at least as wide as its size hint and taller than its font's line
    // height.
    for (QPushButton* knopf : fenster->findChildren<QPushButton*>())
        QVERIFY2(knopf->sizeHint().width() <= knopf->width() &&
                     knopf->fontMetrics().height() < knopf->height(),
                 qPrintable(knopf->objectName()));
}

void tst_Ergebnisfenster::eingabeSchliesst_data() {
    // Runs once for each of the five window kinds.
    nichtsAbgeschnitten_data();
}

void tst_Ergebnisfenster::eingabeSchliesst() {
    QFETCH(QString, art);
    Namenszahl_fuellen(3);
    Tageszahl_fuellen();
    auto fenster = Fenster(art);
    fenster->show();
    // Key events only act in the active window, so the test waits until it is active.
    QApplication::setActiveWindow(fenster.get());
    QVERIFY(QTest::qWaitForWindowActive(fenster.get()));
    auto* schliessen = Element<QPushButton>(fenster.get(), "Command1");
    QVERIFY(schliessen->isDefault());
    // Sends Return to the focused control, or to the dialog itself when nothing has focus; the
    // default close button must then hide the window.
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
    // The clipboard is set to a known text first, so any change proves that the copy ran.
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
           u"Tagesdatum  : 12. Februar 2024\r\n"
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
    // Compares as UTF-8 bytes, so a difference in CR or umlauts shows up byte for byte.
    QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), erwartet.toUtf8());
}

void tst_Ergebnisfenster::ausdruckAlsPdf_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("knopf");
    // Body lines that must appear after the fixed header, in this order.
    QTest::addColumn<QStringList>("koerper");
    QTest::newRow("Ausgabe2 heading and list")
        << u"Ausgabe2"_qs << u"Command3"_qs
        << QStringList{u"Die Namenszahl für Erika Mustermann"_qs,
                       u"Die Namenszahl 3 und ihre Bedeutung"_qs, u"Schluss"_qs};
    QTest::newRow("Ausgabe3 titles and text")
        << u"Ausgabe3"_qs << u"Drucken"_qs
        << QStringList{u"Die Tageszahl für den Namen Erika Mustermann"_qs,
                       u"Tagesdatum  : 12. Februar 2024"_qs, Tageszeilen.last()};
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
        // A hundred and fifty lines force the list printout over more than one page.
        QStringList lang;
        for (int i = 1; i <= 150; ++i)
            lang << u"Zeile %1"_qs.arg(i);
        Liste_fuellen(u"Lang"_qs, u"Lang"_qs, lang);
    }
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(u"ausdruck.pdf"_qs);
    In_Pdf_Datei_drucken(pdf);
    const auto fenster = Fenster(art);
    fenster->show();
    Vorschlag_annehmen dialog;
    QTest::mouseClick(fenster->findChild<QPushButton*>(knopf), Qt::LeftButton);
    QCOMPARE(dialog.wunsch.dateiname, u"ausdruck.pdf"_qs); // the set-up's name comes first

    // Simplifying collapses the layout's runs of spaces, and each expected line is simplified too
    // before it is searched.
    const QString roh = Pdf_als_Text(pdf);
    const QString text = roh.simplified();
    const QStringList erwartet =
        QStringList{u"Auszug aus dem Programm Ziru - "_qs + Werbezeile(),
                    u"Ausdruck nur für nichtkommerzielle Zwecke!"_qs, QString(63, u'-')} +
        koerper;
    // Each search starts after the previous match, which enforces the order. If the first line is
    // found at 0 with 40 characters, the next search starts at 40.
    qsizetype ab = 0;
    for (const QString& zeile : erwartet) {
        const qsizetype stelle = text.indexOf(zeile.simplified(), ab);
        QVERIFY2(stelle >= 0, qPrintable(u"fehlt oder nicht in Folge: "_qs + zeile));
        ab = stelle + zeile.simplified().size();
    }
    if (art == u"Ausgabe1") { // pages break; the header stands on the first page only
        // pdftotext ends each page with a form feed, so two or more form feeds mean at least two
        // pages.
        QVERIFY(roh.count(u'\f') >= 2);
        QCOMPARE(text.count(u"Auszug aus dem Programm"_qs), 1);
    }
}

// The next printout's dialog opens where the last printout of the run went, with the name
// the printer set-up gives.
void tst_Ergebnisfenster::ausdruckOeffnetWoDerLetzteLiegt() {
    // The first request must offer the folder from the printer set-up. The replacement then
    // answers with erster.pdf in another folder.
    QTemporaryDir eingerichtet;
    QTemporaryDir gewaehlt;
    In_Pdf_Datei_drucken(QDir(eingerichtet.path()).filePath(u"ausdruck.pdf"_qs));
    Namenszahl_fuellen(3);
    const auto fenster = Fenster(u"Ausgabe1"_qs);
    fenster->show();
    QList<Dateidialogwunsch> wuensche;
    Dateiauswahl_ersetzen([&](const Dateidialogwunsch& wunsch) {
        wuensche << wunsch;
        return QDir(gewaehlt.path()).filePath(u"erster.pdf"_qs);
    });
    // Two printouts in the same window; both go to erster.pdf because the replacement always
    // returns that path.
    for (int mal = 0; mal < 2; ++mal)
        QTest::mouseClick(Element<QPushButton>(fenster.get(), "Command3"), Qt::LeftButton);
    QCOMPARE(wuensche.size(), 2);
    // cleanPath removes trailing separators and dot segments, so the folders compare as plain
    // paths.
    QCOMPARE(QDir::cleanPath(wuensche[0].ordner), eingerichtet.path());
    QCOMPARE(QDir::cleanPath(wuensche[1].ordner), gewaehlt.path());
    // The second request keeps the set-up's file name even though its folder follows the last file
    // chosen.
    QCOMPARE(wuensche[1].dateiname, u"ausdruck.pdf"_qs);
    QVERIFY(QFileInfo(QDir(gewaehlt.path()).filePath(u"erster.pdf"_qs)).size() > 0);
}

void tst_Ergebnisfenster::ohneDruckerAlsPdfSpeichern_data() {
    QTest::addColumn<bool>("annehmen");
    QTest::newRow("user saves the printout as a PDF file") << true;
    QTest::newRow("user declines, nothing is written") << false;
}

void tst_Ergebnisfenster::ohneDruckerAlsPdfSpeichern() {
    QFETCH(bool, annehmen);
    // The question only comes when no printer is installed, so the test is skipped on machines
    // that have one.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("Auf diesem Rechner ist ein Drucker eingerichtet.");
    Namenszahl_fuellen(3);
    const auto fenster = Fenster(u"Ausgabe1"_qs);
    fenster->show();
    QTemporaryDir ordner;
    // The name is given without a suffix; the test expects ".pdf" to be added to it.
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
            // This timer is scheduled before Yes is clicked, so it fires inside the file dialog's
            // exec that the click starts. The dialog is the real one, since cleanup removed any
            // replacement.
            QTimer::singleShot(0, [&] {
                if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                    dialog->selectFile(datei);
                    QMetaObject::invokeMethod(dialog, "accept");
                }
            });
            box->button(QMessageBox::Yes)->click();
        });
    QVERIFY(frage.contains(u"kein Drucker"_qs));
    // QFileInfo reports size 0 for a missing file, so a declined question must leave no file.
    QCOMPARE(QFileInfo(datei + u".pdf"_qs).size() > 0, annehmen);
}

void tst_Ergebnisfenster::pdfDateiNieOhneFrageErsetzt_data() {
    // In the rows, print.pdf is the set-up file and already exists, frueher.pdf exists too, and
    // neu.pdf does not.
    QTest::addColumn<QString>("tippen"); // empty: the name the dialog offers
    QTest::addColumn<bool>("frage");
    QTest::addColumn<bool>("ersetzen");
    QTest::addColumn<QString>("geschrieben"); // the file that holds the printout afterwards
    QTest::newRow("set-up file exists, replacing declined")
        << QString() << true << false << QString();
    QTest::newRow("set-up file exists, replacing agreed")
        << QString() << true << true << u"print.pdf"_qs;
    QTest::newRow("typed without .pdf, that file exists, declined")
        << u"frueher"_qs << true << false << QString();
    QTest::newRow("typed without .pdf, a new file") << u"neu"_qs << false << false << u"neu.pdf"_qs;
}

// With the printer set up to print into a PDF file, every printout asks for the
// file in the save dialog, and an existing file is replaced only when agreed.
void tst_Ergebnisfenster::pdfDateiNieOhneFrageErsetzt() {
    QFETCH(QString, tippen);
    QFETCH(bool, frage);
    QFETCH(bool, ersetzen);
    QFETCH(QString, geschrieben);
    QTemporaryDir ordner;
    const QByteArray alt("ein früherer Ausdruck");
    for (const QString name : {u"print.pdf"_qs, u"frueher.pdf"_qs})
        Datei_schreiben(ordner.filePath(name), alt);
    In_Pdf_Datei_drucken(ordner.filePath(u"print.pdf"_qs));
    Namenszahl_fuellen(3);
    const auto fenster = Fenster(u"Ausgabe1"_qs);
    fenster->show();

    QString vorgabe;
    bool gefragt = false;
    // The guard lives until the test returns. Its destruction then cancels any wait still pending,
    // such as the message-box wait when no question comes.
    QObject wache;
    // Waits until the save dialog is ready and records the offered path, types a name if a row
    // gives one, and sets up the message-box wait before accepting, so that wait is already
    // pending when the box opens.
    Bei_Modal<QFileDialog>(
        &wache,
        [&](QFileDialog* dialog) {
            vorgabe = dialog->selectedFiles().value(0);
            if (!tippen.isEmpty()) {
                auto* feld = dialog->findChild<QLineEdit*>(u"fileNameEdit"_qs);
                // Typing replaces the offered name only in a focused box, as a user's would.
                QApplication::setActiveWindow(dialog);
                feld->setFocus();
                feld->clear();
                QTest::keyClicks(feld, tippen);
            }
            Bei_Modal<QMessageBox>(&wache, [&](QMessageBox* box) {
                gefragt = true;
                if (!ersetzen) // the dialog stays open; the user gives up
                    Bei_Modal<QFileDialog>(&wache, [](QFileDialog* d) { d->reject(); });
                box->button(ersetzen ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            QMetaObject::invokeMethod(dialog, "accept");
        },
        Dialog_bereit);
    QTest::mouseClick(Element<QPushButton>(fenster.get(), "Command3"), Qt::LeftButton);

    QCOMPARE(QFileInfo(vorgabe).fileName(), u"print.pdf"_qs);
    // absoluteFilePath resolves the temporary folder the same way the dialog's path is resolved.
    QCOMPARE(QFileInfo(vorgabe).absolutePath(), QFileInfo(ordner.path()).absoluteFilePath());
    QCOMPARE(gefragt, frage);
    // Every file except the one named in the row must keep its old bytes.
    for (const QString name : {u"print.pdf"_qs, u"frueher.pdf"_qs})
        if (name != geschrieben)
            QCOMPARE(Dateiinhalt(ordner.filePath(name)), alt);
    if (!geschrieben.isEmpty())
        QVERIFY(Dateiinhalt(ordner.filePath(geschrieben)).startsWith("%PDF"));
    // No dialog may remain open after the printout, whichever way it ended.
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_Ergebnisfenster::druckfehlerNenntDateiUndGrund_data() {
    QTest::addColumn<QString>("ziel");
    QTest::addColumn<QString>("grund");
    QTest::newRow("folder missing")
        << u"fehlt/print.pdf"_qs << u"Der Ordner ist nicht vorhanden."_qs;
    QTest::newRow("a folder of that name")
        << u"ordner.pdf"_qs << u"Unter diesem Namen steht ein Ordner, keine Datei."_qs;
    QTest::newRow("folder without write permission")
        << u"gesperrt/print.pdf"_qs
        << u"Sie haben keine Berechtigung für diese Datei oder ihren Ordner."_qs;
}

void tst_Ergebnisfenster::druckfehlerNenntDateiUndGrund() {
    QFETCH(QString, ziel);
    QFETCH(QString, grund);
    QTemporaryDir ordner;
    const QDir basis(ordner.path());
    // ordner.pdf is made a folder, and gesperrt keeps only read and execute permission for its
    // owner.
    QVERIFY(basis.mkpath(u"ordner.pdf"_qs) && basis.mkpath(u"gesperrt"_qs));
    QFile::setPermissions(basis.filePath(u"gesperrt"_qs), QFile::ReadOwner | QFile::ExeOwner);
    // Some users can write despite the permissions, for example an administrator, so that row is
    // skipped for them.
    if (ziel.startsWith(u"gesperrt") && QFileInfo(basis.filePath(u"gesperrt"_qs)).isWritable())
        QSKIP("Für diesen Benutzer gilt kein Schreibschutz (Verwalter).");
    const QString datei = basis.absoluteFilePath(ziel);
    In_Pdf_Datei_drucken(datei);
    Namenszahl_fuellen(3);
    const auto fenster = Fenster(u"Ausgabe1"_qs);
    fenster->show();
    // The replacement returns the set-up path unchanged, so the failure happens only when the
    // printout is written.
    Vorschlag_annehmen dialog;
    QString meldung, titel;
    Im_modalen_Fenster(
        [&] { QTest::mouseClick(Element<QPushButton>(fenster.get(), "Command3"), Qt::LeftButton); },
        [&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            meldung = box->text();
            titel = box->windowTitle();
        });
    // Write permission is restored so the temporary folder and its contents can be removed.
    QFile::setPermissions(basis.filePath(u"gesperrt"_qs),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(titel, u"Ziru-Fehlermeldung"_qs);
    // The message names the target with native separators, followed by the reason the row expects.
    QCOMPARE(meldung, u"Der Ausdruck konnte nicht in "_qs + QDir::toNativeSeparators(datei) +
                          u" gespeichert werden: "_qs + grund);
}

// Margins of 20 mm left and right and 15 mm top and bottom; a heading wider than
// the page goes on in a second line instead of running off it.
void tst_Ergebnisfenster::ausdruckRaenderUndUmbruch() {
    // Twenty-four distinct words make a heading wider than the page, and each one can be found in
    // the word list afterwards.
    QStringList woerter;
    for (int i = 1; i <= 24; ++i)
        woerter << u"Namensteil%1"_qs.arg(i);
    QStringList zeilen;
    for (int i = 1; i <= 80; ++i)
        zeilen << QString(62, QChar(u'a' + i % 26));
    Liste_fuellen(u"Lang"_qs, u"Buchstabendeutung zu "_qs + woerter.join(u' '), zeilen);
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(u"raender.pdf"_qs);
    In_Pdf_Datei_drucken(pdf);
    const auto fenster = Fenster(u"Ausgabe1"_qs);
    fenster->show();
    Vorschlag_annehmen dialog;
    QTest::mouseClick(Element<QPushButton>(fenster.get(), "Command3"), Qt::LeftButton);

    // One entry per word: its page, its box in points, its text.
    const QString kasten = Pdf_als_Text(pdf, {u"-bbox"_qs});
    // Only the first page's size is read, and every word on every page is checked against it.
    const QRegularExpression seite(uR"re(<page width="([\d.]+)" height="([\d.]+)")re"_qs);
    const auto masse = seite.match(kasten);
    QVERIFY(masse.hasMatch());
    const double breite = masse.captured(1).toDouble(), hoehe = masse.captured(2).toDouble();
    const QRegularExpression wort(
        uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<)re"_qs);
    // Points per millimetre, about 2.835, so 20 mm is about 56.7 points and 15 mm about 42.5
    // points.
    constexpr double mm = 72 / 25.4;
    double links = breite, rechts = 0, oben = hoehe, unten = 0;
    QSet<int> kopfzeilen;
    QStringList gefunden;
    // Tracks the extreme word edges over all pages, and the distinct rounded top edges of the
    // heading's words.
    for (const auto& m : wort.globalMatch(kasten)) {
        links = qMin(links, m.captured(1).toDouble());
        oben = qMin(oben, m.captured(2).toDouble());
        rechts = qMax(rechts, m.captured(3).toDouble());
        unten = qMax(unten, m.captured(4).toDouble());
        if (m.captured(5).startsWith(u"Namensteil")) {
            gefunden << m.captured(5);
            kopfzeilen.insert(qRound(m.captured(2).toDouble()));
        }
    }
    QCOMPARE(gefunden, woerter); // every word, in order: nothing cut off
    // Heading words at two or more heights mean that the heading wrapped onto a second line.
    QVERIFY2(kopfzeilen.size() >= 2, "the heading did not wrap");
    // The left edge must lie within 1.5 points of 20 mm, and the right edge must not go past 20 mm
    // from the page's right side.
    QVERIFY2(qAbs(links - 20 * mm) < 1.5, qPrintable(QString::number(links / mm)));
    QVERIFY2(rechts <= breite - 20 * mm, qPrintable(QString::number((breite - rechts) / mm)));
    // The top edge must lie between 15 mm and 20 mm, and the bottom edge must keep at least 15 mm
    // to the page's bottom.
    QVERIFY2(oben >= 15 * mm - 0.5 && oben < 20 * mm, qPrintable(QString::number(oben / mm)));
    QVERIFY2(unten <= hoehe - 15 * mm, qPrintable(QString::number((hoehe - unten) / mm)));
}

void tst_Ergebnisfenster::langeKopfzeileGekuerzt_data() {
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("kopf");
    QTest::addColumn<bool>("lang");
    // Thirty W's and long name parts make a heading far wider than any window.
    const QString lang = u"Die Namenszahl für "_qs + QString(30, QChar(u'W')) +
                         u" von Hohenzollern-"
                         u"Sigmaringen und Schwarzenberg-Hohenlohe"_qs;
    QTest::newRow("list window, long name") << u"Ausgabe1"_qs << lang << true;
    QTest::newRow("picture window, long name") << u"Ausgabe2"_qs << lang << true;
    QTest::newRow("day number window, long name") << u"Ausgabe3"_qs << lang << true;
    QTest::newRow("short heading has no tooltip")
        << u"Ausgabe2"_qs << u"Die Namenszahl für Anna"_qs << false;
}

// Shown cut short with "…" in the band and whole in the tooltip; printout and
// clipboard keep it whole.
void tst_Ergebnisfenster::langeKopfzeileGekuerzt() {
    QFETCH(QString, art);
    QFETCH(QString, kopf);
    QFETCH(bool, lang);
    Namenszahl_fuellen(3);
    // Each filler overwrites the heading, so the heading is set after each one and every window
    // kind shows kopf.
    Ausgabepuffer().Kopfzeile = kopf;
    Tageszahl_fuellen();
    Ausgabepuffer().Titel1 = kopf;
    const auto fenster = Fenster(art);
    fenster->show();
    auto* titel =
        Element<Kopfzeile>(fenster.get(), art == u"Ausgabe1" ? "Titelzeile" : "Titelzeile1");
    QCOMPARE(titel->text(), kopf);
    QCOMPARE(titel->passt(), !lang);
    // The full heading goes into the tooltip only when it was shortened; a fitting heading has no
    // tooltip.
    QCOMPARE(titel->toolTip(), lang ? kopf : QString());
    QTest::mouseClick(
        fenster->findChild<QPushButton*>(art == u"Ausgabe3" ? u"Klemmbrett"_qs : u"Command2"_qs),
        Qt::LeftButton);
    // The clipboard must begin with the full heading, not the shortened one.
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(kopf + u"\r\n"_qs));
}

void tst_Ergebnisfenster::neuesErgebnisFuelltDasOffene_data() {
    // The kinds are stored as int and turned back into Ergebnisart where needed.
    QTest::addColumn<int>("art");
    QTest::addColumn<int>("andere"); // a window of another kind opened between the two
    QTest::newRow("list window") << int(Ergebnisart::Ausgabe1) << int(Ergebnisart::Ausgabe3);
    QTest::newRow("window with pictures")
        << int(Ergebnisart::Ausgabe2) << int(Ergebnisart::Ausgabe1);
    QTest::newRow("day number window") << int(Ergebnisart::Ausgabe3) << int(Ergebnisart::Ausgabe2);
}

// A new result refills the open window of its kind and brings it to the front;
// the first window stays the only one of its kind.
void tst_Ergebnisfenster::neuesErgebnisFuelltDasOffene() {
    QFETCH(int, art);
    QFETCH(int, andere);
    // Fills every part of the buffer, so any kind shows "Ergebnis n" as its heading, and then
    // shows the result.
    const auto fuellen = [](int art, int n) {
        Namenszahl_fuellen(n);
        Liste_fuellen(u"Die Deutung der Namenszahl"_qs, u"Ergebnis %1"_qs.arg(n),
                      {QString(), u"Zeile von %1"_qs.arg(n)});
        Tageszahl_fuellen();
        Ausgabepuffer().Titel1 = u"Ergebnis %1"_qs.arg(n);
        Ergebnis_zeigen(Ergebnisart(art));
    };
    // Returns the open Einzelfenster instance of that kind; Ausgabe3 leaves the switch and is
    // handled by the last return.
    const auto offenes = [](int art) -> QWidget* {
        switch (Ergebnisart(art)) {
        case Ergebnisart::Ausgabe1:
            return Einzelfenster<f_Ausgabe1>::offen();
        case Ergebnisart::Ausgabe2:
            return Einzelfenster<f_Ausgabe2>::offen();
        case Ergebnisart::Ausgabe3:
            break;
        }
        return Einzelfenster<f_Ausgabe3>::offen();
    };
    fuellen(art, 3);
    // The QPointer becomes null if the window is deleted, so a replaced window would fail the
    // later comparison.
    QPointer<QWidget> erstes = offenes(art);
    QVERIFY(erstes);
    // A window of another kind comes to the front, so the third result must bring the first window
    // back.
    fuellen(andere, 4);
    QVERIFY(QTest::qWaitForWindowActive(offenes(andere)));

    fuellen(art, 5);
    QCOMPARE(offenes(art), erstes.data());
    QVERIFY(QTest::qWaitForWindowActive(erstes.data()));
    const char* kopf = Ergebnisart(art) == Ergebnisart::Ausgabe1 ? "Titelzeile" : "Titelzeile1";
    QCOMPARE(Element<QLabel>(erstes, kopf)->text(), u"Ergebnis 5"_qs);
    if (Ergebnisart(art) == Ergebnisart::Ausgabe3)
        QCOMPARE(Textfeldzeilen(erstes),
                 QStringList{QString()} + Tageszeilen + QStringList{QString()});
    else
        QCOMPARE(Listeneintraege(erstes), (QStringList{QString(), u"Zeile von 5"_qs}));
    if (Ergebnisart(art) == Ergebnisart::Ausgabe2) {
        QCOMPARE(Element<QLabel>(erstes, "Titelzeile2")->text(), Tarotnamen1()(5));
        QCOMPARE(Element<QLabel>(erstes, "Titelzeile3")->text(), Runennamen1()(5));
        // The subtitle is the trimmed second list line, here "Zeile von 5".
        QCOMPARE(Element<QLabel>(erstes, "Untertitel")->text(), u"Zeile von 5"_qs);
        // Name number 5 has no picture files here: placeholders replace the red card.
        QVERIFY(!Farbe_nahe(Mitte(Element<QLabel>(erstes, "Tarotbild")->pixmap()), Kartenfarbe));
    }
    // Counts the visible top-level windows of exactly the first window's class; there must be one.
    int anzahl = 0;
    for (QWidget* fenster : QApplication::topLevelWidgets())
        anzahl += fenster->isVisible() && fenster->metaObject() == erstes->metaObject();
    QCOMPARE(anzahl, 1);
}

void tst_Ergebnisfenster::bildklickZeigtEigeneKarte_data() {
    QTest::addColumn<QString>("danach");
    QTest::newRow("after another name number") << u"Namenszahl"_qs;
    QTest::newRow("after a tarot overview click") << u"Tarot"_qs;
    QTest::newRow("after a rune overview click") << u"Rune"_qs;
}

// Each picture opens the card or rune its window shows, whatever the buffer holds by then.
void tst_Ergebnisfenster::bildklickZeigtEigeneKarte() {
    QFETCH(QString, danach);
    Namenszahl_fuellen(3);
    const auto fenster = Fenster(u"Ausgabe2"_qs);
    fenster->show();
    if (danach == u"Namenszahl")
        Namenszahl_fuellen(7);
    else if (danach == u"Tarot")
        Ausgabepuffer().Tarotbilddatei = u"A12.JPG"_qs;
    else
        Ausgabepuffer().Deutungszahl = 10;

    Im_modalen_Fenster(
        [&] { QTest::mouseClick(fenster->findChild<QWidget*>(u"Tarotbild"_qs), Qt::LeftButton); },
        [&](QWidget* modal) {
            const QPixmap karte = Element<QLabel>(modal, "Bild")->pixmap();
            QCOMPARE(karte.size(), Grosskartengroesse); // GA03.JPG, the only enlarged card here
            QVERIFY(Farbe_nahe(Mitte(karte), Kartenfarbe));
        });
    Im_modalen_Fenster(
        [&] { QTest::mouseClick(fenster->findChild<QWidget*>(u"Runenbild"_qs), Qt::LeftButton); },
        [&](QWidget* modal) {
            QCOMPARE(Element<QLabel>(modal, "Titelzeile1")->text(), Runentextzeilen()(8 * 3 - 7));
            QCOMPARE(Textfeldzeilen(modal).value(0), Runentextzeilen()(8 * 3 - 6));
        });
}

void tst_Ergebnisfenster::modalSchliesstDasOffeneGleicherArt() {
    // First a result window of this kind is shown the usual way.
    Namenszahl_fuellen(3);
    Ergebnis_zeigen(Ergebnisart::Ausgabe2);
    QPointer<f_Ausgabe2> modelos = Einzelfenster<f_Ausgabe2>::offen();
    QWidget besitzer;
    besitzer.show();
    Ausgabepuffer().Kopfzeile = u"für den Gesamtbericht"_qs;
    // Showing the same kind with an owner and true must open a modal window under that owner, and
    // the earlier one must be gone or hidden.
    Im_modalen_Fenster([&] { Ergebnis_zeigen(Ergebnisart::Ausgabe2, &besitzer, true); },
                       [&](QWidget* modal) {
                           QVERIFY(qobject_cast<f_Ausgabe2*>(modal));
                           QCOMPARE(modal->parentWidget(), &besitzer);
                           QVERIFY(!modelos || !modelos->isVisible());
                           // The modal window reads the heading that was set after the first
                           // window opened.
                           QCOMPARE(Element<QLabel>(modal, "Titelzeile1")->text(),
                                    u"für den Gesamtbericht"_qs);
                       });
}

// Creates the application object and runs the private slots in declaration order; the moc include
// supplies the code for the Q_OBJECT class declared in this file.
QTEST_MAIN(tst_Ergebnisfenster)
#include "tst_ergebnisfenster.moc"
