// Find, replace and search again through the EditorDialog requests.
#include <gtest/gtest.h>

#include "platform/core/keys.h"
#include "tests/editors/dialog_recorder.h"

namespace {

class EditorSearch : public EditorTest {
 protected:
  std::string TextOf(TEditor* e) { return e->Text().Copy(0, e->Text().Length()); }
};

TEST_F(EditorSearch, FindSelectsMatchesUntilNoneIsLeft) {
  TEditor* e = OpenWith("Two two TWO");
  FindStr = "old";
  // Replacing is switched on beforehand, and the dialog hands it back too, so the check below
  // proves that a find itself clears efDoReplace.
  EditorFlags = efDefaultFlags | efDoReplace | efReplaceAll;
  Dialogs().answers = {cmOK};
  Dialogs().find = "two";
  Dialogs().options = efDoReplace | efReplaceAll | efCaseSensitive | efBackupFiles;
  SendCommand(cmFind);
  ASSERT_EQ(Dialogs().calls.size(), 1u);
  EXPECT_EQ(Dialogs().calls[0].code, edFind);
  EXPECT_EQ(Dialogs().calls[0].name, "old");
  // The dialog is offered the flags and text as they stood before the command; its answers take
  // effect only afterwards.
  EXPECT_EQ(Dialogs().calls[0].options, efDefaultFlags | efDoReplace | efReplaceAll);
  EXPECT_EQ(FindStr, "two");
  EXPECT_EQ(EditorFlags, efReplaceAll | efCaseSensitive | efBackupFiles);  // no replacing
  // With case respected, "Two" at 0 is passed over and "two" at 4 to 7 is selected.
  EXPECT_EQ(e->Text().Selection(), (TSelection{4, 7}));
  SendKey(kbCtrlL);  // search again: no other lower-case match
  EXPECT_EQ(Dialogs().Codes(), (std::vector<int>{edFind, edSearchFailed}));
  EXPECT_EQ(e->Text().Selection(), (TSelection{4, 7}));
}

TEST_F(EditorSearch, ACancelledDialogChangesNothing) {
  TEditor* e = OpenWith("abc abc");
  FindStr = "abc";
  SendCommand(cmReplace);  // the script is empty: cmCancel
  EXPECT_EQ(Dialogs().Codes(), std::vector<int>{edReplace});
  EXPECT_EQ(FindStr, "abc");
  EXPECT_EQ(EditorFlags, efDefaultFlags);
  EXPECT_FALSE(e->HasSelection());
}

// Yes replaces and goes on, no skips the match, and cancel stops but keeps what was already
// replaced: yes then cancel leaves "a Y b x c x" after two prompts. Without efReplaceAll there is
// one prompt, whatever the answer.
TEST_F(EditorSearch, PromptedReplaceFollowsTheAnswers) {
  struct Case {
    std::uint16_t options;
    std::vector<std::uint16_t> answers;
    const char* expected;
    std::size_t prompts;
  } cases[] = {
      {efPromptOnReplace | efReplaceAll, {cmYes, cmNo, cmYes}, "a Y b x c Y", 3},
      {efPromptOnReplace | efReplaceAll, {cmNo, cmCancel}, "a x b x c x", 2},
      {efPromptOnReplace | efReplaceAll, {cmYes, cmCancel}, "a Y b x c x", 2},
      {efPromptOnReplace, {cmYes}, "a Y b x c x", 1},
      {efPromptOnReplace, {cmNo}, "a x b x c x", 1},
  };
  for (const Case& c : cases) {
    TEditor* e = OpenWith("a x b x c x");
    // Clears the calls of the case before, which would otherwise add to the prompt count.
    Dialogs() = DialogRecorder();
    Dialogs().answers = {cmOK};
    // The first answer closes the replace dialog; the others go to the prompts in order.
    Dialogs().answers.insert(Dialogs().answers.end(), c.answers.begin(), c.answers.end());
    Dialogs().find = "x";
    Dialogs().replace = "Y";
    Dialogs().options = c.options;
    SendCommand(cmReplace);
    EXPECT_EQ(TextOf(e), c.expected) << c.options << " " << c.answers.size();
    std::size_t prompts = 0;
    for (int code : Dialogs().Codes()) prompts += code == edReplacePrompt;
    EXPECT_EQ(prompts, c.prompts) << c.expected;
    // A replace-all that ran to the end of the text ends without "not found".
    for (int code : Dialogs().Codes()) EXPECT_NE(code, edSearchFailed) << c.expected;
    delete e->Owner;
  }
}

TEST_F(EditorSearch, ThePromptGetsTheCursorsScreenCell) {
  TEditor* e = OpenWith("first\nsecond x");
  Dialogs().answers = {cmOK, cmNo};
  Dialogs().find = "x";
  Dialogs().replace = "y";
  Dialogs().options = efPromptOnReplace;
  SendCommand(cmReplace);
  ASSERT_EQ(Dialogs().Codes(), (std::vector<int>{edReplace, edReplacePrompt}));
  // The cursor is after the match: column 8 of line 1, inside the frame on the desktop.
  EXPECT_EQ(Dialogs().calls[1].where, (TPoint{1 + 8, 1 + 1 + 1}));
  EXPECT_EQ(e->CursorGlobal(), Dialogs().calls[1].where);
}

TEST_F(EditorSearch, ReplaceAllWithoutPromptsIsOneUndoStep) {
  TEditor* e = OpenWith("cat, Cat, concat, cat.");
  Dialogs().answers = {cmOK};
  Dialogs().find = "cat";
  Dialogs().replace = "dog";
  Dialogs().options = efReplaceAll | efWholeWordsOnly;
  SendCommand(cmReplace);
  // "Cat" matches because efCaseSensitive is not set, and "concat" stays because only whole words
  // count.
  EXPECT_EQ(TextOf(e), "dog, dog, concat, dog.");
  EXPECT_EQ(Dialogs().Codes(), std::vector<int>{edReplace});
  EXPECT_EQ(ReplaceStr, "dog");
  // The dialog's options lacked this flag; the replace command sets it itself, where a find clears
  // it.
  EXPECT_TRUE(EditorFlags & efDoReplace);
  SendKey(kbCtrlU);
  EXPECT_EQ(TextOf(e), "cat, Cat, concat, cat.");
}

TEST_F(EditorSearch, ReplaceAllThatFindsNothingSaysSo) {
  TEditor* e = OpenWith("nothing here");
  Dialogs().answers = {cmOK};
  Dialogs().find = "absent";
  Dialogs().options = efReplaceAll;
  SendCommand(cmReplace);
  // Replace-all reports a failed search only if it made no replacement at all.
  EXPECT_EQ(Dialogs().Codes(), (std::vector<int>{edReplace, edSearchFailed}));
  EXPECT_EQ(TextOf(e), "nothing here");
}

TEST_F(EditorSearch, ReplacingWithTheFoundTextStillEnds) {
  TEditor* e = OpenWith("aaaa");
  Dialogs().answers = {cmOK};
  Dialogs().find = "a";
  Dialogs().replace = "aa";
  Dialogs().options = efReplaceAll;
  SendCommand(cmReplace);
  // The search goes on after the inserted text, so each of the four letters is doubled once.
  // Searching the new text again would never end.
  EXPECT_EQ(TextOf(e), "aaaaaaaa");
  Dialogs().answers = {cmOK};
  Dialogs().find = "aa";
  Dialogs().replace = "";
  // The search starts from the cursor, which the first pass moved on, so it goes back to 0 for all
  // four pairs to be found.
  e->SetSelect(0, 0, false);
  SendCommand(cmReplace);
  EXPECT_EQ(TextOf(e), "");
}

TEST_F(EditorSearch, AMatchFarAwayIsBroughtToTheMiddle) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += i == 150 ? "needle\n" : "hay\n";
  TEditor* e = OpenWith(text);
  Dialogs().answers = {cmOK};
  Dialogs().find = "needle";
  SendCommand(cmFind);
  EXPECT_EQ(e->Text().LineOf(e->Text().Cursor()), 150u);
  EXPECT_EQ(e->Delta.y, 150 - e->Size.y / 2);
}

}  // namespace
