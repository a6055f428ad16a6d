// The commands an editor enables while focused, and the clipboard between editors.
#include <gtest/gtest.h>

#include "platform/core/keys.h"
#include "tests/editors/dialog_recorder.h"

namespace {

class EditorCommands : public EditorTest {
 protected:
  // The hidden clipboard window the program makes at start.
  TEditor* MakeClipboard() {
    auto* w = new TEditWindow(DeskTop->GetExtent(), {}, 0);
    w->Hide();
    DeskTop->Insert(w);
    Clipboard = w->Editor;
    Clipboard->SetCanUndo(false);
    return Clipboard;
  }
  static std::string Enabled() {
    std::string s;
    const std::pair<std::uint16_t, char> cmds[] = {
        {cmSave, 'S'}, {cmSaveAs, 'A'}, {cmFind, 'F'},  {cmReplace, 'R'}, {cmSearchAgain, 'G'},
        {cmCut, 't'},  {cmCopy, 'c'},   {cmPaste, 'p'}, {cmClear, 'l'},   {cmUndo, 'u'}};
    for (auto [cmd, letter] : cmds) s += TView::CommandEnabled(cmd) ? letter : '-';
    return s;
  }
};

TEST_F(EditorCommands, FollowTheFocusedEditorsState) {
  TView::DisableCommands({cmSave, cmSaveAs, cmFind, cmReplace, cmSearchAgain, cmCut, cmCopy,
                          cmPaste, cmClear, cmUndo});
  TEditor* clip = MakeClipboard();
  EXPECT_EQ(Enabled(), "----------");
  TEditor* e = OpenWith("some text");
  EXPECT_EQ(Enabled(), "SAFRG-----");
  SendKey(kbRight, kbLeftShift);
  EXPECT_EQ(Enabled(), "SAFRGtc-l-");
  SendKey(kbCtrlIns);
  EXPECT_EQ(Enabled(), "SAFRGtcpl-");
  SendKey(kbEnd);
  EXPECT_EQ(Enabled(), "SAFRG--p--");
  SendKey(kbShiftIns);
  EXPECT_EQ(Enabled(), "SAFRG--p-u");
  EXPECT_EQ(e->Text().Copy(0, 20), "some texts");
  // The clipboard's own window: no cut, copy or paste into itself.
  clip->Owner->Show();
  clip->Owner->Select();
  SendKey(kbEnd);
  SendKey(kbHome, kbLeftShift);
  EXPECT_EQ(Enabled(), "SAFRG---l-");
  // A window that is no editor takes the focus: everything goes.
  DeskTop->Insert(new TWindow(TRect(0, 0, 30, 10), "plain", 0));
  EXPECT_EQ(Enabled(), "----------");
  // Back to the editor, then it closes.
  e->Owner->Select();
  EXPECT_EQ(Enabled(), "SAFRG--p-u");
  // A menu takes the focus from the whole desktop while it runs: the active window's
  // editor keeps its commands, so the menu can offer them.
  auto* menu = new TView(TRect(0, 0, 10, 1));
  menu->Options |= ofSelectable;
  Application->Insert(menu);
  menu->Select();
  ASSERT_FALSE(e->GetState(sfFocused));
  EXPECT_EQ(Enabled(), "SAFRG--p-u");
  delete menu;
  DeskTop->Select();
  delete e->Owner;
  EXPECT_EQ(Enabled().substr(0, 5), "-----");
}

TEST_F(EditorCommands, CopyCutPasteThroughTheClipboard) {
  TEditor* clip = MakeClipboard();
  TEditor* a = OpenWith("one\r\ntwo three");
  a->SetSelect(0, 8, false);  // "one\r\ntwo"
  SendCommand(cmCopy);
  // The clipboard is a new text, so it keeps LF line ends; a paste makes them the target's.
  EXPECT_EQ(clip->Text().Copy(0, 100), "one\ntwo");
  EXPECT_EQ(clip->Text().SelectedText(), "one\ntwo");
  EXPECT_FALSE(clip->CanUndo());
  // A second copy takes the place of the first.
  a->SetSelect(9, 14, false);
  SendCommand(cmCut);
  EXPECT_EQ(clip->Text().Copy(0, 100), "three");
  EXPECT_EQ(a->Text().Copy(0, 100), "one\r\ntwo ");
  TEditor* b = OpenWith("[]\n");
  b->SetSelect(1, 1, false);
  SendCommand(cmPaste);
  EXPECT_EQ(b->Text().Copy(0, 100), "[three]\n");
  // Pasted line ends become the text's own.
  a->SetSelect(0, 8, false);
  a->Owner->Select();
  SendCommand(cmCopy);
  b->Owner->Select();
  SendCommand(cmPaste);
  EXPECT_EQ(b->Text().Copy(0, 100), "[threeone\ntwo]\n");
  SendKey(kbCtrlU);
  EXPECT_EQ(b->Text().Copy(0, 100), "[three]\n");
  a->Owner->Select();
  a->SetSelect(0, 0, false);
  SendCommand(cmPaste);
  EXPECT_EQ(a->Text().Copy(0, 100), "one\r\ntwoone\r\ntwo ");
}

TEST_F(EditorCommands, BlockKeysUseTheClipboard) {
  TEditor* clip = MakeClipboard();
  TEditor* e = OpenWith("abcdef");
  SendKey(kbCtrlK);
  SendKey(PlainKeyCode('b'));
  SendKey(kbRight);
  SendKey(kbRight);
  SendKey(kbCtrlK);
  SendKey(PlainKeyCode('y'));  // cut "ab"
  EXPECT_EQ(e->Text().Copy(0, 10), "cdef");
  EXPECT_EQ(clip->Text().Copy(0, 10), "ab");
  SendKey(kbCtrlEnd);
  SendKey(kbCtrlK);
  SendKey(kbCtrlC);  // paste
  EXPECT_EQ(e->Text().Copy(0, 10), "cdefab");
}

TEST_F(EditorCommands, TheClipboardNeverAsksToBeSaved) {
  TEditor* clip = MakeClipboard();
  TEditor* a = OpenWith("abc");
  a->SetSelect(0, 3, false);
  SendCommand(cmCopy);
  EXPECT_TRUE(clip->Modified());
  EXPECT_TRUE(clip->Owner->Valid(cmQuit));
  EXPECT_TRUE(clip->Owner->Valid(cmClose));
  EXPECT_TRUE(Dialogs().calls.empty());
}

TEST_F(EditorCommands, ClosingTheClipboardWindowOnlyHidesIt) {
  TEditor* clip = MakeClipboard();
  auto* window = static_cast<TEditWindow*>(clip->Owner);
  window->Show();
  EXPECT_EQ(window->GetTitle(80), "Clipboard");
  SendCommand(cmClose);
  EXPECT_FALSE(window->GetState(sfVisible));
  EXPECT_EQ(window->Owner, DeskTop);
  TEditWindow* other = Open();
  EXPECT_EQ(other->GetTitle(80), "Untitled");
  EXPECT_TRUE(other->Options & ofTileable);
  SendCommand(cmClose);
  FlushDeferredDeletes();
  EXPECT_EQ(DeskTop->IndexOf(other), 0);
}

}  // namespace
