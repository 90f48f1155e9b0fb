#include "Publisher.h"

#include <chrono>

#include "Document.h"
#include "Link.h"
#include "Topics.h"

namespace mqtt {

namespace {

// The link leaves within a second whatever the broker does. Only a lookup of
// the broker's name that will not end holds it longer: the network thread is
// then left to end by itself, and the program does not wait for it.
constexpr std::chrono::milliseconds longestLeave(1500);

// The games file makes identities of 32 hexadecimal digits; anything else
// would not name one topic.
bool isIdentity(const std::string &identity)
{
    return identity.size() == 32 && identity.find_first_not_of("0123456789abcdef") == std::string::npos;
}

} // namespace

Publisher::Publisher(const Settings &settings, const outlets::Source &game, Refusals refusals,
                     std::optional<scoring::Board> waiting, QObject *parent)
    : QObject(parent),
      m_game(game),
      m_refusals(std::move(refusals)),
      m_waiting(std::move(waiting)),
      m_table(settings.table),
      m_link(std::make_shared<Link>(settings, document(), [this](const std::string &said) {
          // Said on the network thread: heard on this one, while it lasts.
          QMetaObject::invokeMethod(
              this, [this, refusal = QString::fromStdString(said)] { heard(refusal); }, Qt::QueuedConnection);
      }))
{
    if (!m_link->ready())
        return; // the game goes on without the broker
    m_link->onFiled([this](std::uint64_t key) {
        QMetaObject::invokeMethod(
            this, [this, key] { filed(key); }, Qt::QueuedConnection);
    });
    // What an earlier run left waiting goes first.
    fileWaitingGames();
    outlets::onChangeOrLanguage(game, this, [this] { gameChanged(); });
    m_network = std::thread([link = m_link] { link->run(); });
}

Publisher::~Publisher()
{
    // The network thread may outlive the publisher.
    m_link->stopListening();
    if (!m_network.joinable())
        return;
    m_link->leave();
    if (m_link->waitForEnd(longestLeave))
        m_network.join();
    else
        m_network.detach();
}

void Publisher::heard(const QString &refusal)
{
    if (m_refusals)
        m_refusals(refusal);
}

std::string Publisher::document()
{
    // A game set up or taken up ends the wait for good: what was waiting is
    // now either in play or left on record for later.
    if (m_waiting && m_game.board().phase == scoring::Phase::nogame)
        return feed::waitingDocument(*m_waiting, outlets::languageOf(m_game)).toStdString();
    m_waiting.reset();
    return feed::document(m_game.board(), outlets::languageOf(m_game)).toStdString();
}

void Publisher::gameChanged()
{
    m_link->setState(document());
    fileWaitingGames();
}

void Publisher::fileWaitingGames()
{
    if (!m_game.filings)
        return;
    for (const outlets::Filing &filing : m_game.filings()) {
        std::int64_t &handed = m_versionsHanded[filing.game];
        if (handed >= filing.version)
            continue;
        // Handed over once, sent or not: the link sends it until the broker
        // has it, and a record that cannot be made waits for the next start.
        handed = filing.version;
        std::string record = m_game.record(filing.game);
        if (record.empty() || !isIdentity(filing.identity))
            continue;
        const std::uint64_t key = m_nextKey++;
        m_filingsOnTheirWay.emplace(key, filing);
        m_link->file(key, gamesTopic(m_table, filing.identity), std::move(record));
    }
}

void Publisher::filed(std::uint64_t key)
{
    const auto filing = m_filingsOnTheirWay.find(key);
    if (filing == m_filingsOnTheirWay.end())
        return;
    if (m_game.filed)
        m_game.filed(filing->second);
    m_filingsOnTheirWay.erase(filing);
}

} // namespace mqtt
