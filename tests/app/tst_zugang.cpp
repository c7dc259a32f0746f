// Every window as a screen reader and a keyboard user meet it: each control that takes the
// focus has a name the accessibility interface reports, the access keys of a window are
// unique, and Tab reaches every control that takes the focus.

#include "Fensterarten.h"
#include "common/Startverzeichnis.h"
#include "tables/Tabellen.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>

#include <memory>

namespace {

QString Beschreibung(const QWidget* w) {
    return QStringLiteral("%1 \"%2\"")
        .arg(QLatin1StringView(w->metaObject()->className()), w->objectName());
}

// The controls of a window that the keyboard can reach: shown, usable, taking the focus by
// Tab themselves (an editable list box's text field hands it on).
QList<QWidget*> Fokusziele(QWidget* fenster) {
    QList<QWidget*> ziele;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->isVisibleTo(fenster) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy() && w->window() == fenster)
            ziele << w;
    }
    return ziele;
}

QString Zugangsname(QWidget* w) {
    QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(w);
    return schnittstelle ? schnittstelle->text(QAccessible::Name).trimmed() : QString();
}

// The letter after a single "&", lower case; none for "&&" alone.
QChar Zugangstaste(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

// Every text in the window that carries an access key: buttons and check boxes, labels
// that lead to a field, group titles, tabs and the menu bar.
QStringList Zugangstexte(QWidget* fenster) {
    QStringList texte;
    for (QWidget* w : fenster->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(fenster) || w->window() != fenster)
            continue;
        if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
            if (!qobject_cast<QToolBar*>(knopf->parentWidget()))
                texte << knopf->text();
        } else if (auto* beschriftung = qobject_cast<QLabel*>(w)) {
            if (beschriftung->buddy())
                texte << beschriftung->text();
        } else if (auto* gruppe = qobject_cast<QGroupBox*>(w)) {
            texte << gruppe->title();
        } else if (auto* reiter = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < reiter->count(); ++i)
                texte << reiter->tabText(i);
        } else if (auto* leiste = qobject_cast<QMenuBar*>(w)) {
            for (const QAction* menue : leiste->actions())
                texte << menue->text();
        }
    }
    return texte;
}

struct Befund {
    QStringList ohneName;       // focusable controls without a name
    QStringList doppelteTasten; // access keys used twice, with their texts
    QStringList nichtErreicht;  // focusable controls Tab never reaches
};

// Tab from the control that has the focus, once round all of them and a little more.
QSet<QWidget*> Mit_Tab_erreicht(QWidget* fenster, qsizetype ziele) {
    QSet<QWidget*> erreicht;
    fenster->activateWindow();
    QApplication::setActiveWindow(fenster);
    if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != fenster)
        QTest::keyClick(fenster, Qt::Key_Tab);
    for (qsizetype i = 0; i < 2 * ziele + 4; ++i) {
        QWidget* fokus = QApplication::focusWidget();
        if (!fokus)
            break;
        erreicht.insert(fokus);
        // Tab stops at the checked button of a group of radio buttons; the arrow keys
        // reach the others, as on every desktop.
        if (auto* knopf = qobject_cast<QRadioButton*>(fokus); knopf && knopf->group())
            for (QAbstractButton* nachbar : knopf->group()->buttons())
                erreicht.insert(nachbar);
        QTest::keyClick(fokus, Qt::Key_Tab);
    }
    return erreicht;
}

Befund Pruefen(QWidget* fenster) {
    Befund befund;
    const QList<QWidget*> ziele = Fokusziele(fenster);
    for (QWidget* w : ziele)
        if (Zugangsname(w).isEmpty())
            befund.ohneName << Beschreibung(w);

    QHash<QChar, QStringList> tasten;
    for (const QString& text : Zugangstexte(fenster))
        if (const QChar taste = Zugangstaste(text); !taste.isNull())
            tasten[taste] << text;
    for (auto it = tasten.cbegin(); it != tasten.cend(); ++it)
        if (it.value().size() > 1)
            befund.doppelteTasten << it.key() + QStringLiteral(": ") + it.value().join(u", ");
    befund.doppelteTasten.sort();

    const QSet<QWidget*> erreicht = Mit_Tab_erreicht(fenster, ziele.size());
    for (QWidget* w : ziele)
        if (!erreicht.contains(w))
            befund.nichtErreicht << Beschreibung(w);
    return befund;
}

} // namespace

class tst_Zugang : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void fenster_data();
    void fenster();
    void meldung_data();
    void meldung();
    void zusatzfenster_data();
    void zusatzfenster();

private:
    std::unique_ptr<Haupt> m_haupt;
};

void tst_Zugang::initTestCase() {
    QAccessible::setActive(true);
    Tabellen_laden();
    Startverzeichnis_setzen(QDir::currentPath()); // the build's picture folders
    m_haupt = std::make_unique<Haupt>();
}

void tst_Zugang::cleanup() {
    Nebenfenster_schliessen(m_haupt.get());
}

void tst_Zugang::fenster_data() {
    Fensterarten_als_Zeilen();
}

void tst_Zugang::fenster() {
    QFETCH(int, art);
    QWidget* fenster = Fensterart_oeffnen(*m_haupt, art);
    QVERIFY(fenster);
    const Befund befund = Pruefen(fenster);
    QCOMPARE(befund.ohneName, QStringList());
    QCOMPARE(befund.doppelteTasten, QStringList());
    QCOMPARE(befund.nichtErreicht, QStringList());
}

void tst_Zugang::meldung_data() {
    QTest::addColumn<QString>("befehl"); // the window that asks
    QTest::addColumn<QString>("knopf");  // the button that brings the message
    QTest::newRow("Dateneingabe: Daten-Eingabefehler") << u"mDaten"_qs << u"Command2"_qs;
    QTest::newRow("Tageskalender: no date of birth") << u"mKalender"_qs << u"Anzeigen"_qs;
}

// The program's message boxes, met as the user meets them.
void tst_Zugang::meldung() {
    QFETCH(QString, befehl);
    QFETCH(QString, knopf);
    m_haupt->show();
    QWidget* fenster = Befehl_ausfuehren(*m_haupt, befehl);
    QVERIFY(fenster);
    if (auto* name = fenster->findChild<QLineEdit*>(u"Eingabe"_qs))
        name->clear();
    Befund befund;
    bool meldungsfenster = false;
    QVERIFY(Modal_pruefen([&] { klicken(fenster, knopf); },
                          [&](QWidget* modal) {
                              meldungsfenster = qobject_cast<QMessageBox*>(modal) != nullptr;
                              befund = Pruefen(modal);
                          }));
    QVERIFY(meldungsfenster);
    QCOMPARE(befund.ohneName, QStringList());
    QCOMPARE(befund.doppelteTasten, QStringList());
    QCOMPARE(befund.nichtErreicht, QStringList());
}

void tst_Zugang::zusatzfenster_data() {
    QTest::addColumn<QString>("befehl");
    QTest::newRow("Der Rechenweg") << u"mRechenweg"_qs;
    QTest::newRow("Der Tageskalender") << u"mKalender"_qs;
    QTest::newRow("Der Partnervergleich") << u"mPartner"_qs;
}

// The windows of the Extras menu behave alike and like the rest: the birth date's label
// says "Geburtstag:" as in "Dateneingabe", every field label has an access key, an empty
// result area says what to do, and Esc closes the window.
void tst_Zugang::zusatzfenster() {
    QFETCH(QString, befehl);
    m_haupt->show();
    QWidget* fenster = Befehl_ausfuehren(*m_haupt, befehl);
    QVERIFY(fenster);
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    QStringList geburt;
    for (QLabel* beschriftung : fenster->findChildren<QLabel*>()) {
        if (!beschriftung->buddy())
            continue;
        QVERIFY2(!Zugangstaste(beschriftung->text()).isNull(), qPrintable(beschriftung->text()));
        if (beschriftung->buddy()->objectName().startsWith(u"GebTag"))
            geburt << QString(beschriftung->text()).remove(u'&');
    }
    QVERIFY(!geburt.isEmpty());
    for (const QString& text : std::as_const(geburt))
        QCOMPARE(text, u"Geburtstag:"_qs);
    if (auto* ergebnis = fenster->findChild<QPlainTextEdit*>(u"Ergebnis"_qs)) {
        QVERIFY(ergebnis->toPlainText().isEmpty());
        QVERIFY(ergebnis->placeholderText().contains(u"Vergleichen"_qs));
    }
    fenster->activateWindow();
    QApplication::setActiveWindow(fenster);
    QWidget* fokus = QApplication::focusWidget();
    QVERIFY(fokus && fokus->window() == fenster);
    QTest::keyClick(fokus, Qt::Key_Escape);
    QTRY_VERIFY(!fenster->isVisible());
}

QTEST_MAIN(tst_Zugang)
#include "tst_zugang.moc"
