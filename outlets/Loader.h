#pragma once
// Finds the outlets: built into the program (tests link them in), or the
// module beside the program in a build, or in the library folder it was
// installed with. Only those places are looked in, never a path from the
// environment.

#include <QString>

#include "Outlets.h"

namespace outlets {

// The outlets, loaded on first use and kept for the rest of the run; nothing,
// with the reason, when the module cannot be found or loaded.
Outlets *find(QString &error);

} // namespace outlets
