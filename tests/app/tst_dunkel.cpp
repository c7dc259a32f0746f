// Every window under a dark desktop palette: each text stays legible on what it is drawn
// on, measured on the rendered window as the contrast ratio of text and background colour
// (at least 4.5 : 1). The lowest ratio found is reported.

#include "Fensterarten.h"
#include "common/Startverzeichnis.h"
#include "tables/Tabellen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// A dark palette as dark desktop themes set it: light text on dark ground.
QPalette Dunkle_Palette() {
    QPalette dunkel;
    // Text against grund gives about 11.6 : 1 and against feld about 14 : 1, far above the 4.5 : 1
    // limit that lesbar requires.
    const QColor grund(45, 45, 48);
    const QColor feld(30, 30, 32);
    const QColor text(235, 235, 235);
    dunkel.setColor(QPalette::Window, grund);
    dunkel.setColor(QPalette::WindowText, text);
    dunkel.setColor(QPalette::Base, feld);
    dunkel.setColor(QPalette::AlternateBase, grund);
    dunkel.setColor(QPalette::Text, text);
    dunkel.setColor(QPalette::Button, grund);
    dunkel.setColor(QPalette::ButtonText, text);
    dunkel.setColor(QPalette::ToolTipBase, feld);
    dunkel.setColor(QPalette::ToolTipText, text);
    dunkel.setColor(QPalette::PlaceholderText, QColor(170, 170, 170));
    dunkel.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dunkel.setColor(QPalette::HighlightedText, Qt::white);
    dunkel.setColor(QPalette::Light, QColor(80, 80, 84));
    dunkel.setColor(QPalette::Midlight, QColor(64, 64, 68));
    dunkel.setColor(QPalette::Mid, QColor(40, 40, 42));
    dunkel.setColor(QPalette::Dark, QColor(20, 20, 22));
    dunkel.setColor(QPalette::Shadow, Qt::black);
    dunkel.setColor(QPalette::Link, QColor(120, 170, 255));
    return dunkel;
}

// Relative luminance as sRGB defines it. Each channel is linearised and weighted, so white gives
// 1.0 and black gives 0.
double Leuchtdichte(QRgb farbe) {
    const auto kanal = [](int wert) {
        const double c = wert / 255.0;
        // Values up to 0.04045 lie on the linear part of the curve; above it the power curve
        // applies.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(qRed(farbe)) + 0.7152 * kanal(qGreen(farbe)) +
           0.0722 * kanal(qBlue(farbe));
}

// The argument order does not matter. The ratio runs from 1 for equal colours to 21 for black
// against white, since 1.05 / 0.05 = 21.
double Kontrast(QRgb a, QRgb b) {
    const double hell = std::max(Leuchtdichte(a), Leuchtdichte(b));
    const double dunkel = std::min(Leuchtdichte(a), Leuchtdichte(b));
    return (hell + 0.05) / (dunkel + 0.05);
}

// The ground is the colour most of the area has; the text is the pixel that stands out
// from it most, the core of a glyph.
double Textkontrast(const QImage& bild, const QRect& feld) {
    // Counts how often each colour occurs within the part of the field that lies inside the image.
    QHash<QRgb, int> anzahl;
    const QRect innen = feld.intersected(bild.rect());
    for (int y = innen.top(); y <= innen.bottom(); ++y)
        for (int x = innen.left(); x <= innen.right(); ++x)
            ++anzahl[bild.pixel(x, y) | 0xff000000];
    QRgb grund = 0;
    // Starting at -1 means the first colour is always taken; on a tie, hash order decides.
    int meiste = -1;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        if (it.value() > meiste) {
            meiste = it.value();
            grund = it.key();
        }
    // Starting at 1 means a single-colour field, or a field wholly outside the image, yields 1 and
    // fails the 4.5 limit. Taking the maximum picks the glyph core, not the anti-aliased edge
    // pixels that lie between ground and text.
    double bester = 1;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        bester = std::max(bester, Kontrast(grund, it.key()));
    return bester;
}

// One place to measure: name is used only in the failure message, for example QLabel "Label1".
struct Textstelle {
    QString name;
    QRect feld; // in the window
};

// Where the window draws text of its own: labels, check box captions, group titles.
QList<Textstelle> Textstellen(QWidget* fenster) {
    QList<Textstelle> stellen;
    // Empty rectangles are dropped. The widget-local top-left corner is mapped into window
    // coordinates, because the grabbed image covers the whole window.
    const auto hinzu = [&](QWidget* w, const QRect& feld) {
        if (!feld.isEmpty())
            stellen << Textstelle{
                QStringLiteral("%1 \"%2\"")
                    .arg(QLatin1StringView(w->metaObject()->className()), w->objectName()),
                QRect(w->mapTo(fenster, feld.topLeft()), feld.size())};
    };
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        // Hidden widgets and widgets of other top-level windows are skipped, because they do not
        // appear in this window's grab.
        if (!w->isVisibleTo(fenster) || w->window() != fenster)
            continue;
        if (auto* beschriftung = qobject_cast<QLabel*>(w)) {
            if (!beschriftung->text().trimmed().isEmpty())
                hinzu(w, beschriftung->contentsRect().adjusted(1, 1, -1, -1));
        } else if (auto* wahl = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton option;
            option.initFrom(wahl);
            option.text = wahl->text();
            // The style computes the caption rectangle from an option filled as the box is
            // painted; the text must be set so that the rectangle covers it.
            hinzu(w, wahl->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, wahl));
        } else if (auto* gruppe = qobject_cast<QGroupBox*>(w)) {
            QStyleOptionGroupBox option;
            option.initFrom(gruppe);
            option.text = gruppe->title();
            // Only the title part is requested, so the frame of the group is not measured.
            option.subControls = QStyle::SC_GroupBoxLabel;
            hinzu(w, gruppe->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                     QStyle::SC_GroupBoxLabel, gruppe));
        }
    }
    return stellen;
}

// Lowest ratio over all windows, reported at the end. It starts above the maximum of 21, so the
// first measurement always replaces it; if no text place is found, 100 is reported.
double Niedrigster = 100;

} // namespace

class tst_Dunkel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void lesbar_data();
    void lesbar();

private:
    // One main window for all rows; cleanup closes the windows each row opened from it.
    std::unique_ptr<Haupt> m_haupt;
};

void tst_Dunkel::initTestCase() {
    // Style and palette are set before any window is built, so every widget created afterwards
    // starts with the dark colours.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setPalette(Dunkle_Palette());
    Tabellen_laden();
    Startverzeichnis_setzen(QDir::currentPath()); // the build's picture folders
    // Built only after the palette is set, so the main window and everything opened from it use
    // the dark colours.
    m_haupt = std::make_unique<Haupt>();
}

void tst_Dunkel::cleanup() {
    Nebenfenster_schliessen(m_haupt.get());
}

void tst_Dunkel::cleanupTestCase() {
    qInfo("Niedrigster Kontrast: %.2f : 1", Niedrigster);
}

void tst_Dunkel::lesbar_data() {
    // Adds the rows whose column art lesbar fetches.
    Fensterarten_als_Zeilen();
}

void tst_Dunkel::lesbar() {
    QFETCH(int, art);
    QWidget* fenster = Fensterart_oeffnen(*m_haupt, art);
    QVERIFY(fenster);
    // grab returns a pixmap at the screen's device pixel ratio; scaling it to the window size
    // makes image pixels match the widget coordinates from Textstellen.
    const QImage bild = fenster->grab().toImage().scaled(fenster->size());
    QStringList zuBlass;
    for (const Textstelle& stelle : Textstellen(fenster)) {
        const double kontrast = Textkontrast(bild, stelle.feld);
        Niedrigster = std::min(Niedrigster, kontrast);
        // Every failing place is collected before the comparison, so one run names all of them,
        // each with its ratio to two decimals.
        if (kontrast < 4.5)
            zuBlass << QStringLiteral("%1: %2 : 1").arg(stelle.name).arg(kontrast, 0, 'f', 2);
    }
    QCOMPARE(zuBlass, QStringList());
}

QTEST_MAIN(tst_Dunkel)
#include "tst_dunkel.moc"
