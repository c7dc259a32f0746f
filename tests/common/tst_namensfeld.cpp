// The name box takes names up to its limit and refuses a longer edit as a whole, with a
// message, whether it comes from the clipboard or the keyboard. The typeable day and year
// boxes keep the same limit for a pasted text.

#include "Fensterbedienung.h"
#include "common/Funktionen.h"
#include "common/Namensfeld.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

// Notes and confirms every message box that comes up while it lives.
class Meldungsfaenger : public QObject {
public:
    // A zero-interval timer fires on every pass of the event loop, including the local loop a
    // modal QMessageBox runs. So every box is recorded and accepted as soon as it becomes the
    // active modal widget.
    Meldungsfaenger() {
        m_takt.setInterval(0);
        connect(&m_takt, &QTimer::timeout, this, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                titel << box->windowTitle();
                texte << box->text();
                // Accepting ends the box's modal loop, so the code that showed it goes on and the
                // test cannot hang.
                box->accept();
            }
        });
        m_takt.start();
    }
    QStringList titel;
    QStringList texte;

private:
    // Owned by the catcher, so polling stops when the catcher goes out of scope at the end of the
    // test function.
    QTimer m_takt;
};

} // namespace

class tst_Namensfeld : public QObject {
    Q_OBJECT

private slots:
    void grenze_data();
    void grenze();
};

void tst_Namensfeld::grenze_data() {
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<bool>("allesMarkiert");
    QTest::addColumn<QString>("eingabe");
    QTest::addColumn<bool>("getippt"); // typed instead of pasted
    QTest::addColumn<bool>("angenommen");
    QTest::addColumn<bool>("datum"); // a year box instead of a name box

    const int grenze = Namenslaenge_max;
    QTest::newRow("eine Million Zeichen eingefügt")
        << u"Anna"_qs << false << QString(1'000'000, u'x') << false << false << false;
    QTest::newRow("ein Zeichen zu viel eingefügt")
        << QString() << false << QString(grenze + 1, u'x') << false << false << false;
    // With vorher Anna (4 characters), grenze - 4 characters fill the box exactly and grenze - 3
    // exceed it by one. So the limit applies to the resulting text, not to the pasted part alone.
    QTest::newRow("eingefügt bis genau an die Grenze")
        << u"Anna"_qs << false << QString(grenze - 4, u'x') << false << true << false;
    QTest::newRow("Eingefügtes wäre mit dem Namen zu lang")
        << u"Anna"_qs << false << QString(grenze - 3, u'x') << false << false << false;
    // With the whole text selected, the paste replaces it, so grenze characters replacing grenze
    // characters stay within the limit.
    QTest::newRow("markierter Name durch Text an der Grenze ersetzt")
        << QString(grenze, u'a') << true << QString(grenze, u'x') << false << true << false;
    // One typed character is refused in a full box and taken in a box that is one short of the
    // limit.
    QTest::newRow("an der Grenze getippt")
        << QString(grenze, u'a') << false << u"x"_qs << true << false << false;
    QTest::newRow("unter der Grenze getippt")
        << QString(grenze - 1, u'a') << false << u"x"_qs << true << true << false;
    // The year rows use a digit-filtered combo box; pasted text there is not filtered, but it must
    // obey the same limit.
    QTest::newRow("Jahr: zehn Millionen Ziffern eingefügt")
        << u"1968"_qs << false << QString(10'000'000, u'7') << false << false << true;
    QTest::newRow("Jahr: ein Zeichen zu viel eingefügt")
        << QString() << false << QString(grenze + 1, u'1') << false << false << true;
    QTest::newRow("Jahr: eingefügt bis genau an die Grenze")
        << u"1968"_qs << false << QString(grenze - 4, u'0') << false << true << true;
}

void tst_Namensfeld::grenze() {
    QFETCH(QString, vorher);
    QFETCH(bool, allesMarkiert);
    QFETCH(QString, eingabe);
    QFETCH(bool, getippt);
    QFETCH(bool, angenommen);
    QFETCH(bool, datum);

    QWidget fenster;
    QLineEdit* feld = nullptr;
    if (datum) {
        auto* liste = new QComboBox(&fenster);
        liste->setEditable(true);
        Ziffernfilter_einbauen(liste);
        feld = liste->lineEdit();
    } else {
        feld = Namensfeld(&fenster, u"Eingabe"_qs);
    }
    fenster.show();
    feld->setText(vorher);
    if (allesMarkiert)
        feld->selectAll();
    // Created only after the setup, so it collects just the messages raised by the edit under
    // test.
    Meldungsfaenger faenger;
    if (getippt) {
        QTest::keyClicks(feld, eingabe);
    } else {
        QApplication::clipboard()->setText(eingabe);
        // Pastes through the keyboard shortcut, as a user would.
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
    }
    // Handles pending events so that anything the edit queued is done before the checks.
    QCoreApplication::processEvents();

    // If accepted, the input is appended to vorher, or replaces it when all was selected; if
    // refused, the text stays exactly vorher, because an edit is never cut down to fit.
    const QString erwartet = angenommen ? (allesMarkiert ? QString() : vorher) + eingabe : vorher;
    // Comparing the sizes first gives a short failure message when strings of a million characters
    // differ.
    QCOMPARE(feld->text().size(), erwartet.size());
    QCOMPARE(feld->text(), erwartet);
    if (angenommen) {
        QVERIFY(faenger.texte.isEmpty());
    } else {
        // Exactly one message per refused edit; its wording depends on whether the box holds a
        // date or a name.
        QCOMPARE(faenger.texte,
                 QStringList{(datum ? u"Tag und Jahr"_qs : u"Namen und Initialen"_qs) +
                             u" dürfen höchstens 1.000 Zeichen lang sein.\nDie Eingabe wurde "
                             u"nicht übernommen."_qs});
        QCOMPARE(faenger.titel, QStringList{u"Daten-Eingabefehler"_qs});
    }
}

QTEST_MAIN(tst_Namensfeld)
#include "tst_namensfeld.moc"
