// Stored forms of the editor types: a restored desktop window comes back as it was, with
// unsaved changes; damaged forms are refused without harm.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/core/keys.h"
#include "platform/editors/memo.h"
#include "platform/editors/register_editors.h"
#include "platform/objects/memory_stream.h"
#include "platform/objects/registry.h"
#include "platform/views/register_views.h"
#include "tests/editors/dialog_recorder.h"
#include "tests/support/scratch_dir.h"

namespace {

class EditorStream : public EditorTest {
 protected:
  void SetUp() override {
    ClearRegistrations();
    RegisterTypes(ViewTypes);
    RegisterTypes(EditorTypes);
  }
  void TearDown() override { ClearRegistrations(); }
  static std::vector<std::uint8_t> Put(const TObject* o) {
    TMemoryStream s;
    s.Put(o);
    EXPECT_TRUE(s.Ok());
    return s.Bytes();
  }
  template <class T>
  static std::unique_ptr<T> Get(std::vector<std::uint8_t> bytes, bool expectOk = true) {
    TMemoryStream s(std::move(bytes));
    std::unique_ptr<T> o(GetAs<T>(s));
    EXPECT_EQ(s.Ok(), expectOk);
    return o;
  }
  ScratchDir dir;
};

TEST_F(EditorStream, AModifiedEditWindowComesBackWithItsChanges) {
  std::string more;
  for (int i = 0; i < 40; ++i) more += "filler\r\n";
  dir.Write("doc.txt", "line one\r\nline two\r\n" + more);
  TEditWindow* w = Open(dir.File("doc.txt"));
  ASSERT_NE(w, nullptr);
  w->Locate(TRect(3, 2, 50, 18));
  SendKey(kbDown);
  SendText("inserted ");
  SendKey(kbRight, kbLeftShift);
  SendKey(kbRight, kbLeftShift);
  w->Editor->ScrollTo(2, 5);
  ASSERT_EQ(w->Editor->Delta, (TPoint{2, 5}));
  std::vector<std::uint8_t> bytes = Put(w);
  // The file changes on disk afterwards: the stored changes are what comes back.
  dir.Write("doc.txt", "other");
  std::unique_ptr<TEditWindow> back = Get<TEditWindow>(bytes);
  ASSERT_TRUE(back && back->Editor);
  TFileEditor* e = back->Editor;
  EXPECT_EQ(back->GetBounds(), TRect(3, 2, 50, 18));
  EXPECT_EQ(e->FileName, dir.File("doc.txt"));
  EXPECT_EQ(back->GetTitle(80), dir.File("doc.txt"));
  EXPECT_EQ(e->Text().Copy(0, 29), "line one\r\ninserted line two\r\n");
  EXPECT_TRUE(e->Modified());
  EXPECT_EQ(e->Text().Selection(), w->Editor->Text().Selection());
  EXPECT_EQ(e->Delta, (TPoint{2, 5}));
  EXPECT_TRUE(e->Text().CrLfLineEnds());
  // The links point at the restored window's own bar and indicator.
  ASSERT_NE(e->VScrollBar, nullptr);
  ASSERT_NE(e->Indicator, nullptr);
  EXPECT_EQ(e->VScrollBar->Owner, back.get());
  EXPECT_EQ(e->Indicator->Owner, back.get());
  EXPECT_EQ(e->HScrollBar->Size.x, back->Size.x - 20);
  EXPECT_TRUE(back->Valid(cmValid));
}

// The stored form holds the bytes as they were held, not how to read them: restored, they
// take their encoding by the rule of a load, unless every file is taken as its raw bytes.
TEST_F(EditorStream, AStoredTextTakesItsEncodingFromItsBytes) {
  TFileEditor::NewTextEncoding = TTextEncoding::cp437;  // so UTF-8 can only come from the bytes
  dir.Write("menu.txt", "Caf\xC3\xA9\n");
  TEditWindow* w = Open(dir.File("menu.txt"));
  ASSERT_NE(w, nullptr);
  SendText("x");
  ASSERT_TRUE(w->Editor->Modified());
  const std::vector<std::uint8_t> bytes = Put(w);
  for (const bool takeUtf8 : {true, false}) {
    SCOPED_TRACE(takeUtf8 ? "UTF-8 files taken" : "raw bytes");
    TFileEditor::TakeUtf8Files = takeUtf8;
    std::unique_ptr<TEditWindow> back = Get<TEditWindow>(bytes);
    ASSERT_TRUE(back && back->Editor);
    EXPECT_EQ(back->Editor->Text().Copy(0, back->Editor->Text().Length()), "xCaf\xC3\xA9\n");
    EXPECT_EQ(back->Editor->Encoding(), takeUtf8 ? TTextEncoding::utf8 : TTextEncoding::cp437);
  }
}

// The stored form keeps a name in a length byte; a longer name cut would name another file,
// so the text comes back untitled instead, even when it was not changed.
TEST_F(EditorStream, AFileWhoseNameIsTooLongToStoreComesBackAsAnUntitledText) {
  const std::string sub = std::string(200, 'd') + "/" + std::string(200, 'e');
  ASSERT_EQ(mkdir(dir.File(sub.substr(0, 200)).c_str(), 0700), 0);
  ASSERT_EQ(mkdir(dir.File(sub).c_str(), 0700), 0);
  const std::string name = sub + "/notes.txt";
  dir.Write(name, "kept text");
  ASSERT_GT(dir.File(name).size(), 255u);
  TEditWindow* w = Open(dir.File(name));
  ASSERT_NE(w, nullptr);
  ASSERT_FALSE(w->Editor->Modified());
  std::unique_ptr<TEditWindow> back = Get<TEditWindow>(Put(w));
  ASSERT_TRUE(back && back->Editor);
  EXPECT_EQ(back->Editor->FileName, "");
  EXPECT_EQ(back->Editor->Text().Copy(0, back->Editor->Text().Length()), "kept text");
}

TEST_F(EditorStream, AnUnmodifiedFileIsReadAgainFromDisk) {
  dir.Write("doc.txt", "first version");
  TEditWindow* w = Open(dir.File("doc.txt"));
  w->Editor->SetSelect(6, 13, false);
  std::vector<std::uint8_t> bytes = Put(w);
  EXPECT_LT(bytes.size(), 300u);  // the text is not in the form
  dir.Write("doc.txt", "second");
  std::unique_ptr<TEditWindow> back = Get<TEditWindow>(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Editor->Text().Copy(0, 100), "second");
  EXPECT_EQ(back->Editor->Text().Selection(), (TSelection{6, 6}));  // held inside the text
  EXPECT_FALSE(back->Editor->Modified());
  // A file gone by then leaves an invalid window, which the program drops.
  unlink(dir.File("doc.txt").c_str());
  back = Get<TEditWindow>(bytes);
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->Valid(cmValid));
  EXPECT_EQ(Dialogs().Codes(), std::vector<int>{edReadError});
}

TEST_F(EditorStream, UntitledTextAndTheClipboardsWindowKeepTheirText) {
  TEditWindow* w = Open();
  Clipboard = w->Editor;
  w->Editor->SetCanUndo(false);
  ASSERT_TRUE(w->Editor->InsertText("clipped", true));
  std::unique_ptr<TEditWindow> back = Get<TEditWindow>(Put(w));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Editor->Text().Copy(0, 100), "clipped");
  EXPECT_EQ(back->Editor->Text().SelectedText(), "clipped");
  EXPECT_FALSE(back->Editor->CanUndo());
  // The running clipboard stays the clipboard; the copy is an untitled text.
  EXPECT_EQ(back->GetTitle(80), "Untitled");
}

TEST_F(EditorStream, MemoAndEditorFormsRoundTrip) {
  TMemo memo(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr, 100);
  ASSERT_TRUE(memo.SetText("memo\ntext"));
  memo.SetSelect(5, 9, true);
  memo.Overwrite = true;
  memo.AutoIndent = false;
  std::unique_ptr<TMemo> back = Get<TMemo>(Put(&memo));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->BufSize(), 100u);
  EXPECT_EQ(back->Text().Copy(0, 100), "memo\ntext");
  EXPECT_EQ(back->Text().Selection(), (TSelection{9, 5}));
  EXPECT_TRUE(back->Overwrite);
  EXPECT_FALSE(back->AutoIndent);
  EXPECT_EQ(back->GetStreamRec()->ObjType, otMemo);
}

TEST_F(EditorStream, MemoDataIsALengthAndTheBytes) {
  TMemo memo(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr, 8);
  ASSERT_EQ(memo.DataSize(), 10u);
  const std::uint8_t in[10] = {12, 0, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};  // length cut to 8
  memo.SetData(in);
  EXPECT_EQ(memo.Text().Copy(0, 100), "abcdefgh");
  memo.SetSelect(2, 8, false);
  memo.DeleteSelect();
  std::uint8_t out[10];
  std::memset(out, 0xEE, sizeof out);
  memo.GetData(out);
  const std::uint8_t expected[10] = {2, 0, 'a', 'b', 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(out, expected, 10), 0);
  // Tab is the dialog's, to move to the next control.
  TEvent tab = TEvent::Key(kbTab);
  memo.HandleEvent(tab);
  EXPECT_EQ(tab.what, evKeyDown);
  EXPECT_EQ(memo.Text().Copy(0, 10), "ab");
}

TEST_F(EditorStream, DamagedFormsAreRefusedWithoutHarm) {
  TEditWindow* w = Open();
  SendText("some text\nmore");
  std::vector<std::uint8_t> bytes = Put(w);
  // Every cut-off form is refused.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    TMemoryStream s(cut);
    std::unique_ptr<TObject> o(s.Get());
    EXPECT_TRUE(o == nullptr || !s.Ok()) << n;
  }
  // Every single byte changed: refused, or a window that is safe to use and dispose.
  for (std::size_t i = 2; i < bytes.size(); ++i) {
    for (std::uint8_t v : {std::uint8_t{0xFF}, std::uint8_t{0x7F}}) {
      std::vector<std::uint8_t> bad = bytes;
      bad[i] = v;
      TMemoryStream s(bad);
      std::unique_ptr<TObject> o(s.Get());
      if (auto* win = dynamic_cast<TEditWindow*>(o.get()); win && s.Ok() && win->Editor) {
        win->Editor->Draw();
        TEvent e = TEvent::Key(kbCtrlEnd);
        win->Editor->HandleEvent(e);
      }
    }
  }
}

}  // namespace
