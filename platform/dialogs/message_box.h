#pragma once
// Message boxes and input boxes: small modal dialogs run on the desktop.
//
// MessageBox shows msg, formatted with FormatStr and its params, in a 40 x 9 dialog
// centred on the desktop; MessageBoxRect in bounds (desktop coordinates). The low byte of
// options picks the title (mfWarning "Warning", mfError "Error", mfInformation
// "Information", mfConfirmation "Confirm"), the bits mfYesButton, mfNoButton,
// mfOKButton and mfCancelButton add the buttons "~Y~es", "~N~o", "O~K~" and "Cancel" in
// that order from left to right, centred under the text; every line of the text is centred
// (a carriage return starts a new line). The text is UTF-8 (a file name in it shows as its
// characters, utf8_text::ShownName); the messages themselves are ASCII. The first button is
// the default
// and has the focus; Esc answers cmCancel. The answer is the command of the button chosen,
// or cmCancel when there is no desktop to run on.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/format_str.h"
#include "platform/core/geometry.h"
#include "platform/dialogs/dialogs_const.h"

class TDialog;

std::uint16_t MessageBoxRectArgs(const TRect& bounds, std::string_view msg,
                                 const std::vector<TFormatArg>& params, std::uint16_t options);

template <typename... Args>
std::uint16_t MessageBoxRect(const TRect& bounds, std::string_view msg, std::uint16_t options,
                             const Args&... params) {
  return MessageBoxRectArgs(bounds, msg, std::vector<TFormatArg>{TFormatArg(params)...}, options);
}

// The rectangle of MessageBox: 40 x 9 centred on the desktop (at (0, 0) without one).
TRect MessageBoxBounds();

template <typename... Args>
std::uint16_t MessageBox(std::string_view msg, std::uint16_t options, const Args&... params) {
  return MessageBoxRect(MessageBoxBounds(), msg, options, params...);
}

// The dialog MessageBoxRect runs, not yet run: for callers that place or inspect it.
TDialog* MakeMessageBox(const TRect& bounds, std::string_view text, std::uint16_t options);

// InputBox asks for one line of text: a 60 x 8 dialog centred on the desktop titled title,
// with label and an input line of at most limit characters starting with text, and the
// buttons "O~K~" and "Cancel". On cmOK text gets what was typed; otherwise it is left
// alone. InputBoxRect places the dialog at bounds (desktop coordinates).
std::uint16_t InputBox(std::string_view title, std::string_view label, std::string& text,
                       int limit);
std::uint16_t InputBoxRect(const TRect& bounds, std::string_view title, std::string_view label,
                           std::string& text, int limit);
