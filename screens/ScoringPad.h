#pragma once
// View > Scoring Pad: pairs a phone or a tablet with the game. It shows the
// pad's address as a QR code, the code in it (#code=..., a fragment, which
// the browser never sends in an address) and as text, and copies it to be
// sent to a tablet without a camera; turns the pad on and
// off; renews the code, which ends every pad paired with the old one; and
// hands the writes over from the pad that holds them to the next to press.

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
    // Shows the pad of the feed; `turnOn` turns the pad on or off as the
    // operator asks, and gives the feed serving it, null when the feed cannot
    // start.
    ScoringPadScreen(std::function<outlets::Feed *(bool on)> turnOn, QWidget *parent = nullptr);

    // Shows the pad as it stands now.
    void showPad(outlets::Feed *feed);

private:
    const std::function<outlets::Feed *(bool on)> m_turnOn;
    outlets::Feed *m_feed = nullptr;
    QCheckBox *m_on;
    QrCode *m_qr;
    QLabel *m_address;
    QLabel *m_code;
    QLabel *m_holder;
    QPushButton *m_copy;
    QPushButton *m_renew;
    QPushButton *m_handOver;
};
