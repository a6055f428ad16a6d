/*
 * Reads help text line by line and turns it into topics, appended to a HelpSource that several
 * files can share. A topic header opens a TopicBuilder, the body lines go to it as wrapped or kept
 * text, and the next header or the end of the text finishes it. Faults become diagnostics and
 * reading goes on, so one run can report several.
 */
#include "tools/helpc/help_source.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <optional>

#include "tools/helpc/code_page.h"
#include "tools/helpc/context_names.h"
#include "tools/helpc/inline_text.h"
#include "tools/helpc/topic_builder.h"

namespace helpc {
namespace {

constexpr std::string_view kTopicDirective = ".topic";

std::string_view TrimRight(std::string_view s) {
  // Dropping the CR lets files with CR LF line ends read like the others.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

bool IsBlank(std::string_view s) { return s.find_first_not_of(" \t") == std::string_view::npos; }

bool IsTopicLine(std::string_view s) {
  // The directive must end there or be followed by a blank or tab, so ".topics" is ordinary text.
  return s.starts_with(kTopicDirective) &&
         (s.size() == kTopicDirective.size() || s[kTopicDirective.size()] == ' ' ||
          s[kTopicDirective.size()] == '\t');
}

// Words of a header line, split at blanks, tabs and commas.
std::vector<std::string_view> SplitWords(std::string_view s) {
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while ((pos = s.find_first_not_of(" \t,", pos)) != std::string_view::npos) {
    // At the last word the search finds nothing, and min turns that into the end of the line.
    const std::size_t end = std::min(s.find_first_of(" \t,", pos), s.size());
    words.push_back(s.substr(pos, end - pos));
    pos = end;
  }
  return words;
}

// A context written as a name of the table, or as a decimal or 0x-prefixed hex number.
std::optional<std::uint16_t> ParseContext(std::string_view word, std::string& error) {
  // Names go first, so a table name is never read as a number.
  if (auto named = FindContextName(word)) return named;
  const bool hex = word.starts_with("0x") || word.starts_with("0X");
  const std::string_view digits = hex ? word.substr(2) : word;
  unsigned long value = 0;
  const auto [end, ec] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
  // The whole word must be digits: "12ab" stops early and "0x" has none left, so both are unknown
  // contexts. A number too long for the type still has all its digits consumed and goes on to the
  // range test.
  if (digits.empty() || ec == std::errc::invalid_argument || end != digits.data() + digits.size()) {
    error = "unknown context '" + std::string(word) + "'";
    return std::nullopt;
  }
  if (ec == std::errc::result_out_of_range || value > 0xFFFF) {
    error = "context " + std::string(word) + " is not a 16-bit number";
    return std::nullopt;
  }
  return static_cast<std::uint16_t>(value);
}

// Holds references to the file name and the source, so both must outlive it. Without a builder no
// topic is open.
class Parser {
 public:
  Parser(const std::string& file, HelpSource& source) : file_(file), source_(source) {}

  void Line(std::string_view raw, int lineNo) {
    const std::string_view line = TrimRight(raw);
    if (IsTopicLine(line)) return StartTopic(line, lineNo);
    // Only a '#' in the first column is a comment; body text can begin with one if it is indented
    // or follows a '|'.
    if (line.starts_with('#')) return;
    if (!builder_) {
      // After an unusable header the body lines are dropped silently, as the header was already
      // reported.
      if (!skipping_ && !IsBlank(line))
        Report(lineNo, "text before the first " + std::string(kTopicDirective));
      return;
    }
    if (line.starts_with('|')) return Text(line.substr(1), false, lineNo);
    if (IsBlank(line)) return builder_->AddBlank();
    // The line is known not to be blank, so the search always finds a character.
    Text(line.substr(line.find_first_not_of(" \t")), true, lineNo);
  }

  void End() {
    if (builder_) builder_->Finish();
  }

 private:
  const std::string& file_;
  HelpSource& source_;
  std::unique_ptr<TopicBuilder> builder_;
  bool skipping_ = false;  // the lines of a topic whose header was unusable

  void Report(int lineNo, std::string message) {
    source_.Diagnostics.push_back(Diagnostic{file_, lineNo, std::move(message)});
  }

  void StartTopic(std::string_view line, int lineNo) {
    // The previous topic is finished and its builder dropped before Topics grows, since growth may
    // move the topic that builder works on.
    End();
    builder_.reset();
    // Set ahead of the checks, so that the early return leaves the parser skipping.
    skipping_ = true;
    const std::vector<std::string_view> words = SplitWords(line.substr(kTopicDirective.size()));
    if (words.empty() || !IsTopicName(words[0])) {
      Report(lineNo, std::string(kTopicDirective) + " needs a topic name (letters, digits, '_')");
      return;
    }
    Topic& topic = source_.Topics.emplace_back();
    topic.Name = std::string(words[0]);
    topic.File = file_;
    topic.Line = lineNo;
    for (std::size_t i = 1; i < words.size(); ++i) {
      std::string error;
      if (auto number = ParseContext(words[i], error))
        topic.Contexts.push_back(ContextUse{*number, std::string(words[i]), lineNo});
      else
        Report(lineNo, error);
    }
    // Tests the words rather than the contexts found, so a header whose contexts were all bad is
    // not reported twice.
    if (words.size() == 1) Report(lineNo, "topic '" + topic.Name + "' names no context");
    builder_ = std::make_unique<TopicBuilder>(topic);
    skipping_ = false;
  }

  void Text(std::string_view utf8, bool wrapped, int lineNo) {
    std::string bytes;
    std::string error;
    InlineText text;
    // The chain stops at the first step that fails, so error holds that step's message. Kept text
    // also keeps its tab columns.
    const bool ok = ToCodePage437(utf8, !wrapped, bytes, error) &&
                    ParseInline(bytes, wrapped, text, error) &&
                    (wrapped ? builder_->AddWrapped(text, lineNo, error)
                             : builder_->AddKept(text, lineNo, error));
    if (!ok) Report(lineNo, error);
  }
};

}  // namespace

std::string Diagnostic::Text() const { return File + ":" + std::to_string(Line) + ": " + Message; }

void ParseHelpSource(std::string_view text, const std::string& fileName, HelpSource& source) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // some editors begin UTF-8 with it
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  Parser parser(fileName, source);
  int lineNo = 0;
  // A last line without a newline is still read, while a newline at the very end adds no empty
  // line.
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    parser.Line(text.substr(pos, end - pos), ++lineNo);
    pos = end + 1;
  }
  parser.End();
}

}  // namespace helpc
