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

} // namespace mqtt
