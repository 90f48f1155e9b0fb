#pragma once
// League > Collect Results…: the league's collector while the program runs.
// It reads the records the venues' tables file on the league's broker, as
// `cuetally --collect` does, into this program's games file, and lists each
// as it arrives: when, where it was played, the game, and whether it was
// filed or refused and why. Collecting goes on with the window closed,
// until stopped or the program ends; the menu bar says so meanwhile. It
// holds up no other window.

#include <memory>

#include <QPointer>
#include <QWidget>

#include "Filer.h"

class Game;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace results {
class Collecting;
}

class TCollectResultsScreen : public QWidget
{
    Q_OBJECT
public:
    explicit TCollectResultsScreen(Game &game);
    ~TCollectResultsScreen() override;

    // Shows the window in front of the one it was asked from, which has
    // the keys again when it closes.
    void open(QWidget *over);
    bool collecting() const { return m_collecting != nullptr; }

signals:
    // Collecting has started, or stopped (asked to, or by itself).
    void collectingChanged(bool collecting);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void startOrStop();
    void start();
    void stop(const QString &why);
    void chooseCertificates();
    void arrived(const results::Filer::Outcome &outcome);
    void showState();

    Game &m_play;
    QLineEdit *m_broker = nullptr;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QLineEdit *m_certificates = nullptr;
    QPushButton *m_browse = nullptr;
    QPushButton *m_startStop = nullptr;
    QLabel *m_note = nullptr;
    QLabel *m_counts = nullptr;
    QTableWidget *m_arrivals = nullptr;
    std::unique_ptr<results::Collecting> m_collecting;
    QString m_brokerPlace;  // HOST:PORT, as collected from
    QString m_problem;      // the broker's, while it has not got the collector
    bool m_reached = false; // the broker has got the collector
    QString m_stoppedBecause;
    int m_filed = 0;
    int m_refused = 0;
    int m_runs = 0; // collecting started so far
    QPointer<QWidget> m_over;
};
