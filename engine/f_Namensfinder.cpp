#include "engine/f_Namensfinder.h"
#include "engine/f_Namensfinder_Teile.h"

#include "common/Fensterbau.h"
#include "common/Hilfeseite.h"
#include "common/Namensfeld.h"
#include "common/Schrift.h"
#include "engine/Fundtabelle.h"
#include "engine/Themenkopf.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// How often a running search's progress is looked at.
constexpr int Fortschritt_alle_ms = 50;

QComboBox* Zahlenliste(QWidget* eltern, const QString& name, const QString& erster) {
    auto* liste = new QComboBox(eltern);
    liste->setObjectName(name);
    if (!erster.isEmpty())
        liste->addItem(erster, 0);
    for (int zahl = 1; zahl <= 9; ++zahl)
        liste->addItem(QString::number(zahl), zahl);
    return liste;
}

// Hints about lines of the own list shown at most in one message.
constexpr qsizetype Hinweise_max = 12;

} // namespace

QString Deutsche_Anzahl(qint64 zahl) {
    static const QLocale deutsch(QLocale::German, QLocale::Germany);
    return deutsch.toString(zahl);
}

QString Namensfinderhilfe(const char* anker) {
    return QStringLiteral("namensfinder.html#") + QLatin1String(anker);
}

QString Hinweisliste(const QStringList& hinweise) {
    QStringList gezeigt = hinweise.mid(0, Hinweise_max);
    if (hinweise.size() > Hinweise_max)
        gezeigt << QStringLiteral("… und %1 weitere.")
                       .arg(Deutsche_Anzahl(hinweise.size() - Hinweise_max));
    return gezeigt.join(u'\n');
}

f_Namensfinder::f_Namensfinder(QWidget* eltern)
    : QWidget(eltern, Qt::Window) {
    setObjectName(QStringLiteral("f_Namensfinder"));
    setWindowTitle(QStringLiteral("Der Namensfinder"));
    setFont(Fensterschrift(8.25));
    Hilfeseite_setzen(this, QStringLiteral("namensfinder.html"));
    steuerelementeAnlegen();
    anordnen();
    tabfolgeSetzen();
    verbinden();
    m_familienname->setFocus(Qt::OtherFocusReason);
}

f_Namensfinder::~f_Namensfinder() {
    Suche_anhalten();
}

void f_Namensfinder::steuerelementeAnlegen() {
    m_titel = Thementitel(this, QStringLiteral("Der Namensfinder"));
    wunschfelderAnlegen();
    eigeneListeAnlegen();
    ergebnisAnlegen();
    m_finden = Knopf(this, QStringLiteral("Finden"), QStringLiteral("&Finden"),
                     QStringLiteral("Alle Vornamen suchen, die die gewünschten Zahlen ergeben"));
    m_finden->setDefault(true);
    m_drucken = Knopf(this, QStringLiteral("Drucken"), QStringLiteral("&Drucken"),
                      QStringLiteral("Die gefundenen Namen ausdrucken"));
    m_clipboard = Knopf(this, QStringLiteral("Clipboard"), QStringLiteral("&Clipboard"),
                        QStringLiteral("Die gefundenen Namen in die Zwischenablage kopieren"));
    m_schliessen = Knopf(this, QStringLiteral("Schliessen"), QStringLiteral("&Schließen"),
                         QStringLiteral("Das Fenster schließen"));
    for (QPushButton* knopf : {m_finden, m_drucken, m_clipboard, m_schliessen})
        knopf->setMinimumSize(Knopfgroesse);
}

void f_Namensfinder::wunschfelderAnlegen() {
    m_familienname = Namensfeld(this, QStringLiteral("Familienname"));
    m_familienname->setAccessibleDescription(
        QStringLiteral("Der Familienname, zu dem Vornamen gesucht werden; darf leer bleiben"));
    m_namenszahl = Zahlenliste(this, QStringLiteral("Namenszahl"), QString());
    m_namenszahl->setCurrentIndex(-1);
    m_namenszahl->setPlaceholderText(QStringLiteral("bitte wählen"));
    m_namenszahl->setToolTip(QStringLiteral("Die Namenszahl, die der ganze Name ergeben soll"));
    m_inneresIch = Zahlenliste(this, QStringLiteral("InneresIch"), QStringLiteral("beliebig"));
    m_inneresIch->setToolTip(QStringLiteral("Die Zahl der Konsonanten des ganzen Namens"));
    m_verborgenesIch =
        Zahlenliste(this, QStringLiteral("VerborgenesIch"), QStringLiteral("beliebig"));
    m_verborgenesIch->setToolTip(QStringLiteral("Die Zahl der Vokale des ganzen Namens"));
    m_weiblich = new QRadioButton(QStringLiteral("&weiblich"), this);
    m_weiblich->setObjectName(QStringLiteral("Weiblich"));
    m_maennlich = new QRadioButton(QStringLiteral("&männlich"), this);
    m_maennlich->setObjectName(QStringLiteral("Maennlich"));
    m_alle = new QRadioButton(QStringLiteral("&alle"), this);
    m_alle->setObjectName(QStringLiteral("Alle"));
    m_alle->setChecked(true);
    auto* gruppe = new QButtonGroup(this);
    for (QRadioButton* knopf : {m_weiblich, m_maennlich, m_alle})
        gruppe->addButton(knopf);
    m_doppelnamen = new QCheckBox(QStringLiteral("D&oppelnamen"), this);
    m_doppelnamen->setObjectName(QStringLiteral("Doppelnamen"));
    m_doppelnamen->setToolTip(QStringLiteral("Zwei Vornamen, mit Leerzeichen und mit Bindestrich "
                                             "verbunden (Anna Lena, Anna-Lena)"));
}

void f_Namensfinder::eigeneListeAnlegen() {
    m_eigene = new QPlainTextEdit(this);
    m_eigene->setObjectName(QStringLiteral("EigeneNamen"));
    m_eigene->setPlaceholderText(QStringLiteral("Weitere Vornamen, einer je Zeile"));
    m_eigene->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_eigene->setTabChangesFocus(true);
    m_hinzufuegen =
        Knopf(this, QStringLiteral("Hinzufuegen"), QStringLiteral("Aus Datei &hinzufügen …"),
              QStringLiteral("Vornamen aus einer Textdatei (UTF-8, einer je Zeile) "
                             "an die eigene Liste anfügen"));
}

void f_Namensfinder::ergebnisAnlegen() {
    m_fortschritt = new QProgressBar(this);
    m_fortschritt->setObjectName(QStringLiteral("Fortschritt"));
    m_fortschritt->setAccessibleName(QStringLiteral("Fortschritt der Suche"));
    m_fortschritt->setRange(0, 1000);
    m_fortschritt->hide();
    m_abbrechen = Knopf(this, QStringLiteral("Abbrechen"), QStringLiteral("Abbrechen (Esc)"),
                        QStringLiteral("Die Suche abbrechen"));
    m_abbrechen->hide();
    m_status = new QLabel(
        QStringLiteral("Wählen Sie die gewünschte Namenszahl und klicken Sie auf „Finden“."), this);
    m_status->setObjectName(QStringLiteral("Status"));

    m_funde = new Fundtabelle(this);
    m_tabelle = new QTableView(this);
    m_tabelle->setObjectName(QStringLiteral("Ergebnis"));
    m_tabelle->setAccessibleName(QStringLiteral("Gefundene Namen"));
    m_tabelle->setModel(m_funde);
    m_tabelle->setSortingEnabled(true);
    m_tabelle->sortByColumn(Fundtabelle::Name, Qt::AscendingOrder);
    m_tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabelle->setTabKeyNavigation(false);
    m_tabelle->setWordWrap(false);
    m_tabelle->verticalHeader()->hide();
    // Every row as high as the next: the view never measures half a million of them.
    m_tabelle->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_tabelle->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
    QHeaderView* kopf = m_tabelle->horizontalHeader();
    kopf->setSectionResizeMode(QHeaderView::ResizeToContents);
    kopf->setSectionResizeMode(Fundtabelle::Name, QHeaderView::Stretch);
    kopf->setSortIndicatorShown(true);
    m_tabelle->setMinimumSize(520, 260);
}

void f_Namensfinder::anordnen() {
    auto* wuensche = new QGroupBox(QStringLiteral("Wünsche"), this);
    wuensche->setObjectName(QStringLiteral("Wuensche"));
    auto* raster = new QGridLayout(wuensche);
    raster->setVerticalSpacing(6);
    raster->addWidget(Feldname(wuensche, QStringLiteral("Famili&enname:"), m_familienname), 0, 0);
    raster->addWidget(m_familienname, 0, 1, 1, 3);
    raster->addWidget(Feldname(wuensche, QStringLiteral("&Namenszahl:"), m_namenszahl), 1, 0);
    raster->addWidget(m_namenszahl, 1, 1);
    raster->addWidget(Feldname(wuensche, QStringLiteral("&Inneres Ich:"), m_inneresIch), 2, 0);
    raster->addWidget(m_inneresIch, 2, 1);
    raster->addWidget(Feldname(wuensche, QStringLiteral("&Verborgenes Ich:"), m_verborgenesIch), 3,
                      0);
    raster->addWidget(m_verborgenesIch, 3, 1);
    auto* vornamen = new QLabel(QStringLiteral("Vornamen:"), wuensche);
    vornamen->setFont(Fensterschrift(10, true));
    auto* geschlecht = new QHBoxLayout;
    for (QRadioButton* knopf : {m_weiblich, m_maennlich, m_alle})
        geschlecht->addWidget(knopf);
    geschlecht->addStretch();
    raster->addWidget(vornamen, 4, 0);
    raster->addLayout(geschlecht, 4, 1, 1, 3);
    raster->addWidget(m_doppelnamen, 5, 1, 1, 3);
    raster->setColumnStretch(3, 1);

    auto* eigene = new QGroupBox(QStringLiteral("Eigene Liste"), this);
    eigene->setObjectName(QStringLiteral("EigeneListe"));
    auto* eigeneSpalte = new QVBoxLayout(eigene);
    eigeneSpalte->addWidget(
        Feldname(eigene, QStringLiteral("Ei&gene Vornamen (einer je Zeile):"), m_eigene));
    eigeneSpalte->addWidget(m_eigene, 1);
    eigeneSpalte->addWidget(m_hinzufuegen, 0, Qt::AlignLeft);

    auto* eingaben = new QHBoxLayout;
    eingaben->addWidget(wuensche, 3);
    eingaben->addWidget(eigene, 2);

    auto* suche = new QHBoxLayout;
    suche->addWidget(m_finden);
    suche->addWidget(m_fortschritt, 1);
    suche->addWidget(m_abbrechen);
    suche->addWidget(m_status, 2);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_drucken);
    knoepfe->addWidget(m_clipboard);
    knoepfe->addStretch();
    knoepfe->addWidget(m_schliessen);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(10, 10, 10, 10);
    spalte->setSpacing(8);
    spalte->addWidget(m_titel);
    spalte->addLayout(eingaben);
    spalte->addLayout(suche);
    spalte->addWidget(Feldname(this, QStringLiteral("&Treffer:"), m_tabelle));
    spalte->addWidget(m_tabelle, 1);
    spalte->addLayout(knoepfe);
}

void f_Namensfinder::tabfolgeSetzen() {
    const QList<QWidget*> kette{m_familienname, m_namenszahl,  m_inneresIch, m_verborgenesIch,
                                m_weiblich,     m_maennlich,   m_alle,       m_doppelnamen,
                                m_eigene,       m_hinzufuegen, m_finden,     m_abbrechen,
                                m_tabelle,      m_drucken,     m_clipboard,  m_schliessen};
    for (qsizetype i = 1; i < kette.size(); ++i)
        setTabOrder(kette[i - 1], kette[i]);
}

void f_Namensfinder::verbinden() {
    connect(m_finden, &QPushButton::clicked, this, &f_Namensfinder::finden);
    connect(m_abbrechen, &QPushButton::clicked, this, &f_Namensfinder::abbrechen);
    connect(m_hinzufuegen, &QPushButton::clicked, this, &f_Namensfinder::hinzufuegen);
    connect(m_drucken, &QPushButton::clicked, this, &f_Namensfinder::drucken);
    connect(m_clipboard, &QPushButton::clicked, this, &f_Namensfinder::kopieren);
    connect(m_schliessen, &QPushButton::clicked, this, &QWidget::close);
    // Enter on a row, or a double click.
    connect(m_tabelle, &QTableView::activated, this,
            [this](const QModelIndex& index) { Rechenweg_zeigen(index.row()); });
    m_anzeige = new QTimer(this);
    m_anzeige->setInterval(Fortschritt_alle_ms);
    connect(m_anzeige, &QTimer::timeout, this, &f_Namensfinder::Fortschritt_zeigen);
}

void f_Namensfinder::keyPressEvent(QKeyEvent* ereignis) {
    const bool esc = ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier;
    const bool eingabetaste = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
    if (esc && m_lauf)
        abbrechen();
    else if (eingabetaste && focusWidget() == m_tabelle)
        return; // the table has opened the row's working
    else if (!Zusatzfenster_Taste(this, ereignis, m_finden))
        QWidget::keyPressEvent(ereignis);
}

void f_Namensfinder::closeEvent(QCloseEvent* ereignis) {
    Suche_anhalten();
    QWidget::closeEvent(ereignis);
}
