#pragma once
// Which help page belongs to a window: F1 shows the page of the window that has the focus.
// A window names its page once, as it is built ("namenszahl.html", "uebersichten.html#runen").

#include <QString>

class QWidget;

void Hilfeseite_setzen(QWidget* fenster, const QString& seite);
// The page of the window `fenster` belongs to, or an empty text when it names none.
QString Hilfeseite(const QWidget* fenster);
