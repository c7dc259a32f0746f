#pragma once
// The main window: menus and toolbar open every other window; two labels with a quotation;
// a status bar with the F1 hint, the date and the time.
//
//   command (menu item, toolbar button, shortcut) -> Haupt::<item>_Click()
//     -> Einzelfenster<window>::zeigen()    modeless, one instance per window

#include <QMainWindow>

class QLabel;
class QMenu;
class QTimer;

class Haupt : public QMainWindow {
    Q_OBJECT
public:
    explicit Haupt(QWidget* eltern = nullptr);

    // A profile from outside (command line, a second start): "Dateneingabe" comes to the
    // front with it loaded, as "&Laden" loads one. An empty path only brings Ziru forward.
    void Profil_oeffnen(const QString& pfad);

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    // Building the window, in this order.
    void menueAnlegen();
    void werkzeugleisteAnlegen();
    void mitteAnlegen();
    void statusleisteAnlegen();
    void uhrStellen();
    void zuletztAnlegen();

    // "Zuletzt verwendet": filled afresh each time "&Datei" opens.
    void zuletztFuellen();
    void zuletztOeffnen(const QString& pfad);

    // Commands, one per menu item; the toolbar buttons run the same ones.
    void mDaten_Click();
    void mDrucker_Click();
    void mEnde_Click();
    void mName_Click();
    void mGeburt_Click();
    void mTag_Click();
    void mBuch_Click();
    void mInitial_Click();
    void mGeburtstag_Click();
    void mVerbich_Click();
    void mInnereich_Click();
    void mHarmonie_Click();
    void mRune_Click();
    void m_Tarot_Click();
    void mBuchueber_Click();
    void mRechenweg_Click();
    void mKalender_Click();
    void mPartner_Click();
    void mNamensfinder_Click();
    void mPdf_Click();
    void hHelp_Click();
    void hCopy_Click();

    // Status bar panels that keep themselves current.
    QLabel* m_datum = nullptr;
    QLabel* m_uhrzeit = nullptr;
    QTimer* m_uhr = nullptr;
    QMenu* m_zuletzt = nullptr;
};

// Ends the program at once: every other window disappears unasked, nothing is saved.
void Programm_beenden();
