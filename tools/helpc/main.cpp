// helpc: compiles help sources into a help file.
//   helpc -o OUTPUT SOURCE...
// Reports go to standard error as "file:line: message"; with any report no file is written.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "help/help_types.h"
#include "tools/helpc/compile.h"

namespace {

int Usage() {
  std::cerr << "usage: helpc -o OUTPUT SOURCE...\n";
  return 2;
}

bool ReadWhole(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buf;
  buf << in.rdbuf();
  text = buf.str();
  return !in.bad();
}

// Writes beside the target and renames, so a failed write leaves no partial help file.
bool WriteWhole(const std::string& path, const std::string& bytes) {
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::remove(temp.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) std::remove(temp.c_str());
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  std::string output;
  std::vector<helpc::SourceFile> sources;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "-o" && i + 1 < argc) {
      output = argv[++i];
      continue;
    }
    helpc::SourceFile file{arg, {}};
    if (!ReadWhole(arg, file.Text)) {
      std::cerr << arg << ": cannot read\n";
      return 1;
    }
    sources.push_back(std::move(file));
  }
  if (output.empty() || sources.empty()) return Usage();

  RegisterTypes(HelpTypes);
  const helpc::CompileResult result = helpc::CompileHelp(sources);
  for (const helpc::Diagnostic& d : result.Diagnostics) std::cerr << d.Text() << '\n';
  if (!result.Ok()) return 1;
  if (!WriteWhole(output, result.Bytes)) {
    std::cerr << output << ": cannot write\n";
    return 1;
  }
  return 0;
}
