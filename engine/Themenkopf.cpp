#include "engine/Themenkopf.h"

#include "common/Schrift.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

QLabel* Thementitel(QWidget* eltern, const QString& text) {
    auto* titel = new QLabel(text, eltern);
    titel->setObjectName(QStringLiteral("Label1"));
    titel->setFont(Fensterschrift(21.75));
    titel->setAlignment(Qt::AlignCenter);
    // A plain frame takes the text colour; the style sheet keeps the border black.
    titel->setStyleSheet(QStringLiteral("QLabel { color: rgb(255, 0, 0); background-color: "
                                        "rgb(224, 224, 224); border: 1px solid black; "
                                        "padding: 4px; }"));
    return titel;
}

QFrame* Farbkasten(QWidget* eltern, const QString& name, const QColor& farbe) {
    auto* kasten = new QFrame(eltern);
    kasten->setObjectName(name);
    QPalette farben = kasten->palette();
    farben.setColor(QPalette::Window, farbe);
    kasten->setPalette(farben);
    kasten->setAutoFillBackground(true);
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
