#include "common/Hilfeseite.h"
#include "engine/Fundtabelle.h"
#include "engine/f_Namensfinder_Teile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QThread>
#include <QTimer>

namespace {

// Progress appears only for a search that takes noticeably long.
constexpr int Fortschritt_ab_ms = 200;

QString Trefferzahl_Text(std::size_t anzahl, bool mehr) {
    const QString zahl = Deutsche_Anzahl(static_cast<qint64>(anzahl));
    if (mehr)
        return QStringLiteral("Mehr als %1 Namen gefunden; gezeigt werden die ersten %1. "
                              "Grenzen Sie die Wünsche weiter ein.")
            .arg(zahl);
    if (anzahl == 0)
        return QStringLiteral("Kein Name erfüllt alle Wünsche.");
    return anzahl == 1 ? QStringLiteral("1 Name gefunden")
                       : QStringLiteral("%1 Namen gefunden").arg(zahl);
}

} // namespace

void f_Namensfinder::Suchlauf::ausfuehren() {
    auto neu = std::make_shared<const Namenssuche>(wunsch);
    kandidaten = neu->Kandidatenzahl();
    funde = neu->suchen(abbrechen, geprueft);
    suche = std::move(neu);
}

// The wishes of the boxes; a missing name number or unusable lines of the own list are said.
std::optional<Namenswunsch> f_Namensfinder::wunsch() {
    if (m_namenszahl->currentIndex() < 0) {
        Meldung_zeigen(this, QMessageBox::Critical, QStringLiteral("Daten-Eingabefehler"),
                       QStringLiteral("Bitte wählen Sie die gewünschte Namenszahl (1 bis 9)."),
                       Namensfinderhilfe("wuensche"));
        m_namenszahl->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    const Eigene_Vornamen eigene = Eigene_Vornamen_lesen(m_eigene->toPlainText());
    if (!eigene.hinweise.isEmpty())
        Meldung_zeigen(
            this, QMessageBox::Information, QStringLiteral("Der Namensfinder"),
            QStringLiteral("Diese Zeilen der eigenen Liste werden nicht verwendet:\n\n%1")
                .arg(Hinweisliste(eigene.hinweise)),
            Namensfinderhilfe("eigene"));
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
    const QString text =
        alle > 0 ? QStringLiteral("%1 Namen werden geprüft …").arg(Deutsche_Anzahl(alle))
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
