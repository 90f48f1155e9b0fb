#include "Endgame.h"

#include "Application.h"
#include "Button.h"
#include "ColourLabel.h"
#include "Leaving.h"
#include "Report.h"
#include "colours.h"
#include "fonts.h"

TForm4 *Form4 = nullptr;

TForm4::TForm4(Game &game, OnCall<TReportScreen> &reportWindow)
    : Form(QStringLiteral("Form4"), application::title, {473, 44}, fonts::system(13), QColor()),
      m_game(game),
      m_report(reportWindow)
{
    // Made with its words, it keeps the box it is drawn in while they fit.
    auto *caption =
        new ColourLabel(this, QStringLiteral("Label1"), {119, 5, 154, 33},
                        {fonts::tahoma(27), colours::black, QColor(), Qt::AlignLeft, false, true}, tr("End of Game"));
    auto *exit = new Button(this, QStringLiteral("Button1"), {380, 5, 89, 33}, QString());
    connect(exit, &QPushButton::clicked, this, &TForm4::Button1Click);
    // In the room between the caption and "Exit", moving neither.
    auto *report = new Button(this, QStringLiteral("reportbutton"), {284, 5, 89, 33}, QString());
    connect(report, &QPushButton::clicked, this, &TForm4::reportbuttonClick);
    // In the room left of the caption.
    m_newGame = new Button(this, QStringLiteral("newgamebutton"), {14, 5, 89, 33}, QString());
    m_newGame->hide();
    setTabOrder(exit, report);
    setTabOrder(report, m_newGame);
    setDefaultButton(exit);
    exit->setFocus();
    keepTranslated([this, caption, exit, report] {
        // Between the buttons; a longer language's is cut short with "…"
        // and whole in its tooltip.
        if (const QString end = tr("End of Game"); caption->text() != end) {
            caption->setWidthLimit(284 - 6 - caption->x());
            caption->setText(end, {0, end.size()});
        }
        exit->setText(tr("Exit"));
        report->setText(tr("Report..."));
        m_newGame->setText(tr("New Game..."));
        setAccessibleDescription(tr("End of Game"));
    });
}

void TForm4::offerNewGame(QAction *newGame)
{
    addAction(newGame);
    connect(m_newGame, &QPushButton::clicked, newGame, &QAction::trigger);
    m_newGame->show();
}

void TForm4::Button1Click()
{
    exitTheProgram(m_game, this);
}

void TForm4::reportbuttonClick()
{
    m_report.window().showGameInPlay(this);
}
