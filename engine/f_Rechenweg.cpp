#include "engine/f_Rechenweg.h"

#include "common/Fensterbau.h"
#include "common/Hilfeseite.h"
#include "common/Namensfeld.h"
#include "common/Schrift.h"
#include "engine/Datumsfelder.h"
#include "engine/Rechenweg.h"
#include "results/Druckausgabe.h"

#include <QDate>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int Sichtbare_Zeilen = 24;

} // namespace

f_Rechenweg::f_Rechenweg(QWidget* eltern)
    : QDialog(eltern) {
    setObjectName(QStringLiteral("f_Rechenweg"));
    setWindowTitle(QStringLiteral("Der Rechenweg"));
    setFont(Standardschrift(8.25, false));
    Hilfeseite_setzen(this, QStringLiteral("rechenweg.html"));
    steuerelementeAnlegen();
    anordnen();
    verbinden();
    rechnen();
    Eingabe->setFocus(Qt::OtherFocusReason);
}

void f_Rechenweg::steuerelementeAnlegen() {
    Eingabe = Namensfeld(this, QStringLiteral("Eingabe"));
    Initialen = Namensfeld(this, QStringLiteral("Initialen"));
    m_geburt = Datumsfelder::Geburtsdatum(this);
    // Most people look up their own date of birth: it starts empty. The day starts at today.
    m_geburt->eingabeSetzen(QString(), 0, QString());
    m_tag = new Datumsfelder({QStringLiteral("RTag"), QStringLiteral("Label1_3"),
                              QStringLiteral("RMon"), QStringLiteral("RJahr")},
                             {}, this);
    m_tag->benennen(QStringLiteral("Tagesdatum"));

    Rechnen = Knopf(this, QStringLiteral("Rechnen"), QStringLiteral("&Rechnen"),
                    QStringLiteral("Den Rechenweg für die Eingaben zeigen"));
    Rechnen->setDefault(true);

    Ausgabe = new QPlainTextEdit(this);
    Ausgabe->setObjectName(QStringLiteral("Ausgabe"));
    Ausgabe->setAccessibleName(QStringLiteral("Rechenweg"));
    Ausgabe->setFont(Festbreitenschrift(10, false));
    Ausgabe->setReadOnly(true);
    Ausgabe->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Lines of the working are never wider than the box: no horizontal scrolling.
    Ausgabe->setLineWrapMode(QPlainTextEdit::NoWrap);
    Ausgabe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Ausgabe->setTabChangesFocus(true);
    // Room for a full line of the working and a scroll bar beside it.
    const QFontMetrics masse(Ausgabe->font());
    const int rand = 2 * (Ausgabe->frameWidth() + 4 + int(Ausgabe->document()->documentMargin()));
    Ausgabe->setMinimumSize(masse.horizontalAdvance(QString(Rechenwegbreite + 3, u'M')) + rand +
                                Ausgabe->verticalScrollBar()->sizeHint().width(),
                            masse.lineSpacing() * Sichtbare_Zeilen + rand);

    Drucken = Knopf(this, QStringLiteral("Drucken"), QStringLiteral("&Drucken"),
                    QStringLiteral("Text ausdrucken"));
    Clip = Knopf(this, QStringLiteral("Clip"), QStringLiteral("&Clipboard"),
                 QStringLiteral("Text in die Zwischenablage kopieren"));
    Command1 = Knopf(this, QStringLiteral("Command1"), QStringLiteral("&Schließen"),
                     QStringLiteral("Das Fenster schließen"));
    for (QPushButton* knopf : {Rechnen, Drucken, Clip, Command1})
        knopf->setMinimumSize(Knopfgroesse);
}

void f_Rechenweg::anordnen() {
    auto* eingaben = new QGridLayout;
    eingaben->setHorizontalSpacing(12);
    eingaben->setVerticalSpacing(6);
    eingaben->addWidget(Feldname(this, QStringLiteral("&Name:"), Eingabe), 0, 0);
    eingaben->addWidget(Eingabe, 0, 1, 1, 2);
    eingaben->addWidget(Feldname(this, QStringLiteral("&Initialen:"), Initialen), 1, 0);
    eingaben->addWidget(Initialen, 1, 1, 1, 2);
    eingaben->addWidget(
        Feldname(this, QStringLiteral("&Geburtstag:"), m_geburt->tabfolge().first()), 2, 0);
    eingaben->addWidget(m_geburt, 2, 1);
    eingaben->addWidget(Feldname(this, QStringLiteral("&Tagesdatum:"), m_tag->tabfolge().first()),
                        3, 0);
    eingaben->addWidget(m_tag, 3, 1);
    eingaben->addWidget(Rechnen, 3, 2, Qt::AlignRight);
    eingaben->setColumnStretch(1, 1);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Drucken);
    knoepfe->addSpacing(8);
    knoepfe->addWidget(Clip);
    knoepfe->addStretch();
    knoepfe->addWidget(Command1);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(10, 10, 10, 10);
    spalte->setSpacing(10);
    spalte->addLayout(eingaben);
    spalte->addWidget(Ausgabe, 1);
    spalte->addLayout(knoepfe);

    QList<QWidget*> kette{Eingabe, Initialen};
    kette << m_geburt->tabfolge() << m_tag->tabfolge();
    kette << Rechnen << Ausgabe << Drucken << Clip << Command1;
    for (qsizetype i = 1; i < kette.size(); ++i)
        setTabOrder(kette[i - 1], kette[i]);
}

void f_Rechenweg::verbinden() {
    connect(Rechnen, &QPushButton::clicked, this, &f_Rechenweg::rechnen);
    connect(Drucken, &QPushButton::clicked, this, [this] { Ausdrucken(m_zeilen, this); });
    connect(Clip, &QPushButton::clicked, this, [this] { In_Zwischenablage(m_zeilen); });
    connect(Command1, &QPushButton::clicked, this, &QDialog::close);
}

void f_Rechenweg::rechnen() {
    m_zeilen =
        Rechenweg({Eingabe->text(), Initialen->text(), m_geburt->eingabe(), m_tag->eingabe()});
    Ausgabe->setPlainText(m_zeilen.join(u'\n'));
}

void f_Rechenweg::Namen_rechnen(const QString& name) {
    Eingabe->setText(name);
    rechnen();
}
