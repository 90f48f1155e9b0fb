#include "LeagueExports.h"

namespace report {

namespace {

QString notYet()
{
    return QStringLiteral("League exports are not ready yet.");
}

} // namespace

bool writeLeaguePdf(const league::Table &, const QString &, QString &error)
{
    error = notYet();
    return false;
}

bool writeLeagueCsv(const league::Table &, const QString &, QString &error)
{
    error = notYet();
    return false;
}

bool writePlayerPdf(const league::PlayerPage &, const QString &, QString &error)
{
    error = notYet();
    return false;
}

bool writePlayerCsv(const league::PlayerPage &, const QString &, QString &error)
{
    error = notYet();
    return false;
}

} // namespace report
