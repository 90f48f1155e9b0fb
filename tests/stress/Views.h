#pragma once
// The views of the game, each read as its own reader reads it, and held to
// the board the random play's model expects: the main screen's scoring
// information and the audience display by their controls' object names, the
// live feed's document through a WebSocket as a page gets it, and the
// broker's payload through a subscription as a venue's board gets it. Each
// check gives what differs, naming the view and the figure, with what is
// shown and what is expected.

#include <memory>

#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QWebSocket>

#include "ExpectedBoard.h"

class QWidget;

// The main screen's figures beyond those of the players' columns: the
// scoring information under the column of the player at the table (the
// lead, the points remaining and the possible break), and which balls on
// the drawn table are on, as their names say.
QStringList mainScreenShows(const ExpectedBoard &board);

// The audience display's figures. The frame's running time is worked out
// at each refresh, by the clock of the moment: it may be any of those given.
QStringList audienceShows(const QWidget &audience, const ExpectedBoard &board, const QStringList &runningTimes);

// Every figure of the board as the windows paint it: each control that
// shows one on the main screen and, when it is open, the audience display is
// seen whole, on the screen and painted over by nothing (Painted.h).
QStringList figuresSeen(const ExpectedBoard &board, QWidget *audience);

// How long a frame has run: "45 s", "3 min 05 s", "1 h 02 min".
QString runningTime(qint64 seconds);

// The live feed's document of the board, as its readers are promised it.
QJsonObject expectedDocument(const ExpectedBoard &board);

// The latest document a reader of the game has been sent.
class LatestDocument : public QObject
{
    Q_OBJECT
public:
    // What differs between the latest document and the one expected, once it
    // is the one expected or the time is up: every field, named as the
    // reader names it, with what it is and what it should be.
    QStringList settlesOn(const QString &view, const QJsonObject &expected, int milliseconds);

signals:
    void received();

protected:
    void take(const QByteArray &document);

private:
    QJsonObject m_latest;
    int m_received = 0;
};

// One WebSocket on the live feed's /ws, kept open, as a page of the feed.
class FeedReader : public LatestDocument
{
    Q_OBJECT
public:
    explicit FeedReader(quint16 port);

private:
    QWebSocket m_socket;
};

// One subscription to a topic of a broker on loopback, by mosquitto_sub,
// each message a line; the subscriber goes with the reader, or with the test.
class BrokerReader : public LatestDocument
{
    Q_OBJECT
public:
    BrokerReader(int port, const QString &topic);
    ~BrokerReader() override;
    bool running() const { return m_subscriber.state() == QProcess::Running; }

private:
    QProcess m_subscriber;
    QByteArray m_heard; // the line being received
};
