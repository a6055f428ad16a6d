#pragma once
// The program's part when it must end at once (a hang-up, a request to terminate, the
// terminal gone): every unsaved text written aside, and the lines that say where.
#include <string>
#include <vector>

// Writes the unsaved texts of the application's editors aside (FILE.save beside each file,
// dravlex.save in the current directory for an untitled one, never over an existing file)
// and gives back one line per text for the restored terminal.
std::vector<std::string> SaveUnsavedTextsAside();
