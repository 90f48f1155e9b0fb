#include "Endframe.h"

#include "Application.h"
#include "Button.h"
#include "ColourLabel.h"
#include "Endgame.h"
#include "Main.h"
#include "fonts.h"
#include "numbers.h"
#include "rules.h"

TForm1 *Form1 = nullptr;

TForm1::TForm1()
    : Form(QStringLiteral("Form1"), QStringLiteral("End of Frame"), {237, 158}, fonts::system(13), QColor())
{
    m_message = new ColourLabel(this, QStringLiteral("Label1"), {2, 0, 233, 50},
                                {fonts::system(13), palette().color(QPalette::WindowText), QColor(), Qt::AlignHCenter,
                                 true, false},
                                QStringLiteral("Label1"));
    m_player1 = new Button(this, QStringLiteral("Button1"), {9, 85, 216, 33}, QStringLiteral("Button1"));
    m_player2 = new Button(this, QStringLiteral("Button2"), {9, 119, 216, 33}, QStringLiteral("Button2"));
    m_ok = new Button(this, QStringLiteral("Button3"), {9, 51, 216, 33}, QStringLiteral("OK"));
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
    const auto wins = [](const std::string &name) {
        return QString::fromStdString(scoring::cut255(name + " wins the frame."));
    };
    switch (scoring::decideframe(match)) {
    case scoring::FrameOutcome::player1won:
        m_message->setText(wins(match.player1name));
        m_ok->setFocus();
        break;
    case scoring::FrameOutcome::player2won:
        m_message->setText(wins(match.player2name));
        m_ok->setFocus();
        break;
    case scoring::FrameOutcome::drawn:
        m_message->setText(
            QStringLiteral("Frame was drawn, which means sudden death on black. Please select the winner:"));
        m_player1->setText(QString::fromStdString(match.player1name));
        m_player2->setText(QString::fromStdString(match.player2name));
        m_player1->show();
        m_player2->show();
        m_ok->hide();
        // Neither name has the focus, so Enter or Space cannot settle the
        // frame: a name is picked by a click, or by Tab and then Enter or Space.
        setFocus(Qt::OtherFocusReason);
        break;
    }
}

void TForm1::Button1Click()
{
    scoring::awardframe(match, 1);
    finish();
}

void TForm1::Button2Click()
{
    scoring::awardframe(match, 2);
    finish();
}

void TForm1::Button3Click()
{
    finish();
}

void TForm1::finish()
{
    closeForm();
    // At the end of the game the End of Game window stays in front.
    if (Form4->isVisible())
        Form4->activateWindow();
}

bool TForm1::FormClose()
{
    MainScreen->setFormEnabled(true);
    m_ok->show();
    m_player1->hide();
    m_player2->hide();
    scoring::newframe(match);
    MainScreen->showAllBalls();
    if (scoring::checkgameover(match))
        Form4->showForm();
    MainScreen->Timer2Timer();
    return true;
}
