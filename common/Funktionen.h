#pragma once
// Module Funktionen, window side: the start-up wait and the digit filter for typeable
// date fields. The pure key rule itself is Ziffernfilter() in app/Ziffernfilter.h.

#include "common/Ziffernfilter.h"

#include <QObject>

class QWidget;

// Waits the given number of seconds on a monotonic clock while window events are processed;
// the thread sleeps between events.
void Warten(float sekunden);

// Event filter for a typeable day or year field: a typed character that Ziffernfilter()
// rejects is swallowed. Keys without a printable character (arrows, Tab, Enter, function
// keys, Backspace) and shortcuts such as Ctrl+V pass; pasted text is not filtered.
class ZiffernfilterEreignisse : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
};

// Puts a ZiffernfilterEreignisse (owned by the field) on a field; on an editable combo box
// also on its line edit. A pasted text longer than a profile can hold is refused whole
// with a message, as in the name boxes.
void Ziffernfilter_einbauen(QWidget* feld);
