// File names in UTF-8 in the file dialog: the list, the pane and the name line show their
// characters, and what the name line holds (chosen from the list, typed as shown, or set by
// the program) opens the file under its real bytes.
#include <gtest/gtest.h>

#include "platform/stddlg/file_dialog.h"
#include "platform/stddlg/file_info.h"
#include "platform/stddlg/file_input_line.h"
#include "platform/stddlg/file_list.h"
#include "platform/stddlg/file_name.h"
#include "platform/stddlg/stddlg_const.h"
#include "temp_tree.h"
#include "tests/stddlg/file_name_record.h"
#include "tests/support/test_world.h"

namespace {

// The names on disk, and as code page 437 shows them.
const std::string kCafeUtf8 = "caf\xC3\xA9.txt";  // café.txt
const std::string kCafeShown = "caf\x82.txt";
const std::string kCjkUtf8 = "\xE6\x97\xA5.txt";  // a character with no glyph
const std::string kCjkShown = "?.txt";
const std::string kRawCp437 = "r\x82sum\x82.txt";  // a name made of code page 437 bytes
const std::string kRawGlyphs = "r\xC3\xA9sum\xC3\xA9.txt";
const std::string kDirUtf8 =
    "\xC3\x9C"
    "bung";  // Übung
const std::string kDirShown =
    "\x9A"
    "bung";

// Where the centred 49 x 19 dialog lands on an 80 x 25 screen, and its parts.
constexpr int kLeft = 15;
constexpr int kTop = 3;
constexpr int kListX = kLeft + 3;
constexpr int kListY = kTop + 6;
constexpr int kColumnWidth = 16;
constexpr int kInfoY = kTop + 16;

class FileNamesShown : public WorldTest {
 protected:
  void SetUp() override {
    tree.File(kCafeUtf8, 3);
    tree.File(kCjkUtf8);
    tree.File(kRawCp437);
    tree.File(kDirUtf8 + "/inner.txt");
  }
  TFileDialog* OpenDialog(std::uint16_t button = fdOpenButton) {
    return new TFileDialog(tree.Path("*.txt"), "Open a file", "~N~ame", button, 100);
  }
  static std::vector<std::string> Texts(TFileList* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->Range; ++i) out.push_back(list->GetText(i, 79));
    return out;
  }
  TempTree tree;
};

TEST_F(FileNamesShown, TheListAndPaneShowUtf8NamesAsTheirCharacters) {
  FileNameRecord rec("PUBLIC");
  TFileDialog* d = OpenDialog();
  Then([&] {
    EXPECT_EQ(Texts(d->FileList),
              (std::vector<std::string>{kCafeUtf8, kRawGlyphs, kCjkUtf8, "../", kDirUtf8 + "/"}));
    EXPECT_EQ(Glyphs(kListY + 2, kListX + 1, kColumnWidth - 2), kCjkUtf8 + "        ");
    EXPECT_NE(Glyphs(kInfoY, 0, 80).find(tree.Root() + "/*.txt"), std::string::npos);
  });
  Keys({kbTab});
  Then([&] {
    // The line holds the name's characters in UTF-8.
    EXPECT_EQ(d->FileName->Data, kCafeUtf8);
    EXPECT_NE(Glyphs(kInfoY + 1, 0, 80).find(" " + kCafeUtf8 + " "), std::string::npos);
  });
  Keys({kbDown, kbDown, kbDown, kbDown});
  Then([&] {
    EXPECT_EQ(d->FileName->Data, kDirUtf8 + "/*.txt");
    EXPECT_NE(Glyphs(kInfoY + 1, 0, 80).find(" " + kDirUtf8 + "/ "), std::string::npos);
  });
  Keys({kbEsc});
  EXPECT_EQ(Run(d, rec.bytes), cmCancel);
}

TEST_F(FileNamesShown, WhatTheNameLineHoldsOpensTheFileUnderItsBytes) {
  struct Case {
    const char* how;
    std::function<void(TestWorld&, TFileDialog*)> choose;
    std::string expected;
  } cases[] = {
      // The list's third entry shows as "?.txt", which typed would be a pattern.
      {"chosen from the list",
       [](TestWorld& w, TFileDialog*) {
         w.Keys({kbTab, kbDown, kbDown, kbEnter});
       },
       tree.Path(kCjkUtf8)},
      {"typed as shown",
       [](TestWorld& w, TFileDialog*) {
         w.Type(kCafeShown);
         w.Keys({kbEnter});
       },
       tree.Path(kCafeUtf8)},
      {"typed, a code page 437 name",
       [](TestWorld& w, TFileDialog*) {
         w.Type(kRawCp437);
         w.Keys({kbEnter});
       },
       tree.Path(kRawCp437)},
      {"typed into a UTF-8 directory",
       [](TestWorld& w, TFileDialog*) {
         w.Type(kDirShown + "/inner.txt");
         w.Keys({kbEnter});
       },
       tree.Path(kDirUtf8 + "/inner.txt")},
      {"typed, a new name under a UTF-8 locale",
       [](TestWorld& w, TFileDialog*) {
         stddlg::NewNamesInUtf8 = true;
         w.Type(kDirShown + "/n\x84u.txt");
         w.Keys({kbEnter});
       },
       tree.Path(kDirUtf8 + "/n\xC3\xA4u.txt")},
      {"the directory from the list, then a file",
       [](TestWorld& w, TFileDialog*) {
         w.Keys({kbTab, kbDown, kbDown, kbDown, kbDown, kbEnter});
         w.Type("inner.txt");
         w.Keys({kbEnter});
       },
       tree.Path(kDirUtf8 + "/inner.txt")},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.how);
    FileNameRecord rec("PUBLIC");
    TFileDialog* d = OpenDialog();
    c.choose(*this, d);
    EXPECT_EQ(Run(d, rec.bytes), cmFileOpen);
    EXPECT_EQ(rec.Text(), c.expected);
  }
}

TEST_F(FileNamesShown, ANameTheProgramSetsShowsAsCharactersAndComesBackAsItsBytes) {
  // As Save as gets the text's own name; the file need not exist any longer.
  const std::string gone = tree.Path(kDirUtf8 + "/\xE6\x97\xA5-gone.txt");
  FileNameRecord rec(gone);
  TFileDialog* d = OpenDialog(fdOKButton);
  Then([&] { EXPECT_EQ(d->FileName->Data, gone); });
  Keys({kbEnter});
  EXPECT_EQ(Run(d, rec.bytes), cmOK);
  EXPECT_EQ(rec.Text(), gone);
}

// Wide characters are cut whole: by the list's column, and by the pane's width, from the left
// for the listed path.
TEST_F(FileNamesShown, WideCharactersAreNeverCutInHalf) {
  const std::string seven =
      "a\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B\xE4\xBA\x94\xE5\x85\xAD"
      "\xE4\xB8\x83.txt";  // a一二三四五六七.txt, 19 columns
  const std::string six = seven.substr(0, 1 + 6 * 3);
  tree.File(seven);
  FileNameRecord rec("PUBLIC");
  TFileDialog* d = OpenDialog();
  Then([&] {
    // Fourteen columns: the seventh character would take the 14th and 15th, so a blank.
    EXPECT_EQ(Glyphs(kListY, kListX + 1, kColumnWidth - 2), six + " ");
    EXPECT_EQ(Glyphs(kListY, kListX + kColumnWidth - 1, 1), "\xE2\x94\x82");  // the divider
    EXPECT_EQ(d->FileList->GetText(0, 4), "a\xE4\xB8\x80");
  });
  Keys({kbEsc});
  EXPECT_EQ(Run(d, rec.bytes), cmCancel);
  const std::string cjkDir = "\xE6\x97\xA5\xE6\x9C\xAC";  // 日本
  EXPECT_EQ(stddlg::FormatListedPath("/x/" + cjkDir, "*.txt", 9), "\xE6\x9C\xAC/*.txt");
  EXPECT_EQ(stddlg::FormatListedPath("/x/" + cjkDir, "*.txt", 7), "/*.txt");
  // Six columns of room: "a" and two characters, the third would take the sixth and seventh.
  TSearchRec entry;
  entry.Name = seven;
  entry.Size = 7;
  EXPECT_EQ(stddlg::FormatFileInfoLine(entry, 31),
            seven.substr(0, 1 + 2 * 3) + "   " + "7  Jan  1, 1980  12:00a");
}

struct DiskCase {
  std::string shown;  // below the tree's root
  bool newNamesInUtf8;
  std::string expected;  // below the tree's root
};

TEST_F(FileNamesShown, AShownPathIsTakenBackPartByPart) {
  const DiskCase cases[] = {
      {"plain/new.txt", true, "plain/new.txt"},
      {kCafeUtf8, false, kCafeUtf8},
      {kRawGlyphs, true, kRawCp437},
      {kDirUtf8 + "/inner.txt", false, kDirUtf8 + "/inner.txt"},
      // A name still to be made: the locale decides, the existing directory keeps its bytes.
      {kDirUtf8 + "/n\xC3\xA4u.txt", true, kDirUtf8 + "/n\xC3\xA4u.txt"},
      {kDirUtf8 + "/n\xC3\xA4u.txt", false, kDirUtf8 + "/n\x84u.txt"},
      {"\xC3\xA9t\xC3\xA9/x.txt", true, "\xC3\xA9t\xC3\xA9/x.txt"},
      {"\xC3\xA9t\xC3\xA9/x.txt", false, "\x82t\x82/x.txt"},
      // A character code page 437 has no byte for keeps the name in UTF-8 under any locale.
      {"\xE6\x97\xA5-new.txt", false, "\xE6\x97\xA5-new.txt"},
  };
  for (const DiskCase& c : cases) {
    SCOPED_TRACE(c.shown);
    stddlg::NewNamesInUtf8 = c.newNamesInUtf8;
    EXPECT_EQ(stddlg::NameOnDisk(tree.Path(c.shown)), tree.Path(c.expected));
  }
}

}  // namespace
