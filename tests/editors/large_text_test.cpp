// Texts past the old 16-bit sizes: the cap and what passes it, memory that cannot be had,
// and the two stored forms of an editor.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/core/keys.h"
#include "platform/editors/register_editors.h"
#include "platform/editors/text_memory.h"
#include "platform/objects/memory_stream.h"
#include "platform/objects/registry.h"
#include "platform/views/register_views.h"
#include "tests/editors/dialog_recorder.h"
#include "tests/support/scratch_dir.h"

namespace {

// 70000 passes 65535, so lengths and positions near the end of such a text need more than 16 bits.
// In hex it is 0x11170, which is where the bytes 70 11 01 00 in the stored-form tests come from.
constexpr std::size_t kCap = 70000;  // above the old sizes, small enough to build quickly

// The result is exactly as long as asked: whole ten-byte lines while they fit, then a tail of x
// without a line end. Lines(25) is two lines and five x. The tests compute the room left under the
// cap from this, so the exact length matters.
std::string Lines(std::size_t bytes) {
  std::string text;
  while (text.size() + 10 <= bytes) text += "line 1234\n";
  text.append(bytes - text.size(), 'x');
  return text;
}

class LargeText : public EditorTest {
 protected:
  // The cap must be set before a test opens an editor, and the view and editor types must be
  // registered before Put and Get can store and rebuild objects. Clearing first drops whatever an
  // earlier test registered.
  void SetUp() override {
    EditorTextCap = kCap;
    ClearRegistrations();
    RegisterTypes(ViewTypes);
    RegisterTypes(EditorTypes);
  }
  // The hook goes even when an ASSERT leaves a test early. Left in place it would fail allocations
  // in later tests, and one of the hooks refers to a local counter that is gone by then.
  void TearDown() override {
    text_memory::SetFaultHook({});
    ClearRegistrations();
  }
  static std::string TextOf(const TEditor* e) { return e->Text().Copy(0, e->Text().Length()); }
  // A failed write marks the test as failed but still hands back the bytes, so the caller goes on.
  static std::vector<std::uint8_t> Put(const TObject* o) {
    TMemoryStream s;
    s.Put(o);
    EXPECT_TRUE(s.Ok());
    return s.Bytes();
  }
  // The pointer read from the stream is owned at once, and ok is taken after the read, so it tells
  // whether the whole object came in. Callers look at both: a refused object gives null and a
  // stream that is no longer Ok.
  template <class T>
  static std::unique_ptr<T> Get(std::vector<std::uint8_t> bytes, bool& ok) {
    TMemoryStream s(std::move(bytes));
    std::unique_ptr<T> o(GetAs<T>(s));
    ok = s.Ok();
    return o;
  }
  ScratchDir dir;
};

TEST_F(LargeText, APasteOrReplaceAllPastTheCapIsRefusedAndTheTextStaysAsItWas) {
  TEditWindow* clip = Open();
  Clipboard = clip->Editor;
  ASSERT_TRUE(clip->Editor->InsertText(std::string(40, 'c'), true));
  // The text is kCap - 28 + 8 bytes long, and the clipboard holds 40, twice the room that is left.
  TEditor* e = OpenWith(Lines(kCap - 28) + "aa aa aa");  // 20 bytes to spare
  const std::string before = TextOf(e);
  SendKey(kbCtrlEnd);
  SendKey(kbShiftIns);
  EXPECT_EQ(TextOf(e), before);
  EXPECT_EQ(e->Text().Cursor(), before.size());
  EXPECT_EQ(Dialogs().Codes(), std::vector<int>{edOutOfMemory});

  // Each "aa" -> 9 bytes: the first two fit, the third does not; none stays replaced.
  SendKey(kbCtrlHome);
  // Each replacement adds 7 bytes: 7 and 14 fit into the 20 to spare, 21 do not. The two that went
  // in have to be taken back as well, which the comparison with the text from before shows. The
  // recorder is not reset, so the paste's message still leads the list of codes.
  Dialogs().answers = {cmOK};
  Dialogs().find = "aa";
  Dialogs().replace = "bbbbbbbbb";
  Dialogs().options = efReplaceAll;
  SendCommand(cmReplace);
  EXPECT_EQ(TextOf(e), before);
  EXPECT_EQ(Dialogs().Codes(), (std::vector<int>{edOutOfMemory, edReplace, edOutOfMemory}));
  // With room for all of it, it goes through.
  ASSERT_TRUE(e->SetText(Lines(kCap - 100) + "aa aa aa"));
  Dialogs().answers = {cmOK};
  SendCommand(cmReplace);
  // The text was kCap - 100 + 8 bytes, and three replacements grow it by 7 each, to kCap - 71.
  EXPECT_EQ(e->Text().Length(), kCap - 92 + 3 * 7);
}

TEST_F(LargeText, MemoryThatCannotBeHadMidLoadGivesTheMessageAndNoWindow) {
  const std::string text = Lines(kCap);
  dir.Write("big.txt", text);
  // The file's bytes (1), then the text's own buffer (2).
  for (int failing : {1, 2}) {
    SCOPED_TRACE(failing);
    // A fresh recorder each round, so that the one expected message is this round's and not left
    // from the round before.
    Dialogs() = DialogRecorder();
    int calls = 0;
    // The hook sees each request for text memory and fails just the one whose turn it is. It holds
    // calls by reference, so it must be replaced or cleared before calls is used again outside
    // this round.
    text_memory::SetFaultHook([&](std::size_t) { return ++calls == failing; });
    EXPECT_EQ(Open(dir.File("big.txt")), nullptr);
    EXPECT_EQ(Dialogs().Codes(), std::vector<int>{edOutOfMemory});
    // Shows that the load really asked for memory this many times, so the refusal came from the
    // request meant to fail.
    EXPECT_GE(calls, failing);
  }
  text_memory::SetFaultHook({});
  // The same file opens once memory can be had again: the failed loads left nothing behind that
  // stands in the way.
  TEditWindow* w = Open(dir.File("big.txt"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(TextOf(w->Editor), text);
}

TEST_F(LargeText, AnEditWithoutMemoryForItIsRefused) {
  TEditor* e = OpenWith("x");
  const std::string big(20000, 'p');  // more than the gap holds: the text must grow
  text_memory::SetFaultHook([](std::size_t) { return true; });
  EXPECT_FALSE(e->InsertText(big, false));
  EXPECT_EQ(TextOf(e), "x");
  EXPECT_EQ(Dialogs().Codes(), std::vector<int>{edOutOfMemory});
  text_memory::SetFaultHook({});
  // The same insertion after the refusal: the editor is still usable, and 1 + 20000 bytes are
  // there.
  EXPECT_TRUE(e->InsertText(big, false));
  EXPECT_EQ(e->Text().Length(), 20001u);
}

TEST_F(LargeText, ALargeBlockIsCopiedAndPastedWithTheLineEndsOfTheTextItGoesInto) {
  TEditWindow* clip = Open();
  Clipboard = clip->Editor;
  const std::string lf = Lines(30000);
  std::string crlf;
  // The same lines with CR LF, 33000 bytes for the 30000, so both forms and the target's own line
  // stay below the cap.
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  struct Case {
    const std::string* from;
    const char* into;
    const std::string* expected;
  } cases[] = {{&lf, "\n", &lf}, {&crlf, "\r\n", &crlf}, {&lf, "\r\n", &crlf}, {&crlf, "\n", &lf}};
  for (const Case& c : cases) {
    // The four cases are each style pasted into each style. The target holds a single line end,
    // which is what sets its style.
    TEditor* source = OpenWith(*c.from);
    source->SetSelect(0, c.from->size(), false);
    ASSERT_TRUE(source->ClipCopy());
    TEditor* target = OpenWith(c.into);
    target->ClipPaste();
    // The paste lands at the target's start, so its own line end follows the pasted text. The
    // source must keep its line ends, since the conversion belongs to the target alone.
    EXPECT_EQ(TextOf(target), *c.expected + c.into);
    EXPECT_EQ(TextOf(source), *c.from);
  }
}

TEST_F(LargeText, OnlyACopyOfUpToAMebibyteGoesToTheTerminalsClipboardToo) {
  // Under kCap a text of the sizes below could not be set at all.
  EditorTextCap = maxEditorTextSize;
  TEditWindow* clip = Open();
  Clipboard = clip->Editor;
  THeadlessBackend* headless = &Backend();
  // The order matters. The first size reaches both clipboards; the second, one byte longer,
  // reaches the editor's own clipboard only, so the terminal's still holds the first copy and the
  // same size is expected in both rounds.
  for (std::size_t size : {maxSystemClipboardCopy, maxSystemClipboardCopy + 1}) {
    TEditor* e = OpenWith(std::string(size, 'm'));
    e->SetSelect(0, size, false);
    ASSERT_TRUE(e->ClipCopy());
    EXPECT_EQ(clip->Editor->Text().Length(), size);
    EXPECT_EQ(headless->SystemClipboard().size(), maxSystemClipboardCopy) << size;
  }
}

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__, Clang answers through __has_feature. That second test is
// nested because a preprocessor without __has_feature could not parse it in the same condition.
#define DRAVLEX_NO_ADDRESS_LIMIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DRAVLEX_NO_ADDRESS_LIMIT 1
#endif
#endif

TEST_F(LargeText, UnderAMemoryLimitAFileTooLargeForItIsRefusedAndTheProgramGoesOn) {
#ifdef DRAVLEX_NO_ADDRESS_LIMIT
  GTEST_SKIP() << "the sanitizer reserves more address space than any limit leaves";
#else
  // With kCap the file's size alone would refuse it, whatever memory there was.
  EditorTextCap = maxEditorTextSize;
  const std::string path = dir.File("huge.txt");
  std::ofstream(path).close();
  ASSERT_EQ(truncate(path.c_str(), 256 << 20), 0);  // sparse: 256 MiB of zeros, no disk
  // In this style the child process runs the test again from its start instead of going on from a
  // fork, so everything above this line happens in the child too.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The limit is set in the child because a lowered hard limit would stay for all later tests. The
  // first number in statm is the process's size in pages. Exit code 2 means that the limit could
  // not be set, 1 that a check failed, 0 that the file was refused with one message and another
  // editor still took typing.
  EXPECT_EXIT(
      {
        // As `ulimit -v` would: 64 MiB more address space than the process has now.
        std::ifstream statm("/proc/self/statm");
        long pages = 0;
        statm >> pages;
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max =
            static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (64 << 20);
        if (setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(2);
        bool refused =
            Open(path) == nullptr && Dialogs().Codes() == std::vector<int>{edOutOfMemory};
        TEditor* other = OpenWith("still here");
        SendKey(kbCtrlEnd);
        SendText("!");
        std::_Exit(refused && TextOf(other) == "still here!" ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
#endif
}

// The bytes after an editor's view: BufSize first, the rest depends on the form.
std::vector<std::uint8_t> EditorFields(const std::vector<std::uint8_t>& stored, std::size_t tail) {
  // Counts back from the end, since the editor's own fields are the last ones stored and the
  // view's fields before them need not be known. tail must not be larger than stored.
  return {stored.end() - static_cast<std::ptrdiff_t>(tail), stored.end()};
}

TEST_F(LargeText, ATextThatFitsIsStoredInTheShortFormAsBefore) {
  TEditor editor(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr, EditorTextCap);
  ASSERT_TRUE(editor.SetText("abc"));
  editor.SetSelect(1, 3, false);
  // BufSize 65520 (the old largest, standing for the cap), three nil links, the flags
  // (undo on, auto-indent), the text with its 16-bit length, anchor, cursor and Delta.
  const std::vector<std::uint8_t> expected = {0xF0, 0xFF, 0,   0, 0, 0, 0, 0, 0x05, 1, 3, 0,
                                              'a',  'b',  'c', 1, 0, 3, 0, 0, 0,    0, 0};
  const std::vector<std::uint8_t> stored = Put(&editor);
  // All numbers are little-endian: F0 FF is 65520, and 1 0 and 3 0 are the anchor and cursor
  // selected above.
  EXPECT_EQ(EditorFields(stored, expected.size()), expected);
  bool ok = false;
  std::unique_ptr<TEditor> back = Get<TEditor>(stored, ok);
  ASSERT_TRUE(ok && back);
  EXPECT_EQ(back->BufSize(), EditorTextCap);
  EXPECT_EQ(TextOf(back.get()), "abc");
}

TEST_F(LargeText, ALargerTextIsStoredInTheWideFormAndComesBack) {
  TEditor editor(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr, EditorTextCap);
  const std::string text = Lines(kCap);
  ASSERT_TRUE(editor.SetText(text));
  // Both ends of the selection lie beyond 65535, so a position cut to 16 bits would show up after
  // the round trip.
  editor.SetSelect(66000, kCap, false);
  const std::vector<std::uint8_t> stored = Put(&editor);
  // The mark where a short-form reader expects BufSize; it refuses any above 65520.
  const std::size_t fields = 2 + 4 + 6 + 1 + 1 + 4 + text.size() + 4 + 4 + 4;
  // The fixed fields take 30 bytes: 18 before the text and 12 after it. With the 70000 bytes of
  // text, fields is 70030.
  const std::vector<std::uint8_t> head = EditorFields(stored, fields);
  EXPECT_EQ(std::vector<std::uint8_t>(head.begin(), head.begin() + 6),
            (std::vector<std::uint8_t>{0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}));  // 70000
  // The text's length starts at 14: 2 for the mark, 4 for BufSize, 6 for the links and 2 for the
  // flags.
  EXPECT_EQ(std::vector<std::uint8_t>(head.begin() + 14, head.begin() + 18),
            (std::vector<std::uint8_t>{0x70, 0x11, 0x01, 0x00}));  // its length
  bool ok = false;
  std::unique_ptr<TEditor> back = Get<TEditor>(stored, ok);
  ASSERT_TRUE(ok && back);
  EXPECT_EQ(TextOf(back.get()), text);
  EXPECT_EQ(back->Text().Selection(), (TSelection{66000, kCap}));
  // Damaged: a length past the stream's end, or above BufSize, or a BufSize above the cap.
  struct Damage {
    const char* name;
    // Counted from the first byte of the editor's fields, so 0 is the mark and 2 the wide BufSize.
    std::size_t at;
    std::vector<std::uint8_t> bytes;
  } damages[] = {{"length above BufSize", 2, {0x00, 0x10, 0x00, 0x00}},
                 {"BufSize above the cap", 2, {0x71, 0x11, 0x01, 0x00}},
                 {"short BufSize above the short form's largest", 0, {0xF1, 0xFF}}};
  for (const Damage& d : damages) {
    // The bytes are overwritten in place and the stream keeps its length, so the changed value
    // alone is the reason to refuse it. The values are 4096, below the text's 70000 bytes; 70001,
    // one above the cap; and 65521, one above the short form's largest.
    std::vector<std::uint8_t> bad = stored;
    std::copy(d.bytes.begin(), d.bytes.end(),
              bad.end() - static_cast<std::ptrdiff_t>(fields - d.at));
    std::unique_ptr<TEditor> refused = Get<TEditor>(bad, ok);
    EXPECT_FALSE(ok) << d.name;
    EXPECT_EQ(refused, nullptr) << d.name;
  }
  // The 100 bytes cut off are the 12 after the text and its last 88, so the stored length asks for
  // more than is left.
  std::vector<std::uint8_t> cut(stored.begin(), stored.end() - 100);  // a length past the end
  EXPECT_EQ(Get<TEditor>(cut, ok), nullptr);
  EXPECT_FALSE(ok);
}

TEST_F(LargeText, AFileStoredInTheShortFormMayGrowPastItAfterItComesBack) {
  dir.Write("small.txt", "small\n");
  TEditWindow* w = Open(dir.File("small.txt"));
  ASSERT_NE(w, nullptr);
  bool ok = false;
  std::unique_ptr<TEditWindow> back = Get<TEditWindow>(Put(w), ok);
  ASSERT_TRUE(ok && back);
  TFileEditor* e = back->Editor;
  EXPECT_EQ(e->BufSize(), EditorTextCap);
  // 6 + 66000 bytes is more than the short form's 65520 but below the cap, so this works only if
  // the editor came back with the cap as its size.
  EXPECT_TRUE(e->InsertText(std::string(66000, 'g'), false));
}

TEST_F(LargeText, AnUnchangedLargeFileComesBackWithItsCursorPastTheShortForm) {
  dir.Write("big.txt", Lines(kCap));
  TEditWindow* w = Open(dir.File("big.txt"));
  ASSERT_NE(w, nullptr);
  w->Editor->SetSelect(68000, 68000, false);
  bool ok = false;
  std::unique_ptr<TEditWindow> back = Get<TEditWindow>(Put(w), ok);
  ASSERT_TRUE(ok && back);
  // Reading the window back must not count as an edit. The cursor at 68000 also shows that at
  // least that much of the text is there again.
  EXPECT_FALSE(back->Editor->Modified());
  EXPECT_EQ(back->Editor->Text().Cursor(), 68000u);
}

}  // namespace
