#pragma once
// Leaving the game in play, for another game or for none at Exit: steps of
// it that the disk has not taken would be lost.

class Game;
class QString;
class QWidget;

// True once the operator may leave the game in play: no step of it is
// unsaved, or the operator, asked over the given window whether to do so
// all the same ("Exit", "Start a new game"), says yes.
bool leaveTheGameInPlay(Game &game, QWidget *over, const QString &toDo);

// Ends the run, as every "Exit" does, once the operator agrees (asked over
// the given window) when steps of play are not saved; false when they stay.
bool exitTheProgram(Game &game, QWidget *over);
