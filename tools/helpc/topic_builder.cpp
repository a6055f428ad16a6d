#include "tools/helpc/topic_builder.h"

#include "help/help_file.h"

namespace helpc {

// The returned reference holds until the next paragraph is added, which may move the others.
Paragraph& TopicBuilder::StartParagraph(bool wrapped) {
  CloseParagraph();
  if (!topic_.Paras.empty()) {
    // A wrapped "a" followed by two blank lines ends up as "a" with three line ends.
    topic_.Paras.back().Text.append(pendingBlanks_, kLineEnd);
    topic_.TextLen += pendingBlanks_;
  }
  pendingBlanks_ = 0;
  open_ = true;
  return topic_.Paras.emplace_back(Paragraph{wrapped, {}});
}

void TopicBuilder::CloseParagraph() {
  if (!open_) return;
  open_ = false;
  if (topic_.Paras.back().Wrapped) {
    topic_.Paras.back().Text.push_back(kLineEnd);
    ++topic_.TextLen;
  }
}

// Adds piece at the end of the open paragraph, and its references to the topic.
void TopicBuilder::Append(const InlineText& piece, int lineNo) {
  // Must run before the text is added, while TextLen is still the piece's start: with 10 bytes
  // present, offset 4 becomes position 15.
  for (const InlineRef& r : piece.Refs)
    topic_.Refs.push_back(CrossRef{r.Target, topic_.TextLen + r.Offset + 1, r.Span, lineNo});
  topic_.Paras.back().Text += piece.Text;
  topic_.TextLen += piece.Text.size();
}

bool TopicBuilder::AddWrapped(const InlineText& line, int lineNo, std::string& error) {
  const bool continues = open_ && topic_.Paras.back().Wrapped && pendingBlanks_ == 0;
  Paragraph& para = continues ? topic_.Paras.back() : StartParagraph(true);
  // The joining blank goes in before Append, so that the line's references count it.
  if (continues) {
    para.Text.push_back(kBlank);
    ++topic_.TextLen;
  }
  Append(line, lineNo);
  return CheckLimits(error);
}

bool TopicBuilder::AddKept(const InlineText& line, int lineNo, std::string& error) {
  if (line.Text.size() + 1 > static_cast<std::size_t>(kMaxLineBytes)) {
    error = "line kept as typed is " + std::to_string(line.Text.size()) +
            " characters long; at most " + std::to_string(kMaxLineBytes - 1) + " fit (" +
            std::to_string(kMaxLineBytes) + " bytes with its line end)";
    return false;
  }
  const bool continues = open_ && !topic_.Paras.back().Wrapped && pendingBlanks_ == 0;
  Paragraph& para = continues ? topic_.Paras.back() : StartParagraph(false);
  Append(line, lineNo);
  para.Text.push_back(kLineEnd);
  ++topic_.TextLen;
  return CheckLimits(error);
}

void TopicBuilder::AddBlank() {
  CloseParagraph();
  if (!topic_.Paras.empty()) ++pendingBlanks_;
}

void TopicBuilder::Finish() {
  CloseParagraph();
  pendingBlanks_ = 0;
}

bool TopicBuilder::CheckLimits(std::string& error) {
  // After the first report the limits are no longer tested, so the remaining lines of a long topic
  // do not repeat it.
  if (overLimit_) return true;
  if (topic_.TextLen > static_cast<std::size_t>(kMaxTopicTextLen))
    error = "topic '" + topic_.Name + "' has more than " + std::to_string(kMaxTopicTextLen) +
            " bytes of text";
  else if (topic_.Refs.size() > static_cast<std::size_t>(kMaxLinkCount))
    error = "topic '" + topic_.Name + "' has more than " + std::to_string(kMaxLinkCount) +
            " cross-references";
  else
    return true;
  overLimit_ = true;
  return false;
}

}  // namespace helpc
