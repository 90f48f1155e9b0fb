#include "league.h"

namespace league {

GameFigures figuresOf(const record::Game &, std::int64_t number)
{
    GameFigures figures;
    figures.game = number;
    return figures;
}

std::vector<PlayerRecord> players(const std::vector<GameFigures> &)
{
    return {};
}

std::optional<PlayerPage> page(const std::vector<GameFigures> &, const std::string &)
{
    return std::nullopt;
}

Table table(const std::string &competition, const Points &points, const std::vector<GameFigures> &)
{
    return {competition, points, {}, {}, {}};
}

} // namespace league
