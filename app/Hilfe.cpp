#include "app/Hilfe.h"

#include "app/Hilfeordner.h"
#include "common/Einzelfenster.h"
#include "common/Shell.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

f_Hilfe::f_Hilfe(const QString& ordner, QWidget* eltern)
    : QWidget(eltern, Qt::Window)
    , m_ordner(ordner) {
    setObjectName(QStringLiteral("f_Hilfe"));
    steuerelementeAnlegen();
    resize(720, 600);
    m_text->setSource(QUrl::fromLocalFile(QDir(m_ordner).filePath(Hilfestartseite())));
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
    auto* zurueck = leiste->addAction(QStringLiteral("&Zurück"), m_text, &QTextBrowser::backward);
    zurueck->setObjectName(QStringLiteral("hZurueck"));
    zurueck->setShortcut(QKeySequence::Back);
    zurueck->setEnabled(false);
    auto* vor = leiste->addAction(QStringLiteral("&Vorwärts"), m_text, &QTextBrowser::forward);
    vor->setObjectName(QStringLiteral("hVorwaerts"));
    vor->setShortcut(QKeySequence::Forward);
    vor->setEnabled(false);
    auto* inhalt = leiste->addAction(QStringLiteral("&Inhalt"), m_text, &QTextBrowser::home);
    inhalt->setObjectName(QStringLiteral("hInhalt"));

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

bool Hilfe_oeffnen() {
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
    f_Hilfe* hilfe = Einzelfenster<f_Hilfe>::zeigen(ordner);
    if (modal && modal != hilfe && !hilfe->isModal()) {
        // A modal window blocks every window opened after it; the help has to sit above it.
        hilfe->hide();
        hilfe->setWindowModality(Qt::ApplicationModal);
        hilfe->show();
    }
    return true;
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
            Hilfe_oeffnen();
        return true;
    }

private:
    QWidget* m_hauptfenster;
};

} // namespace

void Hilfetaste_einrichten(QWidget* hauptfenster) {
    qApp->installEventFilter(new Hilfetaste(hauptfenster));
}
