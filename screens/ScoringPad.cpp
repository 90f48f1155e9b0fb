#include "ScoringPad.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "Feed.h"
#include "QrCode.h"

namespace {

// "123 456": two halves are read out and typed without losing the place.
QString spaced(const QString &number)
{
    return number.size() == 6 ? number.left(3) + u' ' + number.mid(3) : number;
}

QString minutesAndSeconds(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

ScoringPadScreen::ScoringPadScreen(Actions actions, QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_actions(std::move(actions)),
      m_on(new QCheckBox(QStringLiteral("&Serve the pad"))),
      m_qr(new QrCode),
      m_address(new QLabel),
      m_otherAddresses(new QLabel),
      m_thisMachineOnly(new QLabel),
      m_openToTheNetwork(new QPushButton(QStringLiteral("&Listen on the network"))),
      m_code(new QLabel),
      m_number(new QLabel),
      m_holder(new QLabel),
      m_copy(new QPushButton(QStringLiteral("&Copy link"))),
      m_newNumber(new QPushButton(QStringLiteral("Pairing &number"))),
      m_renew(new QPushButton(QStringLiteral("&Renew code"))),
      m_handOver(new QPushButton(QStringLiteral("&Hand over")))
{
    setObjectName(QStringLiteral("ScoringPadScreen"));
    setWindowTitle(QStringLiteral("Scoring Pad"));
    m_on->setObjectName(QStringLiteral("padOn"));
    m_qr->setObjectName(QStringLiteral("padQrCode"));
    m_address->setObjectName(QStringLiteral("padAddress"));
    m_otherAddresses->setObjectName(QStringLiteral("padOtherAddresses"));
    m_thisMachineOnly->setObjectName(QStringLiteral("padThisMachineOnly"));
    m_openToTheNetwork->setObjectName(QStringLiteral("openToTheNetwork"));
    m_code->setObjectName(QStringLiteral("padCode"));
    m_number->setObjectName(QStringLiteral("padPairingNumber"));
    m_holder->setObjectName(QStringLiteral("padHolder"));
    m_copy->setObjectName(QStringLiteral("copyLink"));
    m_newNumber->setObjectName(QStringLiteral("newPairingNumber"));
    m_renew->setObjectName(QStringLiteral("renewCode"));
    m_handOver->setObjectName(QStringLiteral("handOver"));
    for (QLabel *label : {m_address, m_otherAddresses, m_code, m_number})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_thisMachineOnly->setWordWrap(true);
    // In a fixed font the code's look-alikes (I, l and 1; O and 0) differ
    // more; the pairing number spares a person from typing it at all.
    m_code->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QFont large = m_number->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    large.setBold(true);
    m_number->setFont(large);

    auto *layout = new QGridLayout(this);
    int row = 0;
    layout->addWidget(m_on, row++, 0, 1, 2);
    layout->addWidget(m_qr, row++, 0, 1, 2);
    layout->addWidget(m_address, row++, 0, 1, 2);
    layout->addWidget(m_otherAddresses, row++, 0, 1, 2);
    layout->addWidget(m_thisMachineOnly, row++, 0, 1, 2);
    layout->addWidget(m_openToTheNetwork, row++, 0, 1, 2);
    layout->addWidget(m_code, row++, 0, 1, 2);
    layout->addWidget(m_number, row++, 0, 1, 2);
    layout->addWidget(m_holder, row++, 0, 1, 2);
    layout->addWidget(m_copy, row, 0);
    layout->addWidget(m_newNumber, row++, 1);
    layout->addWidget(m_renew, row, 0);
    layout->addWidget(m_handOver, row++, 1);

    connect(m_on, &QCheckBox::clicked, this, [this](bool on) { showPad(m_actions.turnOn(on)); });
    connect(m_copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(m_qr->text()); });
    // The number is copied too, to be sent to a tablet at the table as the
    // link is.
    connect(m_newNumber, &QPushButton::clicked, this, [this] {
        if (m_feed)
            QGuiApplication::clipboard()->setText(m_feed->newPairingNumber());
        showPad(m_feed);
    });
    connect(m_renew, &QPushButton::clicked, this, [this] {
        m_actions.renew();
        showPad(m_feed);
    });
    connect(m_openToTheNetwork, &QPushButton::clicked, this, [this] {
        m_actions.openToTheNetwork();
        showPad(m_feed);
    });
    connect(m_handOver, &QPushButton::clicked, this, [this] {
        if (m_feed)
            m_feed->handOverPad();
        showPad(m_feed);
    });
    // Whether a pad holds the writes changes with the pads' own presses, and
    // a pairing number runs out.
    auto *holder = new QTimer(this);
    connect(holder, &QTimer::timeout, this, [this] {
        if (isVisible())
            showPad(m_feed);
    });
    holder->start(1000);
}

void ScoringPadScreen::showPad(outlets::Feed *feed)
{
    m_feed = feed;
    const bool on = feed && feed->listening() && feed->padOn();
    const bool thisMachineOnly = on && !feed->openBeyondThisMachine();
    m_on->setChecked(on);
    m_copy->setEnabled(on);
    m_newNumber->setEnabled(on);
    m_renew->setEnabled(on);
    m_handOver->setEnabled(on && feed->padHeld());
    const QStringList addresses = on ? feed->padAddresses() : QStringList();
    const QString address = addresses.value(0);
    const QString code = on ? feed->padCode() : QString();
    const QString paired = on ? address + QStringLiteral("#code=") + code : QString();
    if (m_qr->text() != paired)
        m_qr->setText(paired);
    m_qr->setVisible(on);
    m_address->setText(!on               ? QStringLiteral("The pad is off")
                       : thisMachineOnly ? QStringLiteral("Open %1 on this machine").arg(address)
                                         : QStringLiteral("Open %1 on the phone or tablet").arg(address));
    m_otherAddresses->setText(
        addresses.size() > 1 ? QStringLiteral("or %1").arg(addresses.mid(1).join(QStringLiteral("\nor "))) : QString());
    m_otherAddresses->setVisible(addresses.size() > 1);
    m_thisMachineOnly->setText(QStringLiteral("The live feed listens on this machine only (%1): no phone or tablet "
                                              "can reach the pad until it listens on the network.")
                                   .arg(on ? feed->address() : QString()));
    m_thisMachineOnly->setVisible(thisMachineOnly);
    m_openToTheNetwork->setVisible(thisMachineOnly);
    m_code->setText(on ? QStringLiteral("Code: %1").arg(code) : QString());
    const QString number = on ? feed->pairingNumber() : QString();
    m_number->setText(number.isEmpty() ? QString()
                                       : QStringLiteral("Pairing number %1 (%2 left)")
                                             .arg(spaced(number), minutesAndSeconds(feed->pairingNumberSecondsLeft())));
    m_number->setVisible(!number.isEmpty());
    m_holder->setText(!on               ? QString()
                      : feed->padHeld() ? QStringLiteral("A pad is scoring")
                                        : QStringLiteral("No pad is scoring"));
}
