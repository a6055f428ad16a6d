#pragma once
// Assembles a topic's paragraphs from its source lines. Consecutive plain lines form one
// wrapped paragraph, joined by single blanks; consecutive '|' lines one paragraph kept as
// typed. Every display line ends with a carriage return; each blank source line between
// paragraphs adds one more to the paragraph before it, so it shows as an empty line.
// Blank lines before the first and after the last paragraph are dropped.
#include <string>

#include "tools/helpc/help_source.h"
#include "tools/helpc/inline_text.h"

namespace helpc {

class TopicBuilder {
 public:
  explicit TopicBuilder(Topic& topic) : topic_(topic) {}

  // Each gives false with a message in error when the topic passes a limit of the format.
  bool AddWrapped(const InlineText& line, int lineNo, std::string& error);
  bool AddKept(const InlineText& line, int lineNo, std::string& error);
  void AddBlank();
  void Finish();

 private:
  Topic& topic_;
  bool open_ = false;  // the last paragraph still takes lines
  int pendingBlanks_ = 0;
  bool overLimit_ = false;  // a limit was reported once already

  Paragraph& StartParagraph(bool wrapped);
  void CloseParagraph();
  void Append(const InlineText& piece, int lineNo);
  bool CheckLimits(std::string& error);
};

}  // namespace helpc
