#pragma once
// A help source as the compiler reads it: topics with their contexts, paragraphs in code
// page 437 and cross-references by topic name, plus what was wrong with it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace helpc {

// One report, shown as "file:line: message".
struct Diagnostic {
  std::string File;
  int Line = 0;
  std::string Message;

  std::string Text() const;
};

struct ContextUse {
  std::uint16_t Number = 0;
  std::string Spelling;  // as written in the source
  int Line = 0;
};

struct CrossRef {
  std::string Target;   // topic name
  std::size_t TextPos;  // 1-based, in the topic's text
  std::size_t Span;
  int Line;
};

struct Paragraph {
  bool Wrapped = false;
  std::string Text;  // code page 437, lines ended by carriage returns
};

struct Topic {
  std::string Name;
  std::string File;
  int Line = 0;
  std::vector<ContextUse> Contexts;
  std::vector<Paragraph> Paras;
  std::vector<CrossRef> Refs;
  std::size_t TextLen = 0;
};

struct HelpSource {
  std::vector<Topic> Topics;
  std::vector<Diagnostic> Diagnostics;
};

// Adds the topics of one source file to source; what is wrong with a line is reported
// with that line's number. Checks that need every file (names, contexts, references) are
// CheckHelpSource's.
void ParseHelpSource(std::string_view text, const std::string& fileName, HelpSource& source);

// The checks across topics: duplicate topic names and contexts, references to unknown
// topics, topics without text, and the size of the context table.
void CheckHelpSource(HelpSource& source);

}  // namespace helpc
