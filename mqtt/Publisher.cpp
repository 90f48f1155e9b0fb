#include "Publisher.h"

#include <chrono>

#include "Document.h"
#include "Link.h"

namespace mqtt {

namespace {

// The link leaves within a second whatever the broker does. Only a lookup of
// the broker's name that will not end holds it longer: the network thread is
// then left to end by itself, and the program does not wait for it.
constexpr std::chrono::milliseconds longestLeave(1500);

} // namespace

Publisher::Publisher(const Settings &settings, const outlets::Source &game, Refusals refusals,
                     std::optional<scoring::Board> waiting, QObject *parent)
    : QObject(parent),
      m_game(game),
      m_refusals(std::move(refusals)),
      m_waiting(std::move(waiting)),
      m_link(std::make_shared<Link>(settings, document(), [this](const std::string &said) {
          // Said on the network thread: heard on this one, while it lasts.
          QMetaObject::invokeMethod(
              this, [this, refusal = QString::fromStdString(said)] { heard(refusal); }, Qt::QueuedConnection);
      }))
{
    if (!m_link->ready())
        return; // the game goes on without the broker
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
}

} // namespace mqtt
