/*
 * Fixed RGB colours for the scoreboard; being inline const, each is one object for the whole
 * program however many files include this header.
 */
#pragma once
// The named colours of the scoreboard.

#include <QColor>

namespace colours {
inline const QColor black{0, 0, 0};
inline const QColor maroon{128, 0, 0};
inline const QColor green{0, 128, 0};
inline const QColor olive{128, 128, 0};
inline const QColor purple{128, 0, 128};
inline const QColor red{255, 0, 0};
inline const QColor lime{0, 255, 0};
inline const QColor yellow{255, 255, 0};
inline const QColor blue{0, 0, 255};
inline const QColor fuchsia{255, 0, 255};
inline const QColor aqua{0, 255, 255};
inline const QColor white{255, 255, 255};
} // namespace colours
