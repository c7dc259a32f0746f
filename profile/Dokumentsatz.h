#pragma once
// The pages of the combined report: title page, contents, one part per section, with the
// document's running header on top and "Seite n von m" at the foot of every page.
// The same pass runs twice: first without a painter, to learn where each section starts
// and how many pages there are, then drawing.

#include "profile/Gesamtdokument.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <memory>

class QFont;
class QPainter;
class QPdfWriter;
class QTextLayout;

// A line of the contents: where it stands (page counted from 1, area in the painter's
// units on that page) and the section it names (counted from 0).
struct Inhaltszeile {
    int seite = 0;
    QRectF flaeche;
    int abschnitt = 0;
};

// "Ziru 5.1": the program that made the document.
QString Programmversion();

class Dokumentsatz {
public:
    // `kopfzeile` heads every page but the title page; `seitenzahl` and `abschnittsseiten`
    // come from the measuring pass (0 and empty in it).
    Dokumentsatz(QPdfWriter& pdf, QPainter* maler, const QString& kopfzeile, int seitenzahl,
                 const QList<int>& abschnittsseiten);

    void setzen(const Profileingabe& eingabe, const QDateTime& erstellt,
                const QList<Dokumentabschnitt>& abschnitte);

    int seiten() const { return m_seite; }
    QList<int> abschnittsseiten() const { return m_anfaenge; }
    QStringList fehlendeBilder() const { return m_fehlend; }
    QList<Inhaltszeile> inhaltszeilen() const { return m_inhaltszeilen; }

private:
    qreal pt(qreal punkte) const;
    qreal Hoehe(const QFont& schrift) const;

    void neueSeite();
    void kopfzeileSetzen();
    void fusszeileSetzen();
    void zeile(const QString& text, const QFont& schrift, qreal x);
    std::unique_ptr<QTextLayout> absatz(const QString& text, const QFont& schrift, qreal breite,
                                        Qt::Alignment ausrichtung, int hoechstens) const;
    void mitte(const QString& text, const QFont& schrift, int hoechstens = 3);
    void band(const QStringList& zeilen, const QColor& farbe, qreal breite);
    void titelseite(const Profileingabe& eingabe, const QDateTime& erstellt);
    void inhalt(const QList<Dokumentabschnitt>& abschnitte);
    void inhaltszeile(const QString& titel, const QString& seite, const QFont& schrift);
    void abschnittSetzen(const Dokumentabschnitt& abschnitt);
    void bilderSetzen(const QList<Abschnittsbild>& bilder, qreal oben);
    qreal beschriften(const QString& text, const QFont& schrift, qreal x, qreal y, qreal breite);
    qreal bild(const Abschnittsbild& b, const QSize& flaeche, qreal x, qreal y, qreal breite);
    void bildZeichnen(const Abschnittsbild& b, const QString& vektor, const QImage& raster,
                      const QRectF& ziel);

    QPdfWriter& m_pdf;
    QPainter* m_maler;
    QString m_kopfzeile;
    int m_seitenzahl;
    QList<int> m_vorige; // where the sections started in the measuring pass
    QList<int> m_anfaenge;
    QStringList m_fehlend;
    QList<Inhaltszeile> m_inhaltszeilen;
    int m_seite = 0;
    qreal m_y = 0;
    qreal m_breite = 0;
    qreal m_unten = 0;
    qreal m_textbreite = 0;
};
