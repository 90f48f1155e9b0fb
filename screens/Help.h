#pragma once
// Help: the keys of every window, and what the program is. Both open beside
// the game and hold nothing up.

class QWidget;

namespace help {

void showKeys(QWidget *over);
void showAbout(QWidget *over);

} // namespace help
