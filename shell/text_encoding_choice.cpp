#include "shell/text_encoding_choice.h"

#include "platform/editors/file_editor.h"
#include "platform/stddlg/file_name.h"

void ChooseTextEncodings(bool rawBytes, bool localeUtf8) {
  TFileEditor::TakeUtf8Files = !rawBytes;
  TFileEditor::NewTextEncoding =
      !rawBytes && localeUtf8 ? TTextEncoding::utf8 : TTextEncoding::cp437;
  // Names are shown decoded from UTF-8 either way, so a new one follows the locale alone.
  stddlg::NewNamesInUtf8 = localeUtf8;
}
