#pragma once
// The backend for a real terminal: terminfo for what the terminal can do, raw mode, the
// alternate screen, mouse and bracketed-paste modes, input decoded from its bytes and output
// written as the difference from what it shows. Only this backend touches the tty.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/drivers/backend.h"
#include "platform/drivers/input_decoder.h"
#include "platform/drivers/output_writer.h"
#include "platform/drivers/repeat_probe.h"
#include "platform/drivers/resize_question.h"
#include "platform/drivers/terminal_caps.h"

class TTerminalBackend : public TBackend {
 public:
  // The terminal on stdin/stdout; nullptr with the reason in `error` when they are not a
  // terminal or it cannot be set up.
  // `belowOwnLines`: the cursor stands at the start of a row below lines the program
  // wrote (a banner): the terminal is asked there at once, and the full screen is taken by
  // the first Flush. Otherwise the full screen is taken at once and asked on.
  static std::unique_ptr<TTerminalBackend> Open(std::string& error, bool belowOwnLines = false);
  ~TTerminalBackend() override;
  TTerminalBackend(const TTerminalBackend&) = delete;
  TTerminalBackend& operator=(const TTerminalBackend&) = delete;

  TPoint Size() const override { return size_; }
  int PaletteMode() const override { return paletteMode_; }
  bool WaitInput(TInputItem& item, int timeoutMs) override;
  // Ends on the second by a timer of the time of day set to it (not by a wait worked out
  // from it): however late the wait began, and whether the clock is set meanwhile.
  bool WaitInputUntil(TInputItem& item, int timeoutMs, std::int64_t wallSecond) override;
  void Flush(const TScreenBuffer& screen, TPoint cursor, bool cursorVisible,
             bool cursorBlock) override;
  void Suspend() override;
  void Resume() override;
  void SetClipboard(std::string_view utf8) override;
  bool TakesClipboard() const override { return systemClipboard_ && !suspended_; }
  void Bell() override { WriteAll("\a"); }

  const TTerminalCaps& Caps() const { return caps_; }
  // Reads input for `ms` before the first paint (a pause the program makes anyway): the
  // terminal's answers are heard meanwhile, and keys typed are kept for WaitInput.
  void Hold(int ms);
  // Whether the terminal has shown that it repeats glyphs beyond ASCII (it is asked on
  // taking the terminal, and answers when it answers).
  bool RepeatsAnyGlyph() const { return writer_.RepeatsAnyGlyph(); }

 private:
  struct TSetup {
    TTerminalCaps caps;
    int paletteMode;
    int escDelayMs;
    bool eightBitAlt = false;
    std::string enterBytes;
    std::string leaveBytes;
    bool systemClipboard = false;
  };
  explicit TTerminalBackend(const TSetup& setup);

  // Raw mode and the repeat probe, asked on the shell's screen: the full screen is taken
  // by the first Flush, so that what the program wrote before stays in view until then.
  bool Take();
  bool Enter();
  void Reenter();
  TPoint QuerySize() const;
  // Moves input from the decoder, the resize flag and the stop key into `item`.
  bool TakeReady(TInputItem& item);
  bool TakeEnd(TInputItem& item);
  bool TakeResize(TInputItem& item);
  void AskWhereTheCursorWent(TPoint sizeBefore);
  // Waits up to timeoutMs for input, and (untilTimer) until the second's timer expires.
  bool Wait(TInputItem& item, int timeoutMs, bool untilTimer);
  enum class TWoke { nothing, input, timer };
  // Waits up to timeoutMs for bytes, a signal or (untilTimer) the second's timer.
  TWoke PollOnce(int timeoutMs, bool untilTimer);
  void ReadAvailable();
  // Takes the terminal's answers to the repeat probe out of the decoded input.
  void HearReports();
  // The answers to the repeat probe and the resize question while one is due: what has
  // come (wait false), or what comes in the time it may still take (wait true: before the
  // terminal goes back to the shell, which would take an answer for typed text).
  void ReadProbeAnswer(bool wait);
  // Before a paint of every cell, the probe's answer for up to `boundMs`: a terminal that
  // answers has it in time to repeat the shade in that paint.
  void AwaitProbeAnswer(int boundMs);
  // Before the paint after a resize that lost rows, the answer to where the cursor went,
  // for as long as it may take: which rows the terminal kept, and so need no painting.
  void AwaitResizeAnswer();
  // Reads input while `msToAwait` (of the time now) is above 0, waiting for it that long.
  void ReadWhileAwaited(const std::function<int(std::int64_t)>& msToAwait);
  void WriteAll(std::string_view bytes);
  // The writer's bytes, with what it is told of their way to the terminal.
  void WriteUpdate(const TScreenBuffer& screen);

  int in_;
  int out_;
  TTerminalCaps caps_;
  int paletteMode_;
  std::string enterBytes_;
  std::string leaveBytes_;
  bool systemClipboard_;
  TInputDecoder decoder_;
  TOutputWriter writer_;
  TRepeatProbe probe_;
  TResizeQuestion resizeQuestion_;
  TPoint size_;
  TPoint cursor_;
  bool cursorVisible_ = false;
  bool cursorBlock_ = false;
  bool suspended_ = false;
  bool screenTaken_ = false;
  bool paintAwaitsAnswer_ = false;
  int secondTimer_ = -1;           // a timer of the time of day, -1 where the system gives none
  std::int64_t lastUpdateMs_ = 0;  // when the writer's last bytes went out
};

// Why the terminal type of standard output cannot hold a full screen (unknown to terminfo,
// or without cursor addressing, as TERM=dumb), or "".
std::string TerminalTypeProblem();

// The terminal backend, or nullptr after a message on stderr saying why there is none.
std::unique_ptr<TTerminalBackend> MakeTerminalBackend(bool belowOwnLines = false);
