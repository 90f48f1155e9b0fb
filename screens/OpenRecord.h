#pragma once
// Game > Open Record...: a game's record written as JSON, by this scoreboard
// or another, put on record beside the game in play, among the past games;
// a game on record already is not put on record twice.
// A file that is not such a record is refused with the reason, and changes
// nothing.

class Game;
class QWidget;

void openRecord(QWidget *over, Game &game);
