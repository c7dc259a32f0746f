#include "results/f_Harmonietabelle.h"

#include "common/Fensterbau.h"
#include "common/Hilfeseite.h"
#include "results/Harmonietabelle.h"

#include <QFrame>
#include <QPainter>
#include <QPushButton>

namespace {

// The picture is 600 x 450: a heading strip at each side, the harmonising
// numbers, the number itself in the middle, the numbers in disharmony.
constexpr int Streifen = 44;
constexpr int Mittelspalte = 84;
constexpr int Zeilenhoehe = 50;
constexpr int Bildbreite = 600;
constexpr int Bildhoehe = 9 * Zeilenhoehe;
constexpr int Spalte = (Bildbreite - 2 * Streifen - Mittelspalte) / 2;

struct Farbton {
    QColor grund, fuellung, rand, schrift;
};
const Farbton Harmonieton{{226, 240, 228}, {232, 245, 234}, {128, 176, 138}, {38, 100, 58}};
const Farbton Disharmonieton{{246, 229, 226}, {250, 234, 231}, {208, 140, 132}, {146, 50, 44}};
const QColor Papier(252, 251, 247);
const QColor Mittelgrund(222, 242, 246);
const QColor Zahlfarbe(32, 62, 110);
const QColor Linienfarbe(196, 202, 208);

QFont Bildschrift(int pixel, bool fett) {
    QFont schrift = Standardschrift(10, fett);
    schrift.setPixelSize(pixel);
    return schrift;
}

// The heading runs up the strip, read from bottom to top.
void Streifen_malen(QPainter& maler, const QRect& ort, const QString& text, const Farbton& ton) {
    maler.fillRect(ort, ton.grund);
    maler.save();
    maler.translate(ort.center().x() + 1, ort.center().y() + 1);
    maler.rotate(-90);
    QFont schrift = Bildschrift(17, true);
    schrift.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    maler.setFont(schrift);
    maler.setPen(ton.schrift);
    maler.drawText(QRect(-ort.height() / 2, -ort.width() / 2, ort.height(), ort.width()),
                   Qt::AlignCenter, text);
    maler.restore();
}

// A row of numbers, each in a small circle, centred in its cell.
void Zahlen_malen(QPainter& maler, const QRect& zelle, const QList<int>& zahlen,
                  const Farbton& ton) {
    if (zahlen.isEmpty()) {
        maler.setPen(QPen(ton.rand, 2, Qt::SolidLine, Qt::RoundCap));
        maler.drawLine(zelle.center() + QPoint(-10, 0), zelle.center() + QPoint(10, 0));
        return;
    }
    constexpr int durchmesser = 32, abstand = 12;
    const int breite = int(zahlen.size()) * durchmesser + int(zahlen.size() - 1) * abstand;
    int x = zelle.center().x() - breite / 2;
    maler.setFont(Bildschrift(17, true));
    for (int zahl : zahlen) {
        const QRectF kreis(x + 0.5, zelle.center().y() - durchmesser / 2 + 0.5, durchmesser - 1,
                           durchmesser - 1);
        maler.setPen(QPen(ton.rand, 1.2));
        maler.setBrush(ton.fuellung);
        maler.drawEllipse(kreis);
        maler.setPen(ton.schrift);
        maler.drawText(kreis, Qt::AlignCenter, QString::number(zahl));
        x += durchmesser + abstand;
    }
}

void Zeile_malen(QPainter& maler, int zahl) {
    const int oben = (zahl - 1) * Zeilenhoehe;
    const int links = Streifen, mitte = Streifen + Spalte, rechts = mitte + Mittelspalte;
    const Harmoniezeile& zeile = Harmonie_der_Zahl(zahl);
    Zahlen_malen(maler, QRect(links, oben, Spalte, Zeilenhoehe), zeile.harmonie, Harmonieton);
    Zahlen_malen(maler, QRect(rechts, oben, Spalte, Zeilenhoehe), zeile.disharmonie,
                 Disharmonieton);

    const QRectF kreis(mitte + Mittelspalte / 2 - 19.5, oben + Zeilenhoehe / 2 - 19.5, 39, 39);
    maler.setPen(QPen(Zahlfarbe, 1.5));
    maler.setBrush(Qt::white);
    maler.drawEllipse(kreis);
    maler.setFont(Bildschrift(22, true));
    maler.drawText(kreis, Qt::AlignCenter, QString::number(zahl));
}

void Harmoniebild_malen(QPainter& maler) {
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::TextAntialiasing);
    maler.fillRect(0, 0, Bildbreite, Bildhoehe, Papier);
    const int mitte = Streifen + Spalte, rechts = mitte + Mittelspalte;
    maler.fillRect(mitte, 0, Mittelspalte, Bildhoehe, Mittelgrund);
    Streifen_malen(maler, QRect(0, 0, Streifen, Bildhoehe), QStringLiteral("Harmonie"),
                   Harmonieton);
    Streifen_malen(maler, QRect(Bildbreite - Streifen, 0, Streifen, Bildhoehe),
                   QStringLiteral("Disharmonie"), Disharmonieton);

    maler.setPen(QPen(Linienfarbe, 1));
    for (int i = 1; i < 9; ++i) // rules between the rows, not above or below the table
        maler.drawLine(QPointF(Streifen, i * Zeilenhoehe - 0.5),
                       QPointF(Bildbreite - Streifen, i * Zeilenhoehe - 0.5));
    for (int x : {mitte, rechts})
        maler.drawLine(QPointF(x - 0.5, 0), QPointF(x - 0.5, Bildhoehe));

    for (int zahl = 1; zahl <= 9; ++zahl)
        Zeile_malen(maler, zahl);
}

// Painted on every paint event, so it stays sharp at any screen scale.
class Harmoniebild : public QFrame {
public:
    explicit Harmoniebild(QWidget* eltern)
        : QFrame(eltern) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    }

protected:
    void paintEvent(QPaintEvent* ereignis) override {
        QFrame::paintEvent(ereignis);
        QPainter maler(this);
        maler.setClipRect(contentsRect());
        maler.translate(contentsRect().topLeft());
        Harmoniebild_malen(maler);
    }
};

} // namespace

f_Harmonietabelle::f_Harmonietabelle(QWidget* eltern)
    : QDialog(eltern) {
    Hilfeseite_setzen(this, QStringLiteral("uebersichten.html#harmonie"));
    setFont(Standardschrift(8.25, false));
    setWindowTitle(QStringLiteral("Harmonietabelle"));
    setFixedSize(627, 499);
    Steuerelemente_anlegen();
    Verbinden();
}

void f_Harmonietabelle::Steuerelemente_anlegen() {
    Picture1 = new Harmoniebild(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(12, 6, 604, 454);
    Command1 = Knopf(this, QStringLiteral("Command1"), QStringLiteral("&Schließen"),
                     QStringLiteral("Auswahlfenster schließen "), QRect(258, 468, 113, 25));
    Command1->setDefault(true);
}

void f_Harmonietabelle::Verbinden() {
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
}
