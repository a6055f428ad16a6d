#pragma once
// TMemo: an editor inside a dialog whose text is part of the dialog's data record: a 16-bit
// length (little-endian) followed by BufSize() bytes, of which the first length hold the
// text, so a memo holds at most maxShortTextSize bytes. Tab is left to the dialog, to move
// between its controls.
#include "platform/editors/editor.h"

class TMemo : public TEditor {
 public:
  TMemo(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, TIndicator* indicator,
        std::size_t bufSize);
  // The editor's form (type 71 has no fields of its own); a text longer than a memo holds
  // is refused.
  explicit TMemo(TStream& s);

  std::size_t DataSize() override;
  // The length and the text; the rest of the record is zeroed.
  void GetData(void* rec) override;
  // A length above BufSize() is cut to it.
  void SetData(const void* rec) override;
  TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;

  const TStreamRec* GetStreamRec() const override;
  static TObject* Build(TStream& s);
};

extern const TStreamRec RMemo;
