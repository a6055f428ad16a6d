#pragma once
// One help topic: a list of paragraphs and a table of cross-references, cut into display
// lines on demand at the page's wrap width.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/objects/object.h"

class TStream;

// One paragraph. Its text is shown line by line as stored, or, when Wrapped, cut to the
// page's wrap width.
struct TParaBlock {
  TParaBlock(bool wrapped, std::string text) : Wrapped(wrapped), Text(std::move(text)) {}

  std::unique_ptr<TParaBlock> Next;  // the rest of the page's list
  bool Wrapped;
  std::string Text;  // IBM PC characters, no terminator

  std::uint16_t TextLen() const { return static_cast<std::uint16_t>(Text.size()); }
};

// A cross-reference as stored: the context it leads to, the 1-based position of its first
// character in the topic's text, and how many characters it covers.
struct TTopicLink {
  std::uint16_t Target = 0;
  std::int16_t TextPos = 0;
  std::uint8_t Span = 0;
};

// Where a cross-reference stands at the current wrap width: column from 0, line from 1
// (line 0 for a position outside the text or a number outside 1..GetLinkCount).
struct TLinkPlace {
  TPoint Place;
  std::uint8_t Span = 0;
  std::uint16_t Target = 0;
};

class TTopicPage : public TObject {
 public:
  static constexpr int kNoCachedLine = 32767;

  TTopicPage() = default;
  ~TTopicPage() override;

  // The registered loader: reads a page stored by Store. The stream's status tells whether
  // the page could be read; a length beyond what the stream holds, or a cross-reference
  // outside the text, is an error before any memory is taken for it.
  static TObject* Load(TStream& s);
  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;

  // Appends p at the end of the list; the page owns it from now on.
  void AppendPara(std::unique_ptr<TParaBlock> p);
  // Appends a cross-reference; the writer keeps them in ascending TextPos order.
  void AppendLink(const TTopicLink& link);

  int GetLinkCount() const { return static_cast<int>(Links.size()); }
  const std::vector<TTopicLink>& GetLinks() const { return Links; }
  // Total length of all paragraphs: the text that TextPos counts in.
  std::size_t GetTextLen() const;

  // Where cross-reference n (from 1) stands at the current width; walks from the start.
  TLinkPlace GetLink(int n) const;
  // The cross-references that stand on lines first to last (from 1), line by line, each
  // with its number: what GetLink gives for each of them, found in one walk from the start
  // to line last, so a view can colour the rows it shows at the cost of one fetch.
  struct TNumberedLink {
    int Number;
    TLinkPlace Link;
  };
  std::vector<TNumberedLink> GetLinksOnLines(int first, int last) const;
  // Display line n (from 1) at the current width, at most 255 characters; empty outside
  // 1..GetLineCount. A request beyond the line fetched last continues from there, so rows
  // fetched in ascending order cost one walk; the answer is always that of a fresh walk.
  std::string FetchLine(int n);
  int GetLineCount() const;
  // A new width drops the cached line.
  void SetWrapWidth(int width);
  int GetWrapWidth() const { return WrapWidth; }

 private:
  std::unique_ptr<TParaBlock> Paras;
  TParaBlock* LastPara = nullptr;  // where AppendPara links the next block
  std::vector<TTopicLink> Links;
  int WrapWidth = 0;
  // The position just after the line last fetched: paragraph and offset within it.
  int CacheLine = kNoCachedLine;
  const TParaBlock* CachePara = nullptr;
  std::size_t CacheOffset = 0;

  void DropCache();
  bool ReadParas(TStream& s);
  bool ReadLinks(TStream& s);
};
