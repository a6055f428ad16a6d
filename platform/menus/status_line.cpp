/*
 * Shows the keys for the current help context and turns key presses and clicks on them into
 * commands. Update takes the context from the top view, FindItems picks the matching definition,
 * and Items then points into Defs for drawing, mouse hits and keys alike. DrawSelect and
 * ItemMouseIsIn lay the items out by the same rule, text width plus 2, and must change together.
 */
#include "platform/menus/status_line.h"

#include "platform/core/keys.h"
#include "platform/menus/menu_colors.h"
#include "platform/menus/menus_const.h"
#include "platform/views/group.h"

namespace {
constexpr std::uint8_t kHintSeparator = 0xB3;  // │
}

const TStreamRec RStatusLine{otStatusLine, "TStatusLine", &TStatusLine::Build};

TObject* TStatusLine::Build(TStream& s) { return new TStatusLine(s); }

const TStreamRec* TStatusLine::GetStreamRec() const { return &RStatusLine; }

TStatusLine::TStatusLine(const TRect& bounds, TStatusDef* defs) : TView(bounds), Defs(defs) {
  Options |= ofPreProcess;
  EventMask |= evBroadcast;
  GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  FindItems();
}

TStatusLine::~TStatusLine() { delete Defs; }

TPalette* TStatusLine::GetPalette() const {
  static TPalette palette(CStatusLine);
  return &palette;
}

void TStatusLine::FindItems() {
  // The first range that fits wins, so a definition for 0 to 0xFFFF hides those after it. With no
  // match Items is null and no status key works.
  TStatusDef* p = Defs;
  while (p && (HelpCtx < p->Min || HelpCtx > p->Max)) p = p->Next;
  Items = p ? p->Items : nullptr;
}

std::string TStatusLine::Hint(std::uint16_t) { return {}; }

void TStatusLine::DrawSelect(TStatusItem* selected) {
  TMenuColors colors(*this);
  TDrawBuffer b;
  b.MoveChar(0, ' ', static_cast<std::uint8_t>(colors.normal), Size.x);
  int x = 0;
  for (TStatusItem* t = Items; t; t = t->Next) {
    if (t->Text.empty()) continue;
    int len = CStrLen(t->Text);
    if (x + len < Size.x) {
      std::uint16_t color = colors.For(!CommandEnabled(t->Command), t == selected);
      b.MoveChar(x, ' ', static_cast<std::uint8_t>(color), 1);
      b.MoveCStr(x + 1, t->Text, color);
      b.MoveChar(x + len + 1, ' ', static_cast<std::uint8_t>(color), 1);
    }
    // x moves on even past an item that did not fit, since ItemMouseIsIn counts it too.
    x += len + 2;
  }
  // Leaves room for the separator, a blank and at least one character. With Size.x 80 and x 70 the
  // hint starts at column 72 and is cut to 8 characters.
  if (x < Size.x - 2) {
    std::string hint = Hint(HelpCtx);
    if (!hint.empty()) {
      b.MoveChar(x, kHintSeparator, static_cast<std::uint8_t>(colors.normal), 1);
      x += 2;
      if (x + static_cast<int>(hint.size()) > Size.x)
        hint.resize(static_cast<std::size_t>(Size.x - x));
      b.MoveStr(x, hint, static_cast<std::uint8_t>(colors.normal));
    }
  }
  WriteLine(0, 0, Size.x, 1, b);
}

void TStatusLine::Draw() { DrawSelect(nullptr); }

TStatusItem* TStatusLine::ItemMouseIsIn(TPoint mouse) {
  if (mouse.y != 0) return nullptr;
  int x = 0;
  for (TStatusItem* t = Items; t; t = t->Next) {
    if (t->Text.empty()) continue;
    int end = x + CStrLen(t->Text) + 2;
    if (mouse.x >= x && mouse.x < end) return t;
    x = end;
  }
  return nullptr;
}

void TStatusLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.what) {
    case evMouseDown: {
      TStatusItem* t = nullptr;
      // The first pass handles the press itself, later ones the moves until the button is
      // released. Releasing off the items leaves t null and chooses nothing.
      do {
        TStatusItem* under = ItemMouseIsIn(MakeLocal(event.mouse.where));
        if (under != t) {
          t = under;
          DrawSelect(t);
        }
      } while (MouseEvent(event, evMouseMove));
      if (t && CommandEnabled(t->Command)) PutEvent(TEvent::Command(evCommand, t->Command));
      ClearEvent(event);
      DrawView();
      break;
    }
    case evKeyDown:
      // Items with an empty text are tried too; a key with no enabled match is left unchanged.
      for (TStatusItem* t = Items; t; t = t->Next) {
        if (t->KeyCode != kbNoKey && event.keyDown.keyCode == t->KeyCode &&
            CommandEnabled(t->Command)) {
          // The key becomes the command in place, so it goes on to the focused view.
          event = TEvent::Command(evCommand, t->Command);
          return;
        }
      }
      break;
    case evBroadcast:
      if (event.message.command == cmCommandSetChanged) DrawView();
      break;
    default: break;
  }
}

void TStatusLine::Update() {
  TView* top = TopView();
  std::uint16_t h = top ? top->GetHelpCtx() : hcNoContext;
  // The flag lets the first call through even when the context equals the initial one.
  if (h == HelpCtx && itemsFound_) return;
  itemsFound_ = true;
  HelpCtx = h;
  FindItems();
  DrawView();
}
