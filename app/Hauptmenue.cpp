// The main window's menus and toolbar: what each item is called, which key runs it, and
// which button stands for it.
#include "app/Haupt.h"

#include "common/Schrift.h"
#include "common/Zuletzt.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolBar>

#include <array>

namespace {

constexpr QSize symbolgroesse(22, 22);

struct Menuepunkt {
    const char* name; // nullptr: separator
    const char* text;
    QKeyCombination taste;
    void (Haupt::*befehl)();
};

struct Knopf {
    const char* befehl; // objectName of the menu item it runs; nullptr: separator
    const char* tipp;
    const char* kurz; // letters of the drawn stand-in when the symbol is missing
    int symbol = 0;   // werkzeugNN.svg; 0: the button's number
};

// Toolbar, left to right; the buttons are numbered without the separators. The additions
// of the Extras menu name their symbol, so that each keeps it whichever of them is built in.
constexpr std::array<Knopf, 26> werkzeugknoepfe{{
    {"mDaten", "Dateneingabe", "Da"},
    {"mDrucker", "Druckereinrichtung", "Dr"},
    {"mEnde", "Programm-Ende", "En"},
    {nullptr, nullptr, nullptr},
    {"mName", "Bedeutung der Namenszahl", "Na"},
    {"mGeburt", "Bedeutung der Geburtszahl", "Gz"},
    {"mTag", "Bedeutung der Tageszahl", "Tz"},
    {nullptr, nullptr, nullptr},
    {"mBuch", "Bedeutung der Buchstaben", "Bu"},
    {"mInitial", "Bedeutung der Initialen", "In"},
    {"mGeburtstag", "Bedeutung des Geburtstags", "Gt"},
    {"mVerbich", "Das verborgene Ich", "vI"},
    {"mInnereich", "Das innere Ich", "iI"},
    {nullptr, nullptr, nullptr},
    {"mHarmonie", "Harmonietabelle", "Ha"},
    {"mRune", "Runenübersicht", "Ru"},
    {"m_Tarot", "Tarotübersicht", "Ta"},
    {"mBuchueber", "Buchstaben-Übersicht", "BÜ"},
    {nullptr, nullptr, nullptr},
    {"hHelp", "Anleitung", "?"},
    {"hCopy", "Programm-Info", "i"},
    {nullptr, nullptr, nullptr},
    {"mRechenweg", "Der Rechenweg", "Rw", 18},
    {"mKalender", "Der Tageskalender", "Tk", 19},
    {"mPartner", "Der Partnervergleich", "Pv", 20},
    {"mNamensfinder", "Der Namensfinder", "Nf", 21},
}};

void standInZeichnen(QPainter& maler, const QRectF& flaeche, const QString& kurz) {
    maler.setPen(QPen(QColor(96, 96, 110), 1));
    maler.setBrush(QColor(236, 232, 216));
    maler.drawRoundedRect(flaeche.adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
    QFont schrift = Fensterschrift(7, true);
    schrift.setPixelSize(static_cast<int>(flaeche.height() * 0.42));
    maler.setFont(schrift);
    maler.setPen(QColor(40, 40, 90));
    maler.drawText(flaeche, Qt::AlignCenter, kurz);
}

// The illustrated symbol werkzeugNN.svg, or a drawn stand-in of the same size.
QIcon werkzeugsymbol(int nummer, const QString& kurz, qreal pixelverhaeltnis) {
    QPixmap bild(symbolgroesse * pixelverhaeltnis);
    bild.setDevicePixelRatio(pixelverhaeltnis);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    const QRectF flaeche(QPointF(0, 0), QSizeF(symbolgroesse));
    const QString datei =
        QStringLiteral(":/bilder/symbole/werkzeug%1.svg").arg(nummer, 2, 10, QLatin1Char('0'));
    QSvgRenderer zeichnung;
    if (QFile::exists(datei) && zeichnung.load(datei)) {
        zeichnung.setAspectRatioMode(Qt::KeepAspectRatio);
        zeichnung.render(&maler, flaeche);
    } else {
        standInZeichnen(maler, flaeche, kurz);
    }
    maler.end();
    return QIcon(bild);
}

} // namespace

void Haupt::menueAnlegen() {
    const auto menue = [this](const char* name, const char* titel,
                              std::initializer_list<Menuepunkt> punkte) {
        QMenu* m = menuBar()->addMenu(QString::fromUtf8(titel));
        m->setObjectName(QLatin1String(name));
        for (const Menuepunkt& punkt : punkte) {
            if (!punkt.name) {
                m->addSeparator();
                continue;
            }
            QAction* a = m->addAction(QString::fromUtf8(punkt.text), this, punkt.befehl);
            a->setObjectName(QLatin1String(punkt.name));
            if (punkt.taste.toCombined() != 0)
                a->setShortcut(QKeySequence(punkt.taste));
            // Ctrl+V and Ctrl+X belong to these commands only while the main window is active;
            // elsewhere they paste and cut.
            a->setShortcutContext(Qt::WindowShortcut);
            a->setIconVisibleInMenu(false);
        }
    };
    const QKeyCombination keine = QKeyCombination::fromCombined(0);
    const Menuepunkt trenner{nullptr, nullptr, keine, nullptr};

    menue("mDatei", "&Datei  ",
          {{"mDaten", "D&ateneingabe", Qt::Key_F2, &Haupt::mDaten_Click},
           trenner,
           {"mDrucker", "D&ruckereinrichtung", Qt::CTRL | Qt::Key_D, &Haupt::mDrucker_Click},
           trenner,
           {"mEnde", "&Programm-Ende", Qt::CTRL | Qt::Key_X, &Haupt::mEnde_Click}});
    menue("mGrund", "&Grundlagen  ",
          {{"mName", "Bedeutung der &Namenszahl", Qt::Key_F3, &Haupt::mName_Click},
           {"mGeburt", "Bedeutung der &Geburtszahl", Qt::Key_F4, &Haupt::mGeburt_Click},
           {"mTag", "Bedeutung der &Tageszahl", Qt::Key_F5, &Haupt::mTag_Click}});
    menue("mDetail", "D&etails  ",
          {{"mBuch", "Bedeutung der &Buchstaben", Qt::Key_F6, &Haupt::mBuch_Click},
           {"mInitial", "Bedeutung der &Initialen", Qt::Key_F7, &Haupt::mInitial_Click},
           {"mGeburtstag", "Bedeutung des &Geburtstages", Qt::Key_F8, &Haupt::mGeburtstag_Click},
           trenner,
           {"mVerbich", "Das verborgene Ich", Qt::CTRL | Qt::Key_V, &Haupt::mVerbich_Click},
           {"mInnereich", "Das innere Ich", Qt::CTRL | Qt::Key_I, &Haupt::mInnereich_Click}});
    menue(
        "mInfo", "&Info  ",
        {{"mHarmonie", "Harmonietabelle", Qt::Key_F9, &Haupt::mHarmonie_Click},
         {"mRune", "&Runenübersicht", Qt::CTRL | Qt::Key_R, &Haupt::mRune_Click},
         {"m_Tarot", "&Tarotübersicht", Qt::CTRL | Qt::Key_T, &Haupt::m_Tarot_Click},
         trenner,
         {"mBuchueber", "&Buchstaben-Übersicht", Qt::CTRL | Qt::Key_B, &Haupt::mBuchueber_Click}});
    menue("mExtras", "E&xtras  ",
          {{"mRechenweg", "Der Rechen&weg", keine, &Haupt::mRechenweg_Click},
           {"mKalender", "Der Tages&kalender", keine, &Haupt::mKalender_Click},
           {"mPartner", "Der &Partnervergleich", keine, &Haupt::mPartner_Click},
           {"mNamensfinder", "Der Namens&finder", keine, &Haupt::mNamensfinder_Click},
           trenner,
           {"mPdf", "Gesamtdeutung als P&DF-Datei …", keine, &Haupt::mPdf_Click}});
    menue("mHilfe", "&Hilfe  ",
          {{"hHelp", "&Anleitung", keine, &Haupt::hHelp_Click},
           trenner,
           {"hCopy", "Programm-&Information", Qt::Key_F12, &Haupt::hCopy_Click}});
}

// Below "D&ateneingabe"; the entries are made when "&Datei" opens, from the list's file.
void Haupt::zuletztAnlegen() {
    auto* datei = findChild<QMenu*>(QStringLiteral("mDatei"));
    m_zuletzt = new QMenu(QStringLiteral("&Zuletzt verwendet"), datei);
    m_zuletzt->setObjectName(QStringLiteral("mZuletzt"));
    m_zuletzt->menuAction()->setObjectName(QStringLiteral("mZuletzt"));
    datei->insertMenu(datei->actions().value(1), m_zuletzt);
    connect(datei, &QMenu::aboutToShow, this, &Haupt::zuletztFuellen);
    zuletztFuellen();
}

void Haupt::zuletztFuellen() {
    m_zuletzt->clear();
    const QStringList liste = Zuletzt_lesen();
    const QString heim = QDir::homePath();
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const QFileInfo datei(liste[i]);
        QString ort = QDir::toNativeSeparators(datei.absolutePath());
        if (ort == heim || ort.startsWith(heim + u'/'))
            ort = u'~' + ort.mid(heim.size());
        // "&" in a name is shown, not taken as an access key.
        QString text = QStringLiteral("&%1  %2  (%3)")
                           .arg(QString::number(i + 1), datei.fileName().replace(u'&', u"&&"_qs),
                                ort.replace(u'&', u"&&"_qs));
        QAction* eintrag = m_zuletzt->addAction(text);
        eintrag->setObjectName(QStringLiteral("mZuletzt%1").arg(i + 1));
        eintrag->setToolTip(liste[i]);
        const QString pfad = liste[i];
        connect(eintrag, &QAction::triggered, this, [this, pfad] { zuletztOeffnen(pfad); });
    }
    m_zuletzt->setEnabled(!liste.isEmpty());
}

void Haupt::zuletztOeffnen(const QString& pfad) {
    if (!QFileInfo(pfad).isFile()) {
        Zuletzt_vergessen(pfad);
        QMessageBox meldung(QMessageBox::NoIcon, QStringLiteral("Ziru-Fehlermeldung"),
                            QStringLiteral("Die Datei „%1“ ist nicht mehr vorhanden.\n"
                                           "Sie wird aus der Liste „Zuletzt verwendet“ entfernt.")
                                .arg(QDir::toNativeSeparators(pfad)),
                            QMessageBox::Ok, this);
        meldung.exec();
        return;
    }
    Profil_oeffnen(pfad);
}

void Haupt::werkzeugleisteAnlegen() {
    auto* leiste = addToolBar(QStringLiteral("Symbolleiste"));
    leiste->setObjectName(QStringLiteral("Toolbar1"));
    leiste->setMovable(false);
    leiste->setFloatable(false);
    leiste->setIconSize(symbolgroesse);
    leiste->setToolButtonStyle(Qt::ToolButtonIconOnly);
    int nummer = 0;
    for (const Knopf& knopf : werkzeugknoepfe) {
        if (!knopf.befehl) {
            leiste->addSeparator();
            continue;
        }
        // The button is the menu item's own action: same command, same enabled state.
        auto* befehl = findChild<QAction*>(QLatin1String(knopf.befehl));
        befehl->setToolTip(QString::fromUtf8(knopf.tipp));
        ++nummer;
        befehl->setIcon(werkzeugsymbol(knopf.symbol ? knopf.symbol : nummer,
                                       QString::fromUtf8(knopf.kurz), devicePixelRatioF()));
        leiste->addAction(befehl);
    }
}
