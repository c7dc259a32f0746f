#pragma once
// Result window for list results: a heading and the result lines.

#include <QDialog>
#include <QStringList>

class Kopfzeile;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

class f_Ausgabe1 : public QDialog {
    Q_OBJECT
public:
    explicit f_Ausgabe1(QWidget* besitzer = nullptr);

    // Fills the window from the result buffer: while it opens, and again for a new result.
    void Ausgabe();
    // Heading and list lines as the window shows them: the body of printout and clipboard.
    QStringList Textzeilen() const;

private:
    void Steuerelemente_anlegen();
    void Verbinden();

    QFrame* Label = nullptr;
    Kopfzeile* Titelzeile = nullptr;
    QListWidget* Listfeld = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
};
