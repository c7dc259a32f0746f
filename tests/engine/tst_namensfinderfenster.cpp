// The window "Der Namensfinder" driven by keys and clicks: a search from the first key to the
// clipboard, sorting, Der Rechenweg for a row, cancelling with Esc, and the own list from a
// file (good, with unusable lines, not UTF-8).
#include "Fensterbedienung.h"
#include "common/Anfang.h"
#include "common/Drucker.h"
#include "common/Einzelfenster.h"
#include "common/Hilfeseite.h"
#include "engine/Namensfinder.h"
#include "engine/f_Namensfinder.h"
#include "engine/f_Rechenweg.h"
#include "tables/Tabellen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <array>

namespace {

// Answers each message box (with OK, or the given button) and keeps its text.
class Meldungen : public QObject {
public:
    // A zero-interval timer fires whenever the event loop is idle, including inside a message
    // box's own modal loop. This lets the test answer a box that would otherwise block the calling
    // code. Only a QMessageBox that is the active modal widget is handled; other dialogs are
    // ignored.
    explicit Meldungen(QMessageBox::StandardButton antwort = QMessageBox::Ok) {
        m_takt.setInterval(0);
        connect(&m_takt, &QTimer::timeout, this, [this, antwort] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texte << box->text();
                box->button(antwort)->click();
            }
        });
        m_takt.start();
    }
    QStringList texte;

private:
    QTimer m_takt;
};

// Reads the display text through the view's model, so rows come in the order currently shown,
// including after a header click sorts them.
QString Zelle(QTableView* tabelle, int zeile, int spalte) {
    return tabelle->model()->index(zeile, spalte).data().toString();
}

} // namespace

class tst_Namensfinderfenster : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // Closing every window after each case makes init show a fresh window with default inputs.
    void cleanup() { alleFensterSchliessen(); }
    void findenBisZwischenablage();
    void sortieren();
    void zeileZeigtRechenweg();
    void ohneNamenszahl();
    void escBrichtAb();
    void fortschrittUndAbbrechen();
    void drucken();
    void eigeneListeAusDatei_data();
    void eigeneListeAusDatei();

private:
    // Starts the search with Enter in `wo` and waits for its end.
    void suchen(QWidget* wo);

    f_Namensfinder* m_fenster = nullptr;
    QTemporaryDir m_ordner;
    // Cases set this before any action that opens a file dialog.
    QString m_auswahl; // what the file dialog answers
};

void tst_Namensfinderfenster::initTestCase() {
    Tabellen_laden();
    QVERIFY(m_ordner.isValid());
    // Installed once for the whole run. The replacement returns whatever m_auswahl holds at the
    // moment the dialog is asked for.
    Dateiauswahl_ersetzen([this](const Dateidialogwunsch&) { return m_auswahl; });
}

void tst_Namensfinderfenster::init() {
    // The same Einzelfenster type's offen() is used later to check whether this window is still
    // open.
    m_fenster = Einzelfenster<f_Namensfinder>::zeigen();
}

void tst_Namensfinderfenster::suchen(QWidget* wo) {
    // The spy is attached before the key press so a search that ends at once is still counted.
    QSignalSpy ende(m_fenster, &f_Namensfinder::Suche_beendet);
    wo->setFocus();
    QTest::keyClick(wo, Qt::Key_Return);
    // Ten seconds is the limit for any search started this way.
    QVERIFY(ende.wait(10'000));
}

void tst_Namensfinderfenster::findenBisZwischenablage() {
    QCOMPARE(m_fenster->windowTitle(), u"Der Namensfinder"_qs);
    QCOMPARE(Hilfeseite(m_fenster), u"namensfinder.html"_qs);
    auto* familie = Teil<QLineEdit>(m_fenster, u"Familienname"_qs);
    QCOMPARE(m_fenster->focusWidget(), familie);
    QCOMPARE(Teil<QComboBox>(m_fenster, u"InneresIch"_qs)->currentText(), u"beliebig"_qs);

    tippen(familie, u"Müller"_qs);
    QTest::keyClick(m_fenster, Qt::Key_Tab);
    auto* zahl = Teil<QComboBox>(m_fenster, u"Namenszahl"_qs);
    QCOMPARE(m_fenster->focusWidget(), zahl);
    // Typing a digit into the combo box selects the matching entry.
    QTest::keyClick(zahl, Qt::Key_5);
    QCOMPARE(zahl->currentText(), u"5"_qs);
    Teil<QComboBox>(m_fenster, u"InneresIch"_qs)->setCurrentText(u"1"_qs);
    suchen(zahl);

    auto* tabelle = Teil<QTableView>(m_fenster, u"Ergebnis"_qs);
    // An independent search with the same wishes gives the expected rows. Here 0 for the hidden
    // self means "any" and false means no double names.
    const Namenssuche suche({u"Müller"_qs, 5, 1, 0, Geschlechtswahl::alle, false, {}});
    const std::vector<Fund> funde = suche.suchen();
    QCOMPARE(tabelle->model()->rowCount(), int(funde.size()));
    QCOMPARE(Teil<QLabel>(m_fenster, u"Status"_qs)->text(),
             QStringLiteral("%1 Namen gefunden").arg(funde.size()));
    QCOMPARE(Zelle(tabelle, 0, 0), suche.Vollname(funde.front()));
    // The columns are 0 full name, 1 name number, 2 inner self.
    QCOMPARE(Zelle(tabelle, 0, 1), u"5"_qs);
    QCOMPARE(Zelle(tabelle, 0, 2), u"1"_qs);
    QVERIFY(Teil<QProgressBar>(m_fenster, u"Fortschritt"_qs)->isHidden());

    klicken(m_fenster, u"Clipboard"_qs);
    // The clipboard gets the same lines as Fundzeilen, each ended by CR LF, the last one included.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             Fundzeilen(suche, funde).join(u"\r\n"_qs) + u"\r\n"_qs);
}

// A click on a column head sorts by it; equal numbers keep the names in order.
void tst_Namensfinderfenster::sortieren() {
    // Name number 2 with double names for "Weiß" yields more than 100,000 rows, enough to test
    // sorting at scale.
    Teil<QComboBox>(m_fenster, u"Namenszahl"_qs)->setCurrentText(u"2"_qs);
    Teil<QCheckBox>(m_fenster, u"Doppelnamen"_qs)->setChecked(true);
    tippen(Teil<QLineEdit>(m_fenster, u"Familienname"_qs), u"Weiß"_qs);
    suchen(Teil<QLineEdit>(m_fenster, u"Familienname"_qs));
    auto* tabelle = Teil<QTableView>(m_fenster, u"Ergebnis"_qs);
    const int zeilen = tabelle->model()->rowCount();
    QVERIFY(zeilen > 100'000);
    QHeaderView* kopf = tabelle->horizontalHeader();
    // The click lands 5 pixels into the section of column 2, halfway down the header, and so hits
    // that section's head.
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                      QPoint(kopf->sectionViewportPosition(2) + 5, kopf->height() / 2));
    QCOMPARE(kopf->sortIndicatorSection(), 2);
    const auto spalte = [&](int zeile, int s) { return Zelle(tabelle, zeile, s); };
    // Every 997th row is compared with the row before it. A string comparison is enough because
    // the numbers are single digits from 1 to 9.
    for (int zeile = 1; zeile < zeilen; zeile += 997) {
        const int vorher = zeile - 1;
        QVERIFY(spalte(vorher, 2) <= spalte(zeile, 2));
    }
    QCOMPARE(spalte(0, 2), u"1"_qs);
    QCOMPARE(spalte(zeilen - 1, 2), u"9"_qs);
    // Equal numbers keep the names in alphabetical order: the blank form before the hyphen.
    QCOMPARE(spalte(1, 0), spalte(0, 0).replace(u' ', u'-').replace(u"-Weiß"_qs, u" Weiß"_qs));
    // A second click on the same head reverses the order.
    QTest::mouseClick(kopf->viewport(), Qt::LeftButton, {},
                      QPoint(kopf->sectionViewportPosition(2) + 5, kopf->height() / 2));
    QCOMPARE(spalte(0, 2), u"9"_qs);
    QCOMPARE(spalte(zeilen - 1, 2), u"1"_qs);
}

// Enter on a row, and a double click on another, show the working of that full name.
void tst_Namensfinderfenster::zeileZeigtRechenweg() {
    Teil<QComboBox>(m_fenster, u"Namenszahl"_qs)->setCurrentText(u"7"_qs);
    tippen(Teil<QLineEdit>(m_fenster, u"Familienname"_qs), u"Strauß"_qs);
    suchen(Teil<QLineEdit>(m_fenster, u"Familienname"_qs));
    auto* tabelle = Teil<QTableView>(m_fenster, u"Ergebnis"_qs);
    tabelle->setFocus();
    // Row 3 is made current before Enter, because Enter acts on the current row.
    tabelle->setCurrentIndex(tabelle->model()->index(3, 0));
    QTest::keyClick(tabelle, Qt::Key_Return);
    auto* rechenweg = Einzelfenster<f_Rechenweg>::offen();
    QVERIFY(rechenweg);
    QCOMPARE(Teil<QLineEdit>(rechenweg, u"Eingabe"_qs)->text(), Zelle(tabelle, 3, 0));
    const QStringList weg = rechenweg->Textzeilen();
    QVERIFY(std::any_of(weg.begin(), weg.end(), [](const QString& zeile) {
        return zeile.startsWith(u"  Namenszahl: "_qs) && zeile.endsWith(u" 7"_qs);
    }));

    const QRect zeile5 = tabelle->visualRect(tabelle->model()->index(5, 1));
    // The single click makes row 5 current, and the double click then opens it. The same Rechenweg
    // window must be reused, not a second one opened.
    QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, zeile5.center());
    QTest::mouseDClick(tabelle->viewport(), Qt::LeftButton, {}, zeile5.center());
    QCOMPARE(Teil<QLineEdit>(rechenweg, u"Eingabe"_qs)->text(), Zelle(tabelle, 5, 0));
    QCOMPARE(Einzelfenster<f_Rechenweg>::offen(), rechenweg);
}

void tst_Namensfinderfenster::ohneNamenszahl() {
    // Created before the key press, so the warning box is answered and its text recorded.
    Meldungen meldungen;
    QSignalSpy ende(m_fenster, &f_Namensfinder::Suche_beendet);
    // No name number has been chosen in the fresh window, so Enter must warn instead of searching.
    QTest::keyClick(Teil<QLineEdit>(m_fenster, u"Familienname"_qs), Qt::Key_Return);
    QCOMPARE(meldungen.texte,
             QStringList{u"Bitte wählen Sie die gewünschte Namenszahl (1 bis 9)."_qs});
    QCOMPARE(m_fenster->focusWidget(), Teil<QComboBox>(m_fenster, u"Namenszahl"_qs));
    // No search starts and no end signal comes.
    QVERIFY(!m_fenster->sucht());
    QCOMPARE(ende.count(), 0);
}

// Esc while a search of millions of double names runs stops it and keeps the window open;
// the next Esc closes the window.
void tst_Namensfinderfenster::escBrichtAb() {
    Teil<QComboBox>(m_fenster, u"Namenszahl"_qs)->setCurrentText(u"3"_qs);
    Teil<QCheckBox>(m_fenster, u"Doppelnamen"_qs)->setChecked(true);
    QSignalSpy ende(m_fenster, &f_Namensfinder::Suche_beendet);
    // Esc follows the click at once, while the double-name search is still running.
    klicken(m_fenster, u"Finden"_qs);
    QVERIFY(m_fenster->sucht());
    QTest::keyClick(m_fenster, Qt::Key_Escape);
    QVERIFY(ende.wait(10'000));
    QCOMPARE(Teil<QLabel>(m_fenster, u"Status"_qs)->text(), u"Suche abgebrochen."_qs);
    // The cancelled search shows no rows at all, not the partial results found so far.
    QCOMPARE(Teil<QTableView>(m_fenster, u"Ergebnis"_qs)->model()->rowCount(), 0);
    QVERIFY(m_fenster->isVisible());
    // With no search running, Esc closes the window.
    QTest::keyClick(m_fenster, Qt::Key_Escape);
    QVERIFY(!Einzelfenster<f_Namensfinder>::offen());
}

// A search of hundreds of millions of double names (a long own list) shows its progress and
// "Abbrechen (Esc)" after a moment; the window takes input meanwhile, "Finden" starts it
// afresh, the button stops it.
void tst_Namensfinderfenster::fortschrittUndAbbrechen() {
    // The 17,576 three-letter names (26·26·26) enlarge the list so much that the double-name
    // search runs long enough to watch.
    QStringList eigene;
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b)
            for (char c = 'a'; c <= 'z'; ++c)
                eigene << QString::fromLatin1(std::array{a, b, c}.data(), 3);
    Teil<QPlainTextEdit>(m_fenster, u"EigeneNamen"_qs)->setPlainText(eigene.join(u'\n'));
    Teil<QComboBox>(m_fenster, u"Namenszahl"_qs)->setCurrentText(u"4"_qs);
    Teil<QComboBox>(m_fenster, u"InneresIch"_qs)->setCurrentText(u"2"_qs);
    Teil<QComboBox>(m_fenster, u"VerborgenesIch"_qs)->setCurrentText(u"2"_qs);
    Teil<QCheckBox>(m_fenster, u"Doppelnamen"_qs)->setChecked(true);
    QSignalSpy ende(m_fenster, &f_Namensfinder::Suche_beendet);
    klicken(m_fenster, u"Finden"_qs);
    auto* fortschritt = Teil<QProgressBar>(m_fenster, u"Fortschritt"_qs);
    auto* abbrechen = Teil<QPushButton>(m_fenster, u"Abbrechen"_qs);
    // QTRY_VERIFY keeps the event loop running until the progress bar appears, because it shows
    // only after a delay.
    QTRY_VERIFY(fortschritt->isVisible());
    QVERIFY(abbrechen->isVisible());
    QTRY_VERIFY(
        Teil<QLabel>(m_fenster, u"Status"_qs)->text().endsWith(u"Namen werden geprüft …"_qs));
    auto* familie = Teil<QLineEdit>(m_fenster, u"Familienname"_qs);
    // Typing during the search proves that the window still takes input.
    tippen(familie, u"Groß"_qs);
    QCOMPARE(familie->text(), u"Groß"_qs);
    QTRY_VERIFY(fortschritt->value() > 0);
    QVERIFY(m_fenster->sucht());
    // "Finden" again replaces the running search; the window stays free meanwhile.
    klicken(m_fenster, u"Finden"_qs);
    QVERIFY(m_fenster->sucht());
    QTRY_VERIFY(fortschritt->isVisible() && fortschritt->value() > 0);
    // The replaced search must not report its end.
    QCOMPARE(ende.count(), 0);
    QTest::mouseClick(abbrechen, Qt::LeftButton);
    QVERIFY(ende.wait(10'000));
    QCOMPARE(Teil<QLabel>(m_fenster, u"Status"_qs)->text(), u"Suche abgebrochen."_qs);
    QVERIFY(fortschritt->isHidden());
    QVERIFY(abbrechen->isHidden());
}

// The found names go to the printer (here a PDF file) under the print header and the wishes;
// a list of thousands of names asks first, and "Nein" prints nothing.
void tst_Namensfinderfenster::drucken() {
    const QString pdf = m_ordner.filePath(u"namen.pdf"_qs);
    // The program's shared printer is redirected to a PDF file in the temporary folder. Any file
    // dialog opened while printing is answered with the same path.
    QPrinter& drucker = Programmdrucker();
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
    m_auswahl = pdf;
    tippen(Teil<QLineEdit>(m_fenster, u"Familienname"_qs), u"Müller"_qs);
    Teil<QComboBox>(m_fenster, u"Namenszahl"_qs)->setCurrentText(u"5"_qs);
    Teil<QComboBox>(m_fenster, u"InneresIch"_qs)->setCurrentText(u"1"_qs);
    suchen(Teil<QLineEdit>(m_fenster, u"Familienname"_qs));
    const QString erster = Zelle(Teil<QTableView>(m_fenster, u"Ergebnis"_qs), 0, 0);
    klicken(m_fenster, u"Drucken"_qs);
    // Requires the pdftotext tool on the PATH; the "-" argument sends the text to standard output.
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_qs, {pdf, u"-"_qs});
    QVERIFY(pdftotext.waitForFinished());
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Each search starts where the last piece was found, so every piece must both appear and come
    // after the one before it.
    qsizetype ab = 0;
    for (const QString& teil :
         {u"Auszug aus dem Programm Ziru"_qs,
          u"Der Namensfinder: Namenszahl 5 zum Familiennamen „Müller“"_qs,
          u"Inneres Ich: 1, verborgenes Ich: beliebig, Vornamen: alle"_qs, erster,
          u"N = Namenszahl, I = inneres Ich, V = verborgenes Ich"_qs}) {
        ab = text.indexOf(teil, ab);
        QVERIFY2(ab >= 0, qPrintable(u"fehlt oder nicht in Folge: "_qs + teil));
    }

    // The file is removed so that its absence after the declined second print proves nothing was
    // printed.
    QVERIFY(QFile::remove(pdf));
    Teil<QComboBox>(m_fenster, u"InneresIch"_qs)->setCurrentText(u"beliebig"_qs);
    Teil<QCheckBox>(m_fenster, u"Doppelnamen"_qs)->setChecked(true);
    suchen(Teil<QLineEdit>(m_fenster, u"Familienname"_qs));
    // This answers No to the question a long list asks before printing.
    Meldungen fragen(QMessageBox::No);
    klicken(m_fenster, u"Drucken"_qs);
    const QString frage = fragen.texte.value(0);
    QVERIFY2(frage.startsWith(u"Die Liste umfasst "_qs), qPrintable(frage));
    QVERIFY(!QFile::exists(pdf));
}

void tst_Namensfinderfenster::eigeneListeAusDatei_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<QString>("danach");  // the own list box after adding
    QTest::addColumn<QString>("meldung"); // start of the message, if any
    // The byte order mark is dropped and CR LF becomes a plain line break. The empty line is kept
    // in the box, and no message appears.
    QTest::newRow("UTF-8 with byte order mark and CR LF")
        << QByteArray("\xEF\xBB\xBFJ\xC3\xBCrgen\r\n\r\nZo\xC3\xA9\r\n")
        << u"Kunibert\nJürgen\n\nZoé\n"_qs << QString();
    QTest::newRow("an empty line and a very long line")
        << QByteArray("Fee\n\n") + QByteArray(5000, 'x') + QByteArray("\nIda\n")
        << u"Kunibert\nFee\n\n"_qs + QString(5000, u'x') + u"\nIda\n"_qs
        << u"Aus „liste.txt“ wurden 2 Vornamen hinzugefügt.\nDiese Zeilen der Datei werden "
           "nicht verwendet:\n\nZeile 3: Mit 5.000 Zeichen zu lang"_qs;
    // The byte 0xFC alone is not valid UTF-8, so the box keeps only "Kunibert".
    QTest::newRow("Windows-1252, not UTF-8")
        << QByteArray("Anna\nJ\xFCrgen\n") << u"Kunibert"_qs
        << u"Die Datei „"_qs + m_ordner.filePath(u"liste.txt"_qs) +
               u"“ ist nicht in UTF-8 geschrieben: Zeile 2 enthält Zeichen, die UTF-8 nicht "
               "kennt."_qs;
}

// A file's names are added below what the box holds; a file that is not UTF-8 changes
// nothing and says so.
void tst_Namensfinderfenster::eigeneListeAusDatei() {
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, danach);
    QFETCH(QString, meldung);
    m_auswahl = m_ordner.filePath(u"liste.txt"_qs);
    QFile datei(m_auswahl);
    // Truncate ensures that no content from an earlier row remains in the file.
    QVERIFY(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(inhalt);
    datei.close();
    auto* eigene = Teil<QPlainTextEdit>(m_fenster, u"EigeneNamen"_qs);
    // Presetting the box shows that the file's names are added below what it already holds.
    eigene->setPlainText(u"Kunibert"_qs);
    Meldungen meldungen;
    klicken(m_fenster, u"Hinzufuegen"_qs);
    QCOMPARE(eigene->toPlainText(), danach);
    // An empty expected message means that no message box may appear at all.
    if (meldung.isEmpty()) {
        QCOMPARE(meldungen.texte, QStringList());
    } else {
        QCOMPARE(meldungen.texte.size(), 1);
        QVERIFY2(meldungen.texte.first().startsWith(meldung), qPrintable(meldungen.texte.first()));
    }
}

// QTEST_MAIN creates a full application object, which the widgets, clipboard and printer need.
QTEST_MAIN(tst_Namensfinderfenster)
#include "tst_namensfinderfenster.moc"
