#include "app/Start.h"

#include "app/Hersteller.h"
#include "app/Startbild.h"
#include "common/Produkt.h"
#include "common/Schrift.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// 7380 x 4245 twips and the picture's 1905 x 2715 twips at 96 dpi.
constexpr QSize fenstergroesse(492, 283);
constexpr QSize bildgroesse(127, 181);

QLabel* beschriftung(QWidget* eltern, const char* name, const QString& text, const QFont& schrift,
                     Qt::Alignment ausrichtung) {
    auto* feld = new QLabel(text, eltern);
    feld->setObjectName(QLatin1String(name));
    feld->setFont(schrift);
    feld->setAlignment(ausrichtung);
    return feld;
}

} // namespace

Start::Start(QWidget* eltern)
    : QWidget(eltern, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("Start"));
    setWindowTitle(Produktname());
    steuerelementeAnlegen();
    setFixedSize(fenstergroesse.expandedTo(sizeHint()));
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen())
        move(bildschirm->availableGeometry().center() - rect().center());
}

void Start::steuerelementeAnlegen() {
    auto* rahmen = new QFrame(this);
    rahmen->setObjectName(QStringLiteral("Frame1"));
    rahmen->setFrameStyle(QFrame::Panel | QFrame::Raised);
    rahmen->setLineWidth(2);
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->addWidget(rahmen);

    auto* bild = new QLabel(rahmen);
    bild->setObjectName(QStringLiteral("Image1"));
    bild->setFrameStyle(QFrame::Box | QFrame::Plain);
    bild->setLineWidth(1);
    bild->setFixedSize(bildgroesse + QSize(2, 2));
    bild->setPixmap(Startbild(bildgroesse, devicePixelRatioF()));

    const QFont klein = Fensterschrift(8.25);
    auto* firma = beschriftung(rahmen, "lblCompanyProduct", Werbezeile(), Fensterschrift(12, true),
                               Qt::AlignCenter);
    auto* produkt = beschriftung(rahmen, "lblProductName", Produktname(),
                                 Fensterschrift(32.25, true), Qt::AlignCenter);
    auto* version = beschriftung(rahmen, "lblVersion", Versionstext(), Fensterschrift(12, true),
                                 Qt::AlignRight | Qt::AlignVCenter);
    auto* mitwirkende =
        beschriftung(rahmen, "lblCredits", QStringLiteral("Programm, Deutungstexte und Bilder:"),
                     klein, Qt::AlignRight | Qt::AlignVCenter);
    auto* hersteller = beschriftung(rahmen, "lblCompany", Hersteller().name, klein,
                                    Qt::AlignRight | Qt::AlignVCenter);
    auto* hinweis = beschriftung(rahmen, "lblWarning",
                                 QStringLiteral("Dieses Programm ist urheberrechtlich geschützt."),
                                 klein, Qt::AlignLeft | Qt::AlignVCenter);
    mitwirkende->setVisible(!hersteller->text().isEmpty());
    hersteller->setVisible(!hersteller->text().isEmpty());

    auto* raster = new QGridLayout(rahmen);
    raster->setContentsMargins(14, 14, 14, 10);
    raster->setHorizontalSpacing(16);
    raster->addWidget(bild, 0, 0, 6, 1, Qt::AlignTop);
    raster->addWidget(firma, 0, 1);
    raster->addWidget(produkt, 1, 1);
    raster->addWidget(version, 2, 1);
    raster->setRowStretch(3, 1);
    raster->addWidget(mitwirkende, 4, 1);
    raster->addWidget(hersteller, 5, 1);
    raster->addWidget(hinweis, 6, 0, 1, 2);
}

void Start::schliessen() {
    m_darfSchliessen = true;
    close();
}

void Start::closeEvent(QCloseEvent* ereignis) {
    if (m_darfSchliessen)
        ereignis->accept();
    else
        ereignis->ignore();
}
