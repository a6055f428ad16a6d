#pragma once
// The text of one source line with its cross-references: "{shown text|TopicName}" marks a
// reference, "{{" and "}}" stand for the braces themselves.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace helpc {

struct InlineRef {
  std::string Target;
  std::size_t Offset = 0;  // 0-based, in the line's text
  std::size_t Span = 0;
};

struct InlineText {
  std::string Text;
  std::vector<InlineRef> Refs;
};

// A topic name: a letter or '_', then letters, digits and '_'.
bool IsTopicName(std::string_view s);

// Parses a line already in code page 437. In a wrapped paragraph the blanks of a reference's
// shown text become non-breaking (byte 255), so cutting never splits a reference. False,
// with a message in error, for a malformed reference or a stray brace.
bool ParseInline(std::string_view line, bool wrapped, InlineText& out, std::string& error);

}  // namespace helpc
