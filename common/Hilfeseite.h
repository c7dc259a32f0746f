#pragma once
// Which help page belongs to a window: F1 shows the page of the window that has the focus.
// A window names its page once, as it is built ("namenszahl.html", "uebersichten.html#runen").

#include <QMessageBox>
#include <QString>

class QWidget;

void Hilfeseite_setzen(QWidget* fenster, const QString& seite);
// The page of the window `fenster` belongs to, or an empty text when it names none.
QString Hilfeseite(const QWidget* fenster);

// A message box with OK over `eltern`; F1 in it shows `hilfeseite`, the section that explains it.
void Meldung_zeigen(QWidget* eltern, QMessageBox::Icon symbol, const QString& titel,
                    const QString& text, const QString& hilfeseite);
