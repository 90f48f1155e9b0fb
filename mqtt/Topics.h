#pragma once
// The topics a table's game is published on.

#include <string>
#include <string_view>

namespace mqtt {

// "cuetally/NAME/state": the document, retained.
std::string stateTopic(std::string_view table);
// "cuetally/NAME/online": "true" while the program is connected, "false" once
// it has left or been lost; retained.
std::string onlineTopic(std::string_view table);
// "cuetally/NAME/games/ID": a game's record, filed as it ends, by its
// identity across tables; not retained.
std::string gamesTopic(std::string_view table, std::string_view game);

} // namespace mqtt
