#include "Endframe.h"

#include <QHideEvent>

#include "Accessibility.h"
#include "Application.h"
#include "Button.h"
#include "ColourLabel.h"
#include "Game.h"
#include "Named.h"
#include "fonts.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1(Game &game)
    : Form(QStringLiteral("Form1"), QString(), {237, 158}, fonts::system(13), QColor()), m_game(game)
{
    m_message = new ColourLabel(
        this, QStringLiteral("Label1"), {2, 0, 233, 50},
        {fonts::system(13), palette().color(QPalette::WindowText), QColor(), Qt::AlignHCenter, true, false}, QString());
    // The message and the names are the game's, written as the window opens.
    m_player1 = new Button(this, QStringLiteral("Button1"), {9, 85, 216, 33}, tr("Player 1"));
    m_player2 = new Button(this, QStringLiteral("Button2"), {9, 119, 216, 33}, tr("Player 2"));
    m_ok = new Button(this, QStringLiteral("Button3"), {9, 51, 216, 33}, QString());
    keepTranslated([this] {
        setWindowTitle(tr("End of Frame"));
        m_ok->setText(tr("OK"));
    });
    m_player1->hide();
    m_player2->hide();
    setDefaultButton(m_ok);
    m_ok->setFocus();
    connect(m_player1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(m_player2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(m_ok, &QPushButton::clicked, this, &TForm1::Button3Click);
}

void TForm1::FormShow()
{
    showTheOutcome(true);
    // Read out as the window opens.
    accessibility::describe(this, m_message->text());
}

void TForm1::retranslate()
{
    if (isVisible())
        showTheOutcome(false);
}

void TForm1::showTheOutcome(bool opening)
{
    const scoring::Board &board = m_game.board();
    const std::string &one = board.players[0].name;
    const std::string &two = board.players[1].name;
    // A long name gives way; "wins the frame." always shows.
    const auto wins = [this](const std::string &name) {
        const Named message = named(tr("%1 wins the frame."), name);
        m_message->setText(message.text, message.name);
    };
    switch (m_game.state().outcome) {
    case scoring::FrameOutcome::player1won:
        wins(one);
        if (opening)
            m_ok->setFocus();
        break;
    case scoring::FrameOutcome::player2won:
        wins(two);
        if (opening)
            m_ok->setFocus();
        break;
    case scoring::FrameOutcome::drawn:
        m_message->setText(tr("Frame was drawn, which means sudden death on black. Please select the winner:"));
        m_player1->setNameCaption(QString::fromStdString(one));
        m_player2->setNameCaption(QString::fromStdString(two));
        m_player1->show();
        m_player2->show();
        m_ok->hide();
        // Neither name has the focus, so Enter or Space cannot settle the
        // frame: a name is picked by a click, or by Tab and then Enter or Space.
        if (opening)
            setFocus(Qt::OtherFocusReason);
        break;
    }
}

void TForm1::hideEvent(QHideEvent *event)
{
    // Back to its resting state, "OK" only; a minimised window keeps its own.
    if (!event->spontaneous()) {
        m_ok->show();
        m_player1->hide();
        m_player2->hide();
    }
    Form::hideEvent(event);
}

void TForm1::Button1Click()
{
    m_game.take(scoring::action::CloseFrame{1});
}

void TForm1::Button2Click()
{
    m_game.take(scoring::action::CloseFrame{2});
}

void TForm1::Button3Click()
{
    m_game.take(scoring::action::CloseFrame{});
}
