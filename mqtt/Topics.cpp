/*
 * Builds the topic names for a table by joining a fixed prefix, the table name and a fixed suffix
 * or a game's identity.
 */
#include "Topics.h"

namespace mqtt {

std::string stateTopic(std::string_view table)
{
    return "cuetally/" + std::string(table) + "/state";
}

std::string onlineTopic(std::string_view table)
{
    return "cuetally/" + std::string(table) + "/online";
}

std::string gamesTopic(std::string_view table, std::string_view game)
{
    return "cuetally/" + std::string(table) + "/games/" + std::string(game);
}

} // namespace mqtt
