#pragma once
// A length of time as every window, chart and export of the program writes
// it: "14:32", or "1:05:00" from an hour on.

#include <cstdint>

#include <QString>

namespace report {

// Milliseconds, in whole seconds; a negative length reads as 0:00.
QString duration(std::int64_t milliseconds);

} // namespace report
