#include "app/Hilfe.h"

#include "app/Hilfeordner.h"
#include "common/Einzelfenster.h"
#include "common/Hilfeseite.h"
#include "common/Shell.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

f_Hilfe::f_Hilfe(const QString& ordner, const QString& seite, QWidget* eltern)
    : QWidget(eltern, Qt::Window)
    , m_ordner(ordner) {
    setObjectName(QStringLiteral("f_Hilfe"));
    steuerelementeAnlegen();
    groesseSetzen();
    seiteZeigen(seite);
}

void f_Hilfe::seiteZeigen(const QString& seite) {
    QUrl adresse = QUrl::fromLocalFile(QDir(m_ordner).filePath(seite.section(u'#', 0, 0)));
    adresse.setFragment(seite.section(u'#', 1), QUrl::DecodedMode);
    m_text->setSource(adresse);
}

// 720 x 600 where there is room; on a small or highly scaled screen the window keeps inside
// the available area, its frame included.
void f_Hilfe::groesseSetzen() {
    const QScreen* bildschirm = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!bildschirm) {
        resize(720, 600);
        return;
    }
    const QRect frei = bildschirm->availableGeometry();
    resize(QSize(720, 600).boundedTo(frei.size() * 0.9));
    move(frei.center() - rect().center());
}

void f_Hilfe::steuerelementeAnlegen() {
    m_text = new QTextBrowser(this);
    m_text->setObjectName(QStringLiteral("Hilfetext"));
    // Pages and anchors stay in the window; other addresses go to the desktop.
    m_text->setOpenLinks(false);
    m_text->document()->setDocumentMargin(12);

    auto* leiste = new QToolBar(this);
    leiste->setObjectName(QStringLiteral("Hilfeleiste"));
    leiste->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A toolbar button shows the action's icon text; given with its "&", the button
    // underlines the letter and takes Alt with it as its access key.
    const auto knopf = [&](const char* name, const QString& text, auto ziel) {
        auto* aktion = leiste->addAction(text, m_text, ziel);
        aktion->setObjectName(QLatin1String(name));
        aktion->setIconText(text);
        return aktion;
    };
    auto* zurueck = knopf("hZurueck", QStringLiteral("&Zurück"), &QTextBrowser::backward);
    zurueck->setShortcut(QKeySequence::Back);
    zurueck->setEnabled(false);
    auto* vor = knopf("hVorwaerts", QStringLiteral("&Vorwärts"), &QTextBrowser::forward);
    vor->setShortcut(QKeySequence::Forward);
    vor->setEnabled(false);
    // The contents page, not the page the help was first opened at (F1 opens it elsewhere).
    knopf("hInhalt", QStringLiteral("&Inhalt"), [this] { seiteZeigen(Hilfestartseite()); });
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(leiste);
    spalte->addWidget(m_text);

    connect(m_text, &QTextBrowser::backwardAvailable, zurueck, &QAction::setEnabled);
    connect(m_text, &QTextBrowser::forwardAvailable, vor, &QAction::setEnabled);
    connect(m_text, &QTextBrowser::anchorClicked, this, &f_Hilfe::verweisFolgen);
    connect(m_text, &QTextBrowser::sourceChanged, this, &f_Hilfe::titelSetzen);
}

void f_Hilfe::verweisFolgen(const QUrl& ziel) {
    const QUrl absolut = m_text->source().resolved(ziel);
    if (absolut.isLocalFile() || absolut.scheme().isEmpty())
        m_text->setSource(absolut);
    else
        Shell_oeffnen(absolut.toString());
}

void f_Hilfe::titelSetzen() {
    const QString seite = m_text->documentTitle();
    setWindowTitle(seite.isEmpty() ? QStringLiteral("Ziru – Hilfe") : seite);
}

bool Hilfe_oeffnen(const QString& seite) {
    const QStringList kandidaten = Hilfeordner_Kandidaten(QCoreApplication::applicationDirPath());
    const QString ordner = Hilfeordner_finden(kandidaten);
    if (ordner.isEmpty()) {
        QStringList orte;
        for (const QString& kandidat : kandidaten)
            orte << QDir::toNativeSeparators(kandidat);
        QMessageBox::warning(
            QApplication::activeWindow(), QStringLiteral("Ziru-Fehlermeldung"),
            QStringLiteral("Die Hilfe konnte nicht geöffnet werden, weil ihre "
                           "Seiten nicht gefunden wurden.\n\nGesucht wurde in:\n") +
                orte.join(QLatin1Char('\n')));
        return false;
    }
    QWidget* modal = QApplication::activeModalWidget();
    f_Hilfe* hilfe = Einzelfenster<f_Hilfe>::zeigen(ordner, seite);
    hilfe->seiteZeigen(seite);
    if (modal && modal != hilfe && !hilfe->isModal()) {
        // A modal window blocks every window opened after it; the help has to sit above it.
        hilfe->hide();
        hilfe->setWindowModality(Qt::ApplicationModal);
        hilfe->show();
    }
    return true;
}

QString Hilfeseite_fuer_Taste(const QWidget* widget) {
    if (!widget)
        return Hilfestartseite();
    const QString seite = Hilfeseite(widget);
    if (!seite.isEmpty())
        return seite;
    if (qobject_cast<const QMessageBox*>(widget->window()))
        return QStringLiteral("meldungen.html#meldungen");
    return Hilfestartseite();
}

namespace {

class Hilfetaste : public QObject {
public:
    explicit Hilfetaste(QWidget* hauptfenster)
        : QObject(hauptfenster)
        , m_hauptfenster(hauptfenster) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::KeyPress || !m_hauptfenster->isVisible())
            return QObject::eventFilter(objekt, ereignis);
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const auto zusatz = taste->modifiers() & ~Qt::KeypadModifier;
        if (taste->key() != Qt::Key_F1 || zusatz != Qt::NoModifier)
            return QObject::eventFilter(objekt, ereignis);
        if (!taste->isAutoRepeat())
            seiteOeffnen(empfaenger(objekt));
        return true;
    }

private:
    // The key comes to the widget that has the focus, or first to the window system's
    // window around it, which stands for the focus widget of the active window.
    static const QWidget* empfaenger(QObject* objekt) {
        if (auto* widget = qobject_cast<QWidget*>(objekt))
            return widget;
        if (QWidget* fokus = QApplication::focusWidget())
            return fokus;
        return QApplication::activeWindow();
    }

    // In the help window itself F1 leaves the page as it is.
    static void seiteOeffnen(const QWidget* ziel) {
        if (ziel && qobject_cast<const f_Hilfe*>(ziel->window()))
            return;
        Hilfe_oeffnen(Hilfeseite_fuer_Taste(ziel));
    }

    QWidget* m_hauptfenster;
};

} // namespace

void Hilfetaste_einrichten(QWidget* hauptfenster) {
    qApp->installEventFilter(new Hilfetaste(hauptfenster));
}
