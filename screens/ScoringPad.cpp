/*
 * Builds the scoring pad window and keeps it in step with the feed. Each button and a one-second
 * timer end in showPad, which reads the feed afresh and sets every widget's text, visibility and
 * enabled state from it. The feed last shown is kept in m_feed, so later refreshes go back to it.
 * A null feed, or one not listening or with its pad off, shows everything as off. The fixed
 * captions are set apart from the live texts so that a language change can redo both.
 */
#include "ScoringPad.h"

#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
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
    // Only a six-character number is split: "123456" becomes "123 456". Any other length is shown
    // as it is.
    return number.size() == 6 ? number.left(3) + u' ' + number.mid(3) : number;
}

QString minutesAndSeconds(int seconds)
{
    // For example, 125 seconds gives "2:05". The seconds are padded to two digits and the minutes
    // are not.
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

ScoringPadScreen::ScoringPadScreen(Actions actions, QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_actions(std::move(actions)),
      m_on(new QCheckBox),
      m_qr(new QrCode),
      m_address(new QLabel),
      m_otherAddresses(new QLabel),
      m_thisMachineOnly(new QLabel),
      m_openToTheNetwork(new QPushButton),
      m_code(new QLabel),
      m_number(new QLabel),
      m_holder(new QLabel),
      m_copy(new QPushButton),
      m_newNumber(new QPushButton),
      m_renew(new QPushButton),
      m_handOver(new QPushButton)
{
    setObjectName(QStringLiteral("ScoringPadScreen"));
    setFixedTexts();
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
    // These can be selected with the mouse, so a person can copy them by hand.
    for (QLabel *label : {m_address, m_otherAddresses, m_code, m_number})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_thisMachineOnly->setWordWrap(true);
    // In a fixed font the code's look-alikes (I, l and 1; O and 0) differ
    // more; the pairing number spares a person from typing it at all.
    m_code->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QFont large = m_number->font();
    // The number is twice the label's own point size, so it follows the font in use.
    large.setPointSizeF(large.pointSizeF() * 2);
    large.setBold(true);
    m_number->setFont(large);

    auto *layout = new QGridLayout(this);
    int row = 0;
    // Each full-width widget takes a row of its own, and the last two rows pair the four buttons
    // side by side.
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

    // The feed that turnOn returns becomes the one shown. It is null when the feed cannot start,
    // and then the box unticks itself.
    connect(m_on, &QCheckBox::clicked, this, [this](bool on) { showPad(m_actions.turnOn(on)); });
    // Copies the same text the QR code holds: the address followed by "#code=" and the code.
    connect(m_copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(m_qr->text()); });
    // The number is copied too, to be sent to a tablet at the table as the
    // link is.
    connect(m_newNumber, &QPushButton::clicked, this, [this] {
        // The clipboard is touched only when there is a feed, but showPad still runs to show the
        // new number and its time left.
        if (m_feed)
            QGuiApplication::clipboard()->setText(m_feed->newPairingNumber());
        showPad(m_feed);
    });
    connect(m_renew, &QPushButton::clicked, this, [this] {
        // The window is redrawn at once, so the new code and its QR code replace the old ones
        // without waiting for the timer.
        m_actions.renew();
        showPad(m_feed);
    });
    connect(m_openToTheNetwork, &QPushButton::clicked, this, [this] {
        // Redrawing afterwards hides the warning and this button once the feed no longer listens
        // on this machine alone.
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
    // A hidden window is not refreshed. The next tick while it is visible, or any click, brings it
    // up to date.
    connect(holder, &QTimer::timeout, this, [this] {
        if (isVisible())
            showPad(m_feed);
    });
    holder->start(1000);
}

void ScoringPadScreen::setFixedTexts()
{
    setWindowTitle(tr("Scoring Pad"));
    m_on->setText(tr("&Serve the pad"));
    m_openToTheNetwork->setText(tr("&Listen on the network"));
    m_copy->setText(tr("&Copy link"));
    m_newNumber->setText(tr("Pairing &number"));
    m_renew->setText(tr("&Renew code"));
    m_handOver->setText(tr("&Hand over"));
}

void ScoringPadScreen::changeEvent(QEvent *event)
{
    // Only a language change is handled here; the base class still receives every event.
    if (event->type() == QEvent::LanguageChange) {
        setFixedTexts();
        // The live texts are built with tr() too, so they are redone as well.
        showPad(m_feed);
    }
    QWidget::changeEvent(event);
}

void ScoringPadScreen::showPad(outlets::Feed *feed)
{
    m_feed = feed;
    // The pad counts as on only with a feed that is listening and has its pad on. Every line below
    // blanks or disables its widget otherwise.
    const bool on = feed && feed->listening() && feed->padOn();
    const bool thisMachineOnly = on && !feed->openBeyondThisMachine();
    m_on->setChecked(on);
    m_copy->setEnabled(on);
    m_newNumber->setEnabled(on);
    m_renew->setEnabled(on);
    m_handOver->setEnabled(on && feed->padHeld());
    const QStringList addresses = on ? feed->padAddresses() : QStringList();
    // value(0) gives an empty string when there is no address, rather than reading past the end.
    const QString address = addresses.value(0);
    const QString code = on ? feed->padCode() : QString();
    const QString paired = on ? address + QStringLiteral("#code=") + code : QString();
    // The text is set only when it changes, so the redraw each second does not reset an unchanged
    // QR code.
    if (m_qr->text() != paired)
        m_qr->setText(paired);
    m_qr->setVisible(on);
    m_address->setText(!on               ? tr("The pad is off")
                       : thisMachineOnly ? tr("Open %1 on this machine").arg(address)
                                         : tr("Open %1 on the phone or tablet").arg(address));
    // The machine's other addresses, a line each.
    QStringList others;
    // Every address after the first gets its own "or ..." line. Three addresses give two lines.
    for (const QString &other : addresses.mid(1))
        //: Another address of this machine the pad can be opened at
        others.append(tr("or %1").arg(other));
    m_otherAddresses->setText(others.join(u'\n'));
    m_otherAddresses->setVisible(addresses.size() > 1);
    m_thisMachineOnly->setText(tr("The live feed listens on this machine only (%1): no phone or tablet "
                                  "can reach the pad until it listens on the network.")
                                   .arg(on ? feed->address() : QString()));
    m_thisMachineOnly->setVisible(thisMachineOnly);
    m_openToTheNetwork->setVisible(thisMachineOnly);
    m_code->setText(on ? tr("Code: %1").arg(code) : QString());
    const QString number = on ? feed->pairingNumber() : QString();
    // An empty number means none is current, and the line is hidden.
    m_number->setText(number.isEmpty() ? QString()
                                       //: %1 the number, %2 the minutes and seconds it stands
                                       : tr("Pairing number %1 (%2 left)")
                                             .arg(spaced(number), minutesAndSeconds(feed->pairingNumberSecondsLeft())));
    m_number->setVisible(!number.isEmpty());
    m_holder->setText(!on ? QString() : feed->padHeld() ? tr("A pad is scoring") : tr("No pad is scoring"));
}
