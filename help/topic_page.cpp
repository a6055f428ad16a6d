/*
 * Reads and stores a help topic, and cuts it into display lines on demand. The line methods share
 * one LineWalker, so a link's line number, the text fetched for that line and the line count agree
 * as long as WrapWidth stays the same. No layout is kept except the place just after the line last
 * fetched, from which FetchLine can resume. Loading takes the paragraphs before the links, since
 * each link position is checked against the total text length.
 */
#include "help/topic_page.h"

#include <algorithm>

#include "help/help_file.h"
#include "help/help_types.h"
#include "help/line_cutter.h"
#include "platform/objects/stream.h"

namespace {

// Walks a page's display lines from a given paragraph and offset, keeping the position of
// the walk in the topic's text (bytes of the paragraphs passed plus the offset).
class LineWalker {
 public:
  LineWalker(const TParaBlock* para, std::size_t offset, int width)
      : para_(para), offset_(offset), width_(width) {}

  // Skips paragraphs that have nothing left; false at the end of the page.
  bool AtLine() {
    // An empty paragraph is passed here too, so it yields no display line. Adding the size to
    // passed_ while offset_ drops to 0 leaves Position unchanged.
    while (para_ && offset_ >= para_->Text.size()) {
      passed_ += para_->Text.size();
      para_ = para_->Next.get();
      offset_ = 0;
    }
    return para_ != nullptr;
  }
  // Only after AtLine gave true.
  std::string_view NextLine() { return CutLine(para_->Text, para_->Wrapped, offset_, width_); }

  std::size_t Position() const { return passed_ + offset_; }
  const TParaBlock* Para() const { return para_; }
  std::size_t Offset() const { return offset_; }

 private:
  const TParaBlock* para_;
  std::size_t offset_;
  int width_;
  std::size_t passed_ = 0;
};

void PutLinkRecord(std::uint8_t* out, const TTopicLink& link) {
  const auto pos = static_cast<std::uint16_t>(link.TextPos);
  out[0] = static_cast<std::uint8_t>(link.Target & 0xFF);
  out[1] = static_cast<std::uint8_t>(link.Target >> 8);
  out[2] = static_cast<std::uint8_t>(pos & 0xFF);
  out[3] = static_cast<std::uint8_t>(pos >> 8);
  out[4] = link.Span;
}

TTopicLink TakeLinkRecord(const std::uint8_t* in) {
  TTopicLink link;
  link.Target = static_cast<std::uint16_t>(in[0] | in[1] << 8);
  // The cast to a signed type matters: bytes FF FF become -1, which ReadLinks rejects as below 1.
  link.TextPos = static_cast<std::int16_t>(static_cast<std::uint16_t>(in[2] | in[3] << 8));
  link.Span = in[4];
  return link;
}

}  // namespace

TTopicPage::~TTopicPage() {
  // One block at a time: a recursive release of a long list could exhaust the stack.
  while (Paras) Paras = std::move(Paras->Next);
}

const TStreamRec* TTopicPage::GetStreamRec() const { return &RTopicPage; }

// The page is returned even when a read failed, perhaps partly filled, so the outcome shows only
// in the stream's status.
TObject* TTopicPage::Load(TStream& s) {
  auto page = std::make_unique<TTopicPage>();
  if (page->ReadParas(s)) page->ReadLinks(s);
  return page.release();
}

bool TTopicPage::ReadParas(TStream& s) {
  for (int count = s.ReadI16(); count > 0 && s.Ok(); --count) {
    const std::uint16_t len = s.ReadU16();
    // The extra 1 is the wrap flag between length and text: a length of 10 needs 11 bytes left.
    if (s.Remaining() < 1 + static_cast<std::int64_t>(len)) {
      s.Error(stReadError, 0);
      break;
    }
    const bool wrapped = s.ReadU8() != 0;
    std::string text(len, '\0');
    if (len > 0) s.Read(text.data(), len);
    AppendPara(std::make_unique<TParaBlock>(wrapped, std::move(text)));
  }
  return s.Ok();
}

bool TTopicPage::ReadLinks(TStream& s) {
  const std::uint16_t count = s.ReadU16();
  const std::size_t bytes = count * kLinkRecordSize;
  if (s.Remaining() < static_cast<std::int64_t>(bytes)) {
    s.Error(stReadError, 0);
    return false;
  }
  std::vector<std::uint8_t> raw(bytes);
  if (bytes > 0) s.Read(raw.data(), bytes);
  if (!s.Ok()) return false;
  const auto textLen = static_cast<std::int64_t>(GetTextLen());
  Links.reserve(count);
  for (std::size_t i = 0; i < bytes; i += kLinkRecordSize) {
    const TTopicLink link = TakeLinkRecord(&raw[i]);
    // Positions count from 1, so the last character of a 20-byte text is position 20; with no text
    // at all, every link is refused.
    if (link.TextPos < 1 || link.TextPos > textLen) {
      s.Error(stGetError, 0);
      return false;
    }
    Links.push_back(link);
  }
  return true;
}

void TTopicPage::Store(TStream& s) const {
  int count = 0;
  for (const TParaBlock* p = Paras.get(); p; p = p->Next.get()) ++count;
  s.WriteI16(static_cast<std::int16_t>(count));
  for (const TParaBlock* p = Paras.get(); p; p = p->Next.get()) {
    s.WriteU16(p->TextLen());
    s.WriteU8(p->Wrapped ? 1 : 0);
    s.Write(p->Text.data(), p->TextLen());
  }
  s.WriteU16(static_cast<std::uint16_t>(Links.size()));
  if (LinkWriterHook == NullLinkWriter) {
    std::vector<std::uint8_t> raw(Links.size() * kLinkRecordSize);
    for (std::size_t i = 0; i < Links.size(); ++i)
      PutLinkRecord(&raw[i * kLinkRecordSize], Links[i]);
    if (!raw.empty()) s.Write(raw.data(), raw.size());
    return;
  }
  // The hook has to write exactly two bytes for the record to keep the five that ReadLinks
  // expects.
  for (const TTopicLink& link : Links) {
    LinkWriterHook(s, link.Target);
    s.WriteI16(link.TextPos);
    s.WriteU8(link.Span);
  }
}

void TTopicPage::AppendPara(std::unique_ptr<TParaBlock> p) {
  // A tail still hanging on p would lie beyond LastPara and be lost at the next append, so it is
  // released first.
  p->Next.reset();
  TParaBlock* added = p.get();
  if (LastPara)
    LastPara->Next = std::move(p);
  else
    Paras = std::move(p);
  LastPara = added;
}

void TTopicPage::AppendLink(const TTopicLink& link) { Links.push_back(link); }

std::size_t TTopicPage::GetTextLen() const {
  std::size_t len = 0;
  for (const TParaBlock* p = Paras.get(); p; p = p->Next.get()) len += p->Text.size();
  return len;
}

TLinkPlace TTopicPage::GetLink(int n) const {
  if (n < 1 || n > GetLinkCount()) return {};
  const TTopicLink& link = Links[n - 1];
  TLinkPlace result{{}, link.Span, link.Target};
  const std::int64_t t = link.TextPos;
  if (t < 1) return result;
  LineWalker walk(Paras.get(), 0, WrapWidth);
  std::int64_t lineStart = 0;
  int line = 0;
  while (static_cast<std::int64_t>(walk.Position()) < t) {
    if (!walk.AtLine()) return result;  // beyond the text: on no line
    lineStart = static_cast<std::int64_t>(walk.Position());
    walk.NextLine();
    ++line;
  }
  result.Place = TPoint{static_cast<int>(t - lineStart - 1), line};
  return result;
}

std::vector<TTopicPage::TNumberedLink> TTopicPage::GetLinksOnLines(int first, int last) const {
  // The walk places records in the order of their text positions; a file may store them in
  // another order (the numbers Tab follows), so they are walked by position, not by number.
  std::vector<std::size_t> byPos(Links.size());
  for (std::size_t i = 0; i < byPos.size(); ++i) byPos[i] = i;
  std::stable_sort(byPos.begin(), byPos.end(), [this](std::size_t a, std::size_t b) {
    return Links[a].TextPos < Links[b].TextPos;
  });
  std::vector<TNumberedLink> found;
  std::size_t next = 0;  // the first record, by position, not yet placed
  LineWalker walk(Paras.get(), 0, WrapWidth);
  for (int line = 1; line <= last && next < byPos.size() && walk.AtLine(); ++line) {
    const auto lineStart = static_cast<std::int64_t>(walk.Position());
    walk.NextLine();
    const auto lineEnd = static_cast<std::int64_t>(walk.Position());
    // A record belongs to the line whose bytes hold its first character (TextPos counts
    // from 1); records before the text's start, which GetLink puts on no line, are passed.
    while (next < byPos.size() && Links[byPos[next]].TextPos <= lineEnd) {
      const std::size_t index = byPos[next++];
      const TTopicLink& link = Links[index];
      // Links on lines above first are consumed by the walk but not reported.
      if (line >= first && link.TextPos > lineStart)
        found.push_back(
            {static_cast<int>(index + 1),
             {{static_cast<int>(link.TextPos - lineStart - 1), line}, link.Span, link.Target}});
    }
  }
  return found;
}

std::string TTopicPage::FetchLine(int n) {
  if (n < 1) return {};
  const bool fromCache = CacheLine != kNoCachedLine && n > CacheLine;
  LineWalker walk(fromCache ? CachePara : Paras.get(), fromCache ? CacheOffset : 0, WrapWidth);
  int line = fromCache ? CacheLine : 0;
  while (walk.AtLine()) {
    const std::string_view text = walk.NextLine();
    if (++line < n) continue;
    CacheLine = line;
    CachePara = walk.Para();
    // This offset lies after the whole line, even when the returned copy is shortened to 255
    // bytes, so the next fetch does not start inside the rest of it.
    CacheOffset = walk.Offset();
    return std::string(text.substr(0, kMaxLineBytes));
  }
  DropCache();
  return {};
}

int TTopicPage::GetLineCount() const {
  // A closing carriage return opens no further line: "a" with its return counts as one, and a page
  // without text as 0.
  LineWalker walk(Paras.get(), 0, WrapWidth);
  int count = 0;
  for (; walk.AtLine(); ++count) walk.NextLine();
  return count;
}

void TTopicPage::SetWrapWidth(int width) {
  // An unchanged width keeps the cache, which matters because TTopicPane::Draw calls this on every
  // redraw. At another width the cached offset may no longer be a line start.
  if (width == WrapWidth) return;
  WrapWidth = width;
  DropCache();
}

void TTopicPage::DropCache() {
  CacheLine = kNoCachedLine;
  CachePara = nullptr;
  CacheOffset = 0;
}
