#pragma once
// Presses of the scoring pad, posted to the live feed on loopback exactly as
// the pad's page posts them: a POST of the press as JSON, with the pairing
// code, from the feed's own page. Each is answered before press() returns,
// the program in the test served meanwhile.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class PadPresses
{
public:
    PadPresses(quint16 port, const QString &code) : m_port(port), m_code(code.toLatin1()) {}

    struct Answer
    {
        QByteArray status; // "200 OK"
        QJsonObject body;  // {"taken":false,"desk":"foul"}, say
        bool taken() const { return status == "200 OK" && body.value(QLatin1String("taken")).toBool(); }
        QString desk() const { return body.value(QLatin1String("desk")).toString(); }
    };
    // The press, {"action":"pot","ball":"red"} say, from this pad.
    Answer press(QJsonObject press);

private:
    quint16 m_port;
    QByteArray m_code;
    // Each press comes from the next address of the loopback network in
    // turn: a long run keeps within the rate the pad allows any one client.
    int m_from = 0;
};
