#pragma once
#include <ostream>

#include "app/CommandLine.h"

namespace ravel::app {

// `ravelwick save show [FILE]` prints the record of a save file (by default
// the data folder's) as JSON; `ravelwick save rewrite IN OUT` reads IN and
// writes the record to OUT in the game's format, through a temporary file of
// its own renamed into place (through a symbolic link, over the file it names).
// Needs no window and no engine.
//
// Output goes to out; a problem is one line on err, "ravelwick: FILE: ...",
// for a damaged file "ravelwick: FILE: offset N: expected WHAT". Returns the
// exit code: 0 done, 2 a missing or damaged input (or no data folder) or an
// OUT that is no file to replace (a FIFO, a device, a folder, a link to none
// of these), 1 an output that cannot be written.
int RunSaveCommand(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace ravel::app
