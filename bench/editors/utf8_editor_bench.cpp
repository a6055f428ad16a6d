// The editor's costs on a UTF-8 text of 65,000 bytes mixing CJK and accented Latin, per
// operation: a key typed, Backspace, moves by character, word and line, a click's place, a search
// that finds nothing while folding case, and drawing a full 80 x 23 view. Each runs on
// lines of a usual length and on one line holding the whole text (the worst case: columns
// are counted from the line's start).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/app/application.h"
#include "platform/core/keys.h"
#include "platform/drivers/drivers.h"
#include "platform/drivers/headless_backend.h"
#include "platform/editors/edit_window.h"

namespace {

// About `bytes` bytes (65,000 unless said); lines end every lineBytes bytes or so (0: one
// line).
std::string Utf8Text(int lineBytes, std::size_t bytes = 65000) {
  const std::string words[] = {"\xE6\xBC\xA2\xE5\xAD\x97",
                               "caf\xC3\xA9",
                               "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E",
                               "na\xC3\xAFve",
                               "cr\xC3\xA8me",
                               "\xE2\x82\xAC"
                               "5"};
  std::string text;
  int onLine = 0;
  for (int i = 0; text.size() + 10 < bytes; ++i) {
    const std::string& w = words[i % 6];
    text += w;
    onLine += static_cast<int>(w.size()) + 1;
    if (lineBytes > 0 && onLine >= lineBytes) {
      text += '\n';
      onLine = 0;
    } else {
      text += ' ';
    }
  }
  return text;
}

class TBenchApp {
 public:
  explicit TBenchApp(const std::string& text) {
    InitDrivers(std::make_unique<THeadlessBackend>(80, 25));
    app_ = std::make_unique<TApplication>();
    app_->InitViews();
    window_ = new TEditWindow(DeskTop->GetExtent(), {}, 0);
    DeskTop->Insert(window_);
    window_->Editor->SetEncoding(TTextEncoding::utf8);
    (void)window_->Editor->SetText(text);
  }
  ~TBenchApp() {
    app_.reset();
    DoneDrivers();
  }
  TFileEditor* Editor() { return window_->Editor; }

 private:
  std::unique_ptr<TApplication> app_;
  TEditWindow* window_;
};

// One key at a time in the middle of the text, each handled as the program handles it
// (edit, scroll, redraw of what changed).
void RunKeys(benchmark::State& state, std::initializer_list<TEvent> keys) {
  const std::string text = Utf8Text(static_cast<int>(state.range(0)));
  TBenchApp app(text);
  TFileEditor* e = app.Editor();
  e->SetSelect(text.size() / 2, text.size() / 2, false);
  for (auto _ : state) {
    for (TEvent key : keys) e->HandleEvent(key);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * keys.size()));
}

void BM_Utf8TypeAndBackspace(benchmark::State& state) {
  RunKeys(state, {TEvent::Key(0, 0, U'\u6F22'), TEvent::Key(kbBack)});
}
BENCHMARK(BM_Utf8TypeAndBackspace)->Arg(64)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Utf8CharRightLeft(benchmark::State& state) {
  RunKeys(state, {TEvent::Key(kbRight), TEvent::Key(kbLeft)});
}
BENCHMARK(BM_Utf8CharRightLeft)->Arg(64)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Utf8WordRightLeft(benchmark::State& state) {
  RunKeys(state, {TEvent::Key(kbCtrlRight), TEvent::Key(kbCtrlLeft)});
}
BENCHMARK(BM_Utf8WordRightLeft)->Arg(64)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Utf8LineDownUp(benchmark::State& state) {
  RunKeys(state, {TEvent::Key(kbDown), TEvent::Key(kbUp)});
}
BENCHMARK(BM_Utf8LineDownUp)->Arg(64)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Utf8EndHome(benchmark::State& state) {
  RunKeys(state, {TEvent::Key(kbEnd), TEvent::Key(kbHome)});
}
BENCHMARK(BM_Utf8EndHome)->Arg(64)->Arg(0)->Unit(benchmark::kMicrosecond);

// What a click costs the text: the place of a column on a line (here the middle one, at
// a column inside the text whatever the line's length).
void BM_Utf8ClickPlace(benchmark::State& state) {
  TTextModel model(maxEditorTextSize);
  (void)model.SetText(Utf8Text(static_cast<int>(state.range(0))));
  model.SetUtf8(true);
  const std::size_t line = model.LineCount() / 2;
  const int column = model.ColumnOf(model.LineEndAt(model.Text().LineStart(line))) / 2;
  for (auto _ : state) {
    model.SetCursor(model.PosAt(line, column), false);
    benchmark::DoNotOptimize(model.Cursor());
  }
}
BENCHMARK(BM_Utf8ClickPlace)->Arg(64)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Utf8FindAbsentFoldingCase(benchmark::State& state) {
  TTextModel model(maxEditorTextSize);
  (void)model.SetText(Utf8Text(static_cast<int>(state.range(0))));
  model.SetUtf8(true);
  for (auto _ : state) {
    model.SetCursor(0, false);
    benchmark::DoNotOptimize(model.FindNext("CAF\xC3\x89 NOIR", 0));
  }
}
BENCHMARK(BM_Utf8FindAbsentFoldingCase)->Arg(64)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_Utf8DrawFullView(benchmark::State& state) {
  TBenchApp app(Utf8Text(static_cast<int>(state.range(0))));
  TFileEditor* e = app.Editor();
  e->SetSelect(1000, 2500, false);
  for (auto _ : state) e->Draw();
}
BENCHMARK(BM_Utf8DrawFullView)->Arg(64)->Arg(0)->Unit(benchmark::kMicrosecond);

// A full view of a text of one line of 8 MB, at its start and scrolled to show its column
// 3,000: a row reads only the bytes up to its right edge, so neither costs more than the
// 65,000-byte line does.
void BM_Utf8DrawViewOfLongLine(benchmark::State& state) {
  TBenchApp app(Utf8Text(0, 8u << 20));
  TFileEditor* e = app.Editor();
  const std::size_t pos = e->Text().PosAt(0, static_cast<int>(state.range(0)));
  e->SetSelect(pos, pos, false);
  for (auto _ : state) e->Draw();
  state.counters["delta_x"] = e->Delta.x;
}
BENCHMARK(BM_Utf8DrawViewOfLongLine)->Arg(0)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
