// A game's figures kept as one line of integers, in a fixed order, led by
// the layout's own number so that a line of another layout is remade.
#include <charconv>
#include <sstream>

#include "league.h"

namespace league {

namespace {

// 2: a game's frames count those it was set up with, and its points leave
// out the score it was set up with; a line of layout 1 counted neither way,
// and is remade rather than misread.
constexpr std::int64_t layout = 2;

// Writes or reads every field in one order, so the two cannot drift apart.
template <typename Visit>
void fields(GameFigures &game, Visit &&visit)
{
    visit(game.started);
    visit(game.lastPlayed);
    visit(game.finished);
    visit(game.winner);
    visit(game.framesFinished);
    visit(game.framesTime);
    for (Side &side : game.sides) {
        visit(side.framesWon);
        visit(side.framesLost);
        visit(side.points);
        visit(side.highestBreak);
        visit(side.breaks50);
        visit(side.breaks100);
        visit(side.breaks10);
        visit(side.breaks10Points);
        visit(side.fouls);
        visit(side.foulPoints);
    }
}

void fields(record::Break &made, auto &&visit)
{
    visit(made.frame);
    visit(made.player);
    visit(made.points);
    visit(made.started);
    visit(made.ended);
}

class Reader
{
public:
    explicit Reader(const std::string &text) : m_at(text.data()), m_end(text.data() + text.size()) {}

    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at == m_end; }

    template <typename Number>
    void operator()(Number &value)
    {
        std::int64_t read = 0;
        while (m_at != m_end && *m_at == ' ')
            ++m_at;
        const auto [next, failure] = std::from_chars(m_at, m_end, read);
        if (failure != std::errc{}) {
            m_ok = false;
            return;
        }
        m_at = next;
        value = static_cast<Number>(read);
    }

private:
    const char *m_at;
    const char *m_end;
    bool m_ok = true;
};

} // namespace

std::string stored(const GameFigures &figures)
{
    std::ostringstream out;
    const auto write = [&](auto value) { out << static_cast<std::int64_t>(value) << ' '; };
    GameFigures copy = figures;
    write(layout);
    fields(copy, write);
    write(copy.breaks50.size());
    for (record::Break &made : copy.breaks50)
        fields(made, write);
    return out.str();
}

std::optional<GameFigures> fromStored(const std::string &text)
{
    Reader read(text);
    std::int64_t version = 0;
    read(version);
    if (!read.ok() || version != layout)
        return std::nullopt;
    GameFigures figures;
    fields(figures, read);
    std::int64_t breaks = 0;
    read(breaks);
    if (!read.ok() || breaks < 0 || breaks > 10'000)
        return std::nullopt;
    figures.breaks50.resize(static_cast<std::size_t>(breaks));
    for (record::Break &made : figures.breaks50)
        fields(made, read);
    if (!read.ok())
        return std::nullopt;
    return figures;
}

} // namespace league
