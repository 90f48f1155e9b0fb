#include "Foul.h"

#include <QCheckBox>

#include "Accessibility.h"
#include "Application.h"
#include "Button.h"
#include "ColourLabel.h"
#include "EditBox.h"
#include "Game.h"
#include "Named.h"
#include "PlayTexts.h"
#include "fonts.h"
#include "numbers.h"

TForm3 *Form3 = nullptr;

TForm3::TForm3(Game &game)
    : Form(QStringLiteral("Form3"), QStringLiteral("Foul"), {272, 106}, fonts::system(13), QColor()),
      m_game(game),
      m_read(game)
{
    const QColor ink = palette().color(QPalette::WindowText);
    m_question = new ColourLabel(this, QStringLiteral("Label1"), {3, 2, 268, 51},
                                 {fonts::system(13), ink, QColor(), Qt::AlignHCenter, true, false}, QString());
    auto *cancelling = new ColourLabel(this, QStringLiteral("Label2"), {61, 89, 144, 16},
                                       {fonts::system(11), ink, QColor(), Qt::AlignLeft, false, true}, QString());
    // Across the window at most; a longer language's is cut short with "…"
    // and whole in its tooltip.
    cancelling->setWidthLimit(width() - 2 * m_question->x());
    // The question and the points are written as the window opens.
    m_points = new EditBox(this, QStringLiteral("Edit1"), {55, 61, 60, 24}, QString());
    m_points->setLabel(m_question);
    auto *ok = new Button(this, QStringLiteral("Button1"), {176, 56, 89, 33}, QString());
    connect(ok, &QPushButton::clicked, this, &Form::closeForm);
    setDefaultButton(ok);
    // In the free space left of the points, reached after "OK".
    m_miss = new QCheckBox(this);
    m_miss->setObjectName(QStringLiteral("missbox"));
    m_miss->setGeometry(3, 63, 50, 20);
    keepTranslated([this, cancelling, ok] {
        setWindowTitle(tr("Foul"));
        const QString cancel = tr("(Enter 0 to cancel foul)");
        cancelling->setText(cancel, {0, cancel.size()});
        m_points->setAccessibleName(tr("Foul points"));
        m_points->setAccessibleDescription(tr("Enter 0 to cancel foul"));
        ok->setText(tr("OK"));
        m_miss->setText(tr("Miss"));
        m_miss->setAccessibleDescription(tr("The referee called a miss with the foul"));
    });
    m_points->setFocus();
}

void TForm3::FormShow()
{
    showTheFouler();
    // A fresh entry every time, however the window was closed last: the
    // points typed at once (on the keypad, say) replace the "0" offered,
    // and Enter then gives them. Miss is clear.
    m_points->setText(QStringLiteral("0"));
    m_points->setFocus(Qt::OtherFocusReason);
    m_points->selectAll();
    m_miss->setChecked(false);
}

void TForm3::showTheFouler()
{
    m_read.read();
    askWhatTheFoulIsWorth();
}

void TForm3::askWhatTheFoulIsWorth()
{
    const scoring::Board &board = m_game.board();
    const std::string &fouler = board.players[board.atthetable == 1 ? 0 : 1].name;
    // A long name gives way; the question always shows whole.
    const Named question = named(tr("%1 has fouled. How many points is this foul worth?"), fouler);
    m_question->setText(question.text, question.name);
    // Read out as the window opens.
    accessibility::describe(this, m_question->text());
}

void TForm3::retranslate()
{
    if (isVisible())
        askWhatTheFoulIsWorth();
}

bool TForm3::FormClose()
{
    // The points were given for the player named: named anew, they are to
    // be given again.
    if (m_read.movedOn(this)) {
        showTheFouler();
        return false;
    }
    const scoring::Reading<std::int16_t> points = scoring::readnumber(m_points->typed());
    if (!points.ok()) {
        // Nothing is charged: the dialog stays with the entry as typed.
        application::reportFailure(this, PlayTexts::refused(m_points->typed()));
        m_points->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // 0 or less cancels: the game takes no foul.
    m_game.take(scoring::action::Foul{*points.value, m_miss->isChecked()}, this);
    return true;
}
