#include "engine/f_Tageskalender.h"

#include "common/Fensterbau.h"
#include "common/Hilfeseite.h"
#include "common/Namensfeld.h"
#include "common/Schrift.h"
#include "engine/Datumsfelder.h"
#include "engine/Monatsraster.h"
#include "engine/Tageskalender.h"
#include "engine/Tageszahl.h"
#include "engine/Themenkopf.h"
#include "engine/f_Tageszahl.h"
#include "results/Druckausgabe.h"
#include "results/Ergebnisfenster.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The first year whose days the day number accepts, and the last one with four digits.
constexpr int Erstes_Jahr = 1584;
constexpr int Letztes_Jahr = 9999;

QToolButton* Pfeilknopf(QWidget* eltern, const QString& name, Qt::ArrowType pfeil,
                        const QString& tipp) {
    auto* knopf = new QToolButton(eltern);
    knopf->setObjectName(name);
    knopf->setArrowType(pfeil);
    knopf->setToolTip(tipp);
    knopf->setAutoRaise(false);
    knopf->setFocusPolicy(Qt::StrongFocus);
    return knopf;
}

// The largest rectangle of the month's best proportions inside `flaeche`, at its top.
QRectF Eingepasst(const QRectF& flaeche, qreal verhaeltnis) {
    QSizeF groesse(flaeche.width(), flaeche.width() / verhaeltnis);
    if (groesse.height() > flaeche.height())
        groesse = QSizeF(flaeche.height() * verhaeltnis, flaeche.height());
    return QRectF(flaeche.left() + (flaeche.width() - groesse.width()) / 2, flaeche.top(),
                  groesse.width(), groesse.height());
}

// Landscape when the month comes out larger that way, which on usual paper it does.
QPageLayout::Orientation Ausrichtung(const QPageLayout& seite, const Monatsbild& bild) {
    // The header takes seven lines of about 12 points.
    constexpr qreal Kopfhoehe = 7 * 12;
    const auto flaeche = [&](QPageLayout::Orientation ausrichtung) {
        QPageLayout probe = seite;
        probe.setOrientation(ausrichtung);
        const QRectF papier = probe.paintRect(QPageLayout::Point);
        return Eingepasst(papier.adjusted(0, Kopfhoehe, 0, 0), Monatsseitenverhaeltnis(bild))
            .width();
    };
    return flaeche(QPageLayout::Landscape) > flaeche(QPageLayout::Portrait) ? QPageLayout::Landscape
                                                                            : QPageLayout::Portrait;
}

bool Monat_drucken(QPagedPaintDevice& geraet, const Monatsbild& bild) {
    Seitenraender_setzen(geraet);
    geraet.setPageOrientation(Ausrichtung(geraet.pageLayout(), bild));
    QPainter maler;
    if (!maler.begin(&geraet))
        return false;
    const QRectF unterKopf = Druckkopf_drucken(maler, geraet);
    Monat_zeichnen(maler, Eingepasst(unterKopf, Monatsseitenverhaeltnis(bild)), bild);
    return maler.end();
}

} // namespace

f_Tageskalender::f_Tageskalender(QWidget* eltern)
    : QWidget(eltern, Qt::Window) {
    setWindowTitle(QStringLiteral("Der Tageskalender"));
    setFont(Fensterschrift(8.25));
    Hilfeseite_setzen(this, QStringLiteral("tageskalender.html"));
    steuerelementeAnlegen();
    anordnen();
    verbinden();
    const QDate heute = QDate::currentDate();
    monatWaehlen(heute.year(), heute.month());
    Eingabe->setFocus(Qt::OtherFocusReason);
}

void f_Tageskalender::steuerelementeAnlegen() {
    Label1 = Thementitel(this, QStringLiteral("Der Tageskalender"));
    Eingabe = Namensfeld(this, QStringLiteral("Eingabe"));
    m_geburt = Datumsfelder::Geburtsdatum(this);
    // A month computed for a birth date nobody chose would look like an answer: it starts
    // empty, and "&Anzeigen" asks for one.
    m_geburt->eingabeSetzen(QString(), 0, QString());

    Monat = new QComboBox(this);
    Monat->setObjectName(QStringLiteral("Monat"));
    Monat->setFont(Fensterschrift(12));
    Monat->setMaxVisibleItems(12);
    Monat->addItems(Monatsnamen());
    Monat->setToolTip(QStringLiteral("Wählen Sie den Monat aus, der angezeigt werden soll"));
    Jahr = new QSpinBox(this);
    Jahr->setObjectName(QStringLiteral("Jahr"));
    Jahr->setFont(Fensterschrift(12));
    Jahr->setRange(Erstes_Jahr, Letztes_Jahr);
    Jahr->setToolTip(QStringLiteral("Wählen Sie das Jahr aus, das angezeigt werden soll"));
    Jahr->setAccessibleName(QStringLiteral("Jahr"));
    Vormonat = Pfeilknopf(this, QStringLiteral("Vormonat"), Qt::LeftArrow,
                          QStringLiteral("Vorheriger Monat (Bild↑)"));
    Folgemonat = Pfeilknopf(this, QStringLiteral("Folgemonat"), Qt::RightArrow,
                            QStringLiteral("Nächster Monat (Bild↓)"));
    Vormonat->setAccessibleName(QStringLiteral("Vorheriger Monat"));
    Folgemonat->setAccessibleName(QStringLiteral("Nächster Monat"));

    m_raster = new Monatsraster(this);

    Anzeigen = Knopf(this, QStringLiteral("Anzeigen"), QStringLiteral("&Anzeigen"),
                     QStringLiteral("Den gewählten Monat mit den Tageszahlen anzeigen"));
    Anzeigen->setDefault(true);
    Drucken = Knopf(this, QStringLiteral("Drucken"), QStringLiteral("&Drucken"),
                    QStringLiteral("Den Monat auf einer Seite ausdrucken"));
    Klemmbrett = Knopf(this, QStringLiteral("Klemmbrett"), QStringLiteral("&Clipboard"),
                       QStringLiteral("Die Tageszahlen des Monats in die Zwischenablage kopieren"));
    Schliessen = Knopf(this, QStringLiteral("Schliessen"), QStringLiteral("&Schließen"),
                       QStringLiteral("Das Fenster schließen"));
    for (QPushButton* knopf : {Anzeigen, Drucken, Klemmbrett, Schliessen})
        knopf->setMinimumSize(Knopfgroesse);
}

void f_Tageskalender::anordnen() {
    auto* monatszeile = new QHBoxLayout;
    monatszeile->setSpacing(6);
    monatszeile->addWidget(Vormonat);
    monatszeile->addWidget(Monat);
    monatszeile->addWidget(Jahr);
    monatszeile->addWidget(Folgemonat);
    monatszeile->addStretch();

    QFrame* kasten = Farbkasten(this, QStringLiteral("Label4"), Hellorange);
    auto* raster = new QGridLayout(kasten);
    raster->setContentsMargins(12, 10, 12, 10);
    raster->setHorizontalSpacing(12);
    raster->setVerticalSpacing(8);
    raster->addWidget(
        Feldname(kasten, QStringLiteral("&Name:"), Eingabe, 12, QStringLiteral("Label6")), 0, 0);
    raster->addWidget(Eingabe, 0, 1);
    raster->addWidget(Feldname(kasten, QStringLiteral("&Geburtstag:"), m_geburt->tabfolge().first(),
                               12, QStringLiteral("Label7")),
                      1, 0);
    raster->addWidget(m_geburt, 1, 1);
    raster->addWidget(
        Feldname(kasten, QStringLiteral("&Monat:"), Monat, 12, QStringLiteral("Label8")), 2, 0);
    raster->addLayout(monatszeile, 2, 1);
    raster->setColumnStretch(1, 1);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Anzeigen);
    knoepfe->addWidget(Drucken);
    knoepfe->addWidget(Klemmbrett);
    knoepfe->addStretch();
    knoepfe->addWidget(Schliessen);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(10, 10, 10, 10);
    spalte->setSpacing(10);
    spalte->addWidget(Label1);
    spalte->addWidget(kasten);
    spalte->addWidget(m_raster, 1);
    spalte->addLayout(knoepfe);

    QList<QWidget*> kette{Eingabe};
    kette << m_geburt->tabfolge();
    kette << Monat << Jahr << Vormonat << Folgemonat << Anzeigen << m_raster << Drucken
          << Klemmbrett << Schliessen;
    for (qsizetype i = 1; i < kette.size(); ++i)
        setTabOrder(kette[i - 1], kette[i]);
}

void f_Tageskalender::verbinden() {
    connect(Anzeigen, &QPushButton::clicked, this, [this] { anzeigen(); });
    connect(Drucken, &QPushButton::clicked, this, &f_Tageskalender::drucken);
    connect(Klemmbrett, &QPushButton::clicked, this, &f_Tageskalender::kopieren);
    connect(Schliessen, &QPushButton::clicked, this, &QWidget::close);
    connect(Vormonat, &QToolButton::clicked, this, [this] { blaettern(-1); });
    connect(Folgemonat, &QToolButton::clicked, this, [this] { blaettern(1); });
    for (const auto& [taste, schritt] : {std::pair{Qt::Key_PageUp, -1}, {Qt::Key_PageDown, 1}}) {
        auto* kurz = new QShortcut(QKeySequence(taste), this);
        kurz->setContext(Qt::WindowShortcut);
        connect(kurz, &QShortcut::activated, this,
                [this, schritt = schritt] { blaettern(schritt); });
    }
    // A month chosen by hand replaces a month on show at once.
    const auto wechsel = [this] {
        if (!m_raster->leer())
            anzeigen();
    };
    connect(Monat, &QComboBox::currentIndexChanged, this, wechsel);
    connect(Jahr, &QSpinBox::valueChanged, this, wechsel);
    connect(m_raster, &Monatsraster::tagGewaehlt, this, &f_Tageskalender::tagDeuten);
}

bool f_Tageskalender::anzeigen() {
    const QString name = Eingabe->text();
    const Datumseingabe geburt = m_geburt->eingabe();
    const int jahr = Jahr->value();
    const int monat = Monat->currentIndex() + 1;
    const QList<Kalendertag> tage = Tageskalender_berechnen(name, geburt, jahr, monat);
    if (tage.isEmpty()) {
        m_raster->leeren();
        Tageszahl_Fehler_melden(this, QStringLiteral("tageskalender.html#meldung"));
        return false;
    }
    m_name = name;
    m_geburtsdatum = geburt;
    m_jahr = jahr;
    m_monat = monat;
    m_raster->zeigen(Kalenderueberschrift(name, geburt, jahr, monat), tage);
    return true;
}

void f_Tageskalender::monatWaehlen(int jahr, int monat) {
    const QSignalBlocker still1(Monat);
    const QSignalBlocker still2(Jahr);
    Jahr->setValue(jahr);
    Monat->setCurrentIndex(monat - 1);
}

void f_Tageskalender::blaettern(int monate) {
    const QDate ziel = QDate(Jahr->value(), Monat->currentIndex() + 1, 1).addMonths(monate);
    if (ziel.year() < Erstes_Jahr || ziel.year() > Letztes_Jahr)
        return;
    monatWaehlen(ziel.year(), ziel.month());
    if (!m_raster->leer())
        anzeigen();
}

void f_Tageskalender::drucken() {
    if (!anzeigen())
        return;
    Monatsbild bild = m_raster->bild();
    bild.fokus = QDate();
    Druckauftrag_ausfuehren(
        [&bild](QPagedPaintDevice& geraet) { return Monat_drucken(geraet, bild); }, this);
}

void f_Tageskalender::kopieren() {
    if (!anzeigen())
        return;
    In_Zwischenablage(
        Kalenderzeilen(m_name, m_geburtsdatum, m_jahr, m_monat, m_raster->bild().tage));
}

void f_Tageskalender::tagDeuten(const QDate& tag) {
    const Datumseingabe datum = Tagesdatum(tag);
    const Ergebnis ergebnis = Tageszahl_berechnen(m_name, m_geburtsdatum, datum);
    if (!ergebnis.gefunden)
        return; // the grid shows only days that have a number
    Tageszahl_ausgeben(ergebnis.zahl, m_name, m_geburtsdatum, datum);
    Ergebnis_zeigen(Ergebnisart::Ausgabe3);
}

void f_Tageskalender::keyPressEvent(QKeyEvent* ereignis) {
    if (!Zusatzfenster_Taste(this, ereignis, Anzeigen))
        QWidget::keyPressEvent(ereignis);
}
