#include "Leagues.h"

#include "Game.h"

namespace {

QString notYet()
{
    return QStringLiteral("Players and leagues are not ready yet.");
}

} // namespace

std::string Leagues::keyOf(const QString &name)
{
    return name.simplified().toCaseFolded().toStdString();
}

std::vector<league::GameFigures> Leagues::games(QString &error) const
{
    error = notYet();
    return {};
}

std::vector<league::PlayerRecord> Leagues::players(QString &error) const
{
    error = notYet();
    return {};
}

std::optional<league::PlayerPage> Leagues::player(const std::string &, QString &error) const
{
    error = notYet();
    return std::nullopt;
}

bool Leagues::merge(const QString &, const std::string &, QString &error)
{
    error = notYet();
    return false;
}

bool Leagues::split(const QString &, QString &error)
{
    error = notYet();
    return false;
}

std::vector<QString> Leagues::competitions(QString &error) const
{
    error = notYet();
    return {};
}

QString Leagues::competitionOf(std::int64_t, QString &error) const
{
    error = notYet();
    return {};
}

bool Leagues::setCompetition(std::int64_t, const QString &, QString &error)
{
    error = notYet();
    return false;
}

league::Points Leagues::pointsOf(const QString &) const
{
    return {};
}

bool Leagues::setPoints(const QString &, const league::Points &, QString &error)
{
    error = notYet();
    return false;
}

std::optional<league::Table> Leagues::table(const QString &, const QDate &, const QDate &, QString &error) const
{
    error = notYet();
    return std::nullopt;
}
