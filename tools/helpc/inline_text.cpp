/*
 * Scans a line once from left to right, copying plain characters and replacing the marks.
 * ParseInline and ParseRef share pos: at a single '{' ParseRef takes over and moves it past the
 * closing brace. Reference offsets are measured in the output text, so removed marks and halved
 * braces do not shift them.
 */
#include "tools/helpc/inline_text.h"

#include "help/help_file.h"

namespace helpc {
namespace {

constexpr char kNoBreakBlank = static_cast<char>(0xFF);

bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// Reads "{shown|Target}" starting at the '{' at pos; on success pos is past the '}'.
bool ParseRef(std::string_view line, std::size_t& pos, bool wrapped, InlineText& out,
              std::string& error) {
  // The first '}' closes the reference, so the shown text cannot contain one, not even doubled.
  const std::size_t close = line.find('}', pos + 1);
  if (close == std::string_view::npos) {
    error = "cross-reference not closed on this line";
    return false;
  }
  const std::string_view body = line.substr(pos + 1, close - pos - 1);
  // Splitting at the last bar lets the shown text hold bars: "{a|b|Topic}" shows "a|b".
  const std::size_t bar = body.rfind('|');
  if (bar == std::string_view::npos) {
    error = "cross-reference without '|' and a topic name";
    return false;
  }
  const std::string_view shown = body.substr(0, bar);
  const std::string_view target = Trim(body.substr(bar + 1));
  if (shown.find('{') != std::string_view::npos) {
    error = "'{' inside a cross-reference";
    return false;
  }
  // Trimmed for this test alone; the blanks around the shown text are kept and count in the span.
  if (Trim(shown).empty()) {
    error = "cross-reference with no text to show";
    return false;
  }
  if (!IsTopicName(target)) {
    error = "cross-reference to '" + std::string(target) + "', which is not a topic name";
    return false;
  }
  if (shown.size() > static_cast<std::size_t>(kMaxLinkSpan)) {
    error = "cross-reference text longer than " + std::to_string(kMaxLinkSpan) + " characters";
    return false;
  }
  // The offset must be taken before the text is appended. "see {the list|List}" gives "see the
  // list" with offset 4 and span 8.
  InlineRef ref{std::string(target), out.Text.size(), shown.size()};
  for (char c : shown) out.Text.push_back(wrapped && c == ' ' ? kNoBreakBlank : c);
  out.Refs.push_back(std::move(ref));
  pos = close + 1;
  return true;
}

}  // namespace

bool IsTopicName(std::string_view s) {
  if (s.empty() || !IsNameStart(s.front())) return false;
  for (char c : s)
    if (!IsNameChar(c)) return false;
  return true;
}

bool ParseInline(std::string_view line, bool wrapped, InlineText& out, std::string& error) {
  out = {};
  for (std::size_t pos = 0; pos < line.size();) {
    const char c = line[pos];
    const bool doubled = pos + 1 < line.size() && line[pos + 1] == c;
    // Doubled braces must be tested before a single '{'. In "{{{a|B}" the first two give a brace
    // and the third opens a reference.
    if ((c == '{' || c == '}') && doubled) {
      out.Text.push_back(c);
      pos += 2;
    } else if (c == '{') {
      if (!ParseRef(line, pos, wrapped, out, error)) return false;
    } else if (c == '}') {
      error = "'}' without '{' (write '}}' for a brace)";
      return false;
    } else {
      out.Text.push_back(c);
      ++pos;
    }
  }
  return true;
}

}  // namespace helpc
