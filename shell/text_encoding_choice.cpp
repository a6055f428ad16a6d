#include "shell/text_encoding_choice.h"

#include "platform/editors/file_editor.h"

void ChooseTextEncodings(bool rawBytes, bool localeUtf8) {
  TFileEditor::TakeUtf8Files = !rawBytes;
  TFileEditor::NewTextEncoding =
      !rawBytes && localeUtf8 ? TTextEncoding::utf8 : TTextEncoding::cp437;
}
