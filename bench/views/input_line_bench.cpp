// A key typed at the end of a find line (29 columns, up to 80 characters) holding a text of
// one script, and taken back with Backspace: the time the line takes for both, and the bytes
// the writer sends for the typed key. Beyond the typed character's own bytes a line of
// accents, CJK or emoji should cost no more per key than an ASCII one.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/app/application.h"
#include "platform/core/keys.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/input_line.h"
#include "platform/drivers/drivers.h"
#include "platform/drivers/headless_backend.h"
#include "platform/drivers/output_writer.h"
#include "runtime/cp437.h"

namespace {

struct TLineCase {
  const char* name;
  std::string text;
  char32_t typed;
};

const TLineCase kCases[] = {
    {"ascii", "find this text", U'x'},
    {"accents", "caf\u00e9 cr\u00e8me br\u00fbl\u00e9e", U'\u00e9'},
    {"cjk", "\u6f22\u5b57\u3068\u304b\u306a\u306e\u6587", U'\u5b57'},
    {"emoji", "\U0001F600 smile \U0001F389", U'\U0001F600'},
};

struct TFindLine {
  TFindLine() {
    InitDrivers(std::make_unique<THeadlessBackend>(80, 25));
    app = std::make_unique<TApplication>();
    app->InitViews();
    dialog = new TDialog(TRect(20, 5, 58, 17), "Find");
    line = new TInputLine(TRect(3, 3, 32, 4), 80);
    dialog->Insert(line);
    DeskTop->Insert(dialog);
    line->Select();
  }
  ~TFindLine() {
    app.reset();
    DoneDrivers();
  }
  void Send(TEvent e) { dialog->HandleEvent(e); }
  TPoint Cursor() const { return line->MakeGlobal(line->Cursor); }
  std::unique_ptr<TApplication> app;
  TDialog* dialog = nullptr;
  TInputLine* line = nullptr;
};

void BM_TypeAtTheEndOfAFindLine(benchmark::State& state) {
  const TLineCase& c = kCases[state.range(0)];
  TFindLine find;
  find.line->SetText(c.text);
  const TEvent typed = TEvent::Key(0, 0, c.typed);
  const TEvent back = TEvent::Key(kbBack);
  TTerminalCaps caps;
  caps.colors = 256;
  TOutputWriter writer(caps);
  writer.Update(ScreenBuffer, find.Cursor(), true, false);
  std::size_t bytes = 0;
  for (auto _ : state) {
    find.Send(typed);
    bytes = writer.Update(ScreenBuffer, find.Cursor(), true, false).size();
    find.Send(back);
    benchmark::DoNotOptimize(writer.Update(ScreenBuffer, find.Cursor(), true, false));
  }
  const auto own = cp437::EncodeUtf8(c.typed).size();
  state.SetLabel(c.name);
  state.counters["bytes_per_key"] = static_cast<double>(bytes);
  state.counters["beyond_char"] = static_cast<double>(bytes - own);
}
BENCHMARK(BM_TypeAtTheEndOfAFindLine)->DenseRange(0, 3);

}  // namespace
