#include "engine/f_Buchstabenausgabe.h"

#include "common/Fensterbau.h"
#include "common/Hilfeseite.h"
#include "engine/Buchstaben.h"
#include "results/Druckausgabe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

constexpr int Buchstaben = 26;
// The text of a letter: the blank first line and the 21 lines of its entry.
constexpr int Textzeilenzahl = 22;
constexpr int Textspalten = 62;

} // namespace

f_Buchstabenausgabe::f_Buchstabenausgabe(QWidget* eltern)
    : QDialog(eltern) {
    Hilfeseite_setzen(this, QStringLiteral("buchstabenuebersicht.html#blaettern"));
    setFont(Standardschrift(8.25, false));
    setWindowTitle(QStringLiteral("Die Bedeutung der Buchstaben"));
    Steuerelemente_anlegen();
    Anordnen();
    Verbinden();
    Form_Load();
}

void f_Buchstabenausgabe::Steuerelemente_anlegen() {
    Ausgabe = new QLabel(this);
    Ausgabe->setObjectName(QStringLiteral("Ausgabe"));
    Ausgabe->setFont(Festbreitenschrift(12, true));
    Ausgabe->setTextFormat(Qt::PlainText);
    Ausgabe->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Ausgabe->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Ausgabe->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Ausgabe->setBackgroundRole(QPalette::Base);
    Ausgabe->setAutoFillBackground(true);
    Ausgabe->setMargin(6);
    // Every line and column of a letter stays in view; the text never wraps. Selectable
    // text is laid out by the label itself, so its size is measured on a full page.
    Ausgabe->setText(QStringList(Textzeilenzahl, QString(Textspalten, u'M')).join(u'\n'));
    Ausgabe->setFixedSize(Ausgabe->sizeHint());

    Label1 = new QLabel(QStringLiteral("Buchstabenauswahl"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setTickPosition(QSlider::TicksBelow);
    Slider1->setTickInterval(1);
    Slider1->setSingleStep(1);
    Slider1->setPageStep(1);
    // A drag only shows the letter in the tip; the text follows when the thumb is let go.
    Slider1->setTracking(false);
    Label1->setBuddy(Slider1);

    Drucken = Knopf(this, QStringLiteral("Drucken"), QStringLiteral("&Drucken"),
                    QStringLiteral("Text ausdrucken"));
    Clip = Knopf(this, QStringLiteral("Clip"), QStringLiteral("&Clipboard"),
                 QStringLiteral("Text in die Zwischenablage kopieren"));
    Command1 = Knopf(this, QStringLiteral("Command1"), QStringLiteral("&Schließen"),
                     QStringLiteral("Das Fenster schließen"));
    Command1->setDefault(true);
    for (QPushButton* knopf : {Drucken, Clip, Command1})
        knopf->setFixedSize(Knopfgroesse);
}

void f_Buchstabenausgabe::Anordnen() {
    auto* auswahl = new QHBoxLayout;
    auswahl->setSpacing(10);
    auswahl->addWidget(Label1);
    auswahl->addWidget(Slider1, 1);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Drucken);
    knoepfe->addSpacing(8);
    knoepfe->addWidget(Clip);
    knoepfe->addStretch();
    knoepfe->addWidget(Command1);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(9, 9, 9, 9);
    spalte->setSpacing(9);
    spalte->addWidget(Ausgabe);
    spalte->addLayout(auswahl);
    spalte->addLayout(knoepfe);
    spalte->setSizeConstraint(QLayout::SetFixedSize);
}

void f_Buchstabenausgabe::Verbinden() {
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
    connect(Drucken, &QPushButton::clicked, this, [this] { Ausdrucken(Textzeilen(), this); });
    connect(Clip, &QPushButton::clicked, this, [this] { In_Zwischenablage(Textzeilen()); });
    connect(Slider1, &QSlider::valueChanged, this, [this] { Position_uebernehmen(); });
    // A click on the slider takes its letter back even when the overview has
    // chosen another one meanwhile.
    connect(Slider1, &QSlider::sliderPressed, this, [this] { Position_uebernehmen(); });
    connect(Slider1, &QSlider::sliderMoved, this, &f_Buchstabenausgabe::Buchstaben_zeigen);
}

void f_Buchstabenausgabe::Form_Load() {
    // Setting up the slider must not count as a move: it would overwrite the letter chosen.
    const int buchstabe = qBound(1, Buchstabennummer(), Buchstaben);
    const QSignalBlocker still(Slider1);
    Slider1->setRange(1, Buchstaben);
    Slider1->setValue(buchstabe);
    Text_aufbauen(buchstabe);
}

void f_Buchstabenausgabe::Buchstaben_waehlen(int buchstabe) {
    const int position = qBound(1, buchstabe, Buchstaben);
    if (Slider1->value() == position)
        Text_aufbauen(position);
    else
        Slider1->setValue(position); // takes the letter over like a move
}

void f_Buchstabenausgabe::Text_aufbauen(int buchstabe) {
    m_text = Buchstabentext(buchstabe);
    Ausgabe->setText(Textzeilen().join(u'\n'));
}

void f_Buchstabenausgabe::Position_uebernehmen() {
    Buchstabennummer() = Slider1->value();
    Text_aufbauen(Slider1->value());
}

// While the thumb is dragged, its tip names the letter it has reached.
void f_Buchstabenausgabe::Buchstaben_zeigen(int position) {
    const QString buchstabe = Buchstabe_der_Ueberschrift(position);
    QStyleOptionSlider option;
    option.initFrom(Slider1);
    option.orientation = Slider1->orientation();
    option.minimum = Slider1->minimum();
    option.maximum = Slider1->maximum();
    option.sliderPosition = position;
    option.sliderValue = position;
    option.tickPosition = Slider1->tickPosition();
    const QRect griff = Slider1->style()->subControlRect(QStyle::CC_Slider, &option,
                                                         QStyle::SC_SliderHandle, Slider1);
    QToolTip::showText(Slider1->mapToGlobal(griff.topRight()), buchstabe, Slider1);
}

QStringList f_Buchstabenausgabe::Textzeilen() const {
    return ::Textzeilen(m_text);
}
