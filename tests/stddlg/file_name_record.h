#pragma once
// A file name record as the program passes it to the file dialog: a length byte and the name.
#include <cstdint>
#include <string>

#include "platform/stddlg/stddlg_const.h"

struct FileNameRecord {
  std::uint8_t bytes[fileNameRecordSize] = {};
  explicit FileNameRecord(const std::string& name) {
    bytes[0] = static_cast<std::uint8_t>(name.size());
    for (std::size_t i = 0; i < name.size() && i < fileNameMax; ++i)
      bytes[i + 1] = static_cast<std::uint8_t>(name[i]);
  }
  std::string Text() const {
    return std::string(reinterpret_cast<const char*>(bytes + 1), bytes[0]);
  }
};
