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

} // namespace mqtt
