#pragma once
// The six windows of the program, created once, in their order: the main
// screen shown disabled, the setup window in front of it, the four dialogs
// hidden.

void createWindows();
// Destroys the six windows; for tests, which start every case afresh.
void destroyWindows();
