#pragma once
// Where the program finds its help file.
#include <string>
#include <string_view>

// The help file's path: the first of the current directory, the directory of the running
// program (as the kernel records it) and the program's installed data directory that holds
// KLVHELP.HLP; "" when none does. A path too long for the system is not found.
std::string LocateHelpFile();
// The same search with the program's path and the data directory given.
std::string FindHelpFile(std::string_view programPath, std::string_view dataDir);
