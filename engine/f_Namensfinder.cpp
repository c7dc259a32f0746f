#include "engine/f_Namensfinder.h"

#include "common/Anfang.h"
#include "common/Dateizugriff.h"
#include "common/Einzelfenster.h"
#include "common/Fensterbau.h"
#include "common/Hilfeseite.h"
#include "common/Namensfeld.h"
#include "common/Schrift.h"
#include "engine/Fundtabelle.h"
#include "engine/Namensfinder.h"
#include "engine/Themenkopf.h"
#include "engine/f_Rechenweg.h"
#include "results/Druckausgabe.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStringDecoder>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Progress appears only for a search that takes noticeably long.
constexpr int Fortschritt_ab_ms = 200;
constexpr int Fortschritt_alle_ms = 50;
// A list of first names is never that large; a bigger file is no such list.
constexpr qsizetype Listengroesse_max = 1024 * 1024;
// Above this many rows a printout asks first.
constexpr std::size_t Druckzeilen_ohne_Frage = 2000;
constexpr int Zeilen_je_Seite = 60;
// Hints about lines of the own list shown at most in one message.
constexpr qsizetype Hinweise_max = 12;

const QLocale& Deutsch() {
    static const QLocale deutsch(QLocale::German, QLocale::Germany);
    return deutsch;
}

QString Anzahl(qint64 zahl) {
    return Deutsch().toString(zahl);
}

QString Hilfe(const char* anker) {
    return QStringLiteral("namensfinder.html#") + QLatin1String(anker);
}

void Meldung(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel, const QString& text,
             const QString& hilfeseite) {
    QMessageBox meldung(symbol, titel, text, QMessageBox::Ok, eltern);
    Hilfeseite_setzen(&meldung, hilfeseite);
    meldung.exec();
}

QLabel* Feldname(QWidget* eltern, const QString& text, QWidget* feld) {
    auto* name = new QLabel(text, eltern);
    name->setFont(Fensterschrift(10, true));
    name->setBuddy(feld);
    return name;
}

QComboBox* Zahlenliste(QWidget* eltern, const QString& name, const QString& erster) {
    auto* liste = new QComboBox(eltern);
    liste->setObjectName(name);
    if (!erster.isEmpty())
        liste->addItem(erster, 0);
    for (int zahl = 1; zahl <= 9; ++zahl)
        liste->addItem(QString::number(zahl), zahl);
    return liste;
}

QString Trefferzahl_Text(std::size_t anzahl, bool mehr) {
    const QString zahl = Anzahl(static_cast<qint64>(anzahl));
    if (mehr)
        return QStringLiteral("Mehr als %1 Namen gefunden; gezeigt werden die ersten %1. "
                              "Grenzen Sie die Wünsche weiter ein.")
            .arg(zahl);
    if (anzahl == 0)
        return QStringLiteral("Kein Name erfüllt alle Wünsche.");
    return anzahl == 1 ? QStringLiteral("1 Name gefunden")
                       : QStringLiteral("%1 Namen gefunden").arg(zahl);
}

// "Zeile 3: …" sentences, at most Hinweise_max of them, and how many more there are.
QString Hinweisliste(const QStringList& hinweise) {
    QStringList gezeigt = hinweise.mid(0, Hinweise_max);
    if (hinweise.size() > Hinweise_max)
        gezeigt << QStringLiteral("… und %1 weitere.").arg(Anzahl(hinweise.size() - Hinweise_max));
    return gezeigt.join(u'\n');
}

// The text of a UTF-8 file without its byte order mark; or the number of the first line that
// holds bytes UTF-8 does not allow.
struct Listentext {
    QString text;
    qsizetype fehlerzeile = 0;
};

Listentext Utf8_lesen(QByteArray inhalt) {
    if (inhalt.startsWith("\xEF\xBB\xBF"))
        inhalt.remove(0, 3);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    Listentext ergebnis{utf8.decode(inhalt)};
    if (!utf8.hasError())
        return ergebnis;
    const QList<QByteArray> zeilen = inhalt.split('\n');
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        QStringDecoder zeile(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString text = zeile.decode(zeilen[i]); // decodes only when taken as a text
        if (zeile.hasError())
            return {QString(), i + 1};
    }
    return {QString(), zeilen.size()};
}

} // namespace

// One search on its thread. The thread prepares the candidates too: with a long own list that
// takes a moment. `suche` and `funde` are read once the thread has finished.
struct f_Namensfinder::Suchlauf {
    quint64 nummer = 0;
    Namenswunsch wunsch;
    std::shared_ptr<const Namenssuche> suche;
    std::atomic<qint64> kandidaten{0}; // known once the candidates are prepared
    std::atomic<bool> abbrechen{false};
    std::atomic<qint64> geprueft{0};
    std::vector<Fund> funde;
    QElapsedTimer uhr;
    QThread* faden = nullptr;

    void ausfuehren() {
        auto neu = std::make_shared<const Namenssuche>(wunsch);
        kandidaten = neu->Kandidatenzahl();
        funde = neu->suchen(abbrechen, geprueft);
        suche = std::move(neu);
    }
};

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

// The wishes of the boxes; a missing name number or unusable lines of the own list are said.
std::optional<Namenswunsch> f_Namensfinder::wunsch() {
    if (m_namenszahl->currentIndex() < 0) {
        Meldung(this, QMessageBox::Critical, QStringLiteral("Daten-Eingabefehler"),
                QStringLiteral("Bitte wählen Sie die gewünschte Namenszahl (1 bis 9)."),
                Hilfe("wuensche"));
        m_namenszahl->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    const Eigene_Vornamen eigene = Eigene_Vornamen_lesen(m_eigene->toPlainText());
    if (!eigene.hinweise.isEmpty())
        Meldung(this, QMessageBox::Information, QStringLiteral("Der Namensfinder"),
                QStringLiteral("Diese Zeilen der eigenen Liste werden nicht verwendet:\n\n%1")
                    .arg(Hinweisliste(eigene.hinweise)),
                Hilfe("eigene"));
    Namenswunsch w;
    w.familienname = m_familienname->text();
    w.namenszahl = m_namenszahl->currentData().toInt();
    w.inneresIch = m_inneresIch->currentData().toInt();
    w.verborgenesIch = m_verborgenesIch->currentData().toInt();
    w.geschlecht = m_weiblich->isChecked()    ? Geschlechtswahl::weiblich
                   : m_maennlich->isChecked() ? Geschlechtswahl::maennlich
                                              : Geschlechtswahl::alle;
    w.doppelnamen = m_doppelnamen->isChecked();
    w.eigeneNamen = eigene.namen;
    return w;
}

void f_Namensfinder::finden() {
    Suche_anhalten();
    if (const std::optional<Namenswunsch> w = wunsch())
        Suche_starten(*w);
}

void f_Namensfinder::Suche_starten(const Namenswunsch& wunsch) {
    m_funde->leeren();
    m_lauf = std::make_unique<Suchlauf>();
    Suchlauf* lauf = m_lauf.get();
    lauf->nummer = ++m_laeufe;
    lauf->wunsch = wunsch;
    lauf->uhr.start();
    lauf->faden = QThread::create([lauf] { lauf->ausfuehren(); });
    lauf->faden->setObjectName(QStringLiteral("Namenssuche"));
    // A search replaced by a newer one may still report its end, even after the newer one has
    // taken its place in memory; only the current one counts.
    connect(lauf->faden, &QThread::finished, this, [this, nummer = lauf->nummer] {
        if (m_lauf && m_lauf->nummer == nummer)
            Suche_abschliessen();
    });
    Status_setzen(QString());
    m_anzeige->start();
    lauf->faden->start();
}

void f_Namensfinder::Fortschritt_zeigen() {
    if (!m_lauf || m_lauf->uhr.elapsed() < Fortschritt_ab_ms)
        return;
    const qint64 alle = m_lauf->kandidaten.load();
    const qint64 geprueft = m_lauf->geprueft.load(std::memory_order_relaxed);
    m_fortschritt->setValue(alle > 0 ? static_cast<int>(geprueft * 1000 / alle) : 0);
    const QString text = alle > 0 ? QStringLiteral("%1 Namen werden geprüft …").arg(Anzahl(alle))
                                  : QStringLiteral("Die Vornamen werden vorbereitet …");
    if (m_status->text() != text)
        Status_setzen(text);
    m_fortschritt->show();
    m_abbrechen->show();
}

void f_Namensfinder::Suche_abschliessen() {
    m_anzeige->stop();
    m_lauf->faden->wait();
    const bool abgebrochen = m_lauf->abbrechen.load();
    if (abgebrochen) {
        Status_setzen(QStringLiteral("Suche abgebrochen."));
    } else {
        std::vector<Fund>& funde = m_lauf->funde;
        const std::size_t anzahl = std::min(funde.size(), Treffer_max);
        const bool mehr = funde.size() > anzahl;
        funde.resize(anzahl);
        m_funde->setzen(m_lauf->suche, std::move(funde));
        // The search delivers alphabetically; any other order the user chose is kept.
        const QHeaderView* kopf = m_tabelle->horizontalHeader();
        if (kopf->sortIndicatorSection() != Fundtabelle::Name ||
            kopf->sortIndicatorOrder() != Qt::AscendingOrder)
            m_funde->sort(kopf->sortIndicatorSection(), kopf->sortIndicatorOrder());
        Status_setzen(Trefferzahl_Text(anzahl, mehr));
    }
    delete m_lauf->faden;
    m_lauf.reset();
    const bool hatteFokus = m_abbrechen->hasFocus();
    m_fortschritt->hide();
    m_abbrechen->hide();
    if (hatteFokus)
        m_finden->setFocus(Qt::OtherFocusReason);
    emit Suche_beendet();
}

void f_Namensfinder::abbrechen() {
    if (m_lauf)
        m_lauf->abbrechen = true;
}

// Ends a running search at once, without a result.
void f_Namensfinder::Suche_anhalten() {
    if (!m_lauf)
        return;
    m_anzeige->stop();
    m_lauf->abbrechen = true;
    m_lauf->faden->wait();
    delete m_lauf->faden;
    m_lauf.reset();
    m_fortschritt->hide();
    m_abbrechen->hide();
}

void f_Namensfinder::Status_setzen(const QString& text) {
    m_status->setText(text);
    m_tabelle->setAccessibleDescription(text);
}

void f_Namensfinder::hinzufuegen() {
    Dateidialogwunsch dialog;
    dialog.besitzer = this;
    dialog.titel = QStringLiteral("Vornamen hinzufügen");
    dialog.ordner = Dialogordner(Dateiart::Namensliste);
    dialog.namensfilter = Namensfilter(QStringLiteral("Textdateien|*.txt|Alle Dateien|*.*"));
    dialog.hilfeseite = Hilfe("eigene");
    const QString pfad = Quelldatei_waehlen(dialog);
    if (pfad.isEmpty())
        return;
    Dialogordner_merken(Dateiart::Namensliste, QFileInfo(pfad).absolutePath());
    const QString titel = QStringLiteral("Ziru-Fehlermeldung");
    const QString unveraendert = QStringLiteral("\n\nDie eigene Liste wurde nicht verändert.");
    const Leseergebnis gelesen = Datei_lesen(pfad, Listengroesse_max + 1);
    if (gelesen.fehler) {
        Meldung(
            this, QMessageBox::NoIcon, titel,
            QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.\n%2")
                    .arg(QDir::toNativeSeparators(pfad), Dateigrund_Text(gelesen.fehler, pfad)) +
                unveraendert,
            Hilfe("eigene"));
        return;
    }
    if (gelesen.inhalt.size() > Listengroesse_max) {
        Meldung(this, QMessageBox::NoIcon, titel,
                QStringLiteral("Die Datei „%1“ ist größer als 1 MB und damit keine Liste von "
                               "Vornamen.")
                        .arg(QDir::toNativeSeparators(pfad)) +
                    unveraendert,
                Hilfe("eigene"));
        return;
    }
    const Listentext liste = Utf8_lesen(gelesen.inhalt);
    if (liste.fehlerzeile > 0) {
        Meldung(this, QMessageBox::NoIcon, titel,
                QStringLiteral("Die Datei „%1“ ist nicht in UTF-8 geschrieben: Zeile %2 enthält "
                               "Zeichen, die UTF-8 nicht kennt.\nBitte speichern Sie die Liste "
                               "im Editor als UTF-8 und fügen Sie sie dann hinzu.")
                        .arg(QDir::toNativeSeparators(pfad), Anzahl(liste.fehlerzeile)) +
                    unveraendert,
                Hilfe("eigene"));
        return;
    }
    QString text = m_eigene->toPlainText();
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
    m_eigene->setPlainText(text + liste.text);
    const Eigene_Vornamen eigene = Eigene_Vornamen_lesen(liste.text);
    QString bericht = QStringLiteral("Aus „%1“ wurden %2 Vornamen hinzugefügt.")
                          .arg(QFileInfo(pfad).fileName(), Anzahl(eigene.namen.size()));
    Status_setzen(bericht);
    if (!eigene.hinweise.isEmpty())
        Meldung(this, QMessageBox::Information, QStringLiteral("Der Namensfinder"),
                bericht + QStringLiteral("\nDiese Zeilen der Datei werden nicht verwendet:\n\n") +
                    Hinweisliste(eigene.hinweise),
                Hilfe("eigene"));
}

void f_Namensfinder::drucken() {
    if (!m_funde->suche() || m_funde->funde().empty())
        return;
    const std::size_t anzahl = m_funde->funde().size();
    if (anzahl > Druckzeilen_ohne_Frage) {
        const auto seiten = static_cast<qint64>(anzahl / Zeilen_je_Seite + 1);
        const auto antwort = QMessageBox::question(
            this, QStringLiteral("Der Namensfinder"),
            QStringLiteral("Die Liste umfasst %1 Namen, gedruckt etwa %2 Seiten.\n"
                           "Möchten Sie sie trotzdem drucken?")
                .arg(Anzahl(static_cast<qint64>(anzahl)), Anzahl(seiten)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (antwort != QMessageBox::Yes)
            return;
    }
    Ausdrucken(Fundliste_zum_Drucken(*m_funde->suche(), m_funde->funde()), this);
}

void f_Namensfinder::kopieren() {
    if (m_funde->suche() && !m_funde->funde().empty())
        In_Zwischenablage(Fundzeilen(*m_funde->suche(), m_funde->funde()));
}

void f_Namensfinder::Rechenweg_zeigen(int zeile) {
    const Namenssuche* suche = m_funde->suche();
    if (!suche || zeile < 0 || zeile >= m_funde->rowCount())
        return;
    const QString name = suche->Vollname(m_funde->funde()[static_cast<std::size_t>(zeile)]);
    if (name.size() > Namenslaenge_max) {
        Meldung(this, QMessageBox::Critical, QStringLiteral("Daten-Eingabefehler"),
                QStringLiteral("Der Name ist länger als %1 Zeichen; so lange Namen nimmt "
                               "Der Rechenweg nicht auf.")
                    .arg(Anzahl(Namenslaenge_max)),
                Hilfe("ergebnis"));
        return;
    }
    Einzelfenster<f_Rechenweg>::zeigen()->Namen_rechnen(name);
}

void f_Namensfinder::keyPressEvent(QKeyEvent* ereignis) {
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        if (m_lauf)
            abbrechen();
        else
            close();
        return;
    }
    const bool eingabetaste = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
    if (eingabetaste && !(ereignis->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))) {
        if (focusWidget() == m_tabelle)
            return;
        if (auto* knopf = qobject_cast<QAbstractButton*>(focusWidget());
            knopf && !qobject_cast<QRadioButton*>(knopf) && !qobject_cast<QCheckBox*>(knopf))
            knopf->click();
        else
            m_finden->click();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

void f_Namensfinder::closeEvent(QCloseEvent* ereignis) {
    Suche_anhalten();
    QWidget::closeEvent(ereignis);
}
