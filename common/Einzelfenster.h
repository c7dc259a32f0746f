#pragma once
// Every window of Ziru exists at most once. Opening one that is already open
// brings it to the front as it is; otherwise it is created, and it destroys
// itself when closed, so the next opening starts afresh.

#include <QPointer>
#include <QWidget>

template <typename Fenster> class Einzelfenster {
public:
    // The open instance, or nullptr. A window that was closed but is not yet
    // destroyed no longer counts as open.
    static Fenster* offen() {
        Fenster* f = instanz().data();
        return f && !f->isHidden() ? f : nullptr;
    }

    // Shows the window without modality; creates it only when none is open.
    template <typename... Argumente> static Fenster* zeigen(Argumente&&... argumente) {
        if (Fenster* f = offen()) {
            if (f->isMinimized())
                f->showNormal();
            f->show();
            f->raise();
            f->activateWindow();
            return f;
        }
        auto* f = new Fenster(std::forward<Argumente>(argumente)...);
        f->setAttribute(Qt::WA_DeleteOnClose);
        instanz() = f;
        f->show();
        return f;
    }

private:
    static QPointer<Fenster>& instanz() {
        static QPointer<Fenster> zeiger;
        return zeiger;
    }
};
