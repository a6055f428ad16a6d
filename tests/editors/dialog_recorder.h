#pragma once
// A recorder standing in for the program's EditorDialog: it keeps every request and answers
// from a script (cmCancel once the script runs out, as the default hook does); and the
// test world with it installed.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/editors/edit_window.h"
#include "platform/editors/editor_dialog.h"
#include "tests/support/test_world.h"

struct TDialogCall {
  int code;
  std::string name;  // codes 1 to 4, 6, 11 and 12: the file name Info points to; 7 and 9: the
                     // text to find the dialog was given
  std::uint16_t options = 0;  // 7 and 9: the options the dialog was given
  TPoint where;               // code 10: the cursor cell
};

class DialogRecorder {
 public:
  static DialogRecorder& Get() {
    static DialogRecorder recorder;
    return recorder;
  }
  std::vector<TDialogCall> calls;
  std::deque<std::uint16_t> answers;
  // Code 6: the name the save-as dialog "chooses"; codes 7 and 9: what the dialog fills in.
  std::string saveAsName;
  std::string find, replace;
  std::uint16_t options = 0;

  std::vector<int> Codes() const {
    std::vector<int> codes;
    for (const TDialogCall& c : calls) codes.push_back(c.code);
    return codes;
  }

  static std::uint16_t Hook(int code, void* info) { return Get().Answer(code, info); }

 private:
  std::uint16_t Answer(int code, void* info);
};

inline std::uint16_t DialogRecorder::Answer(int code, void* info) {
  TDialogCall call{code, {}, {}, {}};
  if ((code >= edReadError && code <= edSaveModify) || code == edChangedOnDisk ||
      code == edReplaceFile) {
    auto* s = static_cast<const char*>(info);
    call.name.assign(s + 1, static_cast<std::uint8_t>(s[0]));
  }
  std::uint16_t answer = cmCancel;
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  }
  if (code == edSaveAs) {
    auto* s = static_cast<char*>(info);
    call.name.assign(s + 1, static_cast<std::uint8_t>(s[0]));
    if (answer != cmCancel) {
      s[0] = static_cast<char>(saveAsName.size());
      saveAsName.copy(s + 1, saveAsName.size());
    }
  }
  if (code == edReplacePrompt) call.where = ReplacePromptPoint(info);
  if (code == edFind || code == edReplace) {
    // Both records start with the text to find; the options are their last two bytes.
    auto* find = static_cast<std::uint8_t*>(info);
    std::uint8_t* opts =
        find + (code == edFind ? sizeof(TFindDialogRec) : sizeof(TReplaceDialogRec)) - 2;
    call.name.assign(reinterpret_cast<const char*>(find + 1), find[0]);
    std::memcpy(&call.options, opts, 2);
    if (answer != cmCancel) {
      auto put = [](std::uint8_t* field, const std::string& text) {
        field[0] = static_cast<std::uint8_t>(text.size());
        text.copy(reinterpret_cast<char*>(field + 1), text.size());
      };
      put(find, this->find);
      if (code == edReplace) put(static_cast<TReplaceDialogRec*>(info)->replace, replace);
      std::memcpy(opts, &options, 2);
    }
  }
  calls.push_back(call);
  return answer;
}

// The world with a started application and the recorder as EditorDialog (the world puts
// the hook back), and edit windows made the way the program makes them.
class EditorTest : public WorldTest {
 protected:
  EditorTest() {
    DialogRecorder::Get() = DialogRecorder();
    EditorDialog = &DialogRecorder::Hook;
  }

  DialogRecorder& Dialogs() { return DialogRecorder::Get(); }

  // A desktop-sized window on fileName (or untitled), inserted and focused.
  static TEditWindow* Open(std::string_view fileName = {}) {
    auto* w = new TEditWindow(DeskTop->GetExtent(), fileName, 0);
    if (!w->Valid(cmValid)) {
      delete w;
      return nullptr;
    }
    DeskTop->Insert(w);
    return w;
  }
  // An untitled window holding text, with the cursor at 0.
  static TEditor* OpenWith(std::string_view text) {
    TEditWindow* w = Open();
    EXPECT_TRUE(w->Editor->SetText(text));
    return w->Editor;
  }
};
