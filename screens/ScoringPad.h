#pragma once
// View > Scoring Pad: pairs a phone or a tablet with the game. It shows the
// pad's address as a QR code, the code in it (#code=..., a fragment, which
// the browser never sends in an address), the other addresses the machine
// is reached at, and copies the link to be sent to a tablet without a
// camera; makes a pairing number of six digits (and copies it), for a
// person who types the address rather than scans it; says so when the feed listens on this
// machine alone, where no phone reaches it, and offers to listen on the
// network; turns the pad on and off; renews the code, which ends every pad
// paired with the old one; and hands the writes over from the pad that
// holds them to the next to press.
//
// It is a window of its own, never greyed with the main screen: the
// operator renews the code and hands over while the setup window or the
// end of the game is up, and the pad goes on scoring then.

#include <functional>

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QrCode;

namespace outlets {
class Feed;
}

class ScoringPadScreen : public QWidget
{
    Q_OBJECT
public:
    // What the window asks of the program.
    struct Actions
    {
        // Turns the pad on or off as the operator asks, and gives the feed
        // serving it, null when the feed cannot start.
        std::function<outlets::Feed *(bool on)> turnOn;
        // A new code, kept in place of the old one.
        std::function<void()> renew;
        // The feed served on the machine's networks rather than on loopback.
        std::function<void()> openToTheNetwork;
    };

    explicit ScoringPadScreen(Actions actions, QWidget *parent = nullptr);

    // Shows the pad as it stands now.
    void showPad(outlets::Feed *feed);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The window's own words, in the language in use.
    void setFixedTexts();

    const Actions m_actions;
    outlets::Feed *m_feed = nullptr;
    QCheckBox *m_on;
    QrCode *m_qr;
    QLabel *m_address;
    QLabel *m_otherAddresses;
    QLabel *m_thisMachineOnly;
    QPushButton *m_openToTheNetwork;
    QLabel *m_code;
    QLabel *m_number;
    QLabel *m_holder;
    QPushButton *m_copy;
    QPushButton *m_newNumber;
    QPushButton *m_renew;
    QPushButton *m_handOver;
};
