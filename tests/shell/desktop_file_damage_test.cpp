// Desktop files that are missing, damaged or made by hand, and saves that fail: the program
// shows its message, keeps a sound desktop and goes on; a failed save keeps the earlier file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/app/background.h"
#include "platform/app/memory.h"
#include "platform/core/heap_account.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/history_list.h"
#include "platform/dialogs/list_box.h"
#include "platform/editors/text_file.h"
#include "platform/menus/menu_bar.h"
#include "platform/objects/memory_stream.h"
#include "platform/objects/string_collection.h"
#include "shell/shell_commands.h"
#include "shell/shell_palettes.h"
#include "shell/shell_texts.h"
#include "tests/shell/desktop_file_fixture.h"

namespace {

const std::string kSignature(DeskFileSignature);
const std::string kEndMark(2, '\0');

std::string Stored(const TObject* object) {
  TMemoryStream s;
  s.Put(object);
  EXPECT_TRUE(s.Ok());
  return {reinterpret_cast<const char*>(s.Bytes().data()), s.Bytes().size()};
}

std::string U16(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

// A whole file around a window list: no palette, nothing remembered, no histories, unless
// given.
std::string Desk(const std::string& windows, const std::string& palette = std::string(1, '\0'),
                 const std::string& rest = std::string(1, '\0') + U16(0)) {
  return kSignature + windows + kEndMark + palette + rest;
}

class DamagedDesktop : public DesktopFileTest {
 protected:
  void TearDown() override {
    TTextFile::SetFaultHooks({});
    DesktopFileTest::TearDown();
  }

  // A small saved desktop: a modified file, an untitled text and the clipboard.
  std::string SavedDesktop() {
    Scratch().Write("a.txt", "alpha\nbeta\n");
    Start({"a.txt"});
    EXPECT_TRUE(FocusedEditWindow()->Editor->InsertText("typed ", false));
    TEditWindow* b = OpenEditWindow("", true);
    EXPECT_TRUE(b && b->Editor->InsertText("untitled", false));
    HistoryAdd(hlFindText, "needle");
    EXPECT_TRUE(Save().empty());
    return FileBytes();
  }

  static TWindow* FirstWindow() { return Windows().front(); }
  static TEditor* FirstWindowEditor() { return FileWindows().front()->Editor; }

  // Restores bytes onto an empty desktop, read as the file would be; the messages shown.
  std::vector<std::string> RestoreBytes(const std::string& bytes) {
    EmptyDesktop();
    TMemoryStream in(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    std::vector<std::string> seen = Answering({}, [&] { App().ReadDesktop(in); });
    ExpectSoundDesktop();
    return seen;
  }
};

TEST_F(DamagedDesktop, AFileThatCannotBeOpenedOrIsNoDesktopFileChangesNothing) {
  const std::string good = SavedDesktop();
  const std::vector<TWindowShot> before = Shots();
  const std::vector<std::string> cannotOpen = Errors({"Could not open desktop file"});
  const std::vector<std::string> invalid = Errors({"Error: Invalid Desktop file."});
  struct Case {
    const char* what;
    std::function<void()> make;
    std::vector<std::string> says;
  } cases[] = {
      {"missing", [&] { unlink(Scratch().File(kFile).c_str()); }, cannotOpen},
      {"a directory", [&] { mkdir(Scratch().File(kFile).c_str(), 0755); }, cannotOpen},
      {"empty", [&] { WriteFile(""); }, invalid},
      {"shorter than the signature", [&] { WriteFile(good.substr(0, 20)); }, invalid},
      {"letter case", [&] { WriteFile("v" + good.substr(1)); }, invalid},
      {"no byte 26", [&] { WriteFile(good.substr(0, 20) + good.substr(21)); }, invalid},
      {"another byte 26", [&] { WriteFile(good.substr(0, 20) + "\x1B" + good.substr(21)); },
       invalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    EXPECT_EQ(Restore(), c.says);
    EXPECT_EQ(Shots(), before);
    EXPECT_EQ(HistoryStr(hlFindText, 0), "needle");
    rmdir(Scratch().File(kFile).c_str());
  }
}

// Cut anywhere: before the end of the signature it is no desktop file; after it, the
// windows read whole stay and the rest is a read error.
TEST_F(DamagedDesktop, AFileCutAtAnyByteIsReportedAndKeepsTheWindowsReadWhole) {
  const std::string good = SavedDesktop();
  ASSERT_TRUE(RestoreBytes(good).empty());
  const std::size_t whole = Windows().size();
  std::size_t lastCount = 1;
  for (std::size_t cut = 0; cut < good.size(); ++cut) {
    SCOPED_TRACE(cut);
    const std::vector<std::string> says = RestoreBytes(good.substr(0, cut));
    EXPECT_EQ(says, Errors({cut < kSignature.size() ? "Error: Invalid Desktop file."
                                                    : "Error reading desktop file"}));
    const std::size_t count = Windows().size();
    EXPECT_GE(count, lastCount);  // a longer piece never gives fewer windows
    EXPECT_LE(count, whole);
    lastCount = count;
  }
  EXPECT_EQ(lastCount, whole);  // cut in the sections after the windows
}

TEST_F(DamagedDesktop, ThePaletteTheColourSelectionAndTheHistoriesAsDecided) {
  Start();
  const std::array<TShellPalette, 3> palettes = ShellPalettes;
  std::string pal135(1, static_cast<char>(135));
  pal135 += std::string(135, '\x5A');
  struct Case {
    const char* what;
    std::string file;
    bool readError;
    bool coloursChange;
    bool selectionChanges;
    bool historiesEmpty;
  } cases[] = {
      {"no palette", Desk(""), false, false, false, true},
      {"135 entries", Desk("", pal135), false, true, false, true},
      {"134 entries", Desk("", "\x86" + std::string(134, '\x5A')), true, false, false, true},
      {"136 entries", Desk("", "\x88" + std::string(136, '\x5A')), true, false, false, true},
      {"a selection of 6 groups",
       Desk("", std::string(1, '\0'),
            std::string("\x08\x04\x06\x01\x01\x01\x01\x01\x01", 9) + U16(0)),
       false, false, true, true},
      {"a selection whose length does not fit its groups",
       Desk("", std::string(1, '\0'),
            std::string("\x05\x04\x06\x01\x01\x01", 6) + U16(3) + "\x0A\x01x"),
       false, false, false, false},
      {"histories over 1024 bytes",
       Desk("", std::string(1, '\0'), std::string(1, '\0') + U16(1025) + std::string(1025, '\x0A')),
       true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShellPalettes = palettes;
    ColorIndexes.reset(new TColorIndex{1, {0, 0, 0, 0, 0, 0}});
    ClearHistory();
    HistoryAdd(hlFindText, "kept");
    EXPECT_EQ(RestoreBytes(c.file),
              c.readError ? Errors({"Error reading desktop file"}) : std::vector<std::string>{});
    EXPECT_EQ(App().GetPalette()->At(1), c.coloursChange ? 0x5A : palettes[AppPalette][1]);
    EXPECT_EQ(App().GetPalette()->Size(), ShellPaletteSize);
    ASSERT_TRUE(ColorIndexes);
    EXPECT_EQ(ColorIndexes->GroupIndex, c.selectionChanges ? 4 : 1);
    EXPECT_EQ(HistoryCount(hlFindText), c.historiesEmpty ? 0 : 1);
  }
}

class TDeepGroup : public TGroup {
 public:
  using TGroup::TGroup;
};

// Windows made by hand: objects that are no windows, unknown types, groups nested past the
// limit, links to subviews that are not there, counts beyond the bytes that follow.
TEST_F(DamagedDesktop, HandMadeWindowListsAreRefusedWithNothingHalfMade) {
  Start();
  const std::string window = Stored(std::make_unique<TWindow>(TRect(1, 1, 30, 10), "w", 0).get());
  auto editWindow = std::make_unique<TEditWindow>(TRect(0, 0, 40, 12), "", 0);
  const std::string edit = Stored(editWindow.get());
  std::string badEditorLink = edit;
  badEditorLink.replace(badEditorLink.size() - 2, 2, U16(99));
  auto nested = std::make_unique<TWindow>(TRect(0, 0, 40, 12), "deep", 0);
  TGroup* inner = nested.get();
  for (int i = 0; i < 100; ++i) {
    auto* g = new TGroup(TRect(0, 0, 10, 5));
    inner->Insert(g);
    inner = g;
  }
  auto dialog = std::make_unique<TDialog>(TRect(0, 0, 40, 12), "list");
  auto* list = new TListBox(TRect(1, 1, 20, 8), 1, nullptr);
  list->NewList(std::make_unique<TStringList>(TStringList{"one", "two"}));
  dialog->Insert(list);
  std::string hugeList = Stored(dialog.get());
  const std::size_t countAt = hugeList.find(std::string("\x02\x00\x03one", 6));
  ASSERT_NE(countAt, std::string::npos);
  hugeList.replace(countAt, 2, U16(0x7FFF));
  TStringCollection strings;
  strings.Insert("x");

  struct Case {
    const char* what;
    std::string windows;
    std::size_t restored;  // windows inserted (the clipboard's not counted)
  } cases[] = {
      {"a background", Stored(std::make_unique<TBackground>(TRect(0, 0, 5, 5), 0xB0).get()), 0},
      {"a menu bar", Stored(std::make_unique<TMenuBar>(TRect(0, 0, 80, 1), nullptr).get()), 0},
      {"a collection", Stored(&strings), 0},
      {"an unknown type", U16(9999) + std::string(40, '\0'), 0},
      {"type 0xFFFF", U16(0xFFFF), 0},
      {"a window, then an unknown type", window + U16(9999), 1},
      {"groups nested 100 deep", Stored(nested.get()), 0},
      {"an editor link to no subview", badEditorLink, 0},
      {"a window, then a list box counting 32767 items", window + hugeList, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RestoreBytes(Desk(c.windows)), Errors({"Error reading desktop file"}));
    EXPECT_EQ(Windows().size(), c.restored + 1);
  }
  // Each piece alone is sound.
  EXPECT_TRUE(RestoreBytes(Desk(window + edit + window)).empty());
  EXPECT_EQ(Windows().size(), 4u);
}

// Every 16-bit field of the stored windows set to values a damaged file may hold: a type,
// a count, a link, a size or a position out of range. The reader gives a sound desktop.
TEST_F(DamagedDesktop, EveryFieldOfTheWindowsDamagedGivesASoundDesktop) {
  const std::string good = SavedDesktop();
  TMemoryStream s(std::vector<std::uint8_t>(good.begin(), good.end()));
  s.Seek(static_cast<std::int64_t>(kSignature.size()));
  while (TObject* o = s.Get()) delete o;
  const std::size_t end = static_cast<std::size_t>(s.GetPos());
  for (std::size_t at = kSignature.size(); at + 1 < end; ++at) {
    for (unsigned value : {0u, 99u, 0xFFFFu}) {
      SCOPED_TRACE(std::to_string(at) + " = " + std::to_string(value));
      std::string bad = good;
      bad.replace(at, 2, U16(value));
      (void)RestoreBytes(bad);
      if (HasFailure()) return;
    }
  }
}

TEST_F(DamagedDesktop, AHundredMegabyteFileIsReadNoFurtherThanItsSections) {
  const std::string good = SavedDesktop();
  ASSERT_TRUE(RestoreBytes(good).empty());
  const std::vector<TWindowShot> whole = Shots();
  const off_t hundredMB = 100 << 20;
  // A good desktop followed by 100 MB of zeros, and a signature followed by 100 MB of an
  // unknown type number: neither is read to its end.
  WriteFile(good);
  ASSERT_EQ(truncate(Scratch().File(kFile).c_str(), hundredMB), 0);
  EmptyDesktop();
  EXPECT_TRUE(Restore().empty());
  EXPECT_EQ(Shots(), whole);
  WriteFile(kSignature + std::string(64, '\xFF'));
  int fd = open(Scratch().File(kFile).c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, hundredMB), 0);
  close(fd);
  EmptyDesktop();
  EXPECT_EQ(Restore(), Errors({"Error reading desktop file"}));
  ExpectSoundDesktop();
}

// --- saving ----------------------------------------------------------------------------

class TUnregisteredView : public TView {
 public:
  using TView::TView;
  const TStreamRec* GetStreamRec() const override {
    static const TStreamRec rec{9999, "TUnregisteredView", nullptr};
    return &rec;
  }
};

// Whatever stops a save, the earlier file stays byte for byte and nothing else is left.
TEST_F(DamagedDesktop, ASaveThatFailsKeepsTheEarlierFile) {
  const std::string earlier = SavedDesktop();
  const std::set<std::string> names = Scratch().Names();
  const std::vector<std::string> couldNot = Errors({"Could not create DRAVLEX.DSK."});
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<void()> undo;
  } cases[] = {
      {"a write fails",
       [] { TTextFile::SetFaultHooks({.failWrite = [](std::size_t) { return true; }}); },
       [] { TTextFile::SetFaultHooks({}); }},
      {"the file cannot be made",
       [] { TTextFile::SetFaultHooks({.failCreate = [] { return true; }}); },
       [] { TTextFile::SetFaultHooks({}); }},
      {"a window holds a type with no registration",
       [] { FirstWindow()->Insert(new TUnregisteredView(TRect(1, 1, 5, 2))); },
       [] { delete dynamic_cast<TUnregisteredView*>(FirstWindow()->First()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.arrange();
    EXPECT_EQ(Save(), couldNot);
    c.undo();
    EXPECT_TRUE(FileBytes() == earlier);
    EXPECT_EQ(Scratch().Names(), names);
  }
  // In place of a directory of that name nothing can be saved.
  unlink(Scratch().File(kFile).c_str());
  ASSERT_EQ(mkdir(Scratch().File(kFile).c_str(), 0755), 0);
  EXPECT_EQ(Save(), couldNot);
  struct stat st {};
  EXPECT_TRUE(stat(Scratch().File(kFile).c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

TEST_F(DamagedDesktop, ASaveStoppedByLowMemoryTouchesNoFile) {
  const std::string earlier = SavedDesktop();
  const std::set<std::string> names = Scratch().Names();
  const std::size_t taken = MemoryFreeBytes();
  HeapCharge(taken);
  ASSERT_TRUE(LowMemory());
  EXPECT_TRUE(Save().empty());
  HeapRelease(taken);
  EXPECT_TRUE(FileBytes() == earlier);
  EXPECT_EQ(Scratch().Names(), names);
}

// Under a file size limit the kernel's signal must not end the program: the write fails,
// the user is told, and the earlier file stays.
TEST_F(DamagedDesktop, ASaveOverTheFileSizeLimitIsReportedAndKeepsTheEarlierFile) {
  const std::string earlier = SavedDesktop();
  ASSERT_TRUE(FirstWindowEditor()->InsertText(std::string(20000, 'x'), false));
  const std::set<std::string> names = Scratch().Names();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{8192, 8192};
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::vector<std::string> says = Save();
    _exit(says == Errors({"Could not create DRAVLEX.DSK."}) ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal "
                                 << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(FileBytes() == earlier);
  EXPECT_EQ(Scratch().Names(), names);
}

}  // namespace
