#pragma once
// Every kind of window the program shows, opened the way a user opens it, for the tests
// that walk them all: the main window, the windows of its menus, the result windows a topic
// opens, the detail windows and the letter window. Message boxes come up modally and are
// reached through Modal_pruefen().

#include "Fensterbedienung.h"
#include "app/Haupt.h"
#include "engine/f_Buchstabenausgabe.h"
#include "results/f_Bildanzeige.h"
#include "results/f_Runeninfo.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

struct Fensterart {
    QString name;
    // Opens the window and returns it; the main window is there throughout.
    std::function<QWidget*(Haupt&)> oeffnen;
};

// The visible top-level windows.
inline QSet<QWidget*> Sichtbare_Fenster() {
    QSet<QWidget*> fenster;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isWindow() && !w->inherits("QMenu"))
            fenster.insert(w);
    return fenster;
}

// What `ausloesen` opens: the one top-level window that is visible afterwards and was not
// before.
inline QWidget* Neues_Fenster(const std::function<void()>& ausloesen) {
    const QSet<QWidget*> vorher = Sichtbare_Fenster();
    ausloesen();
    QCoreApplication::processEvents();
    const QSet<QWidget*> neu = Sichtbare_Fenster() - vorher;
    return neu.size() == 1 ? *neu.begin() : nullptr;
}

inline QWidget* Befehl_ausfuehren(Haupt& haupt, const QString& befehl) {
    return Neues_Fenster([&] { haupt.findChild<QAction*>(befehl)->trigger(); });
}

// A topic window with `name` typed in, and what its "&Deuten" opens.
inline QWidget* Ergebnis_von(Haupt& haupt, const QString& befehl, const QString& name) {
    QWidget* thema = Befehl_ausfuehren(haupt, befehl);
    if (!thema)
        return nullptr;
    if (auto* eingabe = thema->findChild<QLineEdit*>(QStringLiteral("Eingabe")))
        eingabe->setText(name);
    return Neues_Fenster([&] { klicken(thema, QStringLiteral("Command1")); });
}

inline QList<Fensterart> Fensterarten() {
    QList<Fensterart> arten{{QStringLiteral("Haupt"), [](Haupt& haupt) { return &haupt; }}};
    const QStringList befehle{QStringLiteral("mDaten"),        QStringLiteral("mName"),
                              QStringLiteral("mGeburt"),       QStringLiteral("mTag"),
                              QStringLiteral("mBuch"),         QStringLiteral("mInitial"),
                              QStringLiteral("mGeburtstag"),   QStringLiteral("mVerbich"),
                              QStringLiteral("mInnereich"),    QStringLiteral("mHarmonie"),
                              QStringLiteral("mRune"),         QStringLiteral("m_Tarot"),
                              QStringLiteral("mBuchueber"),    QStringLiteral("mRechenweg"),
                              QStringLiteral("mKalender"),     QStringLiteral("mPartner"),
                              QStringLiteral("mNamensfinder"), QStringLiteral("hCopy")};
    for (const QString& befehl : befehle)
        arten << Fensterart{befehl,
                            [befehl](Haupt& haupt) { return Befehl_ausfuehren(haupt, befehl); }};
    arten << Fensterart{QStringLiteral("f_Ausgabe1"),
                        [](Haupt& haupt) {
                            return Ergebnis_von(haupt, QStringLiteral("mBuch"),
                                                QStringLiteral("Anna"));
                        }}
          << Fensterart{QStringLiteral("f_Ausgabe2"),
                        [](Haupt& haupt) {
                            return Ergebnis_von(haupt, QStringLiteral("mName"),
                                                QStringLiteral("Anna"));
                        }}
          << Fensterart{QStringLiteral("f_Ausgabe3"),
                        [](Haupt& haupt) {
                            return Ergebnis_von(haupt, QStringLiteral("mTag"),
                                                QStringLiteral("Anna"));
                        }}
          << Fensterart{QStringLiteral("f_Bildanzeige"),
                        [](Haupt&) -> QWidget* {
                            auto* fenster = new f_Bildanzeige(QStringLiteral("A01.JPG"));
                            fenster->setAttribute(Qt::WA_DeleteOnClose);
                            fenster->show();
                            return fenster;
                        }}
          << Fensterart{QStringLiteral("f_Runeninfo"),
                        [](Haupt&) -> QWidget* {
                            auto* fenster = new f_Runeninfo(3);
                            fenster->setAttribute(Qt::WA_DeleteOnClose);
                            fenster->show();
                            return fenster;
                        }}
          << Fensterart{QStringLiteral("f_Buchstabenausgabe"), [](Haupt&) -> QWidget* {
                            auto* fenster = new f_Buchstabenausgabe;
                            fenster->setAttribute(Qt::WA_DeleteOnClose);
                            fenster->show();
                            return fenster;
                        }};
    return arten;
}

// One row per kind of window, its number in Fensterarten() in the column "art".
inline void Fensterarten_als_Zeilen() {
    QTest::addColumn<int>("art");
    const QList<Fensterart> arten = Fensterarten();
    for (int i = 0; i < arten.size(); ++i)
        QTest::newRow(qPrintable(arten[i].name)) << i;
}

// Shows the main window and opens the window of kind `art` from it, shown on screen.
inline QWidget* Fensterart_oeffnen(Haupt& haupt, int art) {
    haupt.show();
    if (!QTest::qWaitForWindowExposed(&haupt))
        return nullptr;
    QWidget* fenster = Fensterarten().value(art).oeffnen(haupt);
    return fenster && QTest::qWaitForWindowExposed(fenster) ? fenster : nullptr;
}

// Closes every window but the main one.
inline void Nebenfenster_schliessen(const QWidget* haupt) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != haupt)
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs `ausloesen`, which ends in a modal window; `pruefen` sees that window as soon as it
// is the active modal one, then it is closed. Returns whether one came up.
inline bool Modal_pruefen(const std::function<void()>& ausloesen,
                          const std::function<void(QWidget*)>& pruefen) {
    bool gesehen = false;
    QTimer wache;
    wache.setInterval(0);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        wache.stop();
        gesehen = true;
        pruefen(modal);
        modal->close();
    });
    wache.start();
    ausloesen();
    return gesehen;
}
