#pragma once
// Unsaved texts written aside when the program must end at once (a hang-up, a request to
// terminate, the terminal gone): each into a new file, never over one that exists, and
// the edited file itself untouched, so that nothing the user has is lost or replaced.
#include <string>
#include <string_view>
#include <vector>

#include "platform/views/group.h"

struct TSavedAside {
  std::string fileName;  // the editor's file; empty for an untitled text
  std::string savedAs;   // where the text went; empty when it could not be written
  int error = 0;         // errno of the failure
};

// Writes bytes into a new file named base, else base.1, base.2, ... (the first that does
// not exist), readable and writable by the user alone. The name used, or "" with the
// failure in error.
std::string WriteAside(const std::string& base, std::string_view bytes, int& error);

// Every modified file editor in group and its subgroups (the clipboard's excepted): the text
// of one with a file to "FILE.save" beside the file, an untitled one to untitledName in the
// current directory, each by WriteAside. Where that place takes no new file, the same name
// in the current directory, then in $HOME, $TMPDIR and /tmp, so that a text whose directory
// is gone or read-only is not lost. Front-most first.
std::vector<TSavedAside> SaveModifiedAside(TGroup& group, const std::string& untitledName);
