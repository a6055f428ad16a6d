#pragma once
// The program with a desktop file in its current directory: saving and restoring run
// straight from the test, every message box they show is read and answered from a list
// of keys (Enter once the list runs out), and the desktop can be described window by
// window to compare one before a save with one after a restore.
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/colorsel/color_indexes.h"
#include "platform/dialogs/message_box.h"
#include "platform/editors/edit_window.h"
#include "shell/edit_windows.h"
#include "tests/shell/shell_world.h"

// What a user can tell apart about one window of the desktop.
struct TWindowShot {
  std::uint16_t type = 0;
  TRect bounds;
  bool visible = false;
  std::string title;
  std::string text;  // editor windows only
  bool modified = false;
  std::size_t anchor = 0, cursor = 0;
  TPoint delta;
  bool operator==(const TWindowShot&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const TWindowShot& w) {
  return os << w.type << " " << w.title << " (" << w.bounds.a.x << "," << w.bounds.a.y << ")-("
            << w.bounds.b.x << "," << w.bounds.b.y << ")" << (w.visible ? "" : " hidden")
            << (w.modified ? " modified" : "") << " sel " << w.anchor << ".." << w.cursor
            << " delta " << w.delta.x << "," << w.delta.y << " text " << w.text.size();
}

class DesktopFileTest : public ShellTest {
 protected:
  static constexpr const char* kFile = "DRAVLEX.DSK";

  void TearDown() override {
    ColorIndexes.reset();
    ShellTest::TearDown();
  }

  // Runs f; each message box it shows is read and answered with the next key.
  template <class F>
  std::vector<std::string> Answering(std::initializer_list<std::uint16_t> keys, F f) {
    std::deque<std::uint16_t> left(keys);
    std::vector<std::string> seen;
    Backend().SetIdleHook([&] {
      seen.push_back(MessageText());
      std::uint16_t key = left.empty() ? kbEnter : left.front();
      if (!left.empty()) left.pop_front();
      Backend().PushKey(key);
      if (seen.size() > 1000) std::abort();  // a loop that never ends
    });
    f();
    Backend().SetIdleHook(nullptr);
    return seen;
  }
  std::vector<std::string> Save() {
    return Answering({}, [&] { App().WriteDesktopFile(); });
  }
  std::vector<std::string> Restore(std::initializer_list<std::uint16_t> keys = {}) {
    return Answering(keys, [&] { App().ReadDesktopFile(); });
  }
  // The text area of a message box of the standard size and place, blanks removed, with
  // "Error: " in front when the box is titled "Error".
  static std::string MessageText() {
    const TRect r = MessageBoxBounds();
    const TPoint at = DeskTop->MakeGlobal(r.a);
    const int w = r.b.x - r.a.x, h = r.b.y - r.a.y;
    std::string text;
    for (int y = at.y + 2; y < at.y + h - 3; ++y) text += Row(y, at.x + 3, w - 5);
    std::erase(text, ' ');
    if (Row(at.y, at.x, w).find(" Error ") != std::string::npos) text = "Error: " + text;
    return text;
  }
  // Message texts as MessageText gives them.
  static std::vector<std::string> Errors(std::initializer_list<std::string> texts) {
    std::vector<std::string> out;
    for (std::string t : texts) {
      std::erase(t, ' ');
      out.push_back("Error: " + t);
    }
    return out;
  }

  static std::vector<TWindowShot> Shots() {
    std::vector<TWindowShot> shots;
    for (TWindow* w : Windows()) {
      TWindowShot s;
      s.type = w->GetStreamRec() ? w->GetStreamRec()->ObjType : 0;
      s.bounds = w->GetBounds();
      s.visible = (w->State & sfVisible) != 0;
      s.title = w->GetTitle(255);
      if (auto* e = dynamic_cast<TEditWindow*>(w)) {
        const TTextModel& t = e->Editor->Text();
        s.text = t.Copy(0, t.Length());
        s.modified = e->Editor->Modified();
        s.anchor = t.Selection().anchor;
        s.cursor = t.Selection().cursor;
        s.delta = e->Editor->Delta;
      }
      shots.push_back(s);
    }
    return shots;
  }

  // The editor windows of the desktop but the clipboard's.
  static std::vector<TEditWindow*> FileWindows() {
    std::vector<TEditWindow*> list;
    for (TWindow* w : Windows())
      if (auto* e = dynamic_cast<TEditWindow*>(w); e && e != ClipboardWindow) list.push_back(e);
    return list;
  }

  // The desktop as it must be after any restore: every view linked to it, the background
  // back-most, the running clipboard window among them, only windows in front.
  static void ExpectSoundDesktop() {
    ASSERT_TRUE(DeskTop);
    EXPECT_EQ(DeskTop->Last, DeskTop->Background);
    bool clipboardSeen = false;
    DeskTop->ForEach([&](TView* p) {
      EXPECT_EQ(p->Owner, DeskTop);
      if (p == ClipboardWindow) clipboardSeen = true;
      if (p != DeskTop->Background) {
        EXPECT_NE(dynamic_cast<TWindow*>(p), nullptr);
      }
    });
    EXPECT_TRUE(clipboardSeen);
    if (DeskTop->Current) {
      EXPECT_EQ(DeskTop->Current->Owner, DeskTop);
    }
    DeskTop->Redraw();
  }

  // Closes every window but the clipboard's, without questions.
  static void EmptyDesktop() {
    for (TWindow* w : Windows())
      if (w != ClipboardWindow) delete w;
  }

  std::string FileBytes() const { return Scratch().Read(kFile); }
  void WriteFile(const std::string& bytes) const { Scratch().Write(kFile, bytes); }
};
