/*
 * Builds "Der Partnervergleich": two side-by-side groups, each with a name box, a birth date and a
 * button that fills both from a profile file, above a read-only result box and four buttons.
 * m_seiten holds the sides, index 0 being the first person. person reads one side, and vergleichen
 * hands both to Partnervergleich_berechnen, shows the lines of Partnervergleich_Text and keeps
 * them in m_zeilen, which printing and the clipboard use. The constructor creates, lays out,
 * chains Tab and connects before it places the focus.
 */
#include "profile/f_Partnervergleich.h"

#include "common/Anfang.h"
#include "common/Fensterbau.h"
#include "common/Hilfeseite.h"
#include "common/Namensfeld.h"
#include "common/Schrift.h"
#include "engine/Datumsfelder.h"
#include "engine/Partnervergleich.h"
#include "engine/Themenkopf.h"
#include "profile/Profildatei.h"
#include "results/Druckausgabe.h"

#include <QAbstractButton>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace {

// Room for the 62 columns of the texts and a scroll bar.
constexpr int Ergebnisspalten = 66;
// Together with Ergebnisspalten it sets the result box's minimum size, 22 lines of its font high.
constexpr int Ergebniszeilen = 22;

} // namespace

// Qt::Window makes it a top-level window of its own, even with a parent.
f_Partnervergleich::f_Partnervergleich(QWidget* eltern)
    : QWidget(eltern, Qt::Window) {
    setWindowTitle(QStringLiteral("Der Partnervergleich"));
    setFont(Fensterschrift(8.25));
    Hilfeseite_setzen(this, QStringLiteral("partnervergleich.html"));
    steuerelementeAnlegen();
    anordnen();
    tabfolgeSetzen();
    verbinden();
    // Focus can only be set once the sides exist; the first person's name box takes it.
    m_seiten[0].name->setFocus(Qt::OtherFocusReason);
}

void f_Partnervergleich::steuerelementeAnlegen() {
    m_titel = Thementitel(this, QStringLiteral("Der Partnervergleich"));
    m_seiten[0] = seiteAnlegen(1, QStringLiteral("Erste Person"));
    m_seiten[1] = seiteAnlegen(2, QStringLiteral("Zweite Person"));

    m_vergleichen = Knopf(this, QStringLiteral("Vergleichen"), QStringLiteral("&Vergleichen"),
                          QStringLiteral("Die Zahlen beider Personen vergleichen"));
    m_vergleichen->setDefault(true);
    m_drucken = Knopf(this, QStringLiteral("Drucken"), QStringLiteral("&Drucken"),
                      QStringLiteral("Den Vergleich ausdrucken"));
    m_clipboard = Knopf(this, QStringLiteral("Clipboard"), QStringLiteral("&Clipboard"),
                        QStringLiteral("Den Vergleich in die Zwischenablage kopieren"));
    m_schliessen = Knopf(this, QStringLiteral("Schliessen"), QStringLiteral("&Schließen"),
                         QStringLiteral("Das Fenster schließen"));
    for (QPushButton* knopf : {m_vergleichen, m_drucken, m_clipboard, m_schliessen})
        knopf->setMinimumSize(Knopfgroesse);

    m_ergebnis = new QPlainTextEdit(this);
    m_ergebnis->setObjectName(QStringLiteral("Ergebnis"));
    m_ergebnis->setAccessibleName(QStringLiteral("Vergleich"));
    m_ergebnis->setPlaceholderText(
        QStringLiteral("Geben Sie Namen und Geburtstag beider Personen ein (oder laden Sie sie "
                       "aus Ziru-Dateien) und klicken Sie auf „Vergleichen“."));
    m_ergebnis->setFont(Festbreitenschrift(10, false));
    m_ergebnis->setReadOnly(true);
    // Without wrapping, each line of the text keeps its columns in the fixed-width font.
    m_ergebnis->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab leaves the box instead of staying in it, so the box works as one link in the Tab chain.
    m_ergebnis->setTabChangesFocus(true);
    const QFontMetrics masse(m_ergebnis->font());
    // The width of 66 "M"s: with a font 8 pixels to the character that is 528 pixels; the height
    // is 22 line spacings.
    m_ergebnis->setMinimumSize(masse.horizontalAdvance(QString(Ergebnisspalten, u'M')),
                               masse.lineSpacing() * Ergebniszeilen);
}

// nummer supplies the suffix of every object name, Person1, Name1, GebTag1 against Person2, Name2,
// GebTag2, so the two sides can be told apart by name.
f_Partnervergleich::Seite f_Partnervergleich::seiteAnlegen(int nummer, const QString& titel) {
    const QString n = QString::number(nummer);
    Seite seite;
    seite.rahmen = new QGroupBox(titel, this);
    seite.rahmen->setObjectName(QStringLiteral("Person") + n);
    // Qt hands this bold font on to the group's children that set none of their own.
    seite.rahmen->setFont(Fensterschrift(10, true));
    seite.name = Namensfeld(seite.rahmen, QStringLiteral("Name") + n);
    seite.geburt = new Datumsfelder({QStringLiteral("GebTag") + n, QStringLiteral("Punkt") + n,
                                     QStringLiteral("GebMon") + n, QStringLiteral("GebJahr") + n},
                                    {QStringLiteral("Wählen Sie den Geburtstag aus"),
                                     QStringLiteral("Wählen Sie den Geburtsmonat aus"),
                                     QStringLiteral("Wählen Sie das Geburtsjahr aus")},
                                    seite.rahmen);
    // No one is born today by default: the comparison waits for both dates of birth.
    seite.geburt->eingabeSetzen(QString(), 0, QString());
    seite.geburt->benennen(QStringLiteral("Geburtstag"));
    // Each side has access keys of its own.
    seite.laden = Knopf(seite.rahmen, QStringLiteral("Laden") + n,
                        nummer == 1 ? QStringLiteral("&Laden …") : QStringLiteral("Lad&en …"),
                        QStringLiteral("Name und Geburtsdatum aus einer Ziru-Datei laden"));
    seite.laden->setMinimumSize(Knopfgroesse);
    return seite;
}

void f_Partnervergleich::anordnen() {
    auto* personen = new QHBoxLayout;
    personen->setSpacing(10);
    // Field labels with distinct access keys: N and G on the first side, M and T on the second.
    const std::array<std::array<QString, 2>, 2> feldnamen{
        {{QStringLiteral("&Name:"), QStringLiteral("&Geburtstag:")},
         {QStringLiteral("Na&me:"), QStringLiteral("Geburts&tag:")}}};
    for (std::size_t i = 0; i < m_seiten.size(); ++i) {
        Seite& seite = m_seiten[i];
        auto* raster = new QGridLayout(seite.rahmen);
        raster->setVerticalSpacing(8);
        raster->addWidget(Feldname(seite.rahmen, feldnamen[i][0], seite.name), 0, 0);
        raster->addWidget(seite.name, 0, 1);
        // Each label names the first box of its date group, which its access key focuses.
        raster->addWidget(Feldname(seite.rahmen, feldnamen[i][1], seite.geburt->tabfolge().first()),
                          1, 0);
        raster->addWidget(seite.geburt, 1, 1);
        raster->addWidget(seite.laden, 2, 1, Qt::AlignLeft);
        personen->addWidget(seite.rahmen);
    }

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_vergleichen);
    knoepfe->addWidget(m_drucken);
    knoepfe->addWidget(m_clipboard);
    knoepfe->addStretch();
    knoepfe->addWidget(m_schliessen);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(10, 10, 10, 10);
    spalte->setSpacing(10);
    spalte->addWidget(m_titel);
    spalte->addLayout(personen);
    // The result box takes all spare height when the window grows.
    spalte->addWidget(m_ergebnis, 1);
    spalte->addLayout(knoepfe);
}

void f_Partnervergleich::tabfolgeSetzen() {
    QList<QWidget*> kette;
    // For each side come the name, its date boxes and its load button, the first side before the
    // second; the result box sits between Vergleichen and Drucken.
    for (const Seite& seite : m_seiten)
        kette << seite.name << seite.geburt->tabfolge() << seite.laden;
    kette << m_vergleichen << m_ergebnis << m_drucken << m_clipboard << m_schliessen;
    for (qsizetype i = 1; i < kette.size(); ++i)
        setTabOrder(kette[i - 1], kette[i]);
}

void f_Partnervergleich::verbinden() {
    connect(m_vergleichen, &QPushButton::clicked, this, [this] { vergleichen(); });
    connect(m_seiten[0].laden, &QPushButton::clicked, this, [this] { laden(0); });
    connect(m_seiten[1].laden, &QPushButton::clicked, this, [this] { laden(1); });
    connect(m_drucken, &QPushButton::clicked, this, [this] {
        // Before the first comparison m_zeilen is empty and the click does nothing; the same holds
        // for the clipboard.
        if (!m_zeilen.isEmpty())
            Ausdrucken(m_zeilen, this);
    });
    connect(m_clipboard, &QPushButton::clicked, this, [this] {
        if (!m_zeilen.isEmpty())
            In_Zwischenablage(m_zeilen);
    });
    connect(m_schliessen, &QPushButton::clicked, this, &QWidget::close);
}

// seite must be 0 or 1, the index into m_seiten.
Partnerperson f_Partnervergleich::person(int seite) const {
    return {m_seiten[seite].name->text(), m_seiten[seite].geburt->eingabe()};
}

// The text is shown and kept even when the inputs are faulty, and the message follows once it is
// in place; m_zeilen is replaced whole each time.
void f_Partnervergleich::vergleichen() {
    const Partnervergleich vergleich = Partnervergleich_berechnen(person(0), person(1));
    m_zeilen = Partnervergleich_Text(vergleich);
    m_ergebnis->setPlainText(m_zeilen.join(u'\n'));
    if (!vergleich.fehler.isEmpty())
        Meldung_zeigen(this, QMessageBox::Critical, QStringLiteral("Daten-Eingabefehler"),
                       vergleich.fehler, QStringLiteral("partnervergleich.html#eingaben"));
}

// Only a file read whole and found sound changes the side.
void f_Partnervergleich::laden(int seite) {
    QString ordner = Dialogordner(Dateiart::Profil);
    const QString datei = Datei_oeffnen_Dialog(
        this, QStringLiteral("Datei öffnen"), ordner, QString(),
        QStringLiteral("Ziru-Dateien|*.zru|Ziru-Dateien|*.zru"), QStringLiteral("zru"));
    if (datei.isEmpty())
        return;
    // The folder is remembered before the file is read, so it stays even when the file holds no
    // profile.
    Dialogordner_merken(Dateiart::Profil, ordner);
    // Only the name and the date of birth are taken; the rest of the file is not needed.
    const QString pfad = QDir(ordner).absoluteFilePath(datei);
    int fehler = 0;
    // fehler is set only when the file could not be read; a 0 with no profile makes
    // Ladefehler_Text use the keinProfil text.
    const std::optional<Profil> profil = Profildatei_lesen(pfad, fehler);
    if (!profil) {
        Meldung_zeigen(
            this, QMessageBox::NoIcon, QStringLiteral("Ziru-Fehlermeldung"),
            Ladefehler_Text(fehler, pfad, QStringLiteral("Möglicherweise keine Ziru-Datei!")),
            QStringLiteral("profildatei.html#laden"));
        return;
    }
    m_seiten[seite].name->setText(profil->name);
    // Month 0, which means none in a profile, gives the same empty month a new side starts with.
    m_seiten[seite].geburt->eingabeSetzen(profil->tag, profil->monat, profil->jahr);
    m_seiten[seite].name->setFocus(Qt::OtherFocusReason);
}

void f_Partnervergleich::keyPressEvent(QKeyEvent* ereignis) {
    // Keys that Zusatzfenster_Taste does not take, given m_vergleichen, reach the base class.
    if (!Zusatzfenster_Taste(this, ereignis, m_vergleichen))
        QWidget::keyPressEvent(ereignis);
}
