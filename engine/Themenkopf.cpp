#include "engine/Themenkopf.h"

#include "common/Fensterbau.h"
#include "common/Schrift.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A box that paints its own fill. A palette would pass on to the name and date boxes inside,
// and the style caches their drawn parts per palette object: with a new palette for every
// window opened, that cache would grow with each window up to its limit. Only the texts
// drawn straight on the fill (labels, check box and radio captions) get their colours, so
// that a dark desktop palette leaves them readable; the style caches none of them.
class Farbflaeche : public QFrame {
public:
    Farbflaeche(QWidget* eltern, const QColor& farbe)
        : QFrame(eltern)
        , m_farbe(farbe) {}

protected:
    void showEvent(QShowEvent* ereignis) override {
        if (!m_gefaerbt) {
            for (QWidget* text : findChildren<QWidget*>())
                if (qobject_cast<QLabel*>(text) || qobject_cast<QCheckBox*>(text) ||
                    qobject_cast<QRadioButton*>(text))
                    Auf_Farbe(text, m_farbe);
            m_gefaerbt = true;
        }
        QFrame::showEvent(ereignis);
    }

    void paintEvent(QPaintEvent* ereignis) override {
        QPainter(this).fillRect(rect(), m_farbe);
        QFrame::paintEvent(ereignis);
    }

private:
    QColor m_farbe;
    bool m_gefaerbt = false;
};

} // namespace

QLabel* Thementitel(QWidget* eltern, const QString& text) {
    auto* titel = new QLabel(text, eltern);
    titel->setObjectName(QStringLiteral("Label1"));
    titel->setFont(Fensterschrift(21.75));
    titel->setAlignment(Qt::AlignCenter);
    // A plain frame takes the text colour; the style sheet keeps the border black. The red
    // is dark enough to stand out from the grey by 4.9 : 1.
    titel->setStyleSheet(QStringLiteral("QLabel { color: rgb(192, 0, 0); background-color: "
                                        "rgb(224, 224, 224); border: 1px solid black; "
                                        "padding: 4px; }"));
    return titel;
}

QFrame* Farbkasten(QWidget* eltern, const QString& name, const QColor& farbe) {
    auto* kasten = new Farbflaeche(eltern, farbe);
    kasten->setObjectName(name);
    kasten->setFrameStyle(QFrame::Box | QFrame::Plain);
    kasten->setLineWidth(1);
    return kasten;
}

QLabel* Kastenabsatz(QWidget* eltern, const QString& name, const QString& text) {
    auto* absatz = new QLabel(text, eltern);
    absatz->setObjectName(name);
    absatz->setFont(Fensterschrift(12, true));
    absatz->setTextFormat(Qt::PlainText);
    absatz->setWordWrap(true);
    return absatz;
}

QFrame* Einleitungskasten(QWidget* eltern, const QString& text, QLabel*& absatz) {
    QFrame* kasten = Farbkasten(eltern, QStringLiteral("Label2"), Hellgelb);
    absatz = Kastenabsatz(kasten, QStringLiteral("Label3"), text);
    auto* spalte = new QVBoxLayout(kasten);
    spalte->setContentsMargins(12, 10, 12, 10);
    spalte->addWidget(absatz);
    return kasten;
}
