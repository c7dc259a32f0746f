#include "common/Funktionen.h"

#include "common/Namensfeld.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <chrono>

void Warten(float sekunden) {
    using namespace std::chrono;
    const QDeadlineTimer frist(duration_cast<nanoseconds>(duration<float>(sekunden)),
                               Qt::PreciseTimer);
    QCoreApplication::processEvents();
    // The timer only wakes the blocking processEvents() when nothing else does.
    QTimer wecker;
    wecker.setSingleShot(true);
    wecker.setTimerType(Qt::PreciseTimer);
    while (!frist.hasExpired()) {
        const qint64 rest = (frist.remainingTimeNSecs() + 999'999) / 1'000'000;
        wecker.start(static_cast<int>(rest));
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

namespace {

// True when every character passes the key rule; control characters (Backspace, Tab,
// Enter, Escape, Delete) are keys, not typing, and always pass.
bool textErlaubt(const QString& text) {
    for (const QChar zeichen : text) {
        if (zeichen.isPrint() && Ziffernfilter(zeichen.unicode()) == 0)
            return false;
    }
    return true;
}

bool istKurzbefehl(Qt::KeyboardModifiers tasten) {
    // Ctrl+Alt is AltGr on some keyboards, which types characters.
    const bool strg = tasten & (Qt::ControlModifier | Qt::MetaModifier);
    return strg && !(tasten & Qt::AltModifier);
}

} // namespace

bool ZiffernfilterEreignisse::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (!istKurzbefehl(taste->modifiers()) && !textErlaubt(taste->text()))
            return true;
    } else if (ereignis->type() == QEvent::InputMethod) {
        // Composed characters (dead keys, input methods) arrive without a key press.
        auto* eingabe = static_cast<QInputMethodEvent*>(ereignis);
        if (!textErlaubt(eingabe->commitString())) {
            QInputMethodEvent leer(eingabe->preeditString(), eingabe->attributes());
            QCoreApplication::sendEvent(objekt, &leer);
            return true;
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}

void Ziffernfilter_einbauen(QWidget* feld) {
    auto* filter = new ZiffernfilterEreignisse(feld);
    feld->installEventFilter(filter);
    auto* zeile = qobject_cast<QLineEdit*>(feld);
    if (auto* liste = qobject_cast<QComboBox*>(feld); liste && liste->lineEdit()) {
        zeile = liste->lineEdit();
        zeile->installEventFilter(filter);
    }
    // Pasted text passes no key filter; an over-long one is refused whole, not cut.
    if (zeile)
        Laengengrenze_einbauen(zeile, Datumsfeld_Laengenmeldung());
}
