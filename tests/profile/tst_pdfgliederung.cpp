// Bookmarks, links, language and information added to a document the toolkit wrote,
// read back with qpdf.

#include "profile/Pdfgliederung.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>
#include <QTimeZone>

namespace {

// Three A4 pages, as the toolkit writes them.
QByteArray Drei_Seiten() {
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        QPainter maler(&pdf);
        for (int seite = 1; seite <= 3; ++seite) {
            if (seite > 1)
                pdf.newPage();
            maler.drawText(QPointF(100, 100), QStringLiteral("Seite %1").arg(seite));
        }
    }
    return puffer.data();
}

Pdfgliederung Beispiel(const QString& verfasser) {
    Pdfgliederung g;
    g.angaben = {u"Gesamtdeutung für Zoë"_qs,
                 verfasser,
                 u"Numerologische Gesamtdeutung"_qs,
                 u"Ziru 5.1"_qs,
                 QDateTime(QDate(2026, 3, 7), QTime(9, 30), QTimeZone(3600)),
                 u"de-DE"_qs};
    g.lesezeichen = {{u"Titelseite"_qs, 0}, {u"Inhalt"_qs, 1}, {u"Die Namenszahl"_qs, 2}};
    g.verweise = {{1, QRectF(56, 700, 480, 14), 2}};
    return g;
}

struct Gelesen {
    QPDF pdf;
    std::vector<QPDFObjectHandle> seiten;
    explicit Gelesen(const QByteArray& daten) {
        pdf.processMemoryFile("test", daten.constData(), static_cast<size_t>(daten.size()));
        seiten = pdf.getAllPages();
    }
    QString text(QPDFObjectHandle objekt) { return QString::fromStdString(objekt.getUTF8Value()); }
    int seite(QPDFObjectHandle ziel) {
        const QPDFObjGen gesucht = ziel.getArrayItem(0).getObjGen();
        for (size_t i = 0; i < seiten.size(); ++i)
            if (seiten[i].getObjGen() == gesucht)
                return static_cast<int>(i);
        return -1;
    }
};

} // namespace

class tst_Pdfgliederung : public QObject {
    Q_OBJECT

private slots:
    void angabenUndSprache();
    void lesezeichen();
    void verweise();
    void ohneVerfasser();
    void abgelehnt_data();
    void abgelehnt();
};

void tst_Pdfgliederung::angabenUndSprache() {
    Gelesen gelesen(Pdf_gliedern(Drei_Seiten(), Beispiel(u"Erika Muster"_qs)));
    QPDFObjectHandle info = gelesen.pdf.getTrailer().getKey("/Info");
    QCOMPARE(gelesen.text(info.getKey("/Title")), u"Gesamtdeutung für Zoë"_qs);
    QCOMPARE(gelesen.text(info.getKey("/Author")), u"Erika Muster"_qs);
    QCOMPARE(gelesen.text(info.getKey("/Subject")), u"Numerologische Gesamtdeutung"_qs);
    QCOMPARE(gelesen.text(info.getKey("/Creator")), u"Ziru 5.1"_qs);
    QCOMPARE(gelesen.text(info.getKey("/CreationDate")), u"D:20260307093000+01'00'"_qs);
    QPDFObjectHandle wurzel = gelesen.pdf.getRoot();
    QCOMPARE(gelesen.text(wurzel.getKey("/Lang")), u"de-DE"_qs);
    QCOMPARE(wurzel.getKey("/PageMode").getName(), std::string("/UseOutlines"));
    QVERIFY(wurzel.getKey("/ViewerPreferences").getKey("/DisplayDocTitle").getBoolValue());
}

void tst_Pdfgliederung::lesezeichen() {
    Gelesen gelesen(Pdf_gliedern(Drei_Seiten(), Beispiel(QString())));
    QPDFObjectHandle gliederung = gelesen.pdf.getRoot().getKey("/Outlines");
    QCOMPARE(gliederung.getKey("/Count").getIntValue(), 3);
    QStringList titel;
    QList<int> seiten;
    for (QPDFObjectHandle e = gliederung.getKey("/First"); e.isDictionary();
         e = e.getKey("/Next")) {
        titel << gelesen.text(e.getKey("/Title"));
        seiten << gelesen.seite(e.getKey("/Dest"));
        QVERIFY(e.getKey("/Parent").getObjGen() == gliederung.getObjGen());
    }
    QCOMPARE(titel, (QStringList{u"Titelseite"_qs, u"Inhalt"_qs, u"Die Namenszahl"_qs}));
    QCOMPARE(seiten, (QList<int>{0, 1, 2}));
}

void tst_Pdfgliederung::verweise() {
    Gelesen gelesen(Pdf_gliedern(Drei_Seiten(), Beispiel(QString())));
    QPDFObjectHandle notizen = gelesen.seiten[1].getKey("/Annots");
    QVERIFY(notizen.isArray());
    QCOMPARE(notizen.getArrayNItems(), 1);
    QPDFObjectHandle link = notizen.getArrayItem(0);
    QCOMPARE(link.getKey("/Subtype").getName(), std::string("/Link"));
    const auto rahmen = link.getKey("/Rect").getArrayAsRectangle();
    QCOMPARE(QRectF(rahmen.llx, rahmen.lly, rahmen.urx - rahmen.llx, rahmen.ury - rahmen.lly),
             QRectF(56, 700, 480, 14));
    QCOMPARE(gelesen.seite(link.getKey("/Dest")), 2);
    QPDFObjectHandle erste = gelesen.seiten[0].getKey("/Annots");
    QVERIFY(!erste.isArray() || erste.getArrayNItems() == 0);
}

// Nobody named: the file names no author rather than the program.
void tst_Pdfgliederung::ohneVerfasser() {
    Gelesen gelesen(Pdf_gliedern(Drei_Seiten(), Beispiel(u"  "_qs)));
    QVERIFY(!gelesen.pdf.getTrailer().getKey("/Info").hasKey("/Author"));
}

void tst_Pdfgliederung::abgelehnt_data() {
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<Pdfgliederung>("gliederung");
    Pdfgliederung bookmarkHinter = Beispiel(QString());
    bookmarkHinter.lesezeichen << Pdflesezeichen{u"Zu weit"_qs, 3};
    Pdfgliederung linkHinter = Beispiel(QString());
    linkHinter.verweise << Pdfverweis{1, QRectF(0, 0, 10, 10), -1};
    QTest::newRow("not a PDF") << QByteArray("Anna\n") << Beispiel(QString());
    QTest::newRow("cut off") << Drei_Seiten().left(200) << Beispiel(QString());
    QTest::newRow("bookmark past the last page") << Drei_Seiten() << bookmarkHinter;
    QTest::newRow("link to page -1") << Drei_Seiten() << linkHinter;
}

void tst_Pdfgliederung::abgelehnt() {
    QFETCH(QByteArray, pdf);
    QFETCH(Pdfgliederung, gliederung);
    QVERIFY(Pdf_gliedern(pdf, gliederung).isEmpty());
}

QTEST_MAIN(tst_Pdfgliederung)
#include "tst_pdfgliederung.moc"
