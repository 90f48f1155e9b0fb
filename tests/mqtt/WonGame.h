#pragma once
// A games folder as a table leaves it when it is killed after a game is won
// and before the broker has the game's record: the game waiting to be filed.

#include <string>

#include <QString>

// Ann beats Bea by a frame awarded, in the games file of the folder, in the
// competition given (none when empty); the game's identity across tables,
// or nothing when it cannot be written.
std::string aGameWonAndNotFiled(const QString &folder, const std::string &competition = {});
