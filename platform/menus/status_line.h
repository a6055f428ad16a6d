#pragma once
// TStatusLine: the bottom row. It shows the keys of the first status definition whose
// help-context range holds the current context, and a hint for that context at the right.
// It sees key presses before the focused view (the program hands them over first), so
// its keys work everywhere, modal dialogs included.
#include <string>

#include "platform/menus/menu.h"
#include "platform/views/view.h"

class TStatusLine : public TView {
 public:
  TStatusLine(const TRect& bounds, TStatusDef* defs);
  explicit TStatusLine(TStream& s);
  ~TStatusLine() override;

  TStatusItem* Items = nullptr;  // the keys shown now (inside Defs)
  TStatusDef* Defs = nullptr;    // owned

  void Draw() override;
  TPalette* GetPalette() const override;
  // Key codes of the items shown turn into their commands (when enabled); a mouse press
  // on an item chooses it when released on it; cmCommandSetChanged redraws.
  void HandleEvent(TEvent& event) override;
  // Text shown after the keys for helpCtx; the default gives none.
  virtual std::string Hint(std::uint16_t helpCtx);
  // Follows the application's current help context.
  void Update();

  const TStreamRec* GetStreamRec() const override;
  void Store(TStream& s) const override;
  static TObject* Build(TStream& s);

 private:
  void FindItems();
  void DrawSelect(TStatusItem* selected);
  TStatusItem* ItemMouseIsIn(TPoint mouse);
  bool itemsFound_ = false;  // false until the first Update
};

extern const TStreamRec RStatusLine;
