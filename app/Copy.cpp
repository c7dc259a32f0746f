#include "app/Copy.h"

#include "app/Startbild.h"
#include "common/Fensterbau.h"
#include "common/Hilfeseite.h"
#include "common/Produkt.h"
#include "common/Schrift.h"
#include "common/Shell.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>

namespace {

// 6735 x 4635 twips client area, the picture 2715 x 3480 twips, at 96 dpi.
constexpr QSize fenstergroesse(449, 309);
constexpr QSize bildgroesse(181, 232);

const QColor dunkelblau(0, 0, 128);

const char* const haftungshinweis[] = {
    "Die Nutzung dieses Programms erfolgt auf eigene Verantwortung.",
    "Eine Haftung oder Gewährleistung wird nicht übernommen,",
    "insbesondere nicht für Schäden, die aus der Nutzung",
    "des Programms und seiner Daten entstehen.",
    "",
    "Alle Angaben in diesem Programm wurden mit großer Sorgfalt",
    "recherchiert und mehrfach überprüft.",
    "Für die Richtigkeit einzelner Aussagen",
    "kann dennoch keine Gewähr übernommen werden.",
    "",
    "Eingetragene Marken und Handelsnamen, die im Programm",
    "vorkommen, sind geschützt, auch wenn sie",
    "nicht eigens als solche gekennzeichnet sind.",
};

// A label that reacts to a click, for the two addresses.
class Verweis : public QLabel {
public:
    Verweis(const QString& text, std::function<void()> aktion, QWidget* eltern)
        : QLabel(text, eltern)
        , m_aktion(std::move(aktion)) {
        QFont schrift = Fensterschrift(8.25);
        schrift.setUnderline(true);
        setFont(schrift);
        QPalette farben = palette();
        farben.setColor(QPalette::WindowText, Qt::blue);
        setPalette(farben);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* ereignis) override {
        if (ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint()))
            m_aktion();
    }

private:
    std::function<void()> m_aktion;
};

QLabel* zeile(QWidget* eltern, const char* name, const QString& text) {
    auto* feld = new QLabel(text, eltern);
    feld->setObjectName(QLatin1String(name));
    feld->setAlignment(Qt::AlignCenter);
    feld->setVisible(!text.isEmpty());
    return feld;
}

void dunkelblauFaerben(QLabel* feld) {
    QPalette farben = feld->palette();
    farben.setColor(QPalette::WindowText, dunkelblau);
    feld->setPalette(farben);
}

// A web address without scheme ("www.…") is meant for the browser.
QString Webadresse(const QString& adresse) {
    return QUrl::fromUserInput(adresse).toString();
}

} // namespace

Copy::Copy(const Herstellerangaben& hersteller, QWidget* eltern)
    // A window of fixed size: no maximise button.
    : QWidget(eltern, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_hersteller(hersteller) {
    Hilfeseite_setzen(this, QStringLiteral("programminfo.html"));
    setObjectName(QStringLiteral("Copy"));
    setWindowTitle(QStringLiteral("Programm-Information"));
    setFont(Fensterschrift(8.25));

    auto* reiter = new QTabWidget(this);
    reiter->setObjectName(QStringLiteral("SSTab1"));
    reiter->addTab(seiteZiruAnlegen(), QStringLiteral("&Ziru"));
    reiter->addTab(seiteHinweisAnlegen(), QStringLiteral("&Hinweis"));

    auto* schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    schliessen->setObjectName(QStringLiteral("Command1"));
    schliessen->setToolTip(QStringLiteral("Das Fenster schließen "));
    schliessen->setDefault(true);
    schliessen->setMinimumWidth(90);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);

    // Margins kept small so that the picture fits the designed client height.
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(8, 6, 8, 6);
    spalte->addWidget(reiter, 1);
    spalte->addWidget(schliessen, 0, Qt::AlignRight);

    setFixedSize(fenstergroesse.expandedTo(sizeHint()));
}

QWidget* Copy::seiteZiruAnlegen() {
    auto* seite = new QWidget;
    auto* bild = new QLabel(seite);
    bild->setObjectName(QStringLiteral("Image1"));
    bild->setFrameStyle(QFrame::Box | QFrame::Plain);
    bild->setLineWidth(1);
    bild->setFixedSize(bildgroesse + QSize(2, 2));
    bild->setPixmap(Startbild(bildgroesse, devicePixelRatioF()));

    auto* reihe = new QHBoxLayout(seite);
    reihe->setContentsMargins(6, 4, 6, 4);
    reihe->setSpacing(8);
    reihe->addWidget(bild, 0, Qt::AlignTop);
    reihe->addWidget(kastenAnlegen(seite), 1);
    return seite;
}

QWidget* Copy::kastenAnlegen(QWidget* eltern) {
    // Label2 (index 3) of a control array, hence the object name "Label2_3".
    auto* kasten = new QFrame(eltern);
    kasten->setObjectName(QStringLiteral("Label2_3"));
    kasten->setFrameStyle(QFrame::Box | QFrame::Plain);
    kasten->setAutoFillBackground(true);
    Auf_Farbe(kasten, QColor(255, 255, 192));

    auto* werbung = zeile(kasten, "Label13", Werbezeile());
    werbung->setWordWrap(true);
    dunkelblauFaerben(werbung);
    auto* produkt = zeile(kasten, "Label14", Produktname());
    produkt->setFont(Fensterschrift(24, true));
    dunkelblauFaerben(produkt);

    auto* spalte = new QVBoxLayout(kasten);
    spalte->setContentsMargins(8, 10, 8, 10);
    spalte->setSpacing(2);
    spalte->addWidget(werbung);
    spalte->addWidget(produkt);
    spalte->addSpacing(6);
    spalte->addWidget(zeile(kasten, "Label15", m_hersteller.name));
    spalte->addWidget(zeile(kasten, "Label18", m_hersteller.strasse));
    spalte->addWidget(zeile(kasten, "Label17", m_hersteller.ort));
    spalte->addWidget(zeile(kasten, "Label16", m_hersteller.telefon));
    spalte->addStretch(1);

    auto* verweise = new QGridLayout;
    verweise->setHorizontalSpacing(6);
    const QString web = m_hersteller.internet;
    const QString post = m_hersteller.email;
    auto* webName = new QLabel(QStringLiteral("Internet:"), kasten);
    webName->setObjectName(QStringLiteral("Label21"));
    auto* webAdresse = new Verweis(
        web, [web] { Shell_oeffnen(Webadresse(web)); }, kasten);
    webAdresse->setObjectName(QStringLiteral("Label20"));
    auto* postName = new QLabel(QStringLiteral("EMail:"), kasten);
    postName->setObjectName(QStringLiteral("Label22"));
    auto* postAdresse = new Verweis(
        post, [post] { Shell_oeffnen(QStringLiteral("mailto:") + post); }, kasten);
    postAdresse->setObjectName(QStringLiteral("Label23"));
    verweise->addWidget(webName, 0, 0);
    verweise->addWidget(webAdresse, 0, 1);
    verweise->addWidget(postName, 1, 0);
    verweise->addWidget(postAdresse, 1, 1);
    verweise->setColumnStretch(1, 1);
    for (QWidget* feld : std::initializer_list<QWidget*>{webName, webAdresse})
        feld->setVisible(!web.isEmpty());
    for (QWidget* feld : std::initializer_list<QWidget*>{postName, postAdresse})
        feld->setVisible(!post.isEmpty());
    spalte->addLayout(verweise);
    return kasten;
}

QWidget* Copy::seiteHinweisAnlegen() {
    auto* seite = new QWidget;
    auto* text = new QTextEdit(seite);
    text->setObjectName(QStringLiteral("Text1"));
    text->setReadOnly(true);
    text->setFrameStyle(QFrame::NoFrame);
    QPalette farben = text->palette();
    farben.setColor(QPalette::Base, QColor(192, 192, 192));
    farben.setColor(QPalette::Text, Qt::black);
    text->setPalette(farben);
    QStringList zeilen;
    for (const char* z : haftungshinweis)
        zeilen << QString::fromUtf8(z);
    text->setPlainText(zeilen.join(QLatin1Char('\n')));
    text->selectAll();
    text->setAlignment(Qt::AlignCenter);
    text->moveCursor(QTextCursor::Start);

    auto* spalte = new QVBoxLayout(seite);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(text);
    return seite;
}
