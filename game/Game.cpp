#include "Game.h"

#include "JsonRecord.h"
#include "Kept.h"

namespace {

std::string keptName(const std::string &typed)
{
    return names::kept(QString::fromStdString(typed)).toStdString();
}

} // namespace

Game::Game(Clock clock, QObject *parent) : QObject(parent), m_clock(std::move(clock)) {}

Game::~Game()
{
    if (m_journal)
        m_journal->onDamage({});
}

void Game::keepIn(std::unique_ptr<journal::Journal> journal, const QString &notSavedBecause)
{
    // Handed over once, at the start: the games on record and the game in
    // play live in one journal for the whole run.
    Q_ASSERT(!m_journalSettled);
    m_journal = std::move(journal);
    m_notSavedBecause = notSavedBecause;
    m_journalSettled = true;
    emit journalKept();
    if (!m_journal)
        return;
    // Found by the journal's syncer, on its thread: said on this one.
    m_journal->onDamage(
        [this](const std::string &) { QMetaObject::invokeMethod(this, &Game::reportDamage, Qt::QueuedConnection); });
    reportDamage();
}

void Game::reportDamage()
{
    const std::optional<std::string> damage = m_journal ? m_journal->damage() : std::nullopt;
    if (!damage || std::exchange(m_damageReported, true))
        return;
    m_whyNotSaved = QString::fromStdString(*damage);
    emit damaged(m_whyNotSaved);
}

std::size_t Game::saveWhatIsLeft()
{
    if (!m_journal)
        return 0;
    m_journal->check();
    std::string why;
    const bool written = m_journal->writeWaiting(why);
    tell(written, why);
    return m_journal->unsaved();
}

void Game::tell(bool written, const std::string &why)
{
    // A damaged file is said once, and nothing is written to it again.
    if (m_journal->damage()) {
        reportDamage();
    } else if (written) {
        if (std::exchange(m_failing, false))
            emit writtenAgain();
    } else {
        m_whyNotSaved = QString::fromStdString(why);
        if (!std::exchange(m_failing, true))
            emit notWritten(m_whyNotSaved);
    }
}

qint64 Game::now()
{
    // Never before the step before: a clock set back during play (by hand,
    // or by the network's time) leaves the game's course in order, as its
    // record must be.
    m_lastTime = std::max(m_clock(), m_lastTime);
    return m_lastTime;
}

bool Game::play(const history::Event &event, const QObject *hand)
{
    return m_desk.takes(hand) && m_history.play(event) && record(event);
}

bool Game::take(const scoring::Action &action, const QObject *hand)
{
    return play({history::Event::Kind::action, {action, now()}}, hand);
}

bool Game::undo(const QObject *hand)
{
    return play({history::Event::Kind::undo, {{}, now()}}, hand);
}

bool Game::redo(const QObject *hand)
{
    return play({history::Event::Kind::redo, {{}, now()}}, hand);
}

outlets::Taken Game::takeStep(const outlets::Step &step)
{
    // The pad is never the window at the desk: while the operator is in the
    // middle of a step, its press is refused, saying why.
    if (const Desk::Task busy = m_desk.task(); busy != Desk::Task::free)
        return {false, Desk::code(busy)};
    if (const auto *action = std::get_if<scoring::Action>(&step))
        return {take(*action), {}};
    return {std::holds_alternative<outlets::StepBack>(step) ? undo() : redo(), {}};
}

QString Game::undoText() const
{
    const auto text = m_history.undoText();
    return text ? QString::fromStdString(*text) : QString();
}

QString Game::redoText() const
{
    const auto text = m_history.redoText();
    return text ? QString::fromStdString(*text) : QString();
}

void Game::start(const scoring::GameSetup &setup)
{
    if (m_journal)
        m_journal->beginGame(m_competitionOfNewGame.simplified().toStdString());
    m_history = history::History();
    m_lastTime = 0;
    scoring::GameSetup named = setup;
    named.player1name = keptName(setup.player1name);
    named.player2name = keptName(setup.player2name);
    // The setup window's own step, taken as it goes: the desk it held is
    // not asked.
    const history::Event event{history::Event::Kind::action, {scoring::action::StartGame{named}, now()}};
    if (m_history.play(event))
        record(event);
}

std::vector<outlets::Filing> Game::filings() const
{
    std::vector<outlets::Filing> waiting;
    if (!m_journal)
        return waiting;
    std::string unread;
    for (const journal::Filing &each : m_journal->filings(unread))
        waiting.push_back({each.game, each.version, each.identity});
    return waiting;
}

std::string Game::recordOf(std::int64_t game) const
{
    std::vector<history::Event> events;
    std::string unread;
    if (!m_journal || !m_journal->readGame(game, events, unread))
        return {};
    QString notAGame;
    const std::string competition = m_journal->competitionOf(game, unread).value_or(std::string());
    return report::toJson(events, notAGame, m_journal->identityOf(game), competition).toStdString();
}

void Game::filed(const outlets::Filing &filing)
{
    // One the disk refuses now is filed again at the next start: the
    // broker takes it twice, as it may any message sent at least once.
    std::string refused;
    if (m_journal)
        m_journal->filed(filing.game, filing.version, refused);
}

QString Game::gamesFile() const
{
    return m_journal ? QString::fromStdString(m_journal->path()) : QString();
}

void Game::playAgain(const std::vector<history::Event> &events)
{
    history::History resumed;
    m_lastTime = 0;
    for (const history::Event &event : events) {
        resumed.play(event);
        m_lastTime = std::max<qint64>(m_lastTime, event.step.time);
    }
    m_history = std::move(resumed);
    announce();
}

bool Game::record(const history::Event &event)
{
    // On disk before on the screen; a disk that refuses holds up nothing.
    if (m_journal) {
        std::string why;
        const bool written = m_journal->write(event, m_history.state(), why);
        tell(written, why);
    }
    announce();
    return true;
}

void Game::announce()
{
    ++m_changes;
    m_board = scoring::board(m_history.state());
    emit changed();
}
