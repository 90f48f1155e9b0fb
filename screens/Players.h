#pragma once
// Players: everyone who has played a game on record, with their figures,
// sortable by any column and filtered by name as it is typed. Spellings of
// one player are merged into one row, called by a name the operator gives,
// and split off again, without any game's record changing; a player's page
// opens from a row. It follows the record as games finish, and holds up no
// other window.

#include <QPointer>
#include <QWidget>

#include "OnCall.h"
#include "board.h"

class Game;
class PlayersModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class TPlayerPage;

class TPlayersScreen : public QWidget
{
    Q_OBJECT
public:
    // A player's page opens in the page's window.
    TPlayersScreen(Game &game, OnCall<TPlayerPage> &page);

    // Reads the players afresh and shows the window in front of the one it
    // was asked from, which has the keys again when it closes.
    void open(QWidget *over);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void reload();
    void followTheGameInPlay();
    void showChoice();
    // The rows chosen, as rows of the model, in the order listed.
    QList<int> chosenRows() const;
    void choose(const std::string &key);

    void openChosen();
    void mergeChosen();
    void splitChosen();

    Game &m_play;
    OnCall<TPlayerPage> &m_page;
    PlayersModel *m_model = nullptr;
    QSortFilterProxyModel *m_shown = nullptr;
    QTableView *m_list = nullptr;
    QLineEdit *m_filter = nullptr;
    QLabel *m_note = nullptr;
    QPushButton *m_openButton = nullptr;
    QPushButton *m_mergeButton = nullptr;
    QPushButton *m_splitButton = nullptr;
    QPointer<QWidget> m_over;
    // What of the game in play changes the players' figures.
    std::int64_t m_gameInPlay = 0;
    bool m_gameOver = false;
};
