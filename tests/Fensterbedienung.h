#pragma once
// Driving the real windows in tests: finding an open window, typing into a box,
// clicking a button by its control name, closing everything after a test.

#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QTest>

// The visible top-level window of that class, if one is open.
template <typename Fenster> Fenster* offen() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<Fenster*>(w); f && f->isVisible())
            return f;
    }
    return nullptr;
}

// A control of the window by its name; a missing one ends the test run at once.
template <typename T> T* Teil(QWidget* fenster, const QString& name) {
    auto* teil = fenster->findChild<T*>(name);
    if (!teil)
        qFatal("kein %s", qPrintable(name));
    return teil;
}

// QTest::keyClicks() knows ASCII only; umlauts and "ß" go in as key events carrying their text.
inline void tippen(QWidget* feld, const QString& text) {
    for (const QChar zeichen : text) {
        if (zeichen.unicode() < 128)
            QTest::keyClick(feld, zeichen.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, feld, Qt::Key(zeichen.toUpper().unicode()),
                                QString(zeichen), Qt::NoModifier);
    }
}

// Pasted with Ctrl+V through the clipboard, as a user brings what the key filters would stop.
inline void einfuegen(QWidget* feld, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(feld, QKeySequence::Paste);
}

inline void klicken(QWidget* fenster, const QString& knopf) {
    auto* k = fenster->findChild<QPushButton*>(knopf);
    QVERIFY2(k, qPrintable(knopf));
    QTest::mouseClick(k, Qt::LeftButton);
}

// Closes every top-level window and deletes the ones that closing gave up.
inline void alleFensterSchliessen() {
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
