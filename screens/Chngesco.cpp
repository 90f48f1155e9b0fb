#include "Chngesco.h"

#include "Application.h"
#include "Button.h"
#include "ColourLabel.h"
#include "EditBox.h"
#include "Game.h"
#include "PlayTexts.h"
#include "fonts.h"
#include "numbers.h"

TForm2 *Form2 = nullptr;

namespace {

// Where the entries stand, and the room kept between a name and its entry.
constexpr int entryLeft = 120;
constexpr int nameGap = 4;
constexpr int formWidth = 175;

} // namespace

TForm2::TForm2(Game &game)
    : Form(QStringLiteral("Form2"), QString(), {formWidth, 162}, fonts::system(13), QColor()),
      m_game(game),
      m_read(game)
{
    const ColourLabel::Look look{
        fonts::system(13), palette().color(QPalette::WindowText), QColor(), Qt::AlignLeft, false, true};
    auto *caption = new ColourLabel(this, QStringLiteral("Label1"), {18, 17, 112, 16}, look, QString());
    // The names and the entries are the game's, written as the window opens.
    m_player1 = new ColourLabel(this, QStringLiteral("Label2"), {18, 44, 44, 16}, look, QString());
    m_player2 = new ColourLabel(this, QStringLiteral("Label3"), {18, 71, 44, 16}, look, QString());
    m_redsCaption = new ColourLabel(this, QStringLiteral("Label4"), {19, 98, 94, 16}, look, QString());
    // A name reaches up to its entry and no further, and gives way there.
    for (ColourLabel *name : {m_player1, m_player2, m_redsCaption})
        name->setWidthLimit(entryLeft - nameGap - name->x());
    // The heading, across the window; a longer language's is cut short
    // with "…" and whole in its tooltip.
    caption->setWidthLimit(formWidth - 2 * caption->x());
    m_p1score = new EditBox(this, QStringLiteral("Edit1"), {entryLeft, 41, 44, 24}, QString());
    m_p2score = new EditBox(this, QStringLiteral("Edit2"), {entryLeft, 67, 44, 24}, QString());
    m_reds = new EditBox(this, QStringLiteral("Edit3"), {entryLeft, 93, 45, 24}, QString());
    m_p1score->setLabel(m_player1);
    m_p2score->setLabel(m_player2);
    m_reds->setLabel(m_redsCaption);
    auto *ok = new Button(this, QStringLiteral("Button1"), {77, 120, 89, 33}, QString());
    keepTranslated([this, caption, ok] {
        setWindowTitle(tr("Change Scores"));
        const QString enter = tr("Enter new scores");
        caption->setText(enter, {0, enter.size()});
        // Up to its entry, cut short with "…" beyond.
        const QString reds = tr("Reds on Table");
        m_redsCaption->setText(reds, {0, reds.size()});
        m_p1score->setAccessibleName(tr("Player 1 score"));
        m_p2score->setAccessibleName(tr("Player 2 score"));
        m_reds->setAccessibleName(tr("Reds on table"));
        setAccessibleDescription(tr("Enter new scores"));
        ok->setText(tr("OK"));
    });
    connect(ok, &QPushButton::clicked, this, &Form::closeForm);
    setDefaultButton(ok);
    m_p1score->setFocus();
}

void TForm2::FormShow()
{
    m_read.read();
    const scoring::Board &board = m_game.board();
    const auto showName = [](ColourLabel *label, const std::string &name) {
        const QString whole = QString::fromStdString(name);
        label->setText(whole, {0, whole.size()});
    };
    showName(m_player1, board.players[0].name);
    showName(m_player2, board.players[1].name);
    m_p1score->setText(QString::fromStdString(scoring::inttostr(board.players[0].score)));
    m_p2score->setText(QString::fromStdString(scoring::inttostr(board.players[1].score)));
    const bool redsLeft = board.redsontable > 0;
    m_redsCaption->setVisible(redsLeft);
    m_reds->setVisible(redsLeft);
    if (redsLeft)
        m_reds->setText(QString::fromStdString(scoring::inttostr(board.redsontable)));
    else if (focusWidget() == m_reds)
        // Closed last from the reds box, now out of view: the first score
        // takes the keys instead.
        m_p1score->setFocus(Qt::OtherFocusReason);
    if (auto *entry = qobject_cast<EditBox *>(focusWidget()))
        entry->selectAll();
}

bool TForm2::FormClose()
{
    // Scores and reds read from a game that has moved on would undo what
    // moved it: the window shows the game anew instead.
    if (m_read.movedOn(this)) {
        FormShow();
        return false;
    }
    const bool redsLeft = m_game.board().redsontable > 0;
    struct Entry
    {
        EditBox *box;
        std::int16_t value = 0;
    };
    Entry entries[] = {{m_p1score}, {m_p2score}, {m_reds}};
    for (Entry &entry : entries) {
        if (entry.box == m_reds && !redsLeft)
            break;
        const scoring::Reading<std::int16_t> reading = scoring::readnumber(entry.box->typed());
        if (!reading.ok()) {
            // Nothing is written: the dialog stays with the entries as typed.
            application::reportFailure(this, PlayTexts::refused(entry.box->typed()));
            entry.box->setFocus(Qt::OtherFocusReason);
            return false;
        }
        entry.value = *reading.value;
    }

    // The reds can be corrected but never cleared: 0 or less leaves them.
    m_game.take(scoring::action::ChangeScores{entries[0].value, entries[1].value,
                                              redsLeft ? entries[2].value : std::int16_t(0)},
                this);
    return true;
}
