#pragma once
// Where the program finds its help file.
#include <string>
#include <string_view>

// The help file's path: the first of the current directory, the directory of the running
// program (as the kernel records it), the data directory where an install puts it beside
// that program, and the configured install's data directory that holds KLVHELP.HLP; ""
// when none does. A path too long for the system is not found.
//
// The data directory beside the program comes before the configured one so that an install
// under another prefix (a staging folder, a user's own) reads its own help file.
std::string LocateHelpFile();
// The same search with the program's path, the data directory relative to the program's
// directory, and the configured data directory given.
std::string FindHelpFile(std::string_view programPath, std::string_view dataFromProgramDir,
                         std::string_view dataDir);
