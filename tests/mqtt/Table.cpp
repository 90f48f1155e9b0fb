/*
 * Runs the built program on the offscreen platform, with its settings in a temporary folder and
 * its games in the test's folder when one is given. said() gathers what it writes to stderr, and
 * the program is killed when the Table goes.
 */
#include "Table.h"

Table::Table(const QStringList &arguments, const QString &gamesFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Its settings are kept beside its games, never with the user's.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_games.path());
    m_process.setProcessEnvironment(environment);
    // --data-dir comes before the test's own arguments.
    m_process.start(QStringLiteral(CUETALLY_PROGRAM),
                    QStringList{"--data-dir", gamesFolder.isEmpty() ? m_games.path() : gamesFolder} + arguments);
    m_process.waitForStarted(10000);
}

Table::~Table()
{
    kill();
}

QString Table::said()
{
    // Each read drains the channel, so the text is kept and added to.
    m_said += QString::fromLocal8Bit(m_process.readAllStandardError());
    return m_said;
}

void Table::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished(10000);
}
