#include "Fensterbedienung.h"
#include "app/Haupt.h"
#include "common/Einzelfenster.h"
#include "common/Zuletzt.h"
#include "profile/Beispielprofil.h"
#include "profile/f_Gesamt.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// A profile named from outside (command line, another start) opens "Dateneingabe" with it,
// read as "&Laden" reads a chosen file.

namespace {

const QString Kein_Profil = u"kein Profil"_qs;

// Runs ausloesen and returns the text of the message box it shows ("" for none); the box
// is closed with OK.
QString meldungAbfangen(const std::function<void()>& ausloesen) {
    QString gelesen;
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            gelesen = box->windowTitle() + u'|' + box->text();
            box->accept();
        }
    });
    wache.start(10);
    ausloesen();
    return gelesen;
}

} // namespace

class tst_Profiloeffnen : public QObject {
    Q_OBJECT

private slots:
    void oeffnen_data();
    void oeffnen();
    void offenesFensterUebernimmt();
    void zuletztVerwendet();
    void initTestCase();
    void cleanup() { alleFensterSchliessen(); }

private:
    QTemporaryDir m_einstellungen;
};

// The list of recent profiles lives in a configuration folder of this test's own.
void tst_Profiloeffnen::initTestCase() {
    QVERIFY(m_einstellungen.isValid());
    qputenv("XDG_CONFIG_HOME", m_einstellungen.path().toUtf8());
}

void tst_Profiloeffnen::oeffnen_data() {
    QTest::addColumn<QString>("dateiname");
    QTest::addColumn<QByteArray>("inhalt"); // empty: the file is not there
    QTest::addColumn<QString>("name");      // in "Eingabe" afterwards
    QTest::addColumn<QString>("meldung");

    const QByteArray gut = Datei(Beispielzeilen);
    QTest::newRow("gutes Profil") << u"Anna.zru"_qs << gut << u"Anna Beispiel"_qs << QString();
    QTest::newRow("Name mit Leerzeichen und Umlauten")
        << u"Jörg Müller.zru"_qs << gut << u"Anna Beispiel"_qs << QString();
    QTest::newRow("nur zwölf Zeilen")
        << u"kurz.zru"_qs << Datei(Beispielzeilen.mid(0, 12)) << QString()
        << u"Ziru-Fehlermeldung|Fehler beim Versuch, die Datei zu öffnen!\n"
           u"Möglicherweise keine Ziru-Datei!"_qs;
    QTest::newRow("Bild statt Profil")
        << u"bild.zru"_qs << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << QString()
        << u"Ziru-Fehlermeldung|Fehler beim Versuch, die Datei zu öffnen!\n"
           u"Möglicherweise keine Ziru-Datei!"_qs;
    QTest::newRow("Datei fehlt") << u"weg.zru"_qs << QByteArray() << QString()
                                 << u"Ziru-Fehlermeldung|Die Datei „%1“ ist nicht vorhanden."_qs;
}

void tst_Profiloeffnen::oeffnen() {
    QFETCH(QString, dateiname);
    QFETCH(QByteArray, inhalt);
    QFETCH(QString, name);
    QFETCH(QString, meldung);

    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(dateiname);
    if (!inhalt.isEmpty()) {
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
    }
    Haupt haupt;
    haupt.show();
    QCOMPARE(meldungAbfangen([&] { haupt.Profil_oeffnen(pfad); }), meldung.arg(pfad));

    auto* fenster = offen<f_Gesamt>();
    QVERIFY(fenster);
    auto* eingabe = fenster->findChild<QLineEdit*>(u"Eingabe"_qs);
    QCOMPARE(eingabe->text(), name);
    // After a message the window stays usable.
    QVERIFY(eingabe->isEnabled());
    QVERIFY(!QApplication::activeModalWidget());
    // Only a profile that loaded is among the recent ones.
    QCOMPARE(Zuletzt_lesen().value(0) == pfad, meldung.isEmpty());
}

// A window that is already open takes the profile and keeps its date of interest.
void tst_Profiloeffnen::offenesFensterUebernimmt() {
    QTemporaryDir ordner;
    QFile datei(ordner.filePath(u"Anna.zru"_qs));
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(Datei(Beispielzeilen));
    datei.close();
    Haupt haupt;
    haupt.show();
    auto* fenster = Einzelfenster<f_Gesamt>::zeigen();
    QVERIFY(fenster);
    auto* tag = fenster->findChild<QComboBox*>(u"RTag"_qs);
    tag->setEditText(u"29"_qs);

    haupt.Profil_oeffnen(datei.fileName());
    QCOMPARE(offen<f_Gesamt>(), fenster);
    QCOMPARE(fenster->findChild<QLineEdit*>(u"Eingabe"_qs)->text(), u"Anna Beispiel"_qs);
    QCOMPARE(tag->currentText(), u"29"_qs);
}

// "Zuletzt verwendet" lists the profiles newest first with numbered access keys; a chosen
// one loads, one that has gone says so and leaves the list.
void tst_Profiloeffnen::zuletztVerwendet() {
    QTemporaryDir ordner;
    const QString anna = ordner.filePath(u"Anna & Bert.zru"_qs);
    const QString weg = ordner.filePath(u"weg.zru"_qs);
    QFile datei(anna);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.write(Datei(Beispielzeilen));
    datei.close();
    QVERIFY(Zuletzt_schreiben({weg, anna}));

    Haupt haupt;
    haupt.show();
    auto* menue = haupt.findChild<QMenu*>(u"mDatei"_qs);
    auto* zuletzt = haupt.findChild<QMenu*>(u"mZuletzt"_qs);
    QVERIFY(menue && zuletzt);
    emit menue->aboutToShow();
    QStringList texte;
    for (const QAction* a : zuletzt->actions())
        texte << a->text();
    const QString ort = QDir::toNativeSeparators(ordner.path());
    QCOMPARE(texte, (QStringList{u"&1  weg.zru  (%1)"_qs.arg(ort),
                                 u"&2  Anna && Bert.zru  (%1)"_qs.arg(ort)}));

    QCOMPARE(meldungAbfangen([&] { haupt.findChild<QAction*>(u"mZuletzt1"_qs)->trigger(); }),
             u"Ziru-Fehlermeldung|Die Datei „%1“ ist nicht mehr vorhanden.\n"
             u"Sie wird aus der Liste „Zuletzt verwendet“ entfernt."_qs.arg(weg));
    QCOMPARE(Zuletzt_lesen(), QStringList{anna});
    QVERIFY(!offen<f_Gesamt>());

    emit menue->aboutToShow();
    QCOMPARE(meldungAbfangen([&] { haupt.findChild<QAction*>(u"mZuletzt1"_qs)->trigger(); }),
             QString());
    auto* fenster = offen<f_Gesamt>();
    QVERIFY(fenster);
    QCOMPARE(fenster->findChild<QLineEdit*>(u"Eingabe"_qs)->text(), u"Anna Beispiel"_qs);

    // An empty list leaves nothing to choose.
    QVERIFY(Zuletzt_schreiben({}));
    emit menue->aboutToShow();
    QVERIFY(zuletzt->actions().isEmpty());
    QVERIFY(!zuletzt->isEnabled());
}

QTEST_MAIN(tst_Profiloeffnen)
#include "tst_profiloeffnen.moc"
