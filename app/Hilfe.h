#pragma once
// The help: German HTML pages shown in the program's own help window. "Anleitung" opens
// the start page; F1 opens the page of the window that has the focus (Hilfeseite_setzen).

#include "app/Hilfeordner.h"

#include <QWidget>

class QTextBrowser;
class QUrl;

// The help window; one instance (Einzelfenster). Esc closes it.
class f_Hilfe : public QWidget {
    Q_OBJECT
public:
    // Opens at seite, so that "Zurück" leads to pages the user has seen.
    f_Hilfe(const QString& ordner, const QString& seite, QWidget* eltern = nullptr);

    // Shows a page of the help folder, optionally with an anchor: "uebersichten.html#runen".
    void seiteZeigen(const QString& seite);

private:
    void steuerelementeAnlegen();
    void groesseSetzen();
    void verweisFolgen(const QUrl& ziel);
    void titelSetzen();

    QString m_ordner;
    QTextBrowser* m_text = nullptr;
};

// Opens the help window at seite, or switches the open one to it and brings it to the
// front. Without the pages a message says so. While a modal window is open the help opens
// modal above it, so that it can be used. True when the help is shown.
bool Hilfe_oeffnen(const QString& seite = Hilfestartseite());

// The page F1 shows for a widget: the page its window names, else the page of the window
// that owns it (a message box: that of its window); a message box without one shows the
// messages page, any other window the start page.
QString Hilfeseite_fuer_Taste(const QWidget* widget);

// Makes F1 open the help in every window of the program while hauptfenster is visible.
// The key handler belongs to hauptfenster and goes with it.
void Hilfetaste_einrichten(QWidget* hauptfenster);
