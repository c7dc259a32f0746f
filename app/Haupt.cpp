#include "app/Haupt.h"

#include "app/Copy.h"
#include "app/Hilfe.h"
#include "common/Drucker.h"
#include "common/Einzelfenster.h"
#include "common/Hilfeseite.h"
#include "common/Produkt.h"
#include "common/Schrift.h"
#include "engine/f_Buchstabenauswahl.h"
#include "engine/f_Buchstabeneingabe.h"
#include "engine/f_Geburtstag.h"
#include "engine/f_Geburtszahl.h"
#include "engine/f_Initialeneingabe.h"
#include "engine/f_Innere.h"
#include "engine/f_Namensfinder.h"
#include "engine/f_Namenszahl.h"
#include "engine/f_Rechenweg.h"
#include "engine/f_Tageskalender.h"
#include "engine/f_Tageszahl.h"
#include "engine/f_Verborgene.h"
#include "profile/f_Gesamt.h"
#include "profile/f_Partnervergleich.h"
#include "results/f_Harmonietabelle.h"
#include "results/f_Runen.h"
#include "results/f_Tarot.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// 8880 x 4575 twips client area at 96 dpi (toolbar, labels and status bar).
constexpr QSize innengroesse(592, 305);
// Grey on light grey, 5 : 1, whatever the desktop's palette.
const QColor grau(100, 100, 100);
const QColor hellgrau(236, 236, 236);

QLabel* tafel(QStatusBar* leiste, const char* name, const QString& tipp) {
    auto* feld = new QLabel(leiste);
    feld->setObjectName(QLatin1String(name));
    feld->setToolTip(tipp);
    feld->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    feld->setAlignment(Qt::AlignCenter);
    feld->setContentsMargins(6, 0, 6, 0);
    return feld;
}

} // namespace

Haupt::Haupt(QWidget* eltern)
    : QMainWindow(eltern) {
    Hilfeseite_setzen(this, QStringLiteral("hauptfenster.html"));
    setObjectName(QStringLiteral("Haupt"));
    setWindowTitle(QStringLiteral("Ziru - ") + Werbezeile());
    // Neither the toolbar nor the free area offers a menu of its own.
    setContextMenuPolicy(Qt::NoContextMenu);
    menueAnlegen();
    zuletztAnlegen();
    werkzeugleisteAnlegen();
    mitteAnlegen();
    statusleisteAnlegen();
    // As wide as the designed client area, or as the toolbar when it needs more, so that no
    // button hides behind its overflow arrow.
    const auto* leiste = findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    resize(qMax(innengroesse.width(), leiste->sizeHint().width()),
           innengroesse.height() + menuBar()->sizeHint().height());
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        move(bildschirm->availableGeometry().center() - rect().center());
    Hilfetaste_einrichten(this);
}

void Haupt::mitteAnlegen() {
    auto* mitte = new QWidget(this);
    auto* zitat = new QLabel(
        QStringLiteral("\"Und in der Tat hat ja alles, was man erkennen kann, Zahl. Denn es ist "
                       "nicht möglich, irgendetwas mit dem Gedanken zu erfassen oder zu erkennen "
                       "ohne diese.\""),
        mitte);
    zitat->setObjectName(QStringLiteral("Label1"));
    zitat->setFont(Fensterschrift(13.5, true));
    zitat->setWordWrap(true);
    auto* urheber = new QLabel(QStringLiteral("Philolaos (übersetzt von Hermann Diels)"), mitte);
    urheber->setObjectName(QStringLiteral("Label4"));
    urheber->setFont(Fensterschrift(12));
    for (QLabel* feld : {zitat, urheber})
        feld->setAlignment(Qt::AlignCenter);
    QPalette farben = mitte->palette();
    farben.setColor(QPalette::WindowText, grau);
    farben.setColor(QPalette::Window, hellgrau);
    mitte->setPalette(farben);
    mitte->setAutoFillBackground(true);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(28, 8, 28, 8);
    spalte->addStretch(1);
    spalte->addWidget(zitat);
    spalte->addSpacing(14);
    spalte->addWidget(urheber);
    spalte->addStretch(1);
    // The window cannot shrink below the size at which the quotation still shows whole:
    // narrower, it would wrap into more lines than the free area has room for.
    constexpr int mindestbreite = 440;
    mitte->setMinimumWidth(mindestbreite);
    mitte->setMinimumHeight(mitte->heightForWidth(mindestbreite));
    setCentralWidget(mitte);
}

void Haupt::statusleisteAnlegen() {
    auto* leiste = new QStatusBar(this);
    leiste->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(leiste);
    auto* hinweis = tafel(leiste, "Panel1", QString());
    hinweis->setText(QStringLiteral("Drücken Sie F1, um Hilfe zu erhalten."));
    hinweis->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_datum = tafel(leiste, "Panel2", QStringLiteral("Aktuelles Datum"));
    m_uhrzeit = tafel(leiste, "Panel3", QStringLiteral("Aktuelle Uhrzeit"));
    leiste->addPermanentWidget(hinweis, 1);
    leiste->addPermanentWidget(m_datum);
    leiste->addPermanentWidget(m_uhrzeit);

    m_uhr = new QTimer(this);
    m_uhr->setSingleShot(true);
    m_uhr->setTimerType(Qt::PreciseTimer);
    connect(m_uhr, &QTimer::timeout, this, &Haupt::uhrStellen);
    uhrStellen();
}

// Shows date and time and sets itself again just after the next full minute.
void Haupt::uhrStellen() {
    const QDateTime jetzt = QDateTime::currentDateTime();
    m_datum->setText(jetzt.toString(QStringLiteral("dd.MM.yyyy")));
    m_uhrzeit->setText(jetzt.toString(QStringLiteral("HH:mm")));
    const int bisZurMinute = 60'000 - jetzt.time().msecsSinceStartOfDay() % 60'000;
    m_uhr->start(bisZurMinute + 50);
}

void Haupt::closeEvent(QCloseEvent* ereignis) {
    ereignis->accept();
    Programm_beenden();
}

void Programm_beenden() {
    for (QWidget* fenster : QApplication::topLevelWidgets()) {
        if (fenster->isVisible())
            fenster->hide();
    }
    QCoreApplication::quit();
}

void Haupt::Profil_oeffnen(const QString& pfad) {
    if (pfad.isEmpty()) {
        if (isMinimized())
            showNormal();
        raise();
        activateWindow();
        return;
    }
    Einzelfenster<f_Gesamt>::zeigen()->Profil_oeffnen(pfad);
}

// The commands.

void Haupt::mDaten_Click() {
    Einzelfenster<f_Gesamt>::zeigen();
}

void Haupt::mDrucker_Click() {
    Druckereinrichtung(this);
}

void Haupt::mEnde_Click() {
    close();
}

void Haupt::mName_Click() {
    Einzelfenster<f_Namenszahl>::zeigen();
}

void Haupt::mGeburt_Click() {
    Einzelfenster<f_Geburtszahl>::zeigen();
}

void Haupt::mTag_Click() {
    Einzelfenster<f_Tageszahl>::zeigen();
}

void Haupt::mBuch_Click() {
    Einzelfenster<f_Buchstabeneingabe>::zeigen();
}

void Haupt::mInitial_Click() {
    Einzelfenster<f_Initialeneingabe>::zeigen();
}

void Haupt::mGeburtstag_Click() {
    Einzelfenster<f_Geburtstag>::zeigen();
}

void Haupt::mVerbich_Click() {
    Einzelfenster<f_Verborgene>::zeigen();
}

void Haupt::mInnereich_Click() {
    Einzelfenster<f_Innere>::zeigen();
}

void Haupt::mHarmonie_Click() {
    Einzelfenster<f_Harmonietabelle>::zeigen();
}

void Haupt::mRune_Click() {
    Einzelfenster<f_Runen>::zeigen();
}

void Haupt::m_Tarot_Click() {
    Einzelfenster<f_Tarot>::zeigen();
}

void Haupt::mBuchueber_Click() {
    Einzelfenster<f_Buchstabenauswahl>::zeigen();
}

void Haupt::mRechenweg_Click() {
    Einzelfenster<f_Rechenweg>::zeigen();
}

void Haupt::mKalender_Click() {
    Einzelfenster<f_Tageskalender>::zeigen();
}

void Haupt::mPartner_Click() {
    Einzelfenster<f_Partnervergleich>::zeigen();
}

void Haupt::mNamensfinder_Click() {
    Einzelfenster<f_Namensfinder>::zeigen();
}

// Uses the inputs of the profile window, which opens first when it is closed.
void Haupt::mPdf_Click() {
    Einzelfenster<f_Gesamt>::zeigen()->Gesamtdeutung_als_PDF();
}

void Haupt::hHelp_Click() {
    Hilfe_oeffnen();
}

void Haupt::hCopy_Click() {
    Einzelfenster<Copy>::zeigen();
}
