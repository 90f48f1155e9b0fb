#include "ScoringPad.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "Feed.h"
#include "QrCode.h"

ScoringPadScreen::ScoringPadScreen(std::function<outlets::Feed *(bool on)> turnOn, QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_turnOn(std::move(turnOn)),
      m_on(new QCheckBox(QStringLiteral("&Serve the pad"))),
      m_qr(new QrCode),
      m_address(new QLabel),
      m_code(new QLabel),
      m_holder(new QLabel),
      m_copy(new QPushButton(QStringLiteral("&Copy link"))),
      m_renew(new QPushButton(QStringLiteral("&Renew code"))),
      m_handOver(new QPushButton(QStringLiteral("&Hand over")))
{
    setObjectName(QStringLiteral("ScoringPadScreen"));
    setWindowTitle(QStringLiteral("Scoring Pad"));
    m_on->setObjectName(QStringLiteral("padOn"));
    m_qr->setObjectName(QStringLiteral("padQrCode"));
    m_address->setObjectName(QStringLiteral("padAddress"));
    m_code->setObjectName(QStringLiteral("padCode"));
    m_holder->setObjectName(QStringLiteral("padHolder"));
    m_copy->setObjectName(QStringLiteral("copyLink"));
    m_renew->setObjectName(QStringLiteral("renewCode"));
    m_handOver->setObjectName(QStringLiteral("handOver"));
    for (QLabel *label : {m_address, m_code})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_on, 0, 0, 1, 2);
    layout->addWidget(m_qr, 1, 0, 1, 2);
    layout->addWidget(m_address, 2, 0, 1, 2);
    layout->addWidget(m_code, 3, 0, 1, 2);
    layout->addWidget(m_holder, 4, 0, 1, 2);
    layout->addWidget(m_copy, 5, 0, 1, 2);
    layout->addWidget(m_renew, 6, 0);
    layout->addWidget(m_handOver, 6, 1);

    connect(m_on, &QCheckBox::clicked, this, [this](bool on) { showPad(m_turnOn(on)); });
    connect(m_copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(m_qr->text()); });
    connect(m_renew, &QPushButton::clicked, this, [this] {
        if (m_feed)
            m_feed->renewPadCode();
        showPad(m_feed);
    });
    connect(m_handOver, &QPushButton::clicked, this, [this] {
        if (m_feed)
            m_feed->handOverPad();
        showPad(m_feed);
    });
    // Whether a pad holds the writes changes with the pads' own presses.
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
    m_on->setChecked(on);
    m_copy->setEnabled(on);
    m_renew->setEnabled(on);
    m_handOver->setEnabled(on && feed->padHeld());
    const QString address = on ? feed->padAddress() : QString();
    const QString code = on ? feed->padCode() : QString();
    const QString paired = on ? address + QStringLiteral("#code=") + code : QString();
    if (m_qr->text() != paired)
        m_qr->setText(paired);
    m_qr->setVisible(on);
    m_address->setText(on ? QStringLiteral("Open %1 on the phone or tablet").arg(address)
                          : QStringLiteral("The pad is off"));
    m_code->setText(on ? QStringLiteral("Code: %1").arg(code) : QString());
    m_holder->setText(!on               ? QString()
                      : feed->padHeld() ? QStringLiteral("A pad is scoring")
                                        : QStringLiteral("No pad is scoring"));
}
