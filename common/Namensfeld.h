#pragma once
// The one text box for names and initials, used by every window that asks for one, so
// that whatever holds for a name holds everywhere: font, length, how a paste is taken.

#include <QString>

class QLineEdit;
class QWidget;

QLineEdit* Namensfeld(QWidget* eltern, const QString& name);
