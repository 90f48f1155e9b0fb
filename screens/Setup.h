#pragma once
// The setup window: the players' names and the frames that win the game, and
// behind "More..." the scores, frames won and reds to start from, the
// competition the game counts for, and a handicap: each player's start and
// who broke off. "OK" reads every number; a number it cannot take is
// reported and the window stays.
// When an unfinished game is on record, "Resume" offers to take it up; for a
// new game during play, "Cancel" goes back to the game in play.

#include <optional>
#include <vector>

#include "Form.h"
#include "journal.h"
#include "matchstate.h"

class Button;
class QAction;
class QComboBox;
class QToolButton;
class ColourLabel;
class EditBox;
class GroupBox;

class TSetupForm : public Form
{
    Q_OBJECT
public:
    TSetupForm();

    // What the window was closed with, for the hand-off: the setup of a new
    // game, or the game on record to take up (0 for none); neither after
    // "Cancel".
    const std::optional<scoring::GameSetup> &accepted() const { return m_accepted; }
    std::int64_t resumeChosen() const { return m_resume; }
    // The competition the new game accepted counts for; empty for none.
    const QString &competition() const { return m_competition; }

    // Takes up the game on record without being shown.
    void takeUpAtOnce(std::int64_t game) { m_resume = game; }
    // Offers the latest of these games to be taken up; none hides the offer.
    void offerResume(const std::vector<journal::GameSummary> &unfinished);
    // Asks for a new game during play: the names, frames to win and starts
    // of the game in play stand in the boxes, and "Cancel" goes back to it.
    void offerNewGame(const scoring::MatchState &inPlay, const std::vector<journal::GameSummary> &unfinished);
    // The windows over the record and the help, which the main screen's
    // menus open: offered here too, for the menus are out of reach while
    // this window is up.
    void offerRecords(const QList<QAction *> &records);

protected:
    void retranslate() override;

private:
    // The line that offers the game on record, in the language in use.
    void showOffer();
    void Button1Click();
    void BitBtn1Click();
    void resumebuttonClick();
    void cancelbuttonClick();
    void setExpanded(bool expanded);
    void layOut();
    void carryStart(int player, const QString &start);

    GroupBox *m_moreSettings = nullptr;
    EditBox *m_p1nameeditbox = nullptr;
    EditBox *m_p2nameeditbox = nullptr;
    EditBox *m_firsttoeditbox = nullptr;
    EditBox *m_p1scoreeditbox = nullptr;
    EditBox *m_p2scoreeditbox = nullptr;
    EditBox *m_p1frameswoneditbox = nullptr;
    EditBox *m_p2frameswoneditbox = nullptr;
    EditBox *m_redsontableeditbox = nullptr;
    EditBox *m_competitioneditbox = nullptr;
    EditBox *m_p1starteditbox = nullptr;
    EditBox *m_p2starteditbox = nullptr;
    QComboBox *m_brokeoffbox = nullptr;
    // What the window last put in each player's Score box: a start typed is
    // carried there only while the box still holds it, never over a score
    // the operator typed.
    QString m_scorePut[2] = {QStringLiteral("0"), QStringLiteral("0")};
    Button *m_more = nullptr;
    Button *m_resumeButton = nullptr;
    Button *m_cancelButton = nullptr;
    ColourLabel *m_resumeLine = nullptr;
    QToolButton *m_records = nullptr;
    bool m_expanded = false;
    std::int64_t m_offered = 0;
    std::optional<journal::GameSummary> m_offeredGame;
    // The names the window offered in the language last in use: another
    // language offers its own in their place, never over a name typed.
    QString m_offeredNames[2];
    std::optional<scoring::GameSetup> m_accepted;
    QString m_competition;
    std::int64_t m_resume = 0;
};

extern TSetupForm *SetupForm;
