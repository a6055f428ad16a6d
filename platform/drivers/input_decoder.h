#pragma once
// Turns the bytes a terminal sends into input items: keys with the framework's codes,
// raw mouse reports, pastes, and the terminal's reports of where its cursor is. A pure
// function of bytes and time: a sequence split across reads decodes the same, a lone Esc
// (or a sequence cut short) resolves once no byte has come for the Esc delay, and a
// sequence the tables do not know is dropped whole.
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>

#include "platform/drivers/backend.h"
#include "platform/drivers/key_sequences.h"

class TInputDecoder {
 public:
  // A typed byte sequence that is valid UTF-8 is always its character, whatever the locale:
  // a terminal in UTF-8 sends it so even to a program started under another locale, and
  // taking its bytes for Alt keys would run commands.
  struct TOptions {
    bool utf8 = true;          // the locale is UTF-8: pastes are read as UTF-8, else Latin-1
    bool eightBitAlt = false;  // the terminal sends Alt+key as the key with the eighth bit
                               // set: a high byte that is no UTF-8 is then that Alt key
    int escDelayMs = 50;       // how long a lone Esc waits for the rest of a sequence
    int pasteIdleMs = 2000;    // a paste whose end marker never comes ends after this pause
  };

  TInputDecoder() : TInputDecoder(TOptions{}) {}
  explicit TInputDecoder(TOptions options) : options_(options) {}

  void Feed(std::string_view bytes, std::int64_t nowMs);
  // Resolves what has waited long enough.
  void Poll(std::int64_t nowMs);
  bool Take(TInputItem& item);
  // Takes the first cursor report out of the items waiting, wherever it stands among them.
  bool TakeCursorReport(TPoint& at);
  bool HasItems() const { return !out_.empty(); }
  // Whether a byte that starts no character was typed since the last call (a character
  // the code page has no byte for is a key with keyCode 0, for the views to judge).
  bool TakeUnmappable() { return std::exchange(unmappable_, false); }
  // While the terminal owes a cursor report that may come from the top row, CSI 1;n R is
  // that report and not a modified F3: an answer is never typed as a key.
  void AwaitCursorReport(bool awaited) { reportAwaited_ = awaited; }
  // Milliseconds until Poll has something to resolve; -1 when nothing waits.
  int MsUntilDeadline(std::int64_t nowMs) const;

 private:
  // Each step decodes one unit at the front of s and gives back how many bytes it used;
  // 0 means the unit is incomplete and more bytes may complete it. With `flush` set the
  // step never waits: what is incomplete is resolved or dropped.
  void Decode(bool flush);
  std::size_t Step(std::string_view s, bool flush);
  std::size_t Escape(std::string_view s, bool flush);
  std::size_t Csi(std::string_view s, bool flush, std::uint8_t extraMods);
  std::size_t CsiGeneric(std::string_view s, bool flush, std::uint8_t extraMods);
  std::size_t Ss3(std::string_view s, bool flush, std::uint8_t extraMods);
  // What is left of an over-long sequence whose start was dropped: its parameter and
  // intermediate bytes and its final byte. 0 once it has ended (s starts something new).
  std::size_t SkipRestOfSequence(std::string_view s);
  std::size_t HighByte(std::string_view s, bool flush);
  std::size_t AltHighByte(std::string_view s, bool flush);
  std::size_t PasteBody(std::string_view s, bool flush);
  std::size_t X10Mouse(std::string_view s, bool flush);
  std::size_t SgrMouse(std::string_view s, bool flush);
  // An Esc-led unit cut short: ESC [ or ESC O alone were Alt+'[' / Alt+'O'; longer is noise.
  std::size_t CutShort(std::string_view s);

  void EmitKey(TKeyPress key);
  void EmitMouse(int column, int row, int button, bool release, bool motion);
  void EmitCursorReport(int column, int row);
  void EndPaste();

  TOptions options_;
  std::string pending_;
  std::int64_t lastByteMs_ = 0;
  bool inPaste_ = false;
  // Where an over-long sequence that is being dropped has got to.
  enum class TSkip : std::uint8_t { none, params, intermediates };
  TSkip skipping_ = TSkip::none;
  bool unmappable_ = false;
  bool reportAwaited_ = false;
  std::string pasteRaw_;
  std::uint8_t mouseButtons_ = 0;  // what the terminal's reports say is held
  std::deque<TInputItem> out_;
};
