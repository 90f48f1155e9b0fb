#pragma once
// Past Games: every game on record, last played first, with when it was
// played, the players, the result and whether it is finished. From it a
// game's report opens, an unfinished game is taken up as the game in play
// (the one in play stays on record), and a game is deleted after a
// confirmation that names it: the one way a game leaves the record. A
// game is put in a competition, or taken out, here too. It holds up no
// other window.

#include <QPointer>
#include <QWidget>

#include "OnCall.h"

class Game;
class NamesDelegate;
class PastGamesModel;
class QLabel;
class QPushButton;
class QTableView;
class TReportScreen;

class TPastGamesScreen : public QWidget
{
    Q_OBJECT
public:
    // A game's report opens in the report window.
    TPastGamesScreen(Game &game, OnCall<TReportScreen> &report);

    // Lists the games afresh and shows the window in front of the one it
    // was asked from, which has the keys again when it closes.
    void open(QWidget *over);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void reload();
    // The note under the list, from what the last reading found.
    void showNote();
    void fitColumns();
    void followTheGameInPlay();
    void showChoice();
    int chosenRow() const;
    void choose(int row);

    void reportOfChosen();
    void resumeChosen();
    void deleteChosen();
    void setCompetitionOfChosen();

    Game &m_play;
    OnCall<TReportScreen> &m_reportWindow;
    PastGamesModel *m_model = nullptr;
    QTableView *m_list = nullptr;
    NamesDelegate *m_names = nullptr;
    QLabel *m_note = nullptr;
    bool m_notKept = false;   // the games are not being saved
    QString m_notReadBecause; // why the games on record could not be read
    QPushButton *m_report = nullptr;
    QPushButton *m_resume = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_setCompetition = nullptr;
    QPointer<QWidget> m_over;
};
