// Stored forms: a dialog with one of every control read back alike, and damaged forms.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/dialogs/button.h"
#include "platform/dialogs/cluster.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/history.h"
#include "platform/dialogs/input_line.h"
#include "platform/dialogs/label.h"
#include "platform/dialogs/list_box.h"
#include "platform/dialogs/param_text.h"
#include "platform/dialogs/register_dialogs.h"
#include "platform/dialogs/static_text.h"
#include "platform/objects/memory_stream.h"
#include "platform/objects/registry.h"
#include "platform/views/register_views.h"
#include "tests/support/test_world.h"

namespace {

// Fixture for storing views as bytes and reading them back. A stored object begins with a type
// number, and the stream can only make the object again if that type is registered, so each test
// starts with exactly the view and dialog types and leaves none behind for the next.
class DialogStream : public WorldTest {
 protected:
  void SetUp() override {
    ClearRegistrations();
    RegisterTypes(ViewTypes);
    RegisterTypes(DialogTypes);
  }
  void TearDown() override { ClearRegistrations(); }

  // Returns a dialog that the caller owns and that is not yet on the desktop. Its controls hold
  // values that show on the screen or in the data, such as the cyan palette, "hello" in the line
  // and 7 in the counter, so that a field lost in storing makes a difference. The list box must
  // stay the last control with data: the round trip test finds its record by counting back from
  // the end.
  static TDialog* MakeEveryControl() {
    auto* d = new TDialog(TRect(0, 0, 60, 20), "Every");
    d->Palette = dpCyanDialog;
    auto* line = new TInputLine(TRect(3, 2, 20, 3), 40);
    d->Insert(line);
    d->Insert(new TLabel(TRect(2, 1, 10, 2), "~L~ine", line));
    d->Insert(new THistory(TRect(20, 2, 23, 3), line, 10));
    d->Insert(new TCheckBoxes(TRect(3, 4, 25, 6), {"~O~ne", "~T~wo"}));
    d->Insert(new TRadioButtons(TRect(3, 7, 25, 9), {"~R~ed", "~G~reen"}));
    d->Insert(new TMultiCheckBoxes(TRect(30, 4, 55, 6), {"~M~ulti"}, 3, cfTwoBits, " xy"));
    // The \x03 that centres the first line stands in a literal of its own: a hex escape takes in
    // every hex digit that follows, so it would swallow the "ce" of "centred".
    d->Insert(new TStaticText(TRect(3, 10, 25, 12),
                              "\x03"
                              "centred\rplain"));
    auto* param = new TParamText(TRect(30, 10, 55, 11), "count %d", 1);
    param->SetParams({TFormatArg(7)});
    d->Insert(param);
    auto* bar = new TScrollBar(TRect(55, 13, 56, 17));
    d->Insert(bar);
    auto* list = new TListBox(TRect(30, 13, 55, 17), 1, bar);
    // Six entries in a list four rows high, so the scroll bar has something to scroll. The list
    // box takes over the strings here, unlike in a record, which only points to them.
    list->NewList(std::make_unique<TStringList>(TStringList{"a", "b", "c", "d", "e", "f"}));
    d->Insert(list);
    d->Insert(new TButton(TRect(3, 16, 13, 18), "O~K~", cmOK, bfDefault));
    d->SelectNext(false);
    std::uint8_t text[41] = {5, 'h', 'e', 'l', 'l', 'o'};
    line->SetData(text);
    return d;
  }

  // Leaves v with the caller, who still has to delete it. A failed store is reported with EXPECT
  // because the ASSERT macros return without a value and cannot be used in a function that returns
  // one.
  static std::vector<std::uint8_t> Store(const TView* v) {
    TMemoryStream s;
    s.Put(v);
    EXPECT_TRUE(s.Ok());
    return s.Bytes();
  }

  // Each row is its characters followed by its 80 attributes, so two screens that differ only in
  // colour compare as different.
  static std::vector<std::string> Screen() {
    std::vector<std::string> rows;
    for (int y = 0; y < 25; ++y) {
      std::string r = Row(y);
      for (int x = 0; x < 80; ++x) r.push_back(static_cast<char>(Attr(x, y)));
      rows.push_back(r);
    }
    return rows;
  }
};

TEST_F(DialogStream, EveryControlRoundTripsToTheSameScreenAndData) {
  TDialog* original = MakeEveryControl();
  std::vector<std::uint8_t> bytes = Store(original);
  DeskTop->Insert(original);
  std::vector<std::string> shown = Screen();
  std::vector<std::uint8_t> data(original->DataSize());
  original->GetData(data.data());
  // Deleted before the copy is shown, so that the second screen can owe nothing to the first
  // dialog. From here on the list pointer inside data points to strings that are gone.
  delete original;

  TMemoryStream in(bytes);
  TDialog* loaded = GetAs<TDialog>(in);
  ASSERT_NE(loaded, nullptr);
  ASSERT_TRUE(in.Ok());
  // Nothing may be left over: the controls must read exactly as many bytes as they wrote.
  EXPECT_EQ(in.Remaining(), 0);
  DeskTop->Insert(loaded);
  EXPECT_EQ(Screen(), shown);
  std::vector<std::uint8_t> again(loaded->DataSize());
  ASSERT_EQ(again.size(), data.size());
  loaded->GetData(again.data());
  // The list box's record holds a pointer to its own list: compare what it points to.
  const std::size_t listAt = data.size() - sizeof(TListBoxRec);
  EXPECT_TRUE(std::equal(data.begin(), data.begin() + static_cast<long>(listAt), again.begin()));
  TListBoxRec a, b;
  // Copied out because the list's record can start at any offset in the bytes, aligned or not. Of
  // a, only the selection may be used, since its strings went with the original.
  std::memcpy(&a, data.data() + listAt, sizeof a);
  std::memcpy(&b, again.data() + listAt, sizeof b);
  EXPECT_EQ(b.selection, a.selection);
  ASSERT_NE(b.items, nullptr);
  EXPECT_EQ(*b.items, (TStringList{"a", "b", "c", "d", "e", "f"}));

  // The links came back: the label lights with its line, the history button opens for it.
  auto* label =
      dynamic_cast<TLabel*>(loaded->FirstThat([](TView* v) { return dynamic_cast<TLabel*>(v); }));
  auto* history = dynamic_cast<THistory*>(
      loaded->FirstThat([](TView* v) { return dynamic_cast<THistory*>(v); }));
  ASSERT_TRUE(label && history);
  // Both controls must point to the same loaded line, not to one each. The label being lit shows
  // that this line is also the one with the focus.
  EXPECT_EQ(label->Link, history->Link);
  EXPECT_TRUE(label->Light);
  EXPECT_EQ(history->HistoryId, 10);
  delete loaded;
}

TEST_F(DialogStream, EveryTruncationFailsCleanly) {
  TDialog* original = MakeEveryControl();
  std::vector<std::uint8_t> bytes = Store(original);
  delete original;
  // Tries each length from 0 up to one byte short of the whole form; the whole form itself would
  // load.
  for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
    TMemoryStream in(
        std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
    TObject* o = in.Get();
    EXPECT_EQ(o, nullptr) << "cut at " << cut;
    EXPECT_FALSE(in.Ok());
    delete o;
  }
}

// Random damage to the stored dialog: whatever loads must draw, take keys and go away
// without harm (the sanitizers watch).
TEST_F(DialogStream, MutatedFormsLoadSafelyOrNotAtAll) {
  TDialog* original = MakeEveryControl();
  const std::vector<std::uint8_t> bytes = Store(original);
  delete original;
  // A fixed seed gives the same damage in each run, so a failure can be repeated.
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    // The low bits of such a generator repeat after a few steps, and the lowest just alternates.
    // Dropping eight of them keeps the remainders taken below from falling into a pattern.
    return seed >> 8;
  };
  int loaded = 0;
  for (int round = 0; round < 1500; ++round) {
    std::vector<std::uint8_t> damaged = bytes;
    // Overwrites one to four bytes. Two may hit the same place, and a byte may get the value it
    // already had.
    for (int flips = 1 + static_cast<int>(next() % 4); flips > 0; --flips)
      damaged[next() % damaged.size()] = static_cast<std::uint8_t>(next());
    TMemoryStream in(damaged);
    // Damage to the type number can give null or an object that is not a dialog; the cast sorts
    // these out, and the last delete of the round takes care of them.
    TObject* o = in.Get();
    if (auto* d = dynamic_cast<TDialog*>(o)) {
      ++loaded;
      DeskTop->Insert(d);
      for (std::uint16_t k : {kbTab, kbDown, kbSpace, kbRight, kbTab, kbEnd}) {
        TEvent e = TEvent::Key(k);
        d->HandleEvent(e);
      }
      // d and o are the same object, so o is cleared to keep it from being deleted twice.
      o = nullptr;
      delete d;
    }
    delete o;
  }
  // Most single-byte damage hits text or numbers that are still a valid form.
  EXPECT_GT(loaded, 100);
}

// Each stored control with one field made impossible: the load fails and leaves nothing.
TEST_F(DialogStream, ImpossibleFieldsAreRefused) {
  struct Case {
    const char* what;
    std::function<TView*()> make;
    std::function<void(std::vector<std::uint8_t>&)> damage;
  };
  // The view form is 22 bytes after the 2-byte type number.
  constexpr std::size_t fields = 2 + 22;
  const Case cases[] = {
      {"input line longer than a string", [] { return new TInputLine(TRect(0, 0, 10, 1), 10); },
       [](auto& b) {
         // The line's first field is its maximum length, low byte first: 00 01 is 256, one more
         // than the 255 it may be.
         b[fields] = 0x00;
         b[fields + 1] = 0x01;
       }},
      {"cluster with 33 items", [] { return new TCheckBoxes(TRect(0, 0, 10, 2), {"a"}); },
       [](auto& b) { b[fields + 10] = 33; }},
      {"history id beyond a byte", [] { return new THistory(TRect(0, 0, 3, 1), nullptr, 10); },
       [](auto& b) {
         // The id is the second two-byte field, after the link: 10 becomes 256.
         b[fields + 2] = 0x00;
         b[fields + 3] = 0x01;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TView* v = c.make();
    std::vector<std::uint8_t> bytes = Store(v);
    delete v;
    {
      // The form must load before it is damaged, so that the refusal below can only come from the
      // changed field.
      TMemoryStream in(bytes);
      TObject* ok = in.Get();
      EXPECT_NE(ok, nullptr);
      delete ok;
    }
    c.damage(bytes);
    TMemoryStream in(bytes);
    EXPECT_EQ(in.Get(), nullptr);
    EXPECT_EQ(in.Status, stGetError);
  }
}

// Pins the stored layout, so a change that reads its own output back correctly still fails here.
// The value 2 takes four bytes, low byte first, and the item count takes two at offset 10. Each
// text follows its length, with the tildes counted: 6 for "~C~ase" and 7 for "~W~hole".
TEST_F(DialogStream, CheckBoxesFormByteForByte) {
  TCheckBoxes boxes(TRect(3, 5, 35, 7), {"~C~ase", "~W~hole"});
  boxes.Value = 2;
  std::vector<std::uint8_t> bytes = Store(&boxes);
  const std::vector<std::uint8_t> after = {0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF,
                                           0xFF, 0x02, 0x00, 0x06, 0x7E, 0x43, 0x7E, 0x61, 0x73,
                                           0x65, 0x07, 0x7E, 0x57, 0x7E, 0x68, 0x6F, 0x6C, 0x65};
  ASSERT_EQ(bytes.size(), 2 + 22 + after.size());
  EXPECT_EQ(bytes[0], otCheckBoxes);
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 24, bytes.end()), after);
}

// The four positions are two-byte fields after the maximum length, so their low bytes are at 26,
// 28, 30 and 32 of the form. With the high bytes 0, each becomes 200 and has to come back as 3,
// the length of the text.
TEST_F(DialogStream, LoadedStateIsPulledInsideTheText) {
  auto* line = new TInputLine(TRect(0, 0, 10, 1), 10);
  line->SetText("abc");
  std::vector<std::uint8_t> bytes = Store(line);
  delete line;
  // CurPos, FirstPos, SelStart, SelEnd all beyond the 3 characters.
  for (int i = 0; i < 4; ++i) bytes[2 + 22 + 2 + 2 * i] = 200;
  TMemoryStream in(bytes);
  auto* loaded = GetAs<TInputLine>(in);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->CurPos, 3);
  EXPECT_EQ(loaded->FirstPos, 3);
  EXPECT_EQ(loaded->SelStart, 3);
  EXPECT_EQ(loaded->SelEnd, 3);
  delete loaded;
}

TEST_F(DialogStream, AnInputLineKeepsItsFormWithUtf8AndReadsTheOldCodePageForm) {
  auto* line = new TInputLine(TRect(0, 0, 10, 1), 10);
  line->SetText("\xE6\x97\xA5\xC3\xA9");  // 日é: the cursor after them, at byte 5
  std::vector<std::uint8_t> bytes = Store(line);
  delete line;
  // After the view form: MaxLen, CurPos, FirstPos, SelStart, SelEnd, then the text as a
  // length byte and its bytes.
  const std::vector<std::uint8_t> fields = {10, 0, 5, 0,    0,    0,    5,    0,
                                            5,  0, 5, 0xE6, 0x97, 0xA5, 0xC3, 0xA9};
  ASSERT_EQ(bytes.size(), 2 + 22 + fields.size());
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 24, bytes.end()), fields);
  {
    TMemoryStream in(bytes);
    auto* loaded = GetAs<TInputLine>(in);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Data, "\xE6\x97\xA5\xC3\xA9");
    EXPECT_EQ(loaded->CurPos, 5);
    delete loaded;
  }
  // An older version's form: "caf\x82s" in code page 437, the cursor after its 4th character
  // and the 2nd to 4th selected.
  std::vector<std::uint8_t> old(bytes.begin(), bytes.begin() + 24);
  // The layout is the same as above, so only the text can tell the two apart: 0x82 cannot begin a
  // UTF-8 character.
  const std::vector<std::uint8_t> oldFields = {10, 0, 4, 0,   0,   0,   1,    0,
                                               4,  0, 5, 'c', 'a', 'f', 0x82, 's'};
  old.insert(old.end(), oldFields.begin(), oldFields.end());
  TMemoryStream in(old);
  auto* loaded = GetAs<TInputLine>(in);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Data, "caf\xC3\xA9s");
  EXPECT_EQ(loaded->CurPos, 5) << "after the two bytes of \xC3\xA9";
  EXPECT_EQ(loaded->SelStart, 1);
  // The old selection covered bytes 1 to 4, "af" and 0x82. The last of these now takes two bytes,
  // so the end moves from 4 to 5 while the start stays.
  EXPECT_EQ(loaded->SelEnd, 5);
  delete loaded;
}

}  // namespace
