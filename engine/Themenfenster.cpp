#include "engine/Themenfenster.h"

#include "common/Fensterbau.h"
#include "common/Namensfeld.h"
#include "common/Schrift.h"
#include "engine/Themenkopf.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// About 9000 twips: room for a name of some length and for two date rows.
constexpr int Fensterbreite = 600;

} // namespace

Themenfenster::Themenfenster(const Themenfenstertexte& texte, QWidget* eltern)
    : QWidget(eltern, Qt::Window) {
    setWindowTitle(texte.fenstertitel);
    setFont(Fensterschrift(8.25));
    steuerelementeAnlegen(texte);
    anordnen();
    verbinden();
}

void Themenfenster::steuerelementeAnlegen(const Themenfenstertexte& texte) {
    // Label1 is index 0 of its control array; the topics' "." labels are its further indexes.
    Label1 = Thementitel(this, texte.titel);
    Label2 = Einleitungskasten(this, texte.einleitung, Label3);
    Label4 = Farbkasten(this, QStringLiteral("Label4"), Hellorange);
    Label5 = Kastenabsatz(Label4, QStringLiteral("Label5"), texte.aufforderung);

    Command1 = Knopf(this, QStringLiteral("Command1"), QStringLiteral("&Deuten"));
    Command1->setDefault(true);
    Command27 = Knopf(this, QStringLiteral("Command27"), QStringLiteral("&Schließen"),
                      QStringLiteral("Auswahlfenster schließen "));
    for (QPushButton* knopf : {Command1, Command27})
        knopf->setMinimumSize(Knopfgroesse);
}

void Themenfenster::anordnen() {
    auto* orange = new QVBoxLayout(Label4);
    orange->setContentsMargins(12, 10, 12, 12);
    orange->setSpacing(12);
    orange->addWidget(Label5);
    m_eingabebereich = new QVBoxLayout;
    m_eingabebereich->setSpacing(8);
    orange->addLayout(m_eingabebereich);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(Command1);
    knoepfe->addSpacing(16);
    knoepfe->addWidget(Command27);
    knoepfe->addStretch();

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(10, 10, 10, 10);
    spalte->setSpacing(10);
    spalte->addWidget(Label1);
    spalte->addWidget(Label2);
    spalte->addWidget(Label4);
    spalte->addLayout(knoepfe);
}

void Themenfenster::verbinden() {
    connect(Command1, &QPushButton::clicked, this, [this] { deuten(); });
    connect(Command27, &QPushButton::clicked, this, &QWidget::close);
}

void Themenfenster::fertigstellen(const QList<QWidget*>& tabfolge) {
    QList<QWidget*> kette = tabfolge;
    // The request above the inputs tells a screen reader what they are for.
    for (QWidget* feld : tabfolge)
        if (feld->accessibleDescription().isEmpty())
            feld->setAccessibleDescription(Label5->text());
    kette << Command1 << Command27;
    for (qsizetype i = 1; i < kette.size(); ++i)
        setTabOrder(kette[i - 1], kette[i]);
    kette.first()->setFocus(Qt::OtherFocusReason);

    // The wrapped paragraphs decide the height once the width is fixed.
    const int breite = qMax(Fensterbreite, layout()->totalMinimumSize().width());
    const int hoehe = hasHeightForWidth() ? heightForWidth(breite) : sizeHint().height();
    setFixedSize(breite, hoehe);
}

void Themenfenster::keyPressEvent(QKeyEvent* ereignis) {
    const bool eingabetaste = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
    if (eingabetaste && !(ereignis->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))) {
        // Enter on a focused button runs that button, anywhere else it runs "&Deuten".
        if (auto* knopf = qobject_cast<QAbstractButton*>(focusWidget()))
            knopf->click();
        else
            Command1->click();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

QLineEdit* Themenfenster::Eingabefeld(Qt::Alignment ausrichtung) {
    QLineEdit* feld = Namensfeld(this, QStringLiteral("Eingabe"));
    feld->setAlignment(ausrichtung);
    return feld;
}

QLineEdit* Themenfenster::nurEingabefeld() {
    QLineEdit* feld = Eingabefeld();
    feld->setAccessibleName(QStringLiteral("Name"));
    eingabebereich()->addWidget(feld);
    fertigstellen({feld});
    return feld;
}
