/*
 * Gives a window the behaviour of a dialog: its palette, its keys and the commands that end a
 * modal run. Esc and Enter are not acted on directly but posted as new events, cmCancel and
 * cmDefault, which come back through the normal event path. A posted cmCancel then reaches
 * HandleEvent again and ends the run if the dialog is modal.
 */
#include "platform/dialogs/dialog.h"

#include "platform/core/keys.h"

const TStreamRec RDialog{otDialog, "TDialog", &TDialog::Build};

TObject* TDialog::Build(TStream& s) { return new TDialog(s); }

const TStreamRec* TDialog::GetStreamRec() const { return &RDialog; }

TDialog::TDialog(const TRect& bounds, std::string_view title) : TWindow(bounds, title, wnNoNumber) {
  GrowMode = 0;
  Flags = wfMove | wfClose;
  Palette = dpGrayDialog;
}

TDialog::TDialog(TStream& s) : TWindow(s) {}

TPalette* TDialog::GetPalette() const {
  static TPalette gray(CGrayDialog), blue(CBlueDialog), cyan(CCyanDialog);
  switch (Palette) {
    case dpBlueDialog: return &blue;
    case dpCyanDialog: return &cyan;
    default: return &gray;
  }
}

void TDialog::HandleEvent(TEvent& event) {
  // The window and its controls go first, so Esc and Enter get here only if no control used them.
  TWindow::HandleEvent(event);
  if (event.what == evKeyDown) {
    if (event.keyDown.keyCode == kbEsc) {
      PutEvent(TEvent::Command(evCommand, cmCancel));
      ClearEvent(event);
    } else if (event.keyDown.keyCode == kbEnter) {
      PutEvent(TEvent::Command(evBroadcast, cmDefault));
      ClearEvent(event);
    }
  } else if (event.what == evCommand) {
    switch (event.message.command) {
      case cmOK:
      case cmCancel:
      case cmYes:
      case cmNo:
        // Without a modal run the command stays uncleared for others to handle.
        if (State & sfModal) {
          EndModal(event.message.command);
          ClearEvent(event);
        }
        break;
      default: break;
    }
  }
}

std::uint16_t TDialog::Execute() {
  std::uint16_t result = TWindow::Execute();
  if (result != cmCancel) Message(this, evBroadcast, cmRecordHistory, nullptr);
  return result;
}

bool TDialog::Valid(std::uint16_t command) {
  // Cancelling skips the controls' checks, so bad input cannot keep the dialog open.
  if (command == cmCancel) return true;
  return TWindow::Valid(command);
}
