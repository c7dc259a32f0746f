#pragma once
// A heading on a band: one line, centred, plain text. A heading too long for
// its band is shown cut short with "…" and whole in its tooltip; text() always
// holds it whole, for printout and clipboard.

#include <QLabel>

class Kopfzeile : public QLabel {
    Q_OBJECT
public:
    explicit Kopfzeile(QWidget* eltern);

    // Sets the heading and, when it does not fit, the tooltip that shows it whole.
    void Text_setzen(const QString& text);
    bool passt() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};
