#pragma once
// The built program as one table of a venue: on Qt's offscreen platform,
// its games and settings in a temporary folder of its own (its games in the
// test's folder when one is given), publishing to a broker as the arguments
// say, and killed when it goes.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class Table
{
public:
    explicit Table(const QStringList &arguments, const QString &gamesFolder = {});
    ~Table();
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;

    bool running() const { return m_process.state() == QProcess::Running; }
    // What it has said on standard error since it started.
    QString said();
    // Ends it at once, as a crash does: the broker's last will speaks for it.
    void kill();

private:
    QTemporaryDir m_games;
    QProcess m_process;
    QString m_said;
};
