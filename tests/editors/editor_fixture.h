#pragma once
// A headless application for the editor views, and a recorder standing in for the
// program's EditorDialog: it keeps every request and answers from a script (cmCancel once
// the script runs out, as the default hook does).
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/core/keys.h"
#include "platform/drivers/drivers.h"
#include "platform/drivers/headless_backend.h"
#include "platform/editors/edit_window.h"
#include "platform/editors/editor_dialog.h"

struct TDialogCall {
  int code;
  std::string name;  // codes 1 to 4 and 6: the file name Info points to; 7 and 9: the
                     // text to find the dialog was given
  std::uint16_t options = 0;  // 7 and 9: the options the dialog was given
  TPoint where;      // code 10: the cursor cell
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
  if (code >= edReadError && code <= edSaveModify) {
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

class EditorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<THeadlessBackend>(80, 25);
    backend_ = backend.get();
    InitDrivers(std::move(backend));
    TView::GetCommands(savedCommands_);
    app_ = std::make_unique<TApplication>();
    app_->InitViews();
    DialogRecorder::Get() = DialogRecorder();
    EditorDialog = &DialogRecorder::Hook;
    EditorFlags = efDefaultFlags;
    FindStr.clear();
    ReplaceStr.clear();
  }

  void TearDown() override {
    app_.reset();
    Clipboard = nullptr;
    EditorDialog = DefEditorDialog;
    TView::SetCommands(savedCommands_);
    TView::CommandSetChanged = false;
    DoneDrivers();
  }

  DialogRecorder& Dialogs() { return DialogRecorder::Get(); }

  // A desktop-sized window on fileName (or untitled), inserted and focused.
  TEditWindow* Open(std::string_view fileName = {}) {
    auto* w = new TEditWindow(DeskTop->GetExtent(), fileName, 0);
    if (!w->Valid(cmValid)) {
      delete w;
      return nullptr;
    }
    DeskTop->Insert(w);
    return w;
  }
  // An untitled window holding text, with the cursor at 0.
  TEditor* OpenWith(std::string_view text) {
    TEditWindow* w = Open();
    EXPECT_TRUE(w->Editor->SetText(text));
    return w->Editor;
  }

  void Send(TEvent event) { app_->HandleEvent(event); }
  void Key(std::uint16_t code, std::uint8_t shift = 0) { Send(TEvent::Key(code, shift)); }
  void Type(std::string_view text) {
    for (char c : text) Key(PlainKeyCode(static_cast<std::uint8_t>(c)));
  }
  void Command(std::uint16_t command) { Send(TEvent::Command(evCommand, command)); }

  // Runs the input pushed to the backend through the program's loop until it is used up.
  void RunPushed() {
    backend_->SetIdleHook([this] {
      if (!quitPosted_ && backend_->PendingInput() == 0) {
        quitPosted_ = true;
        app_->PutEvent(TEvent::Command(evCommand, cmQuit));
      }
    });
    quitPosted_ = false;
    app_->Execute();
    backend_->SetIdleHook(nullptr);
  }

  static std::string Row(int y) { return ScreenBuffer.RowText(y); }

  THeadlessBackend* backend_ = nullptr;
  std::unique_ptr<TApplication> app_;
  TCommandSet savedCommands_;
  bool quitPosted_ = false;
};
