// Files games on a broker as tables do: records of one-frame games, each
// its own identity, at QoS 1 on cuetally/TABLE/games/GAME-ID, spread over
// 50 tables; returns once the broker has acknowledged every one.
//
// Usage: bench_publishrecords PORT COUNT

#include <cstdio>
#include <cstdlib>
#include <string>

#include <mosquitto.h>

#include "GameIds.h"
#include "JsonRecord.h"
#include "SeededSteps.h"

namespace {

int acknowledged = 0;

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: bench_publishrecords PORT COUNT\n", stderr);
        return 2;
    }
    const int port = std::atoi(argv[1]);
    const int count = std::atoi(argv[2]);
    using namespace seeded;
    Steps steps(setup("Ann", "Bea", 1), QDateTime(QDate(2026, 12, 11), QTime(19, 30)));
    steps.then(1, {red, black, red, pink, miss, red, blue, endFrame, closeFrame});

    mosquitto_lib_init();
    mosquitto *client = mosquitto_new(nullptr, true, nullptr);
    mosquitto_publish_callback_set(client, [](mosquitto *, void *, int) { ++acknowledged; });
    if (mosquitto_connect(client, "127.0.0.1", port, 60) != MOSQ_ERR_SUCCESS) {
        std::fputs("bench_publishrecords: no broker\n", stderr);
        return 1;
    }
    QString error;
    for (int game = 0; game < count; ++game) {
        const std::string id = newGameId();
        const QByteArray record = report::toJson(steps.events(), error, id);
        const std::string topic = "cuetally/" + std::to_string(game % 50 + 1) + "/games/" + id;
        mosquitto_publish(client, nullptr, topic.c_str(), int(record.size()), record.constData(), 1, false);
        // Not too far ahead of the broker.
        while (game - acknowledged > 100)
            mosquitto_loop(client, 100, 1);
    }
    while (acknowledged < count)
        if (mosquitto_loop(client, 1000, 1) != MOSQ_ERR_SUCCESS)
            return 1;
    mosquitto_disconnect(client);
    mosquitto_destroy(client);
    return 0;
}
